// The main window through the paths a user takes: its build and look, typing into the count
// fields, pasting the matrix and the data, Calculate and Clear, closing it, and its menu
// commands chosen by name with their enabled states.

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/Module1.h"
#include "resources/pictures.h"
#include "tests/support/gui_test.h"
#include "tests/support/window_classes.h"
#include "ui/controls.h"
#include "ui/menu.h"
#include "ui/runtime.h"
#include "windows/about/AboutWnd.h"
#include "windows/description/DescriptionWnd.h"
#include "windows/main/ControlWnd.h"
#include "windows/main/Menu.h"

namespace {

using dolvane::ControlWnd;
using testing_support::ChooseMenuItem;
using testing_support::FindControl;
using testing_support::FindMenuAction;
using testing_support::MenuItemEnabled;

// Each test gets a newly opened main window that must be the active window. The beeps, messages
// and ProcessEvents used below come from GuiTest.
class MainWindowTest : public testing_support::GuiTest {
 protected:
  // Runs once for the suite, before the first SetUp opens a window.
  static void SetUpTestSuite() { testing_support::InitWindowClasses(); }

  void SetUp() override {
    GuiTest::SetUp();
    window = testing_support::OpenMainWindow();
    ASSERT_EQ(QApplication::activeWindow(), window->Widget());
  }

  void TearDown() override {
    // The fixture's reference to the window is dropped before the base class's TearDown runs.
    window.reset();
    GuiTest::TearDown();
  }

  // On a miss this returns null and records a non-fatal failure naming the control, so the test
  // goes on running. Callers that dereference the result use ASSERT_NE first.
  QWidget* Control(const char* name) const {
    QWidget* widget = FindControl(*window, name);
    EXPECT_NE(widget, nullptr) << "no control " << name;
    return widget;
  }
  // Also yields null when the control is found but is not a QLineEdit.
  QLineEdit* Field(const char* name) const { return qobject_cast<QLineEdit*>(Control(name)); }

  // Types into a control as a user does: a click to focus it, then the keys.
  void Type(const char* name, const QString& keys) {
    QWidget* widget = Control(name);
    // The click gives the widget focus first; keyClicks then sends one key event per character, so
    // the count fields' key filter sees each one. With empty keys, Type only focuses the control,
    // as used later on Nsubs.
    QTest::mouseClick(widget, Qt::LeftButton);
    QTest::keyClicks(widget, keys);
  }
  // Pastes text into a control with Ctrl+V, as from a spreadsheet.
  void Paste(const char* name, const QString& text) {
    QApplication::clipboard()->setText(text);
    QWidget* widget = Control(name);
    QTest::mouseClick(widget, Qt::LeftButton);
    // The clipboard text arrives through a single Ctrl+V, so the count fields' per-key filter
    // never examines it.
    QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
  }
  void Click(const char* name) { QTest::mouseClick(Control(name), Qt::LeftButton); }

  // The worked example of the calculation: two variables, two subjects.
  void EnterWorkedExample(const QString& line_end = "\r") {
    // Matrix M = [[2,1],[1,3]], data rows (1,2) and (0,1). The expected results equal x·M·x for
    // each row: 2·1·1 + 1·1·2 + 1·2·1 + 3·2·2 = 18, and 3·1·1 = 3.
    Type("Nvariables", "2");
    Type("Nsubs", "2");
    Paste("InputPMFld", "2\t1" + line_end + "1\t3");
    Paste("InputPCFld", "1\t2" + line_end + "0\t1");
  }

  static int OpenWindowsOf(std::string_view class_name) {
    int count = 0;
    // The bool comparison adds 0 or 1 for each open window.
    for (const auto& open : ui::OpenWindows()) count += open->ClassName() == class_name;
    return count;
  }

