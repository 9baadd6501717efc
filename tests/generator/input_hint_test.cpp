#include "generator/input_hint.h"

#include <gtest/gtest.h>

#include <variant>

#include "generator/random_source.h"
#include "tests/support/fixture_database.h"
#include "tests/support/step_harness.h"

namespace weathergen {
namespace {

using testing::FixtureDatabase;
using testing::SchemaSql;

// A mild month without precipitation, so that every run stays strict and each error ends it.
constexpr const char* kRows = R"sql(
    INSERT INTO TERRAIN_EFFECTS VALUES ('Forest', '0', 0, '0'), ('Mountains', '*', 0, '*');
    INSERT INTO BASELINE VALUES (1, 'January', 70, 1, 5, 1, 5, 40, 80, 0, 99, 0);
)sql";

struct HintRow {
  const char* name;
  GenerateInputs inputs;
  std::int32_t run_error;  // the error the run itself ends with
  std::optional<TypedInput> input;
};
void PrintTo(const HintRow& row, std::ostream* os) { *os << row.name; }

GenerateInputs Inputs(const char* days, const char* latitude, const char* terrain,
                      const char* elevation) {
  GenerateInputs inputs;
  inputs.days_text = days;
  inputs.latitude_text = latitude;
  inputs.terrain_text = terrain;
  inputs.elevation_text = elevation;
  inputs.month_text = " 1  January";
  return inputs;
}

class InputHintOfRun : public ::testing::TestWithParam<HintRow> {};

// The hint is checked against a real run: the error it explains is the one the run ends with.
TEST_P(InputHintOfRun, NamesTheInputTheErrorCameFrom) {
  const HintRow& row = GetParam();
  FixtureDatabase database(SchemaSql() + kRows);
  DataSource source;
  source.SetDatabaseName(database.path());
  WeatherState weather;
  MersenneRandom random(1);
  const RunOutcome outcome = Generate(source, weather, random, row.inputs);
  ASSERT_TRUE(std::holds_alternative<WeatherError>(outcome));
  const auto& error = std::get<WeatherError>(outcome);
  ASSERT_EQ(error.number(), row.run_error);

  const std::optional<InputHint> hint = FindInputHint(row.inputs, error);
  ASSERT_EQ(hint.has_value(), row.input.has_value());
  if (hint) {
    EXPECT_EQ(hint->input, *row.input);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, InputHintOfRun,
    ::testing::Values(
        HintRow{"DaysPast16Bits", Inputs("40000", "40", "Forest", "1"), 6, TypedInput::kDays},
        HintRow{"DaysFarBelow", Inputs("-40000", "99999", "Forest", "1"), 6, TypedInput::kDays},
        HintRow{"LatitudePast16Bits", Inputs("2", "99999", "Forest", "1"), 6,
                TypedInput::kLatitude},
        HintRow{"LatitudeSouth", Inputs("2", "-40000", "Mountains", ""), 6, TypedInput::kLatitude},
        HintRow{"EmptyElevation", Inputs("2", "40", "Mountains", ""), 13, TypedInput::kElevation},
        HintRow{"ElevationWithAWord", Inputs("2", "40", " Mountains ", "2 km"), 13,
                TypedInput::kElevation},
        HintRow{"ElevationPast16Bits", Inputs("2", "40", "Mountains", "20000"), 6,
                TypedInput::kElevation}),
    [](const auto& info) { return std::string(info.param.name); });

struct NoHintRow {
  const char* name;
  GenerateInputs inputs;
  std::int32_t error;
};

TEST(InputHint, NoneWhenNoInputExplainsTheError) {
  const NoHintRow rows[] = {
      // An error of the database's figures with every input readable.
      {"database figure", Inputs("2", "40", "Mountains", "1"), 94},
      // Another number than the input's own reading gives: that reading did not end the run.
      {"other number", Inputs("40000", "40", "Forest", "1"), 94},
      {"elevation not read off Mountains", Inputs("2", "40", "Forest", ""), 13},
      {"elevation read only on a day", Inputs("0", "40", "Mountains", ""), 13},
      // The latitude fails before the elevation is read.
      {"latitude first", Inputs("2", "99999", "Mountains", ""), 13},
  };
  for (const NoHintRow& row : rows) {
    EXPECT_FALSE(FindInputHint(row.inputs, WeatherError(row.error)).has_value()) << row.name;
  }
}

TEST(InputHint, LineNamesTheInputAndWhatItTakes) {
  const auto hint = FindInputHint(Inputs("40000", "40", "Forest", "1"), WeatherError(6));
  ASSERT_TRUE(hint.has_value());
  EXPECT_EQ(InputHintLine(*hint, "--days"), "--days takes a whole number of days from 1 to 32767.");
}

}  // namespace
}  // namespace weathergen
