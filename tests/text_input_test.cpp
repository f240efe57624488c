// Text reaching the program's text controls by every way a user has: pasted by key, by menu or by
// a middle click, dropped, or committed by an input method, whatever the clipboard holds; dropped
// where it does not fit; and edited key by key at random, undo and redo included.
//
// These run offscreen and once more on a real X display (ctest's text_input_test_on_x), where the
// clipboard belongs to the X server and the primary selection exists for the middle click.

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "tests/support/edit_sequences.h"
#include "tests/support/gui_test.h"
#include "tests/support/window_classes.h"
#include "ui/controls.h"
#include "ui/window.h"
#include "windows/about/AboutWnd.h"
#include "windows/description/DescriptionWnd.h"
#include "windows/main/ControlWnd.h"

namespace {

using testing_support::ChooseMenuItem;
using testing_support::CommitText;
using testing_support::DragAndDrop;
using testing_support::EditChecked;
using testing_support::FindControl;
using testing_support::RandomStrokes;
using testing_support::Stroke;

// The program's text controls: the two count fields and the three areas of the main window, and
// the read-only text of the Description window.
constexpr const char* kDescription = "DescribeFld2";
const char* const kTextControls[] = {"Nvariables", "Nsubs",  "InputPMFld",
                                     "InputPCFld", "OutFld", kDescription};

class TextInputTest : public testing_support::GuiTest {
 protected:
  static void SetUpTestSuite() { testing_support::InitWindowClasses(); }

  void SetUp() override {
    GuiTest::SetUp();
    main = testing_support::OpenMainWindow();
  }

  void TearDown() override {
    main.reset();
    description.reset();
    GuiTest::TearDown();
  }

  // The window holding the control; the Description window is opened when first asked for.
  ui::Window& WindowOf(std::string_view control) {
    if (control != kDescription) return *main;
    if (!description) {
      description = dolvane::shared::DescriptionWnd();
      description->Show();
      ProcessEvents();
    }
    return *description;
  }
  QWidget& Widget(std::string_view control) {
    QWidget* widget = FindControl(WindowOf(control), QString::fromUtf8(control));
    EXPECT_NE(widget, nullptr) << "no control " << control;
    return *widget;
  }
  // The widget that takes the control's mouse clicks and drops: an area's viewport.
  QWidget& MouseTarget(std::string_view control) {
    QWidget& widget = Widget(control);
    auto* area = qobject_cast<QPlainTextEdit*>(&widget);
    return area ? *area->viewport() : widget;
  }
  // Past the end of the control's text, on its first line, where a click puts the cursor at the
  // end of a one-line text.
  QPoint PastTheEnd(std::string_view control) {
    QWidget& target = MouseTarget(control);
    if (auto* area = qobject_cast<QPlainTextEdit*>(&Widget(control)))
      return QPoint(target.width() - 4,
                    area->cursorRect(QTextCursor(area->document())).center().y());
    return QPoint(target.width() - 4, target.height() / 2);
  }
  std::string Text(std::string_view control) {
    const auto found = WindowOf(control)._ControlByName(control);
    if (auto field = std::dynamic_pointer_cast<ui::TextField>(found)) return field->Text();
    return ui::NotNil(std::dynamic_pointer_cast<ui::TextArea>(found), control).Text();
  }
  void SetText(std::string_view control, std::string_view text) {
    const auto found = WindowOf(control)._ControlByName(control);
    if (auto field = std::dynamic_pointer_cast<ui::TextField>(found)) return field->Text(text);
    ui::NotNil(std::dynamic_pointer_cast<ui::TextArea>(found), control).Text(text);
  }
  // Gives the control the keyboard focus, its window in front, as a click would.
  void Focus(std::string_view control) {
    QWidget& widget = Widget(control);
    widget.window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(widget.window()));
    widget.setFocus();
    ASSERT_EQ(QApplication::focusWidget(), &widget);
  }

