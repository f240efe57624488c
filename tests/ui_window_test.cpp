// Windows of the framework layer: the building steps and the layout streams, finding an open
// window by its class name, the shared instance, closing, the events a class implements,
// activation, the content size below the menu bar and the anchoring of locked edges.

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/gui_test.h"
#include "ui/controls.h"
#include "ui/exceptions.h"
#include "ui/menu.h"
#include "ui/properties.h"
#include "ui/runtime.h"
#include "ui/window.h"

namespace {

using testing_support::AddControl;
using testing_support::Apply;
using testing_support::FindControl;
using testing_support::GuiTest;

// Two classes of test window: one that implements every window event, one that implements
// none, so that each event is seen to depend on the class registry alone.
constexpr std::string_view kListening = "ProbeWnd.Listening";
constexpr std::string_view kDeaf = "ProbeWnd.Deaf";

// Tells the framework which window events each probe class implements. The deaf class gets an
// empty list, so ProbeWnd's handlers must stay silent for it even though ProbeWnd overrides every
// one of them. WindowTest::SetUp calls this after the base set-up, so each test starts with both
// classes registered.
void RegisterProbeClasses() {
  ui::RegisterClassTable(kListening,
                         {"Activate", "Close", "EnableMenuItems", "KeyDown", "MouseDown"});
  ui::RegisterClassTable(kDeaf, {});
}

// A window whose stream is given at construction and which records the building steps and
// the events that reach it.
class ProbeWnd : public ui::Window {
 public:
  // Only stores the class name and the stream; nothing is built until Constructor() runs, as Build
  // does. The initializer_list is copied into a vector because its backing array ends with the
  // caller's full-expression, while Layout reads the stream later, from Constructor().
  ProbeWnd(std::string_view class_name, std::initializer_list<ui::Property> stream)
      : ui::Window(std::string(class_name)), stream_(stream) {}

  // The first building step. It installs a menu bar only if one was assigned between construction
  // and Constructor(), then applies the stored stream. An invalid entry throws
  // InvalidArgumentException out of here and out of Build, which the faulty-stream test relies on.
  void Layout() override {
    log.push_back("Layout");
    if (bar) MenuBar(bar);
    ui::_SetProperties(*this, stream_);
  }
  // Runs the optional callback so that a test can add controls during building; an empty
  // std::function is skipped, leaving the window without controls.
  void CreateControls() override {
    log.push_back("CreateControls");
    if (create_controls) create_controls(*this);
  }
  // Logs whether the framework passed this window itself; every expected log in these tests
  // contains the plain "AddMenuHandlers" entry.
  void AddMenuHandlers(ui::Window& window) override {
    log.push_back(&window == this ? "AddMenuHandlers" : "AddMenuHandlers of another window");
  }
  void Event_Activate() override { log.push_back("Activate"); }
  void Event_Close() override { log.push_back("Close"); }
  // Logs the key text it receives; in the events test only the press of A shows up, as "KeyDown
  // a", and Shift and F1 leave no entry.
  bool Event_KeyDown(std::string_view key) override {
    log.push_back("KeyDown " + std::string(key));
    return true;
  }
  // Logs the coordinates it receives; the events test clicks at 10,20 on the content widget and
  // expects exactly "MouseDown 10,20".
  bool Event_MouseDown(std::int64_t x, std::int64_t y) override {
    log.push_back("MouseDown " + std::to_string(x) + "," + std::to_string(y));
    return true;
  }

  // The building steps and events in the order they reached the window; tests clear it to drop the
  // building steps before watching events.
  std::vector<std::string> log;
  // Read by Layout, so it must be set before Constructor() to take effect.
  std::shared_ptr<ui::MenuBar> bar;
  std::function<void(ui::Window&)> create_controls;

 private:
  std::vector<ui::Property> stream_;
};

// Constructs the probe, attaches the control callback, then runs Constructor(), which the first
// test shows calls Layout, CreateControls and AddMenuHandlers in that order. Any exception from
// the stream propagates to the caller, and no window is returned.
std::shared_ptr<ProbeWnd> Build(std::string_view class_name,
                                std::initializer_list<ui::Property> stream,
                                std::function<void(ui::Window&)> create_controls = {}) {
  auto window = std::make_shared<ProbeWnd>(class_name, stream);
  window->create_controls = std::move(create_controls);
  window->Constructor();
  return window;
}

// Every window in these tests is treated as a QMainWindow, which gives access to its title, menu
// bar and outer size.
QMainWindow& MainWidget(const ui::Window& window) {
  return *qobject_cast<QMainWindow*>(window.Widget());
}

class WindowTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    RegisterProbeClasses();
  }
};

// --- Building and the layout streams ---

