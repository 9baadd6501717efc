#include "generator/generate.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "generator/random_source.h"
#include "tests/support/fixture_database.h"
#include "tests/support/scripted_rolls.h"
#include "tests/support/step_harness.h"
#include "weather_db/error.h"

namespace weathergen {
namespace {

using testing::FixtureDatabase;
using testing::ReportOf;
using testing::SchemaSql;
using testing::StepHarness;
using testing::D;
using testing::InRange;

constexpr const char* kSeparator = "\r\n\r\n----------\r\n\r\n";

void Append(std::vector<float>& values, const std::vector<float>& more) {
  values.insert(values.end(), more.begin(), more.end());
}

std::int32_t ErrorNumber(const RunOutcome& outcome) {
  if (const auto* error = std::get_if<WeatherError>(&outcome)) return error->number();
  ADD_FAILURE() << "the run did not end with an error";
  return 0;
}

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// Scripted values that run an action once a given number of them has been drawn, to change the
// world between two days of one run.
class HookedRandom final : public RandomSource {
 public:
  HookedRandom(std::vector<float> values, std::size_t after, std::function<void()> action)
      : scripted_(std::move(values)), after_(after), action_(std::move(action)) {}
  std::size_t remaining() const { return scripted_.remaining(); }

 protected:
  // One value at a time, so that the action runs right after its draw.
  std::size_t Draw(std::span<float, kMostBatchValues> values) override {
    values[0] = scripted_.Next();
    if (++drawn_ == after_) action_();
    return 1;
  }

