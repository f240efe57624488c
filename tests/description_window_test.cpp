// The Description window through the paths a user takes: its build and its text, a text that
// cannot be changed, a text area that follows the window's size, File > Print to a PDF file
// through a substituted print dialog, and every menu command chosen by name.

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMainWindow>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "resources/texts.h"
#include "tests/support/gui_test.h"
#include "tests/support/pdf_text.h"
#include "tests/support/window_classes.h"
#include "ui/controls.h"
#include "ui/exceptions.h"
#include "ui/menu.h"
#include "ui/printing.h"
#include "ui/runtime.h"
#include "windows/about/AboutWnd.h"
#include "windows/description/DescriptionWnd.h"
#include "windows/description/MenuBar2.h"
#include "windows/main/ControlWnd.h"

namespace {

using dolvane::DescriptionWnd;
using testing_support::ChooseMenuItem;
using testing_support::FindControl;
using testing_support::FindMenuAction;
using testing_support::MenuItemEnabled;
using testing_support::PdfPageCount;
using testing_support::PdfPageLines;
using testing_support::PdfTitle;
using testing_support::PdfWords;
using testing_support::Words;

// Fixture for the Description window: each test starts with the shared window shown and the print
// dialog replaced, so a print writes a PDF into a temporary folder that lives as long as the
// fixture.
class DescriptionWindowTest : public testing_support::GuiTest {
 protected:
  // Runs once for the suite, before any test's SetUp opens a window.
  static void SetUpTestSuite() { testing_support::InitWindowClasses(); }

  void SetUp() override {
    GuiTest::SetUp();
    // Stops the test at once if the temporary folder could not be created, since every print path
    // of the fixture lies inside it.
    ASSERT_TRUE(folder_.isValid());
    pdf_path = folder_.filePath("description.pdf");
    // The print dialog, answered as the user would: cancelled, or confirmed for a PDF file.
    ui::seams::SetPrintDialog(
        [this](const ui::PrinterSetup& setup) -> std::shared_ptr<ui::Graphics> {
          // Counted on both answers, so a cancelled dialog still counts as shown once.
          ++dialogs_shown;
          if (cancel_print) return nullptr;
          // Reads pdf_path through this at each print, so a test that changes the path afterwards
          // redirects the output, as the failure cases do with unusable paths.
          return ui::PdfGraphics(pdf_path.toStdString(), setup);
        });
    // Shown and flushed through the event loop before any test body, so geometry and focus checks
    // see the laid-out window.
    window = dolvane::shared::DescriptionWnd();
    window->Show();
    ProcessEvents();
  }

  void TearDown() override {
    // Lets go of the fixture's hold on the window before the substitute dialog is removed and the
    // base fixture tears down.
    window.reset();
    // An empty function clears the substitute, so no later test reaches this fixture's folder
    // through it.
    ui::seams::SetPrintDialog({});
    GuiTest::TearDown();
  }

  // Null if no control of that name exists or it is not a QPlainTextEdit; callers that need it
  // assert first.
  QPlainTextEdit* Area() const {
    return qobject_cast<QPlainTextEdit*>(FindControl(*window, "DescribeFld2"));
  }

  // Resizes the window so that its content area would be width x height.
  void ResizeContent(int width, int height) {
    QWidget* top = window->Widget();
    QWidget* content = window->ContentWidget();
    // Adds the frame around the content to the asked size: if the top widget is 29 units taller
    // than its content, asking for a height of 800 resizes it to 829.
    top->resize(top->width() + width - content->width(),
                top->height() + height - content->height());
    ProcessEvents();
  }

  // The height of the area's text laid out 540 points wide in its own font.
  double LaidOutHeight(const QString& text) const {
    QPdfWriter device(folder_.filePath("measure.pdf"));
    // A PDF device at 72 dots per inch gives the document the font metrics of the printed file, so
    // the height comes out in points and can be compared with the page count that printing
    // produced.
    device.setResolution(72);
    QTextDocument document;
    document.documentLayout()->setPaintDevice(&device);
    // No document margin, so the height is that of the text alone.
    document.setDocumentMargin(0);
    document.setDefaultFont(Area()->font());
    document.setPlainText(text);
    document.setTextWidth(540);
    return document.size().height();
  }

