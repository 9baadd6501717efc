#include "campaign/campaign_journal.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <thread>

#include "campaign/journal_error.h"
#include "tests/campaign/journal_test_support.h"
#include "tests/support/fixture_database.h"

namespace weathergen {
namespace {

using testing::FileBytes;
using testing::FixtureDatabase;
using testing::QueryFile;
using testing::RunText;
using testing::SampleRun;
using testing::TemporaryFolder;

namespace fs = std::filesystem;

class JournalTest : public ::testing::Test {
 protected:
  fs::path JournalPath() const { return folder_.path() / "c.wgcampaign"; }
  fs::path ClimatePath() const { return folder_.path() / "VRD_Wthr.mdb"; }
  CampaignJournal OpenJournal() const {
    return CampaignJournal::Open(JournalPath(), ClimatePath());
  }
  // The names in the folder, to show that nothing was left beside the journal.
  std::vector<std::string> FolderNames() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_.path())) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  TemporaryFolder folder_;
};

TEST_F(JournalTest, EveryFieldOfARunComesBackAsWritten) {
  CampaignJournal journal = OpenJournal();
  JournalRun first = SampleRun(1);
  JournalRun second = SampleRun(2);
  second.outcome = OutcomeKind::kError;
  second.error_number = 6;
  second.error_text = "Overflow";
  second.days_reported = 0;
  EXPECT_EQ(journal.Append(first, 0), 1);
  EXPECT_EQ(journal.Append(second, 1), 2);
  first.number = 1;
  second.number = 2;
  // A run that did not end in a report keeps none.
  second.report.clear();
  second.records_json.clear();

  const CampaignJournal reopened = OpenJournal();
  EXPECT_EQ(reopened.last_run_number(), 2);
  ASSERT_TRUE(reopened.Run(1));
  EXPECT_EQ(RunText(*reopened.Run(1)), RunText(first));
  ASSERT_TRUE(reopened.LastRun());
  EXPECT_EQ(RunText(*reopened.LastRun()), RunText(second));
  EXPECT_FALSE(reopened.Run(3));

  const std::vector<JournalRun> history = reopened.History();
  ASSERT_EQ(history.size(), 2u);
  // The history leaves the reports out and keeps everything else.
  first.report.clear();
  first.records_json.clear();
  EXPECT_EQ(RunText(history[0]), RunText(first));
  EXPECT_EQ(RunText(history[1]), RunText(second));
}

TEST_F(JournalTest, FileCarriesItsMarksAndIsMadeOnlyByTheFirstRun) {
  CampaignJournal journal = OpenJournal();
  EXPECT_FALSE(fs::exists(JournalPath()));
  EXPECT_EQ(journal.last_run_number(), 0);
  EXPECT_FALSE(journal.LastRun());
  journal.Append(SampleRun(), 0);

  EXPECT_EQ(QueryFile(JournalPath(), "PRAGMA application_id"), std::to_string(0x5747434a));
  EXPECT_EQ(QueryFile(JournalPath(), "PRAGMA user_version"), "1");
  EXPECT_EQ(QueryFile(JournalPath(), "PRAGMA journal_mode"), "delete");
  EXPECT_EQ(QueryFile(JournalPath(), "SELECT count(*) FROM runs"), "1");
  EXPECT_EQ(FolderNames(), std::vector<std::string>{"c.wgcampaign"});
}

TEST_F(JournalTest, ReadingAJournalWritesNothing) {
  OpenJournal().Append(SampleRun(), 0);
  const std::string bytes = FileBytes(JournalPath());
  const auto modified = fs::last_write_time(JournalPath());

  const CampaignJournal journal = OpenJournal();
  journal.LastRun();
  journal.Run(1);
  journal.History();

  EXPECT_EQ(FileBytes(JournalPath()), bytes);
  EXPECT_EQ(fs::last_write_time(JournalPath()), modified);
  EXPECT_EQ(FolderNames(), std::vector<std::string>{"c.wgcampaign"});
}

TEST_F(JournalTest, AnAppendAfterAnotherProgramsRunIsRefused) {
  OpenJournal().Append(SampleRun(1), 0);
  CampaignJournal mine = OpenJournal();
  CampaignJournal theirs = OpenJournal();
  theirs.Append(SampleRun(2), 1);
  EXPECT_THROW(mine.Append(SampleRun(3), 1), JournalError);

  const CampaignJournal journal = OpenJournal();
  EXPECT_EQ(journal.last_run_number(), 2);
  EXPECT_EQ(journal.LastRun()->ran_at, SampleRun(2).ran_at);
  // The refused append left its connection usable.
  EXPECT_EQ(mine.Append(SampleRun(3), 2), 3);
}

TEST_F(JournalTest, TwoNewCampaignsOnOneFileKeepTheFirst) {
  CampaignJournal mine = OpenJournal();
  CampaignJournal theirs = OpenJournal();
  theirs.Append(SampleRun(2), 0);
  EXPECT_THROW(mine.Append(SampleRun(3), 0), JournalError);
  EXPECT_EQ(OpenJournal().LastRun()->ran_at, SampleRun(2).ran_at);
  EXPECT_EQ(FolderNames(), std::vector<std::string>{"c.wgcampaign"});
}

TEST_F(JournalTest, AnAppendWaitsForAnotherWriter) {
  OpenJournal().Append(SampleRun(1), 0);
  CampaignJournal journal = OpenJournal();

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(JournalPath().c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  std::thread release([other] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  });
  EXPECT_EQ(journal.Append(SampleRun(2), 1), 2);
  release.join();
  sqlite3_close(other);
  EXPECT_EQ(QueryFile(JournalPath(), "PRAGMA integrity_check"), "ok");
}