  std::shared_ptr<ControlWnd> window;
};

// ---------------------------------------------------------------------------------------------
// Building

struct ControlRow {
  const char* name;
  const char* control_class;
  // Uses the same argument order as QRect(x, y, w, h), so each row compares directly against
  // geometry().
  QRect rect;  // Left, Top, Width, Height
  const char* text;
  bool visible;
  bool enabled;
};

// The main window's controls, in creation order.
const ControlRow kControls[] = {
    {"Nvariables", "TextField", {253, 155, 40, 20}, "", true, true},
    {"Nsubs", "TextField", {253, 185, 40, 20}, "", true, true},
    {"InputPMFld", "TextArea", {16, 247, 200, 225}, "", true, true},
    {"InputPCFld", "TextArea", {237, 247, 200, 225}, "", true, true},
    {"OutFld", "TextArea", {466, 247, 150, 225}, "", true, true},
    {"ClearBtn", "PushButton", {535, 185, 80, 20}, "Clear", true, true},
    {"CalculateBtn", "PushButton", {535, 155, 80, 20}, "Calculate", true, true},
    {"StaticText1", "Label", {35, 155, 214, 20}, "Number of Variables (2-99):", true, true},
    {"StaticText3", "Label", {16, 229, 200, 19}, "Inverted Covariance Matrix (V x V)", true, true},
    {"StaticText2", "Label", {237, 229, 200, 19}, "Difference Data (S x V)", true, true},
    {"StaticText6", "Label", {35, 185, 210, 20}, "Number of Subjects (1-9999):", true, true},
    {"CorvithText", "Label", {184, 76, 158, 20}, "Dolvane, (c) the Dolvane authors", false, false},
    {"StaticText7", "Label", {135, 20, 342, 55}, "Dolvane", true, true},
    {"Canvas1", "Canvas", {1, 1, 122, 130}, "", true, true},
    {"StaticText4", "Label", {468, 229, 147, 19}, "Mahalanobis distance", true, true},
    {"Canvas2", "Canvas", {305, 155, 33, 48}, "", true, true},
};

// Dispatches on widget kind. Canvases and any other widgets give an empty string, which matches
// their "" rows.
QString ShownText(QWidget* widget) {
  if (auto* field = qobject_cast<QLineEdit*>(widget)) return field->text();
  if (auto* area = qobject_cast<QPlainTextEdit*>(widget)) return area->toPlainText();
  if (auto* button = qobject_cast<QPushButton*>(widget)) return button->text();
  if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
  return {};
}

TEST_F(MainWindowTest, EveryControlStandsAtItsStoredRectangleWithItsText) {
  for (const ControlRow& row : kControls) {
    SCOPED_TRACE(row.name);
    QWidget* widget = Control(row.name);
    ASSERT_NE(widget, nullptr);
    // geometry() is relative to the content widget. isVisibleTo asks about visibility within that
    // widget, independent of whether the top-level window is shown. CorvithText is the only row
    // that is both hidden and disabled.
    EXPECT_EQ(widget->geometry(), row.rect);
    EXPECT_EQ(ShownText(widget), row.text);
    EXPECT_EQ(widget->isVisibleTo(window->ContentWidget()), row.visible);
    EXPECT_EQ(widget->isEnabled(), row.enabled);
    EXPECT_EQ(widget->accessibleName(), row.name);
    auto control = window->_ControlByName(row.name);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->ClassName(), row.control_class);
    EXPECT_EQ(control->Name(), row.name);
  }
}

TEST_F(MainWindowTest, ControlsAreCreatedInTheStoredOrder) {
  // The content area's children are the controls' widgets, in creation order.
  std::vector<QString> names;
  // Only QWidget children are counted. Any other QObject children are skipped, while the size
  // check still catches extra widgets.
  for (QObject* child : window->ContentWidget()->children())
    if (auto* widget = qobject_cast<QWidget*>(child)) names.push_back(widget->objectName());
  ASSERT_EQ(names.size(), std::size(kControls));
  for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(names[i], kControls[i].name) << i;
}

TEST_F(MainWindowTest, AccessorsReturnTheirControls) {
  EXPECT_EQ(window->Nvariables()->Name(), "Nvariables");
  EXPECT_EQ(window->Nsubs()->Name(), "Nsubs");
  EXPECT_EQ(window->InputPMFld()->Name(), "InputPMFld");
  EXPECT_EQ(window->InputPCFld()->Name(), "InputPCFld");
  EXPECT_EQ(window->OutFld()->Name(), "OutFld");
  EXPECT_EQ(window->ClearBtn()->Name(), "ClearBtn");
  EXPECT_EQ(window->CalculateBtn()->Name(), "CalculateBtn");
  EXPECT_EQ(window->StaticText1()->Name(), "StaticText1");
  EXPECT_EQ(window->StaticText3()->Name(), "StaticText3");
  EXPECT_EQ(window->StaticText2()->Name(), "StaticText2");
  EXPECT_EQ(window->StaticText6()->Name(), "StaticText6");
  EXPECT_EQ(window->CorvithText()->Name(), "CorvithText");
  EXPECT_EQ(window->StaticText7()->Name(), "StaticText7");
  EXPECT_EQ(window->Canvas1()->Name(), "Canvas1");
  EXPECT_EQ(window->StaticText4()->Name(), "StaticText4");
  EXPECT_EQ(window->Canvas2()->Name(), "Canvas2");
}

TEST_F(MainWindowTest, TheWindowShowsItsTitleAndA650By500ContentAreaBelowItsMenuBar) {
  auto* main_window = qobject_cast<QMainWindow*>(window->Widget());
  ASSERT_NE(main_window, nullptr);
  EXPECT_EQ(main_window->windowTitle(), "Dolvane");
  EXPECT_TRUE(main_window->isVisible());
  // The content area starts below the menu bar. With a bar 24 pixels high, for example, the window
  // must measure 650 x 524.
  const int bar = main_window->menuBar()->height();
  EXPECT_GT(bar, 0);
  EXPECT_EQ(window->ContentWidget()->geometry(), QRect(0, bar, 650, 500));
  EXPECT_EQ(main_window->size(), QSize(650, 500 + bar));
  // Not resizable: its stored maximum of 500 x 500 does not shrink it.
  EXPECT_EQ(main_window->minimumSize(), main_window->maximumSize());
}

