#include "windows/about/AboutWnd.h"

#include "resources/layout/AboutWnd.h"
#include "resources/pictures.h"
#include "ui/controls.h"
#include "ui/runtime.h"
#include "windows/main/ControlWnd.h"

namespace dolvane {

void AboutWnd::InitClassTable() {
  ui::RegisterClassTable(kClassName, {"KeyDown", "MouseDown", "Layout", "CreateControls"});
}

void AboutWnd::InitTimerClassTable() { ui::RegisterClassTable(kTimerClassName, {}); }

bool AboutWnd::IsEventImplemented(std::string_view event) const {
  return ui::_RuntimeIsEventHandled(this, kClassName, event, true);
}

void AboutWnd::Layout() { ui::_SetProperties(*this, layout::AboutWnd::Window); }

void AboutWnd::CreateControls() { _CreateControls0(); }

namespace {

// The control registered under that name, converted to its class with a type test. The
// building code fetches a control again before each step instead of holding on to it.
template <class C>
C& Refetch(const ui::Window& window, std::string_view name) {
  return ui::NotNil(ui::Cast<C>(window._ControlByName(name)), name);
}

// A new control of class C from the window, constructed, registered under its name.
template <class C>
void CreateControl(ui::Window& window, std::string_view name) {
  std::shared_ptr<C> control = window.__New<C>();
  control->Constructor();
  window._AddControl(name, control);
}

}  // namespace

void AboutWnd::_CreateControls0() {
  namespace streams = layout::AboutWnd;

  CreateControl<ui::Label>(*this, "StaticText5");
  ui::_SetProperties(Refetch<ui::Label>(*this, "StaticText5"), streams::StaticText5);

  CreateControl<ui::Label>(*this, "StaticText1");
  ui::_SetProperties(Refetch<ui::Label>(*this, "StaticText1"), streams::StaticText1);

  // The logo goes in before the stream, which sets no backdrop of its own.
  CreateControl<ui::Canvas>(*this, "Canvas1");
  Refetch<ui::Canvas>(*this, "Canvas1").Backdrop(shared::D2());
  ui::_SetProperties(Refetch<ui::Canvas>(*this, "Canvas1"), streams::Canvas1);

  // The stream arms the timer, so the hand-over is counted from the window's building.
  CreateControl<ui::Timer>(*this, "Timer1");
  ui::_SetProperties(Refetch<ui::Timer>(*this, "Timer1"), streams::Timer1);
  ui::RuntimeAddEventHandler(
      Refetch<ui::Timer>(*this, "Timer1"), "Action",
      ui::RuntimeCreateDelegate(this, &AboutWnd::Timer1_Action, "( Timer )"));
}

std::shared_ptr<ui::Label> AboutWnd::StaticText5() {
  return ui::Cast<ui::Label>(_ControlByName("StaticText5"));
}

std::shared_ptr<ui::Label> AboutWnd::StaticText1() {
  return ui::Cast<ui::Label>(_ControlByName("StaticText1"));
}

std::shared_ptr<ui::Canvas> AboutWnd::Canvas1() {
  return ui::Cast<ui::Canvas>(_ControlByName("Canvas1"));
}

std::shared_ptr<ui::Timer> AboutWnd::Timer1() {
  return ui::Cast<ui::Timer>(_ControlByName("Timer1"));
}

namespace {

// The hand-over: the shared About window, whichever received the event, gives way to the
// main window, which is built on first use.
void HandOver() {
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
