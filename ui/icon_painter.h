#pragma once

#include <QImage>

namespace weathergen {

/// The largest size that takes the icon's simplified small form.
inline constexpr int kLargestSmallForm = 24;

/// The window's icon, a sun behind a cloud on a parchment disc, painted at `size` x `size`; up
/// to kLargestSmallForm pixels in a simplified form that stays sharp.
QImage PaintWeatherIcon(int size);

}  // namespace weathergen
