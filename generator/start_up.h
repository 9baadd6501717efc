#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "generator/weather_state.h"
#include "weather_db/data_source.h"

namespace weathergen {

/// The terrain list's query and the month list's query, as start-up hands them over.
inline constexpr const char* kTerrainListQuery = "SELECT * FROM TERRAIN_EFFECTS ORDER BY terrain_type";
inline constexpr const char* kMonthListQuery = "SELECT * FROM BASELINE ORDER BY month";

/// The index of the terrain entry that start-up selects.
inline constexpr std::size_t kStartTerrainIndex = 3;

/// Selecting entry `index` of a list of `entry_count` entries: error 380 ("Invalid property
/// value") when the list has no such entry, as start-up's selections of the fourth terrain and
/// the first month fail on shorter lists.
void CheckSelectable(std::size_t entry_count, std::size_t index);

/// The month list's entry: " #  name" for a month number below 10, "##  name" from 10 on; the
/// first two characters hold the number, which the run reads back from them.
std::string MonthEntryText(int month, std::string_view month_name);

/// The number a month list entry was made with, as text ("7" of " 7  July"): what the command
/// line's --month takes to pick that entry.
std::string MonthEntryNumber(std::string_view month_entry);

/// The terrain names in list order (column 0 of each row). Errors propagate.
std::vector<std::string> LoadTerrainList(DataSource& source, WeatherState& weather);

/// The month list's entries in list order. Errors propagate.
std::vector<std::string> LoadMonthList(DataSource& source, WeatherState& weather);

}  // namespace weathergen
