#pragma once
// The Description window: the program's fixed description, copyright notice and disclaimer in
// one read-only text area, under the shared MenuBar2 bar. File > Print prints that text.

#include <memory>
#include <string_view>

#include "ui/window.h"

namespace ui {
class AppleMenuItem;
class MenuItem;
class QuitMenuItem;
class TextArea;
}  // namespace ui

namespace dolvane {

class DescriptionWnd : public ui::Window {
 public:
  // The full class-name text by which the framework finds the open Description window.
  static constexpr std::string_view kClassName = "DescriptionWnd.DescriptionWnd";

  DescriptionWnd();

  // The class table's static initialiser: tells the framework which window events the class
  // implements. Runs before start-up (and in each test program that builds the window).
  static void InitClassTable();
  // Whether the class implements the window event of that name, as the class registry says.
  bool IsEventImplemented(std::string_view event) const;

  // Building steps, run by Window::Constructor.
  void Layout() override;
  void CreateControls() override;
  // Creates the text area (called only by CreateControls).
  virtual void _CreateControls0();

  // The read-only text area that holds the description.
  virtual std::shared_ptr<ui::TextArea> DescribeFld2();

  // Menu-item accessors: the entry of that name below the window's menu bar, with a type test.
  // A window without a bar raises NilObjectException.
  virtual std::shared_ptr<ui::MenuItem> UntitledMenu2();
  virtual std::shared_ptr<ui::MenuItem> WindowMenu();
  virtual std::shared_ptr<ui::AppleMenuItem> UntitledMenu3();
  virtual std::shared_ptr<ui::MenuItem> UntitledMenu4();
  virtual std::shared_ptr<ui::MenuItem> ControlMenuItem();
  virtual std::shared_ptr<ui::MenuItem> EditMenu();
  virtual std::shared_ptr<ui::MenuItem> UntitledMenu5();
  virtual std::shared_ptr<ui::MenuItem> EditClear();
  virtual std::shared_ptr<ui::MenuItem> EditPaste();
  virtual std::shared_ptr<ui::MenuItem> EditCopy();
  virtual std::shared_ptr<ui::MenuItem> EditCut();
  virtual std::shared_ptr<ui::MenuItem> UntitledMenu0();
  virtual std::shared_ptr<ui::MenuItem> EditUndo();
  virtual std::shared_ptr<ui::MenuItem> FileMenu();
  virtual std::shared_ptr<ui::MenuItem> UntitledMenu6();
  virtual std::shared_ptr<ui::QuitMenuItem> FileQuit();
  virtual std::shared_ptr<ui::MenuItem> CloseMenuItem();
  virtual std::shared_ptr<ui::MenuItem> PrintMenuItem();
  virtual std::shared_ptr<ui::MenuItem> UntitledMenu1();

  // Building step: binds the menu handlers by item name.
  void AddMenuHandlers(ui::Window& window) override;

  // Enables the window's three commands: Control, Print and Close.
  void Event_EnableMenuItems() override;

  // Menu handlers; each returns false.
  virtual bool _ControlMenuItem_Action();
  virtual bool _PrintMenuItem_Action();
  virtual bool _CloseMenuItem_Action();
};

namespace shared {
// The Description window: the open one (a hidden one counts), or else a new one, built. The
// caller shows it.
std::shared_ptr<dolvane::DescriptionWnd> DescriptionWnd();
}  // namespace shared

}  // namespace dolvane
