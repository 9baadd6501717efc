#include "weather_db/query_text.h"

#include <gtest/gtest.h>

#include <functional>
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

}  // namespace
}  // namespace weathergen
