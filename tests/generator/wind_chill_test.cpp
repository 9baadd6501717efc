#include "generator/wind_chill.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/support/step_harness.h"

namespace weathergen {
namespace {

using testing::StepHarness;

// In the wind-10 row each column lies k degrees below its band temperature, k being the band's
// place in the order (temp_35 gives 1, ..., temp_minus_20 gives 12), so a result names its band.
constexpr const char* kWindChill = R"sql(
  INSERT INTO WIND_CHILL VALUES
    (5, 28, 24, 19, 14, 8, 2, -4, -10, -16, -19, -28, -34),
    (10, 34, 28, 22, 16, 10, 4, -2, -8, -14, -20, -26, -32),
    (30, 40, 30, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (40, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
)sql";

class WindChillTest : public ::testing::Test {
 protected:
  WindChillTest() : harness(kWindChill), random({}), day(harness.Day(random)) {}

  // The call as the day loop makes it: one operation of its caller.
  void CallInto(Int16 temperature, Int16 wind) {
    harness.run.policy.Call([&] { harness.run.wind_chill = GetWindChill(day, temperature, wind); });
  }

  // The query text stored by the calls so far, as the run would leave it.
  const std::string& StoredSqlText() {
    day.WriteSqlText();
    return harness.weather.sql_text;
  }

  std::int32_t StrictError(Int16 temperature, Int16 wind) {
    try {
      CallInto(temperature, wind);
    } catch (const WeatherError& error) {
      return error.number();
    }
    ADD_FAILURE() << "no error raised";
    return 0;
  }

  StepHarness harness;
  ScriptedRandom random;
  DayContext day;
};

TEST_F(WindChillTest, BandsAtTheirEdges) {
  const struct {
    int temperature;
    const char* head;
    int chill;
  } rows[] = {
      {35, "Select temp_35", 1},         {31, "Select temp_35", 1},
      {30, "Select temp_30", 2},         {26, "Select temp_30", 2},
      {25, "Select temp_25", 3},         {21, "Select temp_25", 3},
      {20, "Select temp_20", 4},         {15, "Select temp_20", 4},
      {14, "Select temp_20", 4},         {13, "Select temp_15", 5},
      {10, "Select temp_15", 5},         {9, "Select temp_15", 5},
      {8, "Select temp_10", 6},          {5, "Select temp_10", 6},
      {4, "Select temp_10", 6},          {3, "Select temp_5", 7},
      {1, "Select temp_5", 7},           {0, "Select temp_0", 8},
      {-4, "Select temp_0", 8},          {-5, "Select temp_minus_5", 9},
      {-9, "Select temp_minus_5", 9},    {-10, "Select temp_minus_10", 10},
      {-14, "Select temp_minus_10", 10}, {-15, "Select temp_minus_15", 11},
      {-19, "Select temp_minus_15", 11}, {-20, "Select temp_minus_20", 12},
      {-40, "Select temp_minus_20", 12}, {-32768, "Select temp_minus_20", 12},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.temperature);
    EXPECT_EQ(GetWindChill(day, static_cast<Int16>(row.temperature), 10), row.chill);
    EXPECT_EQ(StoredSqlText(), std::string(row.head) +
                                   " FROM WIND_CHILL where wind_speed >  5 AND wind_speed <  15");
  }
}

TEST_F(WindChillTest, QueryTextExamples) {
  EXPECT_EQ(GetWindChill(day, 33, 10), 1);
  EXPECT_EQ(StoredSqlText(),
            "Select temp_35 FROM WIND_CHILL where wind_speed >  5 AND wind_speed <  15");
  EXPECT_EQ(harness.source.record_source(), StoredSqlText());

  EXPECT_EQ(GetWindChill(day, -12, 3), 9);
  EXPECT_EQ(StoredSqlText(),
            "Select temp_minus_10 FROM WIND_CHILL where wind_speed > -2 AND wind_speed <  8");
}

TEST_F(WindChillTest, MeasuredFromTheBandTemperature) {
  EXPECT_EQ(GetWindChill(day, 31, 5), 7);    // felt 28 in temp_35
  EXPECT_EQ(GetWindChill(day, 33, 30), -5);  // felt above the band
  EXPECT_EQ(GetWindChill(day, 28, 30), 0);   // felt equal to the band
}

TEST_F(WindChillTest, CalmMakesNoQuery) {
  harness.weather.sql_text = "SELECT earlier";
  for (int temperature : {35, 0, -40}) {
    EXPECT_EQ(GetWindChill(day, static_cast<Int16>(temperature), 0), 0);
  }
  EXPECT_EQ(StoredSqlText(), "SELECT earlier");
  EXPECT_EQ(harness.source.record_source(), "");
}

TEST_F(WindChillTest, FailuresEndStrictRun) {
  const struct {
    const char* name;
    int temperature;
    int wind;
    std::int32_t error;
  } rows[] = {
      {"above_highest_row", 20, 60, error_number::kNoCurrentRecord},
      {"null_felt_temperature", 35, 40, error_number::kInvalidUseOfNull},
      {"window_overflows", 20, 32765, error_number::kOverflow},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(StrictError(static_cast<Int16>(row.temperature), static_cast<Int16>(row.wind)),
              row.error);
  }
}

TEST_F(WindChillTest, LenientFailureKeepsThePreviousChill) {
  harness.run.policy.SwitchLenient();
  harness.run.wind_chill = 4;
  CallInto(20, 60);
  EXPECT_EQ(harness.run.wind_chill, 4);
  EXPECT_EQ(harness.run.policy.last_error(), error_number::kNoCurrentRecord);
  // What the procedure stored before its failure stays.
  EXPECT_EQ(StoredSqlText(),
            "Select temp_20 FROM WIND_CHILL where wind_speed >  55 AND wind_speed <  65");

  CallInto(35, 40);
  EXPECT_EQ(harness.run.wind_chill, 4);
  EXPECT_EQ(harness.run.policy.last_error(), error_number::kInvalidUseOfNull);

  CallInto(35, 10);
  EXPECT_EQ(harness.run.wind_chill, 1);
}

// A run keeps the result of each band and wind it looked up. Every later lookup of the run, also
// after more of them than the data source keeps, must give what a fresh one gives: the chill or
// the error, and the lookup's text as record source and sql_text.
TEST_F(WindChillTest, RepeatedLookupsOfARunAnswerAsFreshOnes) {
  struct Outcome {
    int chill_or_error;
    std::string sql_text;
    std::string record_source;
    bool operator==(const Outcome&) const = default;
  };
  const auto outcome = [&](DayContext& context, Int16 temperature, Int16 wind) {
    Outcome result;
    try {
      result.chill_or_error = GetWindChill(context, temperature, wind);
    } catch (const WeatherError& error) {
      result.chill_or_error = 100000 + error.number();
    }
    context.WriteSqlText();
    result.sql_text = harness.weather.sql_text;
    result.record_source = harness.source.record_source();
    return result;
  };
  std::vector<std::pair<Int16, Int16>> lookups;
  for (const Int16 temperature : {35, 30, 25, 20, 15, 10, 5, 0, -5, -10, -15, -20}) {
    for (Int16 wind = -3; wind <= 140; ++wind) lookups.emplace_back(temperature, wind);
  }
  ASSERT_GT(lookups.size(), DataSource::kMostKeptResults);
  for (int pass = 1; pass <= 2; ++pass) {
    SCOPED_TRACE(pass);
    for (const auto& [temperature, wind] : lookups) {
      const Outcome kept = outcome(day, temperature, wind);
      ScriptedRandom fresh_random({});
      DayContext fresh = harness.Day(fresh_random);
      ASSERT_EQ(kept, outcome(fresh, temperature, wind)) << temperature << " " << wind;
    }
  }
}

TEST(WindChillWindowTest, BoundsAreExclusive) {
  StepHarness harness(R"sql(
    INSERT INTO WIND_CHILL VALUES
      (0, 30, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
      (10, 25, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  )sql");
  ScriptedRandom random({});
  DayContext day = harness.Day(random);
  try {
    GetWindChill(day, 35, 5);
    ADD_FAILURE() << "rows on the window's bounds were found";
  } catch (const WeatherError& error) {
    EXPECT_EQ(error.number(), error_number::kNoCurrentRecord);
  }
  EXPECT_EQ(GetWindChill(day, 35, 6), 10);
}

}  // namespace
}  // namespace weathergen
