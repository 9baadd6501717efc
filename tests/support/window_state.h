#pragma once

#include <string>

#include "generator/generate.h"
#include "weather_db/data_source.h"

namespace weathergen::testing {

/// The data source and the state one window holds from its start-up on `database` on: the
/// lists loaded as start-up loads them, so the state and the source's result are start-up's.
struct WindowState {
  explicit WindowState(const std::string& database, const std::string& app_dir = "/app");

  /// One press with the given seed, continuing this window's state.
  RunOutcome Press(const GenerateInputs& inputs, std::uint32_t seed);

  DataSource source;
  WeatherState weather;
};

/// Every field of a WeatherState written out, so that two states compare at once and a
/// difference names its field.
std::string StateText(const WeatherState& weather);

}  // namespace weathergen::testing
