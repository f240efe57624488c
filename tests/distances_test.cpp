/*
 * Tests calc::CalculateDistances, which turns a variable count, a subject count, an inverted
 * covariance matrix and subject data, all as tab- and CR-separated text, into one d'Md result line
 * per subject or a single message. Calculate runs it and gathers both kinds of output into an
 * Outcome. Parameterised tables check counts, texts and field parsing against fixed outcomes.
 * ReferenceRun repeats the calculation with ui::ReplaceAll, ui::NthField and ui::Val and serves as
 * the oracle for random texts. The lower pieces, QuadraticForms with PaddedWidth, FieldStream and
 * ReadFields, are checked against plain loops and their definitions, bit for bit through ui::Str.
 */
#include "calc/distances.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "calc/fields.h"
#include "calc/quadratic_forms.h"
#include "ui/text.h"

namespace {

using namespace std::string_literals;

// What one run showed and appended. A message always ends the run, so a result line after
// one is a fault of its own.
struct Outcome {
  std::vector<std::string> messages;
  std::vector<std::string> results;

  // The defaulted comparison compares both vectors element by element, so the order and count of
  // lines matter as well as their texts.
  bool operator==(const Outcome&) const = default;
};

// gtest finds this overload by argument-dependent lookup, so a failed comparison prints both lists
// instead of raw bytes.
void PrintTo(const Outcome& outcome, std::ostream* out) {
  *out << "messages " << testing::PrintToString(outcome.messages) << ", results "
       << testing::PrintToString(outcome.results);
}

// The first callback receives messages and the second receives result lines. Each one checks that
// the other kind has not appeared yet, then records its text anyway, so a misordered run fails
// here and also in the outcome comparison.
Outcome Calculate(std::string_view variables, std::string_view subjects, std::string_view matrix,
                  std::string_view data) {
  Outcome outcome;
  calc::CalculateDistances(
      variables, subjects, matrix, data,
      [&](std::string_view text) {
        EXPECT_TRUE(outcome.results.empty()) << "message after a result line: " << text;
        outcome.messages.emplace_back(text);
      },
      [&](std::string_view line) {
        EXPECT_TRUE(outcome.messages.empty()) << "result line after a message: " << line;
        outcome.results.emplace_back(line);
      });
  return outcome;
}

Outcome Message(std::string text) { return {{std::move(text)}, {}}; }
Outcome Results(std::vector<std::string> lines) { return {{}, std::move(lines)}; }
// Row and column are 1-based. For the matrix they are the matrix row and column; for the data they
// are the subject and the variable.
Outcome FieldMessage(int row, int column) {
  return Message("Please check the accuracy of inverted covariance matrix (Row " +
                 std::to_string(row) + ", Column " + std::to_string(column) + ")");
}

// The calculation written out step by step in the plainest way: 1-based arrays, each field
// cut from the start with NthField after ReplaceAll, d'M column by column. The fast path
// must make exactly the same calls with exactly the same texts.
Outcome ReferenceRun(std::string_view variables, std::string_view subjects, std::string_view matrix,
                     std::string_view data) {
  Outcome outcome;
  // Truncates toward zero, then rejects infinity, NaN and anything outside the int64 range. -2^63
  // fits, 2^63 does not. "-0.5" becomes 0 and fails the later range check, and "1e999" reads as
  // infinity and gives nullopt.
  const auto count = [](std::string_view text) -> std::optional<std::int64_t> {
    const double x = std::trunc(ui::Val(text));
    if (!std::isfinite(x) || x < -0x1p63 || x >= 0x1p63) return std::nullopt;
    return static_cast<std::int64_t>(x);
  };
  const auto v = count(variables);
  // The checks run in a fixed order: variables, subjects, empty matrix, empty data. The table
  // cases with several bad inputs pin that order.
  if (!v || *v < 2 || *v > 99) return Message("Variables must range from 2-99");
  const auto s = count(subjects);
  if (!s || *s < 1 || *s > 9999) return Message("Subjects must range from 1-9999");
  if (ui::Len(matrix) == 0) return Message("No data for inverted covariance matrix");
  if (ui::Len(data) == 0) return Message("No data.");
  const std::string tab = ui::Chr(9);
  // CR becomes TAB, so line ends and field separators are alike. LF stays inside a field:
  // "2\t1\n1\t3" holds only three fields, and the fourth, row 2 column 2, is missing.
  const std::string matrix_fields = ui::ReplaceAll(matrix, ui::Chr(13), tab);
  const std::string data_fields = ui::ReplaceAll(data, ui::Chr(13), tab);
  // Index 0 is unused, so 100 slots hold up to 99 variables, and s + 1 rows hold subjects 1 to s.
  std::vector<std::vector<double>> m(100, std::vector<double>(100));
  std::vector<std::vector<double>> d(*s + 1, std::vector<double>(100));
  std::int64_t field = 0;
  // One running field number covers the whole matrix. Rows are therefore made of v consecutive
  // fields, whatever the lines look like. The first empty field ends the run before any result is
  // written.
  for (int i = 1; i <= *v; ++i) {
    for (int j = 1; j <= *v; ++j) {
      const std::string f = ui::NthField(matrix_fields, tab, ++field);
      if (ui::Len(f) == 0) return FieldMessage(i, j);
      m[i][j] = ui::Val(f);
    }
  }
  // The data is numbered from its own first field, subject after subject.
  field = 0;
  for (int subject = 1; subject <= *s; ++subject) {
    for (int k = 1; k <= *v; ++k) {
      const std::string f = ui::NthField(data_fields, tab, ++field);
      if (ui::Len(f) == 0) return FieldMessage(subject, k);
      d[subject][k] = ui::Val(f);
    }
  }
  // t[c] accumulates (d'M)c with k ascending, in the written operand order m*d + t, and the sum
  // then adds d[k]*t[k] the same way. The fast path must match this order to the last bit.
  for (int subject = 1; subject <= *s; ++subject) {
    std::vector<double> t(100, 0.0);
    for (int c = 1; c <= *v; ++c) {
      for (int k = 1; k <= *v; ++k) t[c] = m[k][c] * d[subject][k] + t[c];
    }
    double sum = 0;
    for (int k = 1; k <= *v; ++k) sum = d[subject][k] * t[k] + sum;
    // Results are written only after every field of both texts has been read. Each line is the
    // ui::Str text followed by a CR.
    outcome.results.push_back(ui::Str(sum) + ui::Chr(13));
  }
  return outcome;
}

// The worked example: M = (2 1; 1 3), subjects (1, 2) and (0, 1).
const std::string kMatrix = "2\t1\r1\t3";
const std::string kData = "1\t2\r0\t1";
// For d = (1, 2): t = (2+2, 1+6) = (4, 7), so 1*4 + 2*7 = 18. For d = (0, 1): t = (1, 3), so 3.
const Outcome kWorkedResults = Results({"18\r", "3\r"});

// name becomes the test-name suffix through the lambda at each instantiation, so it must be a
// valid gtest name. PrintTo below prints only this name.
struct RunCase {
  const char* name;
  std::string variables;
  std::string subjects;
  std::string matrix;
  std::string data;
  Outcome expected;
};

void PrintTo(const RunCase& row, std::ostream* out) { *out << row.name; }

class CalculateDistancesTest : public testing::TestWithParam<RunCase> {};

TEST_P(CalculateDistancesTest, ShowsAndAppends) {
  const RunCase& row = GetParam();
  EXPECT_EQ(Calculate(row.variables, row.subjects, row.matrix, row.data), row.expected);
}

// The 64-bit cases sit on the int64 bounds of the count check. The fraction and " +2" cases show
// that truncation and a leading blank or plus still give the worked results.
INSTANTIATE_TEST_SUITE_P(
    Counts, CalculateDistancesTest,
    testing::Values(
        RunCase{"WorkedExample", "2", "2", kMatrix, kData, kWorkedResults},
        RunCase{"VariablesCheckedBeforeSubjects", "1", "0", kMatrix, kData,
                Message("Variables must range from 2-99")},
        RunCase{"VariablesAboveRange", "100", "2", kMatrix, kData,
                Message("Variables must range from 2-99")},
        RunCase{"VariablesEmpty", "", "2", kMatrix, kData,
                Message("Variables must range from 2-99")},
        RunCase{"VariablesNegativeHalfTruncatesToZero", "-0.5", "2", kMatrix, kData,
                Message("Variables must range from 2-99")},
        RunCase{"VariablesFarBeyondTheRange", "1e30", "2", kMatrix, kData,
                Message("Variables must range from 2-99")},
        RunCase{"VariablesJustPast64Bits", "9223372036854775808", "2", kMatrix, kData,
                Message("Variables must range from 2-99")},
        RunCase{"VariablesJustBelow64Bits", "-9223372036854775809", "2", kMatrix, kData,
                Message("Variables must range from 2-99")},
        RunCase{"VariablesInfinite", "1e999", "2", kMatrix, kData,
                Message("Variables must range from 2-99")},
        RunCase{"VariablesNoNumber", "abc", "2", kMatrix, kData,
                Message("Variables must range from 2-99")},
        RunCase{"VariablesFractionTruncates", "2.9", "2", kMatrix, kData, kWorkedResults},
        RunCase{"VariablesBlankAndPlus", " +2", "2", kMatrix, kData, kWorkedResults},
        RunCase{"SubjectsZero", "2", "0", kMatrix, kData,
                Message("Subjects must range from 1-9999")},
        RunCase{"SubjectsAboveRange", "2", "10000", kMatrix, kData,
                Message("Subjects must range from 1-9999")},
        RunCase{"SubjectsFarBeyondTheRange", "2", "1e30", kMatrix, kData,
                Message("Subjects must range from 1-9999")},
        RunCase{"SubjectsCheckedBeforeTheTexts", "2", "0", "", "",
                Message("Subjects must range from 1-9999")},
        RunCase{"SubjectsFractionTruncates", "2", "2.99", kMatrix, kData, kWorkedResults},
        RunCase{"OneSubject", "2", "1", kMatrix, kData, Results({"18\r"})}),
    [](const auto& info) { return std::string(info.param.name); });

// A single blank passes the empty-text check because its length is 1. With data present, that
// blank is field 1 and field 2 is missing. Four MiB of tabs with 99 variables and 9999 subjects
// must end at field (1, 1). In the CRLF case, the expected results show that Val reads "\n1" as 1.
INSTANTIATE_TEST_SUITE_P(
    Texts, CalculateDistancesTest,
    testing::Values(
        RunCase{"EmptyMatrixWhateverTheData", "2", "2", "", "",
                Message("No data for inverted covariance matrix")},
        RunCase{"EmptyData", "2", "2", kMatrix, "", Message("No data.")},
        RunCase{"BlankMatrixPassesTheEmptyTextCheck", "2", "2", " ", "", Message("No data.")},
        RunCase{"BlankMatrixEndsAtItsFirstMissingField", "2", "2", " ", kData, FieldMessage(1, 2)},
        RunCase{"EmptyMatrixFieldEndsTheRun", "2", "2", "2\t\t1\t3", kData, FieldMessage(1, 2)},
        RunCase{"MatrixRowsCountVariablesFieldsNotLines", "2", "2", "2\t1\t1", kData,
                FieldMessage(2, 2)},
        RunCase{"LineFeedIsNoSeparator", "2", "2", "2\t1\n1\t3", kData, FieldMessage(2, 2)},
        RunCase{"MissingDataFieldMeansNoResultAtAll", "2", "2", kMatrix, "1\t2\r3",
                FieldMessage(2, 2)},
        RunCase{"EmptyDataFieldNamesSubjectAndVariable", "2", "2", kMatrix, "1\t2\r\t1",
                FieldMessage(2, 1)},
        RunCase{"SeparatorsOnly", "2", "2", kMatrix, "\t\r\t", FieldMessage(1, 1)},
        RunCase{"MegabytesOfSeparators", "99", "9999", std::string(4 << 20, '\t'), kData,
                FieldMessage(1, 1)},
        RunCase{"TrailingCrIsIgnored", "2", "2", kMatrix + "\r", kData + "\r", kWorkedResults},
        RunCase{"CrLfLineEndsLeaveLineFeedsInFrontOfNumbers", "2", "2", "2\t1\r\n1\t3\r\n",
                "1\t2\r\n0\t1\r\n", kWorkedResults},
        RunCase{"RaggedRowsAreReadInFieldOrder", "2", "2", "2\t1\t1\r3", "1\r2\t0\t1",
                kWorkedResults},
        RunCase{"FieldsBeyondTheNeededOnesAreIgnored", "2", "2", kMatrix + "\r7\t\t7",
                kData + "\r\t\t" + std::string(1 << 20, '\t'), kWorkedResults}),
    [](const auto& info) { return std::string(info.param.name); });

// The number stops at a comma, other text or a NUL, which the s literal keeps inside the string.
// "\xFF" reads as 0, so d = (0, 1) gives 3. With all-ones M and d = (-inf, 1), t = (-inf, -inf),
// so the sum is inf + (-inf) = nan. 0.1*3 = 0.30000000000000004, and times 3 that is
// 0.9000000000000001, written with every digit. The boundary cases depend on Val rounding
// correctly near the subnormal range.
INSTANTIATE_TEST_SUITE_P(
    Fields, CalculateDistancesTest,
    testing::Values(
        RunCase{"DecimalCommaReadsTheIntegerPart", "2", "2", "2,5\t1\r1\t3", kData, kWorkedResults},
        RunCase{"TextAfterANumberIsIgnored", "2", "2", kMatrix, "1 9\t2x\r0;\t1", kWorkedResults},
        RunCase{"NulByteEndsTheNumber", "2", "2", kMatrix,
                "1\0"
                "9\t2\r0\t1"s,
                kWorkedResults},
        RunCase{"InvalidUtf8FieldReadsAsZero", "2", "1", kMatrix, "\xFF\t1", Results({"3\r"})},
        RunCase{"ThousandsOfDigits", "2", "1", kMatrix, std::string(3000, '0') + "1\t2",
                Results({"18\r"})},
        RunCase{"OverflowingFieldGivesInfinity", "2", "1", "1\t1\r1\t1", "1e309\t1",
                Results({"inf\r"})},
        RunCase{"InfinityMinusInfinityGivesNan", "2", "1", "1\t1\r1\t1", "-1e309\t1",
                Results({"nan\r"})},
        RunCase{"MinusZeroFieldsGiveZero", "2", "1", "1\t0\r0\t1", "-0\t-0", Results({"0\r"})},
        RunCase{"AllDigitsOfAResultAreWritten", "2", "1", "0.1\t0\r0\t0", "3\t0",
                Results({"0.9000000000000001\r"})},
        RunCase{"LargestSubnormalIsReadExactly", "2", "1", "2.2250738585072011e-308\t0\r0\t0",
                "1\t0", Results({"2.225073858507201e-308\r"})},
        RunCase{"SmallestNormalIsReadExactly", "2", "1", "2.2250738585072012e-308\t0\r0\t0", "1\t0",
                Results({"2.2250738585072014e-308\r"})},
        RunCase{"JustBelowHalfTheSmallestSubnormalIsZero", "2", "1",
                "2.4703282292062327e-324\t0\r0\t0", "1\t0", Results({"0\r"})},
        RunCase{"JustAboveHalfTheSmallestSubnormalRoundsUp", "2", "1",
                "2.4703282292062328e-324\t0\r0\t0", "1\t0", Results({"5e-324\r"})}),
    [](const auto& info) { return std::string(info.param.name); });

// Numbers of mixed sign and magnitude, so that any change in the order of the additions, or a
// fused multiply-add, changes the last bits of many results.
class MixedMagnitudes {
 public:
  // A fixed seed makes every run draw the same numbers.
  explicit MixedMagnitudes(std::uint64_t seed) : random_(seed) {}
  // The mantissa lies in [1, 10) and the power of ten in [-12, 12], with a random sign, so values
  // span about 24 decades.
  double Next() {
    const double mantissa = std::uniform_real_distribution<double>(1, 10)(random_);
    const int exponent = std::uniform_int_distribution<int>(-12, 12)(random_);
    return (random_() % 2 ? -1 : 1) * mantissa * std::pow(10.0, exponent);
  }
  // Gives out the same generator, so other random choices continue one shared sequence.
  std::mt19937_64& engine() { return random_; }

