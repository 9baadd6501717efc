#include "ui/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace weathergen {

int TwipsToPixels(int twips, double dots_per_inch) {
  return static_cast<int>(std::lround(twips * dots_per_inch / 1440.0));
}

QRect TwipsRect(int left, int top, int width, int height, double dots_per_inch) {
  // Both corners are converted, not the size, so that controls that meet in twips meet in pixels.
  const int x = TwipsToPixels(left, dots_per_inch);
  const int y = TwipsToPixels(top, dots_per_inch);
  return QRect(QPoint(x, y), QPoint(TwipsToPixels(left + width, dots_per_inch) - 1,
                                    TwipsToPixels(top + height, dots_per_inch) - 1));
}

double ScreenDotsPerInch(const QWidget& widget) {
  const QScreen* screen = widget.screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  // Logical dpi is what Qt sizes point fonts by, so controls and their captions scale together.
  return screen != nullptr ? screen->logicalDotsPerInch() : 96.0;
}

}  // namespace weathergen
