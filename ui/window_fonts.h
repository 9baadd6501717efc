#pragma once

#include <QFont>

namespace weathergen {

/// Registers substitutes for the window's two font families, ending in faces that Debian ships
/// (fonts-liberation, fonts-urw-base35), for machines without the named fonts.
void InstallFontFallbacks();

/// "Arial" 9.75: the font of every text box and list.
QFont TextFont();

/// "Papyrus ICG" 14.25: the font of the labels, option buttons and the button.
QFont CaptionFont(bool bold);

}  // namespace weathergen
