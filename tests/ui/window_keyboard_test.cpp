#include "ui/window_keyboard.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "tests/ui/window_fixture.h"

using weathergen::testing::RowsWithFourthTerrain;
using weathergen::testing::WindowOnFixture;

namespace {

// A day count past 16 bits makes every press of "Generate!" show one message, so the messages
// count the presses.
constexpr const char* kCountedPresses = "40000";

}  // namespace

class WindowKeyboardTest : public QObject {
  Q_OBJECT

 private slots:
  void keyPressesGenerateOnce_data();
  void keyPressesGenerateOnce();
  void returnInTheReportBoxTypesALineBreak();
};

void WindowKeyboardTest::keyPressesGenerateOnce_data() {
  QTest::addColumn<QString>("fourth_terrain");
  QTest::addColumn<QString>("focus");
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");

  const int none = Qt::NoModifier;
  const int keypad = Qt::KeypadModifier;
  const int ctrl = Qt::ControlModifier;
  QTest::addRow("Return in the latitude") << "Plains"
                                          << "ef_latitude" << int(Qt::Key_Return) << none;
  QTest::addRow("Enter in the latitude") << "Plains"
                                         << "ef_latitude" << int(Qt::Key_Enter) << keypad;
  QTest::addRow("Return in the days") << "Plains"
                                      << "ef_days" << int(Qt::Key_Return) << none;
  QTest::addRow("Return in the elevation") << "Mountains"
                                           << "ef_thousands" << int(Qt::Key_Return) << none;
  QTest::addRow("Return in the terrain list") << "Plains"
                                              << "cbx_terrain" << int(Qt::Key_Return) << none;
  QTest::addRow("Return in the month list") << "Plains"
                                            << "cbx_month" << int(Qt::Key_Return) << none;
  QTest::addRow("Return on a current") << "Seacoast"
                                       << "rb_cold_0" << int(Qt::Key_Return) << none;
  QTest::addRow("Return on the button") << "Plains"
                                        << "cb_generate" << int(Qt::Key_Return) << none;
  QTest::addRow("F5 in the report box") << "Plains"
                                        << "ef_weather" << int(Qt::Key_F5) << none;
  QTest::addRow("F5 in the latitude") << "Plains"
                                      << "ef_latitude" << int(Qt::Key_F5) << none;
  QTest::addRow("Ctrl+Return in the report box") << "Plains"
                                                 << "ef_weather" << int(Qt::Key_Return) << ctrl;
  QTest::addRow("Ctrl+Enter in the month list")
      << "Plains"
      << "cbx_month" << int(Qt::Key_Enter) << (ctrl | keypad);
  QTest::addRow("Ctrl+Return in the days") << "Plains"
                                           << "ef_days" << int(Qt::Key_Return) << ctrl;
}

void WindowKeyboardTest::keyPressesGenerateOnce() {
  QFETCH(QString, fourth_terrain);
  QFETCH(QString, focus);
  QFETCH(int, key);
  QFETCH(int, modifiers);

  WindowOnFixture fixture(RowsWithFourthTerrain(fourth_terrain));
  QVERIFY(fixture.Load());
  QVERIFY(fixture.ShowAndActivate());
  fixture.Find<QLineEdit>("ef_days")->setText(kCountedPresses);
  auto* target = fixture.Find<QWidget>(focus.toUtf8().constData());
  target->setFocus();
  QTRY_VERIFY(target->hasFocus());

  QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

  QCOMPARE(fixture.messages.size(), std::size_t{1});
  QCOMPARE(fixture.messages[0].message.text, "Error 6: Overflow");
}

void WindowKeyboardTest::returnInTheReportBoxTypesALineBreak() {
  WindowOnFixture fixture(RowsWithFourthTerrain("Plains"));
  QVERIFY(fixture.Load());
  QVERIFY(fixture.ShowAndActivate());
  fixture.Find<QLineEdit>("ef_days")->setText(kCountedPresses);
  auto* report = fixture.Find<QPlainTextEdit>("ef_weather");
  report->setFocus();
  QTRY_VERIFY(report->hasFocus());
  QTest::keyClicks(report, "a");
  QTest::keyClick(report, Qt::Key_Return);
  QTest::keyClicks(report, "b");
  QCOMPARE(report->toPlainText(), "a\nb");
  QVERIFY(fixture.messages.empty());
}

QTEST_MAIN(WindowKeyboardTest)
#include "window_keyboard_test.moc"
