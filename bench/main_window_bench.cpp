// A Calculate click in the real main window at the largest size (99 variables, 9999 subjects,
// numbers of 17 significant digits), headless: reading the four texts from the widgets, the
// calculation, appending the 9,999 result lines and showing them. Beside it, as a reference,
// the pure calculation on the same texts; their ratio is reported as a counter.
//
// This file also gives the benchmark program its main when the user interface is built: the
// windows need a QApplication, made offscreen unless a platform is asked for.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <string_view>

#include "bench/tables.h"
#include "calc/distances.h"
#include "ui/controls.h"
#include "ui/runtime.h"
#include "windows/about/AboutWnd.h"
#include "windows/description/DescriptionWnd.h"
#include "windows/main/ControlWnd.h"

namespace {

void BM_MainWindowCalculate(benchmark::State& state) {
  static const std::string matrix = bench::Table(99, 99, 0.5, 1);
  static const std::string data = bench::Table(9999, 99, 50, 2);

  // A message would be a fault of the inputs here; record it instead of blocking on a box.
  std::string message;
  ui::seams::SetMessagePresenter([&](std::string_view text) { message = text; });

  auto window = dolvane::shared::ControlWnd();
  window->Show();
  window->Nvariables()->Text("99");
  window->Nsubs()->Text("9999");
  window->InputPMFld()->Text(matrix);
  window->InputPCFld()->Text(data);
  QApplication::processEvents();

  using Clock = std::chrono::steady_clock;
  std::chrono::duration<double> window_total{}, pure_total{};
  for (auto _ : state) {
    window->OutFld()->Text("");
    QApplication::processEvents();

    const auto start = Clock::now();
    window->CalculateBtn()->Push();
    QApplication::processEvents();  // shows the new lines
    const std::chrono::duration<double> took = Clock::now() - start;
    state.SetIterationTime(took.count());
    window_total += took;

    // The reference: the same texts straight into the calculation, lines appended to a text.
    std::string results;
    const auto pure_start = Clock::now();
    calc::CalculateDistances(
        "99", "9999", matrix, data, [](std::string_view) {},
        [&](std::string_view line) { results += line; });
    pure_total += Clock::now() - pure_start;
    benchmark::DoNotOptimize(results.data());
  }
  const auto lines = window->OutFld()->Text();
  if (!message.empty()) state.SkipWithError(("unexpected message: " + message).c_str());
  if (std::count(lines.begin(), lines.end(), '\r') != 9999)
    state.SkipWithError("the results area does not hold 9,999 lines");

  const double runs = double(state.iterations());
  state.counters["pure_ms"] = pure_total.count() * 1000 / runs;
  state.counters["window_ms"] = window_total.count() * 1000 / runs;
  state.counters["ratio"] = window_total.count() / pure_total.count();

  window->Close();  // quits, with no event loop to end
  ui::seams::SetMessagePresenter({});
  ui::seams::ClearQuitCode();
}

BENCHMARK(BM_MainWindowCalculate)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication application(argc, argv);
  // The static initialisers of the window classes, as start-up runs them.
  dolvane::ControlWnd::InitClassTable();
  dolvane::AboutWnd::InitClassTable();
  dolvane::DescriptionWnd::InitClassTable();

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
