#include "ui/caption_controls.h"

#include <QTest>

#include "tests/ui/rendered_text.h"
#include "ui/window_fonts.h"

using weathergen::CaptionFont;
using weathergen::CaptionLabel;
using weathergen::CaptionOptionButton;
using weathergen::OverstrikePixels;
using weathergen::testing::Ink;
using weathergen::testing::TextAlone;

namespace {

// The same control twice, in the bold and the plain caption font, on the window's back colour.
template <typename Control>
std::pair<QImage, QImage> BoldAndPlain(const QString& caption) {
  QImage pictures[2];
  for (const bool bold : {true, false}) {
    Control control(caption);
    control.setFont(CaptionFont(bold));
    QPalette colours = control.palette();
    colours.setColor(QPalette::Window, QColor(0xAF, 0xA7, 0x80));
    colours.setColor(QPalette::WindowText, Qt::black);
    control.setPalette(colours);
    control.resize(control.sizeHint() + QSize(8, 0));
    pictures[bold ? 0 : 1] = control.grab().toImage();
  }
  return {pictures[0], pictures[1]};
}

}  // namespace

class CaptionControlsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void boldCaptionIsDrawnHeavier_data();
  void boldCaptionIsDrawnHeavier();
  void onlyAFaceWithoutBoldIsStruckOver();
};

void CaptionControlsTest::initTestCase() { weathergen::InstallFontFallbacks(); }

void CaptionControlsTest::boldCaptionIsDrawnHeavier_data() {
  QTest::addColumn<bool>("option_button");
  QTest::addColumn<QString>("caption");
  QTest::addRow("label") << false << "Latitude:";
  QTest::addRow("long label") << false << "Elevation in 1000's of feet:";
  QTest::addRow("option button") << true << "Warm";
}

// Drawn offscreen, a bold caption must differ from the plain one and carry clearly more ink,
// whichever face the caption font falls back to.
void CaptionControlsTest::boldCaptionIsDrawnHeavier() {
  QFETCH(bool, option_button);
  QFETCH(QString, caption);

  const auto [bold, plain] = option_button ? BoldAndPlain<CaptionOptionButton>(caption)
                                           : BoldAndPlain<CaptionLabel>(caption);
  QVERIFY(bold != plain);
  // The option button's indicator is the same in both: the caption alone adds the difference.
  const double extra = Ink(bold) - Ink(plain);
  QVERIFY2(extra > 0.12 * (Ink(TextAlone(caption, CaptionFont(false)))),
           qPrintable(QStringLiteral("bold adds %1 of ink").arg(extra)));
}

void CaptionControlsTest::onlyAFaceWithoutBoldIsStruckOver() {
  QCOMPARE(OverstrikePixels(CaptionFont(false)), 0);
  // Liberation Sans has a bold face of its own: no second emboldening on top of it.
  QFont sans(QStringLiteral("Liberation Sans"));
  sans.setPointSizeF(14.25);
  sans.setBold(true);
  QCOMPARE(OverstrikePixels(sans), 0);
  QFont chancery(QStringLiteral("Z003"));
  chancery.setPointSizeF(14.25);
  chancery.setBold(true);
  QCOMPARE(OverstrikePixels(chancery), 1);  // 19 pixels at 96 dpi
  chancery.setPointSizeF(28.5);
  QCOMPARE(OverstrikePixels(chancery), 3);
}

QTEST_MAIN(CaptionControlsTest)
#include "caption_controls_test.moc"
