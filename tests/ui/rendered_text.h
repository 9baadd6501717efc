#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

namespace weathergen::testing {

/// How wide the dark pixels (grey below 128) of `image` inside `area` spread, from the first
/// column that holds one to the last; 0 when there are none. A column with more than `tallest`
/// dark pixels is left out: a text cursor, not a glyph.
int InkWidth(const QImage& image, const QRect& area, int tallest = 1 << 20);

/// The darkness of `image` summed over its pixels (255 less the grey of each), to compare how
/// heavily two renderings are drawn.
double Ink(const QImage& image);

/// `text` drawn black on white in `font`, with room on every side.
QImage TextAlone(const QString& text, const QFont& font);

/// The WCAG contrast ratio of two colours, 1 to 21.
double ContrastRatio(const QColor& first, const QColor& second);

}  // namespace weathergen::testing
