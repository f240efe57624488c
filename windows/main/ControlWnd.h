#pragma once
// The calculator's main window: two count fields, the matrix, data and results areas, Calculate
// and Clear, the labels, the logo and the help picture, under the shared Menu bar. The window
// holds no data of its own: its state is the text of its controls, reached by name.

#include <cstdint>
#include <memory>
#include <string_view>

#include "ui/window.h"

namespace ui {
class AppleMenuItem;
class Canvas;
class Label;
class MenuItem;
class PushButton;
class QuitMenuItem;
class TextArea;
class TextField;
}  // namespace ui

namespace dolvane {

class ControlWnd : public ui::Window {
 public:
  // The full class-name text by which the framework finds the open main window.
  static constexpr std::string_view kClassName = "ControlWnd.ControlWnd";

  ControlWnd();

  // The class table's static initialiser: tells the framework which window events the class
  // implements. Runs before start-up (and in each test program that builds the window).
  static void InitClassTable();
  // Whether the class implements the window event of that name, as the class registry says.
  bool IsEventImplemented(std::string_view event) const;

  // Building steps, run by Window::Constructor.
  void Layout() override;
  void CreateControls() override;
  // Creates the 16 controls in creation order (Hidden: called only by CreateControls).
  virtual void _CreateControls0();

  // Control accessors: the control registered under that name, with a type test.
  virtual std::shared_ptr<ui::TextField> Nvariables();
  virtual std::shared_ptr<ui::TextField> Nsubs();
  virtual std::shared_ptr<ui::TextArea> InputPMFld();
  virtual std::shared_ptr<ui::TextArea> InputPCFld();
  virtual std::shared_ptr<ui::TextArea> OutFld();
  virtual std::shared_ptr<ui::PushButton> ClearBtn();
  virtual std::shared_ptr<ui::PushButton> CalculateBtn();
  virtual std::shared_ptr<ui::Label> StaticText1();
  virtual std::shared_ptr<ui::Label> StaticText3();
  virtual std::shared_ptr<ui::Label> StaticText2();
  virtual std::shared_ptr<ui::Label> StaticText6();
  virtual std::shared_ptr<ui::Label> CorvithText();
  virtual std::shared_ptr<ui::Label> StaticText7();
  virtual std::shared_ptr<ui::Canvas> Canvas1();
  virtual std::shared_ptr<ui::Label> StaticText4();
  virtual std::shared_ptr<ui::Canvas> Canvas2();

  // Control event handlers, bound by _CreateControls0.
  virtual bool Nvariables_KeyDown(ui::TextField& field, std::string_view key);
  virtual bool Nsubs_KeyDown(ui::TextField& field, std::string_view key);
  virtual void ClearBtn_Action(ui::PushButton& button);
  virtual void CalculateBtn_Action(ui::PushButton& button);
  virtual void Canvas1_MouseExit(ui::Canvas& canvas);
  virtual void Canvas1_MouseEnter(ui::Canvas& canvas);
  virtual bool Canvas2_MouseDown(ui::Canvas& canvas, std::int64_t x, std::int64_t y);

  // Menu-item accessors: the entry of that name below the window's menu bar, with a type test.
  virtual std::shared_ptr<ui::MenuItem> UntitledMenu4();
  virtual std::shared_ptr<ui::MenuItem> WindowMenu();
  virtual std::shared_ptr<ui::AppleMenuItem> UntitledMenu5();
  virtual std::shared_ptr<ui::AppleMenuItem> AboutQVR();
  virtual std::shared_ptr<ui::MenuItem> UntitledMenu6();
  virtual std::shared_ptr<ui::MenuItem> ResultsMenuItem();
  virtual std::shared_ptr<ui::MenuItem> DescriptionMenuItem();
  virtual std::shared_ptr<ui::MenuItem> AboutMenuItem();
  virtual std::shared_ptr<ui::MenuItem> ControlMenuItem();
  virtual std::shared_ptr<ui::MenuItem> UntitledMenu0();
  virtual std::shared_ptr<ui::MenuItem> UntitledMenu7();
  virtual std::shared_ptr<ui::MenuItem> EditClear();
  virtual std::shared_ptr<ui::MenuItem> EditPaste();
  virtual std::shared_ptr<ui::MenuItem> EditCopy();
  virtual std::shared_ptr<ui::MenuItem> EditCut();
  virtual std::shared_ptr<ui::MenuItem> UntitledMenu1();
  virtual std::shared_ptr<ui::MenuItem> EditUndo();
  virtual std::shared_ptr<ui::MenuItem> UntitledMenu2();
  virtual std::shared_ptr<ui::MenuItem> UntitledMenu8();
  virtual std::shared_ptr<ui::QuitMenuItem> FileQuit();
  virtual std::shared_ptr<ui::MenuItem> CloseMenuItem();
  virtual std::shared_ptr<ui::MenuItem> UntitledMenu3();

  // Building step: binds the menu handlers by item name.
  void AddMenuHandlers(ui::Window& window) override;

  // Window events.
  void Event_Close() override;
  void Event_Activate() override;
  void Event_EnableMenuItems() override;

  // Menu handlers; each returns false.
  virtual bool _DescriptionMenuItem_Action();
  virtual bool _AboutQVR_Action();
  virtual bool _ResultsMenuItem_Action();
  virtual bool _FileQuit_Action();
  virtual bool _CloseMenuItem_Action();
  virtual bool _AboutMenuItem_Action();
};

namespace shared {
// The main window: the open one (a hidden one counts), or else a new one, built and visible.
std::shared_ptr<dolvane::ControlWnd> ControlWnd();
}  // namespace shared

}  // namespace dolvane
