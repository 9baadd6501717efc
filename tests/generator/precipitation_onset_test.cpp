/*
 * Exercises the step that may start a precipitation on a day, and the two that cut one off or take
 * a day from it. Tests insert table rows, set the day's values in a StepHarness and script the
 * random draws in the order the step takes them: chance, up to three lookups, a phenomenon for
 * "Special", wind, amount, duration. Results that outlast the day are read from harness.weather,
 * those of the run from harness.run. The run is strict, so that errors are thrown, until the
 * lookup makes it lenient; after that a failed read is skipped and only leaves its number in
 * last_error.
 */
#include "generator/precipitation_onset.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/scripted_rolls.h"
#include "tests/support/step_harness.h"
#include "weather_db/error.h"

namespace weathergen {
namespace {

using testing::FixtureDatabase;
using testing::D100;
using testing::InRange;
using testing::SchemaSql;
using testing::StepHarness;

// The terrain and the effects of the worked example. Hail is not allowed in the mountains and
// Snow is too cold for the day, so both would be found first if the lookup ignored its filters.
constexpr const char* kSleetRows = R"sql(
  INSERT INTO TERRAIN_EFFECTS VALUES ('Mountains', '*', 10, '*'), ('Plains', '0', 0, '0');
  INSERT INTO PRECIPITATION VALUES
    (41, 60, 'Hail', 20, 40, 5, 5, 'Hills, Mountains'),
    (41, 60, 'Snow', -20, 32, 40, 5, 'Desert'),
    (41, 60, 'Sleet', 20, 40, 30, 10, 'Desert');
  INSERT INTO PRECIP_EFFECTS VALUES
    ('Sleet', 1, 3, 'inches', 2, 6, 'hours', '1/2', '1/2 normal', 'no effect', '-20%', '+10%',
     5, 15);
)sql";

// Begins with a line break so that it can be joined straight to a first line, whatever that line
// holds. FirstLineFollowsTheUnits inserts a Sleet row of its own with the same five texts, so a
// change here must be made there too.
constexpr const char* kSleetEffects =
    "\r\n\tEffects:"
    "\r\n\t\tMovement Rate:1/2"
    "\r\n\t\tRange of normal vision:1/2 normal"
    "\r\n\t\tRange of ultra- and infravision:no effect"
    "\r\n\t\tEffect on tracking:-20%"
    "\r\n\t\tChance of getting lost:+10%";

// The day of the worked example: a month chance of 25, a low of 28 and a high of 36.
void SetUpExampleDay(StepHarness& harness, const char* terrain = "Mountains") {
  harness.inputs.terrain_text = terrain;
  // The Mountains row adds its 10 to this, giving the total of 35 that the example's roll of 12
  // has to stay below.
  harness.weather.precip_chance = 25;
  // A row fits only if its range holds the whole day: min_temp <= 28 and max_temp >= 36. Sleet's
  // 20 to 40 does, while Snow's -20 to 32 fails on the high of 36.
  harness.weather.low_temp = 28;
  harness.weather.high_temp = 36;
}

// One onset step that must draw exactly `rands`.
void Start(StepHarness& harness, std::vector<float> rands) {
  harness.Step(StartPrecipitation, std::move(rands));
}

// The wind is drawn before the amount and the duration although the text does not mention it. The
// scripted ranges are the columns of the Sleet row: wind 5 to 15, amount 1 to 3, duration 2 to 6.
// The unit is hours, so a duration of 5 leaves 5 hours.
TEST(PrecipitationOnsetTest, WorkedExampleBuildsTheSleetDescription) {
  StepHarness harness(kSleetRows);
  SetUpExampleDay(harness);
  // Chance 12 < 35, lookup 58, wind 9, amount 2, duration 5.
  Start(harness, {D100(12), D100(58), InRange(9, 5, 15), InRange(2, 1, 3), InRange(5, 2, 6)});

  const WeatherState& weather = harness.weather;
  EXPECT_TRUE(harness.run.precip_active);
  EXPECT_EQ(weather.precip_text,
            std::string("Sleet - amount:  2 inches, lasting:  5 hours") + kSleetEffects);
  EXPECT_EQ(weather.precip_type, "Sleet");
  EXPECT_EQ(weather.precip_duration, 5);
  EXPECT_EQ(weather.precip_hours_left, 5);
  EXPECT_EQ(harness.run.wind_speed, 9);
  EXPECT_EQ(weather.precip_min_temp, 20);
  EXPECT_EQ(weather.precip_max_temp, 40);
  EXPECT_EQ(weather.continue_chance, 30);
  EXPECT_EQ(weather.rainbow_chance, 10);
  EXPECT_EQ(weather.duration_min, 2);
  EXPECT_EQ(weather.duration_max, 6);
  EXPECT_EQ(weather.duration_unit, "hours");
  // The effects query comes after the lookup and replaces its text, so the lookup's wording can
  // only be checked when no row is found, as in LookupQueryText.
  EXPECT_EQ(weather.sql_text, "SELECT * FROM PRECIP_EFFECTS WHERE precipitation = 'Sleet'");
  // Reaching the lookup makes the run lenient even when nothing goes wrong, as the error number of
  // 0 below shows.
  EXPECT_TRUE(harness.run.policy.lenient());
  EXPECT_EQ(harness.run.policy.last_error(), 0);
  EXPECT_EQ(harness.run.scratch.lookup_tries, 1);
}

// With no PRECIPITATION rows every try is empty, so the text left behind is that of the third
// try, which has the same roll and day as the first.
TEST(PrecipitationOnsetTest, LookupQueryText) {
  struct Case {
    const char* name;
    const char* terrain;
    Int16 low;
    Int16 high;
    const char* query;
  };
  // Numbers are written with a place for the sign, so 58 follows the operator after two blanks and
  // -12 after one. The terrain is plain text in the inputs and gets its quote doubled only inside
  // the query.
  const Case cases[] = {
      {"worked example", "Mountains", 28, 36,
       "SELECT * FROM PRECIPITATION WHERE dice_roll_low <=  58 AND dice_roll_high >=  58 AND "
       "min_temp <=  28 AND max_temp >=  36 AND not_allowed NOT LIKE '*Mountains*'"},
      {"negative temperatures after one blank", "Mountains", -12, -3,
       "SELECT * FROM PRECIPITATION WHERE dice_roll_low <=  58 AND dice_roll_high >=  58 AND "
       "min_temp <= -12 AND max_temp >= -3 AND not_allowed NOT LIKE '*Mountains*'"},
      {"quote in the terrain doubled", "Dragon's Teeth", 28, 36,
       "SELECT * FROM PRECIPITATION WHERE dice_roll_low <=  58 AND dice_roll_high >=  58 AND "
       "min_temp <=  28 AND max_temp >=  36 AND not_allowed NOT LIKE '*Dragon''s Teeth*'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StepHarness harness(
        "INSERT INTO TERRAIN_EFFECTS VALUES ('Mountains', '*', 10, '*'), "
        "('Dragon''s Teeth', '0', 10, '0');");
    SetUpExampleDay(harness, c.terrain);
    harness.weather.low_temp = c.low;
    harness.weather.high_temp = c.high;
    // Both terrains add 10 to the month's 25, so 12 passes in each case. The three equal rolls
    // feed the three tries, and no wind draw follows because nothing was found.
    Start(harness, {D100(12), D100(58), D100(58), D100(58)});
    EXPECT_EQ(harness.weather.sql_text, c.query);
    EXPECT_FALSE(harness.run.precip_active);
  }
}

TEST(PrecipitationOnsetTest, ChanceRollIsStrictlyBelowTheTotal) {
  struct Case {
    const char* name;
    Int16 month_chance;
    Int16 terrain_chance;
    int roll;
    bool starts;
  };
  // The totals are month plus terrain, as in 20 + 10 = 30, where 29 starts and 30 does not. As the
  // comparison is strict, a total of 100 still fails on a roll of 100, and it takes 101 to make a
  // start certain.
  const Case cases[] = {
      {"total 30, roll 29", 20, 10, 29, true},
      {"total 30, roll 30", 20, 10, 30, false},
      {"total 1, roll 1", 1, 0, 1, false},
      {"total 0 from a negative terrain", 5, -5, 1, false},
      {"total 101, roll 100", 91, 10, 100, true},
      {"total 100, roll 100", 90, 10, 100, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StepHarness harness("INSERT INTO TERRAIN_EFFECTS VALUES ('Plains', '0', " +
                        std::to_string(c.terrain_chance) +
                        ", '0');"
                        "INSERT INTO PRECIPITATION VALUES (1, 100, 'Fog', -100, 200, 0, 0, '-');"
                        "INSERT INTO PRECIP_EFFECTS VALUES "
                        "  ('Fog', 0, 0, '', 0, 0, '', 'a', 'b', 'c', 'd', 'e', 3, 3);");
    // The terrain is not set here, so the test relies on the harness starting out with Plains, the
    // only terrain that has a row.
    harness.weather.precip_chance = c.month_chance;
    harness.run.precip_active = true;  // left over from an earlier precipitation
    std::vector<float> rands = {D100(c.roll)};
    // A start costs two more draws: the lookup and the wind, which is drawn even though its range
    // is only 3 to 3. The amount and duration units of Fog are empty, so neither of those is
    // rolled.
    if (c.starts) rands.insert(rands.end(), {D100(50), InRange(3, 3, 3)});
    Start(harness, rands);

    EXPECT_EQ(harness.run.precip_active, c.starts);
    // A failed chance roll makes no lookup, so the run stays strict.
    EXPECT_EQ(harness.run.policy.lenient(), c.starts);
    EXPECT_EQ(harness.run.scratch.terrain_chance, c.terrain_chance);
  }
}

TEST(PrecipitationOnsetTest, ChanceSumOverflowGoesOnAsIfItHeldWhenLenient) {
  StepHarness harness(
      "INSERT INTO TERRAIN_EFFECTS VALUES ('Plains', '0', 32000, '0');"
      "INSERT INTO PRECIPITATION VALUES (1, 100, 'Fog', -100, 200, 0, 0, '-');"
      "INSERT INTO PRECIP_EFFECTS VALUES "
      "  ('Fog', 0, 0, '', 0, 0, '', 'a', 'b', 'c', 'd', 'e', 3, 3);");
  // 1000 + 32000 = 33000 is more than the 32767 a 16-bit value can hold, so adding the two chances
  // overflows.
  harness.weather.precip_chance = 1000;

  {
    ScriptedRandom random({D100(100)});
    DayContext day = harness.Day(random);
    // In a strict run the overflow must leave the step as a WeatherError; ADD_FAILURE is reached
    // only if nothing was thrown.
    try {
      StartPrecipitation(day);
      ADD_FAILURE() << "the overflow did not end the strict run";
    } catch (const WeatherError& error) {
      EXPECT_EQ(error.number(), error_number::kOverflow);
    }
  }

  // The same rows and chances now give no exception: the failed comparison is passed over and the
  // step enters the branch for a start. That is why a lookup and a wind draw follow the chance
  // roll.
  harness.run.policy.SwitchLenient();
  Start(harness, {D100(100), D100(50), InRange(3, 3, 3)});
  EXPECT_TRUE(harness.run.precip_active);
  EXPECT_EQ(harness.weather.precip_type, "Fog");
}

TEST(PrecipitationOnsetTest, MissingTerrainRowEndsTheStrictRun) {
  StepHarness harness("INSERT INTO TERRAIN_EFFECTS VALUES ('Plains', '0', 0, '0');");
  harness.inputs.terrain_text = "Swamp";
  // No draw is scripted, because the missing terrain row is expected to end the step before a roll
  // is needed.
  ScriptedRandom random({});
  DayContext day = harness.Day(random);
  try {
    StartPrecipitation(day);
    ADD_FAILURE() << "a terrain without a row did not end the strict run";
  } catch (const WeatherError& error) {
    EXPECT_EQ(error.number(), error_number::kNoCurrentRecord);
  }
}

TEST(PrecipitationOnsetTest, LookupTriesUpToThreeTimes) {
  // Rain covers 1 to 50; a roll of 75 finds the row whose type cannot be read.
  constexpr const char* kRows = R"sql(
    INSERT INTO TERRAIN_EFFECTS VALUES ('Plains', '0', 100, '0');
    INSERT INTO PRECIPITATION VALUES
      (1, 50, 'Rain', -100, 200, 0, 0, '-'),
      (71, 80, NULL, -100, 200, 0, 0, '-');
    INSERT INTO PRECIP_EFFECTS VALUES
      ('Rain', 0, 0, '', 0, 0, '', 'a', 'b', 'c', 'd', 'e', 3, 3),
      ('Drizzle', 0, 0, '', 0, 0, '', 'a', 'b', 'c', 'd', 'e', 4, 4);
  )sql";
  struct Case {
    const char* name;
    std::vector<int> lookup_rolls;
    bool found;
    const char* type;
    std::int32_t last_error;
  };
  // A roll of 90 falls outside both 1 to 50 and 71 to 80, so that try is empty. The 0 after a
  // later success shows that an empty try's error is cleared before the next one. In the last case
  // the error stays to the end, since successful reads afterwards do not clear it, and the effects
  // are read for the old name, Drizzle.
  const Case cases[] = {
      {"found on the first", {20}, true, "Rain", 0},
      {"found on the second", {90, 20}, true, "Rain", 0},
      {"found on the third", {90, 90, 20}, true, "Rain", 0},
      {"three empty tries", {90, 90, 90}, false, "Drizzle", error_number::kNoCurrentRecord},
      // An error other than an empty result counts as found; the type keeps its old name.
      {"null type after an empty try", {90, 75}, true, "Drizzle", error_number::kInvalidUseOfNull},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StepHarness harness(kRows);
    harness.weather.precip_type = "Drizzle";
    std::vector<float> rands = {D100(1)};
    for (int roll : c.lookup_rolls) rands.push_back(D100(roll));
    // With equal bounds every draw gives the same wind, so the value scripted here does not
    // matter. Only its presence does.
    if (c.found) rands.push_back(D100(1));  // the wind of a zero-width range
    Start(harness, rands);

    EXPECT_EQ(harness.run.precip_active, c.found);
    EXPECT_EQ(harness.weather.precip_type, c.type);
    // The count includes the try that ended the search, and three empty tries leave it at 3.
    EXPECT_EQ(harness.run.scratch.lookup_tries, static_cast<Int16>(c.lookup_rolls.size()));
    EXPECT_EQ(harness.run.policy.last_error(), c.last_error);
    if (c.found) {
      EXPECT_EQ(harness.weather.precip_text.substr(0, std::string(c.type).size() + 1),
                std::string(c.type) + " ");
    }
  }
}

TEST(PrecipitationOnsetTest, SpecialTakesThePhenomenonOfTheTerrain) {
  // Only Mountains has phenomena; the effects of "Special" are those of its own row.
  constexpr const char* kRows = R"sql(
    INSERT INTO TERRAIN_EFFECTS VALUES ('Mountains', '*', 100, '*'), ('Plains', '0', 100, '0');
    INSERT INTO PRECIPITATION VALUES (91, 100, 'Special', -50, 150, 7, 3, '-');
    INSERT INTO SPECIAL VALUES
      ('Plains', 1, 100, 'Tornado'),
      ('Mountains', 1, 50, 'Avalanche'),
      ('Mountains', 51, 60, 'Rockslide');
    INSERT INTO PRECIP_EFFECTS VALUES
      ('Avalanche', 0, 0, '', 0, 0, '', 'a', 'b', 'c', 'd', 'e', 20, 20),
      ('Rockslide', 0, 0, '', 0, 0, '', 'a', 'b', 'c', 'd', 'e', 21, 21),
      ('Special', 0, 0, '', 0, 0, '', 'a', 'b', 'c', 'd', 'e', 22, 22);
  )sql";
  struct Case {
    const char* name;
    int phenomenon_roll;
    const char* type;
    // Each effects row has a wind of its own, 20, 21 or 22, so the wind speed tells which row was
    // read.
    Int16 wind;
  };
  // The Plains phenomenon covers 1 to 100 and is inserted first, so a lookup that ignored the
  // terrain would give Tornado. A roll of 61 lies past Rockslide's 51 to 60; the type then stays
  // "Special" and its own effects row is used.
  const Case cases[] = {
      {"low end of a range", 1, "Avalanche", 20},
      {"high end of a range", 50, "Avalanche", 20},
      {"next range", 51, "Rockslide", 21},
      {"no phenomenon for the roll", 61, "Special", 22},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StepHarness harness(kRows);
    harness.inputs.terrain_text = "Mountains";
    // The lookup roll of 95 falls in the 91 to 100 of "Special", which adds the phenomenon roll
    // between the lookup and the wind.
    Start(harness, {D100(1), D100(95), D100(c.phenomenon_roll), D100(1)});

    EXPECT_TRUE(harness.run.precip_active);
    EXPECT_EQ(harness.weather.precip_type, c.type);
    EXPECT_EQ(harness.run.wind_speed, c.wind);
    EXPECT_EQ(harness.weather.precip_text.substr(0, std::string(c.type).size() + 1),
              std::string(c.type) + " ");
    // The range and chances stay those of the "Special" row.
    EXPECT_EQ(harness.weather.precip_min_temp, -50);
    EXPECT_EQ(harness.weather.precip_max_temp, 150);
    EXPECT_EQ(harness.weather.continue_chance, 7);
    EXPECT_EQ(harness.weather.rainbow_chance, 3);
    EXPECT_EQ(harness.weather.sql_text,
              std::string("SELECT * FROM PRECIP_EFFECTS WHERE precipitation = '") + c.type + "'");
  }
}

