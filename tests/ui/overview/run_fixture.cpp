#include "tests/ui/overview/run_fixture.h"

#include "generator/day_report.h"

namespace weathergen::testing {

DayRecord FixtureDay(int high, int low, int wind_speed) {
  DayRecord day;
  day.sky = "Clear";
  day.high = static_cast<Int16>(high);
  day.low = static_cast<Int16>(low);
  day.wind_speed = static_cast<Int16>(wind_speed);
  return day;
}

DayRecord WetDay(int high, int low, const std::string& type, int hours_left,
                 std::uint32_t description) {
  DayRecord day = FixtureDay(high, low);
  PrecipRecord precipitation;
  precipitation.type = type;
  precipitation.hours_left = static_cast<Int16>(hours_left);
  precipitation.description = description;
  day.precipitation = precipitation;
  return day;
}

Report FixtureReport(std::vector<DayRecord> days, std::vector<PrecipDescription> descriptions) {
  Report report;
  for (std::size_t index = 0; index < days.size(); ++index) {
    DayRecord& day = days[index];
    day.day = static_cast<Int16>(index + 1);
    day.text.offset = report.text.size();
    report.text += " " + std::to_string(day.day) + ".) " + day.sky +
                   ", High = " + std::to_string(day.high) + ", Low = " + std::to_string(day.low);
    if (day.precipitation) report.text += "\r\n  Precipitation:" + day.precipitation->type;
    report.text += "\r\n  Wind Speed: " + std::to_string(day.wind_speed);
    report.text += kDaySeparator;
    day.text.length = report.text.size() - day.text.offset;
  }
  report.records.days = std::move(days);
  report.records.descriptions = std::move(descriptions);
  return report;
}

}  // namespace weathergen::testing
