#pragma once
// The About window: the product name, the copyright line and the logo, shown first at start-up.
// It hands over to the main window when its timer runs out or at the first key press or click
// anywhere in it.

#include <cstdint>
#include <memory>
#include <string_view>

#include "ui/window.h"

namespace ui {
class Canvas;
class Label;
class Timer;
}  // namespace ui

namespace dolvane {

class AboutWnd : public ui::Window {
 public:
  // The full class-name text by which the framework finds the open About window.
  static constexpr std::string_view kClassName = "AboutWnd.AboutWnd";
  // The class name of the timer placed on the window.
  static constexpr std::string_view kTimerClassName = "AboutWnd.Timer1";

  AboutWnd() : ui::Window(std::string(kClassName)) {}

  // The class table's static initialiser: tells the framework which window events the class
  // implements.
  static void InitClassTable();
  // The class table of the window's timer, which adds no events to the framework's Timer.
  static void InitTimerClassTable();
  // Whether the class implements the window event of that name, as the class registry says.
  bool IsEventImplemented(std::string_view event) const;

  // Building steps, run by Window::Constructor.
  void Layout() override;
  void CreateControls() override;
  // Creates the four controls in creation order (called only by CreateControls).
  virtual void _CreateControls0();

  // Control accessors: the control registered under that name, with a type test.
  virtual std::shared_ptr<ui::Label> StaticText5();
  virtual std::shared_ptr<ui::Label> StaticText1();
  virtual std::shared_ptr<ui::Canvas> Canvas1();
  virtual std::shared_ptr<ui::Timer> Timer1();

  // The hand-over to the main window.
  virtual void Timer1_Action(ui::Timer& timer);
  bool Event_KeyDown(std::string_view key) override;
  bool Event_MouseDown(std::int64_t x, std::int64_t y) override;
};

namespace shared {
// The About window: the open one (a hidden one counts), or else a new one, built and visible.
std::shared_ptr<dolvane::AboutWnd> AboutWnd();
}  // namespace shared

}  // namespace dolvane
