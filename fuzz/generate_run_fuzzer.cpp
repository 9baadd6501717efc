// Start-up and Generate runs, through the core and the command line, on a small weather database
// whose cells the fuzzer sets (numbers in and out of 16 bits, texts, nulls, rows and tables taken
// away) and with the inputs it types. Every run must end in one of its three endings, the same
// one each time for the same seed, and nothing may be written beside the database.
#include <fuzzer/FuzzedDataProvider.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_app.h"
#include "fuzz/fuzz_check.h"
#include "generator/generate.h"
#include "generator/random_source.h"
#include "generator/start_up.h"
#include "weather_db/data_source.h"
#include "weather_db/error.h"
#include "weather_db/number_text.h"

namespace weathergen {
namespace {

namespace fs = std::filesystem;
using fuzz::Require;

// Longer runs only repeat days; this keeps each input well under the fuzzer's time limit.
constexpr int kMaxDays = 40;
// A continue chance of 100 with passes that add no hours runs 10,000 passes a day: bounded, but
// too slow for a fuzzer. Chances above this are lowered to it.
constexpr int kMaxContinueChance = 95;

constexpr const char* kFixtureRows = R"sql(
INSERT INTO TERRAIN_EFFECTS VALUES
  ('At Sea', '*', 10, '15'), ('Desert', '10', -10, '5'), ('Forest', '-3', 20, '-10'),
  ('Mountains', '*', 10, '*'), ('Rough terrain or hills', '-2', 5, '*'),
  ('Seacoast', '*', 10, '10');
INSERT INTO BASELINE VALUES
  (1, 'January', 30, 2, 10, 2, 12, 36, 66, 50, 68, -20),
  (7, 'July', 76, 3, 14, 3, 11, 56, 82, 40, 106, 46);
INSERT INTO PRECIPITATION VALUES
  (1, 20, 'Fog', -20, 90, 50, 10, 'none'),
  (21, 50, 'Rain', 33, 105, 60, 20, 'Desert'),
  (51, 70, 'Snow', -40, 33, 60, 0, 'At Sea, Desert'),
  (71, 90, 'Gale', 0, 100, 40, 5, 'none'),
  (91, 100, 'Special', -80, 130, 30, 50, 'none');
INSERT INTO SPECIAL VALUES
  ('Forest', 1, 50, 'Ground fog'), ('Mountains', 1, 100, 'Avalanche'),
  ('At Sea', 1, 100, 'Waterspout'), ('Desert', 51, 100, 'Mirage');
INSERT INTO PRECIP_EFFECTS VALUES
  ('Fog', 0, 0, '', 2, 12, 'hours', '1/2', '1/4 normal', '1/2 normal', '-30%', '+40%', 0, 5),
  ('Rain', 1, 2, 'inches', 2, 12, 'hours', '3/4', '3/4 normal', '3/4 normal', '-10%', '+10%', 0,
    15),
  ('Snow', 6, 18, 'inches', 1, 2, 'days', '1/2', '1/2 normal', '1/2 normal', '-25%', '+20%', 5, 20),
  ('Gale', 0, 0, '', 6, 24, 'hours', '1/2', '3/4 normal', 'no effect', '-30%', '+20%', 35, 60),
  ('Special', 0, 0, '', 1, 6, 'hours', 'normal', 'normal', 'no effect', 'none', 'none', 0, 20),
  ('Ground fog', 0, 0, '', 2, 8, 'hours', '3/4', '1/2 normal', '3/4 normal', '-20%', '+30%', 0, 3),
  ('Avalanche', 0, 0, '', 1, 3, 'days', '1/4', 'normal', 'no effect', 'none', '+20%', 0, 10),
  ('Waterspout', 0, 0, '', 1, 3, 'hours', '1/2', '3/4 normal', 'no effect', 'none', '+20%', 40, 80);
INSERT INTO WIND_CHILL VALUES
  (0, 35, 30, 25, 20, 15, 10, 5, 0, -5, -10, -15, -20),
  (10, 27, 21, 15, 9, 3, -4, -10, -16, -22, -28, -35, -41),
  (20, 24, 17, 11, 4, -2, -9, -15, -22, -29, -35, -42, -48),
  (30, 22, 15, 8, 1, -5, -12, -19, -26, -33, -39, -46, -53),
  (45, 19, 12, 5, -2, -9, -16, -23, -30, -37, -44, -51, -58);
)sql";

constexpr const char* kTables[] = {"TERRAIN_EFFECTS", "BASELINE",       "PRECIPITATION",
                                   "SPECIAL",         "PRECIP_EFFECTS", "WIND_CHILL"};

// Texts that the queries look for, so that edits join up across the tables, and some that
// quoting and patterns must survive.
constexpr const char* kWords[] = {
    "At Sea", "Desert",  "Forest",        "Mountains", "Seacoast", "Fog",   "Rain", "Snow",
    "Gale",   "Special", "Ground fog",    "Avalanche", "days",     "hours", "",     "*",
    "*3",     "none",    "Forest's edge", "50%",       "a_b",      " 12 ",  "1e3",  "-0"};

const char* kSeparator = "\r\n\r\n----------\r\n\r\n";

fs::path folder;
fs::path database;
std::string schema_sql;

struct Sqlite {
  sqlite3* db = nullptr;
  Sqlite() { sqlite3_open(":memory:", &db); }
  ~Sqlite() { sqlite3_close(db); }
  void Exec(const std::string& sql) const {
    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
  }
};

std::vector<std::string> ColumnNames(const Sqlite& sqlite, const char* table) {
  std::vector<std::string> names;
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(sqlite.db,
                     (std::string("SELECT name FROM pragma_table_info('") + table + "')").c_str(),
                     -1, &statement, nullptr);
  while (sqlite3_step(statement) == SQLITE_ROW) {
    names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
  }
  sqlite3_finalize(statement);
  return names;
}

void BindValue(FuzzedDataProvider& provider, sqlite3_stmt* statement, int index) {
  switch (provider.ConsumeIntegralInRange(0, 7)) {
    case 0:
      sqlite3_bind_null(statement, index);
      break;
    case 1:
      sqlite3_bind_int(statement, index, provider.ConsumeIntegralInRange(-60, 140));
      break;
    case 2:
      sqlite3_bind_int(statement, index, provider.ConsumeIntegral<std::int16_t>());
      break;
    case 3:
      sqlite3_bind_int64(statement, index, provider.ConsumeIntegral<std::int32_t>());
      break;
    case 4:
      sqlite3_bind_double(statement, index, provider.ConsumeFloatingPoint<double>());
      break;
    case 5: {
      const char* word = provider.PickValueInArray(kWords);
      sqlite3_bind_text(statement, index, word, -1, SQLITE_TRANSIENT);
      break;
    }
    case 6: {
      const std::string number = std::to_string(provider.ConsumeIntegralInRange(-100, 200));
      sqlite3_bind_text(statement, index, number.c_str(), -1, SQLITE_TRANSIENT);
      break;
    }
    default: {
      const std::string text = provider.ConsumeRandomLengthString(12);
      sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()),
                        SQLITE_TRANSIENT);
    }
  }
}

