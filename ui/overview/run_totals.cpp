#include "ui/overview/run_totals.h"

#include <algorithm>

namespace weathergen {

RunTotals ComputeRunTotals(const DayRecords& records) {
  RunTotals totals;
  const auto& days = records.days;
  totals.days = days.size();
  if (days.empty()) return totals;
  double high_sum = 0;
  double low_sum = 0;
  std::size_t dry_spell = 0;
  totals.warmest = totals.coldest = totals.windiest = 0;
  for (std::size_t index = 0; index < days.size(); ++index) {
    const DayRecord& day = days[index];
    high_sum += day.high;
    low_sum += day.low;
    if (day.high > days[*totals.warmest].high) totals.warmest = index;
    if (day.low < days[*totals.coldest].low) totals.coldest = index;
    if (day.wind_speed > days[*totals.windiest].wind_speed) totals.windiest = index;
    if (day.record != RecordSpell::kNone) ++totals.record_days;
    if (day.precipitation) {
      ++totals.wet_days;
      dry_spell = 0;
    } else {
      totals.longest_dry_spell = std::max(totals.longest_dry_spell, ++dry_spell);
    }
  }
  const auto count = static_cast<double>(days.size());
  totals.mean_high = high_sum / count;
  totals.mean_low = low_sum / count;
  totals.wet_share = static_cast<double>(totals.wet_days) / count;
  return totals;
}

}  // namespace weathergen
