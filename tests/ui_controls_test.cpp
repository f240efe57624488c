// Controls of the framework layer, driven as a user drives them: their names, the one-line
// text field and the CR-only text area, typed and pasted text, character limits, tabs, the
// key texts a KeyDown handler receives, handler binding, the Timer, clicks and the look.

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <QTimer>
#include <cctype>
#include <functional>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/support/edit_sequences.h"
#include "tests/support/gui_test.h"
#include "ui/controls.h"
#include "ui/exceptions.h"
#include "ui/properties.h"
#include "ui/runtime.h"
#include "ui/window.h"

namespace {

using testing_support::AddControl;
using testing_support::Apply;
using testing_support::CommitText;
using testing_support::DragAndDrop;
using testing_support::EditChecked;
using testing_support::FindControl;
using testing_support::GuiTest;
using testing_support::RandomStrokes;

constexpr std::string_view kClassName = "ControlsProbeWnd.ControlsProbeWnd";

// A window with a text field, a text area, a second field after the area in the tab order, a
// button, a label and a canvas; its handlers record what reaches them.
class ProbeWnd : public ui::Window {
 public:
  ProbeWnd() : ui::Window(std::string(kClassName)) {}

  void Layout() override {
    Apply(*this, {{"Width", 400}, {"Height", 300}, {"Resizeable", false}, {"Visible", true}});
  }
  void CreateControls() override {
    AddControl<ui::TextField>(
        *this, "Field",
        {{"Left", 10}, {"Top", 10}, {"Width", 120}, {"Height", 22}, {"TabIndex", 0}});
    AddControl<ui::TextArea>(
        *this, "Area",
        {{"Left", 10}, {"Top", 40}, {"Width", 200}, {"Height", 100}, {"TabIndex", 1}});
    AddControl<ui::TextField>(
        *this, "Other",
        {{"Left", 10}, {"Top", 150}, {"Width", 120}, {"Height", 22}, {"TabIndex", 2}});
    AddControl<ui::PushButton>(*this, "Button",
                               {{"Left", 250},
                                {"Top", 10},
                                {"Width", 80},
                                {"Height", 24},
                                {"Caption", "Press"},
                                {"TabIndex", 3}});
    AddControl<ui::Label>(
        *this, "Caption",
        {{"Left", 250}, {"Top", 50}, {"Width", 100}, {"Height", 20}, {"Value", "Caption"}});
    AddControl<ui::Canvas>(*this, "Logo",
                           {{"Left", 250}, {"Top", 100}, {"Width", 60}, {"Height", 60}});
  }

  bool Field_KeyDown(ui::TextField& field, std::string_view key) {
    (void)field;
    keys.emplace_back(key);
    return discard(key);
  }
  void Button_Action(ui::PushButton& button) {
    ++pushes;
    pushed.push_back(button.Name());
  }
  void Ticker_Action(ui::Timer& timer) {
    (void)timer;
    ++ticks;
  }
  bool Logo_MouseDown(ui::Canvas& canvas, std::int64_t x, std::int64_t y) {
    (void)canvas;
    clicks.push_back("Logo " + std::to_string(x) + "," + std::to_string(y));
    return logo_takes_clicks;
  }
  bool Event_MouseDown(std::int64_t x, std::int64_t y) override {
    clicks.push_back("Window " + std::to_string(x) + "," + std::to_string(y));
    return true;
  }

  std::vector<std::string> keys;
  std::function<bool(std::string_view)> discard = [](std::string_view) { return true; };
  int pushes = 0;
  std::vector<std::string> pushed;  // the names of the pushed buttons
  int ticks = 0;
  std::vector<std::string> clicks;
  bool logo_takes_clicks = true;
};

class ControlsTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    ui::RegisterClassTable(kClassName, {"MouseDown"});
    window = std::make_shared<ProbeWnd>();
    window->Constructor();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window->Widget()));
    QApplication::clipboard()->clear();
  }

  template <class C>
  C& Control(std::string_view name) {
    return ui::NotNil(ui::Cast<C>(window->_ControlByName(name)), name);
  }
  QLineEdit& FieldWidget(const char* name) {
    return *qobject_cast<QLineEdit*>(FindControl(*window, name));
  }
  QPlainTextEdit& AreaWidget(const char* name) {
    return *qobject_cast<QPlainTextEdit*>(FindControl(*window, name));
  }
  // Sets the text of the named field or area.
  void SetText(const char* name, std::string_view text) {
    if (auto field = std::dynamic_pointer_cast<ui::TextField>(window->_ControlByName(name)))
      return field->Text(text);
    Control<ui::TextArea>(name).Text(text);
  }
  void BindButton(const char* name) {
    ui::RuntimeAddEventHandler(
        Control<ui::PushButton>(name), "Action",
        ui::RuntimeCreateDelegate(window.get(), &ProbeWnd::Button_Action, "( PushButton )"));
  }
  void BindFieldKeys() {
    ui::RuntimeAddEventHandler(Control<ui::TextField>("Field"), "KeyDown",
                               ui::RuntimeCreateDelegate(window.get(), &ProbeWnd::Field_KeyDown,
                                                         "( TextField, String ) as Boolean"));
  }
  // Pastes the text as a user does: it goes on the clipboard, then Ctrl+V in the control.
  static void Paste(QWidget& control, const QString& text) {
    QApplication::clipboard()->setText(text);
    control.setFocus();
    QTest::keyClick(&control, Qt::Key_V, Qt::ControlModifier);
  }

  std::shared_ptr<ProbeWnd> window;
};

TEST_F(ControlsTest, EveryControlCarriesItsNameAsObjectAndAccessibleName) {
  for (const char* name : {"Field", "Area", "Other", "Button", "Caption", "Logo"}) {
    SCOPED_TRACE(name);
    QWidget* widget = FindControl(*window, name);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->objectName(), name);
    EXPECT_EQ(widget->accessibleName(), name);
    EXPECT_EQ(window->_ControlByName(name)->Name(), name);
  }
}

// --- The text field's one line ---

struct LineCase {
  const char* reason;
  std::string_view text;
  std::string_view kept;
};

void PrintTo(const LineCase& row, std::ostream* out) { *out << row.reason; }

class TextFieldLineTest : public ControlsTest, public testing::WithParamInterface<LineCase> {};

TEST_P(TextFieldLineTest, SetTextKeepsTheFirstLine) {
  auto& field = Control<ui::TextField>("Field");
  field.Text(GetParam().text);
  EXPECT_EQ(field.Text(), GetParam().kept);
}

TEST_P(TextFieldLineTest, PastedTextKeepsItsFirstLineAndTheFieldKeepsTheRest) {
  auto& field = Control<ui::TextField>("Field");
  field.Text("<>");
  FieldWidget("Field").setCursorPosition(1);
  Paste(FieldWidget("Field"), QString::fromStdString(std::string(GetParam().text)));
  EXPECT_EQ(field.Text(), "<" + std::string(GetParam().kept) + ">");
}

