// The main window's class, its shared-instance accessor, its building steps and its control
// accessors.
#include "windows/main/ControlWnd.h"

#include "resources/layout/ControlWnd.h"
#include "resources/pictures.h"
#include "ui/controls.h"
#include "ui/runtime.h"
#include "windows/main/Menu.h"

namespace dolvane {

// SharedWindow and _GetImplicitWindow use the class-name text given here to find the open main
// window, so it has to stay equal to kClassName.
ControlWnd::ControlWnd() : ui::Window(std::string(kClassName)) {}

void ControlWnd::InitClassTable() {
  // Only the listed events are delivered. The window-level KeyDown and MouseDown are absent, so
  // those window events never reach this class.
  ui::RegisterClassTable(kClassName, {"Activate", "Close", "EnableMenuItems", "Layout",
                                      "CreateControls", "AddMenuHandlers"});
}

bool ControlWnd::IsEventImplemented(std::string_view event) const {
  return ui::_RuntimeIsEventHandled(this, kClassName, event, true);
}

void ControlWnd::Layout() {
  // The main window installs the shared Menu bar, not MenuBar2, before its own stream is applied.
  // This is the same order the Description window uses.
  MenuBar(shared::Menu());
  ui::_SetProperties(*this, layout::ControlWnd::Window);
}

void ControlWnd::CreateControls() { _CreateControls0(); }

// The controls are made in a fixed order. For each one, CreateControl constructs and registers it,
// the lookup by name fetches it back for its stream, and event handlers are bound only after the
// stream has been applied. A name that differs between creation and lookup makes NotNil raise.
void ControlWnd::_CreateControls0() {
  namespace streams = layout::ControlWnd;
  using ui::RuntimeAddEventHandler;
  using ui::RuntimeCreateDelegate;

  ui::CreateControl<ui::TextField>(*this, "Nvariables");
  ui::_SetProperties(
      ui::NotNil(ui::ControlByName<ui::TextField>(*this, "Nvariables"), "Nvariables"),
      streams::Nvariables);
  // The delegate's signature text describes a handler that takes a text field and a string and
  // returns a Boolean; the delegate routes the field's KeyDown to Nvariables_KeyDown.
  RuntimeAddEventHandler(
      ui::NotNil(ui::ControlByName<ui::TextField>(*this, "Nvariables"), "Nvariables"), "KeyDown",
      RuntimeCreateDelegate(this, &ControlWnd::Nvariables_KeyDown,
                            "( TextField, String ) as Boolean"));

  ui::CreateControl<ui::TextField>(*this, "Nsubs");
  ui::_SetProperties(ui::NotNil(ui::ControlByName<ui::TextField>(*this, "Nsubs"), "Nsubs"),
                     streams::Nsubs);
  // Nsubs gets the same kind of KeyDown handler, through its own method.
  RuntimeAddEventHandler(
      ui::NotNil(ui::ControlByName<ui::TextField>(*this, "Nsubs"), "Nsubs"), "KeyDown",
      RuntimeCreateDelegate(this, &ControlWnd::Nsubs_KeyDown, "( TextField, String ) as Boolean"));

  // The three text areas receive streams but no event handlers.
  ui::CreateControl<ui::TextArea>(*this, "InputPMFld");
  ui::_SetProperties(ui::NotNil(ui::ControlByName<ui::TextArea>(*this, "InputPMFld"), "InputPMFld"),
                     streams::InputPMFld);

  ui::CreateControl<ui::TextArea>(*this, "InputPCFld");
  ui::_SetProperties(ui::NotNil(ui::ControlByName<ui::TextArea>(*this, "InputPCFld"), "InputPCFld"),
                     streams::InputPCFld);

  ui::CreateControl<ui::TextArea>(*this, "OutFld");
  ui::_SetProperties(ui::NotNil(ui::ControlByName<ui::TextArea>(*this, "OutFld"), "OutFld"),
                     streams::OutFld);

  ui::CreateControl<ui::PushButton>(*this, "ClearBtn");
  ui::_SetProperties(ui::NotNil(ui::ControlByName<ui::PushButton>(*this, "ClearBtn"), "ClearBtn"),
                     streams::ClearBtn);
  // Buttons report presses through their Action event, and the delegate text lists only the button
  // itself as parameter.
  RuntimeAddEventHandler(
      ui::NotNil(ui::ControlByName<ui::PushButton>(*this, "ClearBtn"), "ClearBtn"), "Action",
      RuntimeCreateDelegate(this, &ControlWnd::ClearBtn_Action, "( PushButton )"));

  ui::CreateControl<ui::PushButton>(*this, "CalculateBtn");
  ui::_SetProperties(
      ui::NotNil(ui::ControlByName<ui::PushButton>(*this, "CalculateBtn"), "CalculateBtn"),
      streams::CalculateBtn);
  // CalculateBtn's Action goes to CalculateBtn_Action, bound the same way as ClearBtn's.
  RuntimeAddEventHandler(
      ui::NotNil(ui::ControlByName<ui::PushButton>(*this, "CalculateBtn"), "CalculateBtn"),
      "Action", RuntimeCreateDelegate(this, &ControlWnd::CalculateBtn_Action, "( PushButton )"));

  // The labels only receive streams. They are registered in the window in the order they are
  // created here.
  ui::CreateControl<ui::Label>(*this, "StaticText1");
  ui::_SetProperties(ui::NotNil(ui::ControlByName<ui::Label>(*this, "StaticText1"), "StaticText1"),
                     streams::StaticText1);

  ui::CreateControl<ui::Label>(*this, "StaticText3");
  ui::_SetProperties(ui::NotNil(ui::ControlByName<ui::Label>(*this, "StaticText3"), "StaticText3"),
                     streams::StaticText3);

  ui::CreateControl<ui::Label>(*this, "StaticText2");
  ui::_SetProperties(ui::NotNil(ui::ControlByName<ui::Label>(*this, "StaticText2"), "StaticText2"),
                     streams::StaticText2);

  ui::CreateControl<ui::Label>(*this, "StaticText6");
  ui::_SetProperties(ui::NotNil(ui::ControlByName<ui::Label>(*this, "StaticText6"), "StaticText6"),
                     streams::StaticText6);

  ui::CreateControl<ui::Label>(*this, "CorvithText");
  ui::_SetProperties(ui::NotNil(ui::ControlByName<ui::Label>(*this, "CorvithText"), "CorvithText"),
                     streams::CorvithText);

  ui::CreateControl<ui::Label>(*this, "StaticText7");
  ui::_SetProperties(ui::NotNil(ui::ControlByName<ui::Label>(*this, "StaticText7"), "StaticText7"),
                     streams::StaticText7);

  // The logo's picture is its backdrop, set before its stream (no stream entry sets one).
  ui::CreateControl<ui::Canvas>(*this, "Canvas1");
  ui::NotNil(ui::ControlByName<ui::Canvas>(*this, "Canvas1"), "Canvas1").Backdrop(shared::D2());
  ui::_SetProperties(ui::NotNil(ui::ControlByName<ui::Canvas>(*this, "Canvas1"), "Canvas1"),
                     streams::Canvas1);
  // Canvas1 takes two handlers, MouseExit and MouseEnter, each with the canvas as its only
  // parameter.
  RuntimeAddEventHandler(ui::NotNil(ui::ControlByName<ui::Canvas>(*this, "Canvas1"), "Canvas1"),
                         "MouseExit",
                         RuntimeCreateDelegate(this, &ControlWnd::Canvas1_MouseExit, "( Canvas )"));
  RuntimeAddEventHandler(
      ui::NotNil(ui::ControlByName<ui::Canvas>(*this, "Canvas1"), "Canvas1"), "MouseEnter",
      RuntimeCreateDelegate(this, &ControlWnd::Canvas1_MouseEnter, "( Canvas )"));

  // StaticText4 is made between the two canvases, so it follows Canvas1 in the window's
  // registration order.
  ui::CreateControl<ui::Label>(*this, "StaticText4");
  ui::_SetProperties(ui::NotNil(ui::ControlByName<ui::Label>(*this, "StaticText4"), "StaticText4"),
                     streams::StaticText4);

  ui::CreateControl<ui::Canvas>(*this, "Canvas2");
  // Canvas2's backdrop is likewise set before its stream is applied, so that no stream entry can
  // be overridden by it afterwards.
  ui::NotNil(ui::ControlByName<ui::Canvas>(*this, "Canvas2"), "Canvas2")
      .Backdrop(shared::Fallowen1());
  ui::_SetProperties(ui::NotNil(ui::ControlByName<ui::Canvas>(*this, "Canvas2"), "Canvas2"),
                     streams::Canvas2);
  // The MouseDown delegate receives the canvas and two Integer coordinates and returns a Boolean.
  RuntimeAddEventHandler(ui::NotNil(ui::ControlByName<ui::Canvas>(*this, "Canvas2"), "Canvas2"),
                         "MouseDown",
                         RuntimeCreateDelegate(this, &ControlWnd::Canvas2_MouseDown,
                                               "( Canvas, Integer, Integer ) as Boolean"));
}

// Control accessors.
std::shared_ptr<ui::TextField> ControlWnd::Nvariables() {
  // Each accessor looks the control up by name on every call. Before CreateControls has registered
  // the control, the result is nil.
  return ui::ControlByName<ui::TextField>(*this, "Nvariables");
}
std::shared_ptr<ui::TextField> ControlWnd::Nsubs() {
  return ui::ControlByName<ui::TextField>(*this, "Nsubs");
}
std::shared_ptr<ui::TextArea> ControlWnd::InputPMFld() {
  return ui::ControlByName<ui::TextArea>(*this, "InputPMFld");
}
std::shared_ptr<ui::TextArea> ControlWnd::InputPCFld() {
  return ui::ControlByName<ui::TextArea>(*this, "InputPCFld");
}
std::shared_ptr<ui::TextArea> ControlWnd::OutFld() {
  return ui::ControlByName<ui::TextArea>(*this, "OutFld");
}
std::shared_ptr<ui::PushButton> ControlWnd::ClearBtn() {
  return ui::ControlByName<ui::PushButton>(*this, "ClearBtn");
}
std::shared_ptr<ui::PushButton> ControlWnd::CalculateBtn() {
  return ui::ControlByName<ui::PushButton>(*this, "CalculateBtn");
}
std::shared_ptr<ui::Label> ControlWnd::StaticText1() {
  return ui::ControlByName<ui::Label>(*this, "StaticText1");
}
std::shared_ptr<ui::Label> ControlWnd::StaticText3() {
  return ui::ControlByName<ui::Label>(*this, "StaticText3");
}
std::shared_ptr<ui::Label> ControlWnd::StaticText2() {
  return ui::ControlByName<ui::Label>(*this, "StaticText2");
}
std::shared_ptr<ui::Label> ControlWnd::StaticText6() {
  return ui::ControlByName<ui::Label>(*this, "StaticText6");
}
std::shared_ptr<ui::Label> ControlWnd::CorvithText() {
  return ui::ControlByName<ui::Label>(*this, "CorvithText");
}
std::shared_ptr<ui::Label> ControlWnd::StaticText7() {
  return ui::ControlByName<ui::Label>(*this, "StaticText7");
}
// The name text in each accessor must match the one used at creation, or the accessor returns nil.
std::shared_ptr<ui::Canvas> ControlWnd::Canvas1() {
  return ui::ControlByName<ui::Canvas>(*this, "Canvas1");
}
std::shared_ptr<ui::Label> ControlWnd::StaticText4() {
  return ui::ControlByName<ui::Label>(*this, "StaticText4");
}
std::shared_ptr<ui::Canvas> ControlWnd::Canvas2() {
  return ui::ControlByName<ui::Canvas>(*this, "Canvas2");
}

namespace shared {

// SharedWindow returns the open main window if _GetImplicitWindow finds one, hidden or not.
// Otherwise it builds a new one through Constructor, which runs Layout, CreateControls and
// AddMenuHandlers.
std::shared_ptr<dolvane::ControlWnd> ControlWnd() {
  return ui::SharedWindow<dolvane::ControlWnd>(dolvane::ControlWnd::kClassName);
}

}  // namespace shared

}  // namespace dolvane
