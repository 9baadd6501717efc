#include "generator/sky.h"

#include "generator/dice.h"

namespace weathergen {

void RollSky(DayContext& day) {
  const WeatherState& weather = day.weather;
  RunState& run = day.run;
  const Int16 roll = static_cast<Int16>(Die(day.random, 100));
  run.scratch.sky_roll = roll;
  run.sky = "Clear";
  // Both thresholds are inclusive lower bounds, taken as they stand without checking their order.
  if (roll >= weather.partly_cloudy_roll && roll < weather.cloudy_roll) run.sky = "Partly Cloudy";
  if (roll >= weather.cloudy_roll) run.sky = "Cloudy";
}

}  // namespace weathergen
