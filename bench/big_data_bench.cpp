// The steps a user feels with big data, driven on X as a user drives them: keys and clicks go
// through the X server, and the clipboard belongs to a second process (this program started
// again as a helper), as when the data come from a spreadsheet. Each step runs in the real main
// window and, in the same run, in a plain Qt window (a QPlainTextEdit, a QLineEdit and a
// QPushButton with Qt's defaults, so that the plain area wraps long lines where the data area
// scrolls them) as the reference; the medians and their ratio are printed.
//
// At the largest size (99 variables, 9,999 subjects, a data text of about 19 MB):
//   paste      Ctrl+V in the empty data area, until the area's next paint;
//   digit      a digit typed into the subjects field while the clipboard holds the 19 MB;
//   copy out   Ctrl+C of the whole data text, until the other process has read all of it;
//   Calculate  the click, until the results area shows the 9,999 lines.
// With --large, texts larger than useful are pasted too (0 runs: these alone), each in a fresh
// process: its time from the key to the paint and its peak memory.
//
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/big_data_bench [runs] [--large]
// --step paste|digit|copy|calculate runs that step alone, for a profiler.

#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bench/tables.h"
#include "bench/x_input.h"
#include "calc/distances.h"
#include "ui/controls.h"
#include "ui/runtime.h"
#include "windows/about/AboutWnd.h"
#include "windows/description/DescriptionWnd.h"
#include "windows/main/ControlWnd.h"

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

std::uint64_t Fnv1a(std::string_view bytes) {
  std::uint64_t hash = 14695981039346656037ull;
  for (unsigned char byte : bytes) hash = (hash ^ byte) * 1099511628211ull;
  return hash;
}

// What the other process reports of the text it read: its size in UTF-8 and a hash.
std::string Fingerprint(std::string_view utf8) {
  return std::to_string(utf8.size()) + " " + std::to_string(Fnv1a(utf8));
}

std::string WithLineBreaks(std::string text, char from, char to) {
  std::replace(text.begin(), text.end(), from, to);
  return text;
}

// A number from a process's status ("VmRSS", "VmHWM"), in MB; this process's by default.
double StatusMegabytes(std::string_view key, const std::string& process = "self") {
  std::ifstream status("/proc/" + process + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(std::string(key) + ":", 0) == 0)
      return std::atof(line.c_str() + key.size() + 1) / 1024;
  return 0;
}

std::string LoadAverage() {
  std::ifstream in("/proc/loadavg");
  std::string one, five, fifteen;
  in >> one >> five >> fifteen;
  return one + " " + five + " " + fifteen;
}

