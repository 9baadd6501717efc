#include "tests/data/weather_data_checks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/fixture_database.h"
#include "tests/support/step_harness.h"

namespace weathergen::testing {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

using CheckFunction = DataProblems (*)(const std::string&);

// The bundled rows with one requirement broken after the fact.
struct BrokenData {
  const char* name;
  CheckFunction check;
  const char* breaking_sql;
  const char* expected_problem;
};

void PrintTo(const BrokenData& row, std::ostream* out) { *out << row.name; }

class WeatherDataChecksTest : public ::testing::TestWithParam<BrokenData> {};

TEST_P(WeatherDataChecksTest, ReportsTheBrokenRequirement) {
  const FixtureDatabase database(SchemaSql() + FileBytes(WEATHERGEN_ROWS_SQL));
  ASSERT_THAT(GetParam().check(database.path()), IsEmpty()) << "the unbroken rows";
  database.Execute(GetParam().breaking_sql);
  EXPECT_THAT(GetParam().check(database.path()), Contains(HasSubstr(GetParam().expected_problem)));
}

const BrokenData kBrokenValues[] = {
    {"NullInAnEffect", CheckValues,
     "UPDATE PRECIP_EFFECTS SET tracking = NULL WHERE precipitation = 'Hail'",
     "PRECIP_EFFECTS.tracking is null"},
    {"NullInARecordColumn", CheckValues, "UPDATE BASELINE SET record_low = NULL WHERE month = 5",
     "BASELINE.record_low is null"},
    {"NullNotAllowed", CheckValues,
     "UPDATE PRECIPITATION SET not_allowed = NULL WHERE type = 'Fog'",
     "PRECIPITATION.not_allowed is null"},
    {"TextInAnIntegerColumn", CheckValues,
     "UPDATE BASELINE SET precip_chance = '35%' WHERE month = 3",
     "BASELINE.precip_chance is not an integer"},
    {"RealInAnIntegerColumn", CheckValues,
     "UPDATE SPECIAL SET dice_roll_high = 40.5 WHERE phenomena = 'Mirage'",
     "SPECIAL.dice_roll_high is not an integer"},
    {"BeyondSixteenBits", CheckValues, "UPDATE WIND_CHILL SET temp_0 = 40000 WHERE wind_speed = 10",
     "WIND_CHILL.temp_0 is outside the 16-bit range"},
    {"BlobInATextColumn", CheckValues,
     "UPDATE TERRAIN_EFFECTS SET wind_speed = x'3130' WHERE terrain_type = 'Plains'",
     "TERRAIN_EFFECTS.wind_speed is not a text"},
    {"SingleQuoteInAName", CheckValues,
     "UPDATE SPECIAL SET phenomena = 'Saint Elmo''s fire' WHERE phenomena = 'Ball lightning'",
     "SPECIAL.phenomena contains a single quote"},
    {"MissingTable", CheckValues, "DROP TABLE SPECIAL", "the table SPECIAL is missing"},
};
INSTANTIATE_TEST_SUITE_P(Values, WeatherDataChecksTest, ::testing::ValuesIn(kBrokenValues),
                         [](const auto& info) { return info.param.name; });

const BrokenData kBrokenTerrains[] = {
    {"FewerThanADozen", CheckTerrains,
     "DELETE FROM TERRAIN_EFFECTS WHERE terrain_type IN ('Badlands', 'Jungle', 'Moor')",
     "has 11 terrains, fewer than 12"},
    {"NoDesert", CheckTerrains, "DELETE FROM TERRAIN_EFFECTS WHERE terrain_type = 'Desert'",
     "no terrain \"Desert\""},
    {"AtSeaSpeltOtherwise", CheckTerrains,
     "UPDATE TERRAIN_EFFECTS SET terrain_type = 'At sea' WHERE terrain_type = 'At Sea'",
     "the at-sea terrain is spelt \"At sea\""},
    {"MountainWindWithoutItsRule", CheckTerrains,
     "UPDATE TERRAIN_EFFECTS SET wind_speed = '20' WHERE terrain_type = 'Mountains'",
     "Mountains: wind_speed is \"20\", not \"*\""},
    {"SeacoastTemperatureWithoutItsRule", CheckTerrains,
     "UPDATE TERRAIN_EFFECTS SET temperature = '0' WHERE terrain_type = 'Seacoast'",
     "Seacoast: temperature is \"0\", not \"*\""},
    {"RoughTerrainWindWithoutItsRule", CheckTerrains,
     "UPDATE TERRAIN_EFFECTS SET wind_speed = '5' WHERE terrain_type = 'Rough terrain or hills'",
     "Rough terrain or hills: wind_speed is \"5\", not \"*\""},
    {"StarWithoutARule", CheckTerrains,
     "UPDATE TERRAIN_EFFECTS SET temperature = '*' WHERE terrain_type = 'Plains'",
     "Plains: temperature is \"*\", not a whole number"},
    {"WindNotANumber", CheckTerrains,
     "UPDATE TERRAIN_EFFECTS SET wind_speed = 'breezy' WHERE terrain_type = 'Moor'",
     "Moor: wind_speed is \"breezy\", not a whole number"},
    {"PaddedName", CheckTerrains,
     "UPDATE TERRAIN_EFFECTS SET terrain_type = 'Plains ' WHERE terrain_type = 'Plains'",
     "has blanks around it"},
    {"ListedTwice", CheckTerrains, "INSERT INTO TERRAIN_EFFECTS VALUES ('Plains', '0', 0, '10')",
     "\"Plains\" is listed more than once"},
    {"ChanceAlwaysStarts", CheckTerrains,
     "UPDATE TERRAIN_EFFECTS SET chance_of_precip = 70 WHERE terrain_type = 'Jungle'",
     "Jungle: a chance_of_precip of 70 gives monthly totals of 100 to 110"},
    {"ChanceNeverStarts", CheckTerrains,
     "UPDATE TERRAIN_EFFECTS SET chance_of_precip = -30 WHERE terrain_type = 'Desert'",
     "Desert: a chance_of_precip of -30 gives monthly totals of 0 to 10"},
};
INSTANTIATE_TEST_SUITE_P(Terrains, WeatherDataChecksTest, ::testing::ValuesIn(kBrokenTerrains),
                         [](const auto& info) { return info.param.name; });

const BrokenData kBrokenMonths[] = {
    {"MonthMissing", CheckMonths, "DELETE FROM BASELINE WHERE month = 7",
     "BASELINE has no month 7"},
    {"MonthTwice", CheckMonths, "UPDATE BASELINE SET month = 11 WHERE month = 12",
     "BASELINE has month 11 more than once"},
    {"MonthOutsideTheYear", CheckMonths, "UPDATE BASELINE SET month = 13 WHERE month = 12",
     "a month 13, outside 1 to 12"},
    {"MisspeltName", CheckMonths, "UPDATE BASELINE SET month_name = 'Febuary' WHERE month = 2",
     "month 2 is named \"Febuary\", not \"February\""},
    {"SkyThresholdsReversed", CheckMonths,
     "UPDATE BASELINE SET partly_cloudy_roll = 70, cloudy_roll = 50 WHERE month = 4",
     "April: the sky thresholds 70 and 50 leave Partly Cloudy fewer than 10"},
    {"NoClearSky", CheckMonths, "UPDATE BASELINE SET partly_cloudy_roll = 1 WHERE month = 9",
     "leave Clear fewer than 10"},
    {"AlwaysCloudy", CheckMonths, "UPDATE BASELINE SET cloudy_roll = 95 WHERE month = 10",
     "leave Cloudy fewer than 10"},
    {"NeverPrecipitation", CheckMonths, "UPDATE BASELINE SET precip_chance = 0 WHERE month = 8",
     "August: a chance of precipitation of 0% is never or always"},
    {"HighAdjustmentReversed", CheckMonths, "UPDATE BASELINE SET high_adj_min = 15 WHERE month = 1",
     "January: the high adjustment 15 to 10 is no range"},
    {"LowAdjustmentNegative", CheckMonths, "UPDATE BASELINE SET low_adj_min = -2 WHERE month = 1",
     "January: the low adjustment -2 to 12 is no range"},
    {"BaseTemperatureImplausible", CheckMonths,
     "UPDATE BASELINE SET base_temperature = 150 WHERE month = 6",
     "June: a base temperature of 150 is outside 0 to 100"},
    {"RecordHighWithinTheDay", CheckMonths, "UPDATE BASELINE SET record_high = 35 WHERE month = 1",
     "January: the record high 35"},
    {"RecordLowWithinTheDay", CheckMonths, "UPDATE BASELINE SET record_low = 70 WHERE month = 7",
     "July: the record low 70"},
    {"SummerColderThanWinter", CheckMonths,
     "UPDATE BASELINE SET base_temperature = 20 WHERE month = 7", "the coldest month is July"},
    {"WarmestInSpring", CheckMonths, "UPDATE BASELINE SET base_temperature = 90 WHERE month = 4",
     "the warmest month is April"},
};
INSTANTIATE_TEST_SUITE_P(Months, WeatherDataChecksTest, ::testing::ValuesIn(kBrokenMonths),
                         [](const auto& info) { return info.param.name; });

const BrokenData kBrokenScale[] = {
    {"Gap", CheckPrecipitationScale,
     "UPDATE PRECIPITATION SET dice_roll_low = 27 WHERE type = 'Rain'",
     "d100 25 to 26 belong to no type"},
    {"Overlap", CheckPrecipitationScale,
     "UPDATE PRECIPITATION SET dice_roll_high = 8 WHERE type = 'Fog'",
     "d100 7 to 8 belong to more than one type"},
    {"TopUncovered", CheckPrecipitationScale,
     "UPDATE PRECIPITATION SET dice_roll_high = 98 WHERE type = 'Special'",
     "d100 99 to 100 belong to no type"},
    {"BeyondOneHundred", CheckPrecipitationScale,
     "UPDATE PRECIPITATION SET dice_roll_high = 120 WHERE type = 'Special'",
     "the range 97 to 120 reaches outside 1 to 100"},
    {"ReversedRange", CheckPrecipitationScale,
     "UPDATE PRECIPITATION SET dice_roll_low = 96, dice_roll_high = 94 WHERE type = 'Tornado'",
     "the range 96 to 94 is reversed"},
    {"NoSpecialRow", CheckPrecipitationScale,
     "UPDATE PRECIPITATION SET type = 'Meteor shower' WHERE type = 'Special'",
     "PRECIPITATION has no \"Special\" row"},
    {"TypeTwice", CheckPrecipitationScale,
     "UPDATE PRECIPITATION SET type = 'Rain' WHERE type = 'Drizzle'",
     "\"Rain\" is listed more than once"},
    {"TemperaturesReversed", CheckPrecipitationScale,
     "UPDATE PRECIPITATION SET min_temp = 50, max_temp = 40 WHERE type = 'Hail'",
     "Hail: the temperature range 50 to 40 is reversed"},
    {"AlwaysContinues", CheckPrecipitationScale,
     "UPDATE PRECIPITATION SET continue_chance = 100 WHERE type = 'Gale'",
     "Gale: a continue chance of 100"},
    {"RainbowAboveCertain", CheckPrecipitationScale,
     "UPDATE PRECIPITATION SET rainbow_chance = 120 WHERE type = 'Rain'",
     "Rain: a rainbow chance of 120"},
    {"NotAllowedNamesNoTerrain", CheckPrecipitationScale,
     "UPDATE PRECIPITATION SET not_allowed = 'At Sea, Ocean' WHERE type = 'Tornado'",
     "Tornado: not_allowed names \"Ocean\", which is no terrain"},
    // "Sea" stands inside "At Sea" and "Seacoast", so the list keeps dust storms from it too.
    {"NotAllowedCatchesAnotherTerrain", CheckPrecipitationScale,
     "INSERT INTO TERRAIN_EFFECTS VALUES ('Sea', '0', 0, '10')",
     "Dust storm is kept from Sea, which its not_allowed"},
    // NOT LIKE on a null is never true: the type falls nowhere.
    {"NullNotAllowedFallsNowhere", CheckPrecipitationScale,
     "UPDATE PRECIPITATION SET not_allowed = NULL WHERE type = 'Fog'", "Fog is kept from Plains"},
    {"OtherWordForNone", CheckPrecipitationScale,
     "UPDATE PRECIPITATION SET not_allowed = 'nowhere' WHERE type = 'Fog'",
     "Fog: not_allowed names \"nowhere\""},
    {"TooFewTypesOnATypicalDay", CheckPrecipitationScale,
     "UPDATE PRECIPITATION SET max_temp = 50 WHERE type = 'Dust storm'",
     "Desert in January: only 2 types besides Special can fall on a typical day (low 23, high 56)"},
    {"TooFewTypesInSummer", CheckPrecipitationScale,
     "UPDATE PRECIPITATION SET max_temp = 80 "
     "WHERE type IN ('Rain', 'Hail', 'Thunderstorm', 'Gale', 'Tornado')",
     "Plains in July: only 2"},
};
INSTANTIATE_TEST_SUITE_P(PrecipitationScale, WeatherDataChecksTest,
                         ::testing::ValuesIn(kBrokenScale),
                         [](const auto& info) { return info.param.name; });

const BrokenData kBrokenSpecial[] = {
    {"TerrainWithoutPhenomena", CheckSpecialPhenomena,
     "DELETE FROM SPECIAL WHERE terrain_type = 'Moor'", "Moor has no special phenomena"},
    {"GapInATerrain", CheckSpecialPhenomena,
     "UPDATE SPECIAL SET dice_roll_high = 30 WHERE phenomena = 'Mirage'",
     "SPECIAL for Desert: d100 31 to 40 belong to no phenomenon"},
    {"OverlapInATerrain", CheckSpecialPhenomena,
     "UPDATE SPECIAL SET dice_roll_low = 60 WHERE phenomena = 'Becalmed'",
     "SPECIAL for At Sea: d100 60 to 70 belong to more than one phenomenon"},
    {"TopUncoveredInATerrain", CheckSpecialPhenomena,
     "DELETE FROM SPECIAL WHERE phenomena = 'Cold snap' AND terrain_type = 'Tundra'",
     "SPECIAL for Tundra: d100 81 to 100 belong to no phenomenon"},
    {"MisspeltTerrain", CheckSpecialPhenomena,
     "UPDATE SPECIAL SET terrain_type = 'Desrt' WHERE phenomena = 'Mirage'",
     "SPECIAL names \"Desrt\", which is no terrain"},
    {"PaddedPhenomenon", CheckSpecialPhenomena,
     "UPDATE SPECIAL SET phenomena = ' Mirage' WHERE phenomena = 'Mirage'",
     "\" Mirage\" is empty or padded"},
};
INSTANTIATE_TEST_SUITE_P(SpecialPhenomena, WeatherDataChecksTest,
                         ::testing::ValuesIn(kBrokenSpecial),
                         [](const auto& info) { return info.param.name; });

const BrokenData kBrokenEffects[] = {
    {"NoRowForAType", CheckPrecipEffects, "DELETE FROM PRECIP_EFFECTS WHERE precipitation = 'Hail'",
     "no PRECIP_EFFECTS row for \"Hail\""},
    {"NoRowForAPhenomenon", CheckPrecipEffects,
     "DELETE FROM PRECIP_EFFECTS WHERE precipitation = 'Mirage'",
     "no PRECIP_EFFECTS row for \"Mirage\""},
    {"NoRowForSpecial", CheckPrecipEffects,
     "DELETE FROM PRECIP_EFFECTS WHERE precipitation = 'Special'",
     "no PRECIP_EFFECTS row for \"Special\""},
    {"TwoRows", CheckPrecipEffects,
     "INSERT INTO PRECIP_EFFECTS SELECT * FROM PRECIP_EFFECTS WHERE precipitation = 'Rain'",
     "\"Rain\" has 2 PRECIP_EFFECTS rows"},
    {"EmptyEffect", CheckPrecipEffects,
     "UPDATE PRECIP_EFFECTS SET getting_lost = ' ' WHERE precipitation = 'Rain'",
     "Rain: getting_lost is empty"},
    {"AmountWithoutUnit", CheckPrecipEffects,
     "UPDATE PRECIP_EFFECTS SET amount_unit = '' WHERE precipitation = 'Rain'",
     "Rain: an amount of 1 to 2 has no unit"},
    {"UnitWithoutAmount", CheckPrecipEffects,
     "UPDATE PRECIP_EFFECTS SET amount_unit = 'inches' WHERE precipitation = 'Fog'",
     "Fog: the amount unit \"inches\" comes with no amount"},
    {"AmountReversed", CheckPrecipEffects,
     "UPDATE PRECIP_EFFECTS SET amount_min = 4 WHERE precipitation = 'Rain'",
     "Rain: the amount 4 to 2 is no range"},
    {"DurationUnitUnknown", CheckPrecipEffects,
     "UPDATE PRECIP_EFFECTS SET duration_unit = 'Days' WHERE precipitation = 'Blizzard'",
     "Blizzard: the duration unit \"Days\" is neither"},
    {"DurationUnitEmpty", CheckPrecipEffects,
     "UPDATE PRECIP_EFFECTS SET duration_unit = '' WHERE precipitation = 'Fog'",
     "Fog: the duration unit \"\" is neither"},
    {"DurationOfNothing", CheckPrecipEffects,
     "UPDATE PRECIP_EFFECTS SET duration_min = 0 WHERE precipitation = 'Sleet'",
     "Sleet: the duration 0 to 8 is no range"},
    {"WindReversed", CheckPrecipEffects,
     "UPDATE PRECIP_EFFECTS SET wind_min = 50 WHERE precipitation = 'Hail'",
     "Hail: the wind 50 to 30 is no range"},
    {"WindNegative", CheckPrecipEffects,
     "UPDATE PRECIP_EFFECTS SET wind_min = -5 WHERE precipitation = 'Fog'",
     "Fog: the wind -5 to 5 is no range"},
};
INSTANTIATE_TEST_SUITE_P(PrecipEffects, WeatherDataChecksTest, ::testing::ValuesIn(kBrokenEffects),
                         [](const auto& info) { return info.param.name; });

const BrokenData kBrokenWindChill[] = {
    {"RowMissing", CheckWindChill, "DELETE FROM WIND_CHILL WHERE wind_speed = 15",
     "no WIND_CHILL row for winds 15 to 15"},
    {"RowOffTheFiveMphSteps", CheckWindChill,
     "UPDATE WIND_CHILL SET wind_speed = 12 WHERE wind_speed = 10",
     "12 mph stands where 10 belongs"},
    {"NoCalmRow", CheckWindChill, "DELETE FROM WIND_CHILL WHERE wind_speed = 0",
     "no WIND_CHILL row for winds 0 to 0"},
    {"EndsTooLow", CheckWindChill, "DELETE FROM WIND_CHILL WHERE wind_speed > 150",
     "no WIND_CHILL row for winds 155 to 200"},
    {"PrecipitationWindAboveTheTable", CheckWindChill,
     "UPDATE PRECIP_EFFECTS SET wind_max = 260 WHERE precipitation = 'Tornado'",
     "no WIND_CHILL row for winds 205 to 260"},
    {"TerrainWindAboveTheTable", CheckWindChill,
     "UPDATE TERRAIN_EFFECTS SET wind_speed = '200' WHERE terrain_type = 'Plains'",
     "no WIND_CHILL row for winds 205 to 219"},
    {"MountainWindAboveTheTable", CheckWindChill,
     "UPDATE PRECIP_EFFECTS SET wind_max = 60 WHERE precipitation = 'Tornado';"
     "DELETE FROM WIND_CHILL WHERE wind_speed > 160",
     "no WIND_CHILL row for winds 165 to 169"},
    {"FeltTemperatureOff", CheckWindChill,
     "UPDATE WIND_CHILL SET temp_minus_10 = 0 WHERE wind_speed = 20",
     "WIND_CHILL temp_minus_10 at 20 mph is 0, the formula gives -35"},
    {"CalmRowNotTheAir", CheckWindChill, "UPDATE WIND_CHILL SET temp_35 = 36 WHERE wind_speed = 0",
     "WIND_CHILL temp_35 at 0 mph is 36, the formula gives 35"},
};
INSTANTIATE_TEST_SUITE_P(WindChill, WeatherDataChecksTest, ::testing::ValuesIn(kBrokenWindChill),
                         [](const auto& info) { return info.param.name; });

// The highest wind of each rule, on fixtures of a terrain or an effects row or two.
struct WindRule {
  const char* name;
  const char* rows_sql;
  int highest;
};

void PrintTo(const WindRule& row, std::ostream* out) { *out << row.name; }

class HighestWindTest : public ::testing::TestWithParam<WindRule> {};

TEST_P(HighestWindTest, IsTheTopOfTheRule) {
  const FixtureDatabase database(SchemaSql() + GetParam().rows_sql);
  EXPECT_EQ(HighestWind(database.path()), GetParam().highest);
}

const WindRule kWindRules[] = {
    {"NumberWidensTheRoll", "INSERT INTO TERRAIN_EFFECTS VALUES ('Plains', '0', 0, '12');", 31},
    {"NegativeNumberNarrowsIt", "INSERT INTO TERRAIN_EFFECTS VALUES ('Forest', '0', 0, '-10');", 9},
    {"FarBelowTheRollIsCalm", "INSERT INTO TERRAIN_EFFECTS VALUES ('Forest', '0', 0, '-30');", 0},
    {"RoughTerrainTwoRolls",
     "INSERT INTO TERRAIN_EFFECTS VALUES ('Rough terrain or hills', '0', 0, '*');", 33},
    {"MountainsAtTheHighestElevation",
     "INSERT INTO TERRAIN_EFFECTS VALUES ('Mountains', '*', 0, '*');", 169},
    {"StarOnAnotherTerrainIsCalm", "INSERT INTO TERRAIN_EFFECTS VALUES ('Plains', '0', 0, '*');",
     0},
    {"PrecipitationWind",
     "INSERT INTO TERRAIN_EFFECTS VALUES ('Plains', '0', 0, '10');"
     "INSERT INTO PRECIP_EFFECTS (precipitation, wind_min, wind_max) VALUES ('Gale', 35, 70);",
     70},
};
INSTANTIATE_TEST_SUITE_P(Rules, HighestWindTest, ::testing::ValuesIn(kWindRules),
                         [](const auto& info) { return info.param.name; });

TEST(WeatherDataChecksTest, AMissingFileIsAProblemNotACrash) {
  const TemporaryFolder folder;
  const std::string missing = (folder.path() / "VRD_Wthr.mdb").string();
  EXPECT_THAT(CheckTerrains(missing), Contains(HasSubstr("cannot read the database")));
  EXPECT_FALSE(std::filesystem::exists(missing));
}

}  // namespace
}  // namespace weathergen::testing
