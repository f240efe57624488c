#pragma once
// The program started in process as its main starts it: the runtime (reusing the test's
// application instance), the static initialisers and the start-up routine. The event loop is
// replaced by a counter, so start-up returns once it reaches the loop and the test drives the
// windows as the loop would.

#include <memory>

#include "app/Startup.h"
#include "tests/support/gui_test.h"
#include "ui/exceptions.h"
#include "ui/process.h"
#include "ui/window.h"
#include "windows/about/AboutWnd.h"
#include "windows/main/ControlWnd.h"

namespace testing_support {

class ProgramTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    ui::seams::SetEventLoop([this] {
      ++loops_run;
      return 0;
    });
  }

  void TearDown() override {
    // Closing the About window may activate the main window, which builds a new, hidden About
    // window: close until none is left.
    for (int round = 0; round < 5 && !ui::OpenWindows().empty(); ++round) {
      for (const auto& window : ui::OpenWindows()) window->Close();
      ProcessEvents();
    }
    ui::RuntimePerformFinalizers();
    ui::seams::SetEventLoop({});
    GuiTest::TearDown();
  }

  // Runs main's steps up to the event loop.
  static void StartProgram() {
    static char name[] = "dolvane";
    static char* argv[] = {name, nullptr};
    ui::RuntimeInit(1, argv);
    ui::RuntimePerformInitializers(dolvane::StaticInitializers());
    dolvane::_Main();
    ProcessEvents();
  }

  // The open windows of each class, without building one.
  static std::shared_ptr<dolvane::AboutWnd> OpenAbout() {
    return ui::Cast<dolvane::AboutWnd>(ui::_GetImplicitWindow(dolvane::AboutWnd::kClassName));
  }
  static std::shared_ptr<dolvane::ControlWnd> OpenMain() {
    return ui::Cast<dolvane::ControlWnd>(ui::_GetImplicitWindow(dolvane::ControlWnd::kClassName));
  }

  int loops_run = 0;
};

// A program that has started and shows its About window.
class StartedProgramTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    StartProgram();
    about = OpenAbout();
    ASSERT_TRUE(about);
  }

  std::shared_ptr<dolvane::AboutWnd> about;
};

}  // namespace testing_support