TEST_F(MainWindowTest, TheClassImplementsExactlyItsSixEvents) {
  // Six events must be implemented and seven others must not be.
  for (const char* event :
       {"Activate", "Close", "EnableMenuItems", "Layout", "CreateControls", "AddMenuHandlers"})
    EXPECT_TRUE(window->IsEventImplemented(event)) << event;
  for (const char* event :
       {"Open", "Deactivate", "CancelClose", "KeyDown", "MouseDown", "Paint", "Resized"})
    EXPECT_FALSE(window->IsEventImplemented(event)) << event;
}

TEST_F(MainWindowTest, TheAccessorReturnsTheOpenWindowWithoutBuildingAnother) {
  // The accessor is called twice. The count of open windows of this class stays at 1, and the
  // unchanged child count shows that no second set of controls was built.
  const auto controls = window->ContentWidget()->children().size();
  EXPECT_EQ(dolvane::shared::ControlWnd(), window);
  EXPECT_EQ(dolvane::shared::ControlWnd(), window);
  EXPECT_EQ(OpenWindowsOf(ControlWnd::kClassName), 1);
  EXPECT_EQ(window->ContentWidget()->children().size(), controls);
}

TEST_F(MainWindowTest, TheMenuBarIsTheSharedMenu) {
  EXPECT_EQ(window->MenuBar(), dolvane::shared::Menu());
}

TEST_F(MainWindowTest, TheCanvasesShowTheSharedPictures) {
  ASSERT_NE(dolvane::shared::D2(), nullptr);
  ASSERT_NE(dolvane::shared::Fallowen1(), nullptr);
  // Backdrops are compared by pointer, so each canvas must hold the shared picture object itself
  // and not a copy.
  EXPECT_EQ(window->Canvas1()->Backdrop(), dolvane::shared::D2());
  EXPECT_EQ(window->Canvas2()->Backdrop(), dolvane::shared::Fallowen1());
}

// ---------------------------------------------------------------------------------------------
// The key filter of the two count fields

// Typed as a key, or committed as text by an input method: dead keys, compose sequences and
// IMEs deliver what the user types that way, and it passes the same filter, character by
// character.
enum class Route { kTyped, kCommitted };
using enum Route;

// key and modifiers are used only by kTyped rows, and committed is used only by kCommitted rows.
// beeps and messages count only what the final action causes.
struct KeyRow {
  const char* name;
  const char* field;
  const char* typed_before;
  Route route;
  Qt::Key key;  // typed
  Qt::KeyboardModifiers modifiers;
  const char* committed;  // committed
  const char* text_after;
  int beeps;
  // Messages shown: Return presses Calculate, which refuses the counts with one.
  std::size_t messages;
};

// Some rows rest on more than the filter alone. Delete with the cursor at the end of "123" has
// nothing to remove. A third digit in Nvariables, or a fifth in Nsubs, is dropped silently by the
// field's length limit, with no beep. Return with "1" in Nvariables runs Calculate, whose range
// check shows one message. The committed "1x2" keeps both digits and beeps once for the x.
const KeyRow kKeys[] = {
    {"digit passes", "Nvariables", "", kTyped, Qt::Key_7, Qt::NoModifier, "", "7", 0, 0},
    {"zero passes", "Nsubs", "", kTyped, Qt::Key_0, Qt::NoModifier, "", "0", 0, 0},
    {"nine passes", "Nsubs", "", kTyped, Qt::Key_9, Qt::NoModifier, "", "9", 0, 0},
    {"letter refused", "Nvariables", "", kTyped, Qt::Key_A, Qt::NoModifier, "", "", 1, 0},
    {"capital letter refused", "Nsubs", "", kTyped, Qt::Key_A, Qt::ShiftModifier, "", "", 1, 0},
    {"point refused", "Nvariables", "1", kTyped, Qt::Key_Period, Qt::NoModifier, "", "1", 1, 0},
    {"minus refused", "Nsubs", "", kTyped, Qt::Key_Minus, Qt::NoModifier, "", "", 1, 0},
    {"plus refused", "Nvariables", "", kTyped, Qt::Key_Plus, Qt::NoModifier, "", "", 1, 0},
    {"blank refused", "Nsubs", "1", kTyped, Qt::Key_Space, Qt::NoModifier, "", "1", 1, 0},
    {"colon, just above 9, refused", "Nsubs", "", kTyped, Qt::Key_Colon, Qt::NoModifier, "", "", 1,
     0},
    {"slash, just below 0, refused", "Nsubs", "", kTyped, Qt::Key_Slash, Qt::NoModifier, "", "", 1,
     0},
    {"backspace passes", "Nsubs", "123", kTyped, Qt::Key_Backspace, Qt::NoModifier, "", "12", 0, 0},
    {"delete, code 127, passes", "Nsubs", "123", kTyped, Qt::Key_Delete, Qt::NoModifier, "", "123",
     0, 0},
    {"left arrow, code 28, passes", "Nvariables", "1", kTyped, Qt::Key_Left, Qt::NoModifier, "",
     "1", 0, 0},
    {"right arrow, code 29, passes", "Nvariables", "1", kTyped, Qt::Key_Right, Qt::NoModifier, "",
     "1", 0, 0},
    {"up arrow, code 30, passes", "Nsubs", "1", kTyped, Qt::Key_Up, Qt::NoModifier, "", "1", 0, 0},
    {"down arrow, code 31, passes", "Nsubs", "1", kTyped, Qt::Key_Down, Qt::NoModifier, "", "1", 0,
     0},
    {"tilde, code 126, refused", "Nsubs", "1", kTyped, Qt::Key_AsciiTilde, Qt::NoModifier, "", "1",
     1, 0},
    {"home passes", "Nvariables", "1", kTyped, Qt::Key_Home, Qt::NoModifier, "", "1", 0, 0},
    {"return passes", "Nvariables", "1", kTyped, Qt::Key_Return, Qt::NoModifier, "", "1", 0, 1},
    {"tab passes", "Nvariables", "1", kTyped, Qt::Key_Tab, Qt::NoModifier, "", "1", 0, 0},
    {"escape passes", "Nsubs", "1", kTyped, Qt::Key_Escape, Qt::NoModifier, "", "1", 0, 0},
    {"shift alone is not reported", "Nvariables", "", kTyped, Qt::Key_Shift, Qt::ShiftModifier, "",
     "", 0, 0},
    {"function key is not reported", "Nvariables", "", kTyped, Qt::Key_F5, Qt::NoModifier, "", "",
     0, 0},
    {"third character refused by the field's limit", "Nvariables", "12", kTyped, Qt::Key_3,
     Qt::NoModifier, "", "12", 0, 0},
    {"fifth character refused by the field's limit", "Nsubs", "1234", kTyped, Qt::Key_5,
     Qt::NoModifier, "", "1234", 0, 0},
    {"dead acute, then e", "Nvariables", "", kCommitted, Qt::Key_unknown, Qt::NoModifier, "é", "",
     1, 0},
    {"compose o c", "Nsubs", "", kCommitted, Qt::Key_unknown, Qt::NoModifier, "©", "", 1, 0},
    {"a digit from an IME", "Nsubs", "", kCommitted, Qt::Key_unknown, Qt::NoModifier, "7", "7", 0,
     0},
    {"digits around a letter", "Nsubs", "", kCommitted, Qt::Key_unknown, Qt::NoModifier, "1x2",
     "12", 1, 0},
};

