#include "generator/precipitation_continuation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/scripted_rolls.h"
#include "tests/support/step_harness.h"
#include "weather_db/error.h"

namespace weathergen {
namespace {

using testing::StepHarness;
using testing::D100;
using testing::D10;
using testing::InRange;

// One scale from Rain at the bottom through Sleet to Snow at the top. Snow is too cold for the
// day's high of 36, Rain and Sleet hold the day's 28 to 36.
constexpr const char* kScaleRows = R"sql(
  INSERT INTO PRECIPITATION VALUES
    (1, 40, 'Rain', 25, 90, 20, 50, '-'),
    (41, 60, 'Sleet', 20, 40, 30, 10, '-'),
    (61, 100, 'Snow', -20, 32, 40, 5, '-');
  INSERT INTO PRECIP_EFFECTS VALUES
    ('Rain', 1, 4, 'inches', 1, 2, 'days', 'normal', '3/4 normal', 'no effect', '-10%', '+5%',
     0, 10),
    ('Sleet', 1, 3, 'inches', 2, 6, 'hours', '1/2', '1/2 normal', 'no effect', '-20%', '+10%',
     5, 15),
    ('Snow', 1, 6, 'inches', 1, 3, 'days', '1/2', '1/4 normal', '1/2', '-40%', '+20%', 0, 20);
)sql";

constexpr const char* kSleetText =
    "Sleet - amount:  2 inches, lasting:  5 hours"
    "\r\n\tEffects:"
    "\r\n\t\tMovement Rate:1/2"
    "\r\n\t\tRange of normal vision:1/2 normal"
    "\r\n\t\tRange of ultra- and infravision:no effect"
    "\r\n\t\tEffect on tracking:-20%"
    "\r\n\t\tChance of getting lost:+10%";

constexpr const char* kRainEffects =
    "\r\n\tEffects:"
    "\r\n\t\tMovement Rate:normal"
    "\r\n\t\tRange of normal vision:3/4 normal"
    "\r\n\t\tRange of ultra- and infravision:no effect"
    "\r\n\t\tEffect on tracking:-10%"
    "\r\n\t\tChance of getting lost:+5%";

// The state the worked example of the onset leaves: Sleet on its first and last day, 5 hours,
// durations of 2 to 6 hours, the run lenient since the lookup.
void SetUpSleetDay(StepHarness& harness) {
  WeatherState& weather = harness.weather;
  weather.low_temp = 28;
  weather.high_temp = 36;
  weather.precip_type = "Sleet";
  weather.precip_text = kSleetText;
  weather.precip_hours_left = 5;
  weather.precip_duration = 5;
  weather.duration_min = 2;
  weather.duration_max = 6;
  weather.duration_unit = "hours";
  weather.precip_min_temp = 20;
  weather.precip_max_temp = 40;
  weather.continue_chance = 30;
  weather.rainbow_chance = 10;
  harness.run.precip_active = true;
  harness.run.policy.SwitchLenient();
}

// One continuation step that must draw exactly `rands`.
void Continue(StepHarness& harness, std::vector<float> rands) {
  harness.Step(ContinueOrEndPrecipitation, std::move(rands));
}

TEST(PrecipitationContinuationTest, WorkedExamplePlainContinuationAndRainbow) {
  StepHarness harness(kScaleRows);
  SetUpSleetDay(harness);
  // Continue 22 <= 30, d10 7, 3 hours; continue 64 fails; rainbow 4 <= 10.
  Continue(harness, {D100(22), D10(7), InRange(3, 2, 6), D100(64), D100(4)});

  EXPECT_EQ(harness.weather.precip_text,
            std::string(kSleetText) +
                ",\r\n     continuing for  3 hours,\r\n     ending with a rainbow.");
  EXPECT_EQ(harness.weather.precip_hours_left, 8);
  EXPECT_EQ(harness.weather.precip_type, "Sleet");
  EXPECT_EQ(harness.run.policy.last_error(), 0);
}

TEST(PrecipitationContinuationTest, WorkedExampleChangeDownToRain) {
  StepHarness harness(kScaleRows);
  SetUpSleetDay(harness);
  // Continue 22, d10 10, amount 3, one day: 29 hours end the loop before a rainbow roll.
  Continue(harness, {D100(22), D10(10), InRange(3, 1, 4), InRange(1, 1, 2)});

  const WeatherState& weather = harness.weather;
  EXPECT_EQ(weather.precip_text,
            std::string(kSleetText) +
                ",\r\n     continuing and changing to Rain - amount:  3 inches" + kRainEffects +
                " for  1 days");
  EXPECT_EQ(weather.precip_hours_left, 29);
  EXPECT_EQ(weather.precip_type, "Rain");
  EXPECT_EQ(weather.precip_min_temp, 25);
  EXPECT_EQ(weather.precip_max_temp, 90);
  EXPECT_EQ(weather.continue_chance, 20);
  EXPECT_EQ(weather.rainbow_chance, 50);
  // The onset's duration stays for later plain continuations.
  EXPECT_EQ(weather.duration_min, 2);
  EXPECT_EQ(weather.duration_max, 6);
  EXPECT_EQ(weather.duration_unit, "hours");
  EXPECT_EQ(weather.sql_text, "SELECT * FROM PRECIP_EFFECTS WHERE precipitation = 'Rain'");
}

TEST(PrecipitationContinuationTest, ChangeUpToSleet) {
  StepHarness harness(kScaleRows);
  SetUpSleetDay(harness);
  harness.weather.precip_type = "Rain";
  harness.weather.precip_text = "Rain ";
  harness.weather.continue_chance = 20;
  harness.weather.rainbow_chance = 50;
  // Continue 20, d10 1, amount 2, 4 hours; continue 25 succeeds only by Sleet's 30, d10 5, two
  // hours from the onset's range; continue 31 fails; rainbow 11 would be one by Rain's 50 only.
  Continue(harness, {D100(20), D10(1), InRange(2, 1, 3), InRange(4, 2, 6), D100(25), D10(5),
                     InRange(2, 2, 6), D100(31), D100(11)});

  EXPECT_EQ(harness.weather.precip_text,
            std::string("Rain ,\r\n     continuing and changing to Sleet - amount:  2 inches") +
                "\r\n\tEffects:"
                "\r\n\t\tMovement Rate:1/2"
                "\r\n\t\tRange of normal vision:1/2 normal"
                "\r\n\t\tRange of ultra- and infravision:no effect"
                "\r\n\t\tEffect on tracking:-20%"
                "\r\n\t\tChance of getting lost:+10% for  4 hours"
                ",\r\n     continuing for  2 hours");
  EXPECT_EQ(harness.weather.precip_hours_left, 11);
  EXPECT_EQ(harness.weather.precip_type, "Sleet");
  EXPECT_EQ(harness.weather.rainbow_chance, 10);
}

// Snow cannot fall on a day with a high of 36: it becomes the type without a word, and its odds
// hold for the next rolls, while a plain continuation keeps the onset's hours.
TEST(PrecipitationContinuationTest, ChangeThatDoesNotFitIsSilent) {
  StepHarness harness(kScaleRows);
  SetUpSleetDay(harness);
  // Continue 22, d10 1 (Snow); continue 35 <= 40 only by Snow's odds, d10 5, 3 hours;
  // continue 41 fails; rainbow 7 <= Sleet's 10 but above Snow's 5.
  Continue(harness, {D100(22), D10(1), D100(35), D10(5), InRange(3, 2, 6), D100(41), D100(7)});

  const WeatherState& weather = harness.weather;
  EXPECT_EQ(weather.precip_text, std::string(kSleetText) + ",\r\n     continuing for  3 hours");
  EXPECT_EQ(weather.precip_hours_left, 8);
  EXPECT_EQ(weather.precip_type, "Snow");
  EXPECT_EQ(weather.precip_min_temp, -20);
  EXPECT_EQ(weather.precip_max_temp, 32);
  EXPECT_EQ(weather.continue_chance, 40);
  EXPECT_EQ(weather.rainbow_chance, 5);
  EXPECT_EQ(harness.run.policy.last_error(), 0);
}

// Without a neighbour the first read fails; only sql_text has changed and the loop rolls again
// against the same chance.
TEST(PrecipitationContinuationTest, NoNeighbourChangesOnlyTheQueryText) {
  struct Case {
    const char* name;
    const char* type;
    int d10;
    const char* query;
  };
  const Case cases[] = {
      {"up from the top", "Snow", 1, "SELECT * from PRECIPITATION WHERE dice_roll_low =  101"},
      {"down from the bottom", "Rain", 10, "SELECT * from PRECIPITATION WHERE dice_roll_high =  0"},
      {"a phenomenon is not on the scale", "Avalanche", 1,
       "SELECT dice_roll_high FROM PRECIPITATION WHERE type = 'Avalanche'"},
      {"a quote in the name is doubled", "Hunter's Moon", 10,
       "SELECT dice_roll_low FROM PRECIPITATION WHERE type = 'Hunter''s Moon'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StepHarness harness(kScaleRows);
    SetUpSleetDay(harness);
    harness.weather.precip_type = c.type;
    Continue(harness, {D100(30), D10(c.d10), D100(31), D100(11)});

    const WeatherState& weather = harness.weather;
    EXPECT_EQ(weather.sql_text, c.query);
    EXPECT_EQ(weather.precip_type, c.type);
    EXPECT_EQ(weather.precip_text, kSleetText);
    EXPECT_EQ(weather.precip_hours_left, 5);
    EXPECT_EQ(weather.continue_chance, 30);
    EXPECT_EQ(harness.run.policy.last_error(), error_number::kNoCurrentRecord);
  }
}

TEST(PrecipitationContinuationTest, ContinueRollAtMostTheChance) {
  struct Case {
    const char* name;
    Int16 continue_chance;
    int roll;
    bool continues;
  };
  const Case cases[] = {
      {"chance 0 never", 0, 1, false},
      {"roll equal to the chance", 30, 30, true},
      {"roll one above", 30, 31, false},
      {"chance 100 always", 100, 100, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StepHarness harness(kScaleRows);
    SetUpSleetDay(harness);
    harness.weather.continue_chance = c.continue_chance;
    // A continuation of one day lifts the hours past 24 and ends the loop.
    harness.weather.duration_unit = "days";
    harness.weather.duration_min = 1;
    harness.weather.duration_max = 1;
    std::vector<float> rands = {D100(c.roll)};
    if (c.continues) {
      rands.insert(rands.end(), {D10(5), InRange(1, 1, 1)});
    } else {
      rands.push_back(D100(100));  // the rainbow roll, failing
    }
    Continue(harness, rands);

    EXPECT_EQ(harness.weather.precip_hours_left, c.continues ? 29 : 5);
    EXPECT_EQ(harness.weather.precip_text,
              std::string(kSleetText) + (c.continues ? ",\r\n     continuing for  1 days" : ""));
  }
}

TEST(PrecipitationContinuationTest, RainbowRollAtMostTheChance) {
  struct Case {
    const char* name;
    int roll;
    bool rainbow;
  };
  const Case cases[] = {
      {"roll equal to the chance", 10, true},
      {"roll one above", 11, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StepHarness harness(kScaleRows);
    SetUpSleetDay(harness);
    Continue(harness, {D100(31), D100(c.roll)});
    EXPECT_EQ(harness.weather.precip_text,
              std::string(kSleetText) + (c.rainbow ? ",\r\n     ending with a rainbow." : ""));
  }
}

TEST(PrecipitationContinuationTest, NothingHappensWithMoreThanADayLeft) {
  StepHarness harness(kScaleRows);
  SetUpSleetDay(harness);
  harness.weather.precip_hours_left = 25;
  Continue(harness, {});
  EXPECT_EQ(harness.weather.precip_text, kSleetText);
  EXPECT_EQ(harness.weather.precip_hours_left, 25);
}

TEST(PrecipitationContinuationTest, PlainContinuationUsesTheOnsetDuration) {
  struct Case {
    const char* name;
    const char* unit;
    Int16 duration_max;  // the roll is always this maximum
    Int16 hours_before;
    const char* appended;
    Int16 hours_after;
    std::int32_t last_error;
  };
  const Case cases[] = {
      {"hours", "hours", 3, 5, ",\r\n     continuing for  3 hours", 8, 0},
      {"any other unit counts as hours", "Days", 3, 5, ",\r\n     continuing for  3 Days", 8, 0},
      {"days", "days", 1, 5, ",\r\n     continuing for  1 days", 29, 0},
      {"empty unit adds nothing", "", 3, 5, ",\r\n     continuing", 5, 0},
      // The hours come before the text, so the overflow leaves the text at "continuing".
      {"hours beyond 16 bits", "days", 1366, 20, ",\r\n     continuing", 20,
       error_number::kOverflow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StepHarness harness(kScaleRows);
    SetUpSleetDay(harness);
    harness.weather.precip_hours_left = c.hours_before;
    harness.weather.duration_unit = c.unit;
    harness.weather.duration_min = 1;
    harness.weather.duration_max = c.duration_max;
    std::vector<float> rands = {D100(1), D10(5)};
    if (*c.unit != '\0') rands.push_back(InRange(c.duration_max, 1, c.duration_max));
    if (c.hours_after <= 24) rands.insert(rands.end(), {D100(31), D100(100)});
    Continue(harness, rands);

    EXPECT_EQ(harness.weather.precip_text, std::string(kSleetText) + c.appended);
    EXPECT_EQ(harness.weather.precip_hours_left, c.hours_after);
    EXPECT_EQ(harness.run.policy.last_error(), c.last_error);
  }
}

// A change down to Rain whose effects row is faulty: the call ends at the first failure, keeping
// what it had appended, and the loop rolls again against Rain's odds (20, then rainbow 50).
TEST(PrecipitationContinuationTest, FaultyEffectsRowEndsTheChangeWhereItFails) {
  struct Case {
    const char* name;
    const char* rain_effects;  // the PRECIP_EFFECTS row of Rain, or none
    std::vector<float> change_rands;
    std::string appended;
    Int16 hours_after;
    std::int32_t last_error;
  };
  const std::string change = ",\r\n     continuing and changing to Rain - amount:  3 inches";
  const Case cases[] = {
      {"null effect text ends the call at its line",
       "('Rain', 1, 4, 'inches', 1, 2, 'days', 'normal', '3/4 normal', 'no effect', NULL, '+5%', "
       "0, 9)",
       {InRange(3, 1, 4)},
       change + "\r\n\tEffects:"
                "\r\n\t\tMovement Rate:normal"
                "\r\n\t\tRange of normal vision:3/4 normal"
                "\r\n\t\tRange of ultra- and infravision:no effect",
       5,
       error_number::kInvalidUseOfNull},
      {"null duration unit counts as empty",
       "('Rain', 1, 4, 'inches', 1, 2, NULL, 'normal', '3/4 normal', 'no effect', '-10%', '+5%', "
       "0, 9)",
       {InRange(3, 1, 4)},
       change + kRainEffects,
       5,
       0},
      {"empty amount unit still shows the amount",
       "('Rain', 1, 4, '', 1, 2, 'days', 'normal', '3/4 normal', 'no effect', '-10%', '+5%', 0, 9)",
       {InRange(3, 1, 4), InRange(1, 1, 2)},
       ",\r\n     continuing and changing to Rain - amount:  3 " + std::string(kRainEffects) +
           " for  1 days",
       29,
       0},
      {"no effects row changes the type without a word",
       nullptr,
       {},
       "",
       5,
       error_number::kNoCurrentRecord},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StepHarness harness(
        "INSERT INTO PRECIPITATION VALUES (1, 40, 'Rain', 25, 90, 20, 50, '-'),"
        "  (41, 60, 'Sleet', 20, 40, 30, 10, '-');" +
        (c.rain_effects ? "INSERT INTO PRECIP_EFFECTS VALUES " + std::string(c.rain_effects) + ";"
                        : std::string()));
    SetUpSleetDay(harness);
    std::vector<float> rands = {D100(22), D10(10)};
    rands.insert(rands.end(), c.change_rands.begin(), c.change_rands.end());
    // Rain's odds: 21 fails against 20, 50 is a rainbow.
    if (c.hours_after <= 24) rands.insert(rands.end(), {D100(21), D100(50)});
    Continue(harness, rands);

    const std::string rainbow = c.hours_after <= 24 ? ",\r\n     ending with a rainbow." : "";
    EXPECT_EQ(harness.weather.precip_text, kSleetText + c.appended + rainbow);
    EXPECT_EQ(harness.weather.precip_type, "Rain");
    EXPECT_EQ(harness.weather.precip_hours_left, c.hours_after);
    EXPECT_EQ(harness.run.policy.last_error(), c.last_error);
  }
}

// With a continue chance of 100 and passes that add no hours the loop would never end.
TEST(PrecipitationContinuationTest, LoopStopsAfterTenThousandPasses) {
  constexpr int kPasses = 10000;
  constexpr const char* kRows = R"sql(
    INSERT INTO PRECIPITATION VALUES
      (1, 10, 'Drizzle', -50, 150, 100, 100, '-'),
      (11, 20, 'Downpour', -50, 150, 100, 100, '-');
    INSERT INTO PRECIP_EFFECTS VALUES
      ('Downpour', 1, 1, 'inches', 1, 1, 'days', 'a', 'b', 'c', 'd', 'e', 0, 0);
  )sql";
  struct Case {
    const char* name;
    bool last_pass_adds_a_day;
    const char* ending;
    Int16 hours_after;
  };
  const Case cases[] = {
      {"stopped, then the rainbow", false, ",\r\n     continuing,\r\n     ending with a rainbow.",
       5},
      {"ended by itself on the last pass", true, "\t\tChance of getting lost:e for  1 days", 29},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StepHarness harness(kRows);
    SetUpSleetDay(harness);
    WeatherState& weather = harness.weather;
    weather.precip_type = "Drizzle";
    weather.precip_text = "Drizzle ";
    weather.continue_chance = 100;
    weather.rainbow_chance = 100;
    weather.duration_unit = "";
    std::vector<float> rands;
    for (int pass = 1; pass < kPasses; ++pass) rands.insert(rands.end(), {D100(100), D10(5)});
    if (c.last_pass_adds_a_day) {
      rands.insert(rands.end(), {D100(100), D10(1), D100(1), D100(1)});
    } else {
      rands.insert(rands.end(), {D100(100), D10(5), D100(100)});
    }
    Continue(harness, rands);

    const std::string& text = weather.precip_text;
    const std::string ending = c.ending;
    ASSERT_GE(text.size(), ending.size());
    EXPECT_EQ(text.substr(text.size() - ending.size()), ending);
    EXPECT_EQ(weather.precip_hours_left, c.hours_after);
  }
}

}  // namespace
}  // namespace weathergen
