#pragma once

#include <string>

#include "generator/day_context.h"

namespace weathergen {

/// D7a: on a precipitation's last day, the continue rolls and, once they stop, the rainbow roll.
void ContinueOrEndPrecipitation(DayContext& day);

/// One successful continue roll: the precipitation goes on as it is, or steps one type up or down
/// the scale. No error handling of its own: the caller runs it through ErrorPolicy::Call.
void ContinuePrecipitation(DayContext& day, const std::string& type);

}  // namespace weathergen