  std::shared_ptr<dolvane::ControlWnd> main;
  std::shared_ptr<dolvane::DescriptionWnd> description;
};

// --- Every way in, whatever is offered ---

enum class Route { kCtrlV, kShiftInsert, kEditPaste, kMiddleClick, kDrop, kCommitted };
// What the clipboard, and the selection where the system keeps one, or the dragged data hold.
// Nothing at all is the clipboard after a login, or once the program that copied has quit.
enum class Offer { kNothing, kNoFormats, kPictureOnly, kText };

std::string_view Name(Route route) {
  constexpr std::string_view names[] = {"CtrlV",       "ShiftInsert", "EditPaste",
                                        "MiddleClick", "Drop",        "Committed"};
  return names[int(route)];
}
std::string_view Name(Offer offer) {
  constexpr std::string_view names[] = {"Nothing", "NoFormats", "PictureOnly", "Text"};
  return names[int(offer)];
}
void PrintTo(Route route, std::ostream* out) { *out << Name(route); }
void PrintTo(Offer offer, std::ostream* out) { *out << Name(offer); }

// The offered "2", or what stands in for it. A drag always carries data: for nothing at all, it
// carries none in any format.
QMimeData* Offered(Offer offer) {
  auto* data = new QMimeData;
  if (offer == Offer::kPictureOnly) data->setImageData(QImage(8, 8, QImage::Format_RGB32));
  if (offer == Offer::kText) data->setText("2");
  return data;
}

void PutOnTheClipboard(Offer offer) {
  QClipboard* clipboard = QApplication::clipboard();
  for (auto mode : {QClipboard::Clipboard, QClipboard::Selection}) {
    if (mode == QClipboard::Selection && !clipboard->supportsSelection()) continue;
    if (offer == Offer::kNothing)
      clipboard->clear(mode);
    else
      clipboard->setMimeData(Offered(offer), mode);
  }
}

using RouteCase = std::tuple<const char*, Route, Offer>;

class RouteTest : public TextInputTest, public testing::WithParamInterface<RouteCase> {};

// An editable control holds a typed "1"; the offered "2" goes in behind it, and one undo takes it
// out again. What offers no text puts nothing in, leaves the undo history as it was (one undo then
// takes the typed "1" out), and ends nothing. The read-only text takes nothing at all.
TEST_P(RouteTest, TakesTheOfferedTextAloneAndKeepsTheUndoHistory) {
  const auto [control, route, offer] = GetParam();
  const bool read_only = control == std::string_view(kDescription);
  Focus(control);
  const std::string before = read_only ? Text(control) : "1";
  if (!read_only) QTest::keyClick(&Widget(control), Qt::Key_1);
  ASSERT_EQ(Text(control), before);
  PutOnTheClipboard(offer);

  QWidget& target = MouseTarget(control);
  const QPoint end = PastTheEnd(control);
  switch (route) {
    case Route::kCtrlV:
      QTest::keyClick(&Widget(control), Qt::Key_V, Qt::ControlModifier);
      break;
    case Route::kShiftInsert:
      QTest::keyClick(&Widget(control), Qt::Key_Insert, Qt::ShiftModifier);
      break;
    case Route::kEditPaste:
      ChooseMenuItem(WindowOf(control), "EditPaste");
      break;
    case Route::kMiddleClick:
      QTest::mouseClick(&target, Qt::MiddleButton, {}, end);
      break;
    case Route::kDrop: {
      std::unique_ptr<QMimeData> data(Offered(offer));
      DragAndDrop(target, end, *data, Qt::CopyAction);
      break;
    }
    case Route::kCommitted:
      CommitText(&Widget(control), "2");
      break;
  }
  ProcessEvents();

  // A middle click pastes only where the system keeps a selection (on X, not offscreen).
  const bool pastes =
      offer == Offer::kText && !read_only &&
      (route != Route::kMiddleClick || QApplication::clipboard()->supportsSelection());
  EXPECT_EQ(Text(control), pastes ? "12" : before);
  // A commit is typing, and joins the typed "1" in one undo step as a typed key does.
  if (read_only || route == Route::kCommitted) return;
  QTest::keyClick(&Widget(control), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Text(control), pastes ? "1" : "") << "after one undo";
}

