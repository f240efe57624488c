#include "calc/distances.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calc/fields.h"
#include "calc/quadratic_forms.h"
#include "ui/text.h"

namespace calc {
namespace {

constexpr std::int64_t kMaxVariables = 99;
constexpr std::int64_t kMaxSubjects = 9999;

// A count typed or pasted into a field: the number the text holds, truncated toward zero.
// No count for a value that is not finite or whose truncation leaves the 64-bit range.
std::optional<std::int64_t> CountFrom(std::string_view text) {
  const double value = std::trunc(ui::Val(text));
  constexpr double kLimit = 9223372036854775808.0;  // 2^63
  if (!(value >= -kLimit && value < kLimit)) return std::nullopt;
  return static_cast<std::int64_t>(value);
}

bool InRange(const std::optional<std::int64_t>& count, std::int64_t low, std::int64_t high) {
  return count && *count >= low && *count <= high;
}

std::string FieldMessage(const FieldPosition& position) {
  return "Please check the accuracy of inverted covariance matrix (Row " + ui::Str(position.row) +
         ", Column " + ui::Str(position.column) + ")";
}

}  // namespace

void CalculateDistances(std::string_view variables, std::string_view subjects,
                        std::string_view matrix, std::string_view data,
                        const std::function<void(std::string_view)>& ShowMessage,
                        const std::function<void(std::string_view)>& AppendResult) {
  const std::optional<std::int64_t> v = CountFrom(variables);
  if (!InRange(v, 2, kMaxVariables)) {
    ShowMessage("Variables must range from 2-99");
    return;
  }
  const std::optional<std::int64_t> s = CountFrom(subjects);
  if (!InRange(s, 1, kMaxSubjects)) {
    ShowMessage("Subjects must range from 1-9999");
    return;
  }
  if (matrix.empty()) {
    ShowMessage("No data for inverted covariance matrix");
    return;
  }
  if (data.empty()) {
    ShowMessage("No data.");
    return;
  }

  // An empty or missing field ends the run in the matrix as in the data: computing on with
  // a value made up for it would append a wrong distance for every subject.
  const std::int64_t width = PaddedWidth(*v);
  std::vector<double> m(static_cast<std::size_t>(*v * width), 0.0);
  if (const auto missing = ReadFields(matrix, *v, *v, m.data(), width)) {
    ShowMessage(FieldMessage(*missing));
    return;
  }
  // Every element is written before it is read, so the 8 MB at most need no clearing.
  const auto d = std::make_unique_for_overwrite<double[]>(static_cast<std::size_t>(*s * *v));
  if (const auto missing = ReadFields(data, *s, *v, d.get(), *v)) {
    ShowMessage(FieldMessage(*missing));
    return;
  }

  const auto sums = std::make_unique_for_overwrite<double[]>(static_cast<std::size_t>(*s));
  QuadraticForms(m.data(), d.get(), *v, *s, sums.get());
  std::string line;
  for (std::int64_t i = 0; i < *s; ++i) {
    line = ui::Str(sums[i]);
    line += '\r';
    AppendResult(line);
  }
}

}  // namespace calc