// One change to the fixture: a cell set, a row taken away, or (rarely) a whole table.
void Edit(FuzzedDataProvider& provider, const Sqlite& sqlite) {
  const char* table = provider.PickValueInArray(kTables);
  const int action = provider.ConsumeIntegralInRange(0, 31);
  const int row = provider.ConsumeIntegralInRange(1, 8);
  if (action == 0) {
    sqlite.Exec(std::string("DROP TABLE IF EXISTS ") + table);
    return;
  }
  if (action <= 2) {
    sqlite.Exec(std::string("DELETE FROM ") + table + " WHERE rowid = " + std::to_string(row));
    return;
  }
  const std::vector<std::string> columns = ColumnNames(sqlite, table);
  if (columns.empty()) return;
  const std::string& column =
      columns[provider.ConsumeIntegralInRange<std::size_t>(0, columns.size() - 1)];
  const std::string sql = std::string("UPDATE ") + table + " SET " + column +
                          " = ? WHERE rowid = " + std::to_string(row);
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(sqlite.db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) return;
  BindValue(provider, statement, 1);
  sqlite3_step(statement);
  sqlite3_finalize(statement);
}

// Lowers each continue chance that the run would read as more than the bound.
void BoundContinueChances(const Sqlite& sqlite) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(sqlite.db, "SELECT rowid, continue_chance FROM PRECIPITATION", -1,
                         &statement, nullptr) != SQLITE_OK) {
    return;
  }
  std::vector<long long> too_high;
  while (sqlite3_step(statement) == SQLITE_ROW) {
    double chance = 0.0;
    switch (sqlite3_column_type(statement, 1)) {
      case SQLITE_INTEGER:
      case SQLITE_FLOAT:
        chance = sqlite3_column_double(statement, 1);
        break;
      case SQLITE_TEXT:
        try {
          chance = WholeNumber(reinterpret_cast<const char*>(sqlite3_column_text(statement, 1)));
        } catch (const WeatherError&) {
        }
        break;
    }
    if (!(chance <= kMaxContinueChance)) too_high.push_back(sqlite3_column_int64(statement, 0));
  }
  sqlite3_finalize(statement);
  for (long long rowid : too_high) {
    sqlite.Exec("UPDATE PRECIPITATION SET continue_chance = " + std::to_string(kMaxContinueChance) +
                " WHERE rowid = " + std::to_string(rowid));
  }
}

