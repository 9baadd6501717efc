#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "generator/generate.h"
#include "weather_db/query_text.h"

namespace weathergen {

/// The lookup texts made from the inputs alone, which stay the same on every day of a run.
struct InputQueries {
  std::string baseline;
  std::string terrain_temperature;
  std::string terrain_chance;
  std::string terrain_wind;
};

/// What every day step works on: the two states, the data source, the dice and the inputs.
struct DayContext {
  WeatherState& weather;
  RunState& run;
  DataSource& source;
  RandomSource& random;
  const GenerateInputs& inputs;
  std::string_view terrain;  ///< the terrain list text, trimmed
  InputQueries input_queries = {};

  ErrorPolicy& policy() { return run.policy; }

  /// A lookup text to build, in the run's buffer: the previous one is gone once this is made.
  QueryText NewQuery() { return QueryText(run.query_buffer); }

  /// A lookup's first three operations: store the query in sql_text, set it as the record
  /// source, refresh.
  void Query(std::string_view text) {
    policy().Op([&] { weather.sql_text.assign(text); });
    policy().Op([&] { source.SetRecordSource(weather.sql_text); });
    policy().Op([&] { source.Refresh(); });
  }
  void Query(const QueryText& text) { Query(text.text()); }

  /// Query for a text of `input_queries`: `build` makes it on the first day of the run and
  /// later days reuse it, as the inputs do not change during a run.
  template <class Build>
  void QueryFromInputs(std::string& text, Build&& build) {
    if (text.empty()) text = std::forward<Build>(build)();
    Query(text);
  }

  /// Query for one column of the chosen terrain's TERRAIN_EFFECTS row, its text kept in
  /// `text` (one of `input_queries`) for the rest of the run.
  void QueryTerrain(std::string& text, std::string_view column) {
    QueryFromInputs(text, [&] {
      return std::string((NewQuery()
                          << "SELECT " << column << " FROM TERRAIN_EFFECTS WHERE terrain_type = '"
                          << Quoted{terrain} << "'")
                             .text());
    });
  }
};

}  // namespace weathergen