const LineCase kLineCases[] = {
    {"OneLine", "12.5", "12.5"}, {"LF", "12\n34", "12"},
    {"CR", "12\r34", "12"},      {"CRLF", "12\r\n34", "12"},
    {"BreakFirst", "\n34", ""},  {"NonAscii", "\xc3\xa9t\xc3\xa9", "\xc3\xa9t\xc3\xa9"},
};

INSTANTIATE_TEST_SUITE_P(Rows, TextFieldLineTest, testing::ValuesIn(kLineCases),
                         [](const auto& info) { return std::string(info.param.reason); });

// --- The text area's CR line ends ---

struct LineEndCase {
  const char* reason;
  std::string_view text;
  std::string_view with_cr;
};

void PrintTo(const LineEndCase& row, std::ostream* out) { *out << row.reason; }

class TextAreaLineEndTest : public ControlsTest, public testing::WithParamInterface<LineEndCase> {};

TEST_P(TextAreaLineEndTest, SetTextReadsBackWithCR) {
  auto& area = Control<ui::TextArea>("Area");
  area.Text(GetParam().text);
  EXPECT_EQ(area.Text(), GetParam().with_cr);
}

TEST_P(TextAreaLineEndTest, AppendedTextReadsBackLikeTheWholeSet) {
  auto& area = Control<ui::TextArea>("Area");
  area.Text("0\r");
  area.AppendText(GetParam().text);
  EXPECT_EQ(area.Text(), "0\r" + std::string(GetParam().with_cr));
}

TEST_P(TextAreaLineEndTest, PastedTextReadsBackWithCR) {
  auto& area = Control<ui::TextArea>("Area");
  Paste(AreaWidget("Area"), QString::fromStdString(std::string(GetParam().text)));
  EXPECT_EQ(area.Text(), GetParam().with_cr);
}

// A limited area pastes through its own path, which must treat line ends the same.
TEST_P(TextAreaLineEndTest, PastedTextReadsBackWithCRInALimitedArea) {
  auto& area = Control<ui::TextArea>("Area");
  Apply(area, {{"MaximumCharactersAllowed", 1000}});
  Paste(AreaWidget("Area"), QString::fromStdString(std::string(GetParam().text)));
  EXPECT_EQ(area.Text(), GetParam().with_cr);
}

const LineEndCase kLineEndCases[] = {
    {"CR", "1 2\r3 4\r5 6", "1 2\r3 4\r5 6"},
    {"LF", "1 2\n3 4\n5 6", "1 2\r3 4\r5 6"},
    {"CRLF", "1 2\r\n3 4\r\n5 6", "1 2\r3 4\r5 6"},
    {"MixedWithTrailingBreak", "1\r\n2\n3\r", "1\r2\r3\r"},
    {"EmptyLinesKept", "1\r\n\r\n2\n\n3", "1\r\r2\r\r3"},
    {"TabsKept", "1\t2\r\n3\t4", "1\t2\r3\t4"},
    {"LineSeparatorInsideALine", "1\u20282\r3", "1\r2\r3"},
    {"NoBreakSpaceKept", "1\u00A02", "1\u00A02"},
    {"MultibyteLastLine", "1\r\u00E9\u20AC\U0001F600\u05E9", "1\r\u00E9\u20AC\U0001F600\u05E9"},
};

INSTANTIATE_TEST_SUITE_P(Rows, TextAreaLineEndTest, testing::ValuesIn(kLineEndCases),
                         [](const auto& info) { return std::string(info.param.reason); });

// A long text reads back whole whatever its last line holds: the reading converts line by line
// into room reserved for the whole.
TEST_F(ControlsTest, LongTextReadsBackWholeWithAnyLastLine) {
  auto& area = Control<ui::TextArea>("Area");
  const std::string rows = [] {
    std::string text;
    for (int row = 0; row < 2000; ++row) text += std::to_string(row) + "\t0.5\r";
    return text;
  }();
  for (const std::string& last :
       {std::string(), std::string(30000, '7'), std::string(3000, 'x') + "\u20AC\U0001F600", [] {
          std::string euros;
          for (int i = 0; i < 10000; ++i) euros += "\u20AC";
          return euros;
        }()}) {
    SCOPED_TRACE(last.size());
    area.Text(rows + last);
    EXPECT_EQ(area.Text(), rows + last);
  }
}

// When a text grows taller than its area, the vertical scroll bar comes up and narrows the
// view; Qt then lays every line of the document out anew. The view narrows while the document
// is as small as it was before the text came in, whichever way the text comes.
struct FillCase {
  const char* reason;
  std::function<void(ui::TextArea&, QPlainTextEdit&, const std::string&)> fill;
};

void PrintTo(const FillCase& row, std::ostream* out) { *out << row.reason; }

class AreaFillTest : public ControlsTest, public testing::WithParamInterface<FillCase> {};

TEST_P(AreaFillTest, TheViewNarrowsBeforeTheTextComesIn) {
  auto& area = Control<ui::TextArea>("Area");
  Apply(area, {{"HasVerticalScrollbar", true}});
  QPlainTextEdit& widget = AreaWidget("Area");
  widget.setFocus();
  // The number of lines the document held at each change of the view's width.
  std::vector<int> lines_at_narrowing;
  struct WidthWatch : QObject {
    std::function<void()> on_width;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Resize) {
        auto* resize = static_cast<QResizeEvent*>(event);
        if (resize->size().width() != resize->oldSize().width()) on_width();
      }
      return false;
    }
  } watch;
  watch.on_width = [&] { lines_at_narrowing.push_back(widget.document()->blockCount()); };
  widget.viewport()->installEventFilter(&watch);

  std::string lines;
  for (int row = 0; row < 500; ++row) lines += std::to_string(row) + "\r";
  GetParam().fill(area, widget, lines);
  ProcessEvents();

  EXPECT_EQ(area.Text(), lines);
  EXPECT_TRUE(widget.verticalScrollBar()->isVisible());
  EXPECT_EQ(lines_at_narrowing, std::vector<int>{1});
  EXPECT_EQ(widget.verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);

  // A text that fits leaves the bar down and the view as wide as it was: narrowing it and
  // widening it again would lay a long line out twice more.
  area.Text("");
  ProcessEvents();
  lines_at_narrowing.clear();
  GetParam().fill(area, widget, std::string(5000, '7'));
  ProcessEvents();
  EXPECT_FALSE(widget.verticalScrollBar()->isVisible());
  EXPECT_EQ(lines_at_narrowing, std::vector<int>{});
}

