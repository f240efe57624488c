// The main window's class, its shared-instance accessor, its building steps and its control
// accessors.
#include "windows/main/ControlWnd.h"

#include "resources/layout/ControlWnd.h"
#include "resources/pictures.h"
#include "ui/controls.h"
#include "ui/runtime.h"
#include "windows/main/Menu.h"

namespace dolvane {

ControlWnd::ControlWnd() : ui::Window(std::string(kClassName)) {}

void ControlWnd::InitClassTable() {
  ui::RegisterClassTable(kClassName, {"Activate", "Close", "EnableMenuItems", "Layout",
                                      "CreateControls", "AddMenuHandlers"});
}

bool ControlWnd::IsEventImplemented(std::string_view event) const {
  return ui::_RuntimeIsEventHandled(this, kClassName, event, true);
}

void ControlWnd::Layout() {
  MenuBar(shared::Menu());
  ui::_SetProperties(*this, layout::ControlWnd::Window);
}

void ControlWnd::CreateControls() { _CreateControls0(); }

namespace {

// The control registered under that name, converted to its class with a type test. The
// building code fetches a control again before each step instead of holding on to it.
template <class C>
std::shared_ptr<C> Fetch(const ui::Window& window, std::string_view name) {
  return ui::Cast<C>(window._ControlByName(name));
}
template <class C>
C& Refetch(const ui::Window& window, std::string_view name) {
  return ui::NotNil(Fetch<C>(window, name), name);
}

// Steps 1 to 3 of every control: a new object of its class from the window, constructed with
// the framework's constructor, registered under its name.
template <class C>
void CreateControl(ui::Window& window, std::string_view name) {
  std::shared_ptr<C> control = window.__New<C>();
  control->Constructor();
  window._AddControl(name, control);
}

}  // namespace

void ControlWnd::_CreateControls0() {
  namespace streams = layout::ControlWnd;
  using ui::RuntimeAddEventHandler;
  using ui::RuntimeCreateDelegate;

  CreateControl<ui::TextField>(*this, "Nvariables");
  ui::_SetProperties(Refetch<ui::TextField>(*this, "Nvariables"), streams::Nvariables);
  RuntimeAddEventHandler(Refetch<ui::TextField>(*this, "Nvariables"), "KeyDown",
                         RuntimeCreateDelegate(this, &ControlWnd::Nvariables_KeyDown,
                                               "( TextField, String ) as Boolean"));

  CreateControl<ui::TextField>(*this, "Nsubs");
  ui::_SetProperties(Refetch<ui::TextField>(*this, "Nsubs"), streams::Nsubs);
  RuntimeAddEventHandler(
      Refetch<ui::TextField>(*this, "Nsubs"), "KeyDown",
      RuntimeCreateDelegate(this, &ControlWnd::Nsubs_KeyDown, "( TextField, String ) as Boolean"));

  CreateControl<ui::TextArea>(*this, "InputPMFld");
  ui::_SetProperties(Refetch<ui::TextArea>(*this, "InputPMFld"), streams::InputPMFld);

  CreateControl<ui::TextArea>(*this, "InputPCFld");
  ui::_SetProperties(Refetch<ui::TextArea>(*this, "InputPCFld"), streams::InputPCFld);

  CreateControl<ui::TextArea>(*this, "OutFld");
  ui::_SetProperties(Refetch<ui::TextArea>(*this, "OutFld"), streams::OutFld);

  CreateControl<ui::PushButton>(*this, "ClearBtn");
  ui::_SetProperties(Refetch<ui::PushButton>(*this, "ClearBtn"), streams::ClearBtn);
  RuntimeAddEventHandler(
      Refetch<ui::PushButton>(*this, "ClearBtn"), "Action",
      RuntimeCreateDelegate(this, &ControlWnd::ClearBtn_Action, "( PushButton )"));

  CreateControl<ui::PushButton>(*this, "CalculateBtn");
  ui::_SetProperties(Refetch<ui::PushButton>(*this, "CalculateBtn"), streams::CalculateBtn);
  RuntimeAddEventHandler(
      Refetch<ui::PushButton>(*this, "CalculateBtn"), "Action",
      RuntimeCreateDelegate(this, &ControlWnd::CalculateBtn_Action, "( PushButton )"));

  CreateControl<ui::Label>(*this, "StaticText1");
  ui::_SetProperties(Refetch<ui::Label>(*this, "StaticText1"), streams::StaticText1);

  CreateControl<ui::Label>(*this, "StaticText3");
  ui::_SetProperties(Refetch<ui::Label>(*this, "StaticText3"), streams::StaticText3);

  CreateControl<ui::Label>(*this, "StaticText2");
  ui::_SetProperties(Refetch<ui::Label>(*this, "StaticText2"), streams::StaticText2);

  CreateControl<ui::Label>(*this, "StaticText6");
  ui::_SetProperties(Refetch<ui::Label>(*this, "StaticText6"), streams::StaticText6);

  CreateControl<ui::Label>(*this, "CorvithText");
  ui::_SetProperties(Refetch<ui::Label>(*this, "CorvithText"), streams::CorvithText);

  CreateControl<ui::Label>(*this, "StaticText7");
  ui::_SetProperties(Refetch<ui::Label>(*this, "StaticText7"), streams::StaticText7);

  // The logo's picture is its backdrop, set before its stream (no stream entry sets one).
  CreateControl<ui::Canvas>(*this, "Canvas1");
  Refetch<ui::Canvas>(*this, "Canvas1").Backdrop(shared::D2());
  ui::_SetProperties(Refetch<ui::Canvas>(*this, "Canvas1"), streams::Canvas1);
  RuntimeAddEventHandler(Refetch<ui::Canvas>(*this, "Canvas1"), "MouseExit",
                         RuntimeCreateDelegate(this, &ControlWnd::Canvas1_MouseExit, "( Canvas )"));
  RuntimeAddEventHandler(
      Refetch<ui::Canvas>(*this, "Canvas1"), "MouseEnter",
      RuntimeCreateDelegate(this, &ControlWnd::Canvas1_MouseEnter, "( Canvas )"));

  CreateControl<ui::Label>(*this, "StaticText4");
  ui::_SetProperties(Refetch<ui::Label>(*this, "StaticText4"), streams::StaticText4);

  CreateControl<ui::Canvas>(*this, "Canvas2");
  Refetch<ui::Canvas>(*this, "Canvas2").Backdrop(shared::Fallowen1());
  ui::_SetProperties(Refetch<ui::Canvas>(*this, "Canvas2"), streams::Canvas2);
  RuntimeAddEventHandler(Refetch<ui::Canvas>(*this, "Canvas2"), "MouseDown",
                         RuntimeCreateDelegate(this, &ControlWnd::Canvas2_MouseDown,
                                               "( Canvas, Integer, Integer ) as Boolean"));
}

// Control accessors.
std::shared_ptr<ui::TextField> ControlWnd::Nvariables() {
  return Fetch<ui::TextField>(*this, "Nvariables");
}
std::shared_ptr<ui::TextField> ControlWnd::Nsubs() { return Fetch<ui::TextField>(*this, "Nsubs"); }
std::shared_ptr<ui::TextArea> ControlWnd::InputPMFld() {
  return Fetch<ui::TextArea>(*this, "InputPMFld");
}
std::shared_ptr<ui::TextArea> ControlWnd::InputPCFld() {
  return Fetch<ui::TextArea>(*this, "InputPCFld");
}
std::shared_ptr<ui::TextArea> ControlWnd::OutFld() { return Fetch<ui::TextArea>(*this, "OutFld"); }
std::shared_ptr<ui::PushButton> ControlWnd::ClearBtn() {
  return Fetch<ui::PushButton>(*this, "ClearBtn");
}
std::shared_ptr<ui::PushButton> ControlWnd::CalculateBtn() {
  return Fetch<ui::PushButton>(*this, "CalculateBtn");
}
std::shared_ptr<ui::Label> ControlWnd::StaticText1() {
  return Fetch<ui::Label>(*this, "StaticText1");
}
std::shared_ptr<ui::Label> ControlWnd::StaticText3() {
  return Fetch<ui::Label>(*this, "StaticText3");
}
std::shared_ptr<ui::Label> ControlWnd::StaticText2() {
  return Fetch<ui::Label>(*this, "StaticText2");
}
std::shared_ptr<ui::Label> ControlWnd::StaticText6() {
  return Fetch<ui::Label>(*this, "StaticText6");
}
std::shared_ptr<ui::Label> ControlWnd::CorvithText() {
  return Fetch<ui::Label>(*this, "CorvithText");
}
std::shared_ptr<ui::Label> ControlWnd::StaticText7() {
  return Fetch<ui::Label>(*this, "StaticText7");
}
std::shared_ptr<ui::Canvas> ControlWnd::Canvas1() { return Fetch<ui::Canvas>(*this, "Canvas1"); }
std::shared_ptr<ui::Label> ControlWnd::StaticText4() {
  return Fetch<ui::Label>(*this, "StaticText4");
}
std::shared_ptr<ui::Canvas> ControlWnd::Canvas2() { return Fetch<ui::Canvas>(*this, "Canvas2"); }

namespace shared {

std::shared_ptr<dolvane::ControlWnd> ControlWnd() {
  return ui::SharedWindow<dolvane::ControlWnd>(dolvane::ControlWnd::kClassName);
}

}  // namespace shared

}  // namespace dolvane
