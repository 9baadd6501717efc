#include "campaign/campaign_journal.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <limits>
#include <random>
#include <system_error>

#include "campaign/journal_error.h"
#include "campaign/journal_header.h"
#include "campaign/journal_schema.h"
#include "campaign/sqlite_connection.h"

namespace weathergen {

const char* OutcomeName(OutcomeKind kind) {
  switch (kind) {
    case OutcomeKind::kReport:
      return "report";
    case OutcomeKind::kBaselineFailure:
      return "baseline failure";
    case OutcomeKind::kError:
      break;
  }
  return "error";
}

namespace {

OutcomeKind OutcomeFromText(const std::string& text) {
  for (const OutcomeKind kind : {OutcomeKind::kReport, OutcomeKind::kBaselineFailure}) {
    if (text == OutcomeName(kind)) return kind;
  }
  return OutcomeKind::kError;
}

void BindRun(SqliteStatement& insert, const JournalRun& run) {
  const GenerateInputs& in = run.inputs;
  insert.Bind(1, run.number)
      .Bind(2, run.ran_at)
      .Bind(3, run.database)
      .Bind(4, in.terrain_text)
      .Bind(5, in.month_text)
      .Bind(6, in.latitude_text)
      .Bind(7, in.days_text)
      .Bind(8, in.elevation_text)
      .Bind(9, std::int64_t{in.cold})
      .Bind(10, std::int64_t{in.warm})
      .Bind(11, std::int64_t{run.seed})
      .Bind(12, OutcomeName(run.outcome))
      .Bind(17, run.first_campaign_day)
      .Bind(18, run.days_reported);
  if (run.outcome == OutcomeKind::kError) {
    insert.Bind(13, run.error_number).Bind(14, run.error_text);
  }
  if (run.outcome == OutcomeKind::kReport) {
    insert.Bind(15, run.report);
    if (!run.records_json.empty()) insert.Bind(16, run.records_json);
  }
  int column = kFirstStateColumn + 1;  // bind positions count from 1
  for (const StateTextColumn& text : kStateTextColumns) {
    insert.Bind(column++, run.state_after.*text.field);
  }
  for (const StateNumberColumn& number : kStateNumberColumns) {
    insert.Bind(column++, std::int64_t{run.state_after.*number.field});
  }
}

JournalRun ReadRun(const SqliteStatement& row) {
  JournalRun run;
  GenerateInputs& in = run.inputs;
  run.number = row.Integer(0);
  run.ran_at = row.Text(1);
  run.database = row.Text(2);
  in.terrain_text = row.Text(3);
  in.month_text = row.Text(4);
  in.latitude_text = row.Text(5);
  in.days_text = row.Text(6);
  in.elevation_text = row.Text(7);
  in.cold = row.Integer(8) != 0;
  in.warm = row.Integer(9) != 0;
  run.seed = static_cast<std::uint32_t>(row.Integer(10));
  run.outcome = OutcomeFromText(row.Text(11));
  run.error_number = static_cast<std::int32_t>(row.Integer(12));
  run.error_text = row.Text(13);
  run.report = row.Text(14);
  run.records_json = row.Text(15);
  run.first_campaign_day = static_cast<std::int32_t>(row.Integer(16));
  run.days_reported = static_cast<std::int32_t>(row.Integer(17));
  int column = kFirstStateColumn;
  for (const StateTextColumn& text : kStateTextColumns) {
    run.state_after.*text.field = row.Text(column++);
  }
  for (const StateNumberColumn& number : kStateNumberColumns) {
    run.state_after.*number.field = static_cast<Int16>(row.Integer(column++));
  }
  return run;
}

// Every page is read and the table is the one this program writes, so damage shows now rather
// than halfway through a later read.
void CheckReadable(SqliteConnection& connection) {
  SqliteStatement check(connection, "PRAGMA quick_check");
  while (check.Step()) {
    if (check.Text(0) != "ok") {
      throw JournalError("the campaign journal " + connection.path() + " is damaged (" +
                         check.Text(0) + "); it was left as it is");
    }
  }
  SqliteStatement(connection, kSelectRunsSql);
}

// The runs `first` to `last` in order, with or without their reports and records.
std::vector<JournalRun> SelectRuns(SqliteConnection& connection, std::int64_t first,
                                   std::int64_t last, bool with_reports) {
  SqliteStatement select(connection, kSelectRunsSql);
  select.Bind(1, first).Bind(2, last).Bind(3, std::int64_t{with_reports});
  std::vector<JournalRun> runs;
  while (select.Step()) runs.push_back(ReadRun(select));
  return runs;
}

void InsertRun(SqliteConnection& connection, const JournalRun& run) {
  SqliteStatement insert(connection, kInsertRunSql);
  BindRun(insert, run);
  insert.Step();
}

// A new empty file of a name of its own in `folder`, made with the permissions any new file of
// the user gets (mkstemp's would be private to the user).
std::string CreateBesideFile(const std::filesystem::path& folder,
                             const std::filesystem::path& path) {
  std::random_device entropy;
  for (int attempt = 0;; ++attempt) {
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, ".%08x", static_cast<unsigned>(entropy()));
    const std::string name = (folder / ("." + path.filename().string() + suffix)).string();
    const int descriptor = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor >= 0) {
      ::close(descriptor);
      return name;
    }
    if (errno != EEXIST || attempt == 100) {
      throw JournalError("cannot create the campaign journal " + path.string() + ": " +
                         std::generic_category().message(errno));
    }
  }
}