 private:
  std::mt19937_64 random_;
};

// d'Md in the plainest loops: each T(c) sums k ascending from 0, then d'Md likewise.
double ScalarQuadraticForm(const std::vector<double>& m, std::int64_t width, const double* d,
                           std::int64_t v, bool reversed = false) {
  // m is row-major with a row stride of width, and d points at the v values of one subject.
  // reversed flips only the k order of the T sums and serves only to show that the data is
  // sensitive to order.
  std::vector<double> t(v, 0.0);
  for (std::int64_t c = 0; c < v; ++c) {
    for (std::int64_t i = 0; i < v; ++i) {
      const std::int64_t k = reversed ? v - 1 - i : i;
      t[c] = m[k * width + c] * d[k] + t[c];
    }
  }
  double sum = 0;
  for (std::int64_t k = 0; k < v; ++k) sum = d[k] * t[k] + sum;
  return sum;
}

TEST(QuadraticForms, MatchesThePlainLoopBitForBit) {
  MixedMagnitudes numbers(1);
  int order_sensitive = 0;
  for (std::int64_t v = 2; v <= 99; ++v) {
    // The kernel reads m at this padded stride, so m is built at that stride, with zeros in the
    // padding.
    const std::int64_t width = calc::PaddedWidth(v);
    ASSERT_GE(width, v);
    std::vector<double> m(v * width, 0.0);
    for (std::int64_t k = 0; k < v; ++k) {
      for (std::int64_t c = 0; c < v; ++c) m[k * width + c] = numbers.Next();
    }
    // Group sizes of the kernel and their remainders.
    for (std::int64_t s : {1, 3, 4, 9}) {
      std::vector<double> d(s * v);
      for (double& x : d) x = numbers.Next();
      std::vector<double> out(s);
      // d holds s subjects packed at a stride of v, and out receives one value per subject.
      calc::QuadraticForms(m.data(), d.data(), v, s, out.data());
      for (std::int64_t i = 0; i < s; ++i) {
        const double expected = ScalarQuadraticForm(m, width, d.data() + i * v, v);
        // Compares the texts, which shows any difference in the last bits.
        ASSERT_EQ(ui::Str(out[i]), ui::Str(expected)) << "v " << v << " subject " << i;
        // The bool adds 1 whenever reversing the additions changes the result.
        order_sensitive += ScalarQuadraticForm(m, width, d.data() + i * v, v, true) != expected;
      }
    }
  }
  // The test is only as good as its data: summing in another order must show.
  EXPECT_GT(order_sensitive, 100);
}

std::string NumberText(double x) {
  char buffer[32];
  // 17 significant digits are enough for any double to read back as the same value, so the parsed
  // text equals m and d exactly.
  std::snprintf(buffer, sizeof buffer, "%.17g", x);
  return buffer;
}

TEST(CalculateDistancesLargest, NinetyNineVariablesMatchThePlainLoop) {
  MixedMagnitudes numbers(2);
  // 37 leaves a remainder of 1 for each group size 3, 4 and 9 tested above.
  const std::int64_t v = 99, s = 37;
  std::vector<double> m(v * v), d(s * v);
  std::string matrix, data;
  for (std::int64_t i = 0; i < v * v; ++i) {
    m[i] = numbers.Next();
    // A TAB follows each value, except that every v-th value is followed by a CR. The stride is v,
    // with no padding, so the plain loop gets width v.
    matrix += NumberText(m[i]) + ((i + 1) % v ? "\t" : "\r");
  }
  for (std::int64_t i = 0; i < s * v; ++i) {
    d[i] = numbers.Next();
    data += NumberText(d[i]) + ((i + 1) % v ? "\t" : "\r");
  }
  std::vector<std::string> expected;
  for (std::int64_t i = 0; i < s; ++i) {
    expected.push_back(ui::Str(ScalarQuadraticForm(m, v, d.data() + i * v, v)) + "\r");
  }
  EXPECT_EQ(Calculate("99", "37", matrix, data), Results(expected));
}

// Random texts of every kind of field and separator, against the step-by-step reference.
TEST(CalculateDistancesRandom, MatchesTheStepByStepReference) {
  MixedMagnitudes numbers(3);
  auto& random = numbers.engine();
  const std::vector<std::string> odd_fields = {"",
                                               " ",
                                               "\n",
                                               "1,5",
                                               "\n3",
                                               "-0",
                                               "1e309",
                                               "-1e309",
                                               "abc",
                                               "\xFF",
                                               "7\0"
                                               "8"s,
                                               "2.2250738585072011e-308",
                                               " 4 ",
                                               "+.5",
                                               "."};
  // About one field in 8 is taken from the odd fields; the rest are full-precision numbers.
  const auto field = [&] {
    return random() % 8 == 0 ? odd_fields[random() % odd_fields.size()]
                             : NumberText(numbers.Next());
  };
  const auto text = [&](std::int64_t count) {
    std::string result;
    for (std::int64_t i = 0; i < count; ++i) {
      // About a quarter of the joins are CR or CRLF instead of TAB. In about a third of the texts,
      // a trailing CR is added below.
      if (i > 0) result += random() % 4 == 0 ? (random() % 2 ? "\r" : "\r\n") : "\t";
      result += field();
    }
    if (random() % 3 == 0) result += "\r";
    return result;
  };
  // Mostly a plain count. Sometimes it is an odd field, a ".7" fraction that truncates back to the
  // value, or a " +" prefix.
  const auto count_text = [&](std::int64_t value) {
    switch (random() % 12) {
      case 0:
        return std::string(odd_fields[random() % odd_fields.size()]);
      case 1:
        return std::to_string(value) + ".7";
      case 2:
        return " +" + std::to_string(value);
      default:
        return std::to_string(value);
    }
  };
  for (int run = 0; run < 3000; ++run) {
    // v is 2 to 8 and s is 1 to 6, so a count that reads cleanly is always in range.
    const std::int64_t v = 2 + random() % 7, s = 1 + random() % 6;
    // spare is -1 to 3. At -1 the texts are one field short, which forces the missing-field
    // message; above 0 they carry extra fields that must be ignored.
    const std::int64_t spare = static_cast<std::int64_t>(random() % 5) - 1;
    const std::string variables = count_text(v), subjects = count_text(s);
    const std::string matrix = text(v * v + spare), data = text(s * v + spare);
    // ASSERT stops at the first mismatch and prints the four inputs quoted.
    ASSERT_EQ(Calculate(variables, subjects, matrix, data),
              ReferenceRun(variables, subjects, matrix, data))
        << testing::PrintToString(variables) << " " << testing::PrintToString(subjects) << " "
        << testing::PrintToString(matrix) << " " << testing::PrintToString(data);
  }
}

// The field stream against its definition: CR replaced by TAB, then each field cut out, and
// the empty text for every field after the last.
testing::AssertionResult GivesTheDefinedFields(const std::string& text) {
  const std::string replaced = ui::ReplaceAll(text, "\r", "\t");
  calc::FieldStream fields(text);
  // Goes 3 past the byte count. A text of n bytes has at most n + 1 fields, so this also checks
  // that empty text keeps coming after the last field.
  for (std::int64_t n = 1; n <= static_cast<std::int64_t>(text.size()) + 3; ++n) {
    const std::string field(fields.Next());
    const std::string expected = ui::NthField(replaced, "\t", n);
    if (field != expected)
      return testing::AssertionFailure()
             << "field " << n << " of " << testing::PrintToString(text) << " is "
             << testing::PrintToString(field) << ", not " << testing::PrintToString(expected);
  }
  return testing::AssertionSuccess();
}

TEST(FieldStream, GivesTheSameFieldsAsNthFieldAfterReplaceAll) {
  std::mt19937_64 random(4);
  // The s literal keeps the NUL. The alphabet mixes both separators, LF, a blank, number
  // characters, a letter, NUL and an invalid UTF-8 byte.
  const std::string alphabet = "\t\r\n 1.a\0\xFF"s;
  std::vector<std::string> texts = {"", "\t", "\r", "a", "a\t", "\ta", "a\r\nb", "\r\r\t"};
  for (int i = 0; i < 2000; ++i) {
    std::string text;
    // Texts of 0 to 39 bytes.
    for (int n = random() % 40; n > 0; --n) text += alphabet[random() % alphabet.size()];
    texts.push_back(text);
  }
  for (const std::string& text : texts) ASSERT_TRUE(GivesTheDefinedFields(text));
}

// The stream scans its text 64 bytes at a time. A TAB or a CR at every offset of the first
// blocks, in texts that end just before, at and just after a block edge; separators on both
// sides of each edge; nothing but separators; and rows longer than a block.
TEST(FieldStream, FindsSeparatorsAtEveryOffsetOfABlockAndAtItsEdges) {
  std::vector<std::string> texts;
  for (const char separator : {'\t', '\r'}) {
    for (const std::size_t length : {63, 64, 65, 127, 128, 129, 200}) {
      // Each length gets a text with no separator, then one text for each position of a single
      // separator.
      texts.emplace_back(length, '7');
      for (std::size_t at = 0; at < length; ++at) {
        std::string text(length, '7');
        text[at] = separator;
        texts.push_back(text);
      }
    }
  }
  std::string edges(200, '5'), separators(130, '\t');
  // Puts a CR at bytes 63, 127 and 191 and a TAB at bytes 64, 128 and 192, so a separator sits on
  // each side of every 64-byte edge.
  for (std::size_t edge = 64; edge < edges.size(); edge += 64) {
    edges[edge - 1] = '\r';
    edges[edge] = '\t';
  }
  // CR and TAB alternate, so every field is empty.
  for (std::size_t at = 0; at < separators.size(); at += 2) separators[at] = '\r';
  texts.push_back(edges);
  texts.push_back(separators);

  // Three rows of ten 17-digit numbers, each row 190 bytes.
  std::string rows;
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 10; ++column)
      rows += "-0.12345678901234" + std::to_string(column) + (column < 9 ? "\t" : "\r");
  texts.push_back(rows);

  for (const std::string& text : texts) ASSERT_TRUE(GivesTheDefinedFields(text));
}

TEST(ReadFields, StopsAtTheFirstEmptyFieldAndNamesItsPlace) {
  std::vector<double> out(6, -1.0);
  // Two rows of three at a stride of three. The fifth field is empty, which is row 2, column 2.
  // The four values before it are written and the slots after stay at -1.
  EXPECT_EQ(calc::ReadFields("1\t2\t3\r4\t\t6", 2, 3, out.data(), 3), (calc::FieldPosition{2, 2}));
  EXPECT_EQ(out, (std::vector<double>{1, 2, 3, 4, -1, -1}));

  // Rows are written at their stride; the padding stays as it was.
  std::vector<double> padded(8, 0.0);
  // On success the result is nullopt. With a stride of 4 and two columns, row 2 starts at index 4,
  // and indices 2, 3, 6 and 7 keep their zeros.
  EXPECT_EQ(calc::ReadFields("1\t2\r3\t4", 2, 2, padded.data(), 4), std::nullopt);
  EXPECT_EQ(padded, (std::vector<double>{1, 2, 0, 0, 3, 4, 0, 0}));
}

}  // namespace
