// The About window as start-up opens it: its controls, its timer and the hand-over to the main
// window by the timer, a key press or a click anywhere in it; the About commands that bring it
// back, and the new window that the main window's activation builds when it was closed.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTest>
#include <QTimer>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "app/HandleAboutMenu.h"
#include "resources/pictures.h"
#include "resources/texts.h"
#include "tests/support/program_fixture.h"
#include "ui/controls.h"

namespace {

using testing_support::ChooseMenuItem;
using testing_support::FindControl;
using AboutWindowTest = testing_support::StartedProgramTest;

// The names of the widgets in the window's content area, in creation order.
std::vector<std::string> ContentWidgetNames(const ui::Window& window) {
  std::vector<std::string> names;
  for (QObject* child : window.ContentWidget()->children())
    if (child->isWidgetType()) names.push_back(child->objectName().toStdString());
  return names;
}

TEST_F(AboutWindowTest, BuildsItsControlsInOrderWithTheLogoAndAnArmedTimer) {
  EXPECT_EQ(ContentWidgetNames(*about),
            (std::vector<std::string>{"StaticText5", "StaticText1", "Canvas1"}));
  EXPECT_EQ(about->StaticText5()->Text(), dolvane::texts::kAboutCopyright);
  EXPECT_EQ(about->StaticText1()->Text(), "Dolvane");
  ASSERT_TRUE(dolvane::shared::D2());
  EXPECT_EQ(about->Canvas1()->Backdrop(), dolvane::shared::D2());

  const auto timer = about->Timer1();
  ASSERT_TRUE(timer);
  EXPECT_EQ(timer->Period(), 4000);
  EXPECT_EQ(timer->RunMode(), 1);
  EXPECT_TRUE(timer->IsArmed());
  // The hand-over comes 4000 ms after the build, once.
  EXPECT_EQ(timer->PlatformTimer().interval(), 4000);
  EXPECT_TRUE(timer->PlatformTimer().isSingleShot());

  // A window of its own size, without a menu bar, that blocks nothing.
  EXPECT_EQ(about->ContentWidget()->size(), QSize(300, 243));
  EXPECT_FALSE(about->MenuBar());
  EXPECT_FALSE(static_cast<QMainWindow*>(about->Widget())->menuWidget());
  EXPECT_FALSE(about->Widget()->isModal());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The window's own stream and its labels' streams, entry for entry as the built window shows
// them.
TEST_F(AboutWindowTest, TheWindowAndItsLabelsLookAsStored) {
  QWidget* top = about->Widget();
  EXPECT_EQ(top->windowTitle(), "");
  const Qt::WindowFlags flags = top->windowFlags();
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(about->ContentWidget()->minimumSize(), QSize(64, 64));
  EXPECT_EQ(about->ContentWidget()->maximumSize(), QSize(32000, 32000));
  EXPECT_EQ(about->ContentWidget()->palette().color(QPalette::Window), QColor(Qt::white));

  struct LabelLook {
    const char* name;
    QString family;
    int pixel_size;
    bool bold;
    QColor color;
  };
  const LabelLook labels[] = {
      {"StaticText5", "Times", 9, false, QColor(0x40, 0x7F, 0x10)},
      // "System" is the application's font.
      {"StaticText1", QApplication::font().family(), 32, true, QColor(0x40, 0x80, 0x00)},
  };
  for (const LabelLook& row : labels) {
    SCOPED_TRACE(row.name);
    auto* label = qobject_cast<QLabel*>(FindControl(*about, row.name));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->font().family(), row.family);
    EXPECT_EQ(label->font().pixelSize(), row.pixel_size);
    EXPECT_EQ(label->font().bold(), row.bold);
    EXPECT_FALSE(label->font().italic());
    EXPECT_FALSE(label->font().underline());
    EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), row.color);
    EXPECT_TRUE(label->isVisibleTo(about->ContentWidget()));
    EXPECT_TRUE(label->isEnabled());
    EXPECT_FALSE(label->wordWrap());
    EXPECT_EQ(label->textInteractionFlags() & Qt::TextSelectableByMouse, 0);
  }
}

TEST_F(AboutWindowTest, ImplementsOnlyKeyDownMouseDownAndItsBuildingSteps) {
  const std::set<std::string> implemented = {"KeyDown", "MouseDown", "Layout", "CreateControls"};
  for (const char* event : {"KeyDown", "MouseDown", "Layout", "CreateControls", "Activate", "Close",
                            "CancelClose", "EnableMenuItems", "AddMenuHandlers"})
    EXPECT_EQ(about->IsEventImplemented(event), implemented.contains(event)) << event;
}