 private:
  ScriptedRandom scripted_;
  std::size_t after_;
  std::size_t drawn_ = 0;
  std::function<void()> action_;
};

// A month of 60 degrees with fixed ranges (low 55, high 65), on a terrain with no chance of its
// own and a wind text of "0". With a precipitation chance of 0 no lookup is ever tried, so the
// run stays strict; with 100 every day tries three lookups on an empty PRECIPITATION.
std::string QuietRows(int precip_chance) {
  return "INSERT INTO TERRAIN_EFFECTS VALUES ('Plains', '0', 0, '0');"
         "INSERT INTO BASELINE VALUES (1, 'January', 60, 5, 5, 5, 5, 60, 85, " +
         std::to_string(precip_chance) + ", 70, 50);";
}

// One quiet day's draws: no record, the fixed low and high, a partly cloudy sky, the chance roll
// (and the three lookup rolls when a lookup is tried), a wind of 7.
std::vector<float> QuietDay(bool lookup) {
  std::vector<float> day = {D(50, 100), 0.5f, 0.5f, D(70, 100), D(50, 100)};
  if (lookup) Append(day, {D(20, 100), D(40, 100), D(60, 100)});
  day.push_back(D(8, 20));
  return day;
}

std::vector<float> QuietDays(int count, bool lookup = false) {
  std::vector<float> values;
  for (int day = 0; day < count; ++day) Append(values, QuietDay(lookup));
  return values;
}

std::string QuietEntry(int day) {
  return " " + std::to_string(day) +
         ".) Partly Cloudy, High = 65, Low = 55\r\n"
         "  Wind Speed:  7" +
         kSeparator;
}

std::string QuietEntries(int count) {
  std::string report;
  for (int day = 1; day <= count; ++day) report += QuietEntry(day);
  return report;
}

TEST(GenerateReport, WorkedExampleOfTwoDays) {
  StepHarness harness(R"sql(
    INSERT INTO TERRAIN_EFFECTS VALUES ('Mountains', '0', 10, '5');
    INSERT INTO BASELINE VALUES (1, 'January', 32, 1, 10, 1, 10, 60, 85, 25, 50, 0);
    -- Hail is not allowed in the mountains and Snow is too cold for the day's high: only Sleet
    -- fits the first lookup.
    INSERT INTO PRECIPITATION VALUES (51, 70, 'Hail', 20, 40, 30, 10, 'Hills, Mountains'),
                                     (51, 70, 'Snow', -20, 30, 30, 10, 'Desert'),
                                     (51, 70, 'Sleet', 20, 40, 30, 10, 'Desert');
    INSERT INTO PRECIP_EFFECTS VALUES ('Sleet', 1, 3, 'inches', 2, 6, 'hours', '1/2',
                                       '1/2 normal', 'no effect', '-20%', '+10%', 5, 15);
    INSERT INTO WIND_CHILL VALUES (0, 35, 30, 25, 20, 15, 10, 5, 0, -5, -10, -15, -20),
                                  (10, 27, 21, 15, 9, 0, -4, -10, -16, -22, -28, -35, -41),
                                  (20, 24, 17, 11, 4, -2, -9, -15, -22, -29, -35, -42, -48);
  )sql");
  harness.inputs.terrain_text = "Mountains";
  harness.inputs.days_text = "2";
  const std::vector<float> day1 = {
      D(50, 100),      // record roll: none
      InRange(4, 1, 10),  // low: 32 - 4 = 28
      InRange(4, 1, 10),  // high: 32 + 4 = 36
      D(90, 100),      // sky: Cloudy
      D(12, 100),      // chance: 12 < 25 + 10
      D(58, 100),      // lookup roll
      InRange(9, 5, 15),  // wind
      InRange(2, 1, 3),   // amount
      InRange(5, 2, 6),   // duration in hours
      D(64, 100),      // continue roll above 30
      D(50, 100),      // rainbow roll above 10
  };
  const std::vector<float> day2 = {
      D(3, 100),        // record low: 32 - 10
      D(2, 20),         // a spell of two days
      InRange(10, 1, 10),  // low: 22 - 10 = 12
      InRange(8, 1, 10),   // high: 22 + 8 = 30
      D(10, 100),       // sky: Clear
      D(80, 100),       // chance roll fails
      D(15, 25),        // terrain wind: Die(5 + 20) - 1 = 14
  };
  std::vector<float> draws = day1;
  Append(draws, day2);

  EXPECT_EQ(ReportOf(harness.Run(draws)),
            " 1.) Cloudy, High = 36, Low = 28\r\n"
            "  Precipitation:Sleet - amount:  2 inches, lasting:  5 hours\r\n"
            "\tEffects:\r\n"
            "\t\tMovement Rate:1/2\r\n"
            "\t\tRange of normal vision:1/2 normal\r\n"
            "\t\tRange of ultra- and infravision:no effect\r\n"
            "\t\tEffect on tracking:-20%\r\n"
            "\t\tChance of getting lost:+10%\r\n"
            "  Wind Speed:  9 (Wind Chill:  9 degrees colder)\r\n"
            "\r\n"
            "----------\r\n"
            "\r\n"
            " 2.) Clear, Record Lows for 2 days, High = 30, Low = 12\r\n"
            "  Wind Speed:  14 (Wind Chill:  15 degrees colder)\r\n"
            "\r\n"
            "----------\r\n"
            "\r\n");
  EXPECT_EQ(harness.weather.sql_text,
            "Select temp_15 FROM WIND_CHILL where wind_speed >  9 AND wind_speed <  19");
  EXPECT_EQ(harness.weather.precip_hours_left, 5);
  EXPECT_EQ(harness.weather.precip_type, "Sleet");
}

struct DaysCase {
  const char* name;
  const char* days_text;
  int days;
};

TEST(GenerateDays, DaysTextGivesTheNumberOfEntries) {
  const DaysCase cases[] = {
      {"thirty", "30", 30},
      {"number then words", "7 days", 7},
      {"half to even down", "2.5", 2},
      {"half to even up", "3.5", 4},
      {"zero", "0", 0},
      {"negative", "-1", 0},
      {"empty", "", 0},
      {"not a number", "abc", 0},
  };
  for (const auto& c : cases) {
    StepHarness harness(QuietRows(0));
    harness.inputs.days_text = c.days_text;
    EXPECT_EQ(ReportOf(harness.Run(QuietDays(c.days))), QuietEntries(c.days)) << c.name;
  }
}

TEST(GenerateDays, DayCountOutsideTheRangeOverflowsBeforeAnyDay) {
  for (const char* days_text : {"40000", "-40000", "32767.5"}) {
    StepHarness harness(QuietRows(0));
    harness.inputs.days_text = days_text;
    EXPECT_EQ(ErrorNumber(harness.Run({})), error_number::kOverflow) << days_text;
    EXPECT_EQ(harness.weather.sql_text, "") << days_text << ": a query was made";
  }
}

// The day counter must not overflow after the last day, whether or not a lookup has made the
// run lenient.
TEST(GenerateDays, LargestDayCountRunsEveryDay) {
  for (const int precip_chance : {0, 100}) {
    StepHarness harness(QuietRows(precip_chance));
    harness.inputs.days_text = "32767";
    MersenneRandom random(20240601);
    const std::string report =
        ReportOf(Generate(harness.source, harness.weather, random, harness.inputs));
    EXPECT_EQ(Count(report, kSeparator), 32767u) << "chance " << precip_chance;
    EXPECT_EQ(report.rfind(" 1.) ", 0), 0u) << "chance " << precip_chance;
    EXPECT_NE(report.find("\r\n\r\n 32767.) "), std::string::npos) << "chance " << precip_chance;
  }
}

TEST(GenerateBaseline, UnreadableMonthFailsTheFirstDay) {
  struct Case {
    const char* name;
    const char* month_text;
    const char* sql;
  };
  const Case cases[] = {
      {"null base temperature", " 1  January", "UPDATE BASELINE SET base_temperature = NULL;"},
      {"null precipitation chance", " 1  January", "UPDATE BASELINE SET precip_chance = NULL;"},
      {"text that is no number", " 1  January", "UPDATE BASELINE SET high_adj_max = 'mild';"},
      {"figure beyond 16 bits", " 1  January", "UPDATE BASELINE SET partly_cloudy_roll = 40000;"},
      {"month missing", " 2  February", ""},
      {"table missing", " 1  January", "DROP TABLE BASELINE;"},
  };
  for (const auto& c : cases) {
    StepHarness harness(QuietRows(0));
    harness.database.Execute(c.sql);
    harness.inputs.month_text = c.month_text;
    harness.inputs.days_text = "3";
    EXPECT_TRUE(std::holds_alternative<BaselineFailure>(harness.Run({}))) << c.name;
  }
}

TEST(GenerateBaseline, FiguresReadBeforeTheFailureKeepTheirNewValues) {
  StepHarness harness(QuietRows(0) + "UPDATE BASELINE SET low_adj_min = NULL;");
  harness.weather.low_adj_min = 99;
  harness.weather.cloudy_roll = 99;
  EXPECT_TRUE(std::holds_alternative<BaselineFailure>(harness.Run({})));
  EXPECT_EQ(harness.weather.sql_text, "SELECT * FROM BASELINE WHERE month = 1");
  EXPECT_EQ(harness.weather.base_temp, 60);
  EXPECT_EQ(harness.weather.high_adj_min, 5);
  EXPECT_EQ(harness.weather.high_adj_max, 5);
  EXPECT_EQ(harness.weather.low_adj_min, 99);
  EXPECT_EQ(harness.weather.cloudy_roll, 99);
}

TEST(GenerateBaseline, FailureOnALaterDayEndsTheRunStrictOrLenient) {
  for (const bool lookup : {false, true}) {
    StepHarness harness(QuietRows(lookup ? 100 : 0));
    FixtureDatabase broken(SchemaSql() + QuietRows(0) + "UPDATE BASELINE SET cloudy_roll = NULL;");
    harness.inputs.days_text = "5";
    const std::vector<float> day1 = QuietDay(lookup);
    HookedRandom random(day1, day1.size(), [&] { harness.source.SetDatabaseName(broken.path()); });
    const RunOutcome outcome = Generate(harness.source, harness.weather, random, harness.inputs);
    EXPECT_TRUE(std::holds_alternative<BaselineFailure>(outcome)) << "lookup " << lookup;
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(harness.weather.sql_text, "SELECT * FROM BASELINE WHERE month = 1");
  }
}

TEST(GenerateErrors, ErrorBeforeAnyLookupEndsTheRun) {
  struct Case {
    const char* name;
    const char* terrain_text;
    const char* latitude_text;
    const char* sql;
    std::int32_t number;
    const char* sql_text;
  };
  const Case cases[] = {
      {"terrain missing from the table", "Nowhere", "40", "", error_number::kNoCurrentRecord,
       "SELECT temperature FROM TERRAIN_EFFECTS WHERE terrain_type = 'Nowhere'"},
      {"null terrain temperature", "Plains", "40", "UPDATE TERRAIN_EFFECTS SET temperature = NULL;",
       error_number::kInvalidUseOfNull, "SELECT * FROM BASELINE WHERE month = 1"},
      {"latitude far beyond the poles", "Plains", "40000", "", error_number::kOverflow,
       "SELECT * FROM BASELINE WHERE month = 1"},
  };
  for (const auto& c : cases) {
    StepHarness harness(QuietRows(0));
    harness.database.Execute(c.sql);
    harness.inputs.terrain_text = c.terrain_text;
    harness.inputs.latitude_text = c.latitude_text;
    // Only the record roll comes before the latitude and the terrain.
    EXPECT_EQ(ErrorNumber(harness.Run({D(50, 100)})), c.number) << c.name;
  }
}

TEST(GenerateErrors, FailuresAfterTheFirstLookupAreSkipped) {
  // A cold month (low 25) with no WIND_CHILL rows: every wind chill lookup finds nothing.
  const auto cold_rows = [](int precip_chance) {
    return QuietRows(precip_chance) + "UPDATE BASELINE SET base_temperature = 30;";
  };

  StepHarness strict(cold_rows(0));
  strict.inputs.days_text = "2";
  EXPECT_EQ(ErrorNumber(strict.Run(QuietDay(false))), error_number::kNoCurrentRecord);
  EXPECT_EQ(strict.weather.sql_text,
            "Select temp_25 FROM WIND_CHILL where wind_speed >  2 AND wind_speed <  12");

  StepHarness lenient(cold_rows(100));
  lenient.inputs.days_text = "2";
  const std::string entry = "Partly Cloudy, High = 35, Low = 25\r\n  Wind Speed:  7";
  EXPECT_EQ(ReportOf(lenient.Run(QuietDays(2, true))),
            " 1.) " + entry + kSeparator + " 2.) " + entry + kSeparator);
}

// A month of 70 degrees and a rain of 50 hours that falls between 55 and 100 degrees.
constexpr const char* kLongRainRows = R"sql(
  INSERT INTO TERRAIN_EFFECTS VALUES ('Plains', '0', 0, '0');
  INSERT INTO BASELINE VALUES (1, 'January', 70, 1, 10, 1, 20, 60, 85, 50, 90, 40);
  INSERT INTO PRECIPITATION VALUES (1, 100, 'Rain', 55, 100, 0, 0, 'none');
  INSERT INTO PRECIP_EFFECTS VALUES ('Rain', 0, 0, '', 50, 50, 'hours', '1/2', '3/4 normal',
                                     'no effect', '-10%', '+5%', 5, 5);
)sql";

// A first run of one day that ends with 50 hours of rain left.
void RunIntoLongRain(StepHarness& harness) {
  harness.inputs.days_text = "1";
  const std::vector<float> day = {
      D(50, 100),      // no record
      InRange(1, 1, 20),  // low 69
      InRange(1, 1, 10),  // high 71
      D(10, 100),      // Clear
      D(10, 100),      // chance roll below 50
      D(30, 100),      // lookup roll: Rain
      0.5f,            // wind 5..5
      0.5f,            // duration 50..50 hours
  };
  ASSERT_EQ(ReportOf(harness.Run(day)),
            " 1.) Clear, High = 71, Low = 69\r\n"
            "  Precipitation:Rain - lasting:  50 hours\r\n"
            "\tEffects:\r\n"
            "\t\tMovement Rate:1/2\r\n"
            "\t\tRange of normal vision:3/4 normal\r\n"
            "\t\tRange of ultra- and infravision:no effect\r\n"
            "\t\tEffect on tracking:-10%\r\n"
            "\t\tChance of getting lost:+5%\r\n"
            "  Wind Speed:  5" +
                std::string(kSeparator));
  ASSERT_EQ(harness.weather.precip_hours_left, 50);
}

TEST(GenerateCarryOver, HoursLeftCountDownInTheNextRun) {
  StepHarness harness(kLongRainRows);
  RunIntoLongRain(harness);

  harness.inputs.days_text = "3";
  // Days 1 and 2 count down to 26 and 2 hours without a chance roll and get a terrain wind; day 3
  // rolls for precipitation again.
  std::vector<float> draws = {D(50, 100), InRange(1, 1, 20), InRange(1, 1, 10), D(10, 100), D(4, 20)};
  Append(draws, {D(50, 100), InRange(1, 1, 20), InRange(1, 1, 10), D(10, 100), D(5, 20)});
  Append(draws, {D(50, 100), InRange(1, 1, 20), InRange(1, 1, 10), D(10, 100), D(90, 100), D(6, 20)});
  const std::string line = ".) Clear, High = 71, Low = 69\r\n  Wind Speed: ";
  EXPECT_EQ(ReportOf(harness.Run(draws)), " 1" + line + " 3" + kSeparator + " 2" + line + " 4" +
                                              kSeparator + " 3" + line + " 5" + kSeparator);
  EXPECT_EQ(harness.weather.precip_hours_left, 2);
}

TEST(GenerateCarryOver, TemperatureCutOffEndsTheCarriedPrecipitation) {
  StepHarness harness(kLongRainRows);
  RunIntoLongRain(harness);

  // A low of 50, below the rain's 55, cuts it off; the same day rolls for precipitation.
  const std::vector<float> draws = {D(50, 100), InRange(20, 1, 20), InRange(1, 1, 10),
                                    D(10, 100), D(90, 100),      D(4, 20)};
  EXPECT_EQ(ReportOf(harness.Run(draws)),
            " 1.) -temperature changes affect precipitation duration-\r\n"
            "Clear, High = 71, Low = 50\r\n"
            "  Wind Speed:  3" +
                std::string(kSeparator));
  EXPECT_EQ(harness.weather.precip_hours_left, 0);
  EXPECT_EQ(harness.weather.precip_text, "");
}

}  // namespace
}  // namespace weathergen
