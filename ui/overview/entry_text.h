#pragma once

#include <QString>
#include <string_view>

#include "generator/day_record.h"

namespace weathergen {

/// A day's entry as the overview shows it: its lines from the report, "\n" between them, without
/// the separator that ends it; tabs stay, the entry box and the hover text set their stops.
QString EntryText(std::string_view report, const DayRecord& day);

}  // namespace weathergen