std::string DatabaseBytes(FuzzedDataProvider& provider) {
  Sqlite sqlite;
  sqlite.Exec(schema_sql);
  sqlite.Exec(kFixtureRows);
  const int edits = provider.ConsumeIntegralInRange(0, 24);
  for (int i = 0; i < edits && provider.remaining_bytes() > 0; ++i) Edit(provider, sqlite);
  BoundContinueChances(sqlite);
  sqlite3_int64 size = 0;
  unsigned char* bytes = sqlite3_serialize(sqlite.db, "main", &size, 0);
  std::string file(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size));
  sqlite3_free(bytes);
  return file;
}

std::string ReadAll(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::vector<std::string> FolderEntries() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  return names;
}

bool KnownError(std::int32_t number) {
  using namespace error_number;
  for (std::int32_t known : {kOverflow, kTypeMismatch, kInvalidUseOfNull, kInvalidPropertyValue,
                             kNoCurrentRecord, kFileNotFound, kQueryNotFound, kNotADatabase}) {
    if (number == known) return true;
  }
  return false;
}

std::size_t CountOf(const std::string& text, const std::string& needle) {
  std::size_t count = 0;
  for (auto at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1))
    ++count;
  return count;
}

void CheckOutcome(const RunOutcome& outcome, const std::string& days_text) {
  int day_count = 0;
  try {
    day_count = ToInt16(LeadingNumber(days_text));
  } catch (const WeatherError&) {
    Require(std::holds_alternative<WeatherError>(outcome) &&
                std::get<WeatherError>(outcome).number() == error_number::kOverflow,
            "a day count past 16 bits ends the run with an overflow");
    return;
  }
  if (const auto* report = std::get_if<Report>(&outcome)) {
    if (day_count <= 0) {
      Require(report->text.empty(), "no day, no report");
    } else {
      Require(report->text.starts_with(" 1.) "), "the report opens with the first day");
      Require(report->text.ends_with(kSeparator), "the report ends with a day's separator");
      Require(CountOf(report->text, kSeparator) >= static_cast<std::size_t>(day_count),
              "every day ends with its separator");
    }
  } else if (const auto* error = std::get_if<WeatherError>(&outcome)) {
    Require(KnownError(error->number()), "errors carry one of the system's numbers");
    Require(*error->what() != '\0', "errors carry a text");
  }
}

bool SameOutcome(const RunOutcome& a, const RunOutcome& b) {
  if (a.index() != b.index()) return false;
  if (const auto* report = std::get_if<Report>(&a)) return report->text == std::get<Report>(b).text;
  if (const auto* error = std::get_if<WeatherError>(&a)) {
    return error->number() == std::get<WeatherError>(b).number() &&
           std::string(error->what()) == std::get<WeatherError>(b).what();
  }
  return true;
}

// The month's number as the command line takes it: the entry is " #  name" or "##  name".
std::string MonthNumberOf(const std::string& entry) {
  const char* first = entry.data() + (entry.starts_with(' ') ? 1 : 0);
  int month = 0;
  std::from_chars(first, entry.data() + entry.size(), month);
  return std::to_string(month);
}

