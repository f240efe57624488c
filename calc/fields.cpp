#include "calc/fields.h"

#include "ui/text.h"

namespace calc {
namespace {

const char* FindSeparator(const char* p, const char* end) {
  while (p != end && *p != '\t' && *p != '\r') ++p;
  return p;
}

}  // namespace

std::string_view FieldStream::Next() {
  if (exhausted_) return {};
  const char* const begin = rest_.data();
  const char* const end = begin + rest_.size();
  const char* const separator = FindSeparator(begin, end);
  if (separator == end) {
    exhausted_ = true;
    return rest_;
  }
  rest_ = std::string_view(separator + 1, static_cast<std::size_t>(end - separator - 1));
  return std::string_view(begin, static_cast<std::size_t>(separator - begin));
}

std::optional<FieldPosition> ReadFields(std::string_view text, std::int64_t rows,
                                        std::int64_t columns, double* out, std::int64_t stride) {
  FieldStream fields(text);
  for (std::int64_t row = 0; row < rows; ++row) {
    double* const values = out + row * stride;
    for (std::int64_t column = 0; column < columns; ++column) {
      const std::string_view field = fields.Next();
      if (field.empty()) return FieldPosition{row + 1, column + 1};
      values[column] = ui::Val(field);
    }
  }
  return std::nullopt;
}

}  // namespace calc
