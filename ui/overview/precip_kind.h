#pragma once

#include <optional>
#include <string_view>

#include "generator/day_record.h"

namespace weathergen {

/// The families of precipitation the overview tells apart by colour.
enum class PrecipKind { kRain, kSnow, kIce, kFog, kPhenomenon, kOther };

/// Every kind, in the order of the chart's legend.
inline constexpr PrecipKind kPrecipKinds[] = {PrecipKind::kRain,       PrecipKind::kSnow,
                                              PrecipKind::kIce,        PrecipKind::kFog,
                                              PrecipKind::kPhenomenon, PrecipKind::kOther};

/// The kind a precipitation type's name says, by the words in it, case-blind ("Freezing rain"
/// is ice, "Light snowfall" snow, "Dust storm" other). Phenomena are told by their record.
PrecipKind KindOfType(std::string_view type);

/// The kind of the precipitation a day shows: a phenomenon when its description began as one
/// and still names it, else the kind of its type. Empty on a dry day.
std::optional<PrecipKind> KindOfDay(const DayRecord& day, const DayRecords& records);

/// The hours of the day a precipitation fills: what is left of it from the day's start, at most
/// the day's 24 and never below 0.
int PrecipHoursOfDay(const PrecipRecord& precipitation);

/// The kind's name as the legend and the table show it, e.g. "hail and ice".
const char* KindName(PrecipKind kind);

}  // namespace weathergen