// An empty unit switches its part off completely: no draw, no text and, for the duration, no
// change to the hours or the duration left from before. Only the exact word "days" multiplies by
// 24. Any other unit counts as hours and is also written as "hours", whereas a continuation writes
// the unit as stored, such as "3 Days".
TEST(PrecipitationOnsetTest, FirstLineFollowsTheUnits) {
  struct Case {
    const char* name;
    const char* amount_unit;
    const char* duration_unit;
    Int16 duration_max;  // the duration roll is always this maximum
    bool rolls_amount;
    bool rolls_duration;
    const char* first_line;
    Int16 hours_left;
    std::int32_t last_error;
  };
  // In the last case 1366 * 24 = 32784 passes 32767, so the hours stay at 7; 1365 days would give
  // 32760 and still fit. The onset writes its text without waiting for the hours, so the line is
  // complete, while a continuation that overflows stops before its duration text.
  const Case cases[] = {
      {"amount and duration", "inches", "hours", 5, true, true,
       "Sleet - amount:  2 inches, lasting:  5 hours", 5, 0},
      {"amount only", "inches", "", 5, true, false, "Sleet - amount:  2 inches, ", 7, 0},
      {"duration only", "", "hours", 5, false, true, "Sleet - lasting:  5 hours", 5, 0},
      {"neither", "", "", 5, false, false, "Sleet ", 7, 0},
      {"days", "", "days", 2, false, true, "Sleet - lasting:  2 days", 48, 0},
      {"Days with a capital counts as hours", "", "Days", 2, false, true,
       "Sleet - lasting:  2 hours", 2, 0},
      {"any other unit is written as hours", "", "turns", 3, false, true,
       "Sleet - lasting:  3 hours", 3, 0},
      {"days beyond 16 bits keep the hours", "", "days", 1366, false, true,
       "Sleet - lasting:  1366 days", 7, error_number::kOverflow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StepHarness harness(
        std::string("INSERT INTO TERRAIN_EFFECTS VALUES ('Plains', '0', 100, '0');"
                    "INSERT INTO PRECIPITATION VALUES (1, 100, 'Sleet', -100, 200, 0, 0, '-');"
                    "INSERT INTO PRECIP_EFFECTS VALUES ('Sleet', 1, 3, '") +
        c.amount_unit + "', 2, " + std::to_string(c.duration_max) + ", '" + c.duration_unit +
        "', '1/2', '1/2 normal', 'no effect', '-20%', '+10%', 5, 15);");
    // Hours left from the day before, 24 or less, and an older duration.
    harness.weather.precip_hours_left = 7;
    harness.weather.precip_duration = 99;
    std::vector<float> rands = {D100(1), D100(50), InRange(9, 5, 15)};
    if (c.rolls_amount) rands.push_back(InRange(2, 1, 3));
    if (c.rolls_duration) rands.push_back(InRange(c.duration_max, 2, c.duration_max));
    Start(harness, rands);

    EXPECT_EQ(harness.weather.precip_text, std::string(c.first_line) + kSleetEffects);
    EXPECT_EQ(harness.weather.precip_hours_left, c.hours_left);
    // The rolled duration is stored even when turning it into hours overflows, so that case
    // expects 1366 here next to the old 7 hours.
    EXPECT_EQ(harness.weather.precip_duration, c.rolls_duration ? c.duration_max : 99);
    EXPECT_EQ(harness.run.policy.last_error(), c.last_error);
  }
}

// The effect lines are appended one by one in a lenient run, so a null loses the tracking line and
// the line after it still appears. A change during a continuation behaves differently: there the
// first null ends the whole call.
TEST(PrecipitationOnsetTest, NullEffectTextDropsOnlyItsLine) {
  StepHarness harness(
      "INSERT INTO TERRAIN_EFFECTS VALUES ('Plains', '0', 100, '0');"
      "INSERT INTO PRECIPITATION VALUES (1, 100, 'Sleet', -100, 200, 0, 0, '-');"
      "INSERT INTO PRECIP_EFFECTS VALUES "
      "  ('Sleet', 0, 0, '', 0, 0, '', '1/2', '1/2 normal', 'no effect', NULL, '+10%', 5, 5);");
  Start(harness, {D100(1), D100(50), D100(1)});

  EXPECT_EQ(harness.weather.precip_text,
            "Sleet \r\n\tEffects:"
            "\r\n\t\tMovement Rate:1/2"
            "\r\n\t\tRange of normal vision:1/2 normal"
            "\r\n\t\tRange of ultra- and infravision:no effect"
            "\r\n\t\tChance of getting lost:+10%");
  EXPECT_EQ(harness.run.policy.last_error(), error_number::kInvalidUseOfNull);
}

// Without an effects row every read fails, and the step goes on with the values of the last
// successful reads, from earlier days or earlier runs.
TEST(PrecipitationOnsetTest, MissingEffectsRowKeepsTheLastValuesRead) {
  StepHarness harness(
      "INSERT INTO TERRAIN_EFFECTS VALUES ('Plains', '0', 100, '0');"
      "INSERT INTO PRECIPITATION VALUES (1, 100, 'Sleet', -100, 200, 0, 0, '-');");
  // The amount and wind ranges live in the run's scratch. The duration range lives in the weather
  // state, where later plain continuations roll from it again.
  StepScratch& scratch = harness.run.scratch;
  scratch.amount_min = 4;
  scratch.amount_max = 4;
  scratch.amount_unit = "feet";
  scratch.wind_min = -3;  // a negative wind is not raised to 0
  scratch.wind_max = -3;
  harness.weather.duration_min = 1;
  harness.weather.duration_max = 1;
  harness.weather.duration_unit = "days";
  // The last three draws are wind, amount and duration. The latter two are rolled because the
  // units left over, "feet" and "days", are not empty.
  Start(harness, {D100(1), D100(50), D100(1), D100(1), D100(1)});

  EXPECT_TRUE(harness.run.precip_active);
  EXPECT_EQ(harness.run.wind_speed, -3);
  // The heading of the effects does not depend on a read, so it appears even though all five lines
  // below it are missing.
  EXPECT_EQ(harness.weather.precip_text, "Sleet - amount:  4 feet, lasting:  1 days\r\n\tEffects:");
  EXPECT_EQ(harness.weather.precip_hours_left, 24);
  EXPECT_EQ(harness.run.policy.last_error(), error_number::kNoCurrentRecord);
}

// A run keeps the effects row of each type it met: an onset of a type met before must read what
// an onset in a run of its own reads, figures and effect lines alike, also for a row with a null
// among them and for a type without a row (every read fails).
TEST(PrecipitationOnsetTest, EffectsOfATypeMetBeforeAreReadAsAtFirst) {
  constexpr const char* kRows =
      "INSERT INTO TERRAIN_EFFECTS VALUES ('Plains', '0', 100, '0');"
      "INSERT INTO PRECIPITATION VALUES (1, 40, 'Sleet', -100, 200, 0, 0, '-'),"
      "  (41, 80, 'Hail', -100, 200, 0, 0, '-'), (81, 100, 'Mist', -100, 200, 0, 0, '-');"
      "INSERT INTO PRECIP_EFFECTS VALUES"
      "  ('Sleet', 1, 3, '', 2, 4, '', '1/2', 'a', 'b', 'c', 'd', 5, 5),"
      "  ('Hail', 4, NULL, '', 6, 8, '', '1/4', NULL, 'f', 'g', 'h', 7, 9);";
  // A snapshot of what one onset leaves behind. The defaulted comparison covers each member, so a
  // value added here is compared as soon as the lambda below fills it in.
  struct Onset {
    std::string precip_text;
    std::string sql_text;
    std::int32_t last_error;
    Int16 wind_speed;
    EffectTexts effects;
    std::array<Int16, 6> figures;  // amount, duration and wind ranges
    std::string amount_unit;
    std::string duration_unit;
    bool operator==(const Onset&) const = default;
  };
  // WriteSqlText runs before the snapshot copies sql_text, so the text it leaves is what gets
  // compared. Taking back() needs a description to exist, which holds because every onset here
  // starts: a roll of 1 passes the chance and the lookup rows cover 1 to 100.
  const auto onset = [](StepHarness& harness, DayContext& day) {
    StartPrecipitation(day);
    day.WriteSqlText();
    const StepScratch& scratch = harness.run.scratch;
    const WeatherState& weather = harness.weather;
    return Onset{weather.precip_text,
                 weather.sql_text,
                 harness.run.policy.last_error(),
                 harness.run.wind_speed,
                 harness.run.records.descriptions.back().onset.effects,
                 {scratch.amount_min, scratch.amount_max, weather.duration_min,
                  weather.duration_max, scratch.wind_min, scratch.wind_max},
                 scratch.amount_unit,
                 weather.duration_unit};
  };
  // In order these find Sleet, Hail, Mist, Sleet, Mist, Hail, Sleet. Mist has no effects row and
  // keeps the figures of the type before it, first Hail's and then Sleet's. A kept result must
  // therefore repeat the failed reads, not bring back the figures from the first time.
  const std::vector<int> lookup_rolls = {10, 50, 90, 20, 95, 60, 30};
  std::vector<float> rolls;
  for (const int lookup : lookup_rolls) {
    // Three draws are enough for each onset, chance, lookup and wind, because the amount and
    // duration units in these rows are empty.
    rolls.insert(rolls.end(), {D100(1), D100(lookup), 0.5f});
  }

  StepHarness kept(kRows);
  StepHarness fresh(kRows);
  ScriptedRandom kept_random(rolls);
  ScriptedRandom fresh_random(rolls);
  // One DayContext serves all onsets on this side, while the other side makes a new one for each.
  // Both harnesses carry their weather and scratch along from onset to onset, so the lifetime of
  // the context is the only difference between them.
  DayContext run = kept.Day(kept_random);
  for (std::size_t index = 0; index < lookup_rolls.size(); ++index) {
    SCOPED_TRACE(lookup_rolls[index]);
    DayContext day_of_its_own = fresh.Day(fresh_random);
    EXPECT_EQ(onset(kept, run), onset(fresh, day_of_its_own));
  }
  EXPECT_EQ(kept.weather.precip_text,
            "Sleet \r\n\tEffects:"
            "\r\n\t\tMovement Rate:1/2"
            "\r\n\t\tRange of normal vision:a"
            "\r\n\t\tRange of ultra- and infravision:b"
            "\r\n\t\tEffect on tracking:c"
            "\r\n\t\tChance of getting lost:d");
}

// A type's figures and effect lines are those of the database open at the time: after a switch
// to another file, the same type is described from the new one's row.
TEST(PrecipitationOnsetTest, EffectsAreReadAgainFromAnotherDatabase) {
  // The wind goes in as both minimum and maximum, so the speed equals the number given whatever is
  // drawn.
  const auto rows = [](const char* movement, const char* wind) {
    return std::string(
               "INSERT INTO TERRAIN_EFFECTS VALUES ('Plains', '0', 100, '0');"
               "INSERT INTO PRECIPITATION VALUES (1, 100, 'Sleet', -100, 200, 0, 0, '-');"
               "INSERT INTO PRECIP_EFFECTS VALUES ('Sleet', 0, 0, '', 0, 0, '', '") +
           movement + "', 'a', 'b', 'c', 'd', " + wind + ", " + wind + ");";
  };
  StepHarness harness(rows("1/2", "5"));
  const FixtureDatabase other(SchemaSql() + rows("1/8", "9"));
  ScriptedRandom random({D100(1), D100(10), 0.5f, D100(1), D100(20), 0.5f, D100(1), D100(30),
                         0.5f});
  DayContext day = harness.Day(random);
  // Reads the text at the time of the call, from the label up to the next line break. If the label
  // is missing, substr throws std::out_of_range, so the test cannot pass by comparing an empty
  // piece.
  const auto movement_line = [&] {
    const std::string& text = harness.weather.precip_text;
    const std::size_t at = text.find("Movement Rate:");
    return text.substr(at, text.find('\r', at) - at);
  };
  StartPrecipitation(day);
  // The second onset meets Sleet again in the same context, so its effects have been used
  // repeatedly before the database changes.
  StartPrecipitation(day);
  EXPECT_EQ(movement_line(), "Movement Rate:1/2");
  EXPECT_EQ(harness.run.wind_speed, 5);
  harness.source.SetDatabaseName(other.path());
  StartPrecipitation(day);
  EXPECT_EQ(movement_line(), "Movement Rate:1/8");
  EXPECT_EQ(harness.run.wind_speed, 9);
  EXPECT_EQ(harness.run.records.descriptions.back().onset.effects[0], "1/8");
  // Start is not used here, so the test itself checks that the nine draws, three for each onset,
  // are used up.
  EXPECT_EQ(random.remaining(), 0u);
}

// Each type a key of its own, in the order met; past the most kept, one key for all the rest.
TEST(PrecipitationOnsetTest, TypesMetTakeKeysInTurn) {
  StepHarness harness("");
  ScriptedRandom random({});
  DayContext day = harness.Day(random);
  EXPECT_EQ(day.PrecipTypeKey("Sleet"), 0u);
  EXPECT_EQ(day.PrecipTypeKey("Hail"), 1u);
  EXPECT_EQ(day.PrecipTypeKey("Sleet"), 0u);
  // Names are told apart by case, so this spelling takes a key of its own and the loop below goes
  // on from 3.
  EXPECT_EQ(day.PrecipTypeKey("sleet"), 2u);
  for (std::size_t type = 3; type < DayContext::kKeptPrecipTypes; ++type) {
    EXPECT_EQ(day.PrecipTypeKey("Type " + std::to_string(type)), type);
  }
  // The shared key is one past the last single key, and types that already have a key keep it, as
  // Hail does below.
  EXPECT_EQ(day.PrecipTypeKey("One too many"), DayContext::kKeptPrecipTypes);
  EXPECT_EQ(day.PrecipTypeKey("Another"), DayContext::kKeptPrecipTypes);
  EXPECT_EQ(day.PrecipTypeKey("Hail"), 1u);
  // Nothing can be kept under the shared key. Several types use it, and a row stored there for one
  // would be read back for another.
  EXPECT_EQ(day.precip_effects_lookups.Place(DayContext::kKeptPrecipTypes), nullptr);
}

// The notice is added to the report after what is already there. The empty script goes with a step
// that needs no roll.
TEST(PrecipitationOnsetTest, CutOffEndsThePrecipitationWithANotice) {
  StepHarness harness("");
  harness.weather.precip_hours_left = 30;
  harness.weather.precip_text = "Rain ";
  harness.run.precip_active = true;
  harness.run.report = " 1.) ";
  ScriptedRandom random({});
  DayContext day = harness.Day(random);
  CutOffPrecipitation(day);

  EXPECT_EQ(harness.weather.precip_hours_left, 0);
  EXPECT_FALSE(harness.run.precip_active);
  EXPECT_EQ(harness.weather.precip_text, "");
  EXPECT_EQ(harness.run.report, " 1.) -temperature changes affect precipitation duration-\r\n");
}

TEST(PrecipitationOnsetTest, CountDownTakesOneDayAndKeepsTheRest) {
  StepHarness harness("");
  harness.weather.precip_hours_left = 50;
  harness.weather.precip_text = "Rain ";
  harness.run.precip_active = true;
  harness.run.wind_speed = 12;
  ScriptedRandom random({});
  DayContext day = harness.Day(random);
  CountDownPrecipitation(day);

  // One day is 24 hours, so 50 becomes 26. With hours still left, the text, the flag and the wind
  // all carry over to the next day.
  EXPECT_EQ(harness.weather.precip_hours_left, 26);
  EXPECT_TRUE(harness.run.precip_active);
  EXPECT_EQ(harness.weather.precip_text, "Rain ");
  EXPECT_EQ(harness.run.wind_speed, 12);
}

}  // namespace
}  // namespace weathergen