// After a paste the cursor, behind the pasted text, is in view, also when the text brings up
// both scroll bars.
TEST_F(ControlsTest, PasteEndsWithTheCursorInView) {
  auto& area = Control<ui::TextArea>("Area");
  Apply(area, {{"HasVerticalScrollbar", true}, {"HasHorizontalScrollbar", true}});
  QPlainTextEdit& widget = AreaWidget("Area");
  std::string rows;
  for (int row = 0; row < 100; ++row)
    rows += std::string(100, '7') + "\t" + std::to_string(row) + "\r";
  Paste(widget, QString::fromStdString(rows));
  ProcessEvents();
  ASSERT_TRUE(widget.verticalScrollBar()->isVisible());
  ASSERT_TRUE(widget.horizontalScrollBar()->isVisible());
  EXPECT_TRUE(widget.viewport()->rect().contains(widget.cursorRect()))
      << "cursor at " << widget.cursorRect().y() << ", view " << widget.viewport()->height()
      << " high";
}

const FillCase kFillCases[] = {
    {"Paste",
     [](ui::TextArea&, QPlainTextEdit& widget, const std::string& text) {
       QApplication::clipboard()->setText(QString::fromStdString(text));
       QTest::keyClick(&widget, Qt::Key_V, Qt::ControlModifier);
     }},
    {"SetText",
     [](ui::TextArea& area, QPlainTextEdit&, const std::string& text) { area.Text(text); }},
    {"AppendText",
     [](ui::TextArea& area, QPlainTextEdit&, const std::string& text) { area.AppendText(text); }},
};

INSTANTIATE_TEST_SUITE_P(Rows, AreaFillTest, testing::ValuesIn(kFillCases),
                         [](const auto& info) { return std::string(info.param.reason); });

// --- Copy and paste in a text area, beside Qt's own plain editor ---

// The area's copy offers plain text alone, and its paste inserts the text without Qt's rich
// text path. What they give and take, the cursor and the undo steps stay as Qt's own plain
// editor has them.
struct ClipboardTextCase {
  const char* reason;
  const char* text;  // UTF-8
};

void PrintTo(const ClipboardTextCase& row, std::ostream* out) { *out << row.reason; }

class AreaClipboardTest : public ControlsTest,
                          public testing::WithParamInterface<ClipboardTextCase> {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    reference.resize(200, 100);
    reference.show();
  }
  QString Text() const { return QString::fromUtf8(GetParam().text); }
  // Both editors hold the same text, with the same selection; a negative position counts
  // back from the end of the text, -1 being the end.
  void Hold(const QString& text, int anchor, int position) {
    for (QPlainTextEdit* editor : {&AreaWidget("Area"), &reference}) {
      editor->setPlainText(text);
      const int end = editor->document()->characterCount() - 1;
      QTextCursor cursor = editor->textCursor();
      cursor.setPosition(anchor);
      cursor.setPosition(position < 0 ? end + 1 + position : position, QTextCursor::KeepAnchor);
      editor->setTextCursor(cursor);
    }
  }
  // What a program reading the clipboard gets after a copy.
  static QString Copied() { return QApplication::clipboard()->text(); }

  QPlainTextEdit reference;
};

