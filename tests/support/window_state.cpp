#include "tests/support/window_state.h"

#include <sstream>

#include "generator/random_source.h"
#include "generator/start_up.h"

namespace weathergen::testing {

WindowState::WindowState(const std::string& database, const std::string& app_dir) {
  weather.app_dir = app_dir;
  source.SetDatabaseName(database);
  LoadTerrainList(source, weather);
  LoadMonthList(source, weather);
}

RunOutcome WindowState::Press(const GenerateInputs& inputs, std::uint32_t seed) {
  MersenneRandom random(seed);
  return Generate(source, weather, random, inputs);
}

std::string StateText(const WeatherState& w) {
  std::ostringstream text;
  text << "sql_text=" << w.sql_text << "\napp_dir=" << w.app_dir << "\nbase_temp=" << w.base_temp
       << "\nhigh_temp=" << w.high_temp << "\nlow_temp=" << w.low_temp
       << "\nhigh_adj_min=" << w.high_adj_min << "\nhigh_adj_max=" << w.high_adj_max
       << "\nlow_adj_min=" << w.low_adj_min << "\nlow_adj_max=" << w.low_adj_max
       << "\npartly_cloudy_roll=" << w.partly_cloudy_roll << "\ncloudy_roll=" << w.cloudy_roll
       << "\nprecip_chance=" << w.precip_chance << "\nprecip_text=" << w.precip_text
       << "\nprecip_hours_left=" << w.precip_hours_left << "\nprecip_duration=" << w.precip_duration
       << "\nduration_min=" << w.duration_min << "\nduration_max=" << w.duration_max
       << "\nduration_unit=" << w.duration_unit << "\nprecip_min_temp=" << w.precip_min_temp
       << "\nprecip_max_temp=" << w.precip_max_temp << "\ncontinue_chance=" << w.continue_chance
       << "\nrainbow_chance=" << w.rainbow_chance << "\nprecip_type=" << w.precip_type << '\n';
  return text.str();
}

}  // namespace weathergen::testing