TEST_F(WindowTest, ConstructorRunsTheBuildingStepsInOrderAndAVisibleStreamShowsTheWindow) {
  // The stream's Visible entry shows the window as part of building, with no separate Show call.
  auto shown = Build(kDeaf, {{"Title", "Shown"}, {"Visible", true}});
  EXPECT_EQ(shown->log, (std::vector<std::string>{"Layout", "CreateControls", "AddMenuHandlers"}));
  EXPECT_TRUE(shown->IsVisible());
  EXPECT_EQ(MainWidget(*shown).windowTitle(), "Shown");

  auto hidden = Build(kDeaf, {{"Visible", false}});
  EXPECT_FALSE(hidden->IsVisible());
}

TEST_F(WindowTest, StreamIsAppliedInOrderAndStopsAtAFaultyEntry) {
  auto window = Build(kDeaf, {{"Visible", false}});
  // Entries apply in order, so the later Title replaces the earlier one.
  Apply(*window, {{"Title", "First"}, {"Title", "Second"}});
  EXPECT_EQ(MainWidget(*window).windowTitle(), "Second");

  // The misspelt "Titel" throws after "Third" has been applied, and the following "Never" is not
  // reached.
  EXPECT_THROW(Apply(*window, {{"Title", "Third"}, {"Titel", "Typo"}, {"Title", "Never"}}),
               ui::InvalidArgumentException);
  EXPECT_EQ(MainWidget(*window).windowTitle(), "Third");
  ASSERT_NE(window->AppliedProperty("Title"), nullptr);
  EXPECT_EQ(*window->AppliedProperty("Title"), ui::PropertyValue("Third"));
  // A rejected name is not recorded as applied.
  EXPECT_EQ(window->AppliedProperty("Titel"), nullptr);
}

TEST_F(WindowTest, WindowWhoseStreamHasATypoIsNotLeftOpen) {
  // Counts the visible top-level widgets, so that a half-built window left on screen would show up
  // as a difference.
  auto visible_windows = [] {
    const QWidgetList tops = QApplication::topLevelWidgets();
    return std::count_if(tops.begin(), tops.end(), [](QWidget* top) { return top->isVisible(); });
  };
  const auto before = visible_windows();
  // The stream stops at "Heigth", before Visible, and the window's class was never registered.
  EXPECT_THROW(Build("ProbeWnd.Faulty", {{"Width", 300}, {"Heigth", 200}, {"Visible", true}}),
               ui::InvalidArgumentException);
  // Lets pending Qt events run, so that any hiding or closing the framework queued has taken
  // effect before counting.
  ProcessEvents();
  // The failed window must not be findable by its class name, nor be listed among the open
  // windows.
  EXPECT_EQ(ui::_GetImplicitWindow("ProbeWnd.Faulty"), nullptr);
  EXPECT_TRUE(ui::OpenWindows().empty());
  EXPECT_EQ(visible_windows(), before);
}

enum class Target { kWindow, kTextField, kTextArea, kPushButton, kLabel, kCanvas, kTimer };

// One row of a parameterised stream test: reason names the row in test output, target picks the
// object, and entry is the single property applied to it.
struct StreamEntryCase {
  const char* reason;
  Target target;
  ui::Property entry;
};

// GoogleTest prints a parameter through this overload, so failures show the row's reason instead
// of raw bytes.
void PrintTo(const StreamEntryCase& row, std::ostream* out) { *out << row.reason; }

// A window with one control of every class, each reachable as a stream target.
class StreamTargetsTest : public WindowTest {
 protected:
  // Builds a hidden window holding one control of each class under fixed names, so every row can
  // reach its target through TargetOf.
  void SetUp() override {
    WindowTest::SetUp();
    window_ = Build(kDeaf, {{"Visible", false}}, [](ui::Window& window) {
      AddControl<ui::TextField>(window, "Field", {{"Left", 10}, {"Top", 10}});
      AddControl<ui::TextArea>(window, "Area", {{"Left", 10}, {"Top", 40}});
      AddControl<ui::PushButton>(window, "Button", {{"Caption", "OK"}});
      AddControl<ui::Label>(window, "Caption", {{"Value", "Label"}});
      AddControl<ui::Canvas>(window, "Logo", {{"Width", 20}});
      AddControl<ui::Timer>(window, "Ticker", {{"RunMode", 0}});
    });
  }

  // Maps a Target to the window or to its control, looked up by the name given in SetUp; the
  // trailing return only covers a value outside the enumerators.
  ui::PropertyTarget& TargetOf(Target target) {
    switch (target) {
      case Target::kWindow:
        return *window_;
      case Target::kTextField:
        return *window_->_ControlByName("Field");
      case Target::kTextArea:
        return *window_->_ControlByName("Area");
      case Target::kPushButton:
        return *window_->_ControlByName("Button");
      case Target::kLabel:
        return *window_->_ControlByName("Caption");
      case Target::kCanvas:
        return *window_->_ControlByName("Logo");
      case Target::kTimer:
        return *window_->_ControlByName("Ticker");
    }
    return *window_;
  }

