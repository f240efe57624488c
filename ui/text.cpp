#include "ui/text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace ui {
namespace {

constexpr bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// For a non-zero decimal number [first, last) whose conversion was out of range: whether it
// lies above the largest double (true) or below the smallest subnormal (false). Only the
// decimal exponent of the leading significant digit matters, since the two ranges are more
// than 600 powers of ten apart.
bool IsBeyondLargest(const char* first, const char* last) {
  constexpr std::int64_t kCap = 1'000'000'000;  // saturates the exponent; far beyond any double
  const char* p = first;
  while (p != last && *p == '0') ++p;
  std::int64_t integer_digits = 0;
  while (p != last && IsDigit(*p)) ++integer_digits, ++p;
  std::int64_t leading_fraction_zeros = 0;
  if (p != last && *p == '.') {
    ++p;
    while (p != last && *p == '0') ++leading_fraction_zeros, ++p;
    while (p != last && IsDigit(*p)) ++p;
  }
  std::int64_t exponent = 0;
  if (p != last && (*p == 'e' || *p == 'E')) {
    ++p;
    const bool negative = p != last && *p == '-';
    if (p != last && (*p == '+' || *p == '-')) ++p;
    for (; p != last && IsDigit(*p); ++p) {
      if (exponent < kCap) exponent = exponent * 10 + (*p - '0');
    }
    if (negative) exponent = -exponent;
  }
  const std::int64_t leading =
      integer_digits > 0 ? integer_digits - 1 : -(leading_fraction_zeros + 1);
  return leading + exponent > 0;
}

// Decodes the UTF-8 character at the start of text (which is not empty). Returns its length
// in bytes and stores its code point; a byte that does not begin a well-formed sequence is a
// character of one byte with the code point U+FFFD.
std::size_t DecodeFirst(std::string_view text, char32_t& code) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned lead = byte(0);
  if (lead < 0x80) {
    code = lead;
    return 1;
  }
  std::size_t length = 0;
  unsigned low = 0x80, high = 0xBF;  // allowed range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;   // no overlong forms
    if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  }
  bool well_formed = length != 0 && text.size() >= length;
  for (std::size_t i = 1; well_formed && i < length; ++i) {
    const unsigned b = byte(i);
    well_formed = i == 1 ? (b >= low && b <= high) : (b >= 0x80 && b <= 0xBF);
  }
  if (!well_formed) {
    code = 0xFFFD;
    return 1;
  }
  char32_t value = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) value = (value << 6) | (byte(i) & 0x3F);
  code = value;
  return length;
}

}  // namespace

double Val(std::string_view text) {
  const char* p = text.data();
  const char* const end = p + text.size();
  while (p != end && IsSpace(*p)) ++p;
  bool negative = false;
  if (p != end && (*p == '+' || *p == '-')) {
    negative = *p == '-';
    ++p;
  }
  // from_chars also reads "inf", "nan" and a second sign; a number here starts with a digit
  // or a point. The sign is applied afterwards, which is exact and keeps "-0" negative.
  if (p == end || !(IsDigit(*p) || *p == '.')) return 0.0;
  double value = 0.0;
  const auto [stop, error] = std::from_chars(p, end, value, std::chars_format::general);
  if (error == std::errc::result_out_of_range) {
    value = IsBeyondLargest(p, stop) ? std::numeric_limits<double>::infinity() : 0.0;
  } else if (error != std::errc()) {
    return 0.0;  // a point without digits
  }
  return negative ? -value : value;
}

std::string Str(double value) {
  if (std::isnan(value)) return "nan";  // to_chars would write "-nan" for a negative NaN
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string Str(std::int64_t value) {
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string NthField(std::string_view text, std::string_view separator, std::int64_t n) {
  if (n < 1) return {};
  if (separator.empty()) return n == 1 ? std::string(text) : std::string();
  std::size_t start = 0;
  for (std::int64_t i = 1; i < n; ++i) {
    const std::size_t found = text.find(separator, start);
    if (found == std::string_view::npos) return {};
    start = found + separator.size();
  }
  const std::size_t found = text.find(separator, start);
  return std::string(text.substr(start, found == std::string_view::npos ? found : found - start));
}

std::string ReplaceAll(std::string_view text, std::string_view find, std::string_view replacement) {
  if (find.empty()) return std::string(text);
  std::string result;
  result.reserve(text.size());
  std::size_t start = 0;
  for (std::size_t found; (found = text.find(find, start)) != std::string_view::npos;
       start = found + find.size()) {
    result.append(text, start, found - start);
    result.append(replacement);
  }
  result.append(text, start);
  return result;
}

std::int64_t Len(std::string_view text) {
  std::int64_t count = 0;
  char32_t code;
  while (!text.empty()) {
    text.remove_prefix(DecodeFirst(text, code));
    ++count;
  }
  return count;
}

std::string Chr(std::int64_t code) {
  if (code < 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {};
  const auto unit = [](std::int64_t bits) { return static_cast<char>(bits); };
  if (code < 0x80) return std::string(1, unit(code));
  if (code < 0x800) return {unit(0xC0 | (code >> 6)), unit(0x80 | (code & 0x3F))};
  if (code < 0x10000) {
    return {unit(0xE0 | (code >> 12)), unit(0x80 | ((code >> 6) & 0x3F)),
            unit(0x80 | (code & 0x3F))};
  }
  return {unit(0xF0 | (code >> 18)), unit(0x80 | ((code >> 12) & 0x3F)),
          unit(0x80 | ((code >> 6) & 0x3F)), unit(0x80 | (code & 0x3F))};
}

std::int64_t Asc(std::string_view text) {
  if (text.empty()) return 0;
  char32_t code;
  DecodeFirst(text, code);
  return code;
}

int Compare(std::string_view a, std::string_view b) {
  // char_traits<char> compares bytes as unsigned char, so this is code point order.
  const int order = a.compare(b);
  return (order > 0) - (order < 0);
}

}  // namespace ui
