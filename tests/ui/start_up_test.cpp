#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "tests/ui/window_fixture.h"

using weathergen::testing::MildMonthRow;
using weathergen::testing::TerrainRows;
using weathergen::testing::WindowOnFixture;

class StartUpTest : public QObject {
  Q_OBJECT

 private slots:
  void fourthTerrainIsSelectedWithItsInputs_data();
  void fourthTerrainIsSelectedWithItsInputs();
  void monthEntriesHoldTheirNumbersInTwoCharacters();
  void failureIsReportedWithTheDatabasePath_data();
  void failureIsReportedWithTheDatabasePath();
};

void StartUpTest::fourthTerrainIsSelectedWithItsInputs_data() {
  QTest::addColumn<QStringList>("terrains");  // in the order the rows are inserted
  QTest::addColumn<QString>("fourth");
  QTest::addColumn<bool>("elevation_shown");
  QTest::addColumn<bool>("current_shown");

  // Inserted out of order: the list follows the terrain names, not the rows.
  QTest::addRow("Mountains") << QStringList{"Mountains", "Plains", "Desert", "Arctic", "Forest"}
                             << "Mountains" << true << false;
  QTest::addRow("Seacoast") << QStringList{"Seacoast", "Arctic", "Plains", "Desert"} << "Seacoast"
                            << false << true;
  QTest::addRow("At Sea") << QStringList{"At Sea", "Arid", "Arctic", "Ash", "Plains"} << "At Sea"
                          << false << true;
  QTest::addRow("other terrain") << QStringList{"Plains", "Forest", "Desert", "Arctic", "Swamp"}
                                 << "Plains" << false << false;
}

void StartUpTest::fourthTerrainIsSelectedWithItsInputs() {
  QFETCH(QStringList, terrains);
  QFETCH(QString, fourth);
  QFETCH(bool, elevation_shown);
  QFETCH(bool, current_shown);

  WindowOnFixture fixture(TerrainRows(terrains) + MildMonthRow(1, "January"));
  QVERIFY(fixture.Load());
  QVERIFY(fixture.messages.empty());

  auto* terrain = fixture.Find<QComboBox>("cbx_terrain");
  QCOMPARE(terrain->count(), terrains.size());
  QCOMPARE(terrain->currentIndex(), 3);
  QCOMPARE(terrain->currentText(), fourth);
  for (int index = 1; index < terrain->count(); ++index) {
    QVERIFY(terrain->itemText(index - 1) < terrain->itemText(index));
  }

  QCOMPARE(!fixture.Find<QLabel>("st_thousands")->isHidden(), elevation_shown);
  QCOMPARE(!fixture.Find<QLineEdit>("ef_thousands")->isHidden(), elevation_shown);
  QCOMPARE(fixture.Find<QLineEdit>("ef_thousands")->text(), elevation_shown ? "1" : "");
  QCOMPARE(!fixture.Find<QLabel>("st_cold")->isHidden(), current_shown);
  for (const char* name : {"rb_cold_0", "rb_cold_1", "rb_cold_2"}) {
    QCOMPARE(!fixture.Find<QRadioButton>(name)->isHidden(), current_shown);
  }
  QCOMPARE(fixture.Find<QRadioButton>("rb_cold_0")->isChecked(), current_shown);
  QVERIFY(!fixture.Find<QRadioButton>("rb_cold_1")->isChecked());
  QVERIFY(!fixture.Find<QRadioButton>("rb_cold_2")->isChecked());

  QCOMPARE(QString::fromStdString(fixture.window.weather().app_dir),
           QString::fromStdString(fixture.database.folder().string()));
}

void StartUpTest::monthEntriesHoldTheirNumbersInTwoCharacters() {
  WindowOnFixture fixture(TerrainRows({"Arctic", "Desert", "Forest", "Plains"}) +
                          MildMonthRow(12, "December") + MildMonthRow(1, "January") +
                          MildMonthRow(9, "September") + MildMonthRow(10, "October"));
  QVERIFY(fixture.Load());

  auto* month = fixture.Find<QComboBox>("cbx_month");
  QCOMPARE(month->count(), 4);
  QCOMPARE(month->itemText(0), " 1  January");
  QCOMPARE(month->itemText(1), " 9  September");
  QCOMPARE(month->itemText(2), "10  October");
  QCOMPARE(month->itemText(3), "12  December");
  QCOMPARE(month->currentIndex(), 0);
  QCOMPARE(month->currentText(), " 1  January");
}

void StartUpTest::failureIsReportedWithTheDatabasePath_data() {
  QTest::addColumn<QString>("rows");  // empty: no database file at all
  QTest::addColumn<QString>("report_start");

  const auto four_terrains = TerrainRows({"Arctic", "Desert", "Forest", "Plains"});
  QTest::addRow("missing database") << "" << "Error 3024: ";
  QTest::addRow("missing table")
      << QString::fromStdString(four_terrains + "DROP TABLE BASELINE;") << "Error 3078: ";
  QTest::addRow("three terrains")
      << QString::fromStdString(TerrainRows({"Arctic", "Desert", "Forest"}) +
                                MildMonthRow(1, "January"))
      << "Error 380: Invalid property value";
  QTest::addRow("null terrain name")
      << QString::fromStdString(four_terrains + MildMonthRow(1, "January") +
                                "INSERT INTO TERRAIN_EFFECTS VALUES (NULL, '0', 0, '0');")
      << "Error 94: Invalid use of Null";
  QTest::addRow("null month name")
      << QString::fromStdString(four_terrains + MildMonthRow(1, "January") +
                                "UPDATE BASELINE SET month_name = NULL;")
      << "Error 94: Invalid use of Null";
  QTest::addRow("no month") << QString::fromStdString(four_terrains)
                            << "Error 380: Invalid property value";
}

void StartUpTest::failureIsReportedWithTheDatabasePath() {
  QFETCH(QString, rows);
  QFETCH(QString, report_start);

  WindowOnFixture fixture(rows.toStdString());
  if (rows.isEmpty()) std::filesystem::remove(fixture.database.path());
  QVERIFY(!fixture.Load());

  QCOMPARE(fixture.messages.size(), 1u);
  const auto& message = fixture.messages.front().message;
  QCOMPARE(message.kind, weathergen::UserMessage::Kind::kError);
  QVERIFY2(message.text.startsWith(report_start), qPrintable(message.text));
  QVERIFY2(message.text.contains(QString::fromStdString(fixture.database.path())),
           qPrintable(message.text));
  // Start-up stops at the failing step: the month list is never filled.
  QCOMPARE(fixture.Find<QComboBox>("cbx_month")->count(), 0);
}

QTEST_MAIN(StartUpTest)
#include "start_up_test.moc"
