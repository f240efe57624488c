#pragma once
// The main window's menu bar: File, Edit and Window between two untitled menus. The program
// makes one bar on first use and keeps it; the main window binds its commands to the items'
// names.

#include <memory>

#include "ui/menu.h"

namespace dolvane {

class Menu : public ui::MenuBar {
 public:
  std::string_view ClassName() const override { return "Menu"; }

  // Builds the whole bar. A new Menu is already an empty bar, so this only runs the
  // builders, each appending one top-level menu with its items.
  void Constructor();
  void Untitled0();
  void Untitled1();
  void Untitled2();
  void Untitled3();
  void Untitled4();

  // The shared bar, written only by the accessor once a build has finished.
  static std::shared_ptr<Menu> _implicitInstance;
};

namespace shared {
// The shared main-window bar, built on the first call. A build that raises leaves no bar
// behind, and the next call starts again from an empty one.
std::shared_ptr<dolvane::Menu> Menu();
}  // namespace shared

}  // namespace dolvane
