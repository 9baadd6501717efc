#include "ui/window_fonts.h"

#include <QStringList>

namespace weathergen {
namespace {

constexpr const char* kTextFamily = "Arial";
constexpr const char* kCaptionFamily = "Papyrus ICG";

}  // namespace

void InstallFontFallbacks() {
  // Liberation Sans has Arial's metrics; Z003 is URW's chancery face, the nearest calligraphic
  // hand in Debian ("URW Chancery L" is its name in older font sets).
  QFont::insertSubstitutions(kTextFamily, QStringList{QStringLiteral("Liberation Sans")});
  QFont::insertSubstitutions(
      kCaptionFamily, QStringList{QStringLiteral("Papyrus"), QStringLiteral("URW Chancery L"),
                                  QStringLiteral("Z003")});
}

QFont TextFont() {
  QFont font(kTextFamily);
  font.setPointSizeF(9.75);
  return font;
}

QFont CaptionFont(bool bold) {
  QFont font(kCaptionFamily);
  font.setPointSizeF(14.25);
  font.setBold(bold);
  return font;
}

}  // namespace weathergen
