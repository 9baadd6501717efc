#include "generator/sky.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/step_harness.h"

namespace weathergen {
namespace {

struct SkyRow {
  const char* name;
  Int16 partly_cloudy_roll;
  Int16 cloudy_roll;
  int roll;
  const char* sky;
};

TEST(SkyTest, RollAgainstThresholds) {
  const SkyRow rows[] = {
      {"lowest_roll_clear", 60, 85, 1, "Clear"},
      {"just_below_partly", 60, 85, 59, "Clear"},
      {"partly_threshold_inclusive", 60, 85, 60, "Partly Cloudy"},
      {"just_below_cloudy", 60, 85, 84, "Partly Cloudy"},
      {"cloudy_threshold_inclusive", 60, 85, 85, "Cloudy"},
      {"highest_roll_cloudy", 60, 85, 100, "Cloudy"},
      {"cloudy_one_always_cloudy", 60, 1, 1, "Cloudy"},
      {"cloudy_zero_always_cloudy", -5, 0, 1, "Cloudy"},
      {"partly_one_low_roll", 1, 101, 1, "Partly Cloudy"},
      {"partly_one_high_roll", 1, 101, 100, "Partly Cloudy"},
      {"both_above_hundred", 101, 101, 100, "Clear"},
      {"reversed_order_cloudy", 70, 50, 50, "Cloudy"},
      {"reversed_order_clear", 70, 50, 49, "Clear"},
      {"reversed_order_above_partly", 70, 50, 75, "Cloudy"},
  };
  testing::StepHarness harness("");
  for (const SkyRow& row : rows) {
    SCOPED_TRACE(row.name);
    harness.run.sky = "stale";
    harness.weather.partly_cloudy_roll = row.partly_cloudy_roll;
    harness.weather.cloudy_roll = row.cloudy_roll;
    ScriptedRandom random({ScriptedRandom::Face(row.roll, 100)});
    DayContext day = harness.Day(random);
    RollSky(day);
    EXPECT_EQ(harness.run.sky, row.sky);
    EXPECT_EQ(random.remaining(), 0u);
  }
}

}  // namespace
}  // namespace weathergen
