// Printing a text area's text: the page surface in points, the print dialog and its seam, and
// the styled-text printer's blocks, read back from the PDF file they write.

#include "ui/printing.h"

#include <sys/resource.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <QWidget>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "tests/support/gui_test.h"
#include "tests/support/pdf_text.h"
#include "ui/controls.h"
#include "ui/exceptions.h"
#include "ui/properties.h"
#include "ui/window.h"

namespace {

using testing_support::PdfPageCount;
using testing_support::PdfPageLines;
using testing_support::PdfWords;
using testing_support::Words;

constexpr ui::Property kAreaStream[] = {
    {"Name", "Area"},
    {"Width", 400},
    {"Height", 300},
    {"FontName", "System"},
    {"FontSize", 12.0f},
    {"HasHorizontalScrollbar", false},
    {"HasVerticalScrollbar", true},
};

// Files written by this process may not grow past `bytes` while it lives; a write past the
// limit fails instead of ending the process.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) : signal_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, signal_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  void (*signal_)(int);
  rlimit saved_{};
};

// "Line 1" to "Line n", one a line.
std::string NumberedLines(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += (i > 1 ? "\r" : "") + ("Line " + std::to_string(i));
  return text;
}

class PrintingTest : public testing_support::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    ASSERT_TRUE(folder_.isValid());
    host_ = std::make_shared<ui::Window>("PrintingTest.Host");
    host_->Constructor();
    area_ = host_->__New<ui::TextArea>();
    area_->Constructor();
    host_->_AddControl("Area", area_);
    ui::_SetProperties(*area_, kAreaStream);
  }
  void TearDown() override {
    ui::seams::SetPrintDialog({});
    GuiTest::TearDown();
  }

  std::string PdfPath(const char* name) const { return folder_.filePath(name).toStdString(); }

  // The height of one line of the area's font, laid out in points as on the page.
  double LineHeight() const {
    QPdfWriter device(folder_.filePath("measure.pdf"));
    device.setResolution(72);
    QTextDocument document;
    document.documentLayout()->setPaintDevice(&device);
    document.setDocumentMargin(0);
    document.setDefaultFont(testing_support::FindControl(*host_, "Area")->font());
    document.setPlainText("Line 1");
    return document.size().height();
  }

  // Prints the area's text on a PDF surface in blocks of `block` points at the page origin,
  // a new page between two blocks. Returns the number of blocks drawn.
  int PrintInBlocks(const std::string& path, std::int64_t block) {
    auto surface = ui::PdfGraphics(path);
    auto printer = area_->styledTextPrinter(*surface, 540);
    int blocks = 0;
    while (!printer->Eof()) {
      printer->DrawBlock(0, 0, block);
      ++blocks;
      if (!printer->Eof()) surface->NextPage();
      if (blocks > 1000) break;
    }
    return blocks;
  }

  // The failure that drawing the area's text on a PDF surface at `path` raises, if any; the
  // surface is gone when it returns.
  std::optional<ui::RuntimeException> FailureDrawingTo(const std::string& path) {
    auto surface = ui::PdfGraphics(path);
    auto printer = area_->styledTextPrinter(*surface, 540);
    try {
      printer->DrawBlock(0, 0, 720);
    } catch (const ui::RuntimeException& failure) {
      return failure;
    }
    return std::nullopt;
  }

  QTemporaryDir folder_;
  std::shared_ptr<ui::Window> host_;
  std::shared_ptr<ui::TextArea> area_;
};

TEST_F(PrintingTest, SurfaceMeasuresThePrintableAreaInPoints) {
  struct Case {
    const char* name;
    ui::PrinterSetup setup;
    double width, height;
  } const cases[] = {
      {"Letter with half-inch margins", {}, 540, 720},
      {"A4 without margins", {595, 842, 0, 0, 0, 0}, 595, 842},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto surface = ui::PdfGraphics(PdfPath("surface.pdf"), c.setup);
    EXPECT_NEAR(surface->Width(), c.width, 1);
    EXPECT_NEAR(surface->Height(), c.height, 1);
  }
}

