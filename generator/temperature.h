#pragma once

#include "generator/day_context.h"

namespace weathergen {

/// D3: the record spell, the latitude and terrain corrections, the day's low and high, and the
/// desert terrains' wider range.
void RollTemperature(DayContext& day);

}  // namespace weathergen
