#pragma once
// What start-up's static initialisers do for the windows, for a test or tool that builds them
// without start-up: the class tables of the three window classes, which tell the framework the
// events each implements, and the global flag that the main window's menu reads.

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

}  // namespace testing_support
