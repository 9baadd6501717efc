#include "generator/day_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/step_harness.h"

namespace weathergen {
namespace {

using testing::StepHarness;

class DayReportTest : public ::testing::Test {
 protected:
  // The temperature line of the harness's current values, on its own.
  std::string TemperatureLine() {
    harness.run.report.clear();
    DayContext day = harness.Day(random);
    AppendTemperatureLine(day);
    return harness.run.report;
  }

  StepHarness harness{""};
  ScriptedRandom random{std::vector<float>{}};
};

struct RecordCase {
  const char* name;
  bool active;
  const char* kind;
  Int16 days_left;
  const char* line;
};

TEST_F(DayReportTest, RecordPartFollowsTheSpell) {
  const RecordCase cases[] = {
      {"no spell", false, "L", 3, "Cloudy, High = 36, Low = 28"},
      {"record lows for days", true, "L", 2, "Cloudy, Record Lows for 2 days, High = 36, Low = 28"},
      {"record lows last day", true, "L", 1, "Cloudy, Record Lows for 1 day, High = 36, Low = 28"},
      {"record highs for days", true, "H", 7,
       "Cloudy, Record Highs for 7 days, High = 36, Low = 28"},
      {"record highs last day", true, "H", 1,
       "Cloudy, Record Highs for 1 day, High = 36, Low = 28"},
      {"lower-case kind is not L", true, "l", 3,
       "Cloudy, Record Highs for 3 days, High = 36, Low = 28"},
      {"empty kind", true, "", 2, "Cloudy, Record Highs for 2 days, High = 36, Low = 28"},
  };
  harness.run.sky = "Cloudy";
  harness.weather.high_temp = 36;
  harness.weather.low_temp = 28;
  for (const auto& c : cases) {
    harness.run.record_active = c.active;
    harness.run.record_kind = c.kind;
    harness.run.record_days_left = c.days_left;
    EXPECT_EQ(TemperatureLine(), c.line) << c.name;
  }
}

TEST_F(DayReportTest, NegativeNumbersFollowTheEqualsSignDirectly) {
  harness.run.sky = "Clear";
  harness.weather.high_temp = -3;
  harness.weather.low_temp = -12;
  EXPECT_EQ(TemperatureLine(), "Clear, High =-3, Low =-12");
  harness.weather.high_temp = 0;
  harness.weather.low_temp = -32768;
  EXPECT_EQ(TemperatureLine(), "Clear, High = 0, Low =-32768");
}

// A line is gathered in a small buffer before it goes into the report: pieces past its room,
// and a piece larger than all of it, keep their order.
TEST_F(DayReportTest, LongPiecesKeepTheirPlaceInTheLine) {
  harness.weather.high_temp = 70;
  harness.weather.low_temp = -32768;
  harness.run.record_active = true;
  harness.run.record_kind = "H";
  harness.run.record_days_left = -32768;
  for (const std::size_t sky_length : {100, 120, 127, 128, 129, 300}) {
    SCOPED_TRACE(sky_length);
    const std::string sky(sky_length, 'c');
    harness.run.sky = sky;
    EXPECT_EQ(TemperatureLine(), sky + ", Record Highs for-32768 day, High = 70, Low =-32768");
  }
}

TEST_F(DayReportTest, PlainDayIsFiveLines) {
  harness.run.day = 3;
  harness.run.sky = "Partly Cloudy";
  harness.weather.high_temp = 78;
  harness.weather.low_temp = 61;
  harness.run.wind_speed = 5;
  DayContext day = harness.Day(random);
  AppendDayNumber(day);
  AppendTemperatureLine(day);
  AppendWindLine(day);
  AppendSeparator(day);
  EXPECT_EQ(harness.run.report,
            " 3.) Partly Cloudy, High = 78, Low = 61\r\n"
            "  Wind Speed:  5\r\n"
            "\r\n"
            "----------\r\n"
            "\r\n");
}

TEST_F(DayReportTest, EntryWithPrecipitationAndWindChillAppendsToTheReport) {
  harness.run.report = "earlier entries";
  harness.run.day = 10;
  harness.run.sky = "Cloudy";
  harness.weather.high_temp = 36;
  harness.weather.low_temp = 28;
  harness.weather.precip_text = "Sleet \r\n\tEffects:";
  harness.run.wind_speed = -3;
  harness.run.wind_chill = 9;
  DayContext day = harness.Day(random);
  AppendDayNumber(day);
  AppendTemperatureLine(day);
  AppendPrecipitationLine(day);
  AppendWindLine(day);
  AppendWindChill(day);
  AppendSeparator(day);
  EXPECT_EQ(harness.run.report,
            "earlier entries 10.) Cloudy, High = 36, Low = 28\r\n"
            "  Precipitation:Sleet \r\n"
            "\tEffects:\r\n"
            "  Wind Speed: -3 (Wind Chill:  9 degrees colder)\r\n"
            "\r\n"
            "----------\r\n"
            "\r\n");
}

}  // namespace
}  // namespace weathergen
