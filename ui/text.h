// The framework's text and number functions. Plain C++ with no Qt, so that the calculation
// can use them, and independent of the process locale: a Qt application adopts the user's
// locale at start-up, which would otherwise turn the decimal point into a comma.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace ui {

// The number at the start of text: leading ASCII white space is skipped, then the longest
// prefix that is a decimal number (sign, digits with an optional point and fraction, an
// optional exponent) is converted with correct rounding. Overflow gives an infinity,
// underflow a subnormal or a signed zero; text without such a prefix gives 0.
double Val(std::string_view text);

// The shortest text that reads back to exactly the same double; "inf", "-inf" and "nan".
std::string Str(double value);
// Plain decimal digits, with a minus sign for negative values.
std::string Str(std::int64_t value);
// Other integer types go through the 64-bit form, so that Str(5) is not ambiguous.
template <std::integral T>
requires(!std::same_as<T, std::int64_t> && !std::same_as<T, bool> &&
         (std::signed_integral<T> || sizeof(T) < sizeof(std::int64_t))) std::string Str(T value) {
  return Str(static_cast<std::int64_t>(value));
}

// Field n (counted from 1) of text cut at every occurrence of separator; the empty text for
// n < 1 and for a field past the last one. An empty separator leaves the whole text as field 1.
std::string NthField(std::string_view text, std::string_view separator, std::int64_t n);

// A copy of text with every non-overlapping occurrence of find, from the left, replaced.
// An empty find leaves the text as it is.
std::string ReplaceAll(std::string_view text, std::string_view find, std::string_view replacement);

// The number of characters (UTF-8 code points); a byte that does not begin a well-formed
// UTF-8 sequence counts as one character.
std::int64_t Len(std::string_view text);

// The character with the given Unicode code point, as UTF-8; the empty text for a value that
// is no Unicode scalar value (negative, a surrogate, or above U+10FFFF).
std::string Chr(std::int64_t code);

// The code point of the first character; 0 for the empty text and U+FFFD for a first byte
// that does not begin a well-formed UTF-8 sequence.
std::int64_t Asc(std::string_view text);

// Text order by Unicode code point (which is the byte order of UTF-8), case-sensitive:
// negative, zero or positive as a sorts before, with or after b.
int Compare(std::string_view a, std::string_view b);

}  // namespace ui
