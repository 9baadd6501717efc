#pragma once

#include <QImage>

namespace weathergen {

/// The window's icon, a sun behind a cloud on a parchment disc, painted at `size` x `size`.
QImage PaintWeatherIcon(int size);

}  // namespace weathergen
