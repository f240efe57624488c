// Process-wide services of the framework layer: messages, beep and quit through their seams,
// the default report of exceptions that escape a handler on every path a user can trigger,
// the main-thread check, type tests and nil, the class registry, and pictures read from the
// resource folder.

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "tests/support/gui_test.h"
#include "ui/controls.h"
#include "ui/exceptions.h"
#include "ui/menu.h"
#include "ui/picture.h"
#include "ui/properties.h"
#include "ui/runtime.h"
#include "ui/window.h"

namespace {

using testing_support::AddControl;
using testing_support::Apply;
using testing_support::ChooseMenuItem;
using testing_support::FindControl;
using testing_support::GuiTest;

// Serves both as the window's class name and as the registry key in SetUp, so the window's
// Implements answers from the table registered there.
constexpr std::string_view kClassName = "RuntimeProbeWnd.RuntimeProbeWnd";

// Raises as a handler of the program does when it uses a control it did not find.
[[noreturn]] void UseMissingControl(const ui::Window& window) {
  // NotNil raises on a nil control, and no control of this name exists, so this line is where the
  // NilObjectException that most escape rows expect begins.
  ui::NotNil(window._ControlByName("NoSuchControl"), "NoSuchControl");
  // Keeps the [[noreturn]] promise even if NotNil were to return.
  throw std::logic_error("unreachable");
}

// A window whose every handler fails: the button, the text field's KeyDown, the canvas's
// MouseDown, the timer, a menu item, and the window's own KeyDown and EnableMenuItems. Each
// counts its calls before it raises, so that a test sees the program go on afterwards.
class ProbeWnd : public ui::Window {
 public:
  // The base window is named with kClassName so that it matches the registry entry added in
  // RuntimeTest::SetUp.
  ProbeWnd() : ui::Window(std::string(kClassName)) {}

  // Builds a bar with one menu, ProbeMenu, that holds the single item ProbeItem, which the menu
  // rows and the thread rows look up by name. Each menu object gets Constructor() before it is
  // used or added.
  void Layout() override {
    auto bar = std::make_shared<ui::MenuBar>();
    bar->Constructor();
    auto menu = std::make_shared<ui::MenuItem>();
    menu->Constructor();
    menu->Name("ProbeMenu");
    menu->Value("Probe");
    bar->AddMenu(menu);
    auto item = std::make_shared<ui::MenuItem>();
    item->Constructor();
    item->Name("ProbeItem");
    item->Value("Fail");
    menu->AddMenu(item);
    MenuBar(bar);
    // Visible is set so that SetUp can wait for the window to become active, and key clicks sent
    // to its widget then reach it.
    Apply(*this, {{"Width", 300}, {"Height", 200}, {"Resizeable", false}, {"Visible", true}});
  }
  // Controls are added first, because each handler is attached to a control fetched by name.
  // RuntimeCreateDelegate takes a signature string that matches the member's parameters.
  void CreateControls() override {
    AddControl<ui::PushButton>(*this, "Button",
                               {{"Left", 10}, {"Top", 10}, {"Width", 80}, {"Height", 24}});
    AddControl<ui::TextField>(*this, "Field",
                              {{"Left", 10}, {"Top", 40}, {"Width", 120}, {"Height", 22}});
    AddControl<ui::Canvas>(*this, "Logo",
                           {{"Left", 150}, {"Top", 10}, {"Width", 50}, {"Height", 50}});
    // The timer starts with RunMode 0. The timer row switches it to 1 and then waits for the first
    // call.
    AddControl<ui::Timer>(*this, "Ticker", {{"Period", 10}, {"RunMode", 0}});
    using ui::RuntimeAddEventHandler;
    using ui::RuntimeCreateDelegate;
    RuntimeAddEventHandler(*_ControlByName("Button"), "Action",
                           RuntimeCreateDelegate(this, &ProbeWnd::Button_Action, "( PushButton )"));
    RuntimeAddEventHandler(
        *_ControlByName("Field"), "KeyDown",
        RuntimeCreateDelegate(this, &ProbeWnd::Field_KeyDown, "( TextField, String ) as Boolean"));
    RuntimeAddEventHandler(*_ControlByName("Logo"), "MouseDown",
                           RuntimeCreateDelegate(this, &ProbeWnd::Logo_MouseDown,
                                                 "( Canvas, Integer, Integer ) as Boolean"));
    RuntimeAddEventHandler(*_ControlByName("Ticker"), "Action",
                           RuntimeCreateDelegate(this, &ProbeWnd::Ticker_Action, "( Timer )"));
  }
  void AddMenuHandlers(ui::Window& window) override {
    // Counts the call, then casts the button to a text field. That cast raises
    // IllegalCastException, which the MenuItemChosen row expects instead of the nil error, so the
    // return is never reached.
    window._AddMenuHandler("ProbeItem", [this]() -> bool {
      ++calls;
      ui::Cast<ui::TextField>(_ControlByName("Button"));
      return true;
    });
  }

