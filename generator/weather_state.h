#pragma once

#include <string>
#include <string_view>

#include "generator/day_record.h"
#include "generator/error_policy.h"
#include "weather_db/int16_math.h"
#include "weather_db/query_parameters.h"

namespace weathergen {

/// The generator state held by the window; it carries from one Generate run to the next.
struct WeatherState {
  std::string sql_text;  ///< the query text last handed to the data source
  std::string app_dir;   ///< the current directory taken at start-up

  Int16 base_temp = 0;
  Int16 high_temp = 0;
  Int16 low_temp = 0;
  Int16 high_adj_min = 0;
  Int16 high_adj_max = 0;
  Int16 low_adj_min = 0;
  Int16 low_adj_max = 0;
  Int16 partly_cloudy_roll = 0;
  Int16 cloudy_roll = 0;
  Int16 precip_chance = 0;

  std::string precip_text;
  Int16 precip_hours_left = 0;
  Int16 precip_duration = 0;
  Int16 duration_min = 0;
  Int16 duration_max = 0;
  std::string duration_unit;
  Int16 precip_min_temp = 0;
  Int16 precip_max_temp = 0;
  Int16 continue_chance = 0;
  Int16 rainbow_chance = 0;
  std::string precip_type;
};

/// Working values of the day steps that belong to the run: zero or empty when it starts, kept from
/// day to day, so that under the lenient mode a failed read leaves the older value in place.
struct StepScratch {
  // Temperature
  std::string terrain_temperature_text;
  Int16 record_roll = 0;
  Int16 spell_roll = 0;
  // Sky
  Int16 sky_roll = 0;
  // Precipitation onset
  Int16 terrain_chance = 0;
  Int16 chance_roll = 0;
  Int16 lookup_roll = 0;
  Int16 lookup_tries = 0;
  Int16 phenomenon_roll = 0;
  Int16 amount_min = 0;
  Int16 amount_max = 0;
  std::string amount_unit;
  Int16 wind_min = 0;
  Int16 wind_max = 0;
  Int16 amount = 0;
  // Precipitation continuation
  Int16 continue_roll = 0;
  Int16 rainbow_roll = 0;
  // Terrain wind
  std::string terrain_wind_text;
};

/// The variables of one Generate run.
struct RunState {
  std::string report;
  Int16 day = 1;
  Int16 day_count = 0;
  Int16 record_days_left = 0;
  std::string_view record_kind;  ///< "L" or "H", or empty before the first roll: a literal
  bool record_active = false;
  Int16 record_base_temp = 0;
  std::string_view sky;  ///< one of the sky's literal names
  Int16 wind_speed = 0;
  bool precip_active = false;
  Int16 wind_chill = 0;
  ErrorPolicy policy;  ///< holds `lenient` and `last_error`
  StepScratch scratch;
  WrittenQuery written_query;  ///< where each lookup is written, its room kept from day to day
  std::string text_room;     ///< where a number read as a text is written, its room kept
  DayRecords records;        ///< the entries written so far, and the descriptions they show
  /// False for a run that returns no records: the last record and description are then filled
  /// again in place each day, so that a long run holds two, not one a day.
  bool keep_records = true;

  /// The record of the entry being written, opened by its day number and filled piece by piece
  /// in place. A day step run on its own, without a day number, gets one opened for it.
  DayRecord& entry() {
    if (records.days.empty()) records.days.emplace_back();
    return records.days.back();
  }
};

}  // namespace weathergen
