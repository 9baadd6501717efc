// The line under an error that says what to fix, written when the command explains its errors.
#include <gtest/gtest.h>

#include "cli/cli_app.h"
#include "tests/cli/cli_fixture.h"
#include "weather_db/version.h"

namespace weathergen {
namespace {

using testing::ClimateSql;
using testing::CliResult;
using testing::CountOf;
using testing::FixtureDatabase;
using testing::TemporaryFolder;

CliResult Explained(const std::vector<std::string>& args, const std::filesystem::path& current,
                    const std::filesystem::path& installed) {
  return testing::RunWith(args, {current, installed, /*explain_errors=*/true});
}

struct RunErrorRow {
  const char* name;
  const char* breakage;  // SQL run on the fixture first
  std::vector<std::string> args;
  const char* err;
};
void PrintTo(const RunErrorRow& row, std::ostream* os) { *os << row.name; }

class CliRunErrorHint : public ::testing::TestWithParam<RunErrorRow> {};

TEST_P(CliRunErrorHint, FollowsTheErrorLine) {
  FixtureDatabase database(ClimateSql());
  database.Execute(GetParam().breakage);
  TemporaryFolder elsewhere;
  const CliResult result =
      Explained(GetParam().args, database.folder(), elsewhere.path() / "VRD_Wthr.mdb");
  EXPECT_EQ(result.status, kExitFailure);
  EXPECT_EQ(result.err, GetParam().err);
  EXPECT_EQ(result.out, "");
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, CliRunErrorHint,
    ::testing::Values(
        RunErrorRow{"Days",
                    "",
                    {"--days", "40000"},
                    "Error 6: Overflow\n--days takes a whole number of days from 1 to 32767.\n"},
        RunErrorRow{"Latitude",
                    "",
                    {"--latitude", "99999", "--days", "2"},
                    "Error 6: Overflow\n--latitude takes degrees north or south of the equator, a "
                    "number from -90 to 90.\n"},
        RunErrorRow{"Elevation",
                    "",
                    {"--terrain", "Mountains", "--elevation", "", "--days", "2"},
                    "Error 13: Type mismatch\n--elevation takes thousands of feet as a number "
                    "alone, such as 2 or 2.5, from -6000 to 6000.\n"},
        // A null in the database is no input's fault: the error line stands alone.
        RunErrorRow{"DatabaseFigure",
                    "UPDATE TERRAIN_EFFECTS SET temperature = NULL WHERE terrain_type = 'Forest';",
                    {"--terrain", "Forest"},
                    "Error 94: Invalid use of Null\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CliStartUpHint, MissingDatabaseIsNamedOnceWithWhereToFindOne) {
  TemporaryFolder current;
  TemporaryFolder elsewhere;
  const std::string installed = (elsewhere.path() / "VRD_Wthr.mdb").string();
  const std::string local = (current.path() / "VRD_Wthr.mdb").string();
  const CliResult result = Explained({}, current.path(), installed);
  EXPECT_EQ(result.status, kExitFailure);
  EXPECT_EQ(result.err, "Error 3024: Could not find file '" + local + "'.\n" +
                            DatabaseWhereabouts(installed) + "\n");
  EXPECT_EQ(CountOf(result.err, local), 1);
  EXPECT_EQ(CountOf(result.err, installed), 1);
}

TEST(CliStartUpHint, ListFailureNamesTheDatabaseItRead) {
  FixtureDatabase database(ClimateSql());
  database.Execute("DELETE FROM BASELINE;");
  const CliResult result = Explained({}, database.folder(), "");
  EXPECT_EQ(result.status, kExitFailure);
  EXPECT_EQ(result.err, "Error 380: Invalid property value\nDatabase: " + database.path() + "\n" +
                            DatabaseWhereabouts("") + "\n");
}

TEST(CliVersion, NameAndVersionOnStandardOutput) {
  TemporaryFolder current;
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--version"},
                                               {"--days", "3", "--version"},
                                               {"--version", "--no-such-option"}}) {
    const CliResult result = Explained(args, current.path(), "");
    EXPECT_EQ(result.status, kExitReport);
    EXPECT_EQ(result.out, std::string("weathergen-cli ") + kProgramVersion + "\n");
    EXPECT_EQ(result.err, "");
  }
}

}  // namespace
}  // namespace weathergen
