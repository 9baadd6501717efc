#include "ui/control_descriptions.h"

#include <QAccessible>
#include <QLabel>
#include <QTest>

#include "ui/weather_window.h"

class ControlDescriptionsTest : public QObject {
  Q_OBJECT

 private slots:
  void labelsAreBuddiesOfTheirFields_data();
  void labelsAreBuddiesOfTheirFields();
  void screenReadersReadEveryControl();
};

void ControlDescriptionsTest::labelsAreBuddiesOfTheirFields_data() {
  QTest::addColumn<QString>("label");
  QTest::addColumn<QString>("field");
  QTest::addRow("latitude") << "Label1"
                            << "ef_latitude";
  QTest::addRow("terrain") << "Label2"
                           << "cbx_terrain";
  QTest::addRow("elevation") << "st_thousands"
                             << "ef_thousands";
  QTest::addRow("current") << "st_cold"
                           << "rb_cold_0";
  QTest::addRow("month") << "Label3"
                         << "cbx_month";
  QTest::addRow("days") << "Label4"
                        << "ef_days";
}

void ControlDescriptionsTest::labelsAreBuddiesOfTheirFields() {
  QFETCH(QString, label);
  QFETCH(QString, field);
  const weathergen::WeatherWindow window([](QWidget*, const weathergen::UserMessage&) {});
  QCOMPARE(window.findChild<QLabel*>(label)->buddy(), window.findChild<QWidget*>(field));
}

// What a screen reader gets through Qt's accessibility interface, for every control the form
// has, shown or hidden.
void ControlDescriptionsTest::screenReadersReadEveryControl() {
  weathergen::WeatherWindow window([](QWidget*, const weathergen::UserMessage&) {});
  const QList<QWidget*> controls = window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  QCOMPARE(controls.size(), 16);  // the controls besides the data control, and nothing else
  for (QWidget* control : controls + QList<QWidget*>{&window}) {
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(control);
    QVERIFY(reader != nullptr);
    QVERIFY2(!reader->text(QAccessible::Name).isEmpty(), qPrintable(control->objectName()));
    QVERIFY2(!reader->text(QAccessible::Description).isEmpty(), qPrintable(control->objectName()));
  }
  QCOMPARE(QAccessible::queryAccessibleInterface(window.findChild<QWidget*>("ef_latitude"))
               ->text(QAccessible::Name),
           "Latitude");
}

QTEST_MAIN(ControlDescriptionsTest)
#include "control_descriptions_test.moc"
