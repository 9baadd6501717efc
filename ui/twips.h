#pragma once

#include <QRect>

class QWidget;

namespace weathergen {

/// Twips (1/1440 inch) as pixels at `dots_per_inch`: 15 twips a pixel at 96 dpi.
int TwipsToPixels(int twips, double dots_per_inch);

/// A control's place and size given in twips, as pixels at `dots_per_inch`.
QRect TwipsRect(int left, int top, int width, int height, double dots_per_inch);

/// The logical dpi of the screen `widget` is on (the primary screen before it is shown).
double ScreenDotsPerInch(const QWidget& widget);

}  // namespace weathergen
