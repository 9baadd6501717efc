#pragma once

#include <cstddef>
#include <optional>

#include "generator/day_record.h"

namespace weathergen {

/// A run summed up. Days are indexes into DayRecords::days; ties go to the earliest day.
struct RunTotals {
  std::size_t days = 0;
  double mean_high = 0;  ///< 0 for a run of no days
  double mean_low = 0;
  std::optional<std::size_t> warmest;   ///< the day of the highest high
  std::optional<std::size_t> coldest;   ///< the day of the lowest low
  std::size_t wet_days = 0;             ///< days whose entry shows precipitation
  double wet_share = 0;                 ///< wet_days of days, 0 to 1
  std::size_t longest_dry_spell = 0;    ///< most days in a row without precipitation
  std::size_t record_days = 0;          ///< days of a record spell, highs or lows
  std::optional<std::size_t> windiest;  ///< the day of the highest wind speed
};

/// The totals of the days of `records`.
RunTotals ComputeRunTotals(const DayRecords& records);

}  // namespace weathergen
