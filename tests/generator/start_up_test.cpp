#include "generator/start_up.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/fixture_database.h"
#include "tests/support/step_harness.h"
#include "weather_db/error.h"

namespace weathergen {
namespace {

using testing::FixtureDatabase;
using testing::SchemaSql;

struct MonthEntryCase {
  const char* name;
  int month;
  const char* month_name;
  const char* entry;
};

TEST(MonthEntryText, NumberRightAlignedInTheFirstTwoCharacters) {
  const MonthEntryCase cases[] = {
      {"first month", 1, "January", " 1  January"},
      {"last one-digit month", 9, "September", " 9  September"},
      {"first two-digit month", 10, "October", "10  October"},
      {"last month", 12, "December", "12  December"},
      {"zero", 0, "Nothing", " 0  Nothing"},
      {"negative", -3, "Before", " -3  Before"},
  };
  for (const auto& c : cases) EXPECT_EQ(MonthEntryText(c.month, c.month_name), c.entry) << c.name;
}

TEST(MonthEntryNumber, TheNumberAnEntryWasMadeWith) {
  const MonthEntryCase cases[] = {
      {"one digit", 7, "July", " 7  July"},
      {"two digits", 12, "December", "12  December"},
      {"three digits", 100, "Long month", "100  Long month"},
      {"zero", 0, "Nothing", " 0  Nothing"},
      {"negative", -3, "Before", " -3  Before"},
      {"two blanks in the name", 3, "Early  spring", " 3  Early  spring"},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(MonthEntryText(c.month, c.month_name), c.entry) << c.name;
    EXPECT_EQ(MonthEntryNumber(c.entry), std::to_string(c.month)) << c.name;
  }
}

constexpr const char* kListRows = R"sql(
      INSERT INTO TERRAIN_EFFECTS VALUES ('Seacoast', '*', 10, '5'), ('Desert', '10', 0, '5'),
                                         ('At Sea', '*', 20, '10'), ('Mountains', '*', 5, '*'),
                                         ('desert flats', '5', 0, '5');
      INSERT INTO BASELINE VALUES (12, 'December', 30, 1, 10, 1, 10, 60, 85, 20, 65, -10),
                                  (1, 'January', 28, 1, 10, 1, 10, 60, 85, 20, 60, -15),
                                  (10, 'October', 55, 1, 10, 1, 10, 60, 85, 20, 85, 20),
                                  (2, 'February', 32, 1, 10, 1, 10, 60, 85, 20, 66, -12);
)sql";

class StartUpTest : public ::testing::Test {
 protected:
  void SetUp() override { source.SetDatabaseName(database.path()); }

  FixtureDatabase database{SchemaSql() + kListRows};
  DataSource source;
  WeatherState weather;
};

TEST_F(StartUpTest, TerrainListInTerrainTypeOrder) {
  EXPECT_EQ(
      LoadTerrainList(source, weather),
      (std::vector<std::string>{"At Sea", "Desert", "Mountains", "Seacoast", "desert flats"}));
  EXPECT_EQ(weather.sql_text, "SELECT * FROM TERRAIN_EFFECTS ORDER BY terrain_type");
}

TEST_F(StartUpTest, MonthListInMonthOrder) {
  EXPECT_EQ(
      LoadMonthList(source, weather),
      (std::vector<std::string>{" 1  January", " 2  February", "10  October", "12  December"}));
  EXPECT_EQ(weather.sql_text, "SELECT * FROM BASELINE ORDER BY month");
}

TEST_F(StartUpTest, NullNamesAreInvalidUseOfNull) {
  struct Case {
    const char* name;
    const char* sql;
    bool terrain_list;
  };
  const Case cases[] = {
      {"null terrain", "INSERT INTO TERRAIN_EFFECTS VALUES (NULL, '0', 0, '0');", true},
      {"null month name",
       "INSERT INTO BASELINE VALUES (3, NULL, 40, 1, 10, 1, 10, 60, 85, 20, 0, 0);", false},
      {"null month number",
       "INSERT INTO BASELINE VALUES (NULL, 'March', 40, 1, 10, 1, 10, 60, 85, 20, 0, 0);", false},
  };
  for (const auto& c : cases) {
    FixtureDatabase broken(SchemaSql() + c.sql);
    DataSource broken_source;
    broken_source.SetDatabaseName(broken.path());
    try {
      if (c.terrain_list) {
        LoadTerrainList(broken_source, weather);
      } else {
        LoadMonthList(broken_source, weather);
      }
      ADD_FAILURE() << c.name << ": no error";
    } catch (const WeatherError& error) {
      EXPECT_EQ(error.number(), error_number::kInvalidUseOfNull) << c.name;
    }
  }
}

TEST_F(StartUpTest, EmptyTablesGiveEmptyLists) {
  FixtureDatabase empty(SchemaSql());
  DataSource empty_source;
  empty_source.SetDatabaseName(empty.path());
  EXPECT_TRUE(LoadTerrainList(empty_source, weather).empty());
  EXPECT_TRUE(LoadMonthList(empty_source, weather).empty());
}

}  // namespace
}  // namespace weathergen