  // The window and the controls each expose AppliedProperty, so a control target is downcast to
  // ui::Control. A reference dynamic_cast throws std::bad_cast if the target is not one.
  const ui::PropertyValue* Applied(Target target, std::string_view name) {
    if (target == Target::kWindow) return window_->AppliedProperty(name);
    return dynamic_cast<ui::Control&>(TargetOf(target)).AppliedProperty(name);
  }

  std::shared_ptr<ProbeWnd> window_;
};

class RejectedEntryTest : public StreamTargetsTest,
                          public testing::WithParamInterface<StreamEntryCase> {};

// The value a target held before keeps standing after a rejected entry.
TEST_P(RejectedEntryTest, RaisesInvalidArgumentAndIsNotStored) {
  // Copies the value stored before the rejected entry, so the check afterwards does not depend on
  // what the earlier pointer refers to once Apply has run.
  const StreamEntryCase& row = GetParam();
  const ui::PropertyValue* before = Applied(row.target, row.entry.name);
  const std::optional<ui::PropertyValue> kept =
      before ? std::optional<ui::PropertyValue>(*before) : std::nullopt;

  EXPECT_THROW(Apply(TargetOf(row.target), {row.entry}), ui::InvalidArgumentException);
  const ui::PropertyValue* after = Applied(row.target, row.entry.name);
  // Presence must match as well: a name that had no stored value beforehand must still have none.
  ASSERT_EQ(after != nullptr, kept.has_value());
  if (kept) {
    EXPECT_EQ(*after, *kept);
  }
}

// Rows cover unknown names, values of the wrong type (text for numbers, integers for booleans,
// doubles for integers) and properties of another class. The Timer has no placement properties at
// all. SetUp shows that an integer RunMode is accepted, so only the boolean form is rejected.
const StreamEntryCase kRejectedEntries[] = {
    {"WindowUnknownName", Target::kWindow, {"Widht", 300}},
    {"WindowWidthAsText", Target::kWindow, {"Width", "300"}},
    {"WindowVisibleAsInteger", Target::kWindow, {"Visible", 1}},
    {"WindowTitleAsBoolean", Target::kWindow, {"Title", true}},
    {"WindowColorAsInteger", Target::kWindow, {"BackgroundColor", 0xFFFFFF}},
    {"TextFieldUnknownName", Target::kTextField, {"Txet", "12"}},
    {"TextFieldWindowOnlyProperty", Target::kTextField, {"Title", "Field"}},
    {"TextFieldLimitAsBoolean", Target::kTextField, {"MaximumCharactersAllowed", true}},
    {"TextFieldLeftAsDouble", Target::kTextField, {"Left", 10.5}},
    {"TextFieldFontSizeAsText", Target::kTextField, {"FontSize", "12"}},
    {"TextAreaAllowTabsAsInteger", Target::kTextArea, {"AllowTabs", 1}},
    {"TextAreaButtonOnlyProperty", Target::kTextArea, {"Caption", "Area"}},
    {"PushButtonCaptionAsInteger", Target::kPushButton, {"Caption", 7}},
    {"LabelAlignmentAsText", Target::kLabel, {"TextAlignment", "2"}},
    {"LabelTextColorAsInteger", Target::kLabel, {"TextColor", 0}},
    {"CanvasUnknownName", Target::kCanvas, {"Picture", "D2"}},
    {"TimerUnknownName", Target::kTimer, {"Interval", 20}},
    {"TimerPeriodAsDouble", Target::kTimer, {"Period", 20.0}},
    {"TimerRunModeAsBoolean", Target::kTimer, {"RunMode", true}},
    {"TimerPlacementProperty", Target::kTimer, {"Left", 10}},
};

// The reason becomes the test name, so each reason must stay a valid GoogleTest name of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rows, RejectedEntryTest, testing::ValuesIn(kRejectedEntries),
                         [](const auto& info) { return std::string(info.param.reason); });

class PlatformEntryTest : public StreamTargetsTest,
                          public testing::WithParamInterface<StreamEntryCase> {};

// These names are accepted and stored exactly as given; the test checks only what was stored, not
// any visible effect.
TEST_P(PlatformEntryTest, IsAcceptedAndStored) {
  const StreamEntryCase& row = GetParam();
  EXPECT_NO_THROW(Apply(TargetOf(row.target), {row.entry}));
  const ui::PropertyValue* stored = Applied(row.target, row.entry.name);
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(*stored, row.entry.value);
}

const StreamEntryCase kPlatformEntries[] = {
    {"WindowMacProcID", Target::kWindow, {"MacProcID", 0}},
    {"WindowComposite", Target::kWindow, {"Composite", false}},
    {"WindowLiveResize", Target::kWindow, {"LiveResize", false}},
    {"TextFieldAllowSpellChecking", Target::kTextField, {"AllowSpellChecking", true}},
    {"TextAreaAllowSpellChecking", Target::kTextArea, {"AllowSpellChecking", false}},
    {"TextFieldDataSource", Target::kTextField, {"DataSource", ""}},
    {"LabelDataSource", Target::kLabel, {"DataSource", ""}},
    {"PushButtonMacButtonStyle", Target::kPushButton, {"MacButtonStyle", 0}},
    {"CanvasDoubleBuffer", Target::kCanvas, {"DoubleBuffer", false}},
};

