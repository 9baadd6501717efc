#pragma once

#include "generator/random_source.h"
#include "weather_db/int16_math.h"

namespace weathergen {

/// floor(Rand() * n + 1): a roll of 1..n.
int Die(RandomSource& random, Int16 sides);

/// floor((max - min + 1) * Rand() + min): a roll of min..max. The width is 16-bit arithmetic
/// worked out before the draw, so a width that overflows (error 6) draws nothing.
int RollRange(RandomSource& random, Int16 min, Int16 max);

}  // namespace weathergen
