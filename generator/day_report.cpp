#include "generator/day_report.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "weather_db/number_text.h"

namespace weathergen {
namespace {

constexpr const char* kLineBreak = "\r\n";

// The literal after the sky: the record spell's words, or the plain high's.
const char* RecordPart(const RunState& run) {
  if (!run.record_active) return ", High =";
  return run.record_kind == "L" ? ", Record Lows for" : ", Record Highs for";
}

}  // namespace

void AppendDayNumber(DayContext& day) {
  RunState& run = day.run;
  std::vector<DayRecord>& days = run.records.days;
  DayRecord& entry = run.keep_records || days.empty() ? days.emplace_back() : days.back();
  entry.day = run.day;
  entry.text.offset = run.report.size();
  AppendNumText(run.report, run.day);
  run.report += ".) ";
}

void AppendTemperatureLine(DayContext& day) {
  RunState& run = day.run;
  std::string& report = run.report;
  report += run.sky;
  report += RecordPart(run);
  if (run.record_active) {
    AppendNumText(report, run.record_days_left);
    report += run.record_days_left >= 2 ? " days, High =" : " day, High =";
  }
  AppendNumText(report, day.weather.high_temp);
  report += ", Low =";
  AppendNumText(report, day.weather.low_temp);

  DayRecord& entry = run.entry();
  entry.sky = run.sky;
  if (run.record_active) {
    entry.record = run.record_kind == "L" ? RecordSpell::kLow : RecordSpell::kHigh;
    entry.record_days_left = run.record_days_left;
  }
  entry.high = day.weather.high_temp;
  entry.low = day.weather.low_temp;
}

void AppendPrecipitationLine(DayContext& day) {
  RunState& run = day.run;
  const WeatherState& weather = day.weather;
  run.report += kLineBreak;
  run.report += "  Precipitation:";
  // The rainbow, when there is one, has already opened the record.
  std::optional<PrecipRecord>& record = run.entry().precipitation;
  PrecipRecord& shown = record ? *record : record.emplace();
  shown.type = weather.precip_type;
  shown.hours_left = weather.precip_hours_left;
  shown.text = {run.report.size(), weather.precip_text.size()};
  // Every description shown was begun by an onset of this run; only a day step run on its own
  // shows one without it.
  if (!run.records.descriptions.empty()) {
    shown.description = static_cast<std::uint32_t>(run.records.descriptions.size() - 1);
    shown.continuations =
        static_cast<std::uint32_t>(run.records.descriptions.back().continuations.size());
  }
  run.report += weather.precip_text;
}

void AppendWindLine(DayContext& day) {
  day.run.report += kLineBreak;
  day.run.report += "  Wind Speed: ";
  AppendNumText(day.run.report, day.run.wind_speed);
  day.run.entry().wind_speed = day.run.wind_speed;
}

void AppendWindChill(DayContext& day) {
  day.run.report += " (Wind Chill: ";
  AppendNumText(day.run.report, day.run.wind_chill);
  day.run.report += " degrees colder)";
  day.run.entry().wind_chill = day.run.wind_chill;
}

void AppendSeparator(DayContext& day) {
  RunState& run = day.run;
  run.report += kDaySeparator;
  DayRecord& entry = run.entry();
  entry.text.length = run.report.size() - entry.text.offset;
}

}  // namespace weathergen
