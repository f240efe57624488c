// Any four texts: the calculation must neither crash nor read out of bounds, and what it
// shows and appends must keep its shape: one message and nothing else, or S result lines.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "calc/distances.h"
#include "calc/fields.h"
#include "ui/text.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

// The field stream against its definition, over the first fields of a text.
void CheckFieldStream(std::string_view text) {
  const std::string replaced = ui::ReplaceAll(text, "\r", "\t");
  calc::FieldStream fields(text);
  for (std::int64_t n = 1; n <= 64; ++n) Check(fields.Next() == ui::NthField(replaced, "\t", n));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  FuzzedDataProvider provider(bytes, size);
  const std::string variables = provider.ConsumeRandomLengthString(64);
  const std::string subjects = provider.ConsumeRandomLengthString(64);
  const std::string matrix = provider.ConsumeRandomLengthString();
  const std::string data = provider.ConsumeRemainingBytesAsString();

  std::vector<std::string> messages, results;
  calc::CalculateDistances(
      variables, subjects, matrix, data,
      [&](std::string_view text) {
        Check(results.empty());
        messages.emplace_back(text);
      },
      [&](std::string_view line) {
        Check(messages.empty());
        Check(!line.empty() && line.back() == '\r');
        results.emplace_back(line);
      });
  Check(messages.size() + (results.empty() ? 0 : 1) == 1);
  if (!results.empty()) {
    Check(static_cast<double>(results.size()) == std::trunc(ui::Val(subjects)));
  }

  CheckFieldStream(matrix);
  CheckFieldStream(data);
  return 0;
}
