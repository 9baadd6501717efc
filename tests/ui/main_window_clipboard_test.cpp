#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

#include "tests/ui/main_window_fixture.h"

using weathergen::testing::AsCliReport;
using weathergen::testing::BundledDatabase;
using weathergen::testing::MainWindowOnFixture;
using weathergen::testing::RunProgram;

class MainWindowClipboardTest : public QObject {
  Q_OBJECT

 private slots:
  void copyReportTakesTheBoxText();
  void copiedCommandLineRunsTheSameReport_data();
  void copiedCommandLineRunsTheSameReport();
  void commandLineIsOfTheLastReport();
};

void MainWindowClipboardTest::copyReportTakesTheBoxText() {
  MainWindowOnFixture fixture(BundledDatabase{});
  QVERIFY(fixture.Load());
  QVERIFY(fixture.ShowAndActivate());
  fixture.GenerateWithSeed(3);
  auto* box = fixture.Find<QPlainTextEdit>("ef_weather");
  box->setFocus();
  QTest::keyClick(box, Qt::Key_Home, Qt::ControlModifier);
  QTest::keyClicks(box, "Week one");
  QTest::keyClick(box, Qt::Key_Return);

  QGuiApplication::clipboard()->clear();
  fixture.Trigger("action_copy_report");
  const QString copied = QGuiApplication::clipboard()->text();
  QVERIFY(copied.startsWith("Week one\n 1.) "));
  QCOMPARE(copied, box->toPlainText());
  QVERIFY(copied.count("----------") == 30);
}

void MainWindowClipboardTest::copiedCommandLineRunsTheSameReport_data() {
  QTest::addColumn<std::string>("folder_name");  // where the database lies
  QTest::addColumn<QString>("terrain");
  QTest::addColumn<QString>("month");
  QTest::addColumn<QString>("latitude");
  QTest::addColumn<QString>("days");
  QTest::addColumn<QString>("elevation");  // typed when not empty
  QTest::addColumn<QString>("current");    // the option button picked, or none

  QTest::addRow("start-up inputs") << std::string("plain") << ""
                                   << ""
                                   << "40"
                                   << "30"
                                   << ""
                                   << "";
  QTest::addRow("blanks and quotes in the path and inputs")
      << std::string("the GM's \"wild\" $HOME") << "Rough terrain or hills"
      << "11  November"
      << "-20 south"
      << "9 o'clock"
      << ""
      << "";
  QTest::addRow("mountains high up") << std::string("plain") << "Mountains"
                                     << " 2  February"
                                     << "60"
                                     << "20"
                                     << "2.5"
                                     << "";
  QTest::addRow("seacoast without a current") << std::string("plain") << "Seacoast"
                                              << " 6  June"
                                              << "15"
                                              << "25"
                                              << ""
                                              << "rb_cold_2";
}

void MainWindowClipboardTest::copiedCommandLineRunsTheSameReport() {
  QFETCH(std::string, folder_name);
  QFETCH(QString, terrain);
  QFETCH(QString, month);
  QFETCH(QString, latitude);
  QFETCH(QString, days);
  QFETCH(QString, elevation);
  QFETCH(QString, current);

  MainWindowOnFixture fixture(BundledDatabase{folder_name});
  QVERIFY(fixture.Load());
  QVERIFY(fixture.ShowAndActivate());
  if (!terrain.isEmpty()) fixture.Pick("cbx_terrain", terrain);
  if (!month.isEmpty()) fixture.Pick("cbx_month", month);
  fixture.TypeInto("ef_latitude", latitude);
  fixture.TypeInto("ef_days", days);
  if (!elevation.isEmpty()) fixture.TypeInto("ef_thousands", elevation);
  if (!current.isEmpty()) {
    QTest::mouseClick(fixture.Find<QRadioButton>(qPrintable(current)), Qt::LeftButton);
  }
  fixture.GenerateWithSeed(2718281828u);

  QGuiApplication::clipboard()->clear();
  fixture.Trigger("action_copy_command_line");
  const QString command = QGuiApplication::clipboard()->text();
  QVERIFY2(command.startsWith("weathergen-cli --database "), qPrintable(command));
  QVERIFY2(command.endsWith(" --seed 2718281828"), qPrintable(command));

  // Run by the shell from another folder: the database is named by its whole path.
  const QString cli_folder = QFileInfo(WEATHERGEN_CLI_BINARY).absolutePath();
  const QByteArray cli_report =
      RunProgram("/bin/sh", {"-c", command}, QString::fromStdString(fixture.folder.path().string()),
                 {"PATH=" + cli_folder + ":/usr/bin:/bin"});
  QVERIFY(cli_report.size() > 100);
  QCOMPARE(AsCliReport(fixture.ReportBoxText()), cli_report);
}

void MainWindowClipboardTest::commandLineIsOfTheLastReport() {
  MainWindowOnFixture fixture(BundledDatabase{});
  QVERIFY(fixture.Load());
  QVERIFY(fixture.ShowAndActivate());
  fixture.GenerateWithSeed(11);
  // A run that ends in an error leaves the report box, and so the command, as they were.
  fixture.TypeInto("ef_days", "40000");
  fixture.GenerateWithSeed(12);
  QCOMPARE(fixture.messages.size(), 1u);

  fixture.Trigger("action_copy_command_line");
  const QString command = QGuiApplication::clipboard()->text();
  QVERIFY2(command.contains(" --days 30 ") && command.endsWith(" --seed 11"), qPrintable(command));
}

QTEST_MAIN(MainWindowClipboardTest)
#include "main_window_clipboard_test.moc"
