#include "ui/icon_painter.h"

#include <QTest>
#include <cmath>
#include <numbers>

namespace {

// A point of the picture given in the painter's 256 units, read at the size painted.
QColor At(const QImage& icon, double x, double y) {
  const double scale = icon.width() / 256.0;
  return icon.pixelColor(static_cast<int>(x * scale), static_cast<int>(y * scale));
}

bool IsOutline(const QColor& colour) { return colour.alpha() > 200 && qGray(colour.rgb()) < 120; }

bool IsRay(const QColor& colour) {
  return colour.alpha() > 200 && colour.red() > 170 && colour.green() > 60 &&
         colour.green() < 170 && colour.blue() < 90;
}

}  // namespace

class IconPainterTest : public QObject {
  Q_OBJECT

 private slots:
  void smallSizesKeepOutlineAndRays_data();
  void smallSizesKeepOutlineAndRays();
};

void IconPainterTest::smallSizesKeepOutlineAndRays_data() {
  QTest::addColumn<int>("size");
  QTest::addRow("16") << 16;
  QTest::addRow("22") << 22;
  QTest::addRow("24") << 24;
}

// At the small sizes the disc's outline and the sun's rays stay solid pixels of their colour
// rather than blending into the parchment.
void IconPainterTest::smallSizesKeepOutlineAndRays() {
  QFETCH(int, size);
  const QImage icon = weathergen::PaintWeatherIcon(size);
  QCOMPARE(icon.size(), QSize(size, size));

  // Left, top and bottom of the disc's rim, where neither the sun nor the cloud covers it.
  for (const QPointF rim : {QPointF(13, 128), QPointF(128, 13), QPointF(128, 243)}) {
    const QColor colour = At(icon, rim.x(), rim.y());
    QVERIFY2(IsOutline(colour), qPrintable(QStringLiteral("rim at %1,%2 is %3")
                                               .arg(rim.x())
                                               .arg(rim.y())
                                               .arg(colour.name(QColor::HexArgb))));
  }
  // The rays that point up, up-right and right, outside the sun's disc.
  for (const double degrees : {-90.0, -45.0, 0.0}) {
    const double angle = degrees * std::numbers::pi / 180.0;
    const QColor colour = At(icon, 150 + 70 * std::cos(angle), 100 + 70 * std::sin(angle));
    QVERIFY2(IsRay(colour), qPrintable(QStringLiteral("ray at %1 degrees is %2")
                                           .arg(degrees)
                                           .arg(colour.name(QColor::HexArgb))));
  }
}

QTEST_MAIN(IconPainterTest)
#include "icon_painter_test.moc"