// Makes a rename into the folder last across a power cut.
void SyncFolder(const std::filesystem::path& folder) {
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (descriptor < 0) return;
  ::fsync(descriptor);
  ::close(descriptor);
}

// The single-file mode: a journal at rest is one file, reading it writes nothing beside it, and
// it works on any file system. With synchronous FULL a commit is on the disk when it returns.
void SetDurableWrites(SqliteConnection& connection) {
  connection.Execute("PRAGMA journal_mode = DELETE");
  connection.Execute("PRAGMA synchronous = FULL");
}

}  // namespace

CampaignJournal::CampaignJournal(std::filesystem::path path) : path_(std::move(path)) {}
CampaignJournal::CampaignJournal(CampaignJournal&&) noexcept = default;
CampaignJournal& CampaignJournal::operator=(CampaignJournal&&) noexcept = default;
CampaignJournal::~CampaignJournal() = default;

CampaignJournal CampaignJournal::Open(const std::filesystem::path& path,
                                      const std::filesystem::path& climate_database) {
  CampaignJournal journal(path);
  std::error_code error;
  if (std::filesystem::equivalent(path, climate_database, error)) {
    throw JournalError(path.string() +
                       " is the climate database, which is never written; a campaign journal is "
                       "a file of its own");
  }
  const auto status = std::filesystem::status(path, error);
  if (status.type() == std::filesystem::file_type::not_found) {
    const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
    if (!std::filesystem::is_directory(folder, error)) {
      throw JournalError("cannot start the campaign journal " + path.string() + ": the folder " +
                         folder.string() + " does not exist");
    }
    return journal;
  }
  if (!std::filesystem::is_regular_file(status)) {
    throw JournalError(path.string() + " is not a campaign journal; it was left as it is");
  }
  CheckJournalHeader(path);
  journal.connection_ =
      std::make_unique<SqliteConnection>(path.string(), SqliteConnection::Access::kReadWrite);
  CheckReadable(*journal.connection_);
  return journal;
}

std::int64_t CampaignJournal::last_run_number() const {
  if (!connection_) return 0;
  SqliteStatement last(*connection_, kLastRunNumberSql);
  return last.Step() ? last.Integer(0) : 0;
}

std::optional<JournalRun> CampaignJournal::LastRun() const { return Run(last_run_number()); }

std::optional<JournalRun> CampaignJournal::Run(std::int64_t number) const {
  if (!connection_) return std::nullopt;
  std::vector<JournalRun> runs = SelectRuns(*connection_, number, number, true);
  if (runs.empty()) return std::nullopt;
  return std::move(runs.front());
}

std::vector<JournalRun> CampaignJournal::History() const {
  if (!connection_) return {};
  return SelectRuns(*connection_, 1, std::numeric_limits<std::int64_t>::max(), false);
}

std::int64_t CampaignJournal::Append(const JournalRun& run, std::int64_t previous) {
  JournalRun numbered = run;
  numbered.number = previous + 1;
  if (!connection_) {
    if (previous != 0) throw JournalError("the campaign journal " + path_.string() + " is gone");
    CreateWithFirstRun(numbered);
    return numbered.number;
  }
  SqliteConnection& connection = *connection_;
  SetDurableWrites(connection);
  // IMMEDIATE takes the write lock before the check, so no other program can append between
  // the check and the insert.
  connection.Execute("BEGIN IMMEDIATE");
  try {
    if (last_run_number() != previous) {
      throw JournalError("another program added a run to the campaign journal " + path_.string() +
                         " meanwhile; this run was not added, run it again");
    }
    InsertRun(connection, numbered);
    connection.Execute("COMMIT");
  } catch (...) {
    connection.RollBack();
    throw;
  }
  return numbered.number;
}

// A new journal is made whole beside its place and then linked into it, so that no program ever
// sees a journal without its first run, and a crash leaves at most a stray file beside it.
void CampaignJournal::CreateWithFirstRun(const JournalRun& run) {
  const std::filesystem::path folder = path_.parent_path().empty() ? "." : path_.parent_path();
  const std::string temporary = CreateBesideFile(folder, path_);
  try {
    {
      SqliteConnection connection(temporary, SqliteConnection::Access::kReadWrite);
      SetDurableWrites(connection);
      connection.Execute("BEGIN IMMEDIATE");
      connection.Execute(kCreateJournalSql);
      InsertRun(connection, run);
      connection.Execute("COMMIT");
    }
    // link() refuses an existing name, where rename() would replace another program's journal;
    // on file systems without links the name is checked just before the rename instead.
    if (::link(temporary.c_str(), path_.c_str()) != 0) {
      int link_error = errno;
      if (link_error != EEXIST) {
        std::error_code error;
        if (std::filesystem::exists(path_, error)) {
          link_error = EEXIST;
        } else if (::rename(temporary.c_str(), path_.c_str()) == 0) {
          link_error = 0;
        }
      }
      if (link_error == EEXIST) {
        throw JournalError("another program created the campaign journal " + path_.string() +
                           " meanwhile; this run was not added, run it again");
      }
      if (link_error != 0) {
        throw JournalError("cannot create the campaign journal " + path_.string() + ": " +
                           std::generic_category().message(link_error));
      }
    }
  } catch (...) {
    ::unlink(temporary.c_str());
    throw;
  }
  ::unlink(temporary.c_str());
  SyncFolder(folder);
  connection_ =
      std::make_unique<SqliteConnection>(path_.string(), SqliteConnection::Access::kReadWrite);
}

}  // namespace weathergen
