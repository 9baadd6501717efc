#include "generator/temperature.h"

#include <cmath>
#include <string>

#include "generator/dice.h"
#include "weather_db/number_text.h"

namespace weathergen {
namespace {

// d20 -> days of the record spell.
Int16 SpellLength(Int16 roll) {
  if (roll <= 1) return 1;
  if (roll <= 3) return 2;
  if (roll <= 10) return 3;
  if (roll <= 14) return 4;
  if (roll <= 17) return 5;
  if (roll <= 19) return 6;
  return 7;
}

void RollRecordSpell(DayContext& day) {
  WeatherState& weather = day.weather;
  RunState& run = day.run;
  ErrorPolicy& policy = day.policy();

  if (run.record_days_left >= 2) {
    --run.record_days_left;
    weather.base_temp = run.record_base_temp;
    return;
  }

  run.record_active = true;
  run.record_kind = "L";
  const Int16 roll = static_cast<Int16>(Die(day.random, 100));
  run.scratch.record_roll = roll;
  // Each multiple is its own 16-bit product, so it can overflow before the shift is added.
  if (roll == 1) {
    policy.Op([&] { weather.base_temp = Sub16(weather.base_temp, Mul16(3, weather.low_adj_max)); });
  } else if (roll == 2) {
    policy.Op([&] { weather.base_temp = Sub16(weather.base_temp, Mul16(2, weather.low_adj_max)); });
  } else if (roll <= 4) {
    policy.Op([&] { weather.base_temp = Sub16(weather.base_temp, weather.low_adj_max); });
  } else if (roll <= 96) {
    run.record_active = false;
  } else if (roll <= 98) {
    policy.Op([&] { weather.base_temp = Add16(weather.base_temp, weather.high_adj_max); });
    run.record_kind = "H";
  } else if (roll == 99) {
    policy.Op(
        [&] { weather.base_temp = Add16(weather.base_temp, Mul16(2, weather.high_adj_max)); });
    run.record_kind = "H";
  } else {
    policy.Op(
        [&] { weather.base_temp = Add16(weather.base_temp, Mul16(3, weather.high_adj_max)); });
    run.record_kind = "H";
  }
  run.record_base_temp = weather.base_temp;

  if (run.record_active) {
    run.scratch.spell_roll = static_cast<Int16>(Die(day.random, 20));
    run.record_days_left = SpellLength(run.scratch.spell_roll);
  } else {
    run.record_days_left = 0;
  }
}

void CorrectForLatitude(DayContext& day) {
  WeatherState& weather = day.weather;
  day.policy().Op([&] {
    const Int16 correction = ToInt16(40.0 - std::fabs(day.latitude));
    weather.base_temp = Add16(weather.base_temp, correction);
  });
}

void CorrectForTerrain(DayContext& day) {
  WeatherState& weather = day.weather;
  ErrorPolicy& policy = day.policy();
  std::string& temperature_text = day.run.scratch.terrain_temperature_text;

  day.ReadTerrain(day.input_queries.terrain_temperature, "temperature",
                  [&] { day.source.Field(0).AssignTextTo(temperature_text); });

  if (temperature_text.empty() || temperature_text.front() != '*') {
    policy.Op([&] {
      weather.base_temp =
          Add16(weather.base_temp, ToInt16(day.terrain_temperature_number.Of(temperature_text)));
    });
    return;
  }

  // "*" marks a terrain whose correction depends on the other inputs.
  if (day.terrain == "Mountains") {
    policy.Op([&] {
      weather.base_temp = ToInt16(weather.base_temp -
                                  3.0 * day.elevation_whole_number.Of(day.inputs.elevation_text));
    });
  }
  if (day.terrain == "Seacoast") {
    if (day.inputs.cold) {
      policy.Op([&] { weather.base_temp = Sub16(weather.base_temp, 5); });
    } else if (day.inputs.warm) {
      policy.Op([&] { weather.base_temp = Add16(weather.base_temp, 5); });
    }
  }
  if (day.terrain == "At Sea") {
    // A warm current at sea warms no more than on the coast.
    if (day.inputs.cold) {
      policy.Op([&] { weather.base_temp = Sub16(weather.base_temp, 10); });
    } else if (day.inputs.warm) {
      policy.Op([&] { weather.base_temp = Add16(weather.base_temp, 5); });
    }
  }
}

void RollLowAndHigh(DayContext& day) {
  WeatherState& weather = day.weather;
  ErrorPolicy& policy = day.policy();
  policy.Op([&] {
    weather.low_temp = ToInt16(static_cast<double>(weather.base_temp) -
                               RollRange(day.random, weather.low_adj_min, weather.low_adj_max));
  });
  policy.Op([&] {
    weather.high_temp = ToInt16(static_cast<double>(weather.base_temp) +
                                RollRange(day.random, weather.high_adj_min, weather.high_adj_max));
  });
  if (day.terrain == "Desert" || day.terrain == "Dust") {
    policy.Op([&] { weather.low_temp = Sub16(weather.low_temp, 10); });
    policy.Op([&] { weather.high_temp = Add16(weather.high_temp, 10); });
  }
}

}  // namespace

void RollTemperature(DayContext& day) {
  RollRecordSpell(day);
  CorrectForLatitude(day);
  CorrectForTerrain(day);
  RollLowAndHigh(day);
}

}  // namespace weathergen
