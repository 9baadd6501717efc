#include "ui/icon_painter.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

namespace weathergen {
namespace {

// The picture is drawn on a square of this many units, then scaled to the size asked for.
constexpr double kUnits = 256.0;

void PaintDisc(QPainter& painter) {
  QRadialGradient parchment(QPointF(108, 96), 150);
  parchment.setColorAt(0.0, QColor(0xF4, 0xE8, 0xC1));
  parchment.setColorAt(1.0, QColor(0xCF, 0xBC, 0x8A));
  painter.setBrush(parchment);
  painter.setPen(QPen(QColor(0x7A, 0x5C, 0x2E), 8));
  painter.drawEllipse(QPointF(128, 128), 120, 120);
}

// `count` rays evenly round `centre`, each from `inner` to `outer` units out, in the pen set.
void PaintRays(QPainter& painter, const QPointF& centre, int count, double inner, double outer) {
  for (int ray = 0; ray < count; ++ray) {
    const double angle = ray * 2.0 * std::numbers::pi / count;
    const QPointF direction(std::cos(angle), std::sin(angle));
    painter.drawLine(centre + inner * direction, centre + outer * direction);
  }
}

void PaintSun(QPainter& painter) {
  const QPointF centre(158, 98);
  painter.setPen(QPen(QColor(0xE0, 0x8A, 0x12), 9, Qt::SolidLine, Qt::RoundCap));
  PaintRays(painter, centre, 12, 52, 72);
  QRadialGradient glow(centre - QPointF(10, 10), 50);
  glow.setColorAt(0.0, QColor(0xFF, 0xE9, 0x7A));
  glow.setColorAt(1.0, QColor(0xF2, 0xA9, 0x1E));
  painter.setBrush(glow);
  painter.setPen(QPen(QColor(0xC8, 0x76, 0x10), 5));
  painter.drawEllipse(centre, 41, 41);
}

void PaintCloud(QPainter& painter) {
  // Three puffs over a rounded base, united so that only the outer edge is drawn.
  QPainterPath cloud;
  cloud.setFillRule(Qt::WindingFill);
  cloud.addEllipse(QPointF(86, 160), 36, 31);
  cloud.addEllipse(QPointF(132, 142), 44, 41);
  cloud.addEllipse(QPointF(174, 165), 31, 26);
  cloud.addRoundedRect(QRectF(50, 160, 155, 36), 18, 18);
  cloud = cloud.simplified();
  QLinearGradient shade(0, 100, 0, 200);
  shade.setColorAt(0.0, QColor(0xFF, 0xFF, 0xFF));
  shade.setColorAt(1.0, QColor(0xC4, 0xCB, 0xD6));
  painter.setBrush(shade);
  painter.setPen(QPen(QColor(0x5E, 0x6B, 0x7D), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(cloud);
}

// The small form, for 24 pixels and less: flat colours, lines of about a pixel and a half, eight
// short rays and a cloud of two puffs, so that none of it melts into the next at that size.
void PaintSmallForm(QPainter& painter) {
  painter.setBrush(QColor(0xEF, 0xDF, 0xB0));
  painter.setPen(QPen(QColor(0x6A, 0x4C, 0x22), 20));
  painter.drawEllipse(QPointF(128, 128), 116, 116);

  const QPointF centre(150, 100);
  painter.setPen(QPen(QColor(0xD0, 0x70, 0x00), 22, Qt::SolidLine, Qt::RoundCap));
  PaintRays(painter, centre, 8, 58, 82);
  painter.setBrush(QColor(0xFF, 0xC0, 0x20));
  painter.setPen(QPen(QColor(0xB0, 0x60, 0x00), 14));
  painter.drawEllipse(centre, 40, 40);

  QPainterPath cloud;
  cloud.setFillRule(Qt::WindingFill);
  cloud.addEllipse(QPointF(100, 160), 42, 38);
  cloud.addEllipse(QPointF(156, 164), 38, 34);
  cloud.addRoundedRect(QRectF(46, 160, 168, 44), 22, 22);
  painter.setBrush(Qt::white);
  painter.setPen(QPen(QColor(0x3A, 0x46, 0x58), 16, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(cloud.simplified());
}

}  // namespace

QImage PaintWeatherIcon(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(size / kUnits, size / kUnits);
  if (size <= kLargestSmallForm) {
    PaintSmallForm(painter);
    return image;
  }
  PaintDisc(painter);
  PaintSun(painter);
  PaintCloud(painter);
  return image;
}

}  // namespace weathergen
