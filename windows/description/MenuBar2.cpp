#include "windows/description/MenuBar2.h"

#include "windows/menu_table.h"

namespace dolvane {
namespace {

using enum EntryClass;

// The bar in build order. Every entry is AutoEnabled; the Description window sets the state
// of its own commands in its enable-menus event.
constexpr MenuRow kRows[] = {
    // menu, item, name, class, caption, shortcut, AutoEnabled
    {0, 0, "UntitledMenu1", kMenuItem, "", "", true},
    {1, 0, "FileMenu", kMenuItem, "&File", "", true},
    {1, 1, "PrintMenuItem", kMenuItem, "Print", "Cmd+P", true},
    {1, 2, "CloseMenuItem", kMenuItem, "Close", "", true},
    {1, 3, "FileQuit", kQuitMenuItem, "Quit", "Cmd+Q", true},
    {1, 4, "UntitledMenu6", kMenuItem, "", "", true},
    {2, 0, "EditMenu", kMenuItem, "&Edit", "", true},
    {2, 1, "EditUndo", kMenuItem, "Undo", "Cmd+Z", true},
    {2, 2, "UntitledMenu0", kMenuItem, "-", kNoShortcut, true},
    {2, 3, "EditCut", kMenuItem, "Cut", "Cmd+X", true},
    {2, 4, "EditCopy", kMenuItem, "Copy", "Cmd+C", true},
    {2, 5, "EditPaste", kMenuItem, "Paste", "Cmd+V", true},
    {2, 6, "EditClear", kMenuItem, "Clear", "", true},
    {2, 7, "UntitledMenu5", kMenuItem, "", "", true},
    {3, 0, "WindowMenu", kMenuItem, "Window", "", true},
    {3, 1, "ControlMenuItem", kMenuItem, "Control", "", true},
    {3, 2, "UntitledMenu4", kMenuItem, "", "", true},
    {3, 3, "UntitledMenu3", kAppleMenuItem, "", "", true},
    {4, 0, "UntitledMenu2", kMenuItem, "", "", true},
};

}  // namespace

std::shared_ptr<MenuBar2> MenuBar2::_implicitInstance;

void MenuBar2::Constructor() {
  Untitled0();
  Untitled1();
  Untitled2();
  Untitled3();
  Untitled4();
}

void MenuBar2::Untitled0() { BuildMenu(*this, kRows, 0); }
void MenuBar2::Untitled1() { BuildMenu(*this, kRows, 1); }
void MenuBar2::Untitled2() { BuildMenu(*this, kRows, 2); }
void MenuBar2::Untitled3() { BuildMenu(*this, kRows, 3); }
void MenuBar2::Untitled4() { BuildMenu(*this, kRows, 4); }

namespace shared {

std::shared_ptr<dolvane::MenuBar2> MenuBar2() {
  auto& instance = dolvane::MenuBar2::_implicitInstance;
  if (instance) return instance;
  // Kept only once the build has finished: if it raises, the half-built bar goes with it.
  auto bar = std::make_shared<dolvane::MenuBar2>();
  bar->Constructor();
  instance = bar;
  return bar;
}

}  // namespace shared

}  // namespace dolvane