TEST_F(MainWindowTest, CountFieldsTakeDigitsAndEditingKeysAndBeepAtAnythingElse) {
  for (const KeyRow& row : kKeys) {
    SCOPED_TRACE(row.name);
    // Both fields are emptied through the framework setter. The row's prefix is then typed before
    // the beep count and the message list are taken, so only the row's last key or commit is
    // measured.
    window->Nvariables()->Text("");
    window->Nsubs()->Text("");
    Type(row.field, row.typed_before);
    const int beeps_before = beeps;
    messages.clear();
    if (row.route == kTyped)
      QTest::keyClick(Control(row.field), row.key, row.modifiers);
    else
      testing_support::CommitText(Control(row.field), QString::fromUtf8(row.committed));
    EXPECT_EQ(Field(row.field)->text(), QString::fromUtf8(row.text_after));
    EXPECT_EQ(beeps - beeps_before, row.beeps);
    EXPECT_EQ(messages.size(), row.messages);
  }
}

TEST_F(MainWindowTest, DeleteRemovesTheCharacterAfterTheCursor) {
  Type("Nsubs", "123");
  // Home moves the cursor before "1", so Delete now removes a character. Compare the table row
  // where the cursor sat at the end and the text stayed "123".
  QTest::keyClick(Control("Nsubs"), Qt::Key_Home);
  QTest::keyClick(Control("Nsubs"), Qt::Key_Delete);
  EXPECT_EQ(Field("Nsubs")->text(), "23");
  EXPECT_EQ(beeps, 0);
}

TEST_F(MainWindowTest, PastedTextIsNotFiltered) {
  // Ctrl+V reaches the filter as a control character; the pasted letters are not looked at.
  Paste("Nvariables", "x5");
  // The letter survives and no beep sounds.
  EXPECT_EQ(Field("Nvariables")->text(), "x5");
  EXPECT_EQ(beeps, 0);
}

// ---------------------------------------------------------------------------------------------
// Calculate and Clear

TEST_F(MainWindowTest, CalculateAppendsOneLinePerSubject) {
  EnterWorkedExample();
  Click("CalculateBtn");
  EXPECT_TRUE(messages.empty());
  // The framework text uses CR line ends, while the widget itself holds LF, as the next check
  // shows.
  EXPECT_EQ(window->OutFld()->Text(), "18\r3\r");
  EXPECT_EQ(qobject_cast<QPlainTextEdit*>(Control("OutFld"))->toPlainText(), "18\n3\n");
  // The inputs stay as they were.
  EXPECT_EQ(window->Nvariables()->Text(), "2");
  EXPECT_EQ(window->Nsubs()->Text(), "2");
  EXPECT_EQ(window->InputPMFld()->Text(), "2\t1\r1\t3");
  EXPECT_EQ(window->InputPCFld()->Text(), "1\t2\r0\t1");
}