// Runs the event loop until `done`, or until the limit; false then.
bool RunUntil(const std::function<bool()>& done,
              std::chrono::milliseconds limit = std::chrono::minutes(10)) {
  QTimer wake;  // so that the limit is looked at while nothing happens
  wake.start(50);
  const auto deadline = Clock::now() + limit;
  while (!done()) {
    if (Clock::now() > deadline) return false;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  return true;
}

void Settle(int milliseconds = 100) {
  const auto until = Clock::now() + std::chrono::milliseconds(milliseconds);
  RunUntil([&] { return Clock::now() >= until; });
}

// ---------------------------------------------------------------------------------------------
// The second process: owns the clipboard on request and reads it back. Commands on standard
// input, one a line: "own <file>" (the file's UTF-8 text goes on the clipboard; answers "owned")
// and "read" (answers "read" once it has the clipboard's text, then the text's fingerprint).

int RunClipboardHelper(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  QClipboard* clipboard = QGuiApplication::clipboard();
  QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
  std::string line;
  QObject::connect(&input, &QSocketNotifier::activated, &application, [&] {
    char c;
    while (true) {
      const ssize_t got = ::read(STDIN_FILENO, &c, 1);
      if (got <= 0) return QCoreApplication::quit();
      if (c == '\n') break;
      line += c;
    }
    const std::string command = std::exchange(line, {});
    if (command.rfind("own ", 0) == 0) {
      QFile file(QString::fromStdString(command.substr(4)));
      const bool opened = file.open(QIODevice::ReadOnly);
      if (opened) clipboard->setText(QString::fromUtf8(file.readAll()));
      std::printf(opened ? "owned\n" : "no such file\n");
    } else if (command == "read") {
      // The news of the new owner may still wait in the queue. Qt gives up on an owner that has
      // not answered within 5 s, and Qt's own copy can take longer to build its rich formats:
      // asked again, the owner answers from what it has built.
      QCoreApplication::processEvents();
      QString text = clipboard->text();
      for (int attempt = 0; text.isEmpty() && attempt < 12; ++attempt) {
        QCoreApplication::processEvents();
        text = clipboard->text();
      }
      // The text has been read with the first line; the second, for checking it, comes after.
      std::printf("read\n");
      std::fflush(stdout);
      const QByteArray utf8 = text.toUtf8();
      std::printf("%s\n",
                  Fingerprint(std::string_view(utf8.data(), std::size_t(utf8.size()))).c_str());
    }
    std::fflush(stdout);
  });
  return application.exec();
}

class ClipboardHelper {
 public:
  ClipboardHelper() {
    process_.setProgram(QCoreApplication::applicationFilePath());
    process_.setArguments({"--clipboard-helper"});
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start();
    if (!process_.waitForStarted()) Fail("the clipboard helper did not start");
  }
  ~ClipboardHelper() {
    process_.closeWriteChannel();
    if (!process_.waitForFinished(5000)) process_.kill();
  }

  // Puts the file's text on the clipboard, owned by the helper; returns once this process has
  // seen the new owner.
  void Own(const QString& path) {
    Send("own " + path.toStdString());
    if (Reply() != "owned") Fail("the clipboard helper could not take the clipboard");
    RunUntil([] { return !QApplication::clipboard()->ownsClipboard(); }, std::chrono::seconds(10));
    Settle();
  }
  void Send(const std::string& command) { process_.write((command + "\n").c_str()); }
  bool HasReply() const { return process_.canReadLine(); }
  std::string Reply() {
    if (!RunUntil([this] { return HasReply(); })) Fail("the clipboard helper does not answer");
    return process_.readLine().trimmed().toStdString();
  }

  [[noreturn]] static void Fail(const std::string& why) {
    std::fprintf(stderr, "%s\n", why.c_str());
    std::exit(1);
  }

 private:
  QProcess process_;
};

// ---------------------------------------------------------------------------------------------
// Waiting for a paint

// Notes the first paint of a widget once `ready` holds: the step is over when the event loop
// comes back from it.
class PaintWatch : public QObject {
 public:
  PaintWatch(QWidget* widget, std::function<bool()> ready) : ready_(std::move(ready)) {
    widget->installEventFilter(this);
  }
  bool painted = false;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !painted && ready_()) painted = true;
    return false;
  }

 private:
  std::function<bool()> ready_;
};

// ---------------------------------------------------------------------------------------------
// The two windows

struct Target {
  std::string name;
  QWidget* window = nullptr;
  QLineEdit* subjects = nullptr;
  QPlainTextEdit* data = nullptr;
  QAbstractButton* calculate = nullptr;
  QPlainTextEdit* results = nullptr;
  // The data text with CR line ends, setting it, the results, and the inputs of a Calculate
  // click at the largest size; none of them timed.
  std::function<std::string()> read_data;
  std::function<void(const std::string&)> write_data;
  std::function<std::string()> read_results;
  std::function<void(const std::string& matrix)> prepare_calculation;
};

// The plain reference: Qt's widgets with their defaults, and the same calculation behind the
// button, its lines inserted at the end of the results in one edit.
class PlainWindow : public QWidget {
 public:
  PlainWindow() {
    auto* layout = new QVBoxLayout(this);
    for (QWidget* widget :
         std::initializer_list<QWidget*>{variables, subjects, matrix, data, calculate, results})
      layout->addWidget(widget);
    calculate->setText("Calculate");
    QObject::connect(calculate, &QPushButton::clicked, this, [this] { Calculate(); });
    setGeometry(10, 10, 500, 700);
  }
  QLineEdit* variables = new QLineEdit;
  QLineEdit* subjects = new QLineEdit;
  QPlainTextEdit* matrix = new QPlainTextEdit;
  QPlainTextEdit* data = new QPlainTextEdit;
  QPushButton* calculate = new QPushButton;
  QPlainTextEdit* results = new QPlainTextEdit;

