#include "ui/printing.h"

#include <QAbstractTextDocumentLayout>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <vector>

#include "ui/controls.h"
#include "ui/exceptions.h"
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

}  // namespace

struct Graphics::Job {
  std::unique_ptr<QPrinter> printer;
  QPainter painter;

  // The painter starts with the first drawing, so that a job in which nothing was drawn
  // writes nothing.
  QPainter& Painter() {
    if (!painter.isActive() && !painter.begin(printer.get()))
      throw RuntimeException("the printer could not start the job");
    return painter;
  }
};

Graphics::Graphics(std::unique_ptr<Job> job) : job_(std::move(job)) {}

Graphics::~Graphics() {
  if (job_ && job_->painter.isActive()) job_->painter.end();
}

double Graphics::Width() const { return job_->printer->width(); }
double Graphics::Height() const { return job_->printer->height(); }

void Graphics::NextPage() {
  CheckMainThread();
  job_->Painter();
  if (!job_->printer->newPage()) throw RuntimeException("the printer could not begin a page");
}

std::shared_ptr<Graphics> PdfGraphics(const std::string& path, const PrinterSetup& setup) {
  CheckMainThread();
  auto job = std::make_unique<Graphics::Job>();
  job->printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  job->printer->setOutputFormat(QPrinter::PdfFormat);
  job->printer->setOutputFileName(QString::fromStdString(path));
  ApplySetup(*job->printer, setup);
  UsePoints(*job->printer);
  return std::shared_ptr<Graphics>(new Graphics(std::move(job)));
}

std::shared_ptr<Graphics> OpenPrinterDialog(const PrinterSetup* setup, Window* parent) {
  CheckMainThread();
  const PrinterSetup in_force = setup ? *setup : PrinterSetup{};
  if (PrintDialog()) return PrintDialog()(in_force);

  auto job = std::make_unique<Graphics::Job>();
  job->printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  ApplySetup(*job->printer, in_force);
  QPrintDialog dialog(job->printer.get(), parent ? parent->Widget() : nullptr);
  if (dialog.exec() != QDialog::Accepted) return nullptr;
  // The printer chosen in the dialog may have brought its own resolution.
  UsePoints(*job->printer);
  return std::shared_ptr<Graphics>(new Graphics(std::move(job)));
}

// ---------------------------------------------------------------------------------------------
// StyledTextPrinter

struct StyledTextPrinter::Layout {
  struct Line {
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
  const QRectF block(0, top, width, bottom - top);
  painter.setClipRect(block);
  QAbstractTextDocumentLayout::PaintContext context;
  // The layout draws every line that touches its clip; half a unit in from each edge keeps
  // the neighbouring lines out of this block, where they would be written invisibly.
  context.clip = block.adjusted(0, 0.5, 0, -0.5);
  context.palette.setColor(QPalette::Text, layout_->text_color);
  layout_->document->documentLayout()->draw(&painter, context);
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
  document.documentLayout()->setPaintDevice(surface.job_->printer.get());
  document.setDocumentMargin(0);
  document.setDefaultFont(area.font());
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
    const double origin = text->position().y();
    for (int i = 0; i < text->lineCount(); ++i) {
      const QTextLine line = text->lineAt(i);
      layout->lines.push_back({origin + line.y(), origin + line.y() + line.height()});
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
