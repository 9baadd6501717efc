#include "export/report_csv.h"

#include <gtest/gtest.h>

#include <string>

namespace weathergen {
namespace {

constexpr const char* kHeader =
    "day,sky,high,low,record,record_days_left,precipitation,hours_left,rainbow,wind_speed,"
    "wind_chill,temperature_notice\r\n";

struct CsvRow {
  const char* name;
  DayRecord day;
  const char* line;
};

DayRecord Day(Int16 number, const char* sky, Int16 high, Int16 low, Int16 wind) {
  DayRecord day;
  day.day = number;
  day.sky = sky;
  day.high = high;
  day.low = low;
  day.wind_speed = wind;
  return day;
}

DayRecord WithPrecipitation(DayRecord day, const char* type, Int16 hours, bool rainbow) {
  PrecipRecord precipitation;
  precipitation.type = type;
  precipitation.hours_left = hours;
  precipitation.rainbow = rainbow;
  day.precipitation = precipitation;
  return day;
}

DayRecord WithRecord(DayRecord day, RecordSpell spell, Int16 days_left) {
  day.record = spell;
  day.record_days_left = days_left;
  return day;
}

TEST(ReportCsv, OneLinePerDayAfterTheHeader) {
  DayRecord notice = Day(7, "Cloudy", 80, 61, 12);
  notice.temperature_notice = true;
  DayRecord chill = Day(5, "Clear", 30, 12, 14);
  chill.wind_chill = 15;
  const CsvRow rows[] = {
      {"plain", Day(3, "Partly Cloudy", 78, 61, 5), "3,Partly Cloudy,78,61,,,,,false,5,,false\r\n"},
      {"negative temperatures and wind", Day(4, "Clear", -3, -12, -3),
       "4,Clear,-3,-12,,,,,false,-3,,false\r\n"},
      {"record lows with wind chill", WithRecord(chill, RecordSpell::kLow, 2),
       "5,Clear,30,12,low,2,,,false,14,15,false\r\n"},
      {"record highs", WithRecord(Day(6, "Clear", 99, 70, 2), RecordSpell::kHigh, 1),
       "6,Clear,99,70,high,1,,,false,2,,false\r\n"},
      {"temperature notice", notice, "7,Cloudy,80,61,,,,,false,12,,true\r\n"},
      {"precipitation with a rainbow",
       WithPrecipitation(Day(8, "Cloudy", 36, 28, 9), "Sleet", 8, true),
       "8,Cloudy,36,28,,,Sleet,8,true,9,,false\r\n"},
      {"a type that needs quotes",
       WithPrecipitation(Day(9, "Cloudy", 36, 28, 9), "Rain, \"heavy\"\r\nat night", 30, false),
       "9,Cloudy,36,28,,,\"Rain, \"\"heavy\"\"\r\nat night\",30,false,9,,false\r\n"},
  };
  for (const CsvRow& row : rows) {
    Report report;
    report.records.days.push_back(row.day);
    EXPECT_EQ(ReportCsv(report), std::string(kHeader) + row.line) << row.name;
  }
}

TEST(ReportCsv, DaysKeepTheirOrderAndAnEmptyRunIsTheHeader) {
  EXPECT_EQ(ReportCsv({}), kHeader);
  Report report;
  report.records.days = {Day(1, "Clear", 50, 40, 3), Day(2, "Cloudy", 51, 41, 4)};
  EXPECT_EQ(ReportCsv(report), std::string(kHeader) +
                                   "1,Clear,50,40,,,,,false,3,,false\r\n"
                                   "2,Cloudy,51,41,,,,,false,4,,false\r\n");
}

}  // namespace
}  // namespace weathergen