TEST_P(AreaClipboardTest, CopyOffersThePlainTextAloneAsQtCopiesIt) {
  QPlainTextEdit& area = AreaWidget("Area");
  // The whole text, and a part from inside the first line to inside the last.
  for (const auto& [anchor, position] : {std::pair{0, -1}, std::pair{1, -2}}) {
    SCOPED_TRACE(anchor);
    Hold(Text(), anchor, position);
    reference.copy();
    const QString expected = Copied();

    area.setFocus();
    QTest::keyClick(&area, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Copied(), expected);
    ASSERT_NE(QApplication::clipboard()->mimeData(), nullptr);
    EXPECT_EQ(QApplication::clipboard()->mimeData()->formats(), QStringList{"text/plain"});

    // Cut gives the same, and takes the text out as Qt does.
    QApplication::clipboard()->clear();
    reference.cut();
    QTest::keyClick(&area, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(Copied(), expected);
    EXPECT_EQ(area.document()->toRawText(), reference.document()->toRawText());
  }
}

TEST_P(AreaClipboardTest, PasteInsertsTheTextAsOneUndoStepWithTheCursorAfterIt) {
  QPlainTextEdit& area = AreaWidget("Area");
  struct Start {
    const char* what;
    int anchor, position;
  };
  // Into "12" CR "34": at the start, inside the second line, and over a selection across the
  // line break.
  for (const Start& start :
       {Start{"AtTheStart", 0, 0}, Start{"InsideALine", 4, 4}, Start{"OverASelection", 1, 4}}) {
    SCOPED_TRACE(start.what);
    Hold("12\n34", start.anchor, start.position);
    QApplication::clipboard()->setText(Text());
    reference.paste();
    area.setFocus();
    QTest::keyClick(&area, Qt::Key_V, Qt::ControlModifier);

    EXPECT_EQ(area.document()->toRawText(), reference.document()->toRawText());
    EXPECT_EQ(area.textCursor().position(), reference.textCursor().position());
    EXPECT_FALSE(area.textCursor().hasSelection());

    area.undo();
    reference.undo();
    EXPECT_EQ(area.document()->toRawText(), reference.document()->toRawText());
    EXPECT_EQ(area.toPlainText(), "12\n34");
  }
}

// A paste right after typing is an undo step of its own: one undo takes the pasted text out
// and leaves the typed one.
TEST_P(AreaClipboardTest, PasteAfterTypingIsAnUndoStepOfItsOwn) {
  QPlainTextEdit& area = AreaWidget("Area");
  area.setFocus();
  QTest::keyClicks(&area, "ab");
  QApplication::clipboard()->setText(Text());
  QTest::keyClick(&area, Qt::Key_V, Qt::ControlModifier);
  QTest::keyClick(&area, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(area.toPlainText(), "ab");
  EXPECT_EQ(area.textCursor().position(), 2);
}

const ClipboardTextCase kClipboardTexts[] = {
    {"TableWithCrLines", "1.5\t-2\r3e-4\t\t5\r"},
    {"LfAndCrLfLines", "1\n2\r\n3"},
    {"OneLine", "0.25"},
    {"LineSeparator", "1\u20282"},
    {"ParagraphSeparator", "1\u20292"},
    {"NoBreakSpace", "1\u00A02"},
    {"NonAscii", "\u00E9\t\u20AC\t\U0001F600\r\u05E9\u05DC\u05D5\u05DD"},
    {"EmptyLines", "\r\r1\r\r"},
};

INSTANTIATE_TEST_SUITE_P(Rows, AreaClipboardTest, testing::ValuesIn(kClipboardTexts),
                         [](const auto& info) { return std::string(info.param.reason); });

// --- Limits and tabs ---

TEST_F(ControlsTest, MaximumCharactersAllowedLimitsTypedAndPastedTextInAField) {
  auto& field = Control<ui::TextField>("Field");
  Apply(field, {{"MaximumCharactersAllowed", 2}});
  FieldWidget("Field").setFocus();
  QTest::keyClicks(&FieldWidget("Field"), "123");
  EXPECT_EQ(field.Text(), "12");

  field.Text("");
  Paste(FieldWidget("Field"), "9876");
  EXPECT_EQ(field.Text(), "98");
}

TEST_F(ControlsTest, MaximumCharactersAllowedLimitsTypedAndPastedTextInAnArea) {
  auto& area = Control<ui::TextArea>("Area");
  Apply(area, {{"MaximumCharactersAllowed", 3}});
  QPlainTextEdit& widget = AreaWidget("Area");
  widget.setFocus();
  QTest::keyClicks(&widget, "1234");
  EXPECT_EQ(area.Text(), "123");
  QTest::keyClick(&widget, Qt::Key_Return);
  EXPECT_EQ(area.Text(), "123");

  // A selection typed over is replaced, within the limit.
  widget.selectAll();
  QTest::keyClick(&widget, Qt::Key_9);
  EXPECT_EQ(area.Text(), "9");
  Paste(widget, "abcdef");
  EXPECT_EQ(area.Text(), "9ab");
}

// Limits count characters, not UTF-16 units: an emoji is one character, and no route leaves
// half of one behind. What the user puts in is cut before it goes in, so that one undo takes it
// out again, as it does any paste.
enum class Route { kTyped, kPasted, kPastedFromTheContextMenu, kDropped, kCommitted, kSet };

struct LimitCase {
  const char* reason;
  const char* control;  // "Field" or "Area"
  std::int64_t limit;
  std::string_view before;  // already there, the cursor at its end
  bool selected;            // whether it is selected
  Route route;
  std::string_view input;
  std::string_view after;
};

void PrintTo(const LimitCase& row, std::ostream* out) { *out << row.reason; }

class CharacterLimitTest : public ControlsTest, public testing::WithParamInterface<LimitCase> {
 protected:
  bool InField() const { return GetParam().control == std::string_view("Field"); }
  std::string Text() {
    return InField() ? Control<ui::TextField>("Field").Text()
                     : Control<ui::TextArea>("Area").Text();
  }
  void SetText(std::string_view text) {
    if (InField()) return Control<ui::TextField>("Field").Text(text);
    Control<ui::TextArea>("Area").Text(text);
  }
};

// Chooses Paste in the context menu that a right click on the widget opens.
void PasteFromTheContextMenu(QWidget& widget, const QString& text) {
  QApplication::clipboard()->setText(text);
  QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(2, 2), widget.mapToGlobal(QPoint(2, 2)));
  QApplication::sendEvent(&widget, &click);
  QMenu* menu = nullptr;
  for (QWidget* shown : QApplication::topLevelWidgets())
    if (shown->isVisible() && qobject_cast<QMenu*>(shown)) menu = static_cast<QMenu*>(shown);
  ASSERT_TRUE(menu) << "no context menu";
  QAction* paste = nullptr;
  for (QAction* entry : menu->actions())
    if (entry->text().startsWith(QLineEdit::tr("&Paste"))) paste = entry;
  ASSERT_TRUE(paste) << "no Paste in the context menu";
  menu->close();
  paste->trigger();
}

// Drops the text, dragged from another program, at the end of the widget's text.
void DropAtTheEnd(QWidget& widget, const QString& text) {
  QMimeData data;
  data.setText(text);
  DragAndDrop(widget, QPoint(widget.width() - 4, widget.height() / 2), data, Qt::CopyAction);
}

TEST_P(CharacterLimitTest, KeepsWholeCharactersUpToTheLimitAndOneUndoTakesTheInputOut) {
  const LimitCase& row = GetParam();
  Apply(*window->_ControlByName(row.control), {{"MaximumCharactersAllowed", row.limit}});
  SetText(row.before);
  QWidget* widget = FindControl(*window, row.control);
  widget->setFocus();
  QTest::keyClick(widget, Qt::Key_End, Qt::ControlModifier);
  if (row.selected) QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
  const QString input = QString::fromStdString(std::string(row.input));
  switch (row.route) {
    case Route::kTyped:
      for (char32_t character : input.toUcs4())
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString::fromUcs4(&character, 1),
                            Qt::NoModifier);
      break;
    case Route::kPasted:
      Paste(*widget, input);
      break;
    case Route::kPastedFromTheContextMenu:
      PasteFromTheContextMenu(*widget, input);
      break;
    case Route::kDropped:
      DropAtTheEnd(*widget, input);
      break;
    case Route::kCommitted:
      CommitText(widget, input);
      break;
    case Route::kSet:
      SetText(row.input);
      break;
  }
  EXPECT_EQ(Text(), row.after);
  if (row.route == Route::kSet) return;
  QTest::keyClick(widget, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Text(), row.before) << "after one undo";
}

const LimitCase kLimitCases[] = {
    {"FieldPastedDigitAndEmoji", "Field", 2, "", false, Route::kPasted, "1😀", "1😀"},
    {"FieldPastedThreeEmoji", "Field", 2, "", false, Route::kPasted, "😀😀😀", "😀😀"},
    {"FieldPastedPastTheLimitInsideAnEmoji", "Field", 2, "", false, Route::kPasted, "1😀😀", "1😀"},
    {"FieldPastedAfterText", "Field", 4, "12", false, Route::kPasted, "😀345", "12😀3"},
    {"FieldPastedOverASelection", "Field", 2, "7", true, Route::kPasted, "123456", "12"},
    {"FieldPastedLinesKeepsTheFirst", "Field", 9, "1", false, Route::kPasted, "23\r45", "123"},
    {"FieldPastedFromTheContextMenu", "Field", 2, "7", true, Route::kPastedFromTheContextMenu,
     "123456", "12"},
    {"FieldDropped", "Field", 3, "1", false, Route::kDropped, "2😀45", "12😀"},
    {"FieldTypedEmoji", "Field", 2, "1", false, Route::kTyped, "😀", "1😀"},
    {"FieldTypedIntoAFullField", "Field", 2, "1😀", false, Route::kTyped, "3", "1😀"},
    {"FieldCommittedTwoEmoji", "Field", 2, "1", false, Route::kCommitted, "😀😀", "1😀"},
    {"FieldCommittedOverASelection", "Field", 2, "7", true, Route::kCommitted, "123", "12"},
    {"FieldSetText", "Field", 2, "", false, Route::kSet, "😀😀😀", "😀😀"},
    {"AreaPasted", "Area", 2, "", false, Route::kPasted, "a😀b", "a😀"},
    {"AreaTypedEmoji", "Area", 2, "😀", false, Route::kTyped, "😀", "😀😀"},
    {"AreaTypedIntoAFullArea", "Area", 2, "😀😀", false, Route::kTyped, "x", "😀😀"},
    {"AreaCommitted", "Area", 2, "", false, Route::kCommitted, "😀😀😀", "😀😀"},
};

