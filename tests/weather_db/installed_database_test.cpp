/*
 * Checks how the database path is worked out: an installed path derived from the program file's
 * folder, then the choice between a copy in the current directory and that installed one, and last
 * the lines shown when start-up fails. The lookup rows compare paths without creating the files
 * they name, while the choice rows write real files, because that answer depends on which of them
 * exist.
 */
#include "weather_db/installed_database.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/fixture_database.h"

namespace weathergen {
namespace {

// Expected only in the row with an empty executable path. It differs from each derived path below,
// so falling back to it by mistake would show.
constexpr const char* kConfigured = "/usr/local/share/weathergen/VRD_Wthr.mdb";

struct LookupRow {
  const char* name;
  const char* executable;
  // Taken from the folder that holds the executable: /opt/wg/lib/games with ../../share/weathergen
  // gives /opt/wg/share/weathergen.
  const char* data_from_bin;
  const char* database;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of its
// row type.
void PrintTo(const LookupRow& row, std::ostream* os) { *os << row.name; }

class InstalledDatabaseLookup : public ::testing::TestWithParam<LookupRow> {};

TEST_P(InstalledDatabaseLookup, FollowsTheProgramsFolder) {
  const LookupRow& row = GetParam();
  // Path equality compares element by element, so the result must have its ".." steps resolved:
  // /usr/bin/../share would not equal /usr/share.
  EXPECT_EQ(InstalledDatabase(row.executable, row.data_from_bin, kConfigured),
            std::filesystem::path(row.database));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InstalledDatabaseLookup,
    ::testing::Values(LookupRow{"PackagedUnderUsr", "/usr/bin/weathergen-cli",
                                "../share/weathergen", "/usr/share/weathergen/VRD_Wthr.mdb"},
                      LookupRow{"TreeInstalledElsewhere", "/tmp/stage/opt/wg/bin/weathergen-cli",
                                "../share/weathergen",
                                "/tmp/stage/opt/wg/share/weathergen/VRD_Wthr.mdb"},
                      LookupRow{"DeeperProgramFolder", "/opt/wg/lib/games/weathergen-cli",
                                "../../share/weathergen", "/opt/wg/share/weathergen/VRD_Wthr.mdb"},
                      LookupRow{"UnknownProgramFile", "", "../share/weathergen", kConfigured}),
    [](const auto& info) { return std::string(info.param.name); });

// The lookup needs the program's real file: /proc/self/exe itself would lead into /proc.
TEST(RunningExecutable, IsThisTestProgram) {
  const std::filesystem::path executable = RunningExecutable();
  EXPECT_TRUE(executable.is_absolute()) << executable;
  // Tied to the name of the test binary; building it under another name makes this fail.
  EXPECT_EQ(executable.filename(), "installed_database_test");
}

struct ChoiceRow {
  const char* name;
  bool local;      // VRD_Wthr.mdb in the current directory
  bool installed;  // the installed database file
  bool opens_installed;
};
void PrintTo(const ChoiceRow& row, std::ostream* os) { *os << row.name; }

class DatabaseChoice : public ::testing::TestWithParam<ChoiceRow> {};

TEST_P(DatabaseChoice, CurrentDirectoryFirstThenTheInstalledOne) {
  const ChoiceRow& row = GetParam();
  testing::TemporaryFolder current;
  testing::TemporaryFolder data;
  // Both files carry the same name, which is why each needs a folder of its own.
  const std::filesystem::path local = current.path() / kDatabaseFileName;
  const std::filesystem::path installed = data.path() / kDatabaseFileName;
  if (row.local) std::ofstream(local) << "local";
  if (row.installed) std::ofstream(installed) << "installed";
  // Only the path is compared; the words written into the files just make them exist.
  EXPECT_EQ(DatabaseToOpen(local, installed), row.opens_installed ? installed : local);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DatabaseChoice,
    ::testing::Values(ChoiceRow{"Both", true, true, false},
                      ChoiceRow{"OnlyLocal", true, false, false},
                      ChoiceRow{"OnlyInstalled", false, true, true},
                      // The name a failure reports is the one the user is expected to add.
                      ChoiceRow{"Neither", false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DatabaseChoice, NoInstalledPlaceLeavesTheLocalName) {
  testing::TemporaryFolder current;
  // An empty installed path stands for no installed place. The local file isn't created here, yet
  // its name is still the answer.
  EXPECT_EQ(DatabaseToOpen(current.path() / kDatabaseFileName, {}),
            current.path() / kDatabaseFileName);
}

TEST(StartUpFailureLines, NameTheDatabaseOnceAndWhereOthersAre) {
  const std::string path = "/srv/wg/VRD_Wthr.mdb";
  // A message that already contains the path gets no extra line, so the path isn't shown twice.
  EXPECT_EQ(DatabaseNotNamedBy("Could not find file '" + path + "'.", path), "");
  EXPECT_EQ(DatabaseNotNamedBy("Invalid property value", path), "Database: " + path);

  const std::string whereabouts = DatabaseWhereabouts("/usr/share/weathergen/VRD_Wthr.mdb");
  // Only the fragments a user needs are searched for, which leaves the wording around them free to
  // change.
  EXPECT_NE(whereabouts.find("/usr/share/weathergen/VRD_Wthr.mdb"), std::string::npos);
  EXPECT_NE(whereabouts.find("--database"), std::string::npos);
  EXPECT_NE(whereabouts.find("current folder"), std::string::npos);
}

}  // namespace
}  // namespace weathergen
