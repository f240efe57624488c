// Any text: Val must agree bit for bit with the C library's correctly rounded conversion in
// the "C" locale wherever both read a decimal number, give +0 where there is none, and Str
// must write every finite value so that Val reads it back exactly.
#include <locale.h>
#include <stdlib.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "ui/text.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool SameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);
  const double value = ui::Val(text);
  Check(!std::isnan(value));

  std::size_t start = 0;
  while (start < text.size() && IsSpace(text[start])) ++start;
  std::size_t digits = start;
  if (digits < text.size() && (text[digits] == '+' || text[digits] == '-')) ++digits;
  const bool number =
      digits < text.size() && ((text[digits] >= '0' && text[digits] <= '9') || text[digits] == '.');
  if (!number) {
    Check(SameBits(value, 0.0));
  } else {
    // strtod would also read hexadecimal after "0x" and stops at the first NUL either way.
    std::string copy(text);
    if (copy.compare(digits, 2, "0x") == 0 || copy.compare(digits, 2, "0X") == 0) {
      copy.resize(digits + 1);
    }
    static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", locale_t{});
    Check(SameBits(value, strtod_l(copy.c_str(), nullptr, c_locale)));
  }

  if (std::isfinite(value)) {
    const std::string written = ui::Str(value);
    Check(written.size() <= 24 && SameBits(ui::Val(written), value));
  }
  Check(ui::Len(text) <= static_cast<std::int64_t>(size));
  Check(ui::Asc(text) <= 0x10FFFF);
  return 0;
}