  void Button_Action(ui::PushButton&) { Fail(); }
  // These handlers declare a result but return none. Fail is [[noreturn]], so control never
  // reaches the end of the body.
  bool Field_KeyDown(ui::TextField&, std::string_view) { Fail(); }
  bool Logo_MouseDown(ui::Canvas&, std::int64_t, std::int64_t) { Fail(); }
  void Ticker_Action(ui::Timer&) { Fail(); }
  bool Event_KeyDown(std::string_view) override { Fail(); }
  // Fails only when fail_enabling is set, so that other tests can open menus without an error;
  // only the MenuOpened row sets it.
  void Event_EnableMenuItems() override {
    if (fail_enabling) Fail();
  }
  // Counts before it raises, so a test can tell that the handler ran even though it never returns.
  [[noreturn]] void Fail() {
    ++calls;
    UseMissingControl(*this);
  }

  int calls = 0;
  bool fail_enabling = false;
};

class RuntimeTest : public GuiTest {
 protected:
  // The class table is registered before the window is built, and the test waits until the window
  // is active so that input sent later lands in it.
  void SetUp() override {
    GuiTest::SetUp();
    ui::RegisterClassTable(kClassName, {"KeyDown", "EnableMenuItems"});
    window = std::make_shared<ProbeWnd>();
    window->Constructor();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window->Widget()));
  }

  std::shared_ptr<ProbeWnd> window;
};

TEST_F(RuntimeTest, MessagesAndBeepsGoToTheirSeamsAndQuitKeepsItsCode) {
  ui::MsgBox("First");
  ui::Beep();
  ui::MsgBox("Second");
  // messages and beeps are the GuiTest seams; MsgBox appends in call order, and Beep only adds to
  // the count.
  EXPECT_EQ(messages, (std::vector<std::string>{"First", "Second"}));
  EXPECT_EQ(beeps, 1);

  // QuitCode is empty until Quit is called; after Quit(3) it holds 3. The assertion after Quit
  // shows that quitting itself does not end the test process.
  EXPECT_FALSE(ui::QuitCode().has_value());
  ui::Quit(3);
  EXPECT_EQ(ui::QuitCode(), 3);
}

// --- Exceptions that escape a handler ---

struct EscapeCase {
  const char* reason;
  std::function<void(ProbeWnd&)> user_act;
  std::string_view exception_class;
};

void PrintTo(const EscapeCase& row, std::ostream* out) { *out << row.reason; }

class UnhandledExceptionTest : public RuntimeTest,
                               public testing::WithParamInterface<EscapeCase> {};

// The first line of a report: what the user reads first.
std::string Lead(const std::string& report) { return report.substr(0, report.find('\n')); }

// The lead line of the report for faults of the program, such as nil and std exceptions; framework
// exceptions that carry a user message lead with that message instead.
constexpr char kInternalError[] =
    "The program could not finish what it was doing: an internal error occurred.";