INSTANTIATE_TEST_SUITE_P(Rows, PlatformEntryTest, testing::ValuesIn(kPlatformEntries),
                         [](const auto& info) { return std::string(info.param.reason); });

// --- Open windows, the shared instance, closing ---

TEST_F(WindowTest, OpenWindowIsFoundByClassNameHiddenOrNotButNotOnceClosed) {
  // One shown and one hidden window, so lookup is seen to ignore visibility.
  auto shown = Build(kListening, {{"Visible", true}});
  auto hidden = Build(kDeaf, {{"Visible", false}});

  EXPECT_EQ(ui::_GetImplicitWindow(kListening), shown);
  EXPECT_EQ(ui::_GetImplicitWindow(kDeaf), hidden);
  // Lookup matches the whole class name; a prefix of it finds nothing.
  EXPECT_EQ(ui::_GetImplicitWindow("ProbeWnd"), nullptr);

  // Hiding is not closing, so the window remains findable.
  shown->Hide();
  EXPECT_EQ(ui::_GetImplicitWindow(kListening), shown);

  // Once closed, the window drops out of lookup and out of OpenWindows, while other windows stay
  // findable.
  shown->Close();
  EXPECT_TRUE(shown->IsClosed());
  EXPECT_EQ(ui::_GetImplicitWindow(kListening), nullptr);
  EXPECT_EQ(ui::_GetImplicitWindow(kDeaf), hidden);
  const auto open = ui::OpenWindows();
  EXPECT_EQ(std::count(open.begin(), open.end(), shown), 0);
}

// Gives the probe a fixed class name and a hidden stream without constructor arguments, so
// ui::SharedWindow can be asked for this type by name alone.
class SharedProbeWnd : public ProbeWnd {
 public:
  static constexpr std::string_view kClassName = "ProbeWnd.Shared";
  SharedProbeWnd() : ProbeWnd(kClassName, {{"Visible", false}}) {}
};

TEST_F(WindowTest, SharedWindowIsTheSameUntilClosedThenANewOne) {
  // The first request returns a window that has already been through Layout, and later requests
  // return the same object.
  auto first = ui::SharedWindow<SharedProbeWnd>(SharedProbeWnd::kClassName);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->log.front(), "Layout");
  EXPECT_EQ(ui::SharedWindow<SharedProbeWnd>(SharedProbeWnd::kClassName), first);

  // After Close the next request yields a new, open window instead of the closed one.
  first->Close();
  auto second = ui::SharedWindow<SharedProbeWnd>(SharedProbeWnd::kClassName);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_FALSE(second->IsClosed());
  EXPECT_EQ(ui::SharedWindow<SharedProbeWnd>(SharedProbeWnd::kClassName), second);
}

// An ordinary ProbeWnd is open under the shared class's name, so SharedWindow finds it but cannot
// treat it as a SharedProbeWnd.
TEST_F(WindowTest, SharedWindowOfAnotherClassUnderTheNameRaisesIllegalCast) {
  Build(SharedProbeWnd::kClassName, {{"Visible", false}});
  EXPECT_THROW(ui::SharedWindow<SharedProbeWnd>(SharedProbeWnd::kClassName),
               ui::IllegalCastException);
}

TEST_F(WindowTest, ClosingByTheTitleBarOrByCloseFiresCloseOnceForAClassThatImplementsIt) {
  auto by_title_bar = Build(kListening, {{"Visible", true}});
  auto by_call = Build(kListening, {{"Visible", true}});
  auto deaf = Build(kDeaf, {{"Visible", true}});
  // Drops the building steps so that only Close entries are counted.
  for (auto* window : {by_title_bar.get(), by_call.get()}) window->log.clear();

  // Closes through Qt, as the title bar's close button does, instead of through the framework's
  // Close.
  by_title_bar->Widget()->close();
  by_call->Close();
  // A second Close on a window already closed must not fire the event again.
  by_call->Close();
  deaf->Close();
  // Lets queued close events arrive before the counts are taken.
  ProcessEvents();

  EXPECT_EQ(std::count(by_title_bar->log.begin(), by_title_bar->log.end(), "Close"), 1);
  EXPECT_EQ(std::count(by_call->log.begin(), by_call->log.end(), "Close"), 1);
  EXPECT_EQ(std::count(deaf->log.begin(), deaf->log.end(), "Close"), 0);
  for (auto* window : {by_title_bar.get(), by_call.get(), deaf.get()}) {
    EXPECT_TRUE(window->IsClosed());
    EXPECT_FALSE(window->IsVisible());
  }
  EXPECT_TRUE(ui::OpenWindows().empty());
}

