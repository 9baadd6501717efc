#pragma once

#include <string>
#include <string_view>

#include "generator/generate.h"

namespace weathergen {

/// What every day step works on: the two states, the data source, the dice and the inputs.
struct DayContext {
  WeatherState& weather;
  RunState& run;
  DataSource& source;
  RandomSource& random;
  const GenerateInputs& inputs;
  std::string_view terrain;  ///< the terrain list text, trimmed

  ErrorPolicy& policy() { return run.policy; }

  /// A lookup's first three operations: store the query in sql_text, set it as the record
  /// source, refresh.
  void Query(std::string text) {
    policy().Op([&] { weather.sql_text = std::move(text); });
    policy().Op([&] { source.SetRecordSource(weather.sql_text); });
    policy().Op([&] { source.Refresh(); });
  }
};

}  // namespace weathergen
