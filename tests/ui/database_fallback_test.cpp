// Start-up from a folder without a database: the installed one is read, and the window says so.
#include <QComboBox>
#include <QTest>

#include "tests/support/fixture_database.h"
#include "tests/support/step_harness.h"
#include "tests/ui/window_fixture.h"

using weathergen::testing::FixtureDatabase;
using weathergen::testing::RowsWithFourthTerrain;
using weathergen::testing::SchemaSql;
using weathergen::testing::TemporaryFolder;
using weathergen::testing::WindowOnFixture;

// The databases below tell themselves apart by their fourth terrain.
class DatabaseFallbackTest : public QObject {
  Q_OBJECT

 private slots:
  void installedDatabaseServesAnyFolder();
  void currentDirectoryComesFirst();
  void withoutEitherTheLocalFileIsReported();
};

void DatabaseFallbackTest::installedDatabaseServesAnyFolder() {
  WindowOnFixture installed(RowsWithFourthTerrain("Installed"));
  TemporaryFolder elsewhere;
  QVERIFY(installed.window.Load(elsewhere.path().string(), installed.database.path()));
  QVERIFY(installed.messages.empty());
  QCOMPARE(installed.Find<QComboBox>("cbx_terrain")->currentText(), "Installed");
  // The current directory stays the window's app_dir; only the file read changed.
  QCOMPARE(installed.window.weather().app_dir, elsewhere.path().string());
  QCOMPARE(installed.window.database_path(), installed.database.path());
  QVERIFY2(installed.window.toolTip().contains(QString::fromStdString(installed.database.path())),
           qPrintable(installed.window.toolTip()));
}

void DatabaseFallbackTest::currentDirectoryComesFirst() {
  WindowOnFixture local(RowsWithFourthTerrain("Local"));
  FixtureDatabase installed(SchemaSql() + RowsWithFourthTerrain("Installed"));
  QVERIFY(local.window.Load(local.database.folder().string(), installed.path()));
  QCOMPARE(local.Find<QComboBox>("cbx_terrain")->currentText(), "Local");
  QCOMPARE(local.window.database_path(), local.database.path());
}

void DatabaseFallbackTest::withoutEitherTheLocalFileIsReported() {
  WindowOnFixture fixture(RowsWithFourthTerrain("Local"));
  TemporaryFolder empty;
  TemporaryFolder elsewhere;
  QVERIFY(!fixture.window.Load(empty.path().string(), elsewhere.path() / "VRD_Wthr.mdb"));
  const std::string local = (empty.path() / "VRD_Wthr.mdb").string();
  QCOMPARE(fixture.window.database_path(), local);
  QCOMPARE(fixture.messages.size(), std::size_t{1});
  QCOMPARE(
      fixture.messages[0].message.text,
      QStringLiteral("Error 3024: Could not find file '%1'.").arg(QString::fromStdString(local)));
}

QTEST_MAIN(DatabaseFallbackTest)
#include "database_fallback_test.moc"
