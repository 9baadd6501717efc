#include "cli/installed_database.h"

#include <gtest/gtest.h>

namespace weathergen {
namespace {

constexpr const char* kConfigured = "/usr/local/share/weathergen/VRD_Wthr.mdb";

struct LookupRow {
  const char* name;
  const char* executable;
  const char* data_from_bin;
  const char* database;
};
void PrintTo(const LookupRow& row, std::ostream* os) { *os << row.name; }

class InstalledDatabaseLookup : public ::testing::TestWithParam<LookupRow> {};

TEST_P(InstalledDatabaseLookup, FollowsTheProgramsFolder) {
  const LookupRow& row = GetParam();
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
  EXPECT_EQ(executable.filename(), "installed_database_test");
}

}  // namespace
}  // namespace weathergen
