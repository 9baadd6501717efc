#pragma once

#include "generator/day_context.h"

namespace weathergen {

/// D7b: the terrain wind of a day without precipitation.
void RollTerrainWind(DayContext& day);

}  // namespace weathergen
