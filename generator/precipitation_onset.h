#pragma once

#include "generator/day_context.h"

namespace weathergen {

/// D5: a carried-over precipitation is cut off when the day's temperatures leave its type's
/// range (the caller has checked that more than 24 hours are left).
void CutOffPrecipitation(DayContext& day);

/// D6a: a carried-over precipitation loses 24 hours.
void CountDownPrecipitation(DayContext& day);

/// D6b: the chance roll, the type lookup with its three tries, the special phenomenon, and the
/// amount, duration, wind and description of a new precipitation.
void StartPrecipitation(DayContext& day);

}  // namespace weathergen