INSTANTIATE_TEST_SUITE_P(Rows, CharacterLimitTest, testing::ValuesIn(kLimitCases),
                         [](const auto& info) { return std::string(info.param.reason); });

// The field pastes its own way, to cut what does not fit before it goes in; its undo steps are
// still those of Qt's paste: the typing before, the paste and the typing after are one each.
TEST_F(ControlsTest, FieldPasteIsAnUndoStepOfItsOwnAsInAPlainField) {
  QLineEdit reference(window->ContentWidget());
  for (QLineEdit* field : {&FieldWidget("Field"), &reference}) {
    SCOPED_TRACE(field == &reference ? "plain field" : "field");
    field->setFocus();
    QTest::keyClicks(field, "12");
    Paste(*field, "34");
    QTest::keyClicks(field, "56");
    EXPECT_EQ(field->text(), "123456");
    for (const char* after_undo : {"1234", "12", ""}) {
      QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
      EXPECT_EQ(field->text(), after_undo);
    }
  }
}

// Random editing of a field and an area with limits of their own, undo and redo included: each
// holds only what was typed or pasted, within its limit, its cursor within its text. A failing
// sequence names its seed and its keys.
TEST_F(ControlsTest, LimitedControlsEditedAtRandomKeepOnlyWhatFitsAndTheCursorWithinIt) {
  for (auto [name, limit] : {std::pair{"Field", 3}, std::pair{"Area", 5}}) {
    SCOPED_TRACE(name);
    Apply(*window->_ControlByName(name), {{"MaximumCharactersAllowed", limit}});
    QWidget* widget = FindControl(*window, name);
    widget->setFocus();
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
      SetText(name, "");
      ASSERT_EQ(EditChecked(*widget, limit, RandomStrokes(seed, 30)), "") << "seed " << seed;
    }
  }
}

