// The calculation at its largest size (99 variables, 9999 subjects, numbers of 17
// significant digits: about 19 MB of data text), step by step and as a whole run.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/tables.h"
#include "calc/distances.h"
#include "calc/fields.h"
#include "calc/quadratic_forms.h"
#include "ui/text.h"

namespace {

constexpr std::int64_t kVariables = 99;
constexpr std::int64_t kSubjects = 9999;

struct Inputs {
  std::string matrix = bench::Table(kVariables, kVariables, 0.5, 1);
  std::string data = bench::Table(kSubjects, kVariables, 50, 2);
};

const Inputs& LargestInputs() {
  static const Inputs inputs;
  return inputs;
}

// Cutting the data text into fields, without converting them.
void BM_CutFields(benchmark::State& state) {
  const Inputs& in = LargestInputs();
  for (auto _ : state) {
    calc::FieldStream fields(in.data);
    for (std::int64_t i = 0; i < kSubjects * kVariables; ++i) {
      benchmark::DoNotOptimize(fields.Next());
    }
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(in.data.size()));
}

// Converting fields already cut out: the speed of Val on field text.
void BM_Val(benchmark::State& state) {
  const Inputs& in = LargestInputs();
  std::vector<std::string_view> fields;
  std::int64_t bytes = 0;
  calc::FieldStream stream(in.data);
  for (std::int64_t i = 0; i < kSubjects * kVariables; ++i) {
    fields.push_back(stream.Next());
    bytes += static_cast<std::int64_t>(fields.back().size());
  }
  for (auto _ : state) {
    for (std::string_view field : fields) benchmark::DoNotOptimize(ui::Val(field));
  }
  state.SetBytesProcessed(state.iterations() * bytes);
}

// Reading both texts into the arrays: cutting and converting.
void BM_Parse(benchmark::State& state) {
  const Inputs& in = LargestInputs();
  const std::int64_t width = calc::PaddedWidth(kVariables);
  std::vector<double> m(kVariables * width), d(kSubjects * kVariables);
  for (auto _ : state) {
    benchmark::DoNotOptimize(calc::ReadFields(in.matrix, kVariables, kVariables, m.data(), width));
    benchmark::DoNotOptimize(
        calc::ReadFields(in.data, kSubjects, kVariables, d.data(), kVariables));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() *
                          static_cast<std::int64_t>(in.matrix.size() + in.data.size()));
}

// d'Md for every subject.
void BM_Compute(benchmark::State& state) {
  const Inputs& in = LargestInputs();
  const std::int64_t width = calc::PaddedWidth(kVariables);
  std::vector<double> m(kVariables * width), d(kSubjects * kVariables), out(kSubjects);
  calc::ReadFields(in.matrix, kVariables, kVariables, m.data(), width);
  calc::ReadFields(in.data, kSubjects, kVariables, d.data(), kVariables);
  for (auto _ : state) {
    calc::QuadraticForms(m.data(), d.data(), kVariables, kSubjects, out.data());
    benchmark::ClobberMemory();
  }
}

// Writing the result lines, each handed to the caller as it is made.
void BM_Format(benchmark::State& state) {
  std::mt19937_64 random(3);
  std::uniform_real_distribution<double> value(0, 1e6);
  std::vector<double> sums(kSubjects);
  for (double& sum : sums) sum = value(random);
  std::string results;
  for (auto _ : state) {
    results.clear();
    std::string line;
    for (double sum : sums) {
      line = ui::Str(sum);
      line += '\r';
      results += line;
    }
    benchmark::DoNotOptimize(results.data());
  }
}

// The whole run as the Calculate button makes it; the results are appended to one text.
void BM_CalculateDistances(benchmark::State& state) {
  const Inputs& in = LargestInputs();
  std::string results;
  results.reserve(1 << 20);
  const std::function<void(std::string_view)> show_message = [](std::string_view) {};
  const std::function<void(std::string_view)> append_result = [&](std::string_view line) {
    results += line;
  };
  for (auto _ : state) {
    results.clear();
    calc::CalculateDistances("99", "9999", in.matrix, in.data, show_message, append_result);
    benchmark::DoNotOptimize(results.data());
  }
  state.SetBytesProcessed(state.iterations() *
                          static_cast<std::int64_t>(in.matrix.size() + in.data.size()));
}

// Medians over repetitions; the runs are short, the machine may be shared.
#define DOLVANE_BENCHMARK(name) \
  BENCHMARK(name)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true)

DOLVANE_BENCHMARK(BM_CutFields);
DOLVANE_BENCHMARK(BM_Val);
DOLVANE_BENCHMARK(BM_Parse);
DOLVANE_BENCHMARK(BM_Compute);
DOLVANE_BENCHMARK(BM_Format);
DOLVANE_BENCHMARK(BM_CalculateDistances);

}  // namespace
