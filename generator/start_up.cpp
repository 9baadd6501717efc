#include "generator/start_up.h"

#include <algorithm>

#include "weather_db/error.h"

namespace weathergen {
namespace {

void RunListQuery(DataSource& source, WeatherState& weather, const char* query) {
  weather.sql_text = query;
  source.SetRecordSource(weather.sql_text);
  source.Refresh();
}

}  // namespace

void CheckSelectable(std::size_t entry_count, std::size_t index) {
  if (index >= entry_count) throw WeatherError(error_number::kInvalidPropertyValue);
}

std::string MonthEntryText(int month, std::string_view month_name) {
  std::string entry = month < 10 ? " " : "";
  entry += std::to_string(month);
  entry += "  ";
  entry += month_name;
  return entry;
}

std::string MonthEntryNumber(std::string_view month_entry) {
  std::string_view number = month_entry.substr(0, month_entry.find("  "));
  number.remove_prefix(std::min(number.find_first_not_of(' '), number.size()));
  return std::string(number);
}

std::vector<std::string> LoadTerrainList(DataSource& source, WeatherState& weather) {
  RunListQuery(source, weather, kTerrainListQuery);
  std::vector<std::string> terrains;
  while (!source.Eof()) {
    terrains.push_back(source.Field(0).AsText());
    source.MoveNext();
  }
  return terrains;
}

std::vector<std::string> LoadMonthList(DataSource& source, WeatherState& weather) {
  RunListQuery(source, weather, kMonthListQuery);
  std::vector<std::string> months;
  while (!source.Eof()) {
    const int month = source.Field(0).AsInt16();
    months.push_back(MonthEntryText(month, source.Field(1).AsText()));
    source.MoveNext();
  }
  return months;
}

}  // namespace weathergen
