#include "ui/printing.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFile>
#include <QMetaObject>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <vector>

#include "ui/controls.h"
#include "ui/exceptions.h"
#include "ui/runtime.h"
#include "ui/window.h"

namespace ui {
namespace {

std::function<std::shared_ptr<Graphics>(const PrinterSetup&)>& PrintDialog() {
  static std::function<std::shared_ptr<Graphics>(const PrinterSetup&)> dialog;
  return dialog;
}

void ApplySetup(QPrinter& printer, const PrinterSetup& setup) {
  const QPageSize paper(QSizeF(setup.paper_width, setup.paper_height), QPageSize::Point);
  const QMarginsF margins(setup.margin_left, setup.margin_top, setup.margin_right,
                          setup.margin_bottom);
  printer.setPageLayout(QPageLayout(paper, QPageLayout::Portrait, margins, QPageLayout::Point));
}

// One device unit per point: the surface's sizes and positions are points whatever the
// printer's own resolution, and the text is laid out for the same device it is drawn on.
void UsePoints(QPrinter& printer) { printer.setResolution(72); }

// The file of a job that writes a PDF file. It remembers a failure and the system's reason
// for it, which the file itself forgets at its next operation that succeeds. The reason is
// taken from errno: for a write cut short (a file that may not grow further) the file gives
// none of its own.
class OutputFile : public QFile {
 public:
  using QFile::QFile;
  bool Open() {
    errno = 0;
    if (!open(QIODevice::WriteOnly | QIODevice::Truncate)) Fail(errno);
    return !failed_;
  }
  // Whether every byte so far has reached the file.
  bool Written() {
    errno = 0;
    if (isOpen() && !flush()) Fail(errno);
    return !failed_;
  }
  // The system's reason for the first failure, such as "No space left on device", if it gave
  // one.
  const std::string& Reason() const { return reason_; }

 protected:
  qint64 writeData(const char* data, qint64 size) override {
    errno = 0;
    const qint64 written = QFile::writeData(data, size);
    if (written != size) Fail(errno);
    return written;
  }

 private:
  void Fail(int system_error) {
    if (!failed_ && system_error) reason_ = std::strerror(system_error);
    failed_ = true;
  }
  bool failed_ = false;
  std::string reason_;
};

constexpr const char* kPrintFailed = "The job could not be printed";
constexpr const char* kCannotStart = "the printer could not start it";
constexpr const char* kCannotWrite = "the printer could not write it";
constexpr const char* kCannotBeginPage = "the printer could not begin a page";

}  // namespace

struct Graphics::Job {
  // The job's settings, as the dialog left them; it draws the job itself for a printer.
  std::unique_ptr<QPrinter> printer;
  // A job for a PDF file draws through a writer onto a file of its own instead: the printer's
  // own PDF output drops write errors, and a print to a full disk would pass for a good one.
  std::unique_ptr<OutputFile> file;
  std::unique_ptr<QPdfWriter> writer;
  QPainter painter;
  // A failure has been raised already; ending the job does not report it again.
  bool raised = false;

  explicit Job(std::unique_ptr<QPrinter> settings) : printer(std::move(settings)) {
    if (printer->outputFormat() != QPrinter::PdfFormat || printer->outputFileName().isEmpty())
      return;
    file = std::make_unique<OutputFile>(printer->outputFileName());
    writer = std::make_unique<QPdfWriter>(file.get());
    writer->setPdfVersion(QPagedPaintDevice::PdfVersion(printer->pdfVersion()));
    writer->setPageLayout(printer->pageLayout());
    writer->setResolution(printer->resolution());
  }

  QPagedPaintDevice& Device() {
    if (writer) return *writer;
    return *printer;
  }

