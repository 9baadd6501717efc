#pragma once

#include <cstdint>
#include <string>

#include "generator/weather_state.h"
#include "weather_db/int16_math.h"

namespace weathergen {

/// The journal's mark in the SQLite header, so that any other SQLite file is told apart.
inline constexpr std::uint32_t kJournalApplicationId = 0x5747434a;  // "WGCJ"
/// The layout of the runs table this program writes and reads; newer journals are refused.
inline constexpr std::uint32_t kJournalSchemaVersion = 1;

/// Creates the runs table and marks the file; run inside the first append's transaction.
extern const char* const kCreateJournalSql;
/// Inserts one run: every column of the runs table in the order of kSelectRunsSql, as ?1...
extern const char* const kInsertRunSql;
/// The runs numbered ?1 to ?2 in order, every column in insert order; the report and its
/// records are null unless ?3 is true.
extern const char* const kSelectRunsSql;
/// The number of the last run, or null in a journal without runs.
extern const char* const kLastRunNumberSql;

/// The text fields of WeatherState, in their column order after the run's own columns.
struct StateTextColumn {
  std::string WeatherState::*field;
};
inline constexpr StateTextColumn kStateTextColumns[] = {
    {&WeatherState::sql_text},      {&WeatherState::app_dir},     {&WeatherState::precip_text},
    {&WeatherState::duration_unit}, {&WeatherState::precip_type},
};

/// The 16-bit fields of WeatherState, in their column order after its texts.
struct StateNumberColumn {
  Int16 WeatherState::*field;
};
inline constexpr StateNumberColumn kStateNumberColumns[] = {
    {&WeatherState::base_temp},         {&WeatherState::high_temp},
    {&WeatherState::low_temp},          {&WeatherState::high_adj_min},
    {&WeatherState::high_adj_max},      {&WeatherState::low_adj_min},
    {&WeatherState::low_adj_max},       {&WeatherState::partly_cloudy_roll},
    {&WeatherState::cloudy_roll},       {&WeatherState::precip_chance},
    {&WeatherState::precip_hours_left}, {&WeatherState::precip_duration},
    {&WeatherState::duration_min},      {&WeatherState::duration_max},
    {&WeatherState::precip_min_temp},   {&WeatherState::precip_max_temp},
    {&WeatherState::continue_chance},   {&WeatherState::rainbow_chance},
};

/// Where the state's columns start: after the run's own 18 columns.
inline constexpr int kFirstStateColumn = 18;

}  // namespace weathergen