// Both buttons' streams set Default; Calculate's comes last and is the window's one default
// button, so Return in a count field calculates. In the matrix area Return starts a new line.
TEST_F(MainWindowTest, ReturnInACountFieldCalculatesAndInATextAreaBreaksTheLine) {
  EXPECT_TRUE(qobject_cast<QPushButton*>(Control("CalculateBtn"))->isDefault());
  EXPECT_FALSE(qobject_cast<QPushButton*>(Control("ClearBtn"))->isDefault());

  EnterWorkedExample();
  // In the text area, Return inserts a line break, stored as CR, and does not press the default
  // button, so OutFld stays empty.
  QTest::keyClick(Control("InputPMFld"), Qt::Key_Return);
  EXPECT_EQ(window->InputPMFld()->Text(), "2\t1\r1\t3\r");
  EXPECT_EQ(window->OutFld()->Text(), "");

  // Type with no keys only moves the focus to Nsubs. Return there then calculates, even though the
  // matrix now ends in an extra CR.
  Type("Nsubs", "");
  QTest::keyClick(Control("Nsubs"), Qt::Key_Return);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(window->OutFld()->Text(), "18\r3\r");
  EXPECT_EQ(window->Nsubs()->Text(), "2");
  EXPECT_EQ(beeps, 0);
}

TEST_F(MainWindowTest, CalculatingTwiceLeavesTheLinesTwice) {
  EnterWorkedExample();
  Click("CalculateBtn");
  Click("CalculateBtn");
  // Calculate appends to OutFld rather than replacing its text.
  EXPECT_EQ(window->OutFld()->Text(), "18\r3\r18\r3\r");
}

TEST_F(MainWindowTest, AResultsTextWithoutALineEndIsJoinedByTheFirstResult) {
  EnterWorkedExample();
  Type("OutFld", "note:");
  Click("CalculateBtn");
  // No separator is added, so the first result joins the typed text.
  EXPECT_EQ(window->OutFld()->Text(), "note:18\r3\r");
}

TEST_F(MainWindowTest, APastedLfOrCrLfMatrixComputesLikeACrOne) {
  for (const char* line_end : {"\n", "\r\n", "\r"}) {
    // Labels each pass by the line end in hex, for example "0d0a" for CRLF. Clear resets all
    // fields between passes.
    SCOPED_TRACE(QString(line_end).toUtf8().toHex().toStdString());
    window->ClearBtn()->Push();
    EnterWorkedExample(line_end);
    Click("CalculateBtn");
    EXPECT_EQ(window->OutFld()->Text(), "18\r3\r");
  }
  EXPECT_TRUE(messages.empty());
}

TEST_F(MainWindowTest, MatrixTypedWithTabAndReturnComputes) {
  Type("Nvariables", "2");
  Type("Nsubs", "1");
  // In a text area, a typed Tab is inserted as a character instead of moving the focus, and a
  // typed "\r" arrives as a Return key. Both reach the stored text unchanged.
  Type("InputPMFld", "2\t1\r1\t3");
  Type("InputPCFld", "1\t2");
  EXPECT_EQ(window->InputPMFld()->Text(), "2\t1\r1\t3");
  Click("CalculateBtn");
  EXPECT_EQ(window->OutFld()->Text(), "18\r");
}

TEST_F(MainWindowTest, AreaTextsTurnEveryLineBreakIntoCrAndKeepEveryOtherCharacter) {
  // A typed Shift+Return is a line break within a paragraph; a euro sign shares its first
  // UTF-8 byte with the line and paragraph separators.
  Type("InputPMFld", "2");
  QTest::keyClick(Control("InputPMFld"), Qt::Key_Return, Qt::ShiftModifier);
  Type("InputPMFld", "1");
  EXPECT_EQ(window->InputPMFld()->Text(), "2\r1");
  Paste("InputPCFld", QString::fromUtf8("\u20AC1\u2028\u00E9\r\n3\n"));
  // The pasted U+2028, the CRLF and the LF each become a single CR, while the euro sign and é are
  // kept as they are.
  EXPECT_EQ(window->InputPCFld()->Text(), "\u20AC1\r\u00E9\r3\r");
}

// messages must match in count and order. results is the expected OutFld text after Calculate.
struct MessageRow {
  const char* name;
  const char* variables;
  const char* subjects;
  const char* matrix;
  const char* data;
  std::vector<std::string> messages;
  std::string results;
};

// The first row has both counts out of range but expects only the variables message, so that check
// comes first and ends the run. Rows and columns in the messages count from 1. A matrix of " " has
// a first field but no second.
const MessageRow kMessageRows[] = {
    {"variables out of range ends the run",
     "1",
     "0",
     "2\t1\r1\t3",
     "1\t2",
     {"Variables must range from 2-99"},
     ""},
    {"subjects out of range ends the run",
     "2",
     "0",
     "2\t1\r1\t3",
     "1\t2",
     {"Subjects must range from 1-9999"},
     ""},
    {"empty matrix ends the run",
     "2",
     "1",
     "",
     "1\t2",
     {"No data for inverted covariance matrix"},
     ""},
    {"empty data ends the run", "2", "1", "2\t1\r1\t3", "", {"No data."}, ""},
    // Issue 2's mend: the first missing matrix field ends the run, as a data field does.
    {"a missing matrix field ends the run with no result",
     "2",
     "1",
     " ",
     "1\t2",
     {"Please check the accuracy of inverted covariance matrix (Row 1, Column 2)"},
     ""},
    {"a missing data field ends the run with no result",
     "2",
     "2",
     "2\t1\r1\t3",
     "1\t2\r3",
     {"Please check the accuracy of inverted covariance matrix (Row 2, Column 2)"},
     ""},
};

