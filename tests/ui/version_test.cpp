// The window program answers --version without a display: nothing of the toolkit is started.
#include "weather_db/version.h"

#include <QProcess>
#include <QTest>

class VersionTest : public QObject {
  Q_OBJECT

 private slots:
  void versionNeedsNoDisplay();
};

void VersionTest::versionNeedsNoDisplay() {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* display : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    environment.remove(QString::fromLatin1(display));
  }
  QProcess program;
  program.setProcessEnvironment(environment);
  program.start(QStringLiteral(WEATHERGEN_WINDOW_BINARY), {QStringLiteral("--version")});
  QVERIFY(program.waitForFinished(10000));
  QCOMPARE(program.exitStatus(), QProcess::NormalExit);
  QCOMPARE(program.exitCode(), 0);
  QCOMPARE(program.readAllStandardError(), QByteArray());
  QCOMPARE(program.readAllStandardOutput(),
           QByteArray("weathergen ") + weathergen::kProgramVersion + "\n");
}

QTEST_GUILESS_MAIN(VersionTest)
#include "version_test.moc"
