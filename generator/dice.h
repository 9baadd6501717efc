#pragma once

#include "generator/random_source.h"
#include "weather_db/int16_math.h"

namespace weathergen {

/// floor(x) for |x| below 2^31, which every roll is: truncation, one less below zero where x is
/// not whole. Shorter than the general floor, and a day's rolls feed one branch after another:
/// a roll of zero or more, nearly every one, is its truncation alone.
inline int FloorToInt(double x) {
  const int truncated = static_cast<int>(x);
  if (x >= 0.0) return truncated;
  return truncated - (static_cast<double>(truncated) > x ? 1 : 0);
}

/// floor(Rand() * n + 1): a roll of 1..n.
inline int Die(RandomSource& random, Int16 sides) {
  return FloorToInt(static_cast<double>(random.Next()) * sides + 1.0);
}

/// floor((max - min + 1) * Rand() + min): a roll of min..max. The width is 16-bit arithmetic
/// worked out before the draw, so a width that overflows (error 6) draws nothing.
inline int RollRange(RandomSource& random, Int16 min, Int16 max) {
  const Int16 width = Add16(Sub16(max, min), 1);
  return FloorToInt(width * static_cast<double>(random.Next()) + min);
}

}  // namespace weathergen