// Each block holds the lines that fit whole; each line is printed exactly once, in order, on
// the page of its block, and the text's end is never dropped.
TEST_F(PrintingTest, BlocksAreCutBetweenLines) {
  const double line = LineHeight();
  ASSERT_GT(line, 4);
  const auto lines_tall = [&](double n) { return std::int64_t(std::floor(n * line)); };
  struct Case {
    const char* name;
    int lines;
    std::int64_t block;
    int blocks;
  } const cases[] = {
      {"a short text takes one block", 5, 720, 1},
      {"a block exactly three lines tall holds three", 7, std::int64_t(std::ceil(3 * line)), 3},
      {"a block just short of three lines holds two", 6, lines_tall(3) - 1, 3},
      {"the end of a long text is printed", 400, 720,
       int(std::ceil(400.0 / std::floor(720 / line)))},
      {"a line taller than the block still moves on", 3, std::int64_t(line / 2), 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    area_->Text(NumberedLines(c.lines));
    const std::string path = PdfPath("blocks.pdf");
    QFile::remove(QString::fromStdString(path));
    EXPECT_EQ(PrintInBlocks(path, c.block), c.blocks);
    ASSERT_EQ(PdfPageCount(QString::fromStdString(path)), c.blocks);
    int expected = 1;
    for (int page = 1; page <= c.blocks; ++page)
      for (const QString& printed : PdfPageLines(QString::fromStdString(path), page))
        EXPECT_EQ(printed, QString("Line %1").arg(expected++)) << "page " << page;
    EXPECT_EQ(expected, c.lines + 1);
  }
}

TEST_F(PrintingTest, NothingToPrintDrawsNoBlock) {
  for (const char* text : {"", "\r\r"}) {
    SCOPED_TRACE(testing::PrintToString(text));
    area_->Text(text);
    auto surface = ui::PdfGraphics(PdfPath("empty.pdf"));
    EXPECT_TRUE(area_->styledTextPrinter(*surface, 540)->Eof());
  }
  area_->Text("Last\r\r\r");
  EXPECT_EQ(PrintInBlocks(PdfPath("tail.pdf"), 720), 1);
}

TEST_F(PrintingTest, LongLinesWrapAtTheLayoutWidth) {
  std::string words;
  for (int i = 1; i <= 200; ++i) words += "word" + std::to_string(i) + " ";
  area_->Text(words);
  const std::string path = PdfPath("wrapped.pdf");
  ASSERT_EQ(PrintInBlocks(path, 720), 1);
  const QStringList printed = PdfPageLines(QString::fromStdString(path), 1);
  EXPECT_GT(printed.size(), 5);
  EXPECT_TRUE(printed.first().startsWith("word1 "));
  EXPECT_TRUE(printed.last().endsWith("word200"));
}

// The user reads what failed and the system's reason.
TEST_F(PrintingTest, AJobThatCannotStartIsReportedNotDropped) {
  area_->Text("Text");
  const auto failure = FailureDrawingTo("/nonexistent-folder/out.pdf");
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->Failure(), "The job could not be printed");
  EXPECT_EQ(failure->Reason(),
            std::string("the printer could not start it (") + std::strerror(ENOENT) + ")");
}

