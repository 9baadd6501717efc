#include "ui/overview/run_totals.h"

#include <QTest>
#include <optional>

#include "tests/ui/overview/run_fixture.h"

using weathergen::DayRecord;
using weathergen::DayRecords;
using weathergen::RecordSpell;
using weathergen::RunTotals;
using weathergen::testing::FixtureDay;
using weathergen::testing::WetDay;

namespace {

DayRecord Record(DayRecord day, RecordSpell spell) {
  day.record = spell;
  day.record_days_left = 1;
  return day;
}

DayRecords Days(std::vector<DayRecord> days) {
  DayRecords records;
  records.days = std::move(days);
  return records;
}

constexpr int kNone = -1;

int IndexOr(const std::optional<std::size_t>& day) { return day ? static_cast<int>(*day) : kNone; }

}  // namespace

Q_DECLARE_METATYPE(DayRecords)

class RunTotalsTest : public QObject {
  Q_OBJECT

 private slots:
  void TotalsOfAHandMadeRun_data() {
    QTest::addColumn<DayRecords>("records");
    QTest::addColumn<double>("mean_high");
    QTest::addColumn<double>("mean_low");
    QTest::addColumn<int>("warmest");
    QTest::addColumn<int>("coldest");
    QTest::addColumn<int>("wet_days");
    QTest::addColumn<double>("wet_share");
    QTest::addColumn<int>("longest_dry_spell");
    QTest::addColumn<int>("record_days");
    QTest::addColumn<int>("windiest");

    // Dry, wet, dry, dry, dry, wet, wet, dry: the longest dry spell is the middle three days.
    QTest::addRow("mixed week") << Days({FixtureDay(70, 50, 4), WetDay(64, 52, "Rain", 6),
                                         Record(FixtureDay(90, 61, 12), RecordSpell::kHigh),
                                         FixtureDay(72, 48, 30),
                                         Record(FixtureDay(40, -5, 8), RecordSpell::kLow),
                                         WetDay(60, 40, "Hail", 2), WetDay(58, 39, "Fog", 30),
                                         FixtureDay(66, 44, 9)})
                                << 65.0 << 41.125 << 2 << 4 << 3 << 0.375 << 3 << 2 << 3;
    QTest::addRow("all dry") << Days({FixtureDay(50, 30), FixtureDay(52, 31), FixtureDay(54, 32)})
                             << 52.0 << 31.0 << 2 << 0 << 0 << 0.0 << 3 << 0 << 0;
    QTest::addRow("all wet") << Days({WetDay(50, 30, "Rain", 4), WetDay(51, 29, "Snow", 24)})
                             << 50.5 << 29.5 << 1 << 1 << 2 << 1.0 << 0 << 0 << 0;
    // Equal highs, lows and winds: the first day that reaches them is named.
    QTest::addRow("ties go to the earliest day")
        << Days({FixtureDay(60, 40, 7), FixtureDay(80, 30, 9), FixtureDay(80, 30, 9)}) << 220.0 / 3
        << 100.0 / 3 << 1 << 1 << 0 << 0.0 << 3 << 0 << 1;
    QTest::addRow("below zero") << Days({FixtureDay(-3, -12, 0), FixtureDay(-8, -20, 2)}) << -5.5
                                << -16.0 << 0 << 1 << 0 << 0.0 << 2 << 0 << 1;
    QTest::addRow("no days") << DayRecords{} << 0.0 << 0.0 << kNone << kNone << 0 << 0.0 << 0 << 0
                             << kNone;
  }
  void TotalsOfAHandMadeRun() {
    QFETCH(DayRecords, records);
    QFETCH(double, mean_high);
    QFETCH(double, mean_low);
    QFETCH(int, warmest);
    QFETCH(int, coldest);
    QFETCH(int, wet_days);
    QFETCH(double, wet_share);
    QFETCH(int, longest_dry_spell);
    QFETCH(int, record_days);
    QFETCH(int, windiest);
    const RunTotals totals = weathergen::ComputeRunTotals(records);
    QCOMPARE(totals.days, records.days.size());
    QCOMPARE(totals.mean_high, mean_high);
    QCOMPARE(totals.mean_low, mean_low);
    QCOMPARE(IndexOr(totals.warmest), warmest);
    QCOMPARE(IndexOr(totals.coldest), coldest);
    QCOMPARE(static_cast<int>(totals.wet_days), wet_days);
    QCOMPARE(totals.wet_share, wet_share);
    QCOMPARE(static_cast<int>(totals.longest_dry_spell), longest_dry_spell);
    QCOMPARE(static_cast<int>(totals.record_days), record_days);
    QCOMPARE(IndexOr(totals.windiest), windiest);
  }
};

QTEST_APPLESS_MAIN(RunTotalsTest)
#include "run_totals_test.moc"