// --- Events and activation ---

struct EventClassCase {
  const char* reason;
  std::string_view class_name;
  std::vector<std::string> expected;
};

void PrintTo(const EventClassCase& row, std::ostream* out) { *out << row.reason; }

class WindowEventsTest : public WindowTest, public testing::WithParamInterface<EventClassCase> {};

// A user's activation, key press, click and close, each delivered as an event only if the
// window's class implements it.
TEST_P(WindowEventsTest, ReachTheWindowOnlyIfItsClassImplementsThem) {
  // The size leaves room for the click at 10,20 inside the content area.
  auto window = Build(GetParam().class_name, {{"Width", 200}, {"Height", 100}, {"Visible", true}});
  // Waits for activation so that the Activate event comes first and the key presses reach this
  // window.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window->Widget()));
  ProcessEvents();

  QTest::keyClick(window->Widget(), Qt::Key_A);
  QTest::keyClick(window->Widget(), Qt::Key_Shift);
  QTest::keyClick(window->Widget(), Qt::Key_F1);
  // The click goes to the content widget, so the logged 10,20 is in content coordinates, below any
  // menu bar.
  QTest::mouseClick(window->ContentWidget(), Qt::LeftButton, {}, QPoint(10, 20));
  window->Close();

  EXPECT_EQ(window->log, GetParam().expected);
}

// The deaf class's log ends after the building steps: activation, keys, click and close all leave
// no trace.
const EventClassCase kEventClasses[] = {
    {"Implemented",
     kListening,
     {"Layout", "CreateControls", "AddMenuHandlers", "Activate", "KeyDown a", "MouseDown 10,20",
      "Close"}},
    {"NotImplemented", kDeaf, {"Layout", "CreateControls", "AddMenuHandlers"}},
};

INSTANTIATE_TEST_SUITE_P(Classes, WindowEventsTest, testing::ValuesIn(kEventClasses),
                         [](const auto& info) { return std::string(info.param.reason); });

// Calling Show on a window that is open but covered must activate it and fire Activate exactly
// once.
TEST_F(WindowTest, ShowActivatesAWindowThatIsAlreadyOpenBehindAnother) {
  auto back = Build(kListening, {{"Title", "Back"}, {"Visible", true}});
  auto front = Build(kListening, {{"Title", "Front"}, {"Visible", true}});
  ASSERT_TRUE(QTest::qWaitForWindowActive(front->Widget()));
  back->log.clear();

  back->Show();
  // Activation arrives asynchronously, so the test waits for the first log entry before comparing.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !back->log.empty(); }));
  EXPECT_EQ(back->log, std::vector<std::string>{"Activate"});
  EXPECT_EQ(QApplication::activeWindow(), back->Widget());
}

// --- Under a window manager too ---
// The OnDesktopTest cases also run on a real X display under openbox (ctest's
// ui_window_test_under_window_manager), where the window manager iconifies and decorates the
// windows; offscreen they hold for Qt's own record of the windows.

// Whether the platform shows the window on the screen. Offscreen every shown window counts; on
// X an iconified window is unmapped and no longer exposed.
bool OnScreen(const ui::Window& window) {
  // The handle is checked first because a widget without a native window has a null windowHandle.
  return window.Widget()->windowHandle() && window.Widget()->windowHandle()->isExposed();
}
// The xcb platform means a real X display with a window manager; offscreen has none.
bool HasWindowManager() { return QGuiApplication::platformName() == "xcb"; }

struct ComeBackCase {
  const char* reason;
  // What happens to the window between its minimising and Show.
  std::function<void(ui::Window&)> meanwhile;
};

void PrintTo(const ComeBackCase& row, std::ostream* out) { *out << row.reason; }

class ShowOnDesktopTest : public WindowTest, public testing::WithParamInterface<ComeBackCase> {};

TEST_P(ShowOnDesktopTest, BringsAMinimisedWindowBackActive) {
  auto window =
      Build(kListening, {{"Title", "Minimised"}, {"HasMinimizeButton", true}, {"Visible", true}});
  auto other = Build(kDeaf, {{"Title", "Other"}, {"Visible", true}});
  ASSERT_TRUE(QTest::qWaitForWindowActive(other->Widget()));
  // Minimising through Qt directly, so Show alone must undo it.
  window->Widget()->showMinimized();
  // Under a window manager it also waits until the window is really unmapped; offscreen only Qt's
  // minimised flag can change.
  ASSERT_TRUE(QTest::qWaitFor([&] {
    return window->Widget()->isMinimized() && (!HasWindowManager() || !OnScreen(*window));
  }));
  GetParam().meanwhile(*window);
  // Activates the other window again, because the meanwhile step may have changed which one is
  // active.
  other->Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(other->Widget()));
  window->log.clear();

  // Show must clear the minimised state, put the window back on screen and make it the active
  // window, firing Activate once.
  window->Show();
  EXPECT_TRUE(QTest::qWaitFor([&] {
    return !window->Widget()->isMinimized() && OnScreen(*window) &&
           QApplication::activeWindow() == window->Widget();
  })) << "minimised "
      << window->Widget()->isMinimized() << ", on screen " << OnScreen(*window);
  EXPECT_EQ(window->log, std::vector<std::string>{"Activate"});
}