TEST_F(MainWindowTest, CalculateShowsItsMessagesInOrder) {
  for (const MessageRow& row : kMessageRows) {
    SCOPED_TRACE(row.name);
    // Each row starts from cleared fields. After Calculate, the pasted inputs must be left exactly
    // as they were.
    window->ClearBtn()->Push();
    messages.clear();
    Type("Nvariables", row.variables);
    Type("Nsubs", row.subjects);
    Paste("InputPMFld", row.matrix);
    Paste("InputPCFld", row.data);
    Click("CalculateBtn");
    EXPECT_EQ(window->InputPMFld()->Text(), row.matrix);
    EXPECT_EQ(window->InputPCFld()->Text(), row.data);
    EXPECT_EQ(messages, row.messages);
    EXPECT_EQ(window->OutFld()->Text(), row.results);
  }
}

TEST_F(MainWindowTest, ClearEmptiesEveryTextAndPutsTheFocusInTheVariablesField) {
  EnterWorkedExample();
  Click("CalculateBtn");
  // The click puts the focus in the data area, so the check after Clear shows that Clear moved the
  // focus to Nvariables.
  Click("InputPCFld");
  ASSERT_EQ(window->Widget()->focusWidget(), Control("InputPCFld"));
  Click("ClearBtn");
  for (const char* name : {"Nvariables", "Nsubs", "InputPMFld", "InputPCFld", "OutFld"})
    EXPECT_EQ(ShownText(Control(name)), "") << name;
  EXPECT_EQ(window->Widget()->focusWidget(), Control("Nvariables"));
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(beeps, 0);
}

TEST_F(MainWindowTest, MovingTheMouseOverTheLogoChangesNothing) {
  QWidget* logo = Control("Canvas1");
  // Hovering over the logo and the title must show no message and open no Description window.
  QTest::mouseMove(logo, QPoint(10, 10));
  QTest::mouseMove(Control("StaticText7"), QPoint(5, 5));
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(OpenWindowsOf(dolvane::DescriptionWnd::kClassName), 0);
}

// ---------------------------------------------------------------------------------------------
// Window events

TEST_F(MainWindowTest, AClosedWindowIsGoneAndTheAccessorBuildsANewOne) {
  window->Widget()->close();
  // Processing events lets the close finish before the window's state is checked.
  ProcessEvents();
  EXPECT_TRUE(window->IsClosed());
  EXPECT_EQ(ui::_GetImplicitWindow(ControlWnd::kClassName), nullptr);
  // The next use of the accessor builds a new window, with new controls.
  auto next = dolvane::shared::ControlWnd();
  EXPECT_NE(next, window);
  EXPECT_EQ(next->Nvariables()->Text(), "");
}

TEST_F(MainWindowTest, ActivationHidesTheAboutWindow) {
  // SetUp's activation has already built and hidden the About window. Showing it and then
  // reactivating the main window hides it again, and the accessor keeps returning the same object.
  auto about = dolvane::shared::AboutWnd();
  about->Show();
  ProcessEvents();
  ASSERT_TRUE(about->IsVisible());
  window->Show();
  ProcessEvents();
  EXPECT_FALSE(about->IsVisible());
  EXPECT_EQ(dolvane::shared::AboutWnd(), about);
}

// ---------------------------------------------------------------------------------------------
// Menu commands and enabling

struct EntryRow {
  const char* name;
  std::string_view entry_class;
};

