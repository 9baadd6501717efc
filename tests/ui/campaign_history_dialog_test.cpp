#include "ui/campaign_history_dialog.h"

#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using weathergen::CampaignHistoryDialog;
using weathergen::JournalRun;
using weathergen::OutcomeKind;

namespace {

JournalRun RunOf(std::int64_t number, const char* terrain, const char* month, std::uint32_t seed,
                 OutcomeKind outcome) {
  JournalRun run;
  run.number = number;
  run.ran_at = "2026-12-22T07:14:59Z";
  run.inputs.terrain_text = terrain;
  run.inputs.month_text = month;
  run.inputs.days_text = "30";
  run.seed = seed;
  run.outcome = outcome;
  if (outcome == OutcomeKind::kError) {
    run.error_number = 13;
    run.error_text = "Type mismatch";
  }
  return run;
}

QStringList RowTexts(const QTableWidget& table, int row) {
  QStringList texts;
  for (int column = 0; column < table.columnCount(); ++column) {
    texts << table.item(row, column)->text();
  }
  return texts;
}

}  // namespace

class CampaignHistoryDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void listsEveryRunAndGivesThePickedOne();
  void emptyCampaignOffersNothingToShow();
};

void CampaignHistoryDialogTest::listsEveryRunAndGivesThePickedOne() {
  const std::vector<JournalRun> runs{
      RunOf(1, "Mountains", " 1  January", 7, OutcomeKind::kReport),
      RunOf(2, "At Sea", "12  December", 4294967295u, OutcomeKind::kBaselineFailure),
      RunOf(3, "Plains", " 2  February", 0, OutcomeKind::kError)};
  CampaignHistoryDialog dialog("/games/Saltmarsh.wgcampaign", runs);
  QVERIFY(dialog.windowTitle().contains("Saltmarsh.wgcampaign"));
  auto* table = dialog.findChild<QTableWidget*>("campaign_runs");
  QCOMPARE(table->rowCount(), 3);
  QCOMPARE(RowTexts(*table, 0), QStringList({"1", "2026-12-22T07:14:59Z", "Mountains", "1  January",
                                             "30", "7", "report"}));
  QCOMPARE(RowTexts(*table, 1).last(), "baseline failure");
  QCOMPARE(RowTexts(*table, 1).at(5), "4294967295");
  QCOMPARE(RowTexts(*table, 2).last(), "error 13: Type mismatch");

  // The latest run is offered first; another row picked is the one given.
  QCOMPARE(dialog.chosen_run(), std::optional<std::int64_t>(3));
  table->selectRow(0);
  QCOMPARE(dialog.chosen_run(), std::optional<std::int64_t>(1));
  auto* show = dialog.findChild<QPushButton*>("show_run");
  QVERIFY(show->isEnabled());
  dialog.show();
  QTest::mouseClick(show, Qt::LeftButton);
  QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void CampaignHistoryDialogTest::emptyCampaignOffersNothingToShow() {
  CampaignHistoryDialog dialog("c.wgcampaign", {});
  QCOMPARE(dialog.chosen_run(), std::nullopt);
  QVERIFY(!dialog.findChild<QPushButton*>("show_run")->isEnabled());
}

QTEST_MAIN(CampaignHistoryDialogTest)
#include "campaign_history_dialog_test.moc"
