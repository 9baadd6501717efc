#pragma once

#include "generator/day_context.h"

namespace weathergen {

/// D4: "Clear", "Partly Cloudy" or "Cloudy" from one d100 against the month's thresholds.
void RollSky(DayContext& day);

}  // namespace weathergen