 private:
  void Calculate() {
    // The calculation reads CR as the line end, where Qt's plain text has LF.
    const std::string matrix_text = WithLineBreaks(matrix->toPlainText().toStdString(), '\n', '\r');
    const std::string data_text = WithLineBreaks(data->toPlainText().toStdString(), '\n', '\r');
    std::string lines;
    calc::CalculateDistances(
        variables->text().toStdString(), subjects->text().toStdString(), matrix_text, data_text,
        [](std::string_view) {}, [&](std::string_view line) { lines += line; });
    QTextCursor end(results->document());
    end.movePosition(QTextCursor::End);
    end.insertText(QString::fromStdString(lines));
  }
};

Target DolvaneTarget() {
  auto window = dolvane::shared::ControlWnd();
  window->Show();
  QWidget* top = window->Widget();
  Target target;
  target.name = "Dolvane";
  target.window = top;
  target.subjects = top->findChild<QLineEdit*>("Nsubs");
  target.data = top->findChild<QPlainTextEdit*>("InputPCFld");
  target.calculate = top->findChild<QAbstractButton*>("CalculateBtn");
  target.results = top->findChild<QPlainTextEdit*>("OutFld");
  target.read_data = [window] { return window->InputPCFld()->Text(); };
  target.write_data = [window](const std::string& text) { window->InputPCFld()->Text(text); };
  target.read_results = [window] { return window->OutFld()->Text(); };
  target.prepare_calculation = [window](const std::string& matrix) {
    window->Nvariables()->Text("99");
    window->Nsubs()->Text("9999");
    window->InputPMFld()->Text(matrix);
    window->OutFld()->Text("");
  };
  return target;
}

Target PlainTarget(PlainWindow& plain) {
  plain.show();
  Target target;
  target.name = "plain Qt";
  target.window = &plain;
  target.subjects = plain.subjects;
  target.data = plain.data;
  target.calculate = plain.calculate;
  target.results = plain.results;
  target.read_data = [&plain] {
    return WithLineBreaks(plain.data->toPlainText().toStdString(), '\n', '\r');
  };
  target.write_data = [&plain](const std::string& text) {
    plain.data->setPlainText(QString::fromStdString(text));
  };
  target.read_results = [&plain] {
    return WithLineBreaks(plain.results->toPlainText().toStdString(), '\n', '\r');
  };
  target.prepare_calculation = [&plain](const std::string& matrix) {
    plain.variables->setText("99");
    plain.subjects->setText("9999");
    plain.matrix->setPlainText(QString::fromStdString(matrix));
    plain.results->clear();
  };
  return target;
}

// Brings the window to the front with the keyboard focus in `widget`, as a click would.
void Focus(const Target& target, QWidget* widget) {
  target.window->show();
  target.window->raise();
  target.window->activateWindow();
  widget->setFocus(Qt::OtherFocusReason);
  if (!RunUntil(
          [&] { return QApplication::focusWidget() == widget && target.window->isActiveWindow(); },
          std::chrono::seconds(10)))
    ClipboardHelper::Fail("the window of " + target.name + " did not take the focus");
  Settle(50);
}

double Since(Clock::time_point start) { return Milliseconds(Clock::now() - start).count(); }

// ---------------------------------------------------------------------------------------------
// The steps

struct Inputs {
  std::string matrix, data;  // CR line ends
  QString data_path;
  std::string copied;  // the fingerprint of the data text as another program reads it
};

double Paste(const Target& target, bench::XInput& x, const Inputs& inputs, bool check) {
  target.data->clear();
  Focus(target, target.data);
  const int expected = int(inputs.data.size()) + 1;
  PaintWatch watch(target.data->viewport(),
                   [&] { return target.data->document()->characterCount() == expected; });
  const auto start = Clock::now();
  x.Tap("v", true);
  if (!RunUntil([&] { return watch.painted; })) ClipboardHelper::Fail("paste: no paint");
  const double took = Since(start);
  if (check && target.read_data() != inputs.data)
    ClipboardHelper::Fail("paste: " + target.name + " holds another text than the clipboard");
  return took;
}

