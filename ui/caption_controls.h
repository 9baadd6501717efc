#pragma once

#include <QLabel>
#include <QRadioButton>

namespace weathergen {

/// How many pixels a bold caption in `font` is struck over to the right: none when the font is
/// not bold or its face draws bold itself, else about a fourteenth of the font's pixel size
/// (at least one), as a face without a bold of its own is emboldened.
int OverstrikePixels(const QFont& font);

/// A label whose bold caption shows bold even in a face that has no bold.
class CaptionLabel : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

/// An option button whose bold caption shows bold even in a face that has no bold.
class CaptionOptionButton : public QRadioButton {
 public:
  using QRadioButton::QRadioButton;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace weathergen