// A program killed in the middle of writing, after SQLite has already written pages into the file
// itself: the next open rolls the interrupted transaction back, leaving the earlier runs.
TEST_F(JournalTest, AWriteCutOffMidwayIsRolledBack) {
  OpenJournal().Append(SampleRun(1), 0);
  const JournalRun before = *OpenJournal().LastRun();

  const pid_t child = fork();
  if (child == 0) {
    sqlite3* connection = nullptr;
    sqlite3_open(JournalPath().c_str(), &connection);
    // A cache of a few pages makes SQLite spill the changes into the file before the commit.
    sqlite3_exec(connection,
                 "PRAGMA cache_size = 2; BEGIN IMMEDIATE;"
                 "UPDATE runs SET report = 'half written';"
                 "CREATE TABLE filler (x); INSERT INTO filler VALUES (zeroblob(4000000));",
                 nullptr, nullptr, nullptr);
    raise(SIGKILL);
  }
  waitpid(child, nullptr, 0);
  ASSERT_TRUE(fs::exists(JournalPath().string() + "-journal")) << "nothing was left to roll back";

  const CampaignJournal journal = OpenJournal();
  EXPECT_EQ(RunText(*journal.LastRun()), RunText(before));
  EXPECT_EQ(QueryFile(JournalPath(), "SELECT count(*) FROM sqlite_master WHERE name = 'filler'"),
            "0");
  EXPECT_EQ(QueryFile(JournalPath(), "PRAGMA integrity_check"), "ok");
  EXPECT_EQ(FolderNames(), std::vector<std::string>{"c.wgcampaign"});
}

TEST_F(JournalTest, NewCampaignNeedsAnExistingFolder) {
  EXPECT_THROW(CampaignJournal::Open(folder_.path() / "missing" / "c.wgcampaign", ClimatePath()),
               JournalError);
}

struct RefusedRow {
  const char* name;
  // Makes the file at `path`; the journal and climate paths are those of the test.
  std::function<void(const fs::path& path, const fs::path& climate)> make;
  const char* says;
};
void PrintTo(const RefusedRow& row, std::ostream* os) { *os << row.name; }

void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

void ExecuteOn(const fs::path& path, const char* sql) {
  sqlite3* connection = nullptr;
  sqlite3_open(path.c_str(), &connection);
  ASSERT_EQ(sqlite3_exec(connection, sql, nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(connection);
}

// A journal of a few pages: one run whose report fills them.
void MakeJournal(const fs::path& path, const fs::path& climate) {
  JournalRun run = SampleRun();
  run.report.assign(40000, 'x');
  CampaignJournal::Open(path, climate).Append(run, 0);
}

class RefusedFile : public JournalTest, public ::testing::WithParamInterface<RefusedRow> {};

TEST_P(RefusedFile, IsLeftByteForByte) {
  const RefusedRow& row = GetParam();
  const fs::path path = row.name == std::string("ClimateDatabase") ? ClimatePath() : JournalPath();
  ExecuteOn(ClimatePath(), "CREATE TABLE BASELINE (month INTEGER)");
  row.make(path, ClimatePath());
  const std::string bytes = FileBytes(path);
  const std::vector<std::string> names = FolderNames();

  try {
    CampaignJournal::Open(path, ClimatePath());
    ADD_FAILURE() << "opened";
  } catch (const JournalError& error) {
    EXPECT_NE(std::string(error.what()).find(row.says), std::string::npos) << error.what();
  }
  EXPECT_EQ(FileBytes(path), bytes);
  EXPECT_EQ(FolderNames(), names);
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedFile,
    ::testing::Values(
        RefusedRow{"ClimateDatabase", [](const fs::path&, const fs::path&) {},
                   "is the climate database"},
        RefusedRow{"ClimateDatabaseByAnotherName",
                   [](const fs::path& path, const fs::path& climate) {
                     fs::create_hard_link(climate, path);
                   },
                   "is the climate database"},
        RefusedRow{"OtherSqliteFile",
                   [](const fs::path& path, const fs::path&) {
                     ExecuteOn(path,
                               "CREATE TABLE runs (number INTEGER); INSERT INTO runs VALUES (1)");
                   },
                   "is not a campaign journal"},
        RefusedRow{
            "TextFile",
            [](const fs::path& path, const fs::path&) { WriteBytes(path, "run 1: sunny\n"); },
            "is not a campaign journal"},
        RefusedRow{"EmptyFile", [](const fs::path& path, const fs::path&) { WriteBytes(path, ""); },
                   "is not a campaign journal"},
        RefusedRow{"Folder",
                   [](const fs::path& path, const fs::path&) { fs::create_directory(path); },
                   "is not a campaign journal"},
        RefusedRow{"NewerLayout",
                   [](const fs::path& path, const fs::path& climate) {
                     MakeJournal(path, climate);
                     ExecuteOn(path, "PRAGMA user_version = 2");
                   },
                   "has layout 2, newer than this program reads (1)"},
        RefusedRow{"PageOverwritten",
                   [](const fs::path& path, const fs::path& climate) {
                     MakeJournal(path, climate);
                     std::string bytes = FileBytes(path);
                     // The second page: the runs table's root, or an overflow page of the report.
                     std::fill(bytes.begin() + 4096, bytes.begin() + 4200, '\xff');
                     WriteBytes(path, bytes);
                   },
                   "is damaged"},
        RefusedRow{"Truncated",
                   [](const fs::path& path, const fs::path& climate) {
                     MakeJournal(path, climate);
                     fs::resize_file(path, fs::file_size(path) / 2);
                   },
                   "is damaged"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace weathergen
