#include <gtest/gtest.h>

#include <string>

#include "generator/generate.h"
#include "generator/random_source.h"
#include "generator/start_up.h"
#include "tests/data/weather_data_checks.h"

namespace weathergen::testing {
namespace {

const std::string kBundled = WEATHERGEN_BUNDLED_DATABASE;

std::string Listed(const DataProblems& problems) {
  std::string text;
  for (const std::string& problem : problems) text += problem + "\n";
  return text;
}

struct NamedCheck {
  const char* name;
  DataProblems (*check)(const std::string&);
};

void PrintTo(const NamedCheck& row, std::ostream* out) { *out << row.name; }

class BundledDatabaseTest : public ::testing::TestWithParam<NamedCheck> {};

TEST_P(BundledDatabaseTest, MeetsTheRequirement) {
  const DataProblems problems = GetParam().check(kBundled);
  EXPECT_TRUE(problems.empty()) << Listed(problems);
}

INSTANTIATE_TEST_SUITE_P(
    EveryTable, BundledDatabaseTest,
    ::testing::Values(NamedCheck{"Values", CheckValues}, NamedCheck{"Terrains", CheckTerrains},
                      NamedCheck{"Months", CheckMonths},
                      NamedCheck{"PrecipitationScale", CheckPrecipitationScale},
                      NamedCheck{"SpecialPhenomena", CheckSpecialPhenomena},
                      NamedCheck{"PrecipEffects", CheckPrecipEffects},
                      NamedCheck{"WindChill", CheckWindChill}),
    [](const ::testing::TestParamInfo<NamedCheck>& info) { return info.param.name; });

// The figures as the system itself reads them: every terrain and month of the start-up lists
// carries a two-month run to its report, mountains at the highest elevation included, whose
// winds need the top of the wind-chill table while the run is still strict.
TEST(BundledDatabaseRunTest, EveryTerrainAndMonthRunsToAReport) {
  DataSource source;
  source.SetDatabaseName(kBundled);
  WeatherState weather;
  const std::vector<std::string> terrains = LoadTerrainList(source, weather);
  const std::vector<std::string> months = LoadMonthList(source, weather);
  ASSERT_EQ(months.size(), 12u);
  std::uint32_t seed = 1;
  for (const std::string& terrain : terrains) {
    for (const std::string& month : months) {
      for (const char* elevation : {"1", "30"}) {
        GenerateInputs inputs;
        inputs.terrain_text = terrain;
        inputs.month_text = month;
        inputs.days_text = "60";
        inputs.elevation_text = elevation;
        inputs.cold = seed % 2 == 0;
        MersenneRandom random(seed++);
        const RunOutcome outcome = Generate(source, weather, random, inputs);
        if (const auto* error = std::get_if<WeatherError>(&outcome)) {
          ADD_FAILURE() << terrain << ", " << month << ", elevation " << elevation << ": error "
                        << error->number() << " " << error->what();
        } else {
          EXPECT_TRUE(std::holds_alternative<Report>(outcome)) << terrain << ", " << month;
        }
      }
    }
  }
}

}  // namespace
}  // namespace weathergen::testing