// The 22 menu-item accessors, in the class's order.
TEST_F(MainWindowTest, MenuItemAccessorsFindTheirEntriesInTheWindowsBar) {
  // Each accessor's item must have the expected name and class and be the very object the window's
  // menu bar finds by that name.
  const std::vector<std::pair<std::shared_ptr<ui::MenuItem>, EntryRow>> rows = {
      {window->UntitledMenu4(), {"UntitledMenu4", "MenuItem"}},
      {window->WindowMenu(), {"WindowMenu", "MenuItem"}},
      {window->UntitledMenu5(), {"UntitledMenu5", "AppleMenuItem"}},
      {window->AboutQVR(), {"AboutQVR", "AppleMenuItem"}},
      {window->UntitledMenu6(), {"UntitledMenu6", "MenuItem"}},
      {window->ResultsMenuItem(), {"ResultsMenuItem", "MenuItem"}},
      {window->DescriptionMenuItem(), {"DescriptionMenuItem", "MenuItem"}},
      {window->AboutMenuItem(), {"AboutMenuItem", "MenuItem"}},
      {window->ControlMenuItem(), {"ControlMenuItem", "MenuItem"}},
      {window->UntitledMenu0(), {"UntitledMenu0", "MenuItem"}},
      {window->UntitledMenu7(), {"UntitledMenu7", "MenuItem"}},
      {window->EditClear(), {"EditClear", "MenuItem"}},
      {window->EditPaste(), {"EditPaste", "MenuItem"}},
      {window->EditCopy(), {"EditCopy", "MenuItem"}},
      {window->EditCut(), {"EditCut", "MenuItem"}},
      {window->UntitledMenu1(), {"UntitledMenu1", "MenuItem"}},
      {window->EditUndo(), {"EditUndo", "MenuItem"}},
      {window->UntitledMenu2(), {"UntitledMenu2", "MenuItem"}},
      {window->UntitledMenu8(), {"UntitledMenu8", "MenuItem"}},
      {window->FileQuit(), {"FileQuit", "QuitMenuItem"}},
      {window->CloseMenuItem(), {"CloseMenuItem", "MenuItem"}},
      {window->UntitledMenu3(), {"UntitledMenu3", "MenuItem"}},
  };
  for (const auto& [item, row] : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Name(), row.name);
    EXPECT_EQ(item->ClassName(), row.entry_class);
    EXPECT_EQ(item, window->MenuBar()->_Lookup(row.name));
  }
}

TEST_F(MainWindowTest, TheEnablingCycleSetsTheWindowsFiveItems) {
  // ControlMenuItem starts disabled. ResultsMenuItem stays off while Module1::dirty holds its
  // initial value, as the next test shows.
  EXPECT_FALSE(MenuItemEnabled(*window, "ControlMenuItem"));
  EXPECT_TRUE(MenuItemEnabled(*window, "DescriptionMenuItem"));
  EXPECT_TRUE(MenuItemEnabled(*window, "AboutMenuItem"));
  EXPECT_TRUE(MenuItemEnabled(*window, "CloseMenuItem"));
  EXPECT_FALSE(MenuItemEnabled(*window, "ResultsMenuItem"));
  // Left to the framework: Quit is auto-enabled, the application-menu item is not shown.
  EXPECT_TRUE(MenuItemEnabled(*window, "FileQuit"));
  EXPECT_FALSE(MenuItemEnabled(*window, "AboutQVR"));
  EXPECT_FALSE(FindMenuAction(*window, "AboutQVR")->isVisible());
}

TEST_F(MainWindowTest, ResultsFollowsTheDirtyFlag) {
  dolvane::Module1::dirty = "yes";
  EXPECT_TRUE(MenuItemEnabled(*window, "ResultsMenuItem"));
  // ChooseMenuItem returns true here because a handler took the command. Compare ControlMenuItem,
  // which has no handler and returns false at the end of this file.
  EXPECT_TRUE(ChooseMenuItem(*window, "ResultsMenuItem"));
  dolvane::Module1::InitDirty();
  EXPECT_FALSE(MenuItemEnabled(*window, "ResultsMenuItem"));
  EXPECT_TRUE(messages.empty());
}

TEST_F(MainWindowTest, DescriptionOpensOneDescriptionWindow) {
  ASSERT_TRUE(ChooseMenuItem(*window, "DescriptionMenuItem"));
  ProcessEvents();
  auto description = dolvane::shared::DescriptionWnd();
  EXPECT_TRUE(description->IsVisible());
  ASSERT_TRUE(ChooseMenuItem(*window, "DescriptionMenuItem"));
  ProcessEvents();
  EXPECT_EQ(OpenWindowsOf(dolvane::DescriptionWnd::kClassName), 1);
  EXPECT_EQ(dolvane::shared::DescriptionWnd(), description);
  // Once closed, the next command builds a new one.
  description->Close();
  ASSERT_TRUE(ChooseMenuItem(*window, "DescriptionMenuItem"));
  EXPECT_EQ(OpenWindowsOf(dolvane::DescriptionWnd::kClassName), 1);
  EXPECT_NE(dolvane::shared::DescriptionWnd(), description);
  // Closing the Description window and opening a new one sets no quit code.
  EXPECT_FALSE(ui::QuitCode().has_value());
}

// Centred, the Description window would lie wholly inside the main window, over the help
// picture, and be lost behind it once the main window came forward. It opens beside it, or as
// far beside it as the screen allows, top edges level, and the main window stays where it is.
TEST_F(MainWindowTest, TheDescriptionWindowOpensBesideTheMainWindowNotInsideIt) {
  // The main window's frame is taken before the click, so the last check shows the main window did
  // not move.
  const QRect main_frame = window->Widget()->frameGeometry();
  Click("Canvas2");
  ProcessEvents();
  auto description = dolvane::shared::DescriptionWnd();
  const QRect frame = description->Widget()->frameGeometry();
  EXPECT_FALSE(main_frame.contains(frame));
  EXPECT_EQ(frame.top(), main_frame.top());
  EXPECT_EQ(window->Widget()->frameGeometry(), main_frame);
}

