#include "generator/temperature.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/scripted_rolls.h"
#include "tests/support/step_harness.h"

namespace weathergen {
namespace {

using testing::D100;
using testing::D20;
using testing::StepHarness;

constexpr const char* kTerrains = R"sql(
  INSERT INTO TERRAIN_EFFECTS VALUES
    ('Plains', '0', 0, '0'),
    ('Warm', '5', 0, '0'),
    ('Cold', '-10', 0, '0'),
    ('Half', '2.5', 0, '0'),
    ('HalfUp', '3.5', 0, '0'),
    ('Blank', '', 0, '0'),
    ('Odd', '*', 0, '0'),
    ('Spaced', ' *', 0, '0'),
    ('Worded', '7 degrees', 0, '0'),
    ('Mountains', '*', 0, '0'),
    ('Seacoast', '*', 0, '0'),
    ('At Sea', '*', 0, '0'),
    ('At sea', '*', 0, '0'),
    ('Desert', '10', 0, '0'),
    ('Dust', '*', 0, '0'),
    ('O''Brien Moor', '6', 0, '0'),
    ('Unknown', NULL, 0, '0');
)sql";

// A month with a base of 50 and distinct record steps, on latitude 40 and a terrain that adds
// nothing.
class TemperatureTest : public ::testing::Test {
 protected:
  TemperatureTest() : harness(kTerrains) {
    harness.inputs.latitude_text = "40";
    harness.inputs.terrain_text = "Plains";
    LoadMonth();
  }

  // What GetBaseline puts in place at the start of each day.
  void LoadMonth() {
    harness.weather.base_temp = 50;
    harness.weather.low_adj_min = 0;
    harness.weather.low_adj_max = 7;
    harness.weather.high_adj_min = 0;
    harness.weather.high_adj_max = 11;
  }

  // One temperature step that must draw exactly `rands`.
  void Step(std::vector<float> rands) { harness.Step(RollTemperature, std::move(rands)); }

  // A day without a record and with zero-width ranges, so low and high both equal the base.
  Int16 PlainDayBase() {
    harness.weather.low_adj_max = 0;
    harness.weather.high_adj_max = 0;
    Step({D100(50), 0.5f, 0.5f});
    EXPECT_EQ(harness.weather.low_temp, harness.weather.base_temp);
    EXPECT_EQ(harness.weather.high_temp, harness.weather.base_temp);
    return harness.weather.base_temp;
  }

  std::int32_t StrictErrorOfStep(std::vector<float> rands) {
    ScriptedRandom random(std::move(rands));
    DayContext day = harness.Day(random);
    try {
      RollTemperature(day);
    } catch (const WeatherError& error) {
      return error.number();
    }
    ADD_FAILURE() << "the step raised no error";
    return 0;
  }

