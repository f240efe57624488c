#pragma once
// Printing: the print dialog, the page surface it gives for the confirmed job, and a printer
// that draws a text area's text on that surface in blocks, one block per call.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace ui {

class TextArea;
class Window;

// A page setup: the paper and its margins, in points (1/72 inch). The default is Letter with
// half-inch margins, whose printable area is 540 x 720 points.
struct PrinterSetup {
  double paper_width = 612, paper_height = 792;
  double margin_left = 36, margin_top = 36, margin_right = 36, margin_bottom = 36;
};

// The page surface of one print job. It draws in points, with its origin at the top-left
// corner of the printable area. The job is completed when the last reference goes; output
// that cannot be written raises RuntimeException while drawing, or, found only as the job is
// completed, goes to the default report of unhandled exceptions once the job is torn down,
// when the event loop next runs.
class Graphics : public std::enable_shared_from_this<Graphics> {
 public:
  ~Graphics();
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  // The size of the printable area, in points.
  double Width() const;
  double Height() const;
  // Ends the current page and begins the next one.
  void NextPage();

 private:
  friend class StyledTextPrinter;
  friend class TextArea;
  friend std::shared_ptr<Graphics> OpenPrinterDialog(const PrinterSetup*, Window*);
  friend std::shared_ptr<Graphics> PdfGraphics(const std::string&, const PrinterSetup&);
  struct Job;
  explicit Graphics(std::unique_ptr<Job> job);
  std::unique_ptr<Job> job_;
};

// Shows the print dialog (which also offers printing to a PDF file) for the setup, or the
// default one when there is none, over the parent window, if any. The job is named after the
// parent's title, or with no parent after the active window's. Returns the page surface of the
// job the user confirmed, or nil when the user cancelled.
std::shared_ptr<Graphics> OpenPrinterDialog(const PrinterSetup* setup = nullptr,
                                            Window* parent = nullptr);

// A page surface that writes its pages to a PDF file at `path`, with no dialog.
std::shared_ptr<Graphics> PdfGraphics(const std::string& path, const PrinterSetup& setup = {});

// Draws a text laid out at a fixed width on a page surface, part by part. Each part is cut
// between two lines, never through one.
class StyledTextPrinter {
 public:
  ~StyledTextPrinter();
  StyledTextPrinter(const StyledTextPrinter&) = delete;
  StyledTextPrinter& operator=(const StyledTextPrinter&) = delete;

  // Draws, with its top-left corner at (x, y) of the current page, the next lines that fit
  // into `height` points, and moves past them. A single line taller than the block is drawn
  // as far as the block reaches and is passed all the same, so that printing always ends.
  void DrawBlock(std::int64_t x, std::int64_t y, std::int64_t height);
  // Whether every line has been drawn; true at once for a text with nothing to print.
  // (Named Eof because EOF is a macro of the C library.)
  bool Eof() const;

 private:
  friend class TextArea;
  struct Layout;
  StyledTextPrinter(std::shared_ptr<Graphics> surface, std::unique_ptr<Layout> layout);
  std::shared_ptr<Graphics> surface_;
  std::unique_ptr<Layout> layout_;
};

namespace seams {
// Substitutes the print dialog: the function gets the page setup in force and returns the
// page surface, or nil for a cancelled dialog. An empty function restores the real dialog.
void SetPrintDialog(std::function<std::shared_ptr<Graphics>(const PrinterSetup&)> dialog);
}  // namespace seams

}  // namespace ui
