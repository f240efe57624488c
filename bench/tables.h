#pragma once
// The inputs of the benchmarks: tables as they arrive when pasted from a spreadsheet.

#include <charconv>
#include <cstdint>
#include <random>
#include <string>

namespace bench {

// rows x columns random numbers of 17 significant digits in (-spread, spread), TAB between
// fields, CR after each row; the same text for the same seed.
inline std::string Table(std::int64_t rows, std::int64_t columns, double spread,
                         std::uint64_t seed) {
  std::mt19937_64 random(seed);
  std::uniform_real_distribution<double> value(-spread, spread);
  std::string text;
  char buffer[32];
  for (std::int64_t r = 0; r < rows; ++r) {
    for (std::int64_t c = 0; c < columns; ++c) {
      const auto end = std::to_chars(buffer, buffer + sizeof buffer, value(random),
                                     std::chars_format::general, 17);
      text.append(buffer, end.ptr);
      text += c + 1 < columns ? '\t' : '\r';
    }
  }
  return text;
}

}  // namespace bench
