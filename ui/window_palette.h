#pragma once

class QWidget;

namespace weathergen {

/// Gives `form` its back colour AFA780 and dark captions on it in every colour group, so that
/// labels and option captions keep their contrast whatever palette the desktop sets.
void ApplyWindowColours(QWidget& form);

}  // namespace weathergen