  StepHarness harness;
};

struct RecordRow {
  const char* name;
  int d100;
  int shift;  // in steps of low_adj_max (negative) or high_adj_max (positive)
  const char* kind;
  bool active;
};

TEST_F(TemperatureTest, RecordRollTableShiftsBaseAndSetsKind) {
  const RecordRow rows[] = {
      {"one_triple_low", 1, -3, "L", true},
      {"two_double_low", 2, -2, "L", true},
      {"three_low", 3, -1, "L", true},
      {"four_low", 4, -1, "L", true},
      {"five_no_record", 5, 0, "L", false},
      {"ninety_six_no_record", 96, 0, "L", false},
      {"ninety_seven_high", 97, 1, "H", true},
      {"ninety_eight_high", 98, 1, "H", true},
      {"ninety_nine_double_high", 99, 2, "H", true},
      {"hundred_triple_high", 100, 3, "H", true},
  };
  for (const RecordRow& row : rows) {
    SCOPED_TRACE(row.name);
    harness.run = RunState{};
    harness.run.record_kind = "H";  // a roll day starts from "L" whatever came before
    LoadMonth();
    const int step = row.shift < 0 ? 7 : 11;
    const int expected_base = 50 + row.shift * step;
    std::vector<float> rands{D100(row.d100)};
    if (row.active) rands.push_back(D20(4));
    rands.insert(rands.end(), {0.0f, 0.0f});
    Step(rands);
    EXPECT_EQ(harness.run.record_kind, row.kind);
    EXPECT_EQ(harness.run.record_active, row.active);
    EXPECT_EQ(harness.run.record_days_left, row.active ? 3 : 0);
    EXPECT_EQ(harness.run.record_base_temp, expected_base);
    EXPECT_EQ(harness.weather.low_temp, expected_base);  // low range 0..7 drawn at its bottom
  }
}

TEST_F(TemperatureTest, SpellLengthTableCoversEveryBoundary) {
  const struct {
    int d20;
    int days;
  } rows[] = {{1, 1},  {2, 2},  {3, 2},  {4, 3},  {10, 3}, {11, 4},
              {14, 4}, {15, 5}, {17, 5}, {18, 6}, {19, 6}, {20, 7}};
  for (const auto& row : rows) {
    SCOPED_TRACE("d20 " + std::to_string(row.d20));
    harness.run = RunState{};
    LoadMonth();
    Step({D100(1), D20(row.d20), 0.0f, 0.0f});
    EXPECT_EQ(harness.run.record_days_left, row.days);
  }
}

TEST_F(TemperatureTest, SpellDaysReuseTheSavedBaseAndTheDayAfterRollsAgain) {
  harness.inputs.latitude_text = "30";  // +10, added again on every day of the spell

  Step({D100(1), D20(4), 0.0f, 0.0f});  // record low: 50 - 21, a 3-day spell
  EXPECT_EQ(harness.run.record_base_temp, 29);
  EXPECT_EQ(harness.weather.base_temp, 39);
  EXPECT_EQ(harness.run.record_days_left, 3);

  for (int days_left : {2, 1}) {
    LoadMonth();
    // No record roll on a spell day: only the low and high are drawn, and afresh.
    Step({ScriptedRandom::Face(3, 8), ScriptedRandom::Face(5, 12)});
    EXPECT_EQ(harness.run.record_days_left, days_left);
    EXPECT_TRUE(harness.run.record_active);
    EXPECT_EQ(harness.run.record_kind, "L");
    EXPECT_EQ(harness.weather.base_temp, 39);
    EXPECT_EQ(harness.weather.low_temp, 37);
    EXPECT_EQ(harness.weather.high_temp, 43);
  }

  LoadMonth();
  Step({D100(60), 0.0f, 0.0f});  // the fourth day rolls again: no record
  EXPECT_FALSE(harness.run.record_active);
  EXPECT_EQ(harness.run.record_days_left, 0);
  EXPECT_EQ(harness.weather.base_temp, 60);
}

TEST_F(TemperatureTest, OneDaySpellAndNoRecordBothRollAgainNextDay) {
  Step({D100(100), D20(1), 0.0f, 0.0f});
  EXPECT_EQ(harness.run.record_days_left, 1);
  EXPECT_EQ(harness.run.record_kind, "H");

  LoadMonth();
  Step({D100(5), 0.0f, 0.0f});
  EXPECT_FALSE(harness.run.record_active);
  EXPECT_EQ(harness.run.record_kind, "L");
  EXPECT_EQ(harness.weather.base_temp, 50);

  LoadMonth();
  Step({D100(2), D20(20), 0.0f, 0.0f});
  EXPECT_EQ(harness.run.record_days_left, 7);
  EXPECT_EQ(harness.run.record_base_temp, 36);
}

TEST_F(TemperatureTest, RecordProductOverflowsOnItsOwn) {
  // -10000 - 3 x -11000 would fit as a whole, but the product alone leaves 16 bits.
  harness.weather.base_temp = -10000;
  harness.weather.low_adj_max = -11000;
  EXPECT_EQ(StrictErrorOfStep({D100(1), D20(4), 0.0f, 0.0f}), error_number::kOverflow);

  harness.run = RunState{};
  harness.run.policy.SwitchLenient();
  harness.weather.base_temp = -10000;
  Step({D100(1), D20(4), 0.0f, 0.0f});
  EXPECT_EQ(harness.run.policy.last_error(), error_number::kOverflow);
  EXPECT_EQ(harness.run.record_base_temp, -10000);  // the shift was skipped, the spell was not
  EXPECT_TRUE(harness.run.record_active);
  EXPECT_EQ(harness.run.record_days_left, 3);
}

TEST_F(TemperatureTest, LatitudeCorrection) {
  const struct {
    const char* name;
    const char* latitude;
    int correction;
  } rows[] = {
      {"forty", "40", 0},          {"equator", "0", 40},
      {"south_fifty", "-50", -10}, {"pole", "90", -50},
      {"tie_down", "12.5", 28},    {"tie_up", "13.5", 26},
      {"empty", "", 40},           {"words", "north", 40},
      {"south_forty", "-40", 0},   {"number_then_words", "30 N", 10},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    harness.run = RunState{};
    LoadMonth();
    harness.inputs.latitude_text = row.latitude;
    EXPECT_EQ(PlainDayBase(), 50 + row.correction);
  }
}

TEST_F(TemperatureTest, LatitudeOverflowEndsStrictRunAndIsSkippedWhenLenient) {
  harness.inputs.latitude_text = "40000";
  EXPECT_EQ(StrictErrorOfStep({D100(50), 0.0f, 0.0f}), error_number::kOverflow);

  harness.run = RunState{};
  harness.run.policy.SwitchLenient();
  LoadMonth();
  harness.inputs.latitude_text = "100";  // the correction -60 fits, its sum with the base not
  harness.weather.base_temp = -32760;
  EXPECT_EQ(PlainDayBase(), -32760);
  EXPECT_EQ(harness.run.policy.last_error(), error_number::kOverflow);
}

TEST_F(TemperatureTest, TerrainTemperatureText) {
  const struct {
    const char* name;
    const char* terrain;
    int correction;
  } rows[] = {
      {"zero", "Plains", 0},
      {"five", "Warm", 5},
      {"minus_ten", "Cold", -10},
      {"tie_down", "Half", 2},
      {"tie_up", "HalfUp", 4},
      {"empty", "Blank", 0},
      {"star_on_ordinary_terrain", "Odd", 0},
      {"blank_before_star_is_a_number", "Spaced", 0},
      {"number_then_words", "Worded", 7},
      {"trimmed_terrain", "  Warm  ", 5},
      {"quote_in_name", "O'Brien Moor", 6},
      {"at_sea_small_s_is_no_sea_terrain", "At sea", 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    harness.run = RunState{};
    harness.inputs.cold = true;
    LoadMonth();
    harness.inputs.terrain_text = row.terrain;
    EXPECT_EQ(PlainDayBase(), 50 + row.correction);
  }
}

TEST_F(TemperatureTest, TerrainQueryIsStoredEveryDayIncludingSpellDays) {
  harness.inputs.terrain_text = " Warm ";
  Step({D100(1), D20(4), 0.0f, 0.0f});
  EXPECT_EQ(harness.weather.sql_text,
            "SELECT temperature FROM TERRAIN_EFFECTS WHERE terrain_type = 'Warm'");

  harness.weather.sql_text.clear();
  harness.inputs.terrain_text = "O'Brien Moor";
  LoadMonth();
  Step({0.0f, 0.0f});  // a spell day
  EXPECT_EQ(harness.weather.sql_text,
            "SELECT temperature FROM TERRAIN_EFFECTS WHERE terrain_type = 'O''Brien Moor'");
  EXPECT_EQ(harness.weather.base_temp, 29 + 6);
}

TEST_F(TemperatureTest, MountainElevation) {
  const struct {
    const char* name;
    const char* elevation;
    Int16 base;
    int expected;
  } rows[] = {
      {"one_thousand", "1", 50, 47},    {"tie_down", "2.5", 50, 42},
      {"tie_up", "2.5", 51, 44},        {"negative_adds", "-2", 50, 56},
      {"blanks_around", " 3 ", 50, 41}, {"exponent", "1e1", 50, 20},
  };
  harness.inputs.terrain_text = "Mountains";
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    harness.run = RunState{};
    LoadMonth();
    harness.weather.base_temp = row.base;
    harness.inputs.elevation_text = row.elevation;
    EXPECT_EQ(PlainDayBase(), row.expected);
  }
}

TEST_F(TemperatureTest, MountainElevationThatIsNoNumber) {
  harness.inputs.terrain_text = "Mountains";
  for (const char* elevation : {"", "2 thousand", "high"}) {
    SCOPED_TRACE(elevation);
    harness.run = RunState{};
    LoadMonth();
    harness.inputs.elevation_text = elevation;
    EXPECT_EQ(StrictErrorOfStep({D100(50), 0.0f, 0.0f}), error_number::kTypeMismatch);
  }

  harness.run = RunState{};
  harness.run.policy.SwitchLenient();
  LoadMonth();
  harness.inputs.elevation_text = "";
  EXPECT_EQ(PlainDayBase(), 50);
  EXPECT_EQ(harness.run.policy.last_error(), error_number::kTypeMismatch);

  harness.run = RunState{};
  LoadMonth();
  harness.inputs.elevation_text = "20000";
  EXPECT_EQ(StrictErrorOfStep({D100(50), 0.0f, 0.0f}), error_number::kOverflow);
}

// The elevation is read once a run: every later day of the run fails as the first did.
TEST_F(TemperatureTest, MountainElevationThatIsNoNumberFailsEveryDayOfARun) {
  harness.inputs.terrain_text = "Mountains";
  LoadMonth();
  for (const char* elevation : {"", "high", "20000"}) {
    SCOPED_TRACE(elevation);
    harness.inputs.elevation_text = elevation;
    ScriptedRandom random({D100(50), 0.0f, 0.0f, D100(50), 0.0f, 0.0f});
    DayContext run = harness.Day(random);
    std::vector<std::int32_t> errors;
    for (int day = 1; day <= 2; ++day) {
      try {
        RollTemperature(run);
        errors.push_back(0);
      } catch (const WeatherError& error) {
        errors.push_back(error.number());
      }
    }
    const std::int32_t expected =
        *elevation == '2' ? error_number::kOverflow : error_number::kTypeMismatch;
    EXPECT_EQ(errors, (std::vector<std::int32_t>{expected, expected}));
  }
}

TEST(TemperatureMountainsWithNumberTest, ElevationIsNotRead) {
  const struct {
    const char* name;
    const char* temperature_text;
    int low;
  } rows[] = {
      {"number", "4", 54},
      {"blank_before_star_is_a_number", " *", 50},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    StepHarness harness("INSERT INTO TERRAIN_EFFECTS VALUES ('Mountains', '" +
                        std::string(row.temperature_text) + "', 0, '0');");
    harness.inputs.terrain_text = "Mountains";
    harness.inputs.latitude_text = "40";
    harness.inputs.elevation_text = "";  // would be a type mismatch if read
    harness.weather.base_temp = 50;
    ScriptedRandom random({D100(50), 0.0f, 0.0f});
    DayContext day = harness.Day(random);
    RollTemperature(day);
    EXPECT_EQ(harness.weather.low_temp, row.low);
  }
}

TEST_F(TemperatureTest, SeaCurrents) {
  const struct {
    const char* name;
    const char* terrain;
    bool cold;
    bool warm;
    int correction;
  } rows[] = {
      {"coast_cold", "Seacoast", true, false, -5}, {"coast_warm", "Seacoast", false, true, 5},
      {"coast_none", "Seacoast", false, false, 0}, {"sea_cold", "At Sea", true, false, -10},
      {"sea_warm", "At Sea", false, true, 5},      {"sea_none", "At Sea", false, false, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    harness.run = RunState{};
    LoadMonth();
    harness.inputs.terrain_text = row.terrain;
    harness.inputs.cold = row.cold;
    harness.inputs.warm = row.warm;
    EXPECT_EQ(PlainDayBase(), 50 + row.correction);
  }
}

TEST_F(TemperatureTest, LowIsDrawnBeforeHigh) {
  harness.weather.low_adj_min = 1;
  harness.weather.low_adj_max = 10;
  harness.weather.high_adj_min = 1;
  harness.weather.high_adj_max = 20;
  Step({D100(50), ScriptedRandom::Face(3, 10), ScriptedRandom::Face(17, 20)});
  EXPECT_EQ(harness.weather.low_temp, 47);
  EXPECT_EQ(harness.weather.high_temp, 67);
}

TEST_F(TemperatureTest, EqualLowBoundsFixTheLow) {
  harness.inputs.terrain_text = "Warm";
  harness.weather.low_adj_min = 10;
  harness.weather.low_adj_max = 10;
  for (float rand : {0.0f, 0.5f, 0.999f}) {
    harness.run = RunState{};
    harness.weather.base_temp = 50;
    Step({D100(50), rand, 0.0f});
    EXPECT_EQ(harness.weather.low_temp, 45);
  }
}

TEST_F(TemperatureTest, DesertTerrainsWidenTheRange) {
  const struct {
    const char* name;
    const char* terrain;
    int correction;
    int widen;
  } rows[] = {
      {"desert", "Desert", 10, 10},
      {"dust_with_star", "Dust", 0, 10},
      {"trailing_blanks", "Dust   ", 0, 10},
      {"other_terrain", "Warm", 5, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    harness.run = RunState{};
    LoadMonth();
    harness.weather.low_adj_min = 5;
    harness.weather.low_adj_max = 5;
    harness.weather.high_adj_min = 3;
    harness.weather.high_adj_max = 3;
    harness.inputs.terrain_text = row.terrain;
    ScriptedRandom random({D100(50), 0.5f, 0.5f});
    DayContext day = harness.Day(random);
    RollTemperature(day);
    const int base = 50 + row.correction;
    EXPECT_EQ(harness.weather.low_temp, base - 5 - row.widen);
    EXPECT_EQ(harness.weather.high_temp, base + 3 + row.widen);
  }
}

TEST_F(TemperatureTest, TerrainLookupFailures) {
  const struct {
    const char* name;
    const char* terrain;
    std::int32_t error;
  } rows[] = {
      {"no_row", "Swamp", error_number::kNoCurrentRecord},
      {"null_temperature", "Unknown", error_number::kInvalidUseOfNull},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    harness.inputs.terrain_text = row.terrain;

    harness.run = RunState{};
    LoadMonth();
    EXPECT_EQ(StrictErrorOfStep({D100(50), 0.0f, 0.0f}), row.error);

    // Lenient: the text of the last successful read still decides the correction.
    harness.run = RunState{};
    harness.run.policy.SwitchLenient();
    harness.run.scratch.terrain_temperature_text = "-10";
    LoadMonth();
    EXPECT_EQ(PlainDayBase(), 40);
    EXPECT_EQ(harness.run.policy.last_error(), row.error);
  }
}

TEST_F(TemperatureTest, OverflowingRangeDrawsNothingAndKeepsTheLow) {
  harness.run.policy.SwitchLenient();
  harness.weather.low_temp = -99;
  harness.weather.low_adj_min = -32768;
  harness.weather.low_adj_max = 32767;
  harness.weather.high_adj_max = 4;
  Step({D100(50), ScriptedRandom::Face(5, 5)});  // the high's draw only
  EXPECT_EQ(harness.weather.low_temp, -99);
  EXPECT_EQ(harness.weather.high_temp, 54);
  EXPECT_EQ(harness.run.policy.last_error(), error_number::kOverflow);
}

}  // namespace
}  // namespace weathergen
