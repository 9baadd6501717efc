#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "generator/generate.h"
#include "generator/random_source.h"
#include "tests/support/step_harness.h"

namespace weathergen {
namespace {

using testing::MonthEntry;
using testing::ReportOf;

struct Case {
  const char* name;
  const char* terrain;
  int month;
  bool cold;
  bool warm;
  const char* elevation;
  unsigned seed;
};

// The fields a run leaves for the next one, side by side.
void ExpectSameState(const WeatherState& cached, const WeatherState& plain, const char* name) {
  EXPECT_EQ(cached.sql_text, plain.sql_text) << name;
  EXPECT_EQ(cached.precip_text, plain.precip_text) << name;
  EXPECT_EQ(cached.precip_type, plain.precip_type) << name;
  EXPECT_EQ(cached.duration_unit, plain.duration_unit) << name;
  EXPECT_EQ(cached.precip_hours_left, plain.precip_hours_left) << name;
  EXPECT_EQ(cached.precip_min_temp, plain.precip_min_temp) << name;
  EXPECT_EQ(cached.precip_max_temp, plain.precip_max_temp) << name;
  EXPECT_EQ(cached.base_temp, plain.base_temp) << name;
  EXPECT_EQ(cached.low_temp, plain.low_temp) << name;
  EXPECT_EQ(cached.high_temp, plain.high_temp) << name;
}

// Long runs on the bundled database give the same bytes whether the data source answers from
// memory and shares statements or prepares every query afresh. Each source runs twice, the
// second run carrying the first one's state and, cached, finding every answer already there.
TEST(CachedReport, SameReportsWithTheCacheOnAndOff) {
  const Case cases[] = {
      {"plains in January", "Plains", 1, false, false, "1", 7},
      {"mountains in July", "Mountains", 7, false, false, "1", 11},
      {"high mountains in March", "Mountains", 3, false, false, "4", 12},
      {"at sea in January, cold current", "At Sea", 1, true, false, "1", 13},
      {"seacoast in April, warm current", "Seacoast", 4, false, true, "1", 17},
      {"hills in October", "Rough terrain or hills", 10, false, false, "1", 19},
      {"desert in August", "Desert", 8, false, false, "1", 23},
  };
  for (const Case& c : cases) {
    DataSource cached_source;
    cached_source.SetDatabaseName(WEATHERGEN_BUNDLED_DATABASE);
    DataSource plain_source;
    plain_source.SetCaching(false);
    plain_source.SetDatabaseName(WEATHERGEN_BUNDLED_DATABASE);

    GenerateInputs inputs;
    inputs.days_text = "5000";
    inputs.terrain_text = c.terrain;
    inputs.month_text = MonthEntry(plain_source, c.month);
    inputs.cold = c.cold;
    inputs.warm = c.warm;
    inputs.elevation_text = c.elevation;

    WeatherState cached_weather;
    WeatherState plain_weather;
    MersenneRandom cached_random(c.seed);
    MersenneRandom plain_random(c.seed);
    for (int run = 1; run <= 2; ++run) {
      const std::string cached =
          ReportOf(Generate(cached_source, cached_weather, cached_random, inputs));
      const std::string plain =
          ReportOf(Generate(plain_source, plain_weather, plain_random, inputs));
      ASSERT_FALSE(plain.empty()) << c.name;
      // The first differing byte, rather than two reports of some megabytes.
      const auto [at, unused] =
          std::mismatch(cached.begin(), cached.end(), plain.begin(), plain.end());
      EXPECT_TRUE(cached == plain) << c.name << ", run " << run << ": reports differ at byte "
                                   << (at - cached.begin()) << " of " << plain.size();
      ExpectSameState(cached_weather, plain_weather, c.name);
    }
  }
}

}  // namespace
}  // namespace weathergen
