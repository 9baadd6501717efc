#include "export/report_csv.h"

#include <string_view>

namespace weathergen {
namespace {

constexpr std::string_view kHeader =
    "day,sky,high,low,record,record_days_left,precipitation,hours_left,rainbow,wind_speed,"
    "wind_chill,temperature_notice\r\n";

// A field in quotes, its quotes doubled, when it holds a comma, a quote or a line break.
void AppendField(std::string& line, std::string_view field) {
  if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
    line += field;
    return;
  }
  line += '"';
  for (const char c : field) {
    if (c == '"') line += '"';
    line += c;
  }
  line += '"';
}

void AppendNumber(std::string& line, long value) { line += std::to_string(value); }

const char* Boolean(bool value) { return value ? "true" : "false"; }

}  // namespace

std::string ReportCsv(const Report& report) {
  std::string table(kHeader);
  for (const DayRecord& day : report.records.days) {
    AppendNumber(table, day.day);
    table += ',';
    AppendField(table, day.sky);
    table += ',';
    AppendNumber(table, day.high);
    table += ',';
    AppendNumber(table, day.low);
    table += ',';
    if (day.record != RecordSpell::kNone) {
      table += day.record == RecordSpell::kLow ? "low," : "high,";
      AppendNumber(table, day.record_days_left);
    } else {
      table += ',';
    }
    table += ',';
    if (day.precipitation) {
      AppendField(table, day.precipitation->type);
      table += ',';
      AppendNumber(table, day.precipitation->hours_left);
      table += ',';
      table += Boolean(day.precipitation->rainbow);
    } else {
      table += ",,false";
    }
    table += ',';
    AppendNumber(table, day.wind_speed);
    table += ',';
    if (day.wind_chill) AppendNumber(table, *day.wind_chill);
    table += ',';
    table += Boolean(day.temperature_notice);
    table += "\r\n";
  }
  return table;
}

}  // namespace weathergen
