#include "ui/fitting_inputs.h"

#include <QAbstractItemView>
#include <QTest>
#include <filesystem>

#include "tests/ui/rendered_text.h"
#include "ui/weather_window.h"

using weathergen::FittingList;
using weathergen::FittingTextBox;
using weathergen::testing::InkWidth;
using weathergen::testing::TextAlone;

namespace {

const QString kEllipsis = QString(QChar(0x2026));

// The entry of `list` that takes the most room in its font.
int WidestEntry(const QComboBox& list) {
  int widest = 0;
  for (int index = 1; index < list.count(); ++index) {
    if (list.fontMetrics().horizontalAdvance(list.itemText(index)) >
        list.fontMetrics().horizontalAdvance(list.itemText(widest))) {
      widest = index;
    }
  }
  return widest;
}

// What a control shows is what it draws: the whole of the shown text's ink lies inside its text
// area, as wide as the same text drawn on its own.
void VerifyDrawnWhole(QWidget& control, const QRect& area, const QString& shown) {
  const QImage picture = control.grab().toImage();
  // A glyph is never dark over the whole line; the text cursor is.
  const int drawn = InkWidth(picture, area, control.fontMetrics().height() - 2);
  const int alone = InkWidth(TextAlone(shown, control.font()), QRect(0, 0, 10000, 10000));
  QVERIFY2(drawn == alone,
           qPrintable(QStringLiteral("\"%1\" draws %2 pixels wide in the control, %3 alone")
                          .arg(shown)
                          .arg(drawn)
                          .arg(alone)));
}

// A text either fits whole, or is shown cut with an ellipsis and told whole in the tool tip.
void VerifyFitted(QWidget& control, const QRect& area, const QString& text, const QString& shown,
                  bool whole) {
  QVERIFY2(control.fontMetrics().horizontalAdvance(shown) <= area.width(), qPrintable(shown));
  if (whole) {
    QCOMPARE(shown, text);
    QCOMPARE(control.toolTip(), QString());
  } else {
    QVERIFY2(shown.endsWith(kEllipsis), qPrintable(shown));
    QVERIFY(text.startsWith(shown.chopped(1)));
    QCOMPARE(control.toolTip(), text);
  }
  VerifyDrawnWhole(control, area, shown);
}

}  // namespace

class FittingInputsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void longestValuesFitTheirBoxes_data();
  void longestValuesFitTheirBoxes();
  void largestDayCountStaysWholeWhileEdited();
  void longestEntriesFitTheirLists_data();
  void longestEntriesFitTheirLists();

 private:
  std::unique_ptr<weathergen::WeatherWindow> window_;
};

void FittingInputsTest::initTestCase() {
  QCOMPARE(QGuiApplication::primaryScreen()->logicalDotsPerInch(), 96.0);
  window_ = std::make_unique<weathergen::WeatherWindow>(
      [](QWidget*, const weathergen::UserMessage& message) { QFAIL(qPrintable(message.text)); });
  const std::filesystem::path bundled(WEATHERGEN_BUNDLED_DATABASE);
  QVERIFY(window_->Load(bundled.parent_path().string(), bundled));
  QCOMPARE(QString::fromStdString(window_->database_path()),
           QString::fromStdString(bundled.string()));
  window_->show();
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void FittingInputsTest::longestValuesFitTheirBoxes_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("whole");  // at 96 dpi

  QTest::addRow("largest day count") << "ef_days"
                                     << "32767" << true;
  QTest::addRow("latitude with sign and decimals") << "ef_latitude"
                                                   << "-12.5" << false;
  QTest::addRow("latitude past 16 bits") << "ef_latitude"
                                         << "99999" << false;
  QTest::addRow("short latitude") << "ef_latitude"
                                  << "-40" << true;
  QTest::addRow("elevation") << "ef_thousands"
                             << "12345.75" << true;
}

void FittingInputsTest::longestValuesFitTheirBoxes() {
  QFETCH(QString, box);
  QFETCH(QString, text);
  QFETCH(bool, whole);

  auto* edit = window_->findChild<FittingTextBox*>(box);
  QVERIFY(edit != nullptr);
  edit->show();
  edit->setText(text);
  window_->findChild<QWidget*>("cb_generate")->setFocus();  // the box at rest
  QVERIFY(!edit->hasFocus());
  VerifyFitted(*edit, edit->text_area(), text, edit->shown_text(), whole);
}

void FittingInputsTest::largestDayCountStaysWholeWhileEdited() {
  auto* days = window_->findChild<FittingTextBox*>("ef_days");
  window_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  days->setFocus();
  days->selectAll();
  QTest::keyClicks(days, "32767");
  QVERIFY(days->hasFocus());
  QCOMPARE(days->text(), "32767");
  VerifyDrawnWhole(*days, days->text_area(), "32767");
  days->setCursorPosition(0);
  VerifyDrawnWhole(*days, days->text_area(), "32767");
}

void FittingInputsTest::longestEntriesFitTheirLists_data() {
  QTest::addColumn<QString>("list");
  QTest::addColumn<QString>("widest");  // of the bundled database
  QTest::addColumn<bool>("whole");

  QTest::addRow("terrain") << "cbx_terrain"
                           << "Rough terrain or hills" << false;
  QTest::addRow("month") << "cbx_month"
                         << " 9  September" << true;
}

void FittingInputsTest::longestEntriesFitTheirLists() {
  QFETCH(QString, list);
  QFETCH(QString, widest);
  QFETCH(bool, whole);

  auto* combo = window_->findChild<FittingList*>(list);
  QVERIFY(combo != nullptr);
  const int index = WidestEntry(*combo);
  QCOMPARE(combo->itemText(index), widest);
  combo->setCurrentIndex(index);
  VerifyFitted(*combo, combo->text_area(), widest, combo->shown_text(), whole);
  // The open list is as wide as its widest entry.
  QVERIFY(combo->view()->sizeHintForColumn(0) >= combo->fontMetrics().horizontalAdvance(widest));
}

QTEST_MAIN(FittingInputsTest)
#include "fitting_inputs_test.moc"
