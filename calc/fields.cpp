/*
 * Cuts text into fields by finding TAB and CR one 64-byte block at a time. SeparatorMask turns a
 * block into a bit mask. FieldStream::Next takes the lowest set bit as the end of the current
 * field, clears that bit, and loads the next block only when the mask is empty. ReadFields pulls
 * rows x columns fields through one stream and converts each with ui::Val.
 */
#include "calc/fields.h"

#include <algorithm>
#include <bit>

#include "ui/text.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace calc {
namespace {

constexpr std::size_t kBlockSize = 64;

// Bit i is set where byte i of the block (up to 64 bytes, fewer at the end) is TAB or CR.
std::uint64_t SeparatorMask(const char* block, std::size_t size) {
  std::uint64_t mask = 0;
#if defined(__SSE2__)
  if (size == kBlockSize) {
    const __m128i tab = _mm_set1_epi8('\t');
    const __m128i cr = _mm_set1_epi8('\r');
    for (std::size_t i = 0; i < kBlockSize; i += 16) {
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + i));
      const __m128i hits = _mm_or_si128(_mm_cmpeq_epi8(bytes, tab), _mm_cmpeq_epi8(bytes, cr));
      mask |= static_cast<std::uint64_t>(static_cast<std::uint16_t>(_mm_movemask_epi8(hits))) << i;
    }
    return mask;
  }
#endif
  for (std::size_t i = 0; i < size; ++i) {
    if (block[i] == '\t' || block[i] == '\r') mask |= std::uint64_t{1} << i;
  }
  return mask;
}

}  // namespace

std::string_view FieldStream::Next() {
  if (exhausted_) return {};
  while (mask_ == 0) {
    if (next_block_ >= text_.size()) {
      exhausted_ = true;
      // Past the last block, the text after the last separator is the final field. For "1\t2\r"
      // the calls give "1", "2", "", and every later call also gives empty, because exhausted_ is
      // set.
      return text_.substr(start_);
    }
    block_ = next_block_;
    next_block_ += kBlockSize;
    mask_ = SeparatorMask(text_.data() + block_, std::min(kBlockSize, text_.size() - block_));
  }
  const std::size_t separator = block_ + static_cast<std::size_t>(std::countr_zero(mask_));
  // Clears the lowest set bit: 0b1010 becomes 0b1000.
  mask_ &= mask_ - 1;
  const std::string_view field = text_.substr(start_, separator - start_);
  start_ = separator + 1;
  return field;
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
