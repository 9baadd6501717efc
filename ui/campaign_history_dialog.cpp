#include "ui/campaign_history_dialog.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "campaign/campaign_run.h"
#include "weather_db/number_text.h"

namespace weathergen {
namespace {

QStringList RowTexts(const JournalRun& run) {
  return {QString::number(run.number),
          QString::fromStdString(run.ran_at),
          QString::fromStdString(run.inputs.terrain_text),
          QString::fromStdString(std::string(TrimBlanks(run.inputs.month_text))),
          QString::fromStdString(run.inputs.days_text),
          QString::number(run.seed),
          QString::fromStdString(OutcomeSummary(run))};
}

}  // namespace

CampaignHistoryDialog::CampaignHistoryDialog(const QString& file,
                                             const std::vector<JournalRun>& runs, QWidget* parent)
    : QDialog(parent) {
  setObjectName("campaign_history");
  setWindowTitle(tr("History of %1").arg(QFileInfo(file).fileName()));

  const QStringList headings{tr("Run"),  tr("When (UTC)"), tr("Terrain"), tr("Month"),
                             tr("Days"), tr("Seed"),       tr("Outcome")};
  table_ = new QTableWidget(static_cast<int>(runs.size()), static_cast<int>(headings.size()), this);
  table_->setObjectName("campaign_runs");
  table_->setHorizontalHeaderLabels(headings);
  table_->verticalHeader()->hide();
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->horizontalHeader()->setStretchLastSection(true);
  int row = 0;
  for (const JournalRun& run : runs) {
    numbers_.push_back(run.number);
    int column = 0;
    for (const QString& text : RowTexts(run)) {
      table_->setItem(row, column++, new QTableWidgetItem(text));
    }
    ++row;
  }
  table_->resizeColumnsToContents();

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  show_ = buttons->addButton(tr("&Show Report"), QDialogButtonBox::AcceptRole);
  show_->setObjectName("show_run");
  show_->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(table_, &QTableWidget::itemSelectionChanged, this,
          &CampaignHistoryDialog::UpdateShowButton);
  connect(table_, &QTableWidget::cellDoubleClicked, this, &QDialog::accept);

  auto* layout = new QVBoxLayout(this);
  auto* hint = new QLabel(tr("Showing a run again leaves the weather the next run carries on "
                             "from as it is."),
                          this);
  hint->setWordWrap(true);
  layout->addWidget(table_);
  layout->addWidget(hint);
  layout->addWidget(buttons);
  resize(720, 360);

  // The latest run is the one most often looked back at.
  if (!runs.empty()) table_->selectRow(row - 1);
  UpdateShowButton();
}

std::optional<std::int64_t> CampaignHistoryDialog::chosen_run() const {
  const QList<QTableWidgetItem*> selected = table_->selectedItems();
  if (selected.isEmpty()) return std::nullopt;
  return numbers_[static_cast<std::size_t>(selected.front()->row())];
}

void CampaignHistoryDialog::UpdateShowButton() { show_->setEnabled(chosen_run().has_value()); }

}  // namespace weathergen