  std::shared_ptr<DescriptionWnd> window;
  QString pdf_path;
  int dialogs_shown = 0;
  bool cancel_print = false;

 private:
  QTemporaryDir folder_;
};

// Checks the built window against both layout streams and against the menu bar the class shares.
TEST_F(DescriptionWindowTest, BuildsAsItsLayoutSays) {
  EXPECT_EQ(window->ClassName(), "DescriptionWnd.DescriptionWnd");
  EXPECT_TRUE(window->IsVisible());
  EXPECT_EQ(window->Widget()->windowTitle(), "Description");
  EXPECT_EQ(window->MenuBar(), dolvane::shared::MenuBar2());
  ASSERT_TRUE(FindMenuAction(*window, "PrintMenuItem"));
  EXPECT_EQ(FindMenuAction(*window, "PrintMenuItem")->text(), "Print");

  QWidget* content = window->ContentWidget();
  EXPECT_EQ(content->size(), QSize(427, 491));
  EXPECT_EQ(content->minimumSize(), QSize(64, 64));
  const Qt::WindowFlags flags = window->Widget()->windowFlags();
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);

  QPlainTextEdit* area = Area();
  ASSERT_TRUE(area);
  EXPECT_EQ(window->DescribeFld2(), window->_ControlByName("DescribeFld2"));
  EXPECT_EQ(area->accessibleName(), "DescribeFld2");
  // The stored geometry: one unit outside the left and top edges, and 429 wide against a 427-wide
  // content area.
  EXPECT_EQ(area->geometry(), QRect(-1, -1, 429, 476));
  EXPECT_TRUE(area->isReadOnly());
  EXPECT_EQ(area->lineWrapMode(), QPlainTextEdit::WidgetWidth);
  EXPECT_EQ(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(area->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
  EXPECT_NE(area->frameShape(), QFrame::NoFrame);
  EXPECT_TRUE(area->tabChangesFocus());
  EXPECT_FALSE(area->testAttribute(Qt::WA_MacShowFocusRect));
  EXPECT_EQ(area->font().pixelSize(), 12);
}

// The wording of the text itself is checked where the text is defined; here the window must
// show exactly that text, line for line.
TEST_F(DescriptionWindowTest, ShowsTheDescriptionText) {
  EXPECT_EQ(window->DescribeFld2()->Text(), dolvane::texts::kDescription);
  // kDescription has 16 lines separated by single CRs and no trailing CR, so the area holds
  // exactly 16 blocks.
  EXPECT_EQ(Area()->document()->blockCount(), 16);
}

TEST_F(DescriptionWindowTest, TheUserCannotChangeTheText) {
  QPlainTextEdit* area = Area();
  QTest::mouseClick(area->viewport(), Qt::LeftButton);
  ASSERT_EQ(QApplication::focusWidget(), area);
  QApplication::clipboard()->setText("pasted");

  // Typing, editing keys and the paste, select-all and cut shortcuts all go to the focused area;
  // none of them may change the stored text.
  QTest::keyClicks(area, "typed");
  for (int key : {Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Tab})
    QTest::keyClick(area, Qt::Key(key));
  area->setFocus();
  QTest::keyClick(area, Qt::Key_V, Qt::ControlModifier);
  QTest::keyClick(area, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(area, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(window->DescribeFld2()->Text(), dolvane::texts::kDescription);

  // The Edit menu offers only Copy on the selected text of the read-only area.
  area->setFocus();
  area->selectAll();
  struct Row {
    const char* item;
    bool enabled;
  } const rows[] = {{"EditUndo", false},
                    {"EditCut", false},
                    {"EditCopy", true},
                    {"EditPaste", false},
                    {"EditClear", false}};
  for (const auto& row : rows)
    EXPECT_EQ(MenuItemEnabled(*window, row.item), row.enabled) << row.item;
  // Copy puts the selection from selectAll on the clipboard, and that text starts with the product
  // name.
  EXPECT_TRUE(ChooseMenuItem(*window, "EditCopy"));
  EXPECT_TRUE(QApplication::clipboard()->text().startsWith("Dolvane"));
  EXPECT_EQ(window->DescribeFld2()->Text(), dolvane::texts::kDescription);
}

TEST_F(DescriptionWindowTest, TheTextAreaFollowsTheWindowSize) {
  struct Case {
    const char* name;
    QSize asked, content;
  } const cases[] = {
      {"grown", {700, 800}, {700, 800}},
      {"shrunk", {200, 150}, {200, 150}},
      {"below the minimum", {20, 10}, {64, 64}},
      {"back to its stored size", {427, 491}, {427, 491}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The below-the-minimum case shows the clamp: asking 20 by 10 leaves the content at 64 by 64,
    // so the area must sit at -1, -1 with a size of 66 by 49.
    ResizeContent(c.asked.width(), c.asked.height());
    ASSERT_EQ(window->ContentWidget()->size(), c.content);
    // One unit past the left, top and right edges, 16 units free at the bottom.
    EXPECT_EQ(Area()->geometry(), QRect(-1, -1, c.content.width() + 2, c.content.height() - 15));
  }
}

TEST_F(DescriptionWindowTest, PrintWritesTheWholeDescription) {
  ASSERT_TRUE(ChooseMenuItem(*window, "PrintMenuItem"));
  EXPECT_EQ(dialogs_shown, 1);
  // Measured on the area's current text rather than on the constant, so the expectation follows
  // whatever the area shows.
  const double height = LaidOutHeight(Area()->toPlainText());
  // One page per 720 points of laid-out height, rounded up: a height of 1500 gives ceil(2.08) = 3
  // pages.
  EXPECT_EQ(PdfPageCount(pdf_path), int(std::ceil(height / 720)));
  EXPECT_EQ(PdfWords(pdf_path), Words(Area()->toPlainText()));
  // The job is named after the window, and the file carries that name as its title.
  EXPECT_EQ(PdfTitle(pdf_path), "Description");
  EXPECT_EQ(window->DescribeFld2()->Text(), dolvane::texts::kDescription);
  EXPECT_TRUE(messages.empty());
}

// Each block fills a page of its own, and no line is cut or printed twice.
TEST_F(DescriptionWindowTest, ATextOfThreeBlocksPrintsThreePages) {
  const int per_page = int(720 / LaidOutHeight("Line"));
  const int count = 2 * per_page + per_page / 2;
  std::string text;
  // Joins the lines with CRs and no trailing CR, the separator the program's own texts use.
  for (int i = 1; i <= count; ++i) text += (i > 1 ? "\r" : "") + ("Line " + std::to_string(i));
  window->DescribeFld2()->Text(text);

  ASSERT_TRUE(ChooseMenuItem(*window, "PrintMenuItem"));
  ASSERT_EQ(PdfPageCount(pdf_path), 3);
  for (int page = 1; page <= 3; ++page) {
    const QStringList lines = PdfPageLines(pdf_path, page);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), QString("Line %1").arg((page - 1) * per_page + 1)) << page;
  }
  EXPECT_EQ(PdfWords(pdf_path), Words(Area()->toPlainText()));
}

TEST_F(DescriptionWindowTest, ACancelledPrintDialogPrintsNothing) {
  cancel_print = true;
  ASSERT_TRUE(ChooseMenuItem(*window, "PrintMenuItem"));
  EXPECT_EQ(dialogs_shown, 1);
  // A nil graphics from the dialog means no file is created at all, and nothing is reported.
  EXPECT_FALSE(QFile::exists(pdf_path));
  EXPECT_TRUE(messages.empty());
  EXPECT_FALSE(window->IsClosed());
}

TEST_F(DescriptionWindowTest, ThePrintShortcutPrints) {
  // Ctrl+P on the top-level widget prints as the menu item does, showing the dialog once, and the
  // description comes out as one page.
  QTest::keyClick(window->Widget(), Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(dialogs_shown, 1);
  EXPECT_EQ(PdfPageCount(pdf_path), 1);
}

// The user reads what failed and the system's reason first; the class follows as a detail.
TEST_F(DescriptionWindowTest, APrintThatFailsIsReported) {
  struct Case {
    const char* name;
    const char* path;
    std::string lead;
  } const cases[] = {
      {"the job cannot start", "/nonexistent-folder/description.pdf",
       std::string("The job could not be printed: the printer could not start it (") +
           std::strerror(ENOENT) + ")."},
      {"the job cannot be written", "/dev/full",
       std::string("The job could not be printed: the printer could not write it (") +
           std::strerror(ENOSPC) + ")."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    messages.clear();
    // The dialog lambda reads this path, so each case sends the PDF writer somewhere it cannot
    // work: a missing folder fails at the start with ENOENT, and /dev/full fails on writing with
    // ENOSPC.
    pdf_path = c.path;
    ASSERT_TRUE(ChooseMenuItem(*window, "PrintMenuItem"));
    // Reported once: the end of the job does not report it again.
    ProcessEvents();
    ASSERT_EQ(messages.size(), 1u);
    // Only the first line of the message is compared with the lead; the class name is looked for
    // anywhere in it.
    EXPECT_EQ(messages[0].substr(0, messages[0].find('\n')), c.lead);
    EXPECT_NE(messages[0].find("RuntimeException"), std::string::npos) << messages[0];
    EXPECT_FALSE(window->IsClosed());
  }
}

TEST_F(DescriptionWindowTest, TheItemAccessorsFindTheirItems) {
  using Accessor = std::function<std::shared_ptr<ui::MenuItem>(DescriptionWnd&)>;
  const std::pair<std::string_view, Accessor> accessors[] = {
      {"UntitledMenu2", [](DescriptionWnd& w) { return w.UntitledMenu2(); }},
      {"WindowMenu", [](DescriptionWnd& w) { return w.WindowMenu(); }},
      {"UntitledMenu3", [](DescriptionWnd& w) { return w.UntitledMenu3(); }},
      {"UntitledMenu4", [](DescriptionWnd& w) { return w.UntitledMenu4(); }},
      {"ControlMenuItem", [](DescriptionWnd& w) { return w.ControlMenuItem(); }},
      {"EditMenu", [](DescriptionWnd& w) { return w.EditMenu(); }},
      {"UntitledMenu5", [](DescriptionWnd& w) { return w.UntitledMenu5(); }},
      {"EditClear", [](DescriptionWnd& w) { return w.EditClear(); }},
      {"EditPaste", [](DescriptionWnd& w) { return w.EditPaste(); }},
      {"EditCopy", [](DescriptionWnd& w) { return w.EditCopy(); }},
      {"EditCut", [](DescriptionWnd& w) { return w.EditCut(); }},
      {"UntitledMenu0", [](DescriptionWnd& w) { return w.UntitledMenu0(); }},
      {"EditUndo", [](DescriptionWnd& w) { return w.EditUndo(); }},
      {"FileMenu", [](DescriptionWnd& w) { return w.FileMenu(); }},
      {"UntitledMenu6", [](DescriptionWnd& w) { return w.UntitledMenu6(); }},
      {"FileQuit", [](DescriptionWnd& w) { return w.FileQuit(); }},
      {"CloseMenuItem", [](DescriptionWnd& w) { return w.CloseMenuItem(); }},
      {"PrintMenuItem", [](DescriptionWnd& w) { return w.PrintMenuItem(); }},
      {"UntitledMenu1", [](DescriptionWnd& w) { return w.UntitledMenu1(); }},
  };
  for (const auto& [name, accessor] : accessors) {
    auto item = accessor(*window);
    ASSERT_TRUE(item) << name;
    EXPECT_EQ(item->Name(), name);
  }
  // With the bar removed, an item accessor has nothing to look in and throws NilObjectException
  // instead of returning nil.
  window->MenuBar(nullptr);
  EXPECT_THROW(window->PrintMenuItem(), ui::NilObjectException);
}

TEST_F(DescriptionWindowTest, EnablingLeavesTheThreeCommandsOn) {
  // Disables the three items directly; the menu's own enabling must still report all three, and
  // FileQuit, as enabled.
  for (auto item : {window->ControlMenuItem(), window->PrintMenuItem(), window->CloseMenuItem()})
    item->Enabled(false);
  for (const char* name : {"ControlMenuItem", "PrintMenuItem", "CloseMenuItem", "FileQuit"})
    EXPECT_TRUE(MenuItemEnabled(*window, name)) << name;
}

TEST_F(DescriptionWindowTest, OpeningTwiceGivesOneWindow) {
  auto again = dolvane::shared::DescriptionWnd();
  again->Show();
  EXPECT_EQ(again, window);
  int open = 0;
  // Each comparison adds 1 or 0, counting the open windows of this class; the second accessor call
  // must not have built another.
  for (const auto& w : ui::OpenWindows()) open += w->ClassName() == DescriptionWnd::kClassName;
  EXPECT_EQ(open, 1);
}

// Closing the window ends only the window; the next one is new, under the same bar, and its
// commands work again.
TEST_F(DescriptionWindowTest, ClosingLeavesTheProgramRunning) {
  auto main_window = dolvane::shared::ControlWnd();
  // Covers both the Close menu command and a platform close of the top-level widget.
  const std::function<void(DescriptionWnd&)> ways_to_close[] = {
      [](DescriptionWnd& w) { ASSERT_TRUE(ChooseMenuItem(w, "CloseMenuItem")); },
      [](DescriptionWnd& w) { w.Widget()->close(); },
  };
  for (const auto& close : ways_to_close) {
    auto closing = dolvane::shared::DescriptionWnd();
    const auto bar = closing->MenuBar();
    close(*closing);
    ProcessEvents();
    EXPECT_TRUE(closing->IsClosed());
    // After the close, ui::_GetImplicitWindow finds no window of the class, while the main window
    // stays open and no quit code is set.
    EXPECT_FALSE(ui::_GetImplicitWindow(DescriptionWnd::kClassName));
    EXPECT_FALSE(main_window->IsClosed());
    EXPECT_FALSE(ui::QuitCode());

    auto reopened = dolvane::shared::DescriptionWnd();
    EXPECT_NE(reopened, closing);
    // The new window is built under the same menu bar object that the closed one had.
    EXPECT_EQ(reopened->MenuBar(), bar);
    EXPECT_EQ(reopened->DescribeFld2()->Text(), dolvane::texts::kDescription);
    EXPECT_TRUE(MenuItemEnabled(*reopened, "PrintMenuItem"));
  }
}

TEST_F(DescriptionWindowTest, ControlBringsTheMainWindowForward) {
  // With no main window open, Control builds one.
  ASSERT_TRUE(ChooseMenuItem(*window, "ControlMenuItem"));
  ProcessEvents();
  // Looked up through ui::_GetImplicitWindow rather than the shared accessor, so the check cannot
  // build a main window itself.
  auto main_window = std::dynamic_pointer_cast<dolvane::ControlWnd>(
      ui::_GetImplicitWindow(dolvane::ControlWnd::kClassName));
  ASSERT_TRUE(main_window);
  EXPECT_TRUE(main_window->IsVisible());

  window->Show();
  ProcessEvents();
  // Puts the Description window in front, so the second Control command has to bring the main
  // window forward from behind it.
  ASSERT_EQ(QApplication::activeWindow(), window->Widget());
  ASSERT_TRUE(ChooseMenuItem(*window, "ControlMenuItem"));
  ProcessEvents();
  EXPECT_EQ(QApplication::activeWindow(), main_window->Widget());
  EXPECT_EQ(dolvane::shared::ControlWnd(), main_window);
  int main_windows = 0;
  for (const auto& w : ui::OpenWindows())
    main_windows += w->ClassName() == dolvane::ControlWnd::kClassName;
  // The second Control reused the existing main window instead of building another, and the
  // Description window stays open.
  EXPECT_EQ(main_windows, 1);
  EXPECT_TRUE(window->IsVisible());
}

}  // namespace