double Digit(const Target& target, bench::XInput& x) {
  target.subjects->clear();
  Focus(target, target.subjects);
  PaintWatch watch(target.subjects, [&] { return target.subjects->text() == "5"; });
  const auto start = Clock::now();
  x.Tap("5");
  if (!RunUntil([&] { return watch.painted; })) ClipboardHelper::Fail("digit: no paint");
  return Since(start);
}

double Copy(const Target& target, bench::XInput& x, ClipboardHelper& helper, const Inputs& inputs) {
  if (target.data->document()->characterCount() != int(inputs.data.size()) + 1)
    target.write_data(inputs.data);
  Focus(target, target.data);
  x.Tap("a", true);
  const int all = target.data->document()->characterCount() - 1;
  RunUntil([&] { return target.data->textCursor().selectedText().size() == all; },
           std::chrono::seconds(30));
  Settle(50);

  QClipboard* clipboard = QApplication::clipboard();
  auto asked = QObject::connect(clipboard, &QClipboard::dataChanged, target.window, [&] {
    if (clipboard->ownsClipboard()) helper.Send("read");
  });
  const auto start = Clock::now();
  x.Tap("c", true);
  helper.Reply();
  const double took = Since(start);
  QObject::disconnect(asked);
  const std::string read = helper.Reply();
  if (read != inputs.copied)
    ClipboardHelper::Fail("copy: the other process read " + read + ", not " + inputs.copied);
  return took;
}

double Calculate(const Target& target, bench::XInput& x, const Inputs& inputs) {
  target.prepare_calculation(inputs.matrix);
  if (target.data->document()->characterCount() != int(inputs.data.size()) + 1)
    target.write_data(inputs.data);
  Focus(target, target.data);
  PaintWatch watch(target.results->viewport(),
                   [&] { return target.results->document()->blockCount() == 10000; });
  const QPoint at = target.calculate->mapToGlobal(target.calculate->rect().center());
  const auto start = Clock::now();
  x.Click(at.x(), at.y());
  if (!RunUntil([&] { return watch.painted; })) ClipboardHelper::Fail("Calculate: no paint");
  return Since(start);
}

// ---------------------------------------------------------------------------------------------
// Report

struct Row {
  std::string step;
  std::vector<double> dolvane, plain;
  std::string target;
  std::function<bool(double dolvane, double ratio)> met;
};

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void Print(const std::vector<Row>& rows, int runs) {
  std::printf("\nmedians of %d runs, ms (fastest-slowest in brackets)\n", runs);
  std::printf("%-44s %22s %22s %6s  %-32s %s\n", "step", "Dolvane", "plain Qt", "ratio", "target",
              "met");
  for (const Row& row : rows) {
    const double dolvane = Median(row.dolvane), plain = Median(row.plain);
    auto cell = [](const std::vector<double>& v, double median) {
      char text[64];
      std::snprintf(text, sizeof text, "%8.1f [%5.0f-%5.0f]", median,
                    *std::min_element(v.begin(), v.end()), *std::max_element(v.begin(), v.end()));
      return std::string(text);
    };
    std::printf("%-44s %22s %22s %6.2f  %-32s %s\n", row.step.c_str(),
                cell(row.dolvane, dolvane).c_str(), cell(row.plain, plain).c_str(), dolvane / plain,
                row.target.c_str(), row.met(dolvane, dolvane / plain) ? "yes" : "NO");
  }
}

// ---------------------------------------------------------------------------------------------
// Texts larger than useful, each pasted in a process of its own so that its peak memory is its
// own: the child prints "<ms> <MB before> <peak MB>".

// How long a process pasting a text larger than useful may run before it is given up.
constexpr std::chrono::seconds kLargeLimit(300);

struct LargeCase {
  const char* name;
  std::function<std::string()> text;
};

