#pragma once

#include "generator/day_context.h"

namespace weathergen {

/// How many degrees colder the wind makes `temperature` feel: the band temperature minus the
/// felt temperature of WIND_CHILL; 0 for a calm. No error handling of its own.
Int16 GetWindChill(DayContext& day, Int16 temperature, Int16 wind);

}  // namespace weathergen
