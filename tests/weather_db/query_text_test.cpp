#include "weather_db/query_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "weather_db/query_parameters.h"

namespace weathergen {
namespace {

// The builder's parameterized form must be the one ParameterizeComparisons finds in its text,
// for each shape of lookup the day steps build: numbers of both signs, names holding quotes,
// digits and comparisons, columns named with digits.
TEST(QueryText, ParameterizedFormIsThatOfItsText) {
  struct Case {
    const char* name;
    std::function<void(QueryText&)> write;
  };
  const Case cases[] = {
      {"type lookup",
       [](QueryText& q) {
         q << "SELECT * FROM PRECIPITATION WHERE dice_roll_low <= " << 57
           << " AND dice_roll_high >= " << 57 << " AND min_temp <= " << -32768
           << " AND max_temp >= " << 0 << " AND not_allowed NOT LIKE '*" << Quoted{"At 5 = 5"}
           << "*'";
       }},
      {"a name with quotes",
       [](QueryText& q) {
         q << "SELECT * FROM PRECIP_EFFECTS WHERE precipitation = '" << Quoted{"it's = '1"} << "'";
       }},
      {"phenomenon lookup",
       [](QueryText& q) {
         q << "SELECT phenomena FROM SPECIAL WHERE terrain_type = '" << Quoted{"Sea"}
           << "' AND (dice_roll_low <= " << 100 << " AND dice_roll_high >= " << 100 << ")";
       }},
      {"wind chill",
       [](QueryText& q) {
         q << "Select temp_35 FROM WIND_CHILL where wind_speed > " << -3 << " AND wind_speed < "
           << 32767;
       }},
  };
  std::string buffer;
  ParameterizedQuery built;
  for (const Case& c : cases) {
    QueryText query(buffer, built);
    c.write(query);
    const ParameterizedQuery found = ParameterizeComparisons(query.text());
    EXPECT_EQ(built.sql, found.sql) << c.name;
    EXPECT_EQ(built.values, found.values) << c.name;
    EXPECT_EQ(query.parameterized(), &built);
  }
  EXPECT_EQ(QueryText(buffer).parameterized(), nullptr);
}

}  // namespace
}  // namespace weathergen
