#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>

#include "cli/cli_app.h"
#include "tests/cli/cli_fixture.h"
#include "weather_db/version.h"

namespace weathergen {
namespace {

using testing::ClimateSql;
using testing::CountOf;
using testing::FileBytes;
using testing::FixtureDatabase;
using testing::TemporaryFolder;

struct ProcessResult {
  int status;
  std::string out;
  std::string err;
};

// The built weathergen-cli run in `folder`, its two streams caught in files there.
ProcessResult RunBinary(const std::filesystem::path& folder, std::vector<std::string> args) {
  TemporaryFolder streams;
  const std::string out_path = (streams.path() / "out").string();
  const std::string err_path = (streams.path() / "err").string();
  args.insert(args.begin(), WEATHERGEN_CLI_BINARY);
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);

  const pid_t child = fork();
  if (child == 0) {
    const int out = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (out < 0 || err < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0 || chdir(folder.c_str()) != 0) {
      _exit(127);
    }
    execv(argv[0], argv.data());
    _exit(127);
  }
  int wait_status = 0;
  if (child < 0 || waitpid(child, &wait_status, 0) != child || !WIFEXITED(wait_status)) {
    ADD_FAILURE() << "weathergen-cli did not run to an exit";
    return {-1, "", ""};
  }
  return {WEXITSTATUS(wait_status), FileBytes(out_path), FileBytes(err_path)};
}

TEST(CliBinary, ReportFromTheCurrentDirectoryIsTheRunsBytes) {
  FixtureDatabase database(ClimateSql());
  const ProcessResult result = RunBinary(database.folder(), {"--seed", "11", "--days", "4"});

  std::ostringstream out;
  std::ostringstream err;
  ASSERT_EQ(RunCli({"--seed", "11", "--days", "4"}, {database.folder(), ""}, out, err),
            kExitReport);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.out, out.str());
  EXPECT_TRUE(result.out.ends_with("----------\r\n\r\n"));
}

struct EndRow {
  const char* name;
  std::vector<std::string> args;
  int status;
  const char* err_start;
};
void PrintTo(const EndRow& row, std::ostream* os) { *os << row.name; }

class CliBinaryEnds : public ::testing::TestWithParam<EndRow> {};

TEST_P(CliBinaryEnds, LeaveStandardOutputEmpty) {
  FixtureDatabase database(ClimateSql());
  database.Execute("UPDATE BASELINE SET base_temperature = NULL WHERE month = 5;");
  const ProcessResult result = RunBinary(database.folder(), GetParam().args);
  EXPECT_EQ(result.status, GetParam().status);
  EXPECT_TRUE(result.err.starts_with(GetParam().err_start)) << result.err;
  EXPECT_EQ(result.out, "");
}

INSTANTIATE_TEST_SUITE_P(
    Statuses, CliBinaryEnds,
    ::testing::Values(
        EndRow{"MissingDatabase",
               {"--database", "/nonexistent/VRD_Wthr.mdb"},
               1,
               "Error 3024: Could not find file '/nonexistent/VRD_Wthr.mdb'.\n"},
        EndRow{"BaselineFailure", {"--month", "5"}, 1, "Error getting baseline weather info.\n"},
        EndRow{"MalformedOption", {"--seed", "-3"}, 2, "weathergen-cli: --seed must be"},
        EndRow{"UnknownMonth", {"--month", "4"}, 2, "weathergen-cli: month 4 is not"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CliBinary, HelpGoesToStandardOutput) {
  TemporaryFolder empty;
  const ProcessResult result = RunBinary(empty.path(), {"--help"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_TRUE(result.out.starts_with("Usage: weathergen-cli")) << result.out;
}

// --check: the problems on standard output, the status saying whether there were any.
TEST(CliBinary, CheckExitsByWhatItFinds) {
  FixtureDatabase bundled(testing::BundledDatabaseSql());
  const ProcessResult sound = RunBinary(bundled.folder(), {"--check"});
  EXPECT_EQ(sound.status, 0);
  EXPECT_EQ(sound.out, bundled.path() + ": no problems\n");
  EXPECT_EQ(sound.err, "");

  FixtureDatabase database(ClimateSql());
  const ProcessResult sound_enough = RunBinary(database.folder(), {"--check"});
  EXPECT_EQ(sound_enough.status, 1) << "the fixture has no precipitation types";
  EXPECT_EQ(sound_enough.err, "");
  EXPECT_TRUE(sound_enough.out.ends_with(" notes\n")) << sound_enough.out;

  TemporaryFolder empty;
  EXPECT_EQ(RunBinary(empty.path(), {"--check"}).status, 1);
  EXPECT_EQ(RunBinary(empty.path(), {"--check", "--bogus"}).status, 2);
}

TEST(CliBinary, VersionGoesToStandardOutput) {
  TemporaryFolder empty;
  const ProcessResult result = RunBinary(empty.path(), {"--version"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.out, std::string("weathergen-cli ") + kProgramVersion + "\n");
}

// The program run by a person says under each error what to fix.
TEST(CliBinary, ErrorsSayWhatToFix) {
  FixtureDatabase database(ClimateSql());
  const ProcessResult run = RunBinary(database.folder(), {"--days", "40000"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "Error 6: Overflow\n--days takes a whole number of days from 1 to 32767.\n");

  TemporaryFolder empty;
  const ProcessResult start_up = RunBinary(empty.path(), {});
  EXPECT_EQ(start_up.status, 1);
  EXPECT_TRUE(start_up.err.starts_with("Error 3024: ")) << start_up.err;
  EXPECT_EQ(CountOf(start_up.err, "\n"), 2) << start_up.err;
  EXPECT_EQ(CountOf(start_up.err, (empty.path() / "VRD_Wthr.mdb").string()), 1) << start_up.err;
  EXPECT_EQ(CountOf(start_up.err, "--database"), 1) << start_up.err;
}

}  // namespace
}  // namespace weathergen
