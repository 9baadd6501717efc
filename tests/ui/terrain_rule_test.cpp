#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "tests/ui/window_fixture.h"

using weathergen::testing::MildMonthRow;
using weathergen::testing::TerrainRows;
using weathergen::testing::WindowOnFixture;

class TerrainRuleTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void eachTerrainShowsItsInputs_data();
  void eachTerrainShowsItsInputs();
  void elevationIsPutBackEachTimeMountainsIsPicked();
  void hiddenCurrentKeepsItsSelection();

 private:
  bool ElevationShown() const {
    return fixture_->Find<QLabel>("st_thousands")->isVisible() &&
           fixture_->Find<QLineEdit>("ef_thousands")->isVisible();
  }
  bool CurrentShown() const {
    return fixture_->Find<QLabel>("st_cold")->isVisible() &&
           fixture_->Find<QRadioButton>("rb_cold_0")->isVisible() &&
           fixture_->Find<QRadioButton>("rb_cold_1")->isVisible() &&
           fixture_->Find<QRadioButton>("rb_cold_2")->isVisible();
  }
  bool AnyTerrainInputShown() const {
    for (const char* name : {"st_thousands", "ef_thousands", "st_cold", "rb_cold_0", "rb_cold_1",
                             "rb_cold_2"}) {
      if (fixture_->Find<QWidget>(name)->isVisible()) return true;
    }
    return false;
  }
  QRadioButton* Current(int index) const {
    return fixture_->Find<QRadioButton>(("rb_cold_" + std::to_string(index)).c_str());
  }

  std::unique_ptr<WindowOnFixture> fixture_;
};

void TerrainRuleTest::init() {
  // " Mountains" sorts first and "Mountains" fourth, which start-up selects.
  fixture_ = std::make_unique<WindowOnFixture>(
      TerrainRows({" Mountains", "At Sea", "Desert", "Mountains", "Plains", "Seacoast",
                   "Seacoast "}) +
      MildMonthRow(1, "January"));
  QVERIFY(fixture_->Load());
  QVERIFY(fixture_->ShowAndActivate());
}

void TerrainRuleTest::cleanup() { fixture_.reset(); }

void TerrainRuleTest::eachTerrainShowsItsInputs_data() {
  QTest::addColumn<QString>("terrain");
  QTest::addColumn<bool>("elevation_shown");
  QTest::addColumn<bool>("current_shown");

  QTest::addRow("Mountains") << "Mountains" << true << false;
  QTest::addRow("Seacoast") << "Seacoast" << false << true;
  QTest::addRow("At Sea") << "At Sea" << false << true;
  QTest::addRow("Desert") << "Desert" << false << false;
  // The rule compares the list text as it stands, blanks included.
  QTest::addRow("blank before Mountains") << " Mountains" << false << false;
  QTest::addRow("blank after Seacoast") << "Seacoast " << false << false;
}

void TerrainRuleTest::eachTerrainShowsItsInputs() {
  QFETCH(QString, terrain);
  QFETCH(bool, elevation_shown);
  QFETCH(bool, current_shown);

  // From a sea terrain, so that every row has to hide what was shown before.
  fixture_->Pick("cbx_terrain", "Seacoast");
  QVERIFY(CurrentShown());
  fixture_->Pick("cbx_terrain", terrain);

  QCOMPARE(ElevationShown(), elevation_shown);
  QCOMPARE(CurrentShown(), current_shown);
  if (!elevation_shown && !current_shown) QVERIFY(!AnyTerrainInputShown());
}

void TerrainRuleTest::elevationIsPutBackEachTimeMountainsIsPicked() {
  QVERIFY(ElevationShown());
  fixture_->TypeInto("ef_thousands", "5");

  fixture_->Pick("cbx_terrain", "Desert");
  QVERIFY(!AnyTerrainInputShown());
  // Hiding does not clear.
  QCOMPARE(fixture_->Find<QLineEdit>("ef_thousands")->text(), "5");

  fixture_->Pick("cbx_terrain", "Mountains");
  QVERIFY(ElevationShown());
  QCOMPARE(fixture_->Find<QLineEdit>("ef_thousands")->text(), "1");
}

void TerrainRuleTest::hiddenCurrentKeepsItsSelection() {
  fixture_->Pick("cbx_terrain", "Seacoast");
  QVERIFY(Current(0)->isChecked());
  QTest::mouseClick(Current(1), Qt::LeftButton);
  QVERIFY(Current(1)->isChecked());
  QVERIFY(!Current(0)->isChecked());

  fixture_->Pick("cbx_terrain", "Mountains");
  QVERIFY(!CurrentShown());
  QVERIFY(ElevationShown());
  QCOMPARE(fixture_->Find<QLineEdit>("ef_thousands")->text(), "1");
  QVERIFY(Current(1)->isChecked());

  // Showing the current again starts it from Cold, which clears Warm.
  fixture_->Pick("cbx_terrain", "At Sea");
  QVERIFY(Current(0)->isChecked());
  QVERIFY(!Current(1)->isChecked());
  QVERIFY(!Current(2)->isChecked());
}

QTEST_MAIN(TerrainRuleTest)
#include "terrain_rule_test.moc"
