#pragma once
// What start-up's static initialisers do for the windows, for a test or tool that builds them
// without start-up: the class tables of the three window classes, which tell the framework the
// events each implements, and the global flag that the main window's menu reads. And the main
// window as start-up leaves it.

#include <QApplication>
#include <memory>

#include "app/Module1.h"
#include "windows/about/AboutWnd.h"
#include "windows/description/DescriptionWnd.h"
#include "windows/main/ControlWnd.h"

namespace testing_support {

inline void InitWindowClasses() {
  dolvane::ControlWnd::InitClassTable();
  dolvane::AboutWnd::InitClassTable();
  dolvane::DescriptionWnd::InitClassTable();
  dolvane::Module1::InitDirty();
}

// The main window as start-up and the About window's hand-over leave it: the About window opens
// first, then it is hidden, and the main window is built and shown.
inline std::shared_ptr<dolvane::ControlWnd> OpenMainWindow() {
  dolvane::shared::AboutWnd();
  QApplication::processEvents();
  dolvane::shared::AboutWnd()->Hide();
  auto window = dolvane::shared::ControlWnd();
  window->Show();
  QApplication::processEvents();
  return window;
}

}  // namespace testing_support
