#include <QRadioButton>
#include <QTest>

#include "tests/ui/main_window_fixture.h"

using weathergen::testing::AsCliReport;
using weathergen::testing::BundledDatabase;
using weathergen::testing::MainWindowOnFixture;
using weathergen::testing::RunProgram;

class MainWindowSeedTest : public QObject {
  Q_OBJECT

 private slots:
  void seededRunOfAFreshWindowIsTheCommandLinesReport_data();
  void seededRunOfAFreshWindowIsTheCommandLinesReport();
};

void MainWindowSeedTest::seededRunOfAFreshWindowIsTheCommandLinesReport_data() {
  QTest::addColumn<QString>("terrain");
  QTest::addColumn<QString>("month");
  QTest::addColumn<QString>("days");
  QTest::addColumn<QString>("current");  // the option button picked, or none
  QTest::addColumn<uint>("seed");
  QTest::addColumn<QStringList>("cli_args");

  QTest::addRow("start-up inputs") << ""
                                   << ""
                                   << "30"
                                   << "" << 7u << QStringList{};
  QTest::addRow("Mountains in January")
      << "Mountains"
      << " 1  January"
      << "30"
      << "" << 7u << QStringList{"--terrain", "Mountains", "--month", "1"};
  QTest::addRow("a swamp for a year")
      << "Marsh or swamp"
      << " 8  August"
      << "365"
      << "" << 4294967295u
      << QStringList{"--terrain", "Marsh or swamp", "--month", "8", "--days", "365"};
  QTest::addRow("at sea on a warm current")
      << "At Sea"
      << "12  December"
      << "60"
      << "rb_cold_1" << 0u
      << QStringList{"--terrain", "At Sea", "--month", "12", "--days", "60", "--current", "warm"};
}

void MainWindowSeedTest::seededRunOfAFreshWindowIsTheCommandLinesReport() {
  QFETCH(QString, terrain);
  QFETCH(QString, month);
  QFETCH(QString, days);
  QFETCH(QString, current);
  QFETCH(uint, seed);
  QFETCH(QStringList, cli_args);

  MainWindowOnFixture fixture(BundledDatabase{});
  QVERIFY(fixture.Load());
  QVERIFY(fixture.ShowAndActivate());
  if (!terrain.isEmpty()) fixture.Pick("cbx_terrain", terrain);
  if (!month.isEmpty()) fixture.Pick("cbx_month", month);
  fixture.TypeInto("ef_days", days);
  if (!current.isEmpty()) {
    QTest::mouseClick(fixture.Find<QRadioButton>(qPrintable(current)), Qt::LeftButton);
  }
  fixture.GenerateWithSeed(seed);

  const QString folder = QString::fromStdString(fixture.database_path.parent_path().string());
  const QByteArray cli_report = RunProgram(
      WEATHERGEN_CLI_BINARY, cli_args + QStringList{"--seed", QString::number(seed)}, folder);
  QVERIFY(cli_report.size() > 100);
  QCOMPARE(AsCliReport(fixture.ReportBoxText()), cli_report);
}

QTEST_MAIN(MainWindowSeedTest)
#include "main_window_seed_test.moc"
