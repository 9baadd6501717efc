/*
 * Runs the terrain wind roll against one-row databases with scripted random draws, then checks the
 * wind it leaves, the query text and the number of draws used. Each case builds its row, sets the
 * inputs and the error mode, makes a day from the harness and rolls once. Wind, error policy and
 * last read text live in the harness's run, so each case takes a fresh harness.
 */
#include "generator/wind_speed.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/scripted_rolls.h"
#include "tests/support/step_harness.h"
#include "weather_db/number_text.h"

namespace weathergen {
namespace {

using testing::StepHarness;
using testing::D;

// The SQL for one terrain row with the given wind text; nullptr stores a null.
std::string TerrainRow(const std::string& terrain, const char* wind_text) {
  // A null pointer and an empty string differ here: the first stores NULL, whose read fails, while
  // the second stores '', which counts as 0.
  const std::string wind = wind_text ? "'" + std::string(wind_text) + "'" : "NULL";
  // The terrain goes into the SQL as it stands, so a caller must already have doubled any quote in
  // it.
  return "INSERT INTO TERRAIN_EFFECTS VALUES ('" + terrain + "', '0', 0, " + wind + ");";
}

struct WindRow {
  const char* name;
  const char* terrain;
  const char* wind_text;
  const char* elevation;
  // The draws in the order they are used; an empty list means the rule must not draw.
  std::vector<float> rands;
  int wind;
};

TEST(TerrainWindTest, Rules) {
  // A number n rolls one die of 20 + n sides, less 1, and below zero becomes 0: "10" gives 30
  // sides, so at most 29. A lone star picks a rule by terrain. Rough terrain rolls two 20-sided
  // dice and subtracts 7, so 10 and 4 give 7. Mountains roll 20 + 5 * elevation sides, so
  // elevation 4 gives 40 sides and at most 39. Other terrains stay at 0.
  const WindRow rows[] = {
      {"zero_lowest", "Plains", "0", "1", {D(1, 20)}, 0},
      {"zero_highest", "Plains", "0", "1", {D(20, 20)}, 19},
      {"ten_widens_to_29", "Plains", "10", "1", {D(30, 30)}, 29},
      {"minus_nineteen_always_zero", "Plains", "-19", "1", {0.999f}, 0},
      {"minus_thirty_clamped", "Plains", "-30", "1", {0.999f}, 0},
      {"empty_counts_as_zero", "Plains", "", "1", {D(20, 20)}, 19},
      {"words_count_as_zero", "Plains", "breezy", "1", {D(20, 20)}, 19},
      {"number_then_words", "Plains", "5 knots", "1", {D(25, 25)}, 24},
      {"blank_before_star", "Plains", " *", "1", {D(20, 20)}, 19},
      {"star_on_ordinary_terrain_draws_nothing", "Plains", "*", "9", {}, 0},
      {"rough_lowest_sum_clamped",
       "Rough terrain or hills",
       "*",
       "1",
       {D(1, 20), D(1, 20)},
       0},
      {"rough_sum_of_five_is_zero",
       "Rough terrain or hills",
       "*",
       "1",
       {D(4, 20), D(3, 20)},
       0},
      {"rough_mixed", "Rough terrain or hills", "*", "1", {D(10, 20), D(4, 20)}, 7},
      {"rough_highest", "Rough terrain or hills", "*", "1", {D(20, 20), D(20, 20)}, 33},
      {"rough_with_number_uses_first_rule", "Rough terrain or hills", "5", "1", {D(25, 25)}, 24},
      {"mountains_one_thousand", "Mountains", "*", "1", {D(25, 25)}, 24},
      {"mountains_four_thousand", "Mountains", "*", "4", {D(40, 40)}, 39},
      {"mountains_empty_elevation", "Mountains", "*", "", {D(20, 20)}, 19},
      {"mountains_leading_number", "Mountains", "*", "2 thousand", {D(30, 30)}, 29},
      {"mountains_negative_clamped", "Mountains", "*", "-10", {0.999f}, 0},
      {"mountains_with_number_ignores_elevation", "Mountains", "0", "4", {D(20, 20)}, 19},
      {"trimmed_terrain", "  Mountains ", "*", "4", {D(40, 40)}, 39},
      {"names_are_case_sensitive", "mountains", "*", "4", {}, 0},
  };
  for (const WindRow& row : rows) {
    SCOPED_TRACE(row.name);
    // The row holds the trimmed name while the input keeps its blanks, so the padded case finds
    // its row only if the roll trims the input itself.
    const std::string terrain(TrimBlanks(row.terrain));
    StepHarness harness(TerrainRow(terrain, row.wind_text));
    harness.inputs.terrain_text = row.terrain;
    harness.inputs.elevation_text = row.elevation;
    harness.run.wind_speed = 12;  // a terrain wind never carries over
    ScriptedRandom random(row.rands);
    DayContext day = harness.Day(random);
    RollTerrainWind(day);
    EXPECT_EQ(harness.run.wind_speed, row.wind);
    // Catches a rule that draws too few numbers, which would shift every later roll of a run.
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(harness.weather.sql_text,
              "SELECT wind_speed FROM TERRAIN_EFFECTS WHERE terrain_type = '" + terrain + "'");
  }
}

TEST(TerrainWindTest, QuoteInTerrainNameIsDoubled) {
  StepHarness harness(TerrainRow("Giant''s Causeway", "10"));
  harness.inputs.terrain_text = "Giant's Causeway";
  ScriptedRandom random({D(30, 30)});
  DayContext day = harness.Day(random);
  RollTerrainWind(day);
  EXPECT_EQ(harness.weather.sql_text,
            "SELECT wind_speed FROM TERRAIN_EFFECTS WHERE terrain_type = 'Giant''s Causeway'");
  EXPECT_EQ(harness.run.wind_speed, 29);
}

struct FailureRow {
  const char* name;
  // Owns its text because TerrainRow returns a temporary, which a plain pointer would outlive.
  std::string rows_sql;
  std::int32_t error;
};

TEST(TerrainWindTest, FailedReadEndsStrictRunOrKeepsTheLastText) {
  // The terrain input stays at the harness's default, which must match Plains and not Hills for
  // these two errors to arise.
  const FailureRow rows[] = {
      {"no_row", TerrainRow("Hills", "0"), error_number::kNoCurrentRecord},
      {"null_wind", TerrainRow("Plains", nullptr), error_number::kInvalidUseOfNull},
  };
  for (const FailureRow& row : rows) {
    SCOPED_TRACE(row.name);
    {
      StepHarness harness(row.rows_sql);
      ScriptedRandom random({0.5f});
      DayContext day = harness.Day(random);
      try {
        RollTerrainWind(day);
        ADD_FAILURE() << "no error raised";
      } catch (const WeatherError& error) {
        EXPECT_EQ(error.number(), row.error);
      }
    }
    {
      StepHarness harness(row.rows_sql);
      harness.run.policy.SwitchLenient();
      // The failed read leaves this text in place, and the roll goes on with it: 20 + 10 sides,
      // highest face 30, wind 29.
      harness.run.scratch.terrain_wind_text = "10";  // the last successful read of the run
      ScriptedRandom random({D(30, 30)});
      DayContext day = harness.Day(random);
      RollTerrainWind(day);
      EXPECT_EQ(harness.run.policy.last_error(), row.error);
      EXPECT_EQ(harness.run.scratch.terrain_wind_text, "10");
      EXPECT_EQ(harness.run.wind_speed, 29);
      EXPECT_EQ(random.remaining(), 0u);
    }
  }
}

TEST(TerrainWindTest, OverflowingRollUsesItsDrawAndLeavesCalm) {
  const struct {
    const char* name;
    const char* terrain;
    const char* wind_text;
    const char* elevation;
  } rows[] = {
      {"first_rule", "Plains", "40000", "1"},
      {"mountains", "Mountains", "*", "10000"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    StepHarness harness(TerrainRow(row.terrain, row.wind_text));
    harness.inputs.terrain_text = row.terrain;
    harness.inputs.elevation_text = row.elevation;
    harness.run.policy.SwitchLenient();
    harness.run.wind_speed = 12;
    // A draw this high takes the result past 32767: 40020 sides give about 39980, and 50020 sides
    // for elevation 10000 about 49970.
    ScriptedRandom random({0.999f});
    DayContext day = harness.Day(random);
    RollTerrainWind(day);
    // Zero rather than the earlier 12 shows that the old wind is cleared even when the roll fails.
    EXPECT_EQ(harness.run.wind_speed, 0);
    EXPECT_EQ(harness.run.policy.last_error(), error_number::kOverflow);
    EXPECT_EQ(random.remaining(), 0u);
  }
}

TEST(TerrainWindTest, OverflowEndsStrictRun) {
  StepHarness harness(TerrainRow("Plains", "40000"));
  ScriptedRandom random({0.999f});
  DayContext day = harness.Day(random);
  try {
    RollTerrainWind(day);
    // Reached only when nothing was thrown; without it a roll that raised no error would pass.
    ADD_FAILURE() << "no error raised";
  } catch (const WeatherError& error) {
    EXPECT_EQ(error.number(), error_number::kOverflow);
  }
}

}  // namespace
}  // namespace weathergen
