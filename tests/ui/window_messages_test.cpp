// The second line of the window's error messages: the input to fix, or where a database is.
#include <QLineEdit>
#include <QTest>

#include "tests/support/fixture_database.h"
#include "tests/ui/window_fixture.h"
#include "weather_db/installed_database.h"

using weathergen::UserMessage;
using weathergen::testing::MildMonthRow;
using weathergen::testing::TemporaryFolder;
using weathergen::testing::TerrainRows;
using weathergen::testing::WindowOnFixture;

namespace {

// "Mountains" sorts fourth and shows the elevation; "Forest" reads a null temperature.
std::string Rows() {
  // The rows go in as Desert, Hills, Forest, Mountains but sort as Desert, Forest, Hills,
  // Mountains. The last two are written out as SQL because they need special values: a null for
  // Forest and '*' for Mountains.
  return TerrainRows({"Desert", "Hills"}) +
         "INSERT INTO TERRAIN_EFFECTS VALUES ('Forest', NULL, 0, '0'), ('Mountains', '*', 0, "
         "'*');" +
         MildMonthRow(1, "January");
}

}  // namespace

// Both tests read the messages the fixture collected: one after a click on Generate, the other
// after a Load() that fails. In each case the error must give exactly one message.
class WindowMessagesTest : public QObject {
  Q_OBJECT

 private slots:
  void runErrorNamesTheInputToFix_data();
  void runErrorNamesTheInputToFix();
  void startUpFailureNamesTheDatabaseOnce_data();
  void startUpFailureNamesTheDatabaseOnce();
};

void WindowMessagesTest::runErrorNamesTheInputToFix_data() {
  QTest::addColumn<QString>("terrain");
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("first_line");
  QTest::addColumn<QString>("second_line");

  // 40000 is above 32767, the largest 16-bit signed integer, hence the overflow.
  QTest::addRow("days") << "Mountains"
                        << "ef_days"
                        << "40000"
                        << "Error 6: Overflow"
                        << "Days takes a whole number of days from 1 to 32767.";
  // The first line is the same as for the days, so the second line is what tells the user which
  // box to correct.
  QTest::addRow("latitude") << "Mountains"
                            << "ef_latitude"
                            << "99999"
                            << "Error 6: Overflow"
                            << "Latitude takes degrees north or south of the equator, a number "
                               "from -90 to 90.";
  // This row needs Mountains, the terrain under which the elevation box is shown.
  QTest::addRow("elevation") << "Mountains"
                             << "ef_thousands"
                             << ""
                             << "Error 13: Type mismatch"
                             << "Elevation in 1000's of feet takes thousands of feet as a number "
                                "alone, such as 2 or 2.5, from -6000 to 6000.";
  // A null temperature of the database's is no input's fault: no second line.
  QTest::addRow("database figure") << "Forest"
                                   << "ef_days"
                                   << "2"
                                   << "Error 94: Invalid use of Null"
                                   << "";
}

void WindowMessagesTest::runErrorNamesTheInputToFix() {
  QFETCH(QString, terrain);
  QFETCH(QString, box);
  QFETCH(QString, text);
  QFETCH(QString, first_line);
  QFETCH(QString, second_line);

  WindowOnFixture fixture(Rows());
  QVERIFY(fixture.Load());
  QVERIFY(fixture.ShowAndActivate());
  // The Mountains rows pick nothing and rely on Load() leaving that terrain selected. If the
  // initial selection changes, they would run with another terrain.
  if (terrain != "Mountains") fixture.Pick("cbx_terrain", terrain);
  // A small valid day count goes in first, so the row's own text is the one bad input. When the
  // row's box is ef_days, the next line replaces this value.
  fixture.TypeInto("ef_days", "2");
  fixture.TypeInto(box.toUtf8().constData(), text);
  fixture.ClickGenerate();

  // QCOMPARE leaves the test on a mismatch, so messages[0] is read only when there is exactly one
  // message.
  QCOMPARE(fixture.messages.size(), std::size_t{1});
  const UserMessage& message = fixture.messages[0].message;
  QCOMPARE(message.kind, UserMessage::Kind::kError);
  QCOMPARE(message.text, first_line);
  QCOMPARE(message.informative, second_line);
}

// The first line is compared as a prefix, because the missing file's path follows the opening
// quote. The "no month" row has terrains but leaves out MildMonthRow(), so the file opens and
// start-up fails later.
void WindowMessagesTest::startUpFailureNamesTheDatabaseOnce_data() {
  QTest::addColumn<QString>("rows");  // empty: no database file
  QTest::addColumn<QString>("first_line");

  QTest::addRow("missing database") << ""
                                    << "Error 3024: Could not find file '";
  QTest::addRow("no month") << QString::fromStdString(TerrainRows({"A", "B", "C", "D"}))
                            << "Error 380: Invalid property value";
}

void WindowMessagesTest::startUpFailureNamesTheDatabaseOnce() {
  QFETCH(QString, rows);
  QFETCH(QString, first_line);

  WindowOnFixture fixture(rows.toStdString());
  // The fixture is built first and its file deleted afterwards, so path() still names a definite
  // place where nothing exists.
  if (rows.isEmpty()) std::filesystem::remove(fixture.database.path());
  TemporaryFolder elsewhere;
  // This path lies in a second folder and no file is created there. It differs from the fixture's
  // path, so the count below cannot mistake one for the other.
  const std::filesystem::path installed = elsewhere.path() / "VRD_Wthr.mdb";
  QVERIFY(!fixture.window.Load(fixture.database.folder().string(), installed));

  QCOMPARE(fixture.messages.size(), std::size_t{1});
  const UserMessage& message = fixture.messages[0].message;
  QVERIFY2(message.text.startsWith(first_line), qPrintable(message.text));
  const QString path = QString::fromStdString(fixture.database.path());
  // The counts of both lines are added, so the path may stand in either, but a sum of 0 (not
  // named) or 2 (repeated) fails.
  QCOMPARE(message.text.count(path) + message.informative.count(path), 1);
  QCOMPARE(message.informative, QString::fromStdString(weathergen::DatabaseWhereabouts(installed)));
}

QTEST_MAIN(WindowMessagesTest)
#include "window_messages_test.moc"
