#include "generator/baseline.h"

#include <string>

#include "weather_db/number_text.h"

namespace weathergen {

std::int32_t GetBaseline(DayContext& day) {
  return day.policy().Catching([&] {
    WeatherState& weather = day.weather;
    day.QueryFromInputs(day.input_queries.baseline, [&] {
      // The month list shows the month number in the first two characters of each entry.
      const std::string_view entry = day.inputs.month_text;
      return std::string((day.NewQuery() << "SELECT * FROM BASELINE WHERE month = "
                                         << TrimBlanks(entry.substr(0, 2)))
                             .text());
    });
    weather.base_temp = day.source.Field(2).AsInt16();
    weather.high_adj_min = day.source.Field(3).AsInt16();
    weather.high_adj_max = day.source.Field(4).AsInt16();
    weather.low_adj_min = day.source.Field(5).AsInt16();
    weather.low_adj_max = day.source.Field(6).AsInt16();
    weather.partly_cloudy_roll = day.source.Field(7).AsInt16();
    weather.cloudy_roll = day.source.Field(8).AsInt16();
    weather.precip_chance = day.source.Field(9).AsInt16();
  });
}

}  // namespace weathergen
