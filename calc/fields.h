// Cutting the input texts into fields and reading them as numbers.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace calc {

// Cuts a text into its fields in one pass, without copying. TAB separates fields and CR,
// which ends a row, separates them too: the texts are read as one flat stream of fields, so
// row structure plays no part. LF, blanks and anything else stay inside the fields. Every
// field asked for after the last one is the empty text.
class FieldStream {
 public:
  explicit FieldStream(std::string_view text) : text_(text) {}

  std::string_view Next();

 private:
  // The text is scanned 64 bytes at a time; mask_ marks the separators of the block at
  // block_ that no field has ended at yet, so each byte is looked at once.
  std::string_view text_;
  std::size_t start_ = 0;  // where the next field begins
  std::size_t block_ = 0;
  std::size_t next_block_ = 0;
  std::uint64_t mask_ = 0;
  bool exhausted_ = false;
};

// The place of a field in a table of fields, row and column counted from 1.
struct FieldPosition {
  std::int64_t row;
  std::int64_t column;

  bool operator==(const FieldPosition&) const = default;
};

// Reads the first rows x columns fields of text, row after row, with ui::Val into out, where
// row r (from 0) starts at out + r * stride. Stops at the first field that is empty or lies
// past the last one and returns its place; the rest of out is then left as it was.
std::optional<FieldPosition> ReadFields(std::string_view text, std::int64_t rows,
                                        std::int64_t columns, double* out, std::int64_t stride);

}  // namespace calc