// An area's character limit cuts a drop as a field's does: a drag that must be cut is answered as
// a copy, so that its source keeps the whole text, and one of which nothing fits is refused.
TEST_F(ControlsTest, ALimitedAreaAnswersADragItMustCutAsACopy) {
  auto& area = Control<ui::TextArea>("Area");
  Apply(area, {{"MaximumCharactersAllowed", 4}});
  QWidget& target = *AreaWidget("Area").viewport();
  struct Case {
    const char* what;
    const char* before;
    const char* dropped;
    Qt::DropAction answer;
    const char* after;
  } const cases[] = {
      {"all of it fits", "1", "234", Qt::MoveAction, "1234"},
      {"part of it fits", "1", "23456", Qt::CopyAction, "1234"},
      {"nothing fits", "1234", "5", Qt::IgnoreAction, "1234"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    area.Text(c.before);
    QMimeData data;
    data.setText(c.dropped);
    // Shift asks for a move, as a plain drag from a text area proposes one.
    const auto answers = DragAndDrop(target, QPoint(target.width() - 4, 4), data,
                                     Qt::CopyAction | Qt::MoveAction, Qt::ShiftModifier);
    EXPECT_EQ(answers.move, c.answer) << "moving";
    EXPECT_EQ(answers.drop, c.answer) << "dropped";
    EXPECT_EQ(area.Text(), c.after);
  }
}

// A read-only control tells an input method that it takes no text, so that none composes for it,
// and takes none that is committed all the same. Qt's own field and area say they take it.
TEST_F(ControlsTest, AReadOnlyControlTakesNoInputMethodText) {
  for (const char* name : {"Field", "Area"}) {
    SCOPED_TRACE(name);
    QWidget* widget = FindControl(*window, name);
    widget->setFocus();
    for (bool read_only : {false, true}) {
      Apply(*window->_ControlByName(name), {{"ReadOnly", read_only}});
      SetText(name, "ab");
      QTest::keyClick(widget, Qt::Key_End, Qt::ControlModifier);
      CommitText(widget, "\u00E9");
      const QString text = qobject_cast<QLineEdit*>(widget) ? FieldWidget(name).text()
                                                            : AreaWidget(name).toPlainText();
      EXPECT_EQ(text, read_only ? "ab" : "ab\u00E9") << (read_only ? "read-only" : "editable");
      EXPECT_EQ(widget->inputMethodQuery(Qt::ImEnabled).toBool(), !read_only);
    }
  }
}

TEST_F(ControlsTest, AllowTabsLetsTabBeTypedIntoAnAreaOtherwiseTabMovesTheFocus) {
  auto& area = Control<ui::TextArea>("Area");
  QPlainTextEdit& widget = AreaWidget("Area");

  Apply(area, {{"AllowTabs", true}});
  widget.setFocus();
  QTest::keyClick(&widget, Qt::Key_Tab);
  EXPECT_EQ(area.Text(), "\t");
  EXPECT_EQ(QApplication::focusWidget(), &widget);

  area.Text("");
  Apply(area, {{"AllowTabs", false}});
  widget.setFocus();
  QTest::keyClick(&widget, Qt::Key_Tab);
  EXPECT_EQ(area.Text(), "");
  EXPECT_EQ(QApplication::focusWidget(), FindControl(*window, "Other"));
}

TEST_F(ControlsTest, HideSelectionHidesTheSelectionWhileTheAreaLacksTheFocus) {
  for (bool hide : {true, false}) {
    SCOPED_TRACE(hide ? "HideSelection true" : "HideSelection false");
    auto& area = Control<ui::TextArea>("Area");
    QPlainTextEdit& widget = AreaWidget("Area");
    Apply(area, {{"HideSelection", hide}});
    area.Text("1\t2\r3\t4");
    widget.setFocus();
    widget.selectAll();

    FindControl(*window, "Other")->setFocus();
    EXPECT_EQ(widget.textCursor().hasSelection(), !hide);

    widget.setFocus();
    EXPECT_EQ(widget.textCursor().selectedText().size(), 7) << "the selection comes back";
    EXPECT_EQ(area.Text(), "1\t2\r3\t4");
  }
}

// --- Keys ---

struct KeyCase {
  const char* reason;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  std::vector<std::string> reported;
};

void PrintTo(const KeyCase& row, std::ostream* out) { *out << row.reason; }

class KeyDownTest : public ControlsTest, public testing::WithParamInterface<KeyCase> {};

// The handler discards every key it is given, so a reported key leaves the field, its cursor,
// the clipboard's text and the focus as they were.
TEST_P(KeyDownTest, HandlerReceivesTheKeyTextAndDiscardsTheKey) {
  BindFieldKeys();
  auto& field = Control<ui::TextField>("Field");
  field.Text("xy");
  QLineEdit& widget = FieldWidget("Field");
  widget.setFocus();
  widget.setCursorPosition(1);
  QApplication::clipboard()->setText("pasted");

  QTest::keyClick(&widget, GetParam().key, GetParam().modifiers);

  EXPECT_EQ(window->keys, GetParam().reported);
  if (!GetParam().reported.empty()) {
    EXPECT_EQ(field.Text(), "xy");
    EXPECT_EQ(widget.cursorPosition(), 1);
    EXPECT_EQ(QApplication::focusWidget(), &widget);
  }
}

const KeyCase kKeyCases[] = {
    {"Digit", Qt::Key_7, Qt::NoModifier, {"7"}},
    {"Letter", Qt::Key_A, Qt::NoModifier, {"a"}},
    {"Point", Qt::Key_Period, Qt::NoModifier, {"."}},
    {"Backspace", Qt::Key_Backspace, Qt::NoModifier, {"\x08"}},
    {"Tab", Qt::Key_Tab, Qt::NoModifier, {"\t"}},
    {"Return", Qt::Key_Return, Qt::NoModifier, {"\r"}},
    {"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier, {"\r"}},
    {"Escape", Qt::Key_Escape, Qt::NoModifier, {"\x1b"}},
    {"Left", Qt::Key_Left, Qt::NoModifier, {"\x1c"}},
    {"Right", Qt::Key_Right, Qt::NoModifier, {"\x1d"}},
    {"Up", Qt::Key_Up, Qt::NoModifier, {"\x1e"}},
    {"Down", Qt::Key_Down, Qt::NoModifier, {"\x1f"}},
    {"Delete", Qt::Key_Delete, Qt::NoModifier, {"\x7f"}},
    {"Home", Qt::Key_Home, Qt::NoModifier, {"\x01"}},
    {"End", Qt::Key_End, Qt::NoModifier, {"\x04"}},
    {"PageUp", Qt::Key_PageUp, Qt::NoModifier, {"\x0b"}},
    {"PageDown", Qt::Key_PageDown, Qt::NoModifier, {"\x0c"}},
    {"CtrlVPaste", Qt::Key_V, Qt::ControlModifier, {"\x16"}},
    {"ShiftAloneNotReported", Qt::Key_Shift, Qt::ShiftModifier, {}},
    {"FunctionKeyNotReported", Qt::Key_F1, Qt::NoModifier, {}},
};

INSTANTIATE_TEST_SUITE_P(Rows, KeyDownTest, testing::ValuesIn(kKeyCases),
                         [](const auto& info) { return std::string(info.param.reason); });

TEST_F(ControlsTest, KeysTheHandlerDoesNotDiscardAreTyped) {
  BindFieldKeys();
  window->discard = [](std::string_view key) { return key.size() == 1 && std::isalpha(key[0]); };
  QLineEdit& widget = FieldWidget("Field");
  widget.setFocus();
  QTest::keyClicks(&widget, "1a2b");
  QTest::keyClick(&widget, Qt::Key_Backspace);
  EXPECT_EQ(Control<ui::TextField>("Field").Text(), "1");
  EXPECT_EQ(window->keys, (std::vector<std::string>{"1", "a", "2", "b", "\x08"}));
}

// Text an input method commits (after a dead key, a compose sequence, or from an IME) is typed
// text: its characters reach the handler one by one, and those it discards are dropped.
TEST_F(ControlsTest, CommittedTextReachesTheHandlerCharacterByCharacter) {
  BindFieldKeys();
  window->discard = [](std::string_view key) { return key == "a" || key == "é"; };
  QLineEdit& widget = FieldWidget("Field");
  widget.setFocus();
  CommitText(&widget, "1a😀é2");
  EXPECT_EQ(window->keys, (std::vector<std::string>{"1", "a", "😀", "é", "2"}));
  EXPECT_EQ(Control<ui::TextField>("Field").Text(), "1😀2");
}

struct BindingCase {
  const char* reason;
  const char* control;
  const char* event;
  std::function<ui::Delegate(ProbeWnd*)> delegate;
};

void PrintTo(const BindingCase& row, std::ostream* out) { *out << row.reason; }

class BindingTest : public ControlsTest, public testing::WithParamInterface<BindingCase> {};

TEST_P(BindingTest, WrongEventOrSignatureRaises) {
  const BindingCase& row = GetParam();
  EXPECT_THROW(ui::RuntimeAddEventHandler(*window->_ControlByName(row.control), row.event,
                                          row.delegate(window.get())),
               ui::RuntimeException);
}

const BindingCase kBindingCases[] = {
    {"EventTheClassDoesNotHave", "Field", "Action",
     [](ProbeWnd* w) {
       return ui::RuntimeCreateDelegate(w, &ProbeWnd::Field_KeyDown,
                                        "( TextField, String ) as Boolean");
     }},
    {"LabelHasNoEvents", "Caption", "Action",
     [](ProbeWnd* w) {
       return ui::RuntimeCreateDelegate(w, &ProbeWnd::Button_Action, "( PushButton )");
     }},
    {"SignatureTextOfAnotherEvent", "Field", "KeyDown",
     [](ProbeWnd* w) {
       return ui::RuntimeCreateDelegate(w, &ProbeWnd::Button_Action, "( PushButton )");
     }},
    {"MethodOfAnotherTypeUnderTheRightText", "Button", "Action",
     [](ProbeWnd* w) {
       return ui::RuntimeCreateDelegate(w, &ProbeWnd::Ticker_Action, "( PushButton )");
     }},
};

INSTANTIATE_TEST_SUITE_P(Rows, BindingTest, testing::ValuesIn(kBindingCases),
                         [](const auto& info) { return std::string(info.param.reason); });

// --- Clicks ---

TEST_F(ControlsTest, ButtonClickRunsItsActionHandler) {
  BindButton("Button");
  QTest::mouseClick(FindControl(*window, "Button"), Qt::LeftButton);
  QTest::mouseClick(FindControl(*window, "Button"), Qt::LeftButton);
  EXPECT_EQ(window->pushes, 2);
}

// A canvas's MouseDown gets the point in the canvas; a click it does not take goes on to the
// window's MouseDown, at the point in the window's content.
TEST_F(ControlsTest, CanvasMouseDownTakesTheClickOrPassesItToTheWindow) {
  ui::RuntimeAddEventHandler(Control<ui::Canvas>("Logo"), "MouseDown",
                             ui::RuntimeCreateDelegate(window.get(), &ProbeWnd::Logo_MouseDown,
                                                       "( Canvas, Integer, Integer ) as Boolean"));
  QWidget* logo = FindControl(*window, "Logo");
  QTest::mouseClick(logo, Qt::LeftButton, {}, QPoint(5, 6));
  window->logo_takes_clicks = false;
  QTest::mouseClick(logo, Qt::LeftButton, {}, QPoint(7, 8));
  EXPECT_EQ(window->clicks, (std::vector<std::string>{"Logo 5,6", "Logo 7,8", "Window 257,108"}));
}

// --- The default button ---

struct DefaultButtonCase {
  const char* reason;
  // The entries of the buttons' streams, in the order they are applied.
  std::vector<std::pair<const char*, ui::Property>> entries;
  const char* typed_in;  // the control that has the focus
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  bool handler_discards;  // whether the field's KeyDown handler discards the key
  std::vector<std::string> drawn_default;
  std::vector<std::string> pushed;
};

void PrintTo(const DefaultButtonCase& row, std::ostream* out) { *out << row.reason; }

class DefaultButtonTest : public ControlsTest,
                          public testing::WithParamInterface<DefaultButtonCase> {};

// A second button after the first, both bound to the recording handler.
TEST_P(DefaultButtonTest, IsTheLastOneMadeDefaultAndReturnInATextFieldPressesIt) {
  const DefaultButtonCase& row = GetParam();
  AddControl<ui::PushButton>(*window, "Second",
                             {{"Left", 250}, {"Top", 40}, {"Width", 80}, {"Height", 24}});
  for (const char* name : {"Button", "Second"}) BindButton(name);
  BindFieldKeys();
  window->discard = [&row](std::string_view) { return row.handler_discards; };
  for (const auto& [name, entry] : row.entries) Apply(Control<ui::PushButton>(name), {entry});

  QWidget* focus = FindControl(*window, row.typed_in);
  focus->setFocus();
  QTest::keyClick(focus, row.key, row.modifiers);

  std::vector<std::string> drawn;
  for (const char* name : {"Button", "Second"})
    if (qobject_cast<QPushButton*>(FindControl(*window, name))->isDefault()) drawn.push_back(name);
  EXPECT_EQ(drawn, row.drawn_default);
  EXPECT_EQ(window->pushed, row.pushed);
  if (std::string_view(row.typed_in) == "Area") {
    EXPECT_EQ(Control<ui::TextArea>("Area").Text(), "\r");
  }
}

const DefaultButtonCase kDefaultButtonCases[] = {
    {"ReturnPressesTheLastOfTwoDefaults",
     {{"Button", {"Default", true}}, {"Second", {"Default", true}}},
     "Field",
     Qt::Key_Return,
     Qt::NoModifier,
     false,
     {"Second"},
     {"Second"}},
    {"KeypadEnterPressesItToo",
     {{"Button", {"Default", true}}, {"Second", {"Default", true}}},
     "Other",
     Qt::Key_Enter,
     Qt::KeypadModifier,
     false,
     {"Second"},
     {"Second"}},
    {"ALaterButtonThatIsNotDefaultLeavesTheFirst",
     {{"Button", {"Default", true}}, {"Second", {"Default", false}}},
     "Field",
     Qt::Key_Return,
     Qt::NoModifier,
     false,
     {"Button"},
     {"Button"}},
    {"DefaultTakenBackLeavesNone",
     {{"Button", {"Default", true}}, {"Button", {"Default", false}}},
     "Field",
     Qt::Key_Return,
     Qt::NoModifier,
     false,
     {},
     {}},
    // As a click would not press it.
    {"ADisabledDefaultIsNotPressed",
     {{"Button", {"Default", true}}, {"Button", {"Enabled", false}}},
     "Field",
     Qt::Key_Return,
     Qt::NoModifier,
     false,
     {"Button"},
     {}},
    {"AHiddenDefaultIsNotPressed",
     {{"Button", {"Default", true}}, {"Button", {"Visible", false}}},
     "Field",
     Qt::Key_Return,
     Qt::NoModifier,
     false,
     {"Button"},
     {}},
    {"ReturnTheKeyDownHandlerDiscardsPressesNothing",
     {{"Button", {"Default", true}}, {"Second", {"Default", true}}},
     "Field",
     Qt::Key_Return,
     Qt::NoModifier,
     true,
     {"Second"},
     {}},
    {"ReturnInATextAreaIsALineBreak",
     {{"Button", {"Default", true}}, {"Second", {"Default", true}}},
     "Area",
     Qt::Key_Return,
     Qt::NoModifier,
     false,
     {"Second"},
     {}},
};

INSTANTIATE_TEST_SUITE_P(Rows, DefaultButtonTest, testing::ValuesIn(kDefaultButtonCases),
                         [](const auto& info) { return std::string(info.param.reason); });

// --- Timer ---

class TimerTest : public ControlsTest {
 protected:
  ui::Timer& AddTimer(std::initializer_list<ui::Property> stream) {
    auto timer = window->__New<ui::Timer>();
    timer->Constructor();
    window->_AddControl("Ticker", timer);
    ui::RuntimeAddEventHandler(
        *timer, "Action",
        ui::RuntimeCreateDelegate(window.get(), &ProbeWnd::Ticker_Action, "( Timer )"));
    Apply(*timer, stream);
    return *timer;
  }
};

// In real time, within tolerant bounds: not much before the period, and with room for a loaded
// machine, within six periods.
TEST_F(TimerTest, RunModeOneFiresOnceAfterThePeriodThenIsOff) {
  constexpr int kPeriod = 250;
  QElapsedTimer clock;
  clock.start();
  ui::Timer& timer = AddTimer({{"Period", kPeriod}, {"RunMode", 1}});
  EXPECT_TRUE(timer.IsArmed());
  ASSERT_TRUE(QTest::qWaitFor([&] { return window->ticks > 0; }, 20 * kPeriod));
  const qint64 elapsed = clock.elapsed();
  EXPECT_GE(elapsed, kPeriod * 9 / 10);
  EXPECT_LT(elapsed, 6 * kPeriod);
  QTest::qWait(2 * kPeriod);
  EXPECT_EQ(window->ticks, 1);
  EXPECT_EQ(timer.RunMode(), 0);
  EXPECT_FALSE(timer.IsArmed());
}

// Setting the period after the mode arms the timer anew with the new period.
TEST_F(TimerTest, StreamSettingTheModeBeforeThePeriodRunsOnTheStreamsPeriod) {
  AddTimer({{"RunMode", 1}, {"Period", 20}});
  QTest::qWait(300);
  EXPECT_EQ(window->ticks, 1);
}

TEST_F(TimerTest, RunModeZeroNeverFires) {
  ui::Timer& timer = AddTimer({{"Period", 20}, {"RunMode", 0}});
  EXPECT_FALSE(timer.IsArmed());
  QTest::qWait(100);
  EXPECT_EQ(window->ticks, 0);
}

TEST_F(TimerTest, RunModeTwoRepeatsUntilTurnedOff) {
  ui::Timer& timer = AddTimer({{"Period", 20}, {"RunMode", 2}});
  EXPECT_TRUE(QTest::qWaitFor([&] { return window->ticks >= 3; }, 2000));
  EXPECT_TRUE(timer.IsArmed());
  timer.RunMode(0);
  const int ticks = window->ticks;
  QTest::qWait(100);
  EXPECT_EQ(window->ticks, ticks);
}

TEST_F(TimerTest, FireRunsNowAndTurnsOnlyASingleShotTimerOff) {
  ui::Timer& once = AddTimer({{"Period", 60000}, {"RunMode", 1}});
  once.Fire();
  EXPECT_EQ(window->ticks, 1);
  EXPECT_EQ(once.RunMode(), 0);
  EXPECT_FALSE(once.IsArmed());

  once.RunMode(2);
  once.Fire();
  EXPECT_EQ(window->ticks, 2);
  EXPECT_EQ(once.RunMode(), 2);
  EXPECT_TRUE(once.IsArmed());
}

struct ClosedTimerCase {
  const char* reason;
  std::int64_t run_mode;
  int ticks;  // how often it fires once its window is closed
};

void PrintTo(const ClosedTimerCase& row, std::ostream* out) { *out << row.reason; }

class ClosedWindowTimerTest : public TimerTest,
                              public testing::WithParamInterface<ClosedTimerCase> {};

// The user closes the program's only window with its close box while the program runs. A
// repeating timer stops with its window. A one-shot timer still counting fires as it would have,
// since it may bring another window (a splash screen's does); only then, with no window shown,
// does the program end, with 0.
TEST_P(ClosedWindowTimerTest, FiresOnlyIfOneShotAndTheProgramEndsOnceNothingCanShowAWindow) {
  ui::Timer& timer = AddTimer({{"Period", 50}, {"RunMode", GetParam().run_mode}});
  QEventLoop program;
  QTimer::singleShot(0, [&] { window->Widget()->close(); });
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(98); });
  guard.start(10000);
  EXPECT_EQ(program.exec(), 0);
  EXPECT_EQ(ui::QuitCode(), 0);
  EXPECT_EQ(window->ticks, GetParam().ticks) << "at the end";
  EXPECT_FALSE(timer.IsArmed());
  QTest::qWait(100);
  EXPECT_EQ(window->ticks, GetParam().ticks);
}

