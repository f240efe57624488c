#include "windows/main/Menu.h"

#include "windows/menu_table.h"

namespace dolvane {
namespace {

using enum EntryClass;

// The bar in build order. AutoEnabled is off for most entries: the main window enables its
// own commands, and the Edit items follow the framework's standard handling.
constexpr MenuRow kRows[] = {
    // menu, item, name, class, caption, shortcut, AutoEnabled
    {0, 0, "UntitledMenu3", kMenuItem, "", "", false},
    {1, 0, "UntitledMenu2", kMenuItem, "File", "", false},
    {1, 1, "CloseMenuItem", kMenuItem, "Close", "", true},
    {1, 2, "FileQuit", kQuitMenuItem, "Quit", "Cmd+Q", true},
    {1, 3, "UntitledMenu8", kMenuItem, "", "", true},
    {2, 0, "UntitledMenu0", kMenuItem, "Edit", "", false},
    {2, 1, "EditUndo", kMenuItem, "Undo", "Cmd+Z", false},
    {2, 2, "UntitledMenu1", kMenuItem, "-", kNoShortcut, false},
    {2, 3, "EditCut", kMenuItem, "Cut", "Cmd+X", false},
    {2, 4, "EditCopy", kMenuItem, "Copy", "Cmd+C", false},
    {2, 5, "EditPaste", kMenuItem, "Paste", "Cmd+V", false},
    {2, 6, "EditClear", kMenuItem, "", "", false},
    {2, 7, "UntitledMenu7", kMenuItem, "", "", false},
    {3, 0, "WindowMenu", kMenuItem, "Window", "", false},
    {3, 1, "ControlMenuItem", kMenuItem, "Control", "", false},
    {3, 2, "AboutMenuItem", kMenuItem, "About Dolvane", "", false},
    {3, 3, "DescriptionMenuItem", kMenuItem, "Description", "", false},
    {3, 4, "ResultsMenuItem", kMenuItem, "Results", "", false},
    {3, 5, "UntitledMenu6", kMenuItem, "", "", true},
    {3, 6, "AboutQVR", kAppleMenuItem, "About Dolvane", "", false},
    {3, 7, "UntitledMenu5", kAppleMenuItem, "", "", false},
    {4, 0, "UntitledMenu4", kMenuItem, "", "", false},
};

}  // namespace

std::shared_ptr<Menu> Menu::_implicitInstance;

void Menu::Constructor() {
  Untitled0();
  Untitled1();
  Untitled2();
  Untitled3();
  Untitled4();
}

void Menu::Untitled0() { BuildMenu(*this, kRows, 0); }
void Menu::Untitled1() { BuildMenu(*this, kRows, 1); }
void Menu::Untitled2() { BuildMenu(*this, kRows, 2); }
void Menu::Untitled3() { BuildMenu(*this, kRows, 3); }
void Menu::Untitled4() { BuildMenu(*this, kRows, 4); }

namespace shared {

std::shared_ptr<dolvane::Menu> Menu() {
  auto& instance = dolvane::Menu::_implicitInstance;
  if (instance) return instance;
  // Kept only once the build has finished: if it raises, the half-built bar goes with it.
  auto bar = std::make_shared<dolvane::Menu>();
  bar->Constructor();
  instance = bar;
  return bar;
}

}  // namespace shared

}  // namespace dolvane
