#pragma once

#include <string_view>

#include "generator/day_context.h"

namespace weathergen {

/// The text that ends every day entry of the report.
inline constexpr std::string_view kDaySeparator = "\r\n\r\n----------\r\n\r\n";

/// The pieces of a day entry, each one append to the report.
void AppendDayNumber(DayContext& day);          ///< D1
void AppendTemperatureLine(DayContext& day);    ///< D8
void AppendPrecipitationLine(DayContext& day);  ///< D9
void AppendWindLine(DayContext& day);           ///< D10
void AppendWindChill(DayContext& day);          ///< D11, the text when wind_chill > 0
void AppendSeparator(DayContext& day);          ///< D12

}  // namespace weathergen