// The default report tells the user that a fault of the program stopped what it was doing,
// names the class below that, and writes the same to standard error; the program goes on, and
// the same act runs its handler again.
TEST_P(UnhandledExceptionTest, ReachesTheDefaultReportAndTheProgramGoesOn) {
  const EscapeCase& row = GetParam();
  // Standard error is captured around the act because the default report is also written there;
  // the check at the end compares the two.
  testing::internal::CaptureStderr();
  row.user_act(*window);
  const std::string error_output = testing::internal::GetCapturedStderr();

  EXPECT_EQ(window->calls, 1);
  ASSERT_EQ(messages.size(), 1u);
  // Only the first line is compared; the class name and any message follow after a blank line.
  EXPECT_EQ(Lead(messages[0]), kInternalError);
  EXPECT_NE(messages[0].find(row.exception_class), std::string::npos) << messages[0];
  EXPECT_NE(error_output.find(messages[0]), std::string::npos) << error_output;

  // Repeats the same act to show that the handler is still attached and the program still runs. It
  // expects a second call and a second report, with the window open and no quit code.
  row.user_act(*window);
  EXPECT_EQ(window->calls, 2);
  EXPECT_EQ(messages.size(), 2u);
  EXPECT_FALSE(window->IsClosed());
  EXPECT_FALSE(ui::QuitCode().has_value());
}

// Each row drives one path to a failing handler. Every row but MenuItemChosen reaches Fail, and so
// expects NilObjectException.
const EscapeCase kEscapes[] = {
    {"ButtonClick",
     [](ProbeWnd& w) { QTest::mouseClick(FindControl(w, "Button"), Qt::LeftButton); },
     "NilObjectException"},
    {"FieldKeyDown",
     [](ProbeWnd& w) {
       QWidget* field = FindControl(w, "Field");
       // The field gets focus first, so that the key press is delivered to the field and runs its
       // KeyDown handler.
       field->setFocus();
       QTest::keyClick(field, Qt::Key_1);
     },
     "NilObjectException"},
    {"CanvasMouseDown",
     [](ProbeWnd& w) { QTest::mouseClick(FindControl(w, "Logo"), Qt::LeftButton); },
     "NilObjectException"},
    {"WindowKeyDown", [](ProbeWnd& w) { QTest::keyClick(w.Widget(), Qt::Key_X); },
     "NilObjectException"},
    {"TimerPeriodRunsOut",
     [](ProbeWnd& w) {
       auto timer = ui::Cast<ui::Timer>(w._ControlByName("Ticker"));
       // The count is taken before the timer starts, so the wait ends only on a new call. The
       // timeout is 2000 ms, against a period of 10.
       const int calls = w.calls;
       timer->RunMode(1);
       EXPECT_TRUE(QTest::qWaitFor([&] { return w.calls > calls; }, 2000));
     },
     "NilObjectException"},
    {"MenuItemChosen", [](ProbeWnd& w) { ChooseMenuItem(w, "ProbeItem"); }, "IllegalCastException"},
    {"MenuOpened",
     [](ProbeWnd& w) {
       // With the flag set, the query below is expected to run Event_EnableMenuItems, which then
       // raises through Fail.
       w.fail_enabling = true;
       testing_support::MenuItemEnabled(w, "ProbeItem");
     },
     "NilObjectException"},
};

INSTANTIATE_TEST_SUITE_P(Paths, UnhandledExceptionTest, testing::ValuesIn(kEscapes),
                         [](const auto& info) { return std::string(info.param.reason); });

// --- The report's words ---

struct ReportCase {
  const char* reason;
  std::function<void()> handler;
  std::string report;
};

void PrintTo(const ReportCase& row, std::ostream* out) { *out << row.reason; }

class DefaultReportTest : public GuiTest, public testing::WithParamInterface<ReportCase> {};

