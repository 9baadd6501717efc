#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "campaign/journal_run.h"

namespace weathergen {

class SqliteConnection;

/// A campaign's journal file: its runs in order, each appended whole or not at all. Opening it
/// writes nothing; a file that does not exist yet is a new campaign, made by its first append.
class CampaignJournal {
 public:
  /// Checks the journal at `path` without writing to it. JournalError when it is the climate
  /// database `climate_database`, not a journal, a journal of a newer layout, or damaged, or
  /// when it does not exist and its folder does not either.
  static CampaignJournal Open(const std::filesystem::path& path,
                              const std::filesystem::path& climate_database);

  CampaignJournal(CampaignJournal&&) noexcept;
  CampaignJournal& operator=(CampaignJournal&&) noexcept;
  ~CampaignJournal();

  const std::filesystem::path& path() const { return path_; }
  /// True for a campaign whose file its first run has yet to make.
  bool is_new() const { return connection_ == nullptr; }

  /// The number of the last run; 0 for a new campaign.
  std::int64_t last_run_number() const;
  /// The last run, whole; none for a new campaign.
  std::optional<JournalRun> LastRun() const;
  /// Run `number`, whole; none when the journal has no such run.
  std::optional<JournalRun> Run(std::int64_t number) const;
  /// Every run in order, without their reports and records.
  std::vector<JournalRun> History() const;

  /// Appends `run` as the run after run `previous` (0 for the first) in one transaction written
  /// through to the disk, and returns its number. When another program has appended since
  /// `previous`, nothing is written and JournalError tells so.
  std::int64_t Append(const JournalRun& run, std::int64_t previous);

 private:
  explicit CampaignJournal(std::filesystem::path path);
  void CreateWithFirstRun(const JournalRun& run);

  std::filesystem::path path_;
  std::unique_ptr<SqliteConnection> connection_;  // none until the file exists
};

}  // namespace weathergen
