// Start-up as main runs it: one window, the About window; the application object with its
// version data; the static initialisers in their order; the file types; an exception in early
// start-up, which skips the rest and ends with a failing exit status; and a quit from the
// running event loop, which gives the exit status 0.

#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <iomanip>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/FileTypes.h"
#include "app/HandleAboutMenu.h"
#include "app/Module1.h"
#include "resources/texts.h"
#include "tests/support/filetype_printer.h"
#include "tests/support/program_fixture.h"
#include "ui/application.h"
#include "ui/controls.h"
#include "ui/filetype.h"
#include "windows/main/Menu.h"

namespace {

using testing_support::ChooseMenuItem;
using testing_support::ProgramTest;
using testing_support::StartedProgramTest;

TEST_F(StartedProgramTest, OpensExactlyOneWindowTheAboutWindowAndRunsTheLoop) {
  const auto windows = ui::OpenWindows();
  ASSERT_EQ(windows.size(), 1u);
  EXPECT_EQ(windows[0], about);
  EXPECT_TRUE(about->IsVisible());
  EXPECT_FALSE(OpenMain());
  EXPECT_EQ(loops_run, 1);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(QCoreApplication::applicationName(), "Dolvane");
}

TEST_F(StartedProgramTest, ApplicationObjectCarriesTheVersionData) {
  const auto app = dolvane::App();
  ASSERT_TRUE(app);
  EXPECT_EQ(dolvane::App(), app);
  EXPECT_EQ(ui::_GetAppObject(), app);
  EXPECT_EQ(app->ClassName(), "HandleAboutMenu");

  EXPECT_EQ(app->MajorVersion(), 3);
  EXPECT_EQ(app->MinorVersion(), 0);
  EXPECT_EQ(app->BugVersion(), 0);
  EXPECT_EQ(app->NonReleaseVersion(), 0);
  EXPECT_EQ(app->StageCode(), 3);
  EXPECT_EQ(app->LongVersion(), dolvane::texts::kCopyrightLine);
  EXPECT_EQ(app->ShortVersion(), "3.0");
  EXPECT_EQ(app->PackageInfo(), "Dolvane");
  EXPECT_EQ(app->Version(), "3.0");
  EXPECT_EQ(app->Copyright(), dolvane::texts::kCopyrightLine);

  // Of the application's events only EnableMenuItems runs the program's (empty) code.
  for (const char* event :
       {"Activate", "AppearanceChanged", "CancelClose", "Close", "Deactivate", "HandleAppleEvent",
        "NewDocument", "Open", "OpenDocument", "UnhandledException"})
    EXPECT_FALSE(app->IsEventImplemented(event)) << event;
  EXPECT_TRUE(app->IsEventImplemented("EnableMenuItems"));
}

TEST_F(StartedProgramTest, AppRefusesAnApplicationObjectOfAnotherClass) {
  ui::_RuntimeRegisterAppObject(std::make_shared<ui::Application>("Application"));
  EXPECT_THROW(dolvane::App(), ui::IllegalCastException);
}

TEST_F(StartedProgramTest, RegistersBothFileTypesTextFirst) {
  EXPECT_EQ(ui::RegisteredFileTypes(),
            (std::vector<ui::FileTypeRegistration>{{"text", "R*ch", "TEXT", "", ""},
                                                   {"", "", "", "", ""}}));
  const auto text = dolvane::FileTypes::Text();
  ASSERT_TRUE(text);
  EXPECT_EQ(text->Name(), "text");
  EXPECT_EQ(text->MacType(), "TEXT");
  EXPECT_EQ(text->MacCreator(), "R*ch");
  EXPECT_TRUE(text->Imported());
  EXPECT_EQ(text->Extensions() + text->MimeType() + text->ConformsTo() + text->UTI(), "");
  EXPECT_TRUE(text->IsRegistered());

  const auto untitled = dolvane::FileTypes::UntitledType();
  ASSERT_TRUE(untitled);
  EXPECT_EQ(untitled->Name() + untitled->Extensions() + untitled->MacType() +
                untitled->MacCreator() + untitled->MimeType() + untitled->ConformsTo() +
                untitled->UTI(),
            "");
  EXPECT_TRUE(untitled->Imported());
  EXPECT_TRUE(untitled->IsRegistered());
}

TEST_F(StartedProgramTest, StaticInitialisersRunInTheirOrderAndResetTheGlobals) {
  std::vector<std::string_view> names;
  for (const auto& initializer : dolvane::StaticInitializers()) names.push_back(initializer.name);
  EXPECT_EQ(names,
            (std::vector<std::string_view>{
                "FileTypes.pText", "FileTypes.pUntitledType", "ControlWnd",
                "Menu._implicitInstance", "Menu", "AboutWnd.Timer1", "AboutWnd", "HandleAboutMenu",
                "DescriptionWnd", "Module1.dirty", "MenuBar2._implicitInstance", "MenuBar2"}));

  dolvane::Module1::dirty = "yes";
  ASSERT_TRUE(dolvane::shared::Menu());
  ui::RuntimePerformInitializers(dolvane::StaticInitializers());
  EXPECT_EQ(dolvane::Module1::dirty, "");
  EXPECT_FALSE(dolvane::Menu::_implicitInstance);
  // The file types are nil until _Initialize; the old ones took their registrations along.
  EXPECT_FALSE(dolvane::FileTypes::Text());
  EXPECT_FALSE(dolvane::FileTypes::UntitledType());
  EXPECT_TRUE(ui::RegisteredFileTypes().empty());
}

TEST_F(ProgramTest, ExceptionInEarlyStartupSkipsTheRestAndExitsWithFailure) {
  ui::seams::SetFileTypeRegistrationHook([](const ui::FileTypeRegistration&) {
    throw ui::RuntimeException("the file type registry is full");
  });
  StartProgram();
  ui::seams::SetFileTypeRegistrationHook({});

  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("RuntimeException"), std::string::npos) << messages[0];
  // The untitled type, the application object, the About window and the loop never came.
  EXPECT_FALSE(dolvane::FileTypes::UntitledType());
  EXPECT_FALSE(ui::_GetAppObject());
  EXPECT_TRUE(ui::OpenWindows().empty());
  EXPECT_EQ(loops_run, 0);