struct HandOverCase {
  const char* name;
  std::function<void(dolvane::AboutWnd&)> act;
};

void PrintTo(const HandOverCase& row, std::ostream* out) { *out << row.name; }

class AboutHandOverTest : public testing_support::StartedProgramTest,
                          public ::testing::WithParamInterface<HandOverCase> {};

void ClickOn(dolvane::AboutWnd& about, const char* control) {
  QWidget* widget = FindControl(about, control);
  ASSERT_TRUE(widget) << control;
  QTest::mouseClick(widget, Qt::LeftButton);
}

const HandOverCase kHandOvers[] = {
    {"TimerRunsOut", [](dolvane::AboutWnd& about) { about.Timer1()->Fire(); }},
    {"KeyPress", [](dolvane::AboutWnd& about) { QTest::keyClick(about.Widget(), Qt::Key_A); }},
    {"ReturnKey",
     [](dolvane::AboutWnd& about) { QTest::keyClick(about.Widget(), Qt::Key_Return); }},
    {"ClickOnEmptyArea",
     [](dolvane::AboutWnd& about) {
       QTest::mouseClick(about.ContentWidget(), Qt::LeftButton, {}, QPoint(20, 150));
     }},
    {"ClickOnCopyright", [](dolvane::AboutWnd& about) { ClickOn(about, "StaticText5"); }},
    {"ClickOnProductName", [](dolvane::AboutWnd& about) { ClickOn(about, "StaticText1"); }},
    {"ClickOnLogo", [](dolvane::AboutWnd& about) { ClickOn(about, "Canvas1"); }},
};