void CheckCli(const std::vector<std::string>& args, const RunOutcome* same_run) {
  std::ostringstream out;
  std::ostringstream err;
  const int status = RunCli(args, CliEnvironment{folder, {}}, out, err);
  Require(status == kExitReport || status == kExitFailure || status == kExitUsage,
          "the command exits 0, 1 or 2");
  if (status == kExitReport) {
    Require(err.str().empty(), "a report comes alone");
  } else {
    Require(out.str().empty(), "a failure writes no report");
    Require(err.str().ends_with("\n"), "messages end with a line break");
  }
  if (status == kExitFailure) {
    Require(
        err.str() == std::string(kBaselineFailureMessage) + "\n" || err.str().starts_with("Error "),
        "a failure is the baseline message or a numbered error");
  }
  if (status == kExitUsage)
    Require(err.str().starts_with("weathergen-cli: "), "usage errors say so");
  if (same_run == nullptr) return;
  if (const auto* report = std::get_if<Report>(same_run)) {
    Require(status == kExitReport && out.str() == report->text,
            "the command prints the core's report");
  } else if (std::holds_alternative<BaselineFailure>(*same_run)) {
    Require(err.str() == std::string(kBaselineFailureMessage) + "\n",
            "the command shows the baseline failure");
  } else {
    const std::string head =
        "Error " + std::to_string(std::get<WeatherError>(*same_run).number()) + ": ";
    Require(status == kExitFailure && err.str().starts_with(head),
            "the command shows the core's error");
  }
}

}  // namespace
}  // namespace weathergen

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  using namespace weathergen;
  std::string pattern = (fs::temp_directory_path() / "weathergen-fuzz-XXXXXX").string();
  Require(mkdtemp(pattern.data()) != nullptr, "a folder for the database");
  folder = pattern;
  database = folder / kDatabaseFileName;
  schema_sql = ReadAll(WEATHERGEN_SCHEMA_SQL);
  Require(!schema_sql.empty(), "the schema is readable");
  std::atexit([] { fs::remove_all(folder); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace weathergen;
  FuzzedDataProvider provider(data, size);
  std::string days = provider.ConsumeRandomLengthString(12);
  try {
    if (ToInt16(LeadingNumber(days)) > kMaxDays) days = std::to_string(kMaxDays);
  } catch (const WeatherError&) {
    // An overflowing count ends the run before its first day: kept as it is.
  }
  const std::string latitude = provider.ConsumeRandomLengthString(12);
  const std::string elevation = provider.ConsumeRandomLengthString(12);
  const int current = provider.ConsumeIntegralInRange(0, 2);
  const std::uint32_t seed = provider.ConsumeIntegral<std::uint32_t>();
  const std::uint8_t terrain_pick = provider.ConsumeIntegral<std::uint8_t>();
  const std::uint8_t month_pick = provider.ConsumeIntegral<std::uint8_t>();
  const std::string terrain_text = provider.ConsumeRandomLengthString(16);
  const std::string month_text = provider.ConsumeRandomLengthString(16);

  const std::string bytes = DatabaseBytes(provider);
  {
    std::ofstream file(database, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }

  DataSource source;
  source.SetDatabaseName(database.string());
  WeatherState weather;
  std::vector<std::string> terrains;
  std::vector<std::string> months;
  bool started = true;
  try {
    terrains = LoadTerrainList(source, weather);
    months = LoadMonthList(source, weather);
  } catch (const WeatherError& error) {
    Require(KnownError(error.number()), "start-up errors carry one of the system's numbers");
    started = false;
  }
  const bool listed = started && terrains.size() > kStartTerrainIndex && !months.empty();

  // Half the inputs pick list entries, as the window does; the others hand the core any text.
  const bool terrain_listed = listed && terrain_pick % 2 == 0;
  const bool month_listed = listed && month_pick % 2 == 0;
  GenerateInputs inputs;
  inputs.days_text = days;
  inputs.latitude_text = latitude;
  inputs.elevation_text = elevation;
  inputs.terrain_text =
      terrain_listed ? terrains[terrain_pick / 2 % terrains.size()] : terrain_text;
  inputs.month_text = month_listed ? months[month_pick / 2 % months.size()] : month_text;
  inputs.cold = current == 0;
  inputs.warm = current == 1;

  RunOutcome first = BaselineFailure{};
  if (started) {
    MersenneRandom random(seed);
    first = Generate(source, weather, random, inputs);
    CheckOutcome(first, days);
    // The next run starts from the state this one left.
    MersenneRandom next_random(seed + 1);
    CheckOutcome(Generate(source, weather, next_random, inputs), days);

    DataSource fresh_source;
    fresh_source.SetDatabaseName(database.string());
    WeatherState fresh_weather;
    MersenneRandom same_random(seed);
    Require(SameOutcome(Generate(fresh_source, fresh_weather, same_random, inputs), first),
            "the same seed gives the same run");
  }

  const char* currents[] = {"cold", "warm", "none"};
  std::vector<std::string> args = {
      "--days",      days,
      "--latitude",  latitude,
      "--elevation", elevation,
      "--current",   currents[current],
      "--seed",      std::to_string(seed),
      "--terrain",   inputs.terrain_text,
      "--month",     month_listed ? MonthNumberOf(inputs.month_text) : month_text};
  // Only with both taken from the lists does the command make the core's first run.
  CheckCli(args, terrain_listed && month_listed ? &first : nullptr);

  Require(ReadAll(database) == bytes, "the database's bytes are unchanged");
  Require(FolderEntries() == std::vector<std::string>{kDatabaseFileName},
          "no file appears beside it");
  return 0;
}
