#include "weather_db/query_parameters.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace weathergen {
namespace {

struct Row {
  const char* name;
  const char* sql;
  const char* parameterized;
  std::vector<std::int64_t> values;
};

TEST(ParameterizeComparisons, TakesOutOnlyWholeIntegersCompared) {
  const Row rows[] = {
      {"each comparison operator",
       "a = 1 AND b < 2 AND c > 3 AND d <= 4 AND e >= 5 AND f <> 6",
       "a = ? AND b < ? AND c > ? AND d <= ? AND e >= ? AND f <> ?",
       {1, 2, 3, 4, 5, 6}},
      {"not equal and double equals", "a != 10 OR b == 20", "a != ? OR b == ?", {10, 20}},
      {"no blank, two blanks", "a=7 AND b <=  30", "a=? AND b <=  ?", {7, 30}},
      {"the sign stays in the text",
       "min_temp <= -5 AND t >= + 3",
       "min_temp <= -? AND t >= + ?",
       {5, 3}},
      {"digits of names stay",
       "SELECT temp_35, temp_minus_5 FROM W WHERE x1 = 2",
       "SELECT temp_35, temp_minus_5 FROM W WHERE x1 = ?",
       {2}},
      {"a name after the operator", "a = b5 AND c = d", "a = b5 AND c = d", {}},
      {"quoted texts and names",
       "a = '5' AND b = \"7\" AND c = [9] AND d = `4` AND e = 'x''y = 1'",
       "a = '5' AND b = \"7\" AND c = [9] AND d = `4` AND e = 'x''y = 1'",
       {}},
      {"comments",
       "a = 5 -- b = 6\n AND c = /* = 7 */ 8",
       "a = ? -- b = 6\n AND c = /* = 7 */ ?",
       {5, 8}},
      {"decimal, exponent, hexadecimal and trailing point",
       "a = 2.5 OR b = 1e3 OR c = 0x1F OR d = 5.",
       "a = 2.5 OR b = 1e3 OR c = 0x1F OR d = 5.",
       {}},
      {"numbers not compared",
       "SELECT 5 FROM T WHERE a IN (1, 2) AND b + 3 ORDER BY 2 LIMIT 4",
       "SELECT 5 FROM T WHERE a IN (1, 2) AND b + 3 ORDER BY 2 LIMIT 4",
       {}},
      {"only the first number after the operator", "a = 3 - 5", "a = ? - 5", {3}},
      {"too many digits for 64 bits", "a = 1234567890123456789", "a = 1234567890123456789", {}},
      {"eighteen digits fit", "a = 123456789012345678", "a = ?", {123456789012345678}},
      {"unterminated quote", "a = 'x = 5", "a = 'x = 5", {}},
      {"number at the very end", "month = 12", "month = ?", {12}},
  };
  for (const Row& row : rows) {
    const ParameterizedQuery query = ParameterizeComparisons(row.sql);
    EXPECT_EQ(query.sql, row.parameterized) << row.name;
    EXPECT_EQ(query.values, row.values) << row.name;
  }
}

TEST(ParameterizeComparisons, TextsDifferingInTheirNumbersShareOneText) {
  const auto lookup = [](int roll, int low, int high) {
    return "SELECT * FROM PRECIPITATION WHERE dice_roll_low <= " + std::to_string(roll) +
           " AND dice_roll_high >= " + std::to_string(roll) +
           " AND min_temp <= " + std::to_string(low) + " AND max_temp >= " + std::to_string(high) +
           " AND not_allowed NOT LIKE '*Plains*'";
  };
  const ParameterizedQuery first = ParameterizeComparisons(lookup(5, 30, 45));
  const ParameterizedQuery second = ParameterizeComparisons(lookup(97, 102, 110));
  EXPECT_EQ(first.sql, second.sql);
  EXPECT_EQ(second.values, (std::vector<std::int64_t>{97, 97, 102, 110}));
}

}  // namespace
}  // namespace weathergen