  // The painter starts with the first drawing, so that a job in which nothing was drawn
  // writes nothing.
  QPainter& Painter() {
    if (painter.isActive()) return painter;
    if (file) {
      writer->setTitle(printer->docName());
      writer->setCreator(printer->creator());
      if (!file->Open()) Raise(kCannotStart);
    }
    if (!painter.begin(&Device())) Raise(kCannotStart);
    CheckWritten();
    return painter;
  }

  void CheckWritten() {
    if (file && !file->Written()) Raise(kCannotWrite);
  }

  [[noreturn]] void Raise(const char* problem) {
    raised = true;
    throw Failure(problem);
  }

  // The failure as the user reads it, with the system's reason where the file has one.
  RuntimeException Failure(const char* problem) const {
    std::string reason = problem;
    if (file && !file->Reason().empty()) reason += " (" + file->Reason() + ")";
    return RuntimeException(kPrintFailed, reason);
  }

  // Completes the job; tells whether all of it was written.
  bool Finish() {
    painter.end();
    if (!file) return true;
    const bool written = file->Written();
    file->close();
    return written;
  }
};

Graphics::Graphics(std::unique_ptr<Job> job) : job_(std::move(job)) {}

Graphics::~Graphics() {
  if (!job_ || !job_->painter.isActive()) return;
  // The job is completed as its last reference goes, where nothing can be thrown. A failure
  // goes to the default report as the same failure raised while drawing would; while another
  // exception is on its way, that one is reported instead. The report's message box runs an
  // event loop, so it is posted to come up once the job is torn down, not from in here.
  if (!job_->Finish() && !job_->raised && std::uncaught_exceptions() == 0) {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [failure = job_->Failure(kCannotWrite)] { _UnhandledException(failure); },
        Qt::QueuedConnection);
  }
}

double Graphics::Width() const { return job_->Device().width(); }
double Graphics::Height() const { return job_->Device().height(); }

void Graphics::NextPage() {
  CheckMainThread();
  job_->Painter();
  if (!job_->Device().newPage()) job_->Raise(kCannotBeginPage);
  job_->CheckWritten();
}

std::shared_ptr<Graphics> PdfGraphics(const std::string& path, const PrinterSetup& setup) {
  CheckMainThread();
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(QString::fromStdString(path));
  ApplySetup(*printer, setup);
  UsePoints(*printer);
  return std::shared_ptr<Graphics>(
      new Graphics(std::make_unique<Graphics::Job>(std::move(printer))));
}

std::shared_ptr<Graphics> OpenPrinterDialog(const PrinterSetup* setup, Window* parent) {
  CheckMainThread();
  const PrinterSetup in_force = setup ? *setup : PrinterSetup{};
  // The job is named after the window it prints from: the parent, or else the active window,
  // where the command to print was chosen. The dialog offers that name for a file, too.
  const QWidget* from = parent ? parent->Widget() : QApplication::activeWindow();
  const QString name = from ? from->windowTitle() : QString();
  if (PrintDialog()) {
    auto surface = PrintDialog()(in_force);
    if (surface) surface->job_->printer->setDocName(name);
    return surface;
  }

  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setDocName(name);
  ApplySetup(*printer, in_force);
  QPrintDialog dialog(printer.get(), parent ? parent->Widget() : nullptr);
  if (dialog.exec() != QDialog::Accepted) return nullptr;
  // The printer chosen in the dialog may have brought its own resolution.
  UsePoints(*printer);
  return std::shared_ptr<Graphics>(
      new Graphics(std::make_unique<Graphics::Job>(std::move(printer))));
}

// ---------------------------------------------------------------------------------------------
// StyledTextPrinter

struct StyledTextPrinter::Layout {
  struct Line {
    QTextLine line;
    QPointF origin;  // of the line's paragraph, in document coordinates
    double top, bottom;
  };
  std::unique_ptr<QTextDocument> document;
  QColor text_color;
  double width = 0;
  std::vector<Line> lines;  // every line box in document coordinates, top to bottom
  std::size_t next = 0;     // the first line not yet drawn
};

