/*
 * Builds the About window and routes its hand-over. Layout applies the window's stream.
 * CreateControls makes two labels, a canvas and a timer; each is created and registered by name,
 * then looked up again to receive its stream. The timer's Action, a key press and a mouse click
 * all end in HandOver, which hides the shared About window and shows the shared main window. The
 * window events arrive through the class table, while the timer's Action is bound to a delegate
 * once the timer has its stream.
 */
#include "windows/about/AboutWnd.h"

#include "resources/layout/AboutWnd.h"
#include "resources/pictures.h"
#include "ui/controls.h"
#include "ui/runtime.h"
#include "windows/main/ControlWnd.h"

namespace dolvane {

void AboutWnd::InitClassTable() {
  // The framework delivers a window event only if it is listed here, so dropping KeyDown or
  // MouseDown would stop a key press or a click from handing over.
  ui::RegisterClassTable(kClassName, {"KeyDown", "MouseDown", "Layout", "CreateControls"});
}

void AboutWnd::InitTimerClassTable() { ui::RegisterClassTable(kTimerClassName, {}); }

bool AboutWnd::IsEventImplemented(std::string_view event) const {
  return ui::_RuntimeIsEventHandled(this, kClassName, event, true);
}

void AboutWnd::Layout() { ui::_SetProperties(*this, layout::AboutWnd::Window); }

void AboutWnd::CreateControls() { _CreateControls0(); }

void AboutWnd::_CreateControls0() {
  namespace streams = layout::AboutWnd;

  // The lookup after CreateControl must use the same name text as the creation; if the two
  // differed, NotNil would raise instead of the stream being applied.
  ui::CreateControl<ui::Label>(*this, "StaticText5");
  ui::_SetProperties(ui::NotNil(ui::ControlByName<ui::Label>(*this, "StaticText5"), "StaticText5"),
                     streams::StaticText5);

  ui::CreateControl<ui::Label>(*this, "StaticText1");
  ui::_SetProperties(ui::NotNil(ui::ControlByName<ui::Label>(*this, "StaticText1"), "StaticText1"),
                     streams::StaticText1);

  // The logo goes in before the stream, which sets no backdrop of its own.
  ui::CreateControl<ui::Canvas>(*this, "Canvas1");
  ui::NotNil(ui::ControlByName<ui::Canvas>(*this, "Canvas1"), "Canvas1").Backdrop(shared::D2());
  ui::_SetProperties(ui::NotNil(ui::ControlByName<ui::Canvas>(*this, "Canvas1"), "Canvas1"),
                     streams::Canvas1);

  // The stream arms the timer, so the hand-over is counted from the window's building.
  ui::CreateControl<ui::Timer>(*this, "Timer1");
  ui::_SetProperties(ui::NotNil(ui::ControlByName<ui::Timer>(*this, "Timer1"), "Timer1"),
                     streams::Timer1);
  ui::RuntimeAddEventHandler(
      ui::NotNil(ui::ControlByName<ui::Timer>(*this, "Timer1"), "Timer1"), "Action",
      ui::RuntimeCreateDelegate(this, &AboutWnd::Timer1_Action, "( Timer )"));
}

std::shared_ptr<ui::Label> AboutWnd::StaticText5() {
  return ui::ControlByName<ui::Label>(*this, "StaticText5");
}

std::shared_ptr<ui::Label> AboutWnd::StaticText1() {
  return ui::ControlByName<ui::Label>(*this, "StaticText1");
}

std::shared_ptr<ui::Canvas> AboutWnd::Canvas1() {
  return ui::ControlByName<ui::Canvas>(*this, "Canvas1");
}

std::shared_ptr<ui::Timer> AboutWnd::Timer1() {
  return ui::ControlByName<ui::Timer>(*this, "Timer1");
}

namespace {

// The hand-over: the shared About window, whichever received the event, gives way to the
// main window, which is built on first use.
void HandOver() {
  // Hide, not Close, keeps the About window open, so a later shared::AboutWnd() returns this
  // window rather than building a new one.
  ui::NotNil(shared::AboutWnd()).Hide();
  ui::NotNil(shared::ControlWnd()).Show();
}

}  // namespace

void AboutWnd::Timer1_Action(ui::Timer& timer) {
  (void)timer;
  HandOver();
}

bool AboutWnd::Event_KeyDown(std::string_view key) {
  (void)key;
  HandOver();
  return false;
}

bool AboutWnd::Event_MouseDown(std::int64_t x, std::int64_t y) {
  (void)x, (void)y;
  HandOver();
  return false;
}

namespace shared {

std::shared_ptr<dolvane::AboutWnd> AboutWnd() {
  return ui::SharedWindow<dolvane::AboutWnd>(dolvane::AboutWnd::kClassName);
}

}  // namespace shared

}  // namespace dolvane