TEST_P(AboutHandOverTest, HidesTheAboutWindowAndShowsTheMainWindow) {
  ASSERT_FALSE(OpenMain()) << "the main window exists before the hand-over";
  GetParam().act(*about);
  // Hidden by the hand-over itself, not only by the main window's activation that follows.
  EXPECT_FALSE(about->IsVisible());
  ProcessEvents();

  const auto main = OpenMain();
  ASSERT_TRUE(main);
  EXPECT_TRUE(main->IsVisible());
  EXPECT_EQ(QApplication::activeWindow(), main->Widget());
  EXPECT_EQ(OpenAbout(), about) << "the About window is hidden, not closed";
  EXPECT_FALSE(about->IsVisible());
  EXPECT_TRUE(messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Events, AboutHandOverTest, ::testing::ValuesIn(kHandOvers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AboutWindowTest, PendingTimerAfterAKeyPressShowsTheMainWindowAgain) {
  QTest::keyClick(about->Widget(), Qt::Key_Space);
  ProcessEvents();
  const auto main = OpenMain();
  ASSERT_TRUE(main);
  // The key press leaves the timer running.
  ASSERT_TRUE(about->Timer1()->IsArmed());

  main->Hide();
  about->Timer1()->Fire();
  ProcessEvents();
  EXPECT_TRUE(main->IsVisible());
  EXPECT_EQ(OpenMain(), main);
  EXPECT_FALSE(about->IsVisible());
  EXPECT_FALSE(about->Timer1()->IsArmed());
}

struct AboutCommandCase {
  const char* name;
  std::function<void(dolvane::ControlWnd&)> choose;
};

void PrintTo(const AboutCommandCase& row, std::ostream* out) { *out << row.name; }

class AboutCommandTest : public testing_support::StartedProgramTest,
                         public ::testing::WithParamInterface<AboutCommandCase> {};

const AboutCommandCase kAboutCommands[] = {
    {"ApplicationHandler",
     [](dolvane::ControlWnd&) { EXPECT_FALSE(dolvane::App()->OfferMenuCommand("AboutMenuItem")); }},
    {"MainWindowMenu",
     [](dolvane::ControlWnd& main) { EXPECT_TRUE(ChooseMenuItem(main, "AboutMenuItem")); }},
};

TEST_P(AboutCommandTest, ShowsTheSameHiddenAboutWindowUntilTheNextKeyPress) {
  about->Timer1()->Fire();
  ProcessEvents();
  const auto main = OpenMain();
  ASSERT_TRUE(main);
  ASSERT_FALSE(about->IsVisible());

  GetParam().choose(*main);
  ProcessEvents();
  EXPECT_EQ(OpenAbout(), about);
  EXPECT_TRUE(about->IsVisible());
  // Its timer has fired already: nothing but the user sends it away.
  EXPECT_FALSE(about->Timer1()->IsArmed());

  QTest::keyClick(about->Widget(), Qt::Key_A);
  ProcessEvents();
  EXPECT_FALSE(about->IsVisible());
  EXPECT_TRUE(main->IsVisible());
}

TEST_P(AboutCommandTest, BuildsANewAboutWindowWhenItWasClosed) {
  QTest::keyClick(about->Widget(), Qt::Key_A);
  ProcessEvents();
  const auto main = OpenMain();
  ASSERT_TRUE(main);
  about->Close();
  ProcessEvents();
  ASSERT_FALSE(OpenAbout());

  GetParam().choose(*main);
  ProcessEvents();
  const auto rebuilt = OpenAbout();
  ASSERT_TRUE(rebuilt);
  EXPECT_NE(rebuilt, about);
  EXPECT_TRUE(rebuilt->IsVisible());
  EXPECT_TRUE(rebuilt->Timer1()->IsArmed());
}

// The user closes an About window that an About command brought, before its timer fired. The
// timer still fires: the main window is shown already, and it stays in front.
TEST_P(AboutCommandTest, AboutWindowClosedBeforeItsTimerFiresLeavesTheMainWindowInFront) {
  about->Timer1()->Fire();
  ProcessEvents();
  const auto main = OpenMain();
  ASSERT_TRUE(main);
  about->Close();
  GetParam().choose(*main);
  ProcessEvents();
  std::weak_ptr<dolvane::AboutWnd> brought = OpenAbout();
  const auto timer = ui::NotNil(brought.lock()).Timer1();
  timer->Period(20);  // counted from now, a moment rather than the four seconds

  brought.lock()->Widget()->close();
  ProcessEvents();
  ASSERT_TRUE(timer->IsArmed());
  EXPECT_TRUE(QTest::qWaitFor([&] { return !timer->IsArmed(); }, 5000)) << "it never fired";
  ProcessEvents();
  EXPECT_TRUE(brought.expired()) << "kept after its timer fired";
  EXPECT_TRUE(main->IsVisible());
  EXPECT_EQ(QApplication::activeWindow(), main->Widget());
  EXPECT_FALSE(ui::NotNil(OpenAbout()).IsVisible());
  EXPECT_TRUE(messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Paths, AboutCommandTest, ::testing::ValuesIn(kAboutCommands),
                         [](const auto& info) { return std::string(info.param.name); });

// Records every top-level widget that is shown.
class ShowRecorder : public QObject {
 public:
  ShowRecorder() { qApp->installEventFilter(this); }
  ~ShowRecorder() override { qApp->removeEventFilter(this); }
  std::set<QObject*> shown;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow())
      shown.insert(watched);
    return false;
  }
};

TEST_F(AboutWindowTest, ClosedAboutWindowIsRebuiltAndHiddenWhenTheMainWindowActivates) {
  QTest::keyClick(about->Widget(), Qt::Key_A);
  ProcessEvents();
  const auto main = OpenMain();
  ASSERT_TRUE(main);
  const auto first_timer = about->Timer1();
  about->Close();
  ProcessEvents();
  ASSERT_FALSE(OpenAbout());
  // Closing the window leaves its pending timer to fire, as if the window were open.
  EXPECT_TRUE(first_timer->IsArmed());

  // Another window takes the focus, then the user brings the main window back.
  QWidget other;
  other.show();
  other.activateWindow();
  ProcessEvents();
  ASSERT_NE(QApplication::activeWindow(), main->Widget());
  ShowRecorder recorder;
  main->Show();
  ProcessEvents();
  const auto rebuilt = OpenAbout();
  ASSERT_TRUE(rebuilt);
  EXPECT_NE(rebuilt, about);
  EXPECT_TRUE(recorder.shown.contains(rebuilt->Widget())) << "built without being shown";
  EXPECT_FALSE(rebuilt->IsVisible());
  EXPECT_TRUE(rebuilt->Timer1()->IsArmed());

  main->Hide();
  rebuilt->Timer1()->Fire();
  ProcessEvents();
  EXPECT_TRUE(main->IsVisible());
  EXPECT_FALSE(rebuilt->IsVisible());
  EXPECT_TRUE(messages.empty());
}

}  // namespace