const ComeBackCase kComeBacks[] = {
    {"Minimised", [](ui::Window&) {}},
    {"MinimisedThenHidden", [](ui::Window& window) { window.Hide(); }},
};

INSTANTIATE_TEST_SUITE_P(Rows, ShowOnDesktopTest, testing::ValuesIn(kComeBacks),
                         [](const auto& info) { return std::string(info.param.reason); });

// Where a window goes when its stream leaves the place to the framework, beside a visible
// window of the program that it would otherwise lie wholly inside. Sizes are fractions of the
// screen, frames included, so that the rows hold on any screen and under any window manager.
enum class Place { kCentred, kRightOfIt, kLeftOfIt, kScreenLeft, kScreenRight, kBelowItsTitleBar };

// Rectangles and sizes are fractions of the available screen area: beneath is x, y, width, height
// of the existing frame; frame is the new window's width and height.
struct PlacementCase {
  const char* reason;
  QRectF beneath;  // the frame of the window already open
  bool beneath_visible;
  QSizeF frame;  // the frame of the new window
  Place place;
};

void PrintTo(const PlacementCase& row, std::ostream* out) { *out << row.reason; }

class PlacementOnDesktopTest : public WindowTest,
                               public testing::WithParamInterface<PlacementCase> {};

TEST_P(PlacementOnDesktopTest, NewWindowNeverLiesWhollyInsideAnother) {
  const PlacementCase& row = GetParam();
  // The available area excludes panels and docks, so both placement and centring are measured
  // within it.
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // Converts fractions to pixels. On a 1920 by 1080 area at the origin, {0, 0.1, 0.6, 0.8} becomes
  // QRect(0, 108, 1152, 864).
  auto on_screen = [&](QRectF part) {
    return QRect(screen.left() + qRound(part.x() * screen.width()),
                 screen.top() + qRound(part.y() * screen.height()),
                 qRound(part.width() * screen.width()), qRound(part.height() * screen.height()));
  };

  auto beneath = Build(kDeaf, {{"Title", "Beneath"}, {"Visible", true}});
  QWidget& under = *beneath->Widget();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&under));
  // Under a window manager the frame is added after the window is mapped; reading the margins
  // before that would give zero.
  if (HasWindowManager()) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return under.frameGeometry() != under.geometry(); }));
  }
  const QRect outer = under.frameGeometry(), inner = under.geometry();
  // QRect's right() and bottom() are inclusive, so differences between them still give the frame
  // width on those sides.
  const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                       outer.right() - inner.right(), outer.bottom() - inner.bottom());
  const QRect below = on_screen(row.beneath);
  // Sets the inner geometry, so the frame, margins included, lands on the target rectangle.
  under.setGeometry(below.marginsRemoved(frame));
  ASSERT_TRUE(QTest::qWaitFor([&] { return under.frameGeometry() == below; }))
      << "the window beneath stands at " << under.frameGeometry().x() << ","
      << under.frameGeometry().y();
  // Hidden only after positioning, so the row checks that a hidden window is ignored by placement.
  if (!row.beneath_visible) beneath->Hide();

  // The new window's frame size in pixels. The stream takes content sizes, so the margins of the
  // first window are subtracted on the next line.
  const QSize size = on_screen({0, 0, row.frame.width(), row.frame.height()}).size();
  const QSize content = size.shrunkBy(frame);
  auto window = Build(kDeaf, {{"Title", "New"},
                              {"Width", content.width()},
                              {"Height", content.height()},
                              {"Resizeable", false},
                              {"DefaultLocation", 0},
                              {"Visible", true}});
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window->Widget()));

  // The content-sized rectangle centred on the available area, used as the expected top-left for
  // centred rows.
  QRect centred(QPoint(), content);
  centred.moveCenter(screen.center());
  QPoint expected;
  switch (row.place) {
    case Place::kCentred:
      expected = centred.topLeft();
      break;
    case Place::kRightOfIt:
      // right() is inclusive, so + 1 is the first column past the window beneath: for QRect(0,
      // 108, 1152, 864) the new frame starts at x 1152.
      expected = {below.right() + 1, below.top()};
      break;
    case Place::kLeftOfIt:
      // The new frame's right edge touches the window beneath's left edge.
      expected = {below.left() - size.width(), below.top()};
      break;
    case Place::kScreenLeft:
      expected = {screen.left(), below.top()};
      break;
    case Place::kScreenRight:
      // Flush with the screen's right edge, level with the top of the window beneath.
      expected = {screen.right() + 1 - size.width(), below.top()};
      break;
    case Place::kBelowItsTitleBar:
      // Moved down past the window beneath's title bar, taken as its top frame margin but at least
      // 32 pixels.
      expected = {screen.right() + 1 - size.width(), below.top() + std::max(32, frame.top())};
      break;
  }
  // The frame's top-left corner; a window manager may draw a fixed-size window's frame a little
  // lower at the bottom than a resizable one's.
  const QWidget& placed = *window->Widget();
  EXPECT_TRUE(QTest::qWaitFor([&] { return placed.frameGeometry().topLeft() == expected; }))
      << "placed at " << placed.frameGeometry().x() << "," << placed.frameGeometry().y()
      << ", expected at " << expected.x() << "," << expected.y();
  // Placement must not change the content size given in the stream.
  EXPECT_EQ(placed.geometry().size(), content);
}

