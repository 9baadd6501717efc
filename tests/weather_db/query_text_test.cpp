#include "weather_db/query_text.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <iterator>
#include <string>

#include "weather_db/query_parameters.h"

namespace weathergen {
namespace {

// The text written from the builder's parameterized form is the lookup as the day steps write
// it, numbers as NumText writes them, and the parameterized form is the one ParameterizeComparisons
// finds in that text, for each shape of lookup: numbers of both signs, names holding quotes,
// question marks, digits and comparisons, columns named with digits.
TEST(QueryText, WrittenTextAndItsParameterizedForm) {
  struct Case {
    const char* name;
    std::function<void(QueryText&)> write;
    const char* text;
  };
  const Case cases[] = {
      {"type lookup",
       [](QueryText& q) {
         q << "SELECT * FROM PRECIPITATION WHERE dice_roll_low <= " << 57
           << " AND dice_roll_high >= " << 57 << " AND min_temp <= " << -32768
           << " AND max_temp >= " << 0 << " AND not_allowed NOT LIKE '*" << Quoted{"At 5 = ?5"}
           << "*'";
       },
       "SELECT * FROM PRECIPITATION WHERE dice_roll_low <=  57 AND dice_roll_high >=  57 AND "
       "min_temp <= -32768 AND max_temp >=  0 AND not_allowed NOT LIKE '*At 5 = ?5*'"},
      {"a name with quotes",
       [](QueryText& q) {
         q << "SELECT * FROM PRECIP_EFFECTS WHERE precipitation = '" << Quoted{"it's = '1"} << "'";
       },
       "SELECT * FROM PRECIP_EFFECTS WHERE precipitation = 'it''s = ''1'"},
      {"phenomenon lookup",
       [](QueryText& q) {
         q << "SELECT phenomena FROM SPECIAL WHERE terrain_type = '" << Quoted{"Sea"}
           << "' AND (dice_roll_low <= " << 100 << " AND dice_roll_high >= " << 100 << ")";
       },
       "SELECT phenomena FROM SPECIAL WHERE terrain_type = 'Sea' AND (dice_roll_low <=  100 AND "
       "dice_roll_high >=  100)"},
      {"wind chill",
       [](QueryText& q) {
         q << "Select temp_35 FROM WIND_CHILL where wind_speed > " << -3 << " AND wind_speed < "
           << 32767;
       },
       "Select temp_35 FROM WIND_CHILL where wind_speed > -3 AND wind_speed <  32767"},
  };
  // One query written after the other, as the day steps reuse one.
  WrittenQuery built;
  for (const Case& c : cases) {
    QueryText query(built);
    c.write(query);
    EXPECT_EQ(query.Text(), c.text) << c.name;
    const ParameterizedQuery found = ParameterizeComparisons(c.text);
    EXPECT_EQ(built.parameterized.sql, found.sql) << c.name;
    EXPECT_EQ(built.parameterized.values, found.values) << c.name;
  }
}

// Each text of a lookup written through NumberedQueryTexts is the one a plain QueryText writes,
// text, parameters and their places alike, whatever the signs of its numbers. A pattern of signs
// is built once; a builder that writes a number of its own is built every time.
TEST(NumberedQueryTexts, CopiesAreTheTextsThatWouldBeWritten) {
  const auto write = [](QueryText& q, const std::array<int, 3>& n) {
    q << "SELECT * FROM PRECIPITATION WHERE dice_roll_low <= " << n[0] << " AND min_temp <= "
      << n[1] << " AND not_allowed NOT LIKE '*" << Quoted{"it's"} << "*' AND max_temp >= " << n[2];
  };
  const std::array<int, 3> days[] = {{57, 20, 31},    {3, -5, 0},     {100, 35, 40},
                                     {1, -32768, -1}, {57, 20, 31},   {2, -4, 7},
                                     {-1, 0, 32767},  {9, -20, -10}};
  NumberedQueryTexts<3> texts;
  NumberedQueryTexts<3> texts_with_a_number_of_their_own;
  int builds = 0;
  int own_builds = 0;
  WrittenQuery written;
  WrittenQuery expected;
  for (const auto& numbers : days) {
    QueryText plain(expected);
    write(plain, numbers);
    const std::string expected_text = plain.Text();

    const QueryText copied = texts.Write(written, numbers, [&](QueryText& q, const auto& n) {
      ++builds;
      write(q, n);
    });
    EXPECT_EQ(copied.Text(), expected_text);
    EXPECT_EQ(written.parameterized.sql, expected.parameterized.sql) << expected_text;
    EXPECT_EQ(written.parameterized.values, expected.parameterized.values) << expected_text;
    EXPECT_EQ(written.number_places, expected.number_places) << expected_text;

    const QueryText own = texts_with_a_number_of_their_own.Write(
        written, numbers, [&](QueryText& q, const auto& n) {
          ++own_builds;
          write(q, n);
          q << " AND dice_roll_high >= " << 7;
        });
    EXPECT_EQ(own.Text(), expected_text + " AND dice_roll_high >=  7");
  }
  EXPECT_EQ(builds, 4);  // the patterns of signs +++, +-+, +-- and -++
  EXPECT_EQ(own_builds, static_cast<int>(std::size(days)));
}

// A text of one pattern carries that pattern's shape number, which no other sql has; a text
// written on after the copy, or written plainly, carries none.
TEST(NumberedQueryTexts, ShapeNumbersStandForOneSql) {
  const auto write = [](QueryText& q, const std::array<int, 1>& n) {
    q << "SELECT * FROM T WHERE n = " << n[0];
  };
  NumberedQueryTexts<1> texts;
  NumberedQueryTexts<1> other_texts;
  WrittenQuery written;
  texts.Write(written, {3}, write);
  const std::uint64_t positive = written.shape;
  texts.Write(written, {4}, write);
  EXPECT_EQ(written.shape, positive);
  texts.Write(written, {-4}, write);
  const std::uint64_t negative = written.shape;
  other_texts.Write(written, {5}, write);
  const std::uint64_t other = written.shape;
  EXPECT_NE(positive, 0u);
  EXPECT_NE(negative, 0u);
  EXPECT_NE(positive, negative);
  EXPECT_NE(other, positive) << "another lookup's texts have shapes of their own";

  QueryText more = texts.Write(written, {6}, write);
  more << " AND m = 1";
  EXPECT_EQ(written.shape, 0u);
  QueryText plain(written);
  write(plain, {6});
  EXPECT_EQ(written.shape, 0u);
}

}  // namespace
}  // namespace weathergen
