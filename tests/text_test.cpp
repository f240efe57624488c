/*
 * Checks the text functions of ui/text.h against tables of cases, one gtest instance per row,
 * named after the row. Val must read the number at the start of a text, correctly rounded to the
 * last bit; Str must write text that Val reads back to the same double. NthField, ReplaceAll, Len,
 * Asc, Chr and Compare are checked on UTF-8 text, including broken byte sequences and embedded nul
 * bytes. One fixture reruns the Val table and some Str cases under a locale whose decimal mark is
 * a comma.
 */
#include "ui/text.h"

#include <gtest/gtest.h>
#include <locale.h>

#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <locale>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

// Both the expected value of the overflow rows and the direction that nextafter steps in for the
// midpoint texts.
constexpr double kInf = std::numeric_limits<double>::infinity();

// Doubles are compared bit for bit, so that -0 and 0 differ and no rounding goes unseen.
std::string Bits(double value) {
  // The hexadecimal form is exact and keeps the sign, so -0.0 and 0.0 give different texts, as do
  // two doubles one bit apart.
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::hex);
  return std::string(buffer, result.ptr);
}

// The C library's conversion in the "C" locale, which is correctly rounded: an independent
// judge of Val for texts that both read the same way.
double CLocaleStrtod(const std::string& text, std::size_t* used) {
  // Made once and kept for the whole run; passing it to strtod_l makes the judge ignore the global
  // locale, which the DecimalCommaLocale fixture changes.
  static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", locale_t{});
  char* end = nullptr;
  // `used` tells how many characters strtod read, so a caller can check that the whole text was
  // taken as the number.
  const double value = strtod_l(text.c_str(), &end, c_locale);
  *used = static_cast<std::size_t>(end - text.c_str());
  return value;
}

// One row of the Val table: the gtest name, the text read, and the double expected, compared bit
// for bit.
struct ValCase {
  const char* name;
  std::string text;
  double expected;
};

// A function-local static is built on its first call, which INSTANTIATE_TEST_SUITE_P makes during
// static initialisation; the DecimalCommaLocale test reuses the same rows.
const std::vector<ValCase>& ValCases() {
  // Worked rows: "0.0001e400" is 1e396 and overflows; "ThousandsOfLeadingZeros" is 1e-5001 times
  // 1e5001, exactly 1; 9007199254740993 is 2^53+1, halfway between 2^53 and 2^53+2, so the even
  // 2^53 wins; "1e" reads 1 because an exponent needs digits. The s suffix keeps the nul byte
  // inside its text.
  static const std::vector<ValCase> cases = {
      {"TrailingLettersAreIgnored", "12abc", 12},
      {"LeadingBlankIsSkipped", " 3", 3},
      {"AllAsciiWhiteSpaceIsSkipped", " \t\n\v\f\r7", 7},
      {"NoBreakSpaceIsNoWhiteSpace",
       "\xC2\xA0"
       "7",
       0},
      {"LettersGiveZero", "abc", 0},
      {"EmptyGivesZero", "", 0},
      {"OverflowGivesInfinity", "1e999", kInf},
      {"NegativeOverflowGivesMinusInfinity", "-1e309", -kInf},
      {"SmallMantissaLargeExponentOverflows", "0.0001e400", kInf},
      {"LargeMantissaSmallExponentUnderflows", "1000e-400", 0},
      {"HugeExponentOverflows", "1e99999999999999999999999", kInf},
      {"ZeroWithHugeExponentIsZero", "0e99999999999999999999999", 0},
      {"UnderflowGivesZero", "1e-400", 0},
      {"NegativeUnderflowGivesMinusZero", "-1e-400", -0.0},
      {"MinusZeroKeepsItsSign", "-0", -0.0},
      {"ExponentWithoutDigitsIsNotRead", "1e", 1},
      {"ExponentSignWithoutDigitsIsNotRead", "1e+", 1},
      {"LeadingPoint", ".5", 0.5},
      {"TrailingPoint", "5.", 5},
      {"PointAloneIsNoNumber", ".", 0},
      {"PointBeforeExponentIsNoNumber", ".e5", 0},
      {"TrailingPointThenExponent", "1.e2", 100},
      {"UpperCaseExponent", "2E-2", 0.02},
      {"DecimalCommaEndsTheNumber", "1,5", 1},
      {"ArabicIndicDigitsAreNoDigits", "\u0661\u0665", 0},
      {"FullWidthDigitsAreNoDigits", "\uFF11\uFF15", 0},
      {"PlusSign", "+2", 2},
      {"TwoSignsAreNoNumber", "+-2", 0},
      {"BlankAfterSignIsNoNumber", "- 2", 0},
      {"InfinityIsNoNumber", "inf", 0},
      {"NanIsNoNumber", "nan", 0},
      {"HexadecimalReadsOnlyTheZero", "0x1p3", 0},
      {"NulByteEndsTheNumber",
       "5\0"s
       "7",
       5},
      {"LineFeedEndsTheNumber", "3\n4", 3},
      // Correct rounding at the edges of the double range.
      {"LargestSubnormal", "2.2250738585072011e-308", 0x0.fffffffffffffp-1022},
      {"SmallestNormal", "2.2250738585072012e-308", 0x1p-1022},
      {"SmallestSubnormal", "4.9406564584124654e-324", 0x0.0000000000001p-1022},
      {"JustBelowHalfTheSmallestSubnormal", "2.4703282292062327e-324", 0},
      {"JustAboveHalfTheSmallestSubnormal", "2.4703282292062328e-324", 0x0.0000000000001p-1022},
      {"LargestDouble", "1.7976931348623158e308", 0x1.fffffffffffffp1023},
      {"JustPastTheLargestDouble", "1.7976931348623159e308", kInf},
      {"TieRoundsToEven", "9007199254740993", 9007199254740992.0},
      {"DigitFarBehindBreaksTheTie", "9007199254740993.00000000000000000000000000001",
       9007199254740994.0},
      {"ThousandsOfDigits", std::string(5000, '9'), kInf},
      {"ThousandsOfLeadingZeros", "0." + std::string(5000, '0') + "1e5001", 1},
      {"PointOneIsRoundedOnce", "0.1", 0.1},
  };
  return cases;
}