// In the second row the window beneath spans 0.4 to 1.0, leaving no room on its right but 0.4 on
// its left for a 0.15 frame. In the third row it spans 0.1 to 0.95, so neither the 0.1 on the left
// nor the 0.05 on the right fits a 0.3 frame, and the larger left side wins.
const PlacementCase kPlacements[] = {
    {"RightOfTheWindowBeneath", {0, 0.1, 0.6, 0.8}, true, {0.15, 0.3}, Place::kRightOfIt},
    {"LeftOfItWhereTheRightHasNoRoom", {0.4, 0.1, 0.6, 0.8}, true, {0.15, 0.3}, Place::kLeftOfIt},
    {"NoRoomOnEitherSideTheRoomierLeft",
     {0.1, 0.1, 0.85, 0.8},
     true,
     {0.3, 0.3},
     Place::kScreenLeft},
    {"NoRoomOnEitherSideTheRoomierRight",
     {0.05, 0.1, 0.85, 0.8},
     true,
     {0.3, 0.3},
     Place::kScreenRight},
    {"BeneathAWindowAsWideAsTheScreen",
     {0, 0.1, 1, 0.8},
     true,
     {0.3, 0.3},
     Place::kBelowItsTitleBar},
    {"CentredWhereNotWhollyInside", {0.45, 0.1, 0.1, 0.8}, true, {0.3, 0.3}, Place::kCentred},
    {"CentredWhenLargerThanTheWindowBeneath",
     {0.4, 0.4, 0.2, 0.2},
     true,
     {0.5, 0.5},
     Place::kCentred},
    {"CentredWhenTheWindowBeneathIsHidden",
     {0, 0.1, 0.6, 0.8},
     false,
     {0.15, 0.3},
     Place::kCentred},
};

INSTANTIATE_TEST_SUITE_P(Rows, PlacementOnDesktopTest, testing::ValuesIn(kPlacements),
                         [](const auto& info) { return std::string(info.param.reason); });

// --- Geometry ---

std::shared_ptr<ui::MenuBar> SmallBar() {
  // Builds a File menu holding one Close item, so the bar has content and takes up height. Each
  // item goes through Constructor() before its name and value are set, as windows do.
  auto bar = std::make_shared<ui::MenuBar>();
  bar->Constructor();
  auto file = std::make_shared<ui::MenuItem>();
  file->Constructor();
  file->Name("FileMenu");
  file->Value("File");
  bar->AddMenu(file);
  auto close = std::make_shared<ui::MenuItem>();
  close->Constructor();
  close->Name("CloseItem");
  close->Value("Close");
  file->AddMenu(close);
  return bar;
}

// The stream's maximum size (500 wide) is smaller than its Width (650); the test expects Width to
// win for a fixed-size window.
TEST_F(WindowTest, FixedSizeWindowShowsExactlyItsSizeBelowItsMenuBarWhateverItsMaximumSays) {
  auto window =
      std::make_shared<ProbeWnd>(kDeaf, std::initializer_list<ui::Property>{{"Width", 650},
                                                                            {"Height", 500},
                                                                            {"MinimumWidth", 64},
                                                                            {"MinimumHeight", 64},
                                                                            {"MaximumWidth", 500},
                                                                            {"MaximumHeight", 500},
                                                                            {"Resizeable", false},
                                                                            {"Visible", true}});
  // Assigned before Constructor() so that Layout installs the bar before the stream sets the size.
  window->bar = SmallBar();
  window->Constructor();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window->Widget()));

  QMainWindow& main = MainWidget(*window);
  const int bar_height = main.menuBar()->height();
  EXPECT_GT(bar_height, 0);
  EXPECT_TRUE(main.menuBar()->isVisible());
  // The content keeps exactly the stream's size and starts below the bar, so the outer window is
  // taller by the bar's height.
  EXPECT_EQ(window->ContentWidget()->size(), QSize(650, 500));
  EXPECT_EQ(window->ContentWidget()->y(), bar_height);
  EXPECT_EQ(main.size(), QSize(650, 500 + bar_height));

  // The user cannot resize it.
  EXPECT_EQ(main.minimumSize(), main.maximumSize());
  // QWidget::resize is bounded by the minimum and maximum sizes, so this programmatic resize must
  // leave the content as it was.
  main.resize(800, 700);
  ProcessEvents();
  EXPECT_EQ(window->ContentWidget()->size(), QSize(650, 500));
}