// Whatever the blocks cut, the file holds each word of the text once, in order and spelt as
// in the text, so that searching and copying from it find what was printed.
TEST_F(PrintingTest, ThePrintedWordsAreTheTextsWords) {
  const double line = LineHeight();
  ASSERT_GT(line, 4);
  std::string paragraph;  // wraps over some 40 lines at the layout width
  for (int i = 1; i <= 300; ++i) paragraph += (i > 1 ? " word" : "word") + std::to_string(i);
  struct Case {
    const char* name;
    std::string text;
    double block_lines;
  } const cases[] = {
      {"a paragraph wrapped across block boundaries", paragraph, 3.5},
      {"a wrapped paragraph between two others", "First line\r" + paragraph + "\rLast line", 7.5},
      {"letter pairs that fonts may join into one glyph",
       "difference fitness office affluent flow waffle", 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    area_->Text(c.text);
    const std::string path = PdfPath("words.pdf");
    QFile::remove(QString::fromStdString(path));
    ASSERT_GE(PrintInBlocks(path, std::int64_t(c.block_lines * line)), 1);
    EXPECT_EQ(PdfWords(QString::fromStdString(path)), Words(QString::fromStdString(c.text)));
  }
}

// A job whose output cannot be written is never taken for a print. A full device fails at once
// (the Description window's test prints to one); a file that may not grow fails only when the
// job ends. The user reads what failed and the system's reason, once the job is torn down,
// from the event loop: the report's message box does not run inside the job's destructor.
TEST_F(PrintingTest, AJobFoundUnwrittenAsItEndsIsReportedAfterItsTeardown) {
  std::string words;
  for (int i = 1; i <= 500; ++i) words += "word" + std::to_string(i) + " ";
  area_->Text(words);
  {
    FileSizeLimit limit(4096);
    auto surface = ui::PdfGraphics(PdfPath("limited.pdf"));
    auto printer = area_->styledTextPrinter(*surface, 540);
    ASSERT_NO_THROW(printer->DrawBlock(0, 0, 720));
    EXPECT_TRUE(messages.empty());
  }
  EXPECT_TRUE(messages.empty());
  ProcessEvents();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].substr(0, messages[0].find('\n')),
            std::string("The job could not be printed: the printer could not write it (") +
                std::strerror(EFBIG) + ").");
  EXPECT_NE(messages[0].find("RuntimeException"), std::string::npos) << messages[0];
}

TEST_F(PrintingTest, TheDialogSeamGetsTheDefaultSetup) {
  std::optional<ui::PrinterSetup> shown;
  const std::string path = PdfPath("seam.pdf");
  ui::seams::SetPrintDialog([&](const ui::PrinterSetup& setup) {
    shown = setup;
    return ui::PdfGraphics(path, setup);
  });
  auto surface = ui::OpenPrinterDialog();
  ASSERT_TRUE(surface);
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->paper_width, 612);
  EXPECT_EQ(shown->margin_top, 36);

  ui::seams::SetPrintDialog([](const ui::PrinterSetup&) { return nullptr; });
  EXPECT_FALSE(ui::OpenPrinterDialog());
}

// The real dialog: the user's answer is given by a timer once the dialog is up.
TEST_F(PrintingTest, TheQtDialogGivesASurfaceOnlyWhenConfirmed) {
  const QString path = QString::fromStdString(PdfPath("dialog.pdf"));
  for (bool confirm : {false, true}) {
    SCOPED_TRACE(confirm ? "confirmed" : "cancelled");
    QTimer answer;
    answer.setInterval(0);
    QObject::connect(&answer, &QTimer::timeout, [&] {
      auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      answer.stop();
      if (!confirm) return dialog->reject();
      // Printing to a PDF file is chosen in the dialog, so that a printer of the machine, even
      // its default one, is never used.
      auto* printers = dialog->findChild<QComboBox*>("printers");
      ASSERT_TRUE(printers);
      const int to_file = printers->findText("Print to File (PDF)");
      ASSERT_GE(to_file, 0);
      printers->setCurrentIndex(to_file);
      auto* file_name = dialog->findChild<QLineEdit*>("filename");
      ASSERT_TRUE(file_name);
      file_name->setText(path);
      dialog->accept();
    });
    answer.start();
    // Lets the fixture's modal watchdog run now, so that it is not due while the dialog is up.
    ProcessEvents();
    auto surface = ui::OpenPrinterDialog(nullptr, host_.get());
    ASSERT_EQ(bool(surface), confirm);
    if (!surface) continue;
    EXPECT_NEAR(surface->Width(), 540, 1);
    area_->Text("Printed through the dialog");
    auto printer = area_->styledTextPrinter(*surface, 540);
    printer->DrawBlock(0, 0, 720);
    printer.reset();
    surface.reset();
    EXPECT_EQ(PdfPageLines(path, 1), QStringList{"Printed through the dialog"});
  }
}

}  // namespace
