// weathergen-cli --check: the climate check on the database a report would read.
#include <gtest/gtest.h>

#include "cli/cli_app.h"
#include "cli/cli_options.h"
#include "tests/cli/cli_fixture.h"

namespace weathergen {
namespace {

using testing::BundledDatabaseSql;
using testing::CliResult;
using testing::FileBytes;
using testing::FixtureDatabase;
using testing::TemporaryFolder;

CliResult RunIn(const std::filesystem::path& folder, const std::vector<std::string>& args,
                const std::filesystem::path& installed = {}) {
  return testing::RunWith(args, {folder, installed});
}

TEST(CliCheckOptionTest, IsAFlag) {
  const auto parsed = ParseCliOptions({"--check"});
  ASSERT_TRUE(std::holds_alternative<CliOptions>(parsed));
  EXPECT_TRUE(std::get<CliOptions>(parsed).check);
  const auto with_value = ParseCliOptions({"--check=yes"});
  ASSERT_TRUE(std::holds_alternative<UsageError>(with_value));
  EXPECT_EQ(std::get<UsageError>(with_value).message, "--check takes no value");
}

TEST(CliCheckTest, TheBundledFiguresPassWithNothingButTheCount) {
  const FixtureDatabase database(BundledDatabaseSql());
  const CliResult result = RunIn(database.folder(), {"--check"});
  EXPECT_EQ(result.status, kExitReport);
  EXPECT_EQ(result.out, database.path() + ": no problems\n");
  EXPECT_EQ(result.err, "");
}

TEST(CliCheckTest, ListsErrorsBeforeNotesThenTheCountAndFails) {
  const FixtureDatabase database(BundledDatabaseSql() +
                                 "UPDATE PRECIPITATION SET dice_roll_low = 27 WHERE type = 'Rain';"
                                 "DELETE FROM PRECIP_EFFECTS WHERE precipitation = 'Hail';");
  const std::string bytes = FileBytes(database.path());
  const CliResult result = RunIn(database.folder(), {"--check"});
  EXPECT_EQ(result.status, kExitFailure);
  EXPECT_EQ(result.out,
            "PRECIP_EFFECTS Hail: precipitation: no row: the effects lookup fails with error 3021, "
            "and the amount, duration, wind and effects are those last read\n"
            "PRECIPITATION: dice_roll_low: d100 25 to 26 belong to no type: a lookup roll there "
            "finds nothing and is rolled again, three tries at most\n" +
                database.path() + ": 1 error, 1 note\n");
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(FileBytes(database.path()), bytes);
}

TEST(CliCheckTest, ANoteAloneFailsToo) {
  const FixtureDatabase database(BundledDatabaseSql() +
                                 "DELETE FROM SPECIAL WHERE terrain_type = 'Moor';");
  const CliResult result = RunIn(database.folder(), {"--check"});
  EXPECT_EQ(result.status, kExitFailure);
  EXPECT_EQ(result.out.substr(0, result.out.find('\n')),
            "SPECIAL Moor: terrain_type: no rows: a \"Special\" roll on this terrain never finds a "
            "phenomenon and is reported as \"Special\"");
}

// The database is chosen as for a report: --database, the current directory, the installed one.
TEST(CliCheckTest, ChecksTheDatabaseAReportWouldRead) {
  const FixtureDatabase broken(BundledDatabaseSql() + "DROP TABLE SPECIAL;");
  const FixtureDatabase sound(BundledDatabaseSql());
  const TemporaryFolder empty;

  EXPECT_EQ(RunIn(empty.path(), {"--check", "--database", broken.path()}).status, kExitFailure);
  EXPECT_EQ(RunIn(broken.folder(), {"--check", "--database", sound.path()}).status, kExitReport);
  EXPECT_EQ(RunIn(empty.path(), {"--check"}, sound.path()).out, sound.path() + ": no problems\n");

  const std::string missing = (empty.path() / kDatabaseFileName).string();
  const CliResult none = RunIn(empty.path(), {"--check"});
  EXPECT_EQ(none.status, kExitFailure);
  EXPECT_EQ(none.out, "database: no file " + missing + ": start-up fails with error 3024\n" +
                          missing + ": 1 error, 0 notes\n");
}

TEST(CliCheckTest, AUsageErrorIsStillOne) {
  const FixtureDatabase database(BundledDatabaseSql());
  const CliResult result = RunIn(database.folder(), {"--check", "--seed", "x"});
  EXPECT_EQ(result.status, kExitUsage);
  EXPECT_EQ(result.out, "");
}

}  // namespace
}  // namespace weathergen
