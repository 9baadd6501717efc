#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <thread>

#include "campaign/campaign_journal.h"
#include "campaign/campaign_run.h"
#include "tests/campaign/journal_test_support.h"
#include "tests/cli/child_process.h"
#include "tests/support/fixture_database.h"
#include "tests/support/step_harness.h"
#include "tests/support/window_state.h"

namespace weathergen {
namespace {

using testing::FileBytes;
using testing::MonthEntry;
using testing::QueryFile;
using testing::ReportOf;
using testing::StateText;
using testing::TemporaryFolder;
using testing::WaitForExit;
using testing::WindowState;

namespace fs = std::filesystem;

// The built weathergen-cli on the bundled database and `journal`, started with its standard
// output going to `out_path`; returns its process id.
pid_t StartBinary(const fs::path& journal, std::vector<std::string> args,
                  const std::string& out_path) {
  args.insert(args.begin(), {WEATHERGEN_CLI_BINARY, "--database", WEATHERGEN_BUNDLED_DATABASE,
                             "--campaign", journal.string()});
  return testing::StartProgram(args, fs::current_path(), out_path, "/dev/null");
}

GenerateInputs PlainsInJanuary(const char* days) {
  DataSource source;
  source.SetDatabaseName(WEATHERGEN_BUNDLED_DATABASE);
  GenerateInputs inputs;
  inputs.terrain_text = "Plains";
  inputs.month_text = MonthEntry(source, 1);
  inputs.days_text = days;
  inputs.cold = true;
  return inputs;
}

// The longest run a command can make, killed at moments from its start-up through its
// generating to its append; each time the journal must be whole, hold every earlier run, and
// go on from the last run that was complete.
TEST(CampaignBinary, KilledRunsLeaveAJournalThatGoesOn) {
  TemporaryFolder folder;
  const fs::path journal = folder.path() / "c.wgcampaign";
  const std::string out = (folder.path() / "out").string();
  ASSERT_EQ(
      WaitForExit(StartBinary(
          journal, {"--terrain", "Plains", "--month", "1", "--days", "5", "--seed", "29"}, out)),
      0);

  // How long a whole long run takes here, appended to a copy of the journal: the kills are
  // spread over it and a little beyond.
  const fs::path copy = folder.path() / "copy.wgcampaign";
  fs::copy_file(journal, copy);
  const auto start = std::chrono::steady_clock::now();
  ASSERT_EQ(WaitForExit(StartBinary(copy, {"--days", "32767", "--seed", "99"}, "/dev/null")), 0);
  const auto whole = std::chrono::steady_clock::now() - start;
  fs::remove(copy);

  int kept = 0;
  int lost = 0;
  const double fractions[] = {0.0, 0.1, 0.3, 0.5, 0.7, 0.85, 0.95, 1.05, 1.3};
  for (std::size_t i = 0; i < std::size(fractions); ++i) {
    const auto delay = std::chrono::duration_cast<std::chrono::microseconds>(whole * fractions[i]);
    const std::string moment = std::to_string(delay.count() / 1000) + " ms";
    const std::optional<JournalRun> before =
        CampaignJournal::Open(journal, WEATHERGEN_BUNDLED_DATABASE).LastRun();
    ASSERT_TRUE(before);
    const std::uint32_t seed = 100 + static_cast<std::uint32_t>(i);
    const pid_t child =
        StartBinary(journal, {"--days", "32767", "--seed", std::to_string(seed)}, "/dev/null");
    std::this_thread::sleep_for(delay);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    EXPECT_EQ(QueryFile(journal, "PRAGMA integrity_check"), "ok") << moment;
    const CampaignJournal after(CampaignJournal::Open(journal, WEATHERGEN_BUNDLED_DATABASE));
    ASSERT_TRUE(after.last_run_number() == before->number ||
                after.last_run_number() == before->number + 1)
        << moment << ": " << after.last_run_number() << " runs";
    EXPECT_EQ(testing::RunText(*after.Run(before->number)), testing::RunText(*before));
    if (after.last_run_number() == before->number) {
      ++lost;
    } else {
      // The killed run made it in before the kill: whole, as one window would have run it.
      ++kept;
      WindowState window(WEATHERGEN_BUNDLED_DATABASE);
      ResumeCampaign(before, window.source, window.weather);
      EXPECT_EQ(after.LastRun()->report, ReportOf(window.Press(PlainsInJanuary("32767"), seed)));
    }

    // The next command continues from the last complete run.
    const std::optional<JournalRun> last = after.LastRun();
    WindowState window(WEATHERGEN_BUNDLED_DATABASE);
    ResumeCampaign(last, window.source, window.weather);
    const std::string expected = ReportOf(window.Press(PlainsInJanuary("3"), 7));
    ASSERT_EQ(WaitForExit(StartBinary(journal, {"--days", "3", "--seed", "7"}, out)), 0);
    EXPECT_EQ(FileBytes(out), expected) << moment;
  }
  // Which moments the kills met depends on the machine; it is shown, not checked.
  std::cout << "a whole run: "
            << std::chrono::duration_cast<std::chrono::milliseconds>(whole).count()
            << " ms; killed runs lost: " << lost << ", killed too late to stop: " << kept << '\n';
}

}  // namespace
}  // namespace weathergen