// gtest prints a failing row by its name instead of dumping its bytes.
void PrintTo(const ValCase& row, std::ostream* out) { *out << row.name; }

class ValTest : public testing::TestWithParam<ValCase> {};

TEST_P(ValTest, ReadsTheNumberAtTheStart) {
  EXPECT_EQ(Bits(ui::Val(GetParam().text)), Bits(GetParam().expected));
}

// Test names must be unique identifiers, which the letters-only row names give.
INSTANTIATE_TEST_SUITE_P(Rules, ValTest, testing::ValuesIn(ValCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Random decimal texts, including exact midpoints between neighbouring doubles, against the C
// library's correctly rounded conversion.
TEST(ValRounding, AgreesWithTheCLibraryToTheLastBit) {
  // A fixed seed makes every run draw the same texts, so a failing text can be reproduced.
  std::mt19937_64 random(20240601);
  // Draws `count` decimal digits from the shared generator; the order of the draws fixes which
  // texts come out.
  const auto digits = [&](int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += static_cast<char>('0' + random() % 10);
    return text;
  };
  std::vector<std::string> texts;
  for (int i = 0; i < 20000; ++i) {
    std::string text = random() % 2 ? "-" : "";
    // One length in fifty is 800 digits; the rest are 1 to 25. With point 0 and length 3 the text
    // is ".123"; with point equal to length it is "123.".
    const int length = random() % 50 == 0 ? 800 : 1 + static_cast<int>(random() % 25);
    const int point = static_cast<int>(random() % (length + 1));
    text += digits(point) + "." + digits(length - point);
    // Three texts in four get an exponent from -360 to 339.
    if (random() % 4 != 0) {
      // Exponents reaching past both ends of the range, and into the subnormals.
      text += "e" + std::to_string(static_cast<int>(random() % 700) - 360);
    }
    texts.push_back(text);
  }
  for (int i = 0; i < 2000; ++i) {
    // The exact midpoint of two neighbouring doubles, and the texts just beside it.
    const double low = std::bit_cast<double>(random() % 0x7FE0000000000000);
    const long double middle = (static_cast<long double>(low) + std::nextafter(low, kInf)) / 2;
    char buffer[1200];
    // Prints the average, formed in long double, with 1101 significant digits; the 1200-byte
    // buffer holds that text.
    std::snprintf(buffer, sizeof buffer, "%.1100Le", middle);
    std::string exact = buffer;
    texts.push_back(exact);
    // The exponent is kept on the two derived texts, so only the digits before it change.
    const std::size_t e = exact.find('e');
    // Cut to its first 30 characters, the midpoint text drops its trailing digits and lies below
    // the midpoint unless all of them were zero.
    texts.push_back(exact.substr(0, 30) + exact.substr(e));
    // A 1 appended to the digits puts the text just above the midpoint, so it must round up.
    texts.push_back(exact.substr(0, e) + "1" + exact.substr(e));
  }
  for (const std::string& text : texts) {
    std::size_t used = 0;
    const double expected = CLocaleStrtod(text, &used);
    // The C library must take the whole text, or the two conversions would be judging different
    // numbers.
    ASSERT_EQ(used, text.size()) << text;
    ASSERT_EQ(Bits(ui::Val(text)), Bits(expected)) << text;
  }
}

struct StrCase {
  const char* name;
  double value;
  const char* expected;
};

// Row names stand for the values, which gtest would print only as raw doubles.
void PrintTo(const StrCase& row, std::ostream* out) { *out << row.name; }

class StrTest : public testing::TestWithParam<StrCase> {};

TEST_P(StrTest, WritesTheShortestExactText) {
  EXPECT_EQ(ui::Str(GetParam().value), GetParam().expected);
}

// The rows show the rules: 0.1+0.2 needs 17 digits to round-trip, 1e22 and 1e-7 take exponent
// forms with a sign and at least two exponent digits, and a NaN prints as "nan" whatever its sign
// bit.
INSTANTIATE_TEST_SUITE_P(
    Rules, StrTest,
    testing::Values(StrCase{"Integer", 18, "18"}, StrCase{"Fraction", 0.1, "0.1"},
                    StrCase{"RoundingErrorIsShown", 0.1 + 0.2, "0.30000000000000004"},
                    StrCase{"AllSeventeenDigits", 1.0 / 3, "0.3333333333333333"},
                    StrCase{"MinusZero", -0.0, "-0"}, StrCase{"LargeUsesExponent", 1e22, "1e+22"},
                    StrCase{"SmallUsesExponent", 1e-7, "1e-07"},
                    StrCase{"LargestSubnormal", 0x0.fffffffffffffp-1022, "2.225073858507201e-308"},
                    StrCase{"SmallestSubnormal", 0x0.0000000000001p-1022, "5e-324"},
                    StrCase{"LargestDouble", 0x1.fffffffffffffp1023, "1.7976931348623157e+308"},
                    StrCase{"Infinity", kInf, "inf"}, StrCase{"MinusInfinity", -kInf, "-inf"},
                    StrCase{"Nan", std::numeric_limits<double>::quiet_NaN(), "nan"},
                    StrCase{"NegativeNan", -std::numeric_limits<double>::quiet_NaN(), "nan"}),
    [](const auto& info) { return std::string(info.param.name); });

// Random 64-bit patterns cover every exponent, subnormals included.
TEST(StrRoundTrip, ValReadsBackEveryDouble) {
  std::mt19937_64 random(7);
  for (int i = 0; i < 100000; ++i) {
    const double value = std::bit_cast<double>(random());
    // Infinities and NaNs are skipped: Str writes them as "inf" and "nan", which Val reads as 0 by
    // the rows above.
    if (!std::isfinite(value)) continue;
    ASSERT_EQ(Bits(ui::Val(ui::Str(value))), Bits(value)) << ui::Str(value);
  }
}

TEST(StrInteger, WritesPlainDecimalDigits) {
  EXPECT_EQ(ui::Str(std::int64_t{0}), "0");
  EXPECT_EQ(ui::Str(9999), "9999");
  EXPECT_EQ(ui::Str(-12), "-12");
  // The int64 minimum has no positive counterpart, so it is its own case.
  EXPECT_EQ(ui::Str(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
  EXPECT_EQ(ui::Str(std::numeric_limits<std::int64_t>::max()), "9223372036854775807");
}

// A Qt application adopts the user's locale at start-up; a decimal comma there must change
// nothing in how numbers are read and written.
class DecimalCommaLocale : public testing::Test {
 protected:
  void SetUp() override {
    // setlocale's result points to storage that later calls overwrite, so the name is copied
    // before the locale changes.
    saved_ = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
      GTEST_SKIP() << "locale de_DE.UTF-8 is not installed (tools/deps test generates it)";
    }
    saved_global_ = std::locale::global(std::locale("de_DE.UTF-8"));
    // Confirms that the C library really uses a decimal comma, so the test cannot pass vacuously.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
  }
  void TearDown() override {
    // The C++ global locale is restored first; the setlocale after it then puts back exactly the C
    // locale saved in SetUp.
    std::locale::global(saved_global_);
    std::setlocale(LC_ALL, saved_.c_str());
  }

 private:
  std::string saved_;
  std::locale saved_global_;
};

// Every Val row must read as in the "C" locale; "1,5", for one, must still read 1, not 1.5.
TEST_F(DecimalCommaLocale, ValAndStrKeepTheDecimalPoint) {
  for (const ValCase& row : ValCases()) {
    EXPECT_EQ(Bits(ui::Val(row.text)), Bits(row.expected)) << row.name;
  }
  EXPECT_EQ(ui::Str(1.5), "1.5");
  EXPECT_EQ(ui::Str(1234567.25), "1234567.25");
  EXPECT_EQ(ui::Str(std::int64_t{1234567}), "1234567");
}

struct NthFieldCase {
  const char* name;
  std::string text;
  std::string separator;
  std::int64_t n;
  std::string expected;
};

void PrintTo(const NthFieldCase& row, std::ostream* out) { *out << row.name; }

class NthFieldTest : public testing::TestWithParam<NthFieldCase> {};

TEST_P(NthFieldTest, CutsAtEverySeparator) {
  const NthFieldCase& row = GetParam();
  EXPECT_EQ(ui::NthField(row.text, row.separator, row.n), row.expected);
}

// Fields count from 1; a field number below 1 or past the last gives empty text, and an empty
// separator leaves the whole text as field 1. In "a:::b" the first "::" is the one found, so field
// 2 is ":b".
INSTANTIATE_TEST_SUITE_P(
    Rules, NthFieldTest,
    testing::Values(NthFieldCase{"First", "a\tb\tc", "\t", 1, "a"},
                    NthFieldCase{"Last", "a\tb\tc", "\t", 3, "c"},
                    NthFieldCase{"PastTheLast", "a\tb\tc", "\t", 4, ""},
                    NthFieldCase{"FarPastTheLast", "a\tb", "\t", 1'000'000'000'000, ""},
                    NthFieldCase{"ZeroIsNoField", "a\tb", "\t", 0, ""},
                    NthFieldCase{"NegativeIsNoField", "a\tb", "\t", -1, ""},
                    NthFieldCase{"EmptyBetweenTwoSeparators", "a\t\tb", "\t", 2, ""},
                    NthFieldCase{"EmptyAfterTrailingSeparator", "a\t", "\t", 2, ""},
                    NthFieldCase{"EmptyBeforeLeadingSeparator", "\ta", "\t", 1, ""},
                    NthFieldCase{"EmptyText", "", "\t", 1, ""},
                    NthFieldCase{"OtherCharactersStayInside", " 1\n2\r", "\t", 1, " 1\n2\r"},
                    NthFieldCase{"LongSeparator", "a::b::c", "::", 2, "b"},
                    NthFieldCase{"SeparatorFoundFromTheLeft", "a:::b", "::", 2, ":b"},
                    NthFieldCase{"EmptySeparatorGivesWholeText", "a\tb", "", 1, "a\tb"},
                    NthFieldCase{"EmptySeparatorHasOneField", "a\tb", "", 2, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReplaceAll, ReplacesEveryOccurrenceFromTheLeft) {
  EXPECT_EQ(ui::ReplaceAll("1\t2\r3\t4\r", "\r", "\t"), "1\t2\t3\t4\t");
  // Matches do not overlap: the first two a's become "b" and the third a stays.
  EXPECT_EQ(ui::ReplaceAll("aaa", "aa", "b"), "ba");
  EXPECT_EQ(ui::ReplaceAll("abc", "b", "xyz"), "axyzc");
  EXPECT_EQ(ui::ReplaceAll("abc", "b", ""), "ac");
  EXPECT_EQ(ui::ReplaceAll("abc", "d", "x"), "abc");
  // An empty search text changes nothing.
  EXPECT_EQ(ui::ReplaceAll("abc", "", "x"), "abc");
  EXPECT_EQ(ui::ReplaceAll("", "a", "x"), "");
}

struct LenCase {
  const char* name;
  std::string text;
  std::int64_t length;
  std::int64_t first_code;
};

void PrintTo(const LenCase& row, std::ostream* out) { *out << row.name; }

class LenAndAscTest : public testing::TestWithParam<LenCase> {};

// Len counts characters, not bytes; each byte that starts no valid sequence counts as one
// character, and Asc gives U+FFFD for it. Asc of empty text is 0.
TEST_P(LenAndAscTest, CountCharactersNotBytes) {
  EXPECT_EQ(ui::Len(GetParam().text), GetParam().length);
  EXPECT_EQ(ui::Asc(GetParam().text), GetParam().first_code);
}

// "a\xE2\x82" is 3 characters: the a, then each byte of the cut-off sequence on its own; overlong
// forms, surrogates and code points above U+10FFFF count byte by byte in the same way.
INSTANTIATE_TEST_SUITE_P(
    Utf8, LenAndAscTest,
    testing::Values(LenCase{"Empty", "", 0, 0}, LenCase{"Ascii", "Abc", 3, 'A'},
                    LenCase{"NulIsACharacter", "\0a"s, 2, 0},
                    LenCase{"TwoByteCharacter", "\xC3\xA9t\xC3\xA9", 3, 0xE9},
                    LenCase{"ThreeByteCharacter", "\xE2\x82\xAC", 1, 0x20AC},
                    LenCase{"FourByteCharacter", "\xF0\x9F\x98\x80!", 2, 0x1F600},
                    LenCase{"StrayContinuationByte",
                            "\x80"
                            "a",
                            2, 0xFFFD},
                    LenCase{"InvalidByte", "\xFF\xFE", 2, 0xFFFD},
                    LenCase{"CutShortAtTheEnd", "a\xE2\x82", 3, 'a'},
                    LenCase{"CutShortBeforeAscii",
                            "\xE2\x82"
                            "a",
                            3, 0xFFFD},
                    LenCase{"OverlongForm", "\xC0\x80", 2, 0xFFFD},
                    LenCase{"Surrogate", "\xED\xA0\x80", 3, 0xFFFD},
                    LenCase{"AboveTheLastCodePoint", "\xF4\x90\x80\x80", 4, 0xFFFD}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Chr, EncodesEachScalarValueAsOneCharacter) {
  EXPECT_EQ(ui::Chr(9), "\t");
  EXPECT_EQ(ui::Chr(13), "\r");
  EXPECT_EQ(ui::Chr(0), "\0"s);
  EXPECT_EQ(ui::Chr(0xE9), "\xC3\xA9");
  EXPECT_EQ(ui::Chr(0x20AC), "\xE2\x82\xAC");
  EXPECT_EQ(ui::Chr(0x1F600), "\xF0\x9F\x98\x80");
  // Each pair of codes sits where the UTF-8 length changes (1 to 2, 2 to 3, 3 to 4 bytes), around
  // the surrogate range, or at the last code point.
  for (std::int64_t code : {0x7F, 0x80, 0x7FF, 0x800, 0xD7FF, 0xE000, 0xFFFF, 0x10000, 0x10FFFF}) {
    EXPECT_EQ(ui::Len(ui::Chr(code)), 1) << code;
    EXPECT_EQ(ui::Asc(ui::Chr(code)), code) << code;
  }
}

TEST(Chr, GivesNothingForNonCharacters) {
  // Negative values, surrogates and codes past U+10FFFF, among them 2^40, give empty text.
  for (std::int64_t code : {-1L, 0xD800L, 0xDFFFL, 0x110000L, 1L << 40}) {
    EXPECT_EQ(ui::Chr(code), "") << code;
  }
}

TEST(Compare, OrdersByCodePointCaseSensitively) {
  EXPECT_EQ(ui::Compare("a", "a"), 0);
  EXPECT_LT(ui::Compare("a", "b"), 0);
  EXPECT_GT(ui::Compare("b", "a"), 0);
  EXPECT_LT(ui::Compare("A", "a"), 0);
  EXPECT_LT(ui::Compare("", "a"), 0);
  EXPECT_LT(ui::Compare("a", "ab"), 0);
  // For valid UTF-8, byte order and code point order agree, so é (U+00E9) sorts after every ASCII
  // letter.
  EXPECT_LT(ui::Compare("z", "\xC3\xA9"), 0);                     // U+00E9 sorts after ASCII
  EXPECT_LT(ui::Compare("\xEF\xBF\xBD", "\xF0\x9F\x98\x80"), 0);  // U+FFFD before U+1F600
  // Texts are compared past an embedded nul byte, not cut at it.
  EXPECT_LT(ui::Compare("a\0b"s, "a\0c"s), 0);
}

}  // namespace