const ClosedTimerCase kClosedTimers[] = {
    {"OneShotStillCounting", 1, 1},
    {"Repeating", 2, 0},
};

INSTANTIATE_TEST_SUITE_P(Modes, ClosedWindowTimerTest, testing::ValuesIn(kClosedTimers),
                         [](const auto& info) { return std::string(info.param.reason); });

// --- Look ---

struct AlignmentCase {
  const char* reason;
  const char* control;
  std::int64_t code;
  Qt::Alignment horizontal;
};

void PrintTo(const AlignmentCase& row, std::ostream* out) { *out << row.reason; }

class AlignmentTest : public ControlsTest, public testing::WithParamInterface<AlignmentCase> {};

TEST_P(AlignmentTest, TextAlignmentCodeGivesTheHorizontalAlignment) {
  const AlignmentCase& row = GetParam();
  Apply(*window->_ControlByName(row.control), {{"TextAlignment", row.code}});
  QWidget* widget = FindControl(*window, row.control);
  Qt::Alignment alignment;
  if (auto* label = qobject_cast<QLabel*>(widget)) alignment = label->alignment();
  if (auto* field = qobject_cast<QLineEdit*>(widget)) alignment = field->alignment();
  if (auto* area = qobject_cast<QPlainTextEdit*>(widget))
    alignment = area->document()->defaultTextOption().alignment();
  EXPECT_EQ(alignment & Qt::AlignHorizontal_Mask, row.horizontal);
}

