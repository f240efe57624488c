/*
 * Implements the application class: its class table lists EnableMenuItems as its only event, the
 * About handler shows the shared About window, and App recovers the registered application object
 * by type.
 */
#include "app/HandleAboutMenu.h"

#include "ui/exceptions.h"
#include "ui/runtime.h"
#include "windows/about/AboutWnd.h"

namespace dolvane {

void HandleAboutMenu::InitClassTable() { ui::RegisterClassTable(kClassName, {"EnableMenuItems"}); }

bool HandleAboutMenu::IsEventImplemented(std::string_view event) const {
  return ui::_RuntimeIsEventHandled(this, kClassName, event, true);
}

void HandleAboutMenu::Event_EnableMenuItems() {}

bool HandleAboutMenu::_AboutMenuItem_Action() {
  ui::NotNil(shared::AboutWnd()).Show();
  return false;
}

void HandleAboutMenu::Constructor() {}

std::shared_ptr<HandleAboutMenu> App() { return ui::Cast<HandleAboutMenu>(ui::_GetAppObject()); }

}  // namespace dolvane
