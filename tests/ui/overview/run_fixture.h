#pragma once

#include <string>
#include <vector>

#include "generator/generate.h"

namespace weathergen::testing {

/// A day of a hand-made run: the values the overview reads, the rest left as a record has it.
DayRecord FixtureDay(int high, int low, int wind_speed = 5);

/// The same day with a precipitation of `type`, `hours_left` hours from the day's start, told
/// by description `description`.
DayRecord WetDay(int high, int low, const std::string& type, int hours_left,
                 std::uint32_t description = 0);

/// A report of `days`, numbered from 1: each entry a short text ("N.) <sky>, High = ...") with
/// its span set, as a run lays its entries out one after the other.
Report FixtureReport(std::vector<DayRecord> days, std::vector<PrecipDescription> descriptions = {});

}  // namespace weathergen::testing
