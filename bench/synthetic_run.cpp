#include "bench/synthetic_run.h"

#include <cmath>
#include <numbers>
#include <random>
#include <string>

#include "generator/day_report.h"

namespace weathergen::bench {

Report SyntheticRun(int days, unsigned seed) {
  std::mt19937 random(seed);
  const auto roll = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  Report report;
  PrecipDescription rain;
  rain.onset.type = "Rain";
  PrecipDescription snow;
  snow.onset.type = "Light snowfall";
  PrecipDescription phenomenon;
  phenomenon.onset.type = "Ground fog";
  phenomenon.onset.phenomenon = true;
  report.records.descriptions = {rain, snow, phenomenon};
  int hours_left = 0;
  std::uint32_t description = 0;
  int record_left = 0;
  RecordSpell record = RecordSpell::kNone;
  for (int index = 0; index < days; ++index) {
    DayRecord day;
    day.day = static_cast<Int16>(index + 1);
    const double season = std::sin(2 * std::numbers::pi * index / 365.0);
    const int base = static_cast<int>(52 + 28 * season) + roll(-6, 6);
    if (record_left == 0 && roll(1, 100) <= 3) {
      record = roll(0, 1) == 0 ? RecordSpell::kLow : RecordSpell::kHigh;
      record_left = roll(1, 4);
    }
    const int shift = record == RecordSpell::kHigh ? 15 : record == RecordSpell::kLow ? -15 : 0;
    day.high = static_cast<Int16>(base + shift + roll(4, 12));
    day.low = static_cast<Int16>(base + shift - roll(4, 14));
    if (record_left > 0) {
      day.record = record;
      day.record_days_left = static_cast<Int16>(record_left--);
      if (record_left == 0) record = RecordSpell::kNone;
    }
    day.sky = roll(0, 2) == 0 ? "Clear" : roll(0, 1) == 0 ? "Partly Cloudy" : "Cloudy";
    hours_left = std::max(hours_left - 24, 0);
    if (hours_left == 0 && roll(1, 100) <= 30) {
      hours_left = roll(0, 4) == 0 ? roll(25, 60) : roll(2, 12);
      description = day.low <= 32 ? 1 : roll(1, 10) == 1 ? 2 : 0;
    }
    if (hours_left > 0) {
      PrecipRecord precipitation;
      precipitation.type = report.records.descriptions[description].onset.type;
      precipitation.hours_left = static_cast<Int16>(hours_left);
      precipitation.description = description;
      precipitation.rainbow = description == 0 && hours_left <= 24 && roll(1, 5) == 1;
      day.precipitation = precipitation;
    }
    day.wind_speed = static_cast<Int16>(roll(0, 25) + (roll(1, 20) == 1 ? roll(10, 40) : 0));
    if (day.low <= 35 && day.wind_speed > 0) day.wind_chill = static_cast<Int16>(roll(1, 30));

    day.text.offset = report.text.size();
    report.text += " " + std::to_string(day.day) + ".) " + day.sky +
                   ", High = " + std::to_string(day.high) + ", Low = " + std::to_string(day.low);
    if (day.precipitation) {
      report.text += "\r\n  Precipitation:" + day.precipitation->type + "\r\n\tEffects:";
    }
    report.text += "\r\n  Wind Speed: " + std::to_string(day.wind_speed);
    report.text += kDaySeparator;
    day.text.length = report.text.size() - day.text.offset;
    report.records.days.push_back(std::move(day));
  }
  return report;
}

}  // namespace weathergen::bench