// It leads with what failed, in the user's words where the exception carries them; the class,
// and a developer's message, follow as details.
TEST_P(DefaultReportTest, LeadsWithWhatFailedAndGivesTheClassAsADetail) {
  testing::internal::CaptureStderr();
  // RunHandler applies the default report to whatever the handler throws. Stderr is captured only
  // to keep the output quiet and is then discarded.
  ui::RunHandler(GetParam().handler);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(messages, std::vector<std::string>{GetParam().report});
}

// The report reads Lead[: reason]. followed by a blank line and Details: an exception of class X
// was not handled[ (message)]. For example, NilObjectException("Canvas1") gives kInternalError
// plus the class detail ending "(Canvas1)." A std::out_of_range is named as std::exception, with
// its what() text "row 3" in the parentheses.
const ReportCase kReports[] = {
    {"AFailureWithTheSystemsReason",
     [] {
       throw ui::RuntimeException("The job could not be printed",
                                  "the printer could not write it (No space left on device)");
     },
     "The job could not be printed: the printer could not write it (No space left on device)."
     "\n\nDetails: an exception of class RuntimeException was not handled."},
    {"AFailureWithoutAReason",
     [] { throw ui::IllegalCastException("The picture could not be shown", ""); },
     "The picture could not be shown."
     "\n\nDetails: an exception of class IllegalCastException was not handled."},
    {"AFaultOfTheProgram", [] { throw ui::NilObjectException("Canvas1"); },
     std::string(kInternalError) +
         "\n\nDetails: an exception of class NilObjectException was not handled (Canvas1)."},
    {"AFaultOfTheProgramWithoutAMessage", [] { throw ui::NilObjectException(); },
     std::string(kInternalError) +
         "\n\nDetails: an exception of class NilObjectException was not handled."},
    {"AnExceptionFromOutsideTheFramework", [] { throw std::out_of_range("row 3"); },
     std::string(kInternalError) +
         "\n\nDetails: an exception of class std::exception was not handled (row 3)."},
};

INSTANTIATE_TEST_SUITE_P(Rows, DefaultReportTest, testing::ValuesIn(kReports),
                         [](const auto& info) { return std::string(info.param.reason); });

// --- The main thread, type tests and nil ---

struct ThreadCase {
  const char* reason;
  std::function<void(ProbeWnd&)> operation;
};

void PrintTo(const ThreadCase& row, std::ostream* out) { *out << row.reason; }

class OtherThreadTest : public RuntimeTest, public testing::WithParamInterface<ThreadCase> {};

// The operation runs on a second thread. Its exception is carried back as an exception_ptr and
// rethrown here so that EXPECT_THROW can check its type on the test thread.
TEST_P(OtherThreadTest, RaisesThreadAccessingUIAndChangesNothing) {
  std::exception_ptr raised;
  std::thread other([&] {
    try {
      GetParam().operation(*window);
    } catch (...) {
      raised = std::current_exception();
    }
  });
  other.join();
  ASSERT_TRUE(raised);
  EXPECT_THROW(std::rethrow_exception(raised), ui::ThreadAccessingUIException);
  // These checks show that the refused operation changed nothing. No message is shown, no beep is
  // counted, the window stays open, and ProbeItem is still enabled after the MenuItemSetter row.
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(beeps, 0);
  EXPECT_FALSE(window->IsClosed());
  EXPECT_TRUE(window->MenuBar()->_Lookup("ProbeItem")->Enabled());
}

// The rows cover lookups, getters, setters, layout properties, close, messages, beep and opening a
// picture; each one must raise ThreadAccessingUIException.
const ThreadCase kThreadCases[] = {
    {"GetImplicitWindow", [](ProbeWnd&) { ui::_GetImplicitWindow(kClassName); }},
    {"ControlByName", [](ProbeWnd& w) { w._ControlByName("Field"); }},
    {"MenuItemSetter", [](ProbeWnd& w) { w.MenuBar()->_Lookup("ProbeItem")->Enabled(false); }},
    {"MenuLookup", [](ProbeWnd& w) { w.MenuBar()->_Lookup("ProbeItem"); }},
    {"TextFieldGetter",
     [](ProbeWnd& w) { ui::Cast<ui::TextField>(w._ControlByName("Field"))->Text(); }},
    {"LayoutStream",
     [](ProbeWnd& w) {
       Apply(w, {{"Title", "Elsewhere"}});
     }},
    {"WindowClose", [](ProbeWnd& w) { w.Close(); }},
    {"MsgBox", [](ProbeWnd&) { ui::MsgBox("from another thread"); }},
    {"Beep", [](ProbeWnd&) { ui::Beep(); }},
    {"PictureOpen", [](ProbeWnd&) { ui::Picture::_OpenFromApp("D2.png"); }},
};