TEST_F(WindowTest, DefaultLocationZeroCentresTheWindowOnThePrimaryScreen) {
  auto window = Build(kDeaf, {{"Width", 300},
                              {"Height", 200},
                              {"DefaultLocation", 0},
                              {"Resizeable", false},
                              {"Visible", true}});
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window->Widget()));
  // Within the width of the frame that the platform draws around the window.
  const QPoint screen_centre = QGuiApplication::primaryScreen()->availableGeometry().center();
  // A tolerance of 4 pixels allows for a frame the platform draws unevenly around the window.
  const QPoint off = window->Widget()->frameGeometry().center() - screen_centre;
  EXPECT_LE(std::abs(off.x()), 4);
  EXPECT_LE(std::abs(off.y()), 4);
}

// Each control's locked edges keep their distances from the window's edges when the window
// grows: both edges locked stretch, the far edge alone moves, the near edge alone stays.
TEST_F(WindowTest, LockedEdgesFollowAResizedWindow) {
  auto window = std::make_shared<ProbeWnd>(
      kDeaf, std::initializer_list<ui::Property>{
                 {"Width", 300}, {"Height", 200}, {"Resizeable", true}, {"Visible", true}});
  // The bar makes the window taller than its content, so the resize below acts on the content's
  // size rather than the outer one.
  window->bar = SmallBar();
  window->create_controls = [](ui::Window& w) {
    AddControl<ui::Label>(w, "Stretch",
                          {{"Left", 10},
                           {"Top", 10},
                           {"Width", 100},
                           {"Height", 20},
                           {"LockLeft", true},
                           {"LockRight", true}});
    AddControl<ui::Label>(w, "Follow",
                          {{"Left", 10},
                           {"Top", 40},
                           {"Width", 100},
                           {"Height", 20},
                           {"LockLeft", false},
                           {"LockRight", true}});
    AddControl<ui::Label>(w, "Stay",
                          {{"Left", 10},
                           {"Top", 70},
                           {"Width", 100},
                           {"Height", 20},
                           {"LockLeft", true},
                           {"LockRight", false}});
    AddControl<ui::TextArea>(w, "Tall",
                             {{"Left", 150},
                              {"Top", 10},
                              {"Width", 50},
                              {"Height", 100},
                              {"LockTop", true},
                              {"LockBottom", true}});
    AddControl<ui::PushButton>(w, "Sink",
                               {{"Left", 220},
                                {"Top", 150},
                                {"Width", 60},
                                {"Height", 20},
                                {"LockTop", false},
                                {"LockBottom", true}});
  };
  window->Constructor();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window->Widget()));
  EXPECT_EQ(window->ContentWidget()->size(), QSize(300, 200));

  QMainWindow& main = MainWidget(*window);
  // The bar's height stays the same, so the content grows by the same 100 by 60, from 300 by 200
  // to 400 by 260.
  main.resize(main.width() + 100, main.height() + 60);
  ASSERT_TRUE(QTest::qWaitFor([&] { return window->ContentWidget()->width() == 400; }));
  ASSERT_EQ(window->ContentWidget()->size(), QSize(400, 260));

  // Stretch widens from 100 to 200; Follow moves from left 10 to 110; Stay is unchanged; Tall
  // grows from height 100 to 160; Sink moves from top 150 to 210.
  EXPECT_EQ(FindControl(*window, "Stretch")->geometry(), QRect(10, 10, 200, 20));
  EXPECT_EQ(FindControl(*window, "Follow")->geometry(), QRect(110, 40, 100, 20));
  EXPECT_EQ(FindControl(*window, "Stay")->geometry(), QRect(10, 70, 100, 20));
  EXPECT_EQ(FindControl(*window, "Tall")->geometry(), QRect(150, 10, 50, 160));
  EXPECT_EQ(FindControl(*window, "Sink")->geometry(), QRect(220, 210, 60, 20));

  // Back to the stored size, every control is back at its stored rectangle.
  main.resize(main.width() - 100, main.height() - 60);
  ASSERT_TRUE(QTest::qWaitFor([&] { return window->ContentWidget()->width() == 300; }));
  EXPECT_EQ(FindControl(*window, "Stretch")->geometry(), QRect(10, 10, 100, 20));
  EXPECT_EQ(FindControl(*window, "Sink")->geometry(), QRect(220, 150, 60, 20));
}

}  // namespace