const AlignmentCase kAlignmentCases[] = {
    {"LabelDefault", "Caption", 0, Qt::AlignLeft},
    {"LabelLeft", "Caption", 1, Qt::AlignLeft},
    {"LabelCentred", "Caption", 2, Qt::AlignHCenter},
    {"LabelRight", "Caption", 3, Qt::AlignRight},
    {"LabelAnyOtherLeft", "Caption", 4, Qt::AlignLeft},
    {"FieldDefault", "Field", 0, Qt::AlignLeft},
    {"FieldLeft", "Field", 1, Qt::AlignLeft},
    {"FieldCentred", "Field", 2, Qt::AlignHCenter},
    {"FieldRight", "Field", 3, Qt::AlignRight},
    {"AreaLeft", "Area", 1, Qt::AlignLeft},
    {"AreaCentred", "Area", 2, Qt::AlignHCenter},
    {"AreaRight", "Area", 3, Qt::AlignRight},
};

INSTANTIATE_TEST_SUITE_P(Rows, AlignmentTest, testing::ValuesIn(kAlignmentCases),
                         [](const auto& info) { return std::string(info.param.reason); });

TEST_F(ControlsTest, ColourBytesAreRedGreenBlueAlphaAndFontSizesArePixels) {
  auto& caption = Control<ui::Label>("Caption");
  Apply(caption, {{"TextColor", ui::Color{0xFF, 0x80, 0x00, 0x00}},
                  {"FontName", "Courier"},
                  {"FontSize", 14.0f}});
  QWidget* label = FindControl(*window, "Caption");
  EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0xFF, 0x80, 0x00, 0xFF));
  EXPECT_EQ(label->font().pixelSize(), 14);
  // "Courier" is the fixed font, in which numbers line up: the digits and the widest and
  // narrowest letters all advance alike, whichever font the machine gives for it.
  const QFontMetricsF metrics(label->font());
  for (QChar glyph : QStringLiteral("0123456789WMil."))
    EXPECT_EQ(metrics.horizontalAdvance(glyph), metrics.horizontalAdvance(QChar('0')))
        << "'" << glyph.toLatin1() << "' in " << QFontInfo(label->font()).family().toStdString();

  Apply(Control<ui::TextArea>("Area"), {{"BackgroundColor", ui::Color{0x00, 0x00, 0xFF, 0x80}}});
  EXPECT_EQ(FindControl(*window, "Area")->palette().color(QPalette::Base),
            QColor(0x00, 0x00, 0xFF, 0x7F));

  Apply(Control<ui::TextField>("Field"), {{"FontName", "System"}, {"FontSize", 0}});
  EXPECT_EQ(FindControl(*window, "Field")->font().family(), QApplication::font().family());
}

}  // namespace