INSTANTIATE_TEST_SUITE_P(Operations, OtherThreadTest, testing::ValuesIn(kThreadCases),
                         [](const auto& info) { return std::string(info.param.reason); });

// Cast returns the same object when the type matches and raises IllegalCastException when it does
// not, while a nil input gives nil back. NotNil is the step that raises on nil.
TEST_F(RuntimeTest, ControlFetchedByNameIsTypeTestedAndNilRaisesWhenUsed) {
  std::shared_ptr<ui::Control> field = window->_ControlByName("Field");
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(ui::Cast<ui::TextField>(field).get(), field.get());
  EXPECT_THROW(ui::Cast<ui::TextArea>(field), ui::IllegalCastException);
  EXPECT_THROW(ui::Cast<ui::Timer>(window->_ControlByName("Button")), ui::IllegalCastException);

  std::shared_ptr<ui::Control> missing = window->_ControlByName("Missing");
  EXPECT_EQ(missing, nullptr);
  EXPECT_EQ(ui::Cast<ui::TextField>(missing), nullptr);
  EXPECT_THROW(ui::NotNil(missing), ui::NilObjectException);
  EXPECT_THROW(ui::NotNil(ui::Cast<ui::TextField>(missing)), ui::NilObjectException);
}

// --- The class registry ---

TEST_F(RuntimeTest, RegistryAnswersPerClassAndEvent) {
  // Only the object's address is used, as a non-null identity.
  const int object = 0;
  ui::RegisterClassTable("RegistryProbe", {"Activate"});
  // A second registration under the same name adds to the first: both Activate and Close answer
  // true below.
  ui::RegisterClassTable("RegistryProbe", {"Close"});

  EXPECT_TRUE(ui::_RuntimeIsEventHandled(&object, "RegistryProbe", "Activate", true));
  EXPECT_TRUE(ui::_RuntimeIsEventHandled(&object, "RegistryProbe", "Close", true));
  EXPECT_FALSE(ui::_RuntimeIsEventHandled(&object, "RegistryProbe", "KeyDown", true));
  // Matching is on the exact class name, so a longer name that starts with a registered one finds
  // nothing. A null object, or false as the last argument, also gives false.
  EXPECT_FALSE(ui::_RuntimeIsEventHandled(&object, "RegistryProbe.Other", "Activate", true));
  EXPECT_FALSE(ui::_RuntimeIsEventHandled(nullptr, "RegistryProbe", "Activate", true));
  EXPECT_FALSE(ui::_RuntimeIsEventHandled(&object, "RegistryProbe", "Activate", false));
  // The probe window answers from the table registered in RuntimeTest::SetUp, which lists KeyDown
  // but not Activate.
  EXPECT_TRUE(window->Implements("KeyDown"));
  EXPECT_FALSE(window->Implements("Activate"));
}

// --- Pictures ---