std::vector<LargeCase> LargeCases() {
  return {
      // Whole columns copied from a spreadsheet: the 9,999 data rows, then empty rows down to
      // the sheet's last row, 1,048,576.
      {"spreadsheet columns, 1,048,576 rows (122 MB)",
       [] {
         std::string text = bench::Table(9999, 99, 50, 2);
         const std::string empty_row = std::string(98, '\t') + '\r';
         text.reserve(text.size() + empty_row.size() * (1048576 - 9999));
         for (int row = 9999; row < 1048576; ++row) text += empty_row;
         return text;
       }},
      {"a 10 MB line without TAB",
       [] {
         std::string text;
         for (int i = 0; i < 10'000'000; ++i) text += char('0' + i % 10);
         return text;
       }},
      {"10 MB of line breaks", [] { return std::string(10'000'000, '\r'); }},
  };
}

int RunLargeChild(const QString& path, const std::string& which) {
  bench::XInput x;
  ClipboardHelper helper;
  helper.Own(path);
  QFile file(path);
  const int expected = int(file.size()) + 1;
  std::unique_ptr<PlainWindow> plain;
  Target target;
  if (which == "plain") {
    plain = std::make_unique<PlainWindow>();
    target = PlainTarget(*plain);
  } else {
    target = DolvaneTarget();
  }
  Focus(target, target.data);
  const double before = StatusMegabytes("VmRSS");
  PaintWatch watch(target.data->viewport(),
                   [&] { return target.data->document()->characterCount() == expected; });
  const auto start = Clock::now();
  x.Tap("v", true);
  if (!RunUntil([&] { return watch.painted; })) ClipboardHelper::Fail("large paste: no paint");
  std::printf("%.0f %.0f %.0f\n", Since(start), before, StatusMegabytes("VmHWM"));
  std::fflush(stdout);
  std::_Exit(0);  // tearing the big document down is not part of the step
}

