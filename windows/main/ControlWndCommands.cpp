// The main window's menu commands, its menu-item accessors, its menu enabling, the help
// picture's click and its activation.
#include "app/Module1.h"
#include "ui/controls.h"
#include "ui/menu.h"
#include "ui/runtime.h"
#include "ui/text.h"
#include "windows/about/AboutWnd.h"
#include "windows/description/DescriptionWnd.h"
#include "windows/main/ControlWnd.h"

namespace dolvane {

// Each accessor looks up its entry by the name column of the menu table in Menu.cpp, so a renamed
// row breaks the lookup; the four calls in Event_EnableMenuItems and the one in
// Canvas2_MouseDown's neighbours go through ui::NotNil and rely on the entry being found.
std::shared_ptr<ui::MenuItem> ControlWnd::UntitledMenu4() {
  return ui::MenuItemByName<ui::MenuItem>(*this, "UntitledMenu4");
}
std::shared_ptr<ui::MenuItem> ControlWnd::WindowMenu() {
  return ui::MenuItemByName<ui::MenuItem>(*this, "WindowMenu");
}
// UntitledMenu5 and AboutQVR ask for AppleMenuItem because their rows are built as kAppleMenuItem;
// asking for another class would fail the type test.
std::shared_ptr<ui::AppleMenuItem> ControlWnd::UntitledMenu5() {
  return ui::MenuItemByName<ui::AppleMenuItem>(*this, "UntitledMenu5");
}
std::shared_ptr<ui::AppleMenuItem> ControlWnd::AboutQVR() {
  return ui::MenuItemByName<ui::AppleMenuItem>(*this, "AboutQVR");
}
std::shared_ptr<ui::MenuItem> ControlWnd::UntitledMenu6() {
  return ui::MenuItemByName<ui::MenuItem>(*this, "UntitledMenu6");
}
std::shared_ptr<ui::MenuItem> ControlWnd::ResultsMenuItem() {
  return ui::MenuItemByName<ui::MenuItem>(*this, "ResultsMenuItem");
}
std::shared_ptr<ui::MenuItem> ControlWnd::DescriptionMenuItem() {
  return ui::MenuItemByName<ui::MenuItem>(*this, "DescriptionMenuItem");
}
std::shared_ptr<ui::MenuItem> ControlWnd::AboutMenuItem() {
  return ui::MenuItemByName<ui::MenuItem>(*this, "AboutMenuItem");
}
std::shared_ptr<ui::MenuItem> ControlWnd::ControlMenuItem() {
  return ui::MenuItemByName<ui::MenuItem>(*this, "ControlMenuItem");
}
std::shared_ptr<ui::MenuItem> ControlWnd::UntitledMenu0() {
  return ui::MenuItemByName<ui::MenuItem>(*this, "UntitledMenu0");
}
std::shared_ptr<ui::MenuItem> ControlWnd::UntitledMenu7() {
  return ui::MenuItemByName<ui::MenuItem>(*this, "UntitledMenu7");
}
std::shared_ptr<ui::MenuItem> ControlWnd::EditClear() {
  return ui::MenuItemByName<ui::MenuItem>(*this, "EditClear");
}
std::shared_ptr<ui::MenuItem> ControlWnd::EditPaste() {
  return ui::MenuItemByName<ui::MenuItem>(*this, "EditPaste");
}
std::shared_ptr<ui::MenuItem> ControlWnd::EditCopy() {
  return ui::MenuItemByName<ui::MenuItem>(*this, "EditCopy");
}
std::shared_ptr<ui::MenuItem> ControlWnd::EditCut() {
  return ui::MenuItemByName<ui::MenuItem>(*this, "EditCut");
}
std::shared_ptr<ui::MenuItem> ControlWnd::UntitledMenu1() {
  return ui::MenuItemByName<ui::MenuItem>(*this, "UntitledMenu1");
}
std::shared_ptr<ui::MenuItem> ControlWnd::EditUndo() {
  return ui::MenuItemByName<ui::MenuItem>(*this, "EditUndo");
}
std::shared_ptr<ui::MenuItem> ControlWnd::UntitledMenu2() {
  return ui::MenuItemByName<ui::MenuItem>(*this, "UntitledMenu2");
}
std::shared_ptr<ui::MenuItem> ControlWnd::UntitledMenu8() {
  return ui::MenuItemByName<ui::MenuItem>(*this, "UntitledMenu8");
}
// FileQuit's row is the only kQuitMenuItem in the table, which is why this accessor alone asks for
// QuitMenuItem.
std::shared_ptr<ui::QuitMenuItem> ControlWnd::FileQuit() {
  return ui::MenuItemByName<ui::QuitMenuItem>(*this, "FileQuit");
}
std::shared_ptr<ui::MenuItem> ControlWnd::CloseMenuItem() {
  return ui::MenuItemByName<ui::MenuItem>(*this, "CloseMenuItem");
}
std::shared_ptr<ui::MenuItem> ControlWnd::UntitledMenu3() {
  return ui::MenuItemByName<ui::MenuItem>(*this, "UntitledMenu3");
}

// Canvas2 is the help picture: any click, wherever it lands, shows the description window.
bool ControlWnd::Canvas2_MouseDown(ui::Canvas& canvas, std::int64_t x, std::int64_t y) {
  (void)canvas, (void)x, (void)y;
  ui::NotNil(shared::DescriptionWnd()).Show();
  return false;
}

// The menu handlers are bound here by name. Only six items get one; the Edit items get none and
// are left to the framework's standard handling.
void ControlWnd::AddMenuHandlers(ui::Window& window) {
  // Each handler bound is that method of the window the step received.
  ControlWnd* self = ui::Cast<ControlWnd>(window.shared_from_this()).get();
  // Each name string must equal a row's name in the menu table, or the handler is bound to no
  // item.
  window._AddMenuHandler("DescriptionMenuItem",
                         [self] { return self->_DescriptionMenuItem_Action(); });
  window._AddMenuHandler("AboutQVR", [self] { return self->_AboutQVR_Action(); });
  window._AddMenuHandler("ResultsMenuItem", [self] { return self->_ResultsMenuItem_Action(); });
  window._AddMenuHandler("FileQuit", [self] { return self->_FileQuit_Action(); });
  window._AddMenuHandler("CloseMenuItem", [self] { return self->_CloseMenuItem_Action(); });
  window._AddMenuHandler("AboutMenuItem", [self] { return self->_AboutMenuItem_Action(); });
}

// Activating the main window hides the About window.
void ControlWnd::Event_Activate() { ui::NotNil(shared::AboutWnd()).Hide(); }

void ControlWnd::Event_EnableMenuItems() {
  // Control stays disabled while this window is active; the other three window commands are always
  // enabled here.
  ui::NotNil(ControlMenuItem()).Enabled(false);
  ui::NotNil(DescriptionMenuItem()).Enabled(true);
  ui::NotNil(AboutMenuItem()).Enabled(true);
  ui::NotNil(CloseMenuItem()).Enabled(true);
  // Results is enabled only when Module1::dirty compares equal to "yes". For example, if dirty
  // holds "no", Compare is nonzero and the item is disabled.
  ui::NotNil(ResultsMenuItem()).Enabled(ui::Compare(Module1::dirty, "yes") == 0);
}

bool ControlWnd::_DescriptionMenuItem_Action() {
  ui::NotNil(shared::DescriptionWnd()).Show();
  return false;
}

bool ControlWnd::_AboutQVR_Action() {
  ui::NotNil(shared::AboutWnd()).Show();
  return false;
}

// Results has a handler bound but does nothing on choice.
bool ControlWnd::_ResultsMenuItem_Action() { return false; }

bool ControlWnd::_FileQuit_Action() {
  // Exits the program with code 0; the false return follows the same pattern as the other
  // handlers.
  ui::Quit(0);
  return false;
}

bool ControlWnd::_CloseMenuItem_Action() {
  // shared::ControlWnd returns this open window, so this closes it; the window's Event_Close then
  // quits the program.
  ui::NotNil(shared::ControlWnd()).Close();
  return false;
}

// Same action as _AboutQVR_Action: both show the About window, one from the Window menu and one
// from the AppleMenuItem entry.
bool ControlWnd::_AboutMenuItem_Action() {
  ui::NotNil(shared::AboutWnd()).Show();
  return false;
}

}  // namespace dolvane
