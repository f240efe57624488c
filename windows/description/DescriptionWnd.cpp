/*
 * Builds the Description window around the shared MenuBar2 bar and its one text area, and handles
 * three of the bar's commands. Layout installs the bar and applies the window's stream,
 * CreateControls makes the text area, and AddMenuHandlers binds the Control, Print and Close item
 * names to their action methods. The menu-item accessors find entries by name in the installed
 * bar, so they work only once Layout has run. Each enabling cycle turns the three commands on.
 */
#include "windows/description/DescriptionWnd.h"

#include "resources/layout/DescriptionWnd.h"
#include "ui/controls.h"
#include "ui/menu.h"
#include "ui/printing.h"
#include "ui/runtime.h"
#include "windows/description/MenuBar2.h"
#include "windows/main/ControlWnd.h"

namespace dolvane {

DescriptionWnd::DescriptionWnd() : ui::Window(std::string(kClassName)) {}

void DescriptionWnd::InitClassTable() {
  // Only the listed events reach the window: EnableMenuItems is listed so that
  // Event_EnableMenuItems runs in the menu cycle, while Activate, Close and the key and mouse
  // events are not delivered.
  ui::RegisterClassTable(kClassName,
                         {"Layout", "CreateControls", "AddMenuHandlers", "EnableMenuItems"});
}

bool DescriptionWnd::IsEventImplemented(std::string_view event) const {
  return ui::_RuntimeIsEventHandled(this, kClassName, event, true);
}

void DescriptionWnd::Layout() {
  // The bar goes in before the window's own properties are applied.
  MenuBar(shared::MenuBar2());
  ui::_SetProperties(*this, layout::DescriptionWnd::Window);
}

void DescriptionWnd::CreateControls() { _CreateControls0(); }

void DescriptionWnd::_CreateControls0() {
  ui::CreateControl<ui::TextArea>(*this, "DescribeFld2");
  ui::_SetProperties(ui::NotNil(ui::ControlByName<ui::TextArea>(*this, "DescribeFld2")),
                     layout::DescriptionWnd::DescribeFld2);
}

std::shared_ptr<ui::TextArea> DescriptionWnd::DescribeFld2() {
  return ui::ControlByName<ui::TextArea>(*this, "DescribeFld2");
}

// Each accessor searches the bar on every call; before Layout has installed a bar, NotNil inside
// MenuItemByName raises NilObjectException.
std::shared_ptr<ui::MenuItem> DescriptionWnd::UntitledMenu2() {
  return ui::MenuItemByName<ui::MenuItem>(*this, "UntitledMenu2");
}
std::shared_ptr<ui::MenuItem> DescriptionWnd::WindowMenu() {
  return ui::MenuItemByName<ui::MenuItem>(*this, "WindowMenu");
}
std::shared_ptr<ui::AppleMenuItem> DescriptionWnd::UntitledMenu3() {
  return ui::MenuItemByName<ui::AppleMenuItem>(*this, "UntitledMenu3");
}
std::shared_ptr<ui::MenuItem> DescriptionWnd::UntitledMenu4() {
  return ui::MenuItemByName<ui::MenuItem>(*this, "UntitledMenu4");
}
std::shared_ptr<ui::MenuItem> DescriptionWnd::ControlMenuItem() {
  return ui::MenuItemByName<ui::MenuItem>(*this, "ControlMenuItem");
}
std::shared_ptr<ui::MenuItem> DescriptionWnd::EditMenu() {
  return ui::MenuItemByName<ui::MenuItem>(*this, "EditMenu");
}
std::shared_ptr<ui::MenuItem> DescriptionWnd::UntitledMenu5() {
  return ui::MenuItemByName<ui::MenuItem>(*this, "UntitledMenu5");
}
std::shared_ptr<ui::MenuItem> DescriptionWnd::EditClear() {
  return ui::MenuItemByName<ui::MenuItem>(*this, "EditClear");
}
std::shared_ptr<ui::MenuItem> DescriptionWnd::EditPaste() {
  return ui::MenuItemByName<ui::MenuItem>(*this, "EditPaste");
}
std::shared_ptr<ui::MenuItem> DescriptionWnd::EditCopy() {
  return ui::MenuItemByName<ui::MenuItem>(*this, "EditCopy");
}
std::shared_ptr<ui::MenuItem> DescriptionWnd::EditCut() {
  return ui::MenuItemByName<ui::MenuItem>(*this, "EditCut");
}
std::shared_ptr<ui::MenuItem> DescriptionWnd::UntitledMenu0() {
  return ui::MenuItemByName<ui::MenuItem>(*this, "UntitledMenu0");
}
std::shared_ptr<ui::MenuItem> DescriptionWnd::EditUndo() {
  return ui::MenuItemByName<ui::MenuItem>(*this, "EditUndo");
}
std::shared_ptr<ui::MenuItem> DescriptionWnd::FileMenu() {
  return ui::MenuItemByName<ui::MenuItem>(*this, "FileMenu");
}
std::shared_ptr<ui::MenuItem> DescriptionWnd::UntitledMenu6() {
  return ui::MenuItemByName<ui::MenuItem>(*this, "UntitledMenu6");
}
std::shared_ptr<ui::QuitMenuItem> DescriptionWnd::FileQuit() {
  return ui::MenuItemByName<ui::QuitMenuItem>(*this, "FileQuit");
}
std::shared_ptr<ui::MenuItem> DescriptionWnd::CloseMenuItem() {
  return ui::MenuItemByName<ui::MenuItem>(*this, "CloseMenuItem");
}
std::shared_ptr<ui::MenuItem> DescriptionWnd::PrintMenuItem() {
  return ui::MenuItemByName<ui::MenuItem>(*this, "PrintMenuItem");
}
std::shared_ptr<ui::MenuItem> DescriptionWnd::UntitledMenu1() {
  return ui::MenuItemByName<ui::MenuItem>(*this, "UntitledMenu1");
}

void DescriptionWnd::AddMenuHandlers(ui::Window& window) {
  // shared_from_this needs the window to be held by a shared_ptr, as SharedWindow does. The
  // lambdas capture a reference to the window, which keeps them in its own handler map.
  auto& self = ui::NotNil(ui::Cast<DescriptionWnd>(window.shared_from_this()));
  // Handlers are bound by item name, so these names must match the row names in MenuBar2.
  self._AddMenuHandler("ControlMenuItem", [&self] { return self._ControlMenuItem_Action(); });
  self._AddMenuHandler("PrintMenuItem", [&self] { return self._PrintMenuItem_Action(); });
  self._AddMenuHandler("CloseMenuItem", [&self] { return self._CloseMenuItem_Action(); });
}

void DescriptionWnd::Event_EnableMenuItems() {
  // If any of these items is missing from the bar, NotNil raises here during the enabling cycle.
  ui::NotNil(ControlMenuItem()).Enabled(true);
  ui::NotNil(PrintMenuItem()).Enabled(true);
  ui::NotNil(CloseMenuItem()).Enabled(true);
}

bool DescriptionWnd::_ControlMenuItem_Action() {
  ui::NotNil(shared::ControlWnd()).Show();
  return false;
}

bool DescriptionWnd::_PrintMenuItem_Action() {
  // The text is laid out 540 points wide and drawn in blocks of up to 720 points, one block
  // per page at the page origin: the printable area of Letter paper with half-inch margins.
  auto surface = ui::OpenPrinterDialog(nullptr, nullptr);
  // When the dialog yields no surface, the handler returns without printing anything.
  if (!surface) return false;
  auto printer = ui::NotNil(DescribeFld2()).styledTextPrinter(*surface, 540);
  // Each pass draws one block and starts a new page only if text remains, so no blank page follows
  // the last block. For example, text 1500 points tall prints as blocks of 720, 720 and 60 points
  // on three pages, with two NextPage calls.
  while (true) {
    // An empty text area is at its end at once, so no block is drawn.
    if (ui::NotNil(printer).Eof()) break;
    printer->DrawBlock(0, 0, 720);
    if (!printer->Eof()) surface->NextPage();
  }
  return false;
}

bool DescriptionWnd::_CloseMenuItem_Action() {
  // Once closed, the window is no longer found by its class name, so the next
  // shared::DescriptionWnd() builds a new one.
  ui::NotNil(shared::DescriptionWnd()).Close();
  return false;
}

namespace shared {
std::shared_ptr<dolvane::DescriptionWnd> DescriptionWnd() {
  return ui::SharedWindow<dolvane::DescriptionWnd>(dolvane::DescriptionWnd::kClassName);
}
}  // namespace shared

}  // namespace dolvane