std::string RouteCaseName(const testing::TestParamInfo<RouteCase>& info) {
  const auto [control, route, offer] = info.param;
  return std::string(control) + "_" + std::string(Name(route)) + "_" + std::string(Name(offer));
}

INSTANTIATE_TEST_SUITE_P(Clipboard, RouteTest,
                         testing::Combine(testing::ValuesIn(kTextControls),
                                          testing::Values(Route::kCtrlV, Route::kShiftInsert,
                                                          Route::kEditPaste, Route::kMiddleClick,
                                                          Route::kDrop),
                                          testing::Values(Offer::kNothing, Offer::kNoFormats,
                                                          Offer::kPictureOnly, Offer::kText)),
                         RouteCaseName);

// An input method commits after a dead key or a compose sequence; the read-only text takes none.
INSTANTIATE_TEST_SUITE_P(InputMethod, RouteTest,
                         testing::Combine(testing::ValuesIn(kTextControls),
                                          testing::Values(Route::kCommitted),
                                          testing::Values(Offer::kText)),
                         RouteCaseName);

// Pasting what holds no text over a selection leaves the selected text: Qt's field would put
// nothing in its place.
TEST_F(TextInputTest, APasteOfNoTextLeavesTheSelectedText) {
  for (const char* control : {"Nvariables", "Nsubs", "InputPMFld", "InputPCFld", "OutFld"}) {
    for (Offer offer : {Offer::kNothing, Offer::kNoFormats, Offer::kPictureOnly}) {
      SCOPED_TRACE(std::string(control) + " " + std::string(Name(offer)));
      SetText(control, "12");
      Focus(control);
      QTest::keyClick(&Widget(control), Qt::Key_A, Qt::ControlModifier);
      PutOnTheClipboard(offer);
      QTest::keyClick(&Widget(control), Qt::Key_V, Qt::ControlModifier);
      EXPECT_EQ(Text(control), "12");
    }
  }
}

// --- A drop that does not fit ---

// A count field takes what fits of a drop. Answered as a move, a drag makes its source delete the
// whole of what was dragged (a selection in the matrix area, or in another program), so a drag
// whose text must be cut is answered as a copy, and where nothing fits, or the source allows no
// copy, it is refused. A program dragging from outside goes by the answers to the pointer's moves,
// this program by the drop's: both answer alike.
struct CutDropCase {
  const char* reason;
  const char* control;
  const char* before;
  const char* dropped;
  Qt::DropActions allowed;
  const char* after;
  Qt::DropAction answer;  // Qt::IgnoreAction where the drop is refused
};

void PrintTo(const CutDropCase& row, std::ostream* out) { *out << row.reason; }

class CutDropTest : public TextInputTest, public testing::WithParamInterface<CutDropCase> {};

TEST_P(CutDropTest, LeavesTheSourceWholeWhenTheTextMustBeCut) {
  const CutDropCase& row = GetParam();
  SetText(row.control, row.before);
  QWidget& field = Widget(row.control);
  QMimeData data;
  data.setText(row.dropped);
  // Shift asks for a move, as a plain drag from a text area proposes one.
  const auto answers = DragAndDrop(field, QPoint(field.width() - 4, field.height() / 2), data,
                                   row.allowed, Qt::ShiftModifier);
  EXPECT_EQ(answers.enter, row.answer) << "as the drag enters";
  EXPECT_EQ(answers.move, row.answer) << "as the pointer moves";
  EXPECT_EQ(answers.drop, row.answer) << "at the drop";
  EXPECT_EQ(Text(row.control), row.after);
}

constexpr Qt::DropActions kCopyOrMove = Qt::CopyAction | Qt::MoveAction;

