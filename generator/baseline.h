#pragma once

#include <cstdint>

#include "generator/day_context.h"

namespace weathergen {

/// Loads the chosen month's BASELINE row into the weather state (D2). Catches its own errors:
/// returns 0 after a complete read, else the number of the error that stopped it.
std::int32_t GetBaseline(DayContext& day);

}  // namespace weathergen
