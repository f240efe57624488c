#include "windows/about/AboutWnd.h"

#include "ui/controls.h"
#include "ui/runtime.h"

namespace dolvane {

void AboutWnd::InitClassTable() {
  ui::RegisterClassTable(kClassName, {"KeyDown", "MouseDown", "Layout", "CreateControls"});
}

bool AboutWnd::IsEventImplemented(std::string_view event) const {
  return ui::_RuntimeIsEventHandled(this, kClassName, event, true);
}

void AboutWnd::Layout() {}
void AboutWnd::CreateControls() { _CreateControls0(); }
void AboutWnd::_CreateControls0() {}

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

void AboutWnd::Timer1_Action(ui::Timer&) {}
bool AboutWnd::Event_KeyDown(std::string_view) { return false; }
bool AboutWnd::Event_MouseDown(std::int64_t, std::int64_t) { return false; }

namespace shared {
std::shared_ptr<dolvane::AboutWnd> AboutWnd() {
  return ui::SharedWindow<dolvane::AboutWnd>(dolvane::AboutWnd::kClassName);
}
}  // namespace shared

}  // namespace dolvane
