#include <QSortFilterProxyModel>
#include <QTest>
#include <variant>

#include "generator/generate.h"
#include "generator/random_source.h"
#include "generator/start_up.h"
#include "ui/overview/day_chart.h"
#include "ui/overview/day_table_model.h"
#include "ui/overview/overview_window.h"
#include "ui/overview/precip_kind.h"

using weathergen::DayTableModel;
using weathergen::OverviewWindow;
using weathergen::RecordSpell;
using weathergen::Report;

class OverviewRunTest : public QObject {
  Q_OBJECT

 private slots:
  // A year on the bundled database: the chart and the table hold what the run recorded.
  void ChartAndTableHoldTheRunsRecords() {
    weathergen::DataSource source;
    source.SetDatabaseName(WEATHERGEN_BUNDLED_DATABASE);
    weathergen::WeatherState weather;
    const auto terrains = weathergen::LoadTerrainList(source, weather);
    const auto months = weathergen::LoadMonthList(source, weather);
    weathergen::GenerateInputs inputs;
    inputs.terrain_text = terrains.at(weathergen::kStartTerrainIndex);
    inputs.month_text = months.front();
    inputs.days_text = "365";
    weathergen::MersenneRandom random(11);
    const weathergen::RunOutcome outcome = Generate(source, weather, random, inputs);
    const auto* report = std::get_if<Report>(&outcome);
    QVERIFY(report != nullptr);
    const auto& records = report->records.days;
    QCOMPARE(records.size(), 365u);

    OverviewWindow window;
    window.ShowRun(*report);
    const auto& days = window.chart().days();
    QCOMPARE(days.size(), records.size());
    const QAbstractItemModel& table = window.sorted_days();
    QCOMPARE(table.rowCount(), 365);
    int wet_days = 0;
    int record_days = 0;
    for (std::size_t index = 0; index < records.size(); ++index) {
      const auto& record = records[index];
      const int row = static_cast<int>(index);
      QCOMPARE(days[index].high, static_cast<int>(record.high));
      QCOMPARE(days[index].low, static_cast<int>(record.low));
      QCOMPARE(days[index].record, record.record);
      QCOMPARE(table.index(row, DayTableModel::kHigh).data().toInt(), record.high);
      QCOMPARE(table.index(row, DayTableModel::kSky).data().toString(),
               QString::fromStdString(record.sky));
      if (record.precipitation) {
        ++wet_days;
        QCOMPARE(days[index].precip_hours, weathergen::PrecipHoursOfDay(*record.precipitation));
        QCOMPARE(table.index(row, DayTableModel::kPrecipitation).data().toString(),
                 QString::fromStdString(record.precipitation->type));
      } else {
        QVERIFY(!days[index].precip.has_value());
      }
      if (record.record != RecordSpell::kNone) ++record_days;
    }
    // The year has both, so the comparisons above met them.
    QVERIFY(wet_days > 0);
    QVERIFY(record_days > 0);
  }
};

QTEST_MAIN(OverviewRunTest)
#include "overview_run_test.moc"
