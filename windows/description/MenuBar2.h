#pragma once
// The Description window's menu bar: File, Edit and Window between two untitled menus. The
// program makes one bar on first use and installs it in every Description window.

#include <memory>

#include "ui/menu.h"

namespace dolvane {

class MenuBar2 : public ui::MenuBar {
 public:
  std::string_view ClassName() const override { return "MenuBar2"; }

  // Builds the whole bar. A new MenuBar2 is already an empty bar, so this only runs the
  // builders, each appending one top-level menu with its items.
  void Constructor();
  void Untitled0();
  void Untitled1();
  void Untitled2();
  void Untitled3();
  void Untitled4();

  // The shared bar, apart from the main window's, written only by the accessor once a build
  // has finished.
  static std::shared_ptr<MenuBar2> _implicitInstance;
};

namespace shared {
// The shared Description-window bar, built on the first call. A build that raises leaves
// no bar behind, and the next call starts again from an empty one.
std::shared_ptr<dolvane::MenuBar2> MenuBar2();
}  // namespace shared

}  // namespace dolvane