// A resource folder of the test's own inside a temporary folder, so that a name that leaves
// the resource folder would find a real picture in the folder above it, in a subfolder, or
// under a name with a backslash, which on Windows would be a subfolder.
class PictureTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    ASSERT_TRUE(root_.isValid());
    // This builds root/resources/sub. The pictures outside the resources folder, inside sub, and
    // under a backslash name are there only so that an escaping name would find a real file.
    ASSERT_TRUE(QDir(root_.path()).mkpath("resources/sub"));
    folder_ = root_.filePath("resources");
    WritePicture(root_.filePath("outside.png"));
    WritePicture(folder_ + "/sub/inside.png");
    // Outside Windows a backslash is an ordinary filename character, so this writes one file in
    // resources whose name contains a backslash.
    WritePicture(folder_ + "/sub\\inside.png");
    ui::seams::SetResourceFolder(folder_.toStdString());
  }
  void TearDown() override {
    // The resource folder is reset to empty so that later tests do not read from the deleted
    // temporary folder.
    ui::seams::SetResourceFolder({});
    GuiTest::TearDown();
  }

  // A tiny picture, 3 x 2, red on the left column and blue elsewhere.
  static void WritePicture(const QString& path) {
    // Column 0 is red in both rows, and the rest is blue. The test below checks (0,1) for red and
    // (2,0) for blue.
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    image.setPixelColor(0, 0, Qt::red);
    image.setPixelColor(0, 1, Qt::red);
    ASSERT_TRUE(image.save(path, "PNG")) << path.toStdString();
  }

  QTemporaryDir root_;
  QString folder_;
};

TEST_F(PictureTest, ReadsAPictureFromTheResourceFolder) {
  WritePicture(folder_ + "/tiny.png");
  auto picture = ui::Picture::_OpenFromApp("tiny.png");
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->Width(), 3);
  EXPECT_EQ(picture->Height(), 2);
  EXPECT_EQ(picture->Image().pixelColor(0, 1), QColor(Qt::red));
  EXPECT_EQ(picture->Image().pixelColor(2, 0), QColor(Qt::blue));
}

TEST_F(PictureTest, MissingPictureGivesNilAndALaterCallFindsItOnceItIsThere) {
  // The miss is not remembered: once the file is written, the same name opens.
  EXPECT_EQ(ui::Picture::_OpenFromApp("later.png"), nullptr);
  WritePicture(folder_ + "/later.png");
  EXPECT_NE(ui::Picture::_OpenFromApp("later.png"), nullptr);
}

struct NilPictureCase {
  const char* reason;
  const char* name;  // "<root>" stands for the temporary folder that holds the resource folder
};

void PrintTo(const NilPictureCase& row, std::ostream* out) { *out << row.reason; }

class NilPictureTest : public PictureTest, public testing::WithParamInterface<NilPictureCase> {};

TEST_P(NilPictureTest, GivesNilAndNoError) {
  // The file starts like a PNG but the rest cannot be decoded, so the Undecodable row reaches a
  // file that exists yet holds no picture.
  QFile broken(folder_ + "/broken.png");
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  broken.write("\x89PNG\r\n\x1a\n but the rest is not a picture");
  broken.close();

  // <root> is replaced with the real temporary path, so AbsolutePath names the existing
  // outside.png.
  const std::string name = QString(GetParam().name).replace("<root>", root_.path()).toStdString();
  std::shared_ptr<ui::Picture> picture;
  EXPECT_NO_THROW(picture = ui::Picture::_OpenFromApp(name));
  EXPECT_EQ(picture, nullptr);
}

// Apart from Missing and Empty, every name here reaches something that exists: a broken file, a
// folder, or a real picture outside the resources folder or in sub. All of them must give nil
// without throwing.
const NilPictureCase kNilPictures[] = {
    {"Missing", "absent.png"},
    {"Undecodable", "broken.png"},
    {"Empty", ""},
    {"Folder", "sub"},
    {"SlashIntoASubfolder", "sub/inside.png"},
    {"BackslashIntoASubfolder", "sub\\inside.png"},
    {"ParentFolder", "../outside.png"},
    {"ParentFolderAlone", ".."},
    {"AbsolutePath", "<root>/outside.png"},
};

INSTANTIATE_TEST_SUITE_P(Rows, NilPictureTest, testing::ValuesIn(kNilPictures),
                         [](const auto& info) { return std::string(info.param.reason); });

}  // namespace