TEST_F(MainWindowTest, ClickingTheHelpPictureOpensTheDescriptionWindow) {
  Click("Canvas2");
  ProcessEvents();
  ASSERT_EQ(OpenWindowsOf(dolvane::DescriptionWnd::kClassName), 1);
  auto description = dolvane::shared::DescriptionWnd();
  EXPECT_TRUE(description->IsVisible());
  Click("Canvas2");
  ProcessEvents();
  // A second click on the picture reuses the open window rather than building another.
  EXPECT_EQ(OpenWindowsOf(dolvane::DescriptionWnd::kClassName), 1);
  EXPECT_EQ(dolvane::shared::DescriptionWnd(), description);
}

TEST_F(MainWindowTest, AboutShowsTheSameAboutWindowAgain) {
  // The main window's activation built the About window and hid it.
  auto about = ui::Cast<dolvane::AboutWnd>(ui::_GetImplicitWindow(dolvane::AboutWnd::kClassName));
  ASSERT_NE(about, nullptr);
  EXPECT_FALSE(about->IsVisible());
  ASSERT_TRUE(ChooseMenuItem(*window, "AboutMenuItem"));
  ProcessEvents();
  EXPECT_TRUE(about->IsVisible());
  EXPECT_EQ(dolvane::shared::AboutWnd(), about);
  EXPECT_EQ(OpenWindowsOf(dolvane::AboutWnd::kClassName), 1);
}

TEST_F(MainWindowTest, TheApplicationMenuAboutItemShowsTheAboutWindowToo) {
  // The framework never shows AboutQVR; offered the command, its handler still acts.
  auto about = dolvane::shared::AboutWnd();
  about->Hide();
  auto item = window->AboutQVR();
  // The framework leaves this item disabled, so the test enables it before offering the command
  // through the window.
  item->Enabled(true);
  window->ChooseMenuItem(*item);
  ProcessEvents();
  EXPECT_TRUE(about->IsVisible());
}

// Every way the user has of ending the program passes the exit code 0: the main window's
// close box and File > Close, which close it, and File > Quit, chosen or by Ctrl+Q from a text
// control, in either window.
struct QuitCase {
  const char* name;
  bool in_description_window;
  // act performs the quitting gesture on the target window. closes_main_window is true only for
  // the close box and File > Close.
  std::function<void(ui::Window&)> act;
  bool closes_main_window;
};

void PrintTo(const QuitCase& row, std::ostream* out) { *out << row.name; }

// Combines the fixture with the parameter, so every quitting case gets its own newly opened main
// window.
class QuitTest : public MainWindowTest, public testing::WithParamInterface<QuitCase> {};

TEST_P(QuitTest, EndsTheProgramWithExitCodeZero) {
  const QuitCase& row = GetParam();
  std::shared_ptr<ui::Window> target = window;
  if (row.in_description_window) {
    ASSERT_TRUE(ChooseMenuItem(*window, "DescriptionMenuItem"));
    ProcessEvents();
    target = dolvane::shared::DescriptionWnd();
    // The Description window must be active so that File > Quit and Ctrl+Q reach it and not the
    // main window.
    ASSERT_EQ(QApplication::activeWindow(), target->Widget());
  }
  ASSERT_FALSE(ui::QuitCode().has_value());
  row.act(*target);
  ProcessEvents();
  EXPECT_EQ(ui::QuitCode(), 0);
  // The quit code is recorded as 0 in every case. Quit itself leaves the main window open within
  // the test.
  EXPECT_EQ(window->IsClosed(), row.closes_main_window);
}

void CloseBox(ui::Window& target) { target.Widget()->close(); }
std::function<void(ui::Window&)> Choose(const char* item) {
  // The lambda captures a string literal, which lives for the whole program. ASSERT_TRUE inside it
  // returns only from the lambda.
  return [item](ui::Window& target) { ASSERT_TRUE(ChooseMenuItem(target, item)); };
}
std::function<void(ui::Window&)> CtrlQIn(const char* control) {
  return [control](ui::Window& target) {
    QWidget* widget = FindControl(target, control);
    ASSERT_NE(widget, nullptr) << control;
    QTest::keyClick(widget, Qt::Key_Q, Qt::ControlModifier);
  };
}

const QuitCase kQuits[] = {
    {"MainWindowCloseBox", false, CloseBox, true},
    {"MainWindowFileClose", false, Choose("CloseMenuItem"), true},
    {"MainWindowFileQuit", false, Choose("FileQuit"), false},
    {"MainWindowCtrlQ", false, CtrlQIn("InputPMFld"), false},
    {"DescriptionWindowFileQuit", true, Choose("FileQuit"), false},
    {"DescriptionWindowCtrlQ", true, CtrlQIn("DescribeFld2"), false},
};

INSTANTIATE_TEST_SUITE_P(Ways, QuitTest, testing::ValuesIn(kQuits),
                         [](const auto& info) { return std::string(info.param.name); });

// ControlMenuItem has no handler: choosing it returns false and sets no quit code.
TEST_F(MainWindowTest, ControlHasNoHandlerAndStaysDisabled) {
  EXPECT_FALSE(ChooseMenuItem(*window, "ControlMenuItem"));
  EXPECT_FALSE(ui::QuitCode().has_value());
}

}  // namespace