void RunLargeCases(const QTemporaryDir& folder) {
  std::printf(
      "\ntexts larger than useful, pasted with Ctrl+V into the empty data area "
      "(one process each)\n");
  std::printf("%-46s %-9s %15s %14s %14s\n", "text", "window", "key to paint", "memory before",
              "peak memory");
  int number = 0;
  for (const LargeCase& large : LargeCases()) {
    const QString path = folder.filePath(QString("large%1.txt").arg(++number));
    {
      const std::string text = large.text();
      std::ofstream(path.toStdString(), std::ios::binary)
          .write(text.data(), std::streamsize(text.size()));
    }
    for (const char* which : {"dolvane", "plain"}) {
      QProcess child;
      child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
      child.start(QCoreApplication::applicationFilePath(), {"--large-case", path, which});
      // A paste still running at the limit is given up; its peak memory so far is read first.
      double ms = 0, before = 0, peak = 0;
      if (child.waitForFinished(int(std::chrono::milliseconds(kLargeLimit).count()))) {
        std::istringstream(child.readAllStandardOutput().toStdString()) >> ms >> before >> peak;
      } else {
        peak = StatusMegabytes("VmHWM", std::to_string(child.processId()));
        child.kill();
        child.waitForFinished();
        ms = -1;
      }
      char took[32];
      if (ms < 0)
        std::snprintf(took, sizeof took, "over %.0f s", double(kLargeLimit.count()));
      else
        std::snprintf(took, sizeof took, "%.0f ms", ms);
      std::printf("%-46s %-9s %15s %11.0f MB %11.0f MB\n", large.name,
                  std::string_view(which) == "plain" ? "plain Qt" : "Dolvane", took, before, peak);
      std::fflush(stdout);
    }
    QFile::remove(path);
  }
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  if (argc > 1 && std::string_view(argv[1]) == "--clipboard-helper")
    return RunClipboardHelper(argc, argv);

  QApplication application(argc, argv);
  QApplication::setCursorFlashTime(0);  // a blinking cursor would paint at random moments
  dolvane::ControlWnd::InitClassTable();
  dolvane::AboutWnd::InitClassTable();
  dolvane::DescriptionWnd::InitClassTable();
  // A message would be a fault of the inputs here; never block on a box.
  std::string message;
  ui::seams::SetMessagePresenter([&](std::string_view text) { message = text; });

  if (argc > 3 && std::string_view(argv[1]) == "--large-case")
    return RunLargeChild(QString::fromLocal8Bit(argv[2]), argv[3]);

  int runs = 11;
  bool large = false;
  std::string only;  // one step alone, for a profiler: paste, digit, copy or calculate
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--large")
      large = true;
    else if (std::string_view(argv[i]) == "--step" && i + 1 < argc)
      only = argv[++i];
    else
      runs = std::max(0, std::atoi(argv[i]));
  }
  bench::XInput x;
  if (!x.Usable()) {
    std::fprintf(stderr, "No X display with the XTEST extension; run it under xvfb-run -a.\n");
    return 2;
  }
  std::printf("load average at the start: %s\n", LoadAverage().c_str());

  QTemporaryDir folder;
  Inputs inputs;
  inputs.matrix = bench::Table(99, 99, 0.5, 1);
  inputs.data = bench::Table(9999, 99, 50, 2);
  inputs.data_path = folder.filePath("data.txt");
  std::ofstream(inputs.data_path.toStdString(), std::ios::binary)
      .write(inputs.data.data(), std::streamsize(inputs.data.size()));
  // Another program reads the line breaks of a copied text as LF.
  inputs.copied = Fingerprint(WithLineBreaks(inputs.data, '\r', '\n'));

  ClipboardHelper helper;
  PlainWindow plain_window;
  const Target dolvane = DolvaneTarget();
  const Target plain = PlainTarget(plain_window);
  std::printf("data text: %.1f MB\n", double(inputs.data.size()) / 1e6);

  // Each step runs on both windows in turn, the first of them alternating from run to run.
  auto both = [&](const std::function<double(const Target&, int run)>& step, Row& row) {
    for (int run = 0; run < runs; ++run) {
      for (int turn = 0; turn < 2; ++turn) {
        const bool dolvane_turn = (run + turn) % 2 == 0;
        const double took = step(dolvane_turn ? dolvane : plain, run);
        (dolvane_turn ? row.dolvane : row.plain).push_back(took);
      }
    }
  };

  std::vector<Row> rows(4);
  rows[0] = {"paste of the 19 MB data text (Ctrl+V)",
             {},
             {},
             "<= 200 ms and <= 0.8 x plain Qt",
             [](double ms, double ratio) { return ms <= 200 && ratio <= 0.8; }};
  rows[1] = {"a typed digit, 19 MB on the clipboard", {}, {}, "<= 15 ms", [](double ms, double) {
               return ms <= 15;
             }};
  rows[2] = {"copy out of the 19 MB data text (Ctrl+C)",
             {},
             {},
             "<= 400 ms and <= 0.3 x plain Qt",
             [](double ms, double ratio) { return ms <= 400 && ratio <= 0.3; }};
  rows[3] = {"Calculate click at the largest size", {}, {}, "<= 75 ms", [](double ms, double) {
               return ms <= 75;
             }};

  const std::function<double(const Target&, int run)> steps[] = {
      [&](const Target& t, int run) { return Paste(t, x, inputs, run == 0); },
      [&](const Target& t, int) { return Digit(t, x); },
      [&](const Target& t, int) { return Copy(t, x, helper, inputs); },
      [&](const Target& t, int) { return Calculate(t, x, inputs); },
  };
  const char* const names[] = {"paste", "digit", "copy", "calculate"};
  helper.Own(inputs.data_path);
  std::vector<Row> measured;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (runs == 0 || (!only.empty() && only != names[i])) continue;
    both(steps[i], rows[i]);
    measured.push_back(rows[i]);
  }
  if (dolvane.read_results() != plain.read_results())
    ClipboardHelper::Fail("Calculate: the two windows show different results");
  if (!message.empty()) ClipboardHelper::Fail("unexpected message: " + message);

  if (!measured.empty()) Print(measured, runs);
  std::printf("load average at the end: %s\n", LoadAverage().c_str());
  if (large) RunLargeCases(folder);
  std::fflush(stdout);
  folder.remove();
  std::_Exit(0);  // the windows' 19 MB documents need no tearing down
}
