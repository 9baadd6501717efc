#include "generator/wind_chill.h"

#include <cstddef>
#include <cstdint>
#include <iterator>

namespace weathergen {
namespace {

struct Band {
  int lowest;  // the lowest temperature the band's test accepts
  int highest;
  const char* query_head;
  int temperature;
};

// Tested in this order. The tests of the 20, 15 and 10 bands reach into the next band's range,
// so 14-15, 9-10 and 4-5 go to the warmer band.
constexpr Band kBands[] = {
    {31, 35, "Select temp_35", 35},
    {26, 30, "Select temp_30", 30},
    {21, 25, "Select temp_25", 25},
    {14, 20, "Select temp_20", 20},
    {9, 15, "Select temp_15", 15},
    {4, 10, "Select temp_10", 10},
    {1, 5, "Select temp_5", 5},
    {-4, 0, "Select temp_0", 0},
    {-9, -5, "Select temp_minus_5", -5},
    {-14, -10, "Select temp_minus_10", -10},
    {-19, -15, "Select temp_minus_15", -15},
    {-32768, -20, "Select temp_minus_20", -20},
};

static_assert(std::size(kBands) == DayContext::kWindChillBands);

std::size_t BandFor(Int16 temperature) {
  for (std::size_t band = 0; band < std::size(kBands); ++band) {
    if (temperature >= kBands[band].lowest && temperature <= kBands[band].highest) return band;
  }
  // No caller passes more than 35; the warmest band is the nearest one.
  return 0;
}

}  // namespace

Int16 GetWindChill(DayContext& day, Int16 temperature, Int16 wind) {
  if (wind == 0) return 0;
  const std::size_t band_index = BandFor(temperature);
  const Band& band = kBands[band_index];
  // A January run asks for a few hundred of these texts, each thousands of times.
  const bool keyed = wind > 0 && static_cast<std::size_t>(wind) < DayContext::kKeptWindSpeeds;
  const std::size_t key =
      keyed ? band_index * DayContext::kKeptWindSpeeds + static_cast<std::size_t>(wind) : SIZE_MAX;
  day.QueryKept(day.wind_chill_lookups, key, [&](QueryText& text) {
    text << band.query_head << " FROM WIND_CHILL where wind_speed > " << Sub16(wind, 5)
         << " AND wind_speed < " << Add16(wind, 5);
  });
  return ToInt16(band.temperature - day.source.Field(0).AsNumber());
}

}  // namespace weathergen