StyledTextPrinter::StyledTextPrinter(std::shared_ptr<Graphics> surface,
                                     std::unique_ptr<Layout> layout)
    : surface_(std::move(surface)), layout_(std::move(layout)) {}

StyledTextPrinter::~StyledTextPrinter() = default;

bool StyledTextPrinter::Eof() const { return layout_->next >= layout_->lines.size(); }

void StyledTextPrinter::DrawBlock(std::int64_t x, std::int64_t y, std::int64_t height) {
  CheckMainThread();
  if (Eof()) return;
  const auto& lines = layout_->lines;
  const std::size_t first = layout_->next;
  const double top = lines[first].top;
  std::size_t end = first;
  while (end < lines.size() && lines[end].bottom - top <= double(height)) ++end;
  if (end == first) end = first + 1;
  const double bottom =
      std::min(lines[end - 1].bottom, top + double(std::max<std::int64_t>(height, 0)));

  QPainter& painter = surface_->job_->Painter();
  painter.save();
  painter.translate(double(x), double(y) - top);
  const double width = std::max(layout_->width, layout_->document->size().width());
  // A line taller than the block is cut at the block's bottom.
  painter.setClipRect(QRectF(0, top, width, bottom - top));
  painter.setPen(layout_->text_color);
  // Line by line, and only this block's lines: the document's own drawing adds every line of
  // a paragraph that touches the block, and those would stand twice in the printed text.
  for (std::size_t i = first; i < end; ++i) lines[i].line.draw(&painter, lines[i].origin);
  painter.restore();
  layout_->next = end;
}

std::shared_ptr<StyledTextPrinter> TextArea::styledTextPrinter(Graphics& surface,
                                                               std::int64_t width) {
  CheckMainThread();
  const auto& area = static_cast<QPlainTextEdit&>(NotNil(RectControl::Widget(), "TextArea"));
  auto layout = std::make_unique<StyledTextPrinter::Layout>();
  layout->width = double(std::max<std::int64_t>(width, 1));
  layout->text_color = area.palette().color(QPalette::Text);
  layout->document = std::make_unique<QTextDocument>();
  QTextDocument& document = *layout->document;
  document.documentLayout()->setPaintDevice(&surface.job_->Device());
  document.setDocumentMargin(0);
  // Letters that the font would join into one glyph ("fi", "ff") stay single letters, so
  // that the printed words can be searched and copied as the text spells them.
  QFont font = area.font();
  font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
  document.setDefaultFont(font);
  QTextOption option = document.defaultTextOption();
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  document.setDefaultTextOption(option);
  document.setPlainText(area.toPlainText());
  document.setTextWidth(layout->width);
  // The document lays text out lazily; until the whole of it is laid out, its last blocks
  // report no lines and would be left off the printout.
  (void)document.size();

  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    const QTextLayout* text = block.layout();
    if (!text) continue;
    const QPointF origin = text->position();
    for (int i = 0; i < text->lineCount(); ++i) {
      const QTextLine line = text->lineAt(i);
      const double top = origin.y() + line.y();
      layout->lines.push_back({line, origin, top, top + line.height()});
    }
  }
  // Empty lines at the end print nothing: no block, and no page, is begun for them.
  int blank_tail = 0;
  for (QTextBlock block = document.lastBlock(); block.isValid() && block.length() <= 1;
       block = block.previous())
    blank_tail += block.layout() ? block.layout()->lineCount() : 0;
  layout->lines.resize(layout->lines.size() -
                       std::min<std::size_t>(blank_tail, layout->lines.size()));

  return std::shared_ptr<StyledTextPrinter>(
      new StyledTextPrinter(surface.shared_from_this(), std::move(layout)));
}

namespace seams {
void SetPrintDialog(std::function<std::shared_ptr<Graphics>(const PrinterSetup&)> dialog) {
  PrintDialog() = std::move(dialog);
}
}  // namespace seams

}  // namespace ui
