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
  auto created = __New<ui::TextArea>();
  created->Constructor();
  _AddControl("DescribeFld2", created);
  auto area = ui::Cast<ui::TextArea>(_ControlByName("DescribeFld2"));
  ui::_SetProperties(ui::NotNil(area), layout::DescriptionWnd::DescribeFld2);
}

std::shared_ptr<ui::TextArea> DescriptionWnd::DescribeFld2() {
  return ui::Cast<ui::TextArea>(_ControlByName("DescribeFld2"));
}

namespace {
template <class T>
std::shared_ptr<T> ItemOf(const ui::Window& window, std::string_view name) {
  return ui::Cast<T>(ui::NotNil(window.MenuBar(), "MenuBar")._Lookup(name));
}
}  // namespace

std::shared_ptr<ui::MenuItem> DescriptionWnd::UntitledMenu2() {
  return ItemOf<ui::MenuItem>(*this, "UntitledMenu2");
}
std::shared_ptr<ui::MenuItem> DescriptionWnd::WindowMenu() {
  return ItemOf<ui::MenuItem>(*this, "WindowMenu");
}
std::shared_ptr<ui::AppleMenuItem> DescriptionWnd::UntitledMenu3() {
  return ItemOf<ui::AppleMenuItem>(*this, "UntitledMenu3");
}
std::shared_ptr<ui::MenuItem> DescriptionWnd::UntitledMenu4() {
  return ItemOf<ui::MenuItem>(*this, "UntitledMenu4");
}
std::shared_ptr<ui::MenuItem> DescriptionWnd::ControlMenuItem() {
  return ItemOf<ui::MenuItem>(*this, "ControlMenuItem");
}
std::shared_ptr<ui::MenuItem> DescriptionWnd::EditMenu() {
  return ItemOf<ui::MenuItem>(*this, "EditMenu");
}
std::shared_ptr<ui::MenuItem> DescriptionWnd::UntitledMenu5() {
  return ItemOf<ui::MenuItem>(*this, "UntitledMenu5");
}
std::shared_ptr<ui::MenuItem> DescriptionWnd::EditClear() {
  return ItemOf<ui::MenuItem>(*this, "EditClear");
}
std::shared_ptr<ui::MenuItem> DescriptionWnd::EditPaste() {
  return ItemOf<ui::MenuItem>(*this, "EditPaste");
}
std::shared_ptr<ui::MenuItem> DescriptionWnd::EditCopy() {
  return ItemOf<ui::MenuItem>(*this, "EditCopy");
}
std::shared_ptr<ui::MenuItem> DescriptionWnd::EditCut() {
  return ItemOf<ui::MenuItem>(*this, "EditCut");
}
std::shared_ptr<ui::MenuItem> DescriptionWnd::UntitledMenu0() {
  return ItemOf<ui::MenuItem>(*this, "UntitledMenu0");
}
std::shared_ptr<ui::MenuItem> DescriptionWnd::EditUndo() {
  return ItemOf<ui::MenuItem>(*this, "EditUndo");
}
std::shared_ptr<ui::MenuItem> DescriptionWnd::FileMenu() {
  return ItemOf<ui::MenuItem>(*this, "FileMenu");
}
std::shared_ptr<ui::MenuItem> DescriptionWnd::UntitledMenu6() {
  return ItemOf<ui::MenuItem>(*this, "UntitledMenu6");
}
std::shared_ptr<ui::QuitMenuItem> DescriptionWnd::FileQuit() {
  return ItemOf<ui::QuitMenuItem>(*this, "FileQuit");
}
std::shared_ptr<ui::MenuItem> DescriptionWnd::CloseMenuItem() {
  return ItemOf<ui::MenuItem>(*this, "CloseMenuItem");
}
std::shared_ptr<ui::MenuItem> DescriptionWnd::PrintMenuItem() {
  return ItemOf<ui::MenuItem>(*this, "PrintMenuItem");
}
std::shared_ptr<ui::MenuItem> DescriptionWnd::UntitledMenu1() {
  return ItemOf<ui::MenuItem>(*this, "UntitledMenu1");
}

void DescriptionWnd::AddMenuHandlers(ui::Window& window) {
  auto& self = ui::NotNil(ui::Cast<DescriptionWnd>(window.shared_from_this()));
  self._AddMenuHandler("ControlMenuItem", [&self] { return self._ControlMenuItem_Action(); });
  self._AddMenuHandler("PrintMenuItem", [&self] { return self._PrintMenuItem_Action(); });
  self._AddMenuHandler("CloseMenuItem", [&self] { return self._CloseMenuItem_Action(); });
}

void DescriptionWnd::Event_EnableMenuItems() {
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
  if (!surface) return false;
  auto printer = ui::NotNil(DescribeFld2()).styledTextPrinter(*surface, 540);
  while (true) {
    if (ui::NotNil(printer).Eof()) break;
    printer->DrawBlock(0, 0, 720);
    if (!printer->Eof()) surface->NextPage();
  }
  return false;
}

bool DescriptionWnd::_CloseMenuItem_Action() {
  ui::NotNil(shared::DescriptionWnd()).Close();
  return false;
}

namespace shared {
std::shared_ptr<dolvane::DescriptionWnd> DescriptionWnd() {
  return ui::SharedWindow<dolvane::DescriptionWnd>(dolvane::DescriptionWnd::kClassName);
}
}  // namespace shared

}  // namespace dolvane
