#pragma once

#include <QDialog>
#include <cstdint>
#include <optional>
#include <vector>

#include "campaign/journal_run.h"

class QPushButton;
class QTableWidget;

namespace weathergen {

/// Campaign > History…: a campaign's runs in order, one row each (number, when, terrain, month,
/// days, seed, outcome), from which the user picks one to show again.
class CampaignHistoryDialog : public QDialog {
 public:
  /// The runs of the campaign `file`, as CampaignJournal::History gives them.
  CampaignHistoryDialog(const QString& file, const std::vector<JournalRun>& runs,
                        QWidget* parent = nullptr);

  /// The number of the run in the selected row; none while no row is selected.
  std::optional<std::int64_t> chosen_run() const;

 private:
  void UpdateShowButton();

  std::vector<std::int64_t> numbers_;  // by row
  QTableWidget* table_ = nullptr;
  QPushButton* show_ = nullptr;
};

}  // namespace weathergen