  ui::RuntimePerformFinalizers();
  EXPECT_NE(ui::RuntimeExit(), 0);
}

// The call back of framework initialisation runs once, and what it raises reaches _Main with
// its own class, so that the report names it.
TEST_F(ProgramTest, FrameworkInitialisationPassesOnWhatTheCallBackRaises) {
  ui::_RuntimeSetExceptionHelper(ui::_CallFunctionWithExceptionHandling);
  int calls = 0;
  ui::_RunFrameworkInitialization([&] { ++calls; });
  EXPECT_EQ(calls, 1);
  EXPECT_THROW(ui::_RunFrameworkInitialization([] { throw ui::NilObjectException("late"); }),
               ui::NilObjectException);
  EXPECT_THROW(ui::_RunFrameworkInitialization([] { throw std::logic_error("not ours"); }),
               std::logic_error);
}

TEST_F(ProgramTest, ClosingTheMainWindowEndsTheLoopWithStatusZero) {
  ui::seams::SetEventLoop({});
  // What the user does once the loop runs: a key in the About window, then Close.
  QTimer::singleShot(0, [] {
    QTest::keyClick(ui::NotNil(OpenAbout()).Widget(), Qt::Key_A);
    ProcessEvents();
    auto main = OpenMain();
    if (!main || !ChooseMenuItem(*main, "CloseMenuItem")) {
      ADD_FAILURE() << "no main window to close";
      QCoreApplication::exit(99);
    }
  });
  // A hang would be a failure, not a test that never ends.
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(98); });
  guard.start(20000);
  StartProgram();

  EXPECT_TRUE(messages.empty());
  ui::RuntimePerformFinalizers();
  EXPECT_EQ(ui::RuntimeExit(), 0);
  EXPECT_TRUE(ui::OpenWindows().empty());
}

// A user who closes the splash screen expects the program to go on: the closed window's timer
// still hands over to the main window, and the program ends only when the user closes that.
TEST_F(ProgramTest, ClosingTheAboutWindowBeforeTheHandOverStillBringsTheMainWindow) {
  ui::seams::SetEventLoop({});
  std::weak_ptr<ui::Window> closed;
  QTimer::singleShot(0, [&] {
    const auto about = OpenAbout();
    ASSERT_TRUE(about);
    closed = about;
    // Counted from now, a moment rather than the four seconds.
    about->Timer1()->Period(50);
    about->Widget()->close();
  });
  // Once the main window is up the loop ends with 7, which the program never gives itself.
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [] {
    if (auto main = OpenMain(); main && main->IsVisible()) QCoreApplication::exit(7);
  });
  watch.start(10);
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(98); });
  guard.start(20000);
  StartProgram();
  ProcessEvents();

  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(closed.expired()) << "the closed About window is kept after its timer fired";
  ui::RuntimePerformFinalizers();
  EXPECT_EQ(ui::RuntimeExit(), 7);
}

}  // namespace
