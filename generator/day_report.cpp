#include "generator/day_report.h"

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
  AppendNumText(day.run.report, day.run.day);
  day.run.report += ".) ";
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
}

void AppendPrecipitationLine(DayContext& day) {
  day.run.report += kLineBreak;
  day.run.report += "  Precipitation:";
  day.run.report += day.weather.precip_text;
}

void AppendWindLine(DayContext& day) {
  day.run.report += kLineBreak;
  day.run.report += "  Wind Speed: ";
  AppendNumText(day.run.report, day.run.wind_speed);
}

void AppendWindChill(DayContext& day) {
  day.run.report += " (Wind Chill: ";
  AppendNumText(day.run.report, day.run.wind_chill);
  day.run.report += " degrees colder)";
}

void AppendSeparator(DayContext& day) { day.run.report += kDaySeparator; }

}  // namespace weathergen
