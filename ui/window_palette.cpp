#include "ui/window_palette.h"

#include <QPalette>
#include <QWidget>

namespace weathergen {
namespace {

const QColor kBackColour(0xAF, 0xA7, 0x80);
// Black on AFA780 has a contrast of 8.7:1, the greyed caption of a disabled control 5.0:1.
const QColor kCaptionColour(Qt::black);
const QColor kDisabledCaptionColour(0x3A, 0x36, 0x2A);

}  // namespace

void ApplyWindowColours(QWidget& form) {
  QPalette colours = form.palette();
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    colours.setColor(group, QPalette::Window, kBackColour);
    colours.setColor(group, QPalette::WindowText, kCaptionColour);
  }
  colours.setColor(QPalette::Disabled, QPalette::Window, kBackColour);
  colours.setColor(QPalette::Disabled, QPalette::WindowText, kDisabledCaptionColour);
  form.setPalette(colours);
  form.setAutoFillBackground(true);
}

}  // namespace weathergen