const CutDropCase kCutDrops[] = {
    {"AllOfItFitsAndIsMoved", "Nvariables", "", "12", kCopyOrMove, "12", Qt::MoveAction},
    {"PartOfItFitsAndIsCopied", "Nvariables", "", "12345", kCopyOrMove, "12", Qt::CopyAction},
    {"NothingFitsAFullField", "Nvariables", "12", "345", kCopyOrMove, "12", Qt::IgnoreAction},
    {"ALineBreakCutsItAndItIsCopied", "Nsubs", "", "12\r34", kCopyOrMove, "12", Qt::CopyAction},
    {"ASourceThatOnlyMovesIsRefused", "Nsubs", "", "12345", Qt::MoveAction, "", Qt::IgnoreAction},
};

INSTANTIATE_TEST_SUITE_P(Rows, CutDropTest, testing::ValuesIn(kCutDrops),
                         [](const auto& info) { return std::string(info.param.reason); });

// --- Editing key by key ---

// Qt 6.4's field can leave its cursor past the end of its text after a redo; a key typed then went
// in behind a character nobody typed.
struct SequenceCase {
  const char* reason;
  const char* control;
  std::vector<Stroke> strokes;
  const char* after;
};

void PrintTo(const SequenceCase& row, std::ostream* out) { *out << row.reason; }

class SequenceTest : public TextInputTest, public testing::WithParamInterface<SequenceCase> {};

TEST_P(SequenceTest, LeavesOnlyWhatWasTyped) {
  const SequenceCase& row = GetParam();
  Focus(row.control);
  EXPECT_EQ(EditChecked(Widget(row.control), 0, row.strokes), "");
  EXPECT_EQ(Text(row.control), row.after);
}

const std::vector<Stroke> kRedoAfterTwoUndos = {
    {Qt::Key_1},
    {Qt::Key_Home},
    {Qt::Key_End},
    {Qt::Key_2},
    {Qt::Key_Z, Qt::ControlModifier},
    {Qt::Key_Z, Qt::ControlModifier},
    {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
    {Qt::Key_7}};

const SequenceCase kSequences[] = {
    {"RedoAfterTwoUndosInTheVariables", "Nvariables", kRedoAfterTwoUndos, "17"},
    {"RedoAfterTwoUndosInTheSubjects", "Nsubs", kRedoAfterTwoUndos, "17"},
    // An area's typing is one undo step, Home and End between: the redo brings back "12".
    {"RedoAfterTwoUndosInTheMatrix", "InputPMFld", kRedoAfterTwoUndos, "127"},
};

INSTANTIATE_TEST_SUITE_P(Rows, SequenceTest, testing::ValuesIn(kSequences),
                         [](const auto& info) { return std::string(info.param.reason); });

struct EditedControl {
  const char* name;
  int limit;  // the most characters it holds, as its layout gives it; 0 for none
};

void PrintTo(const EditedControl& row, std::ostream* out) { *out << row.name; }

class RandomEditingTest : public TextInputTest,
                          public testing::WithParamInterface<EditedControl> {};

// A few hundred random sequences in each editable control, each from an empty control with no
// undo history. A failing sequence names its seed and its keys.
TEST_P(RandomEditingTest, LeavesOnlyTypedOrPastedTextWithinTheLimitAndTheCursorWithinIt) {
  const EditedControl& control = GetParam();
  Focus(control.name);
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    SetText(control.name, "");
    ASSERT_EQ(EditChecked(Widget(control.name), control.limit, RandomStrokes(seed, 30)), "")
        << "seed " << seed;
  }
}

const EditedControl kEditedControls[] = {
    {"Nvariables", 2}, {"Nsubs", 4}, {"InputPMFld", 0}, {"InputPCFld", 0}, {"OutFld", 0}};

INSTANTIATE_TEST_SUITE_P(Controls, RandomEditingTest, testing::ValuesIn(kEditedControls),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
