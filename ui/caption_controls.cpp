#include "ui/caption_controls.h"

#include <QFontInfo>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <cmath>

namespace weathergen {
namespace {

QImage Sample(const QFont& font) {
  QImage image(96, 48, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("Hm"));
  return image;
}

// Qt draws a "bold" face that has none, such as the chancery fallback, exactly as its plain
// face: the two samples then match pixel for pixel.
bool DrawsBoldItself(const QFont& font) {
  static QHash<QString, bool> known;
  const QString key = font.key();
  const auto found = known.constFind(key);
  if (found != known.constEnd()) return *found;
  QFont plain = font;
  plain.setBold(false);
  const bool itself = Sample(font) != Sample(plain);
  known.insert(key, itself);
  return itself;
}

// The caption drawn again `pixels` times, a pixel further right each time, over the one the
// style drew: the strokes thicken while the glyphs keep the style's rendering.
void Overstrike(QWidget& control, const QRect& rect, int alignment, const QString& text,
                int pixels) {
  QPainter painter(&control);
  painter.setFont(control.font());
  for (int offset = 1; offset <= pixels; ++offset) {
    control.style()->drawItemText(&painter, rect.translated(offset, 0), alignment,
                                  control.palette(), control.isEnabled(), text,
                                  control.foregroundRole());
  }
}

}  // namespace

int OverstrikePixels(const QFont& font) {
  if (!font.bold() || DrawsBoldItself(font)) return 0;
  const double pixel_size = QFontInfo(font).pixelSize();
  return std::max(1, static_cast<int>(std::lround(pixel_size / 14.0)));
}

void CaptionLabel::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (const int pixels = OverstrikePixels(font()); pixels > 0) {
    const int flags = QStyle::visualAlignment(layoutDirection(), alignment());
    Overstrike(*this, contentsRect(), flags, text(), pixels);
  }
}

void CaptionOptionButton::paintEvent(QPaintEvent* event) {
  QRadioButton::paintEvent(event);
  const int pixels = OverstrikePixels(font());
  if (pixels == 0) return;
  // Where and how the style's own label of an option button draws its caption.
  QStyleOptionButton option;
  initStyleOption(&option);
  const QRect rect = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
  int alignment = QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter);
  if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this)) {
    alignment |= Qt::TextHideMnemonic;
  }
  Overstrike(*this, rect, alignment | Qt::TextShowMnemonic, text(), pixels);
}

}  // namespace weathergen
