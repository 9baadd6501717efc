#include "generator/wind_speed.h"

#include <cmath>
#include <string>

#include "weather_db/number_text.h"

namespace weathergen {
namespace {

// A roll of 0..size-1 on one fresh Rand(), kept in floating point: the caller converts the final
// sum, so an overflow there has already used its draws.
double WindRoll(RandomSource& random, double size) {
  return std::floor(size * static_cast<double>(random.Next()) + 1.0) - 1.0;
}

}  // namespace

void RollTerrainWind(DayContext& day) {
  RunState& run = day.run;
  ErrorPolicy& policy = day.policy();
  const std::string& wind_text = run.scratch.terrain_wind_text;

  day.ReadTerrain(day.input_queries.terrain_wind, "wind_speed",
                  [&] { day.source.Field(0).AssignTextTo(run.scratch.terrain_wind_text); });
  run.wind_speed = 0;

  if (wind_text.empty() || wind_text.front() != '*') {
    policy.Op([&] {
      run.wind_speed = ToInt16(WindRoll(day.random, day.terrain_wind_number.Of(wind_text) + 20.0));
    });
    if (run.wind_speed < 0) run.wind_speed = 0;
    return;
  }

  // "*" marks the terrains with rules of their own; any other terrain with it is calm.
  if (day.terrain == "Rough terrain or hills") {
    policy.Op([&] {
      const double size = day.terrain_wind_number.Of(wind_text) + 20.0;
      const double first = WindRoll(day.random, size);
      const double second = WindRoll(day.random, size);
      run.wind_speed = ToInt16(first + second - 5.0);
    });
  }
  if (day.terrain == "Mountains") {
    policy.Op([&] { run.wind_speed = ToInt16(WindRoll(day.random, day.elevation * 5.0 + 20.0)); });
  }
  if (run.wind_speed < 0) run.wind_speed = 0;
}

}  // namespace weathergen
