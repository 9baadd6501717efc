#include "fuzz/fuzz_database.h"

#include <sqlite3.h>
#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "weather_db/error.h"
#include "weather_db/installed_database.h"
#include "weather_db/int16_math.h"
#include "weather_db/number_text.h"

namespace weathergen::fuzz {
namespace {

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
    "At Sea", "Desert",         "Forest",        "Mountains", "Seacoast", "Fog",   "Rain", "Snow",
    "Gale",   "Special",        "Ground fog",    "Avalanche", "days",     "hours", "",     "*",
    "*3",     "none",           "Forest's edge", "50%",       "a_b",      " 12 ",  "1e3",  "-0",
    "At%Sea", "Moun_ains",      "back\\slash",   "Sea*",      "'",        "o'o''", "2.5",  "ABC",
    "DESERT", "at sea, desert", "mOUNTAINS"};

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
  switch (provider.ConsumeIntegralInRange(0, 8)) {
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
    case 7: {
      const std::string blob = provider.ConsumeRandomLengthString(6);
      sqlite3_bind_blob(statement, index, blob.data(), static_cast<int>(blob.size()),
                        SQLITE_TRANSIENT);
      break;
    }
    default: {
      const std::string text = provider.ConsumeRandomLengthString(12);
      sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()),
                        SQLITE_TRANSIENT);
    }
  }
}

// One change to the fixture: a cell set, a row taken away or doubled, or (rarely) a whole table.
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
  if (action == 3) {
    sqlite.Exec(std::string("INSERT INTO ") + table + " SELECT * FROM " + table +
                " WHERE rowid = " + std::to_string(row));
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

}  // namespace

std::string FuzzedDatabaseBytes(FuzzedDataProvider& provider, const std::string& schema_sql) {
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

const FuzzWorkplace& MakeFuzzWorkplace(const std::string& name, const char* schema_sql_path) {
  namespace fs = std::filesystem;
  static FuzzWorkplace workplace;
  std::string pattern = (fs::temp_directory_path() / (name + "-XXXXXX")).string();
  Require(mkdtemp(pattern.data()) != nullptr, "a folder for the database");
  workplace.folder = pattern;
  workplace.database = workplace.folder / kDatabaseFileName;
  workplace.schema_sql = ReadAll(schema_sql_path);
  Require(!workplace.schema_sql.empty(), "the schema is readable");
  std::atexit([] { fs::remove_all(workplace.folder); });
  return workplace;
}

std::string WriteFuzzedDatabase(FuzzedDataProvider& provider, const FuzzWorkplace& workplace) {
  std::string bytes = FuzzedDatabaseBytes(provider, workplace.schema_sql);
  std::ofstream file(workplace.database, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

std::string FuzzedDays(FuzzedDataProvider& provider, int most_days) {
  std::string days = provider.ConsumeRandomLengthString(12);
  try {
    if (ToInt16(LeadingNumber(days)) > most_days) days = std::to_string(most_days);
  } catch (const WeatherError&) {
    // An overflowing count ends the run before its first day: kept as it is.
  }
  return days;
}

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

}  // namespace weathergen::fuzz
