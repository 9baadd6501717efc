#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTest>

#include "tests/ui/window_fixture.h"
#include "ui/report_box.h"

using weathergen::UserMessage;
using weathergen::testing::MildMonthRow;
using weathergen::testing::TerrainRows;
using weathergen::testing::WindowOnFixture;

namespace {

// Four plain terrains ("Plains" is the fourth, selected at start-up) and two mild months.
std::string MildRows() {
  return TerrainRows({"Desert", "Forest", "Hills", "Plains"}) + MildMonthRow(1, "January") +
         MildMonthRow(2, "February");
}

// Each day of the mild fixture is five lines: temperature, wind, empty, dashes, empty; the box
// holds the entries in blocks of kReportEntriesPerBlock, the last one begun by the last entry.
void VerifyReportOfDays(const QPlainTextEdit* box, int days) {
  const QString text = box->toPlainText();
  QVERIFY2(!text.contains(QLatin1Char('\r')), "carriage return left in the box");
  const QStringList lines = text.split(QLatin1Char('\n'));
  QCOMPARE(lines.size(), 5 * days + 1);
  QCOMPARE(lines.last(), "");
  const int entry_blocks =
      (days + weathergen::kReportEntriesPerBlock - 1) / weathergen::kReportEntriesPerBlock;
  QCOMPARE(box->document()->blockCount(), entry_blocks + 1);
  for (int day = 0; day < days; ++day) {
    const QString number = QStringLiteral(" %1.) ").arg(day + 1);
    QVERIFY2(lines[5 * day].startsWith(number), qPrintable(lines[5 * day]));
    QVERIFY(lines[5 * day + 1].startsWith("  Wind Speed: "));
    QCOMPARE(lines[5 * day + 2], "");
    QCOMPARE(lines[5 * day + 3], "----------");
    QCOMPARE(lines[5 * day + 4], "");
  }
}

}  // namespace

class GenerateButtonTest : public QObject {
  Q_OBJECT

 private slots:
  void clickFillsTheReport();
  void typedTextStaysUntilTheNextRun();
  void failedRunLeavesTheReportBoxAndTheWindowUsable_data();
  void failedRunLeavesTheReportBoxAndTheWindowUsable();
};

void GenerateButtonTest::clickFillsTheReport() {
  WindowOnFixture fixture(MildRows());
  QVERIFY(fixture.Load());
  QVERIFY(fixture.ShowAndActivate());
  fixture.TypeInto("ef_days", "3");

  fixture.ClickGenerate();

  QVERIFY(fixture.messages.empty());
  VerifyReportOfDays(fixture.Find<QPlainTextEdit>("ef_weather"), 3);
  QCOMPARE(QApplication::overrideCursor(), nullptr);
  // The run worked on the window's own state: its last lookup is each day's terrain wind.
  QCOMPARE(QString::fromStdString(fixture.window.weather().sql_text),
           "SELECT wind_speed FROM TERRAIN_EFFECTS WHERE terrain_type = 'Plains'");
}

void GenerateButtonTest::typedTextStaysUntilTheNextRun() {
  WindowOnFixture fixture(MildRows());
  QVERIFY(fixture.Load());
  QVERIFY(fixture.ShowAndActivate());
  auto* box = fixture.Find<QPlainTextEdit>("ef_weather");
  fixture.TypeInto("ef_days", "2");
  fixture.ClickGenerate();
  VerifyReportOfDays(box, 2);

  box->setFocus();
  QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
  QTest::keyClicks(box, "notes of the game master");
  fixture.Pick("cbx_terrain", "Desert");
  fixture.Pick("cbx_month", " 2  February");
  QVERIFY(box->toPlainText().endsWith("notes of the game master"));

  fixture.TypeInto("ef_days", "1");
  fixture.ClickGenerate();
  QVERIFY(!box->toPlainText().contains("notes of the game master"));
  VerifyReportOfDays(box, 1);
}

void GenerateButtonTest::failedRunLeavesTheReportBoxAndTheWindowUsable_data() {
  QTest::addColumn<QString>("fault");
  QTest::addColumn<int>("message_kind");
  QTest::addColumn<QString>("message_text");
  QTest::addColumn<QString>("list");
  QTest::addColumn<QString>("sound_entry");

  QTest::addRow("baseline failure")
      << "UPDATE BASELINE SET base_temperature = NULL WHERE month = 1;"
      << static_cast<int>(UserMessage::Kind::kNotice) << "Error getting baseline weather info."
      << "cbx_month"
      << " 2  February";
  // No precipitation lookup is ever tried here, so the whole run is strict.
  QTest::addRow("error while strict")
      << "UPDATE TERRAIN_EFFECTS SET temperature = NULL WHERE terrain_type = 'Plains';"
      << static_cast<int>(UserMessage::Kind::kError) << "Error 94: Invalid use of Null"
      << "cbx_terrain"
      << "Desert";
}

void GenerateButtonTest::failedRunLeavesTheReportBoxAndTheWindowUsable() {
  QFETCH(QString, fault);
  QFETCH(int, message_kind);
  QFETCH(QString, message_text);
  QFETCH(QString, list);
  QFETCH(QString, sound_entry);

  WindowOnFixture fixture(MildRows() + fault.toStdString());
  QVERIFY(fixture.Load());
  QVERIFY(fixture.ShowAndActivate());
  auto* box = fixture.Find<QPlainTextEdit>("ef_weather");
  box->setPlainText("the report before");

  fixture.ClickGenerate();

  QCOMPARE(fixture.messages.size(), std::size_t{1});
  QCOMPARE(static_cast<int>(fixture.messages[0].message.kind), message_kind);
  QCOMPARE(fixture.messages[0].message.text, message_text);
  QVERIFY2(fixture.messages[0].busy, "the busy pointer was down while the message was shown");
  QCOMPARE(QApplication::overrideCursor(), nullptr);
  QCOMPARE(box->toPlainText(), "the report before");

  // The same fault again, then a run around it.
  fixture.ClickGenerate();
  QCOMPARE(fixture.messages.size(), std::size_t{2});
  QCOMPARE(fixture.messages[1].message.text, message_text);
  fixture.Pick(list.toUtf8().constData(), sound_entry);
  fixture.TypeInto("ef_days", "2");
  fixture.ClickGenerate();
  QCOMPARE(fixture.messages.size(), std::size_t{2});
  VerifyReportOfDays(box, 2);
  QCOMPARE(QApplication::overrideCursor(), nullptr);
}

QTEST_MAIN(GenerateButtonTest)
#include "generate_button_test.moc"
