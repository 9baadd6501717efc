/*
 * Covers the conversions between numbers and text. Going out, NumText puts a blank before a
 * non-negative number, and PlainNumberText writes a double without one. Coming in, LeadingNumber
 * reads what it can from the start of a text and gives 0 if there is nothing, while WholeNumber
 * demands that the entire text be a number and throws otherwise. TrimBlanks strips spaces alone.
 */
#include "weather_db/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "weather_db/error.h"

namespace weathergen {
namespace {

struct NumTextCase {
  const char* name;
  int number;
  const char* text;
};

TEST(NumText, BlankBeforeNonNegativeMinusBeforeNegative) {
  // The lowest int has no positive counterpart in int, so code that negates first and then writes
  // the digits would overflow on it.
  const NumTextCase cases[] = {
      {"zero", 0, " 0"},
      {"positive", 58, " 58"},
      {"negative", -12, "-12"},
      {"int16 max", 32767, " 32767"},
      {"int16 min", -32768, "-32768"},
      {"int max", std::numeric_limits<int>::max(), " 2147483647"},
      {"int min", std::numeric_limits<int>::min(), "-2147483648"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NumText(c.number), c.text) << c.name;
    // Starts with some text to show that the number is added after it and doesn't replace it.
    std::string appended = "day";
    AppendNumText(appended, c.number);
    EXPECT_EQ(appended, std::string("day") + c.text) << c.name;
  }
}

struct LeadingCase {
  const char* name;
  // A std::string and not a plain pointer, because one row builds its text from 400 zeros.
  std::string text;
  double value;
};

TEST(LeadingNumber, ReadsTheNumberAtTheStart) {
  // Blanks, tabs and line feeds are skipped even between digits, so "4 0" gives 40, but a carriage
  // return ends the number, so "4\r0" gives 4. Exponents and prefixes aren't read: "1e3" stops at
  // the e and gives 1.
  const LeadingCase cases[] = {
      {"plain whole", "30", 30},
      {"words after the number", "7 days", 7},
      {"blank inside the digits", "4 0", 40},
      {"blank after the sign", "- 20", -20},
      {"tab and line feed inside", "\t1\n2", 12},
      {"blank inside the decimals", "1 2.5", 12.5},
      {"carriage return ends it", "4\r0", 4},
      {"carriage return first", "\r5", 0},
      {"point first", ".5", 0.5},
      {"point last", "5.", 5},
      {"negative decimal", "-12.5", -12.5},
      {"second point ends it", "1.2.3", 1.2},
      {"no exponent", "1e3", 1},
      {"no hexadecimal prefix", "0x10", 0},
      {"leading zeros are not octal", "010", 10},
      {"plus sign", "+5", 5},
      {"double sign", "--5", 0},
      {"mixed signs", "+-5", 0},
      {"sign after the digits ends it", "5-3", 5},
      {"words", "abc", 0},
      {"empty", "", 0},
      {"only blanks", "   ", 0},
      {"sign alone", "-", 0},
      {"point alone", ".", 0},
      {"sign and point", "-.", 0},
      {"far too small for a double", "0." + std::string(400, '0') + "1", 0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.value) << c.name;
}

// Whole numbers up to 15 digits are summed directly; longer ones must still come out as the
// nearest double, exactly as a full decimal reading gives them.
TEST(LeadingNumber, LongWholeNumbersAreTheNearestDouble) {
  EXPECT_EQ(LeadingNumber("999999999999999"), 999999999999999.0);
  EXPECT_EQ(LeadingNumber("-123456789012345 days"), -123456789012345.0);
  // This is 2^53 + 1, halfway between two doubles, and the tie goes to the even one below. In the
  // next line the even neighbour is the one above.
  EXPECT_EQ(LeadingNumber("9007199254740993"), 9007199254740992.0);
  EXPECT_EQ(LeadingNumber("12345678901234567"), 12345678901234568.0);
  // More than 15 digits long but small in value, so leading zeros must not spoil the result.
  EXPECT_EQ(LeadingNumber("000000000000000000007"), 7.0);
  // Looks at the sign bit because -0.0 and 0.0 compare equal.
  EXPECT_TRUE(std::signbit(LeadingNumber("-0")));
  EXPECT_EQ(WholeNumber(" 123456789012345 "), 123456789012345.0);
}

TEST(LeadingNumber, DigitStringTooLongForADoubleIsInfinite) {
  // This is 10^399, while the largest double is about 1.8 * 10^308.
  const std::string digits = "1" + std::string(399, '0');
  EXPECT_EQ(LeadingNumber(digits), std::numeric_limits<double>::infinity());
  EXPECT_EQ(LeadingNumber("-" + digits), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(LeadingNumber(digits + ".5 days"), std::numeric_limits<double>::infinity());
}

TEST(WholeNumber, ReadsATextThatIsANumberAsAWhole) {
  // Unlike LeadingNumber this reads exponents, so "1e1" is 10. Despite the name, fractions are
  // accepted.
  const LeadingCase cases[] = {
      {"decimal", "2.5", 2.5},
      {"negative", "-1", -1},
      {"blanks around", " 3 ", 3},
      {"exponent", "1e1", 10},
      {"capital exponent", "1E2", 100},
      {"negative exponent", "1e-1", 0.1},
      {"signed exponent", "2.5e+2", 250},
      {"plus sign", "+4", 4},
      {"point first", ".5", 0.5},
      {"point last", "5.", 5},
      {"far too small for a double", "1e-400", 0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(WholeNumber(c.text), c.value) << c.name;
}

TEST(WholeNumber, HugeNumbersAreInfinite) {
  EXPECT_EQ(WholeNumber("1e400"), std::numeric_limits<double>::infinity());
  EXPECT_EQ(WholeNumber("-1e400"), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(WholeNumber("0.5e400"), std::numeric_limits<double>::infinity());
  EXPECT_EQ(WholeNumber("1" + std::string(400, '0')), std::numeric_limits<double>::infinity());
  // The digits alone overflow; a small negative exponent leaves the value huge.
  EXPECT_EQ(WholeNumber("1" + std::string(400, '0') + "e-10"),
            std::numeric_limits<double>::infinity());
  // The digits stand for 10^-401, and the exponent lifts that only to 10^-391, still below the
  // smallest double, so the result is 0.
  EXPECT_EQ(WholeNumber("0." + std::string(400, '0') + "1e10"), 0.0);
}

TEST(WholeNumber, AnythingElseIsATypeMismatch) {
  // Several of these give LeadingNumber a value, such as "4 0" and "5x", but are refused here.
  // Only spaces may surround the number, so a tab is an error, and the words inf and nan aren't
  // numbers either.
  const char* const cases[] = {
      "",    " ",   "abc", "1,000", "1e", "1e+",   "4 0",  "5x",  "\t5", "5\t",
      "--5", "+-5", "- 5", ".",     "-.", "1.2.3", "0x10", "inf", "nan", "e5",
  };
  for (const char* text : cases) {
    try {
      WholeNumber(text);
      ADD_FAILURE() << "'" << text << "' was read as a number";
    } catch (const WeatherError& error) {
      EXPECT_EQ(error.number(), error_number::kTypeMismatch) << "'" << text << "'";
    }
  }
}

TEST(TrimBlanks, RemovesSpacesOnlyAtBothEnds) {
  EXPECT_EQ(TrimBlanks("  Mountains  "), "Mountains");
  EXPECT_EQ(TrimBlanks("Rough terrain or hills"), "Rough terrain or hills");
  EXPECT_EQ(TrimBlanks("\tDesert\t"), "\tDesert\t");
  // Trimming stops at the tab, so the spaces between the tabs and the word stay.
  EXPECT_EQ(TrimBlanks(" \t Desert \t "), "\t Desert \t");
  EXPECT_EQ(TrimBlanks("   "), "");
  EXPECT_EQ(TrimBlanks(""), "");
}

TEST(PlainNumberText, WholeNumbersPlainlyOthersWithFifteenDigits) {
  EXPECT_EQ(PlainNumberText(5), "5");
  EXPECT_EQ(PlainNumberText(-3), "-3");
  EXPECT_EQ(PlainNumberText(0), "0");
  EXPECT_EQ(PlainNumberText(-0.0), "0");
  EXPECT_EQ(PlainNumberText(2.5), "2.5");
  // The sum is 0.30000000000000004 as a double; fifteen significant digits round that to 0.3.
  EXPECT_EQ(PlainNumberText(0.1 + 0.2), "0.3");
  EXPECT_EQ(PlainNumberText(1.0 / 3.0), "0.333333333333333");
}

}  // namespace
}  // namespace weathergen
