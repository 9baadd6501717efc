// Databases a user may have broken by hand. Whatever the file holds, start-up and a run end in
// one of their endings, the one the reading rules give for that fault, and nothing is written.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <random>

#include "tests/robustness/run_ends.h"
#include "tests/support/step_harness.h"
#include "weather_db/error.h"

namespace weathergen::testing {
namespace {

namespace fs = std::filesystem;
using namespace error_number;

std::string BundledSql() { return SchemaSql() + FileBytes(WEATHERGEN_ROWS_SQL); }

// The chance of precipitation decides the error mode: with none the whole run stays strict;
// with a certain one the first day's lookup makes it lenient.
const std::string kDry = "UPDATE TERRAIN_EFFECTS SET chance_of_precip = -100;";
const std::string kWet = "UPDATE TERRAIN_EFFECTS SET chance_of_precip = 100;";
// Every lookup finds "Special", so the phenomenon lookup runs from the first day on.
const std::string kOnlySpecial = kWet +
                                 "DELETE FROM PRECIPITATION WHERE type <> 'Special';"
                                 "UPDATE PRECIPITATION SET dice_roll_low = 1;";
// What a "Special" roll without a phenomenon writes.
constexpr const char* kSpecialUnfound = "  Precipitation:Special - lasting: ";
// When the phenomenon query itself fails, the type's row stays the current result, and its
// column 0, the low end of the range, is read as the phenomenon.
constexpr const char* kSpecialQueryFailed = "  Precipitation:1 \r\n\tEffects:";

RunInputs WithTerrain(std::string terrain) {
  RunInputs inputs;
  inputs.terrain = std::move(terrain);
  return inputs;
}
RunInputs WithMonth(std::string month) {
  RunInputs inputs;
  inputs.month = std::move(month);
  return inputs;
}
// The default inputs (Forest in January) make every low 35 or less, so each day with wind asks
// for a wind chill; in July no low is.
const RunInputs kJanuary;
const RunInputs kJuly = WithMonth("7");
const RunInputs kTundra = WithTerrain("Tundra");

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string NoiseBytes(std::size_t size) {
  std::mt19937 engine(20240601);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(engine() & 0xff);
  return bytes;
}

// A number from the file through SQLite itself, to find where a table lies.
long long QueryNumber(const std::string& path, const char* sql) {
  sqlite3* connection = nullptr;
  sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr);
  const long long number =
      sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -1;
  sqlite3_finalize(statement);
  sqlite3_close(connection);
  return number;
}

std::string BundledBytes(const std::string& edit = "") {
  const FixtureDatabase bundled(BundledSql() + edit);
  return FileBytes(bundled.path());
}

// The bundled database, edited, with the WIND_CHILL table's page overwritten by noise.
std::string DamagedWindChillBytes(const std::string& edit) {
  const FixtureDatabase bundled(BundledSql() + edit);
  // The table's rows fit its root page, so that page is the whole table.
  const long long page =
      QueryNumber(bundled.path(), "SELECT rootpage FROM sqlite_master WHERE name = 'WIND_CHILL'");
  const long long size = QueryNumber(bundled.path(), "PRAGMA page_size");
  std::string bytes = FileBytes(bundled.path());
  EXPECT_GT(page, 1);
  const auto offset = static_cast<std::size_t>((page - 1) * size);
  bytes.replace(offset, static_cast<std::size_t>(size), NoiseBytes(static_cast<std::size_t>(size)));
  return bytes;
}

// A file that is not a weather database, or not a whole one.
struct FileCase {
  const char* name;
  std::function<void(const fs::path& file)> make;
  RunInputs inputs;
  Expected expected;
};

TEST(BadDatabaseFile, EachEndsAsItsFaultDemands) {
  const std::string bundled = BundledBytes();
  const FileCase cases[] = {
      {"missing file", [](const fs::path&) {}, kJanuary, StartUpError(kFileNotFound)},
      {"a folder in place of the file", [](const fs::path& file) { fs::create_directory(file); },
       kJanuary, StartUpError(kFileNotFound)},
      {"zero bytes", [](const fs::path& file) { WriteFile(file, ""); }, kJanuary,
       StartUpError(kNotADatabase)},
      {"random bytes", [](const fs::path& file) { WriteFile(file, NoiseBytes(65536)); }, kJanuary,
       StartUpError(kNotADatabase)},
      {"a Jet database header",
       [](const fs::path& file) {
         WriteFile(file, std::string("\x00\x01\x00\x00Standard Jet DB\x00", 20) + NoiseBytes(4076));
       },
       kJanuary, StartUpError(kNotADatabase)},
      {"a gzip file",
       [](const fs::path& file) {
         WriteFile(file,
                   std::string("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03", 10) + NoiseBytes(500));
       },
       kJanuary, StartUpError(kNotADatabase)},
      {"truncated to half",
       [&](const fs::path& file) { WriteFile(file, bundled.substr(0, bundled.size() / 2)); },
       kJanuary, StartUpError(kNotADatabase)},
      {"truncated to its first page",
       [&](const fs::path& file) { WriteFile(file, bundled.substr(0, 4096)); }, kJanuary,
       StartUpError(kNotADatabase)},
      {"truncated inside the header",
       [&](const fs::path& file) { WriteFile(file, bundled.substr(0, 50)); }, kJanuary,
       StartUpError(kNotADatabase)},
      {"an SQLite file without the tables",
       [](const fs::path& file) {
         WriteFile(file, FileBytes(FixtureDatabase("CREATE TABLE notes (text TEXT);").path()));
       },
       kJanuary, StartUpError(kQueryNotFound)},
      // The damage shows only when the table is read: at the first wind chill.
      {"damaged WIND_CHILL page, strict run",
       [](const fs::path& file) { WriteFile(file, DamagedWindChillBytes(kDry)); }, kJanuary,
       RunError(kNotADatabase)},
      {"damaged WIND_CHILL page, lenient run",
       [](const fs::path& file) { WriteFile(file, DamagedWindChillBytes(kWet)); }, kJanuary,
       kReported},
      // Such a file is read as it stands: no log or shared-memory file appears beside it.
      {"a database in write-ahead-log mode",
       [](const fs::path& file) { WriteFile(file, BundledBytes("PRAGMA journal_mode = WAL;")); },
       kJanuary, kReported},
  };
  for (const FileCase& c : cases) {
    SCOPED_TRACE(c.name);
    TemporaryFolder folder;
    c.make(folder.path() / "VRD_Wthr.mdb");
    ExpectEnding(folder.path(), c.inputs, c.expected);
  }
}

// The bundled database with an edit.
struct EditCase {
  std::string name;
  std::string edit;
  RunInputs inputs;
  Expected expected;
  const char* report_has = nullptr;
};

void ExpectEachEnding(const std::vector<EditCase>& cases) {
  const std::string bundled = BundledSql();
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.name);
    const FixtureDatabase database(bundled + c.edit);
    const std::vector<std::string> reports = ExpectEnding(database.folder(), c.inputs, c.expected);
    if (c.report_has == nullptr) continue;
    for (const std::string& report : reports) {
      EXPECT_NE(report.find(c.report_has), std::string::npos) << report.substr(0, 2000);
    }
  }
}

std::string DropTable(const char* table) { return std::string("DROP TABLE ") + table + ";"; }

std::string DropColumn(const char* table, const char* column) {
  return std::string("ALTER TABLE ") + table + " DROP COLUMN " + column + ";";
}

// A table missing is missed only where a query names it, and it ends the run only while strict.
TEST(BadDatabaseTables, MissingTable) {
  ExpectEachEnding({
      {"no TERRAIN_EFFECTS", DropTable("TERRAIN_EFFECTS"), kJanuary, StartUpError(kQueryNotFound)},
      {"no BASELINE", DropTable("BASELINE"), kJanuary, StartUpError(kQueryNotFound)},
      // The refresh of the first lookup comes before the switch to lenient.
      {"no PRECIPITATION", kWet + DropTable("PRECIPITATION"), kJanuary, RunError(kQueryNotFound)},
      {"no PRECIPITATION, never looked up", kDry + DropTable("PRECIPITATION"), kJanuary, kReported},
      {"no SPECIAL", kOnlySpecial + DropTable("SPECIAL"), kJanuary, kReported, kSpecialQueryFailed},
      {"no PRECIP_EFFECTS", kWet + DropTable("PRECIP_EFFECTS"), kJanuary, kReported},
      {"no WIND_CHILL, strict run", kDry + DropTable("WIND_CHILL"), kJanuary,
       RunError(kQueryNotFound)},
      {"no WIND_CHILL, lenient run", kWet + DropTable("WIND_CHILL"), kJanuary, kReported},
  });
}

// A column named in a query fails that query; a column read by position moves the others.
TEST(BadDatabaseTables, MissingColumn) {
  ExpectEachEnding({
      {"TERRAIN_EFFECTS.terrain_type", DropColumn("TERRAIN_EFFECTS", "terrain_type"), kJanuary,
       StartUpError(kQueryNotFound)},
      {"TERRAIN_EFFECTS.temperature", DropColumn("TERRAIN_EFFECTS", "temperature"), kJanuary,
       RunError(kQueryNotFound)},
      {"TERRAIN_EFFECTS.chance_of_precip", DropColumn("TERRAIN_EFFECTS", "chance_of_precip"),
       kJanuary, RunError(kQueryNotFound)},
      {"TERRAIN_EFFECTS.wind_speed", kDry + DropColumn("TERRAIN_EFFECTS", "wind_speed"), kJanuary,
       RunError(kQueryNotFound)},
      {"BASELINE.month", DropColumn("BASELINE", "month"), kJanuary, StartUpError(kQueryNotFound)},
      // The month list shows the base temperature as the name, the run reads shifted figures.
      {"BASELINE.month_name", DropColumn("BASELINE", "month_name"), kJanuary, kReported},
      {"BASELINE row ending before precip_chance",
       "CREATE TABLE B2 AS SELECT month, month_name, base_temperature, high_adj_min,"
       " high_adj_max, low_adj_min, low_adj_max, partly_cloudy_roll, cloudy_roll FROM BASELINE;"
       "DROP TABLE BASELINE; ALTER TABLE B2 RENAME TO BASELINE;",
       kJanuary, kBaselineFailed},
      {"PRECIPITATION.dice_roll_low", kWet + DropColumn("PRECIPITATION", "dice_roll_low"), kJanuary,
       RunError(kQueryNotFound)},
      {"PRECIPITATION.dice_roll_high", kWet + DropColumn("PRECIPITATION", "dice_roll_high"),
       kJanuary, RunError(kQueryNotFound)},
      {"PRECIPITATION.min_temp", kWet + DropColumn("PRECIPITATION", "min_temp"), kJanuary,
       RunError(kQueryNotFound)},
      {"PRECIPITATION.max_temp", kWet + DropColumn("PRECIPITATION", "max_temp"), kJanuary,
       RunError(kQueryNotFound)},
      {"PRECIPITATION.not_allowed", kWet + DropColumn("PRECIPITATION", "not_allowed"), kJanuary,
       RunError(kQueryNotFound)},
      {"PRECIPITATION.type", kWet + DropColumn("PRECIPITATION", "type"), kJanuary, kReported},
      {"PRECIPITATION.continue_chance", kWet + DropColumn("PRECIPITATION", "continue_chance"),
       kJanuary, kReported},
      {"SPECIAL.terrain_type", kOnlySpecial + DropColumn("SPECIAL", "terrain_type"), kJanuary,
       kReported, kSpecialQueryFailed},
      {"SPECIAL.phenomena", kOnlySpecial + DropColumn("SPECIAL", "phenomena"), kJanuary, kReported,
       kSpecialQueryFailed},
      {"PRECIP_EFFECTS.precipitation", kWet + DropColumn("PRECIP_EFFECTS", "precipitation"),
       kJanuary, kReported},
      {"PRECIP_EFFECTS.wind_max", kWet + DropColumn("PRECIP_EFFECTS", "wind_max"), kJanuary,
       kReported},
      {"WIND_CHILL.wind_speed", kDry + DropColumn("WIND_CHILL", "wind_speed"), kJanuary,
       RunError(kQueryNotFound)},
      // January's lows fall in the bands of 20 and 25 degrees.
      {"WIND_CHILL.temp_20 and temp_25",
       kDry + DropColumn("WIND_CHILL", "temp_20") + DropColumn("WIND_CHILL", "temp_25"), kJanuary,
       RunError(kQueryNotFound)},
  });
}

// Where a number is read a word is a type mismatch, except in the terrain's number texts,
// which are read from their leading number; where a text is read a number is written out.
TEST(BadDatabaseValues, WrongKindOfValue) {
  ExpectEachEnding({
      {"word as BASELINE.month", "UPDATE BASELINE SET month = 'one' WHERE month = 1;", kJanuary,
       StartUpError(kTypeMismatch)},
      {"word as BASELINE.base_temperature",
       "UPDATE BASELINE SET base_temperature = 'mild' WHERE month = 1;", kJanuary, kBaselineFailed},
      {"word as TERRAIN_EFFECTS.chance_of_precip",
       "UPDATE TERRAIN_EFFECTS SET chance_of_precip = 'often' WHERE terrain_type = 'Forest';",
       kJanuary, RunError(kTypeMismatch)},
      {"word as TERRAIN_EFFECTS.temperature",
       "UPDATE TERRAIN_EFFECTS SET temperature = 'warm' WHERE terrain_type = 'Forest';", kJanuary,
       kReported},
      {"word as PRECIPITATION.min_temp", kWet + "UPDATE PRECIPITATION SET min_temp = 'cold';",
       kJanuary, kReported},
      {"word as PRECIP_EFFECTS.duration_min",
       kWet + "UPDATE PRECIP_EFFECTS SET duration_min = 'short';", kJanuary, kReported},
      {"words in WIND_CHILL, strict run",
       kDry + "UPDATE WIND_CHILL SET temp_20 = 'bitter', temp_25 = 'raw';", kJanuary,
       RunError(kTypeMismatch)},
      // Column types that hold numbers as numbers, not as the texts TEXT columns make of them.
      {"numbers as month names",
       "CREATE TABLE B2 AS SELECT month, 2000 + month AS month_name, base_temperature,"
       " high_adj_min, high_adj_max, low_adj_min, low_adj_max, partly_cloudy_roll, cloudy_roll,"
       " precip_chance, record_high, record_low FROM BASELINE;"
       "DROP TABLE BASELINE; ALTER TABLE B2 RENAME TO BASELINE;",
       kJanuary, kReported},
      {"numbers as terrain winds",
       kDry + "CREATE TABLE T2 AS SELECT terrain_type, temperature, chance_of_precip,"
              " CAST(wind_speed AS INTEGER) + 0 AS wind_speed FROM TERRAIN_EFFECTS;"
              "DROP TABLE TERRAIN_EFFECTS; ALTER TABLE T2 RENAME TO TERRAIN_EFFECTS;",
       kJanuary, kReported},
  });
}

TEST(BadDatabaseValues, NullInEveryColumnRead) {
  std::vector<EditCase> cases = {
      {"null TERRAIN_EFFECTS.terrain_type",
       "UPDATE TERRAIN_EFFECTS SET terrain_type = NULL WHERE terrain_type = 'Forest';", kJanuary,
       StartUpError(kInvalidUseOfNull)},
      {"null TERRAIN_EFFECTS.temperature",
       "UPDATE TERRAIN_EFFECTS SET temperature = NULL WHERE terrain_type = 'Forest';", kJanuary,
       RunError(kInvalidUseOfNull)},
      {"null TERRAIN_EFFECTS.chance_of_precip",
       "UPDATE TERRAIN_EFFECTS SET chance_of_precip = NULL WHERE terrain_type = 'Forest';",
       kJanuary, RunError(kInvalidUseOfNull)},
      {"null TERRAIN_EFFECTS.wind_speed",
       kDry + "UPDATE TERRAIN_EFFECTS SET wind_speed = NULL WHERE terrain_type = 'Forest';",
       kJanuary, RunError(kInvalidUseOfNull)},
      {"null BASELINE.month", "UPDATE BASELINE SET month = NULL WHERE month = 1;", kJanuary,
       StartUpError(kInvalidUseOfNull)},
      {"null BASELINE.month_name", "UPDATE BASELINE SET month_name = NULL WHERE month = 1;",
       kJanuary, StartUpError(kInvalidUseOfNull)},
      {"null BASELINE.record_high, read by no rule",
       "UPDATE BASELINE SET record_high = NULL WHERE month = 1;", kJanuary, kReported},
      // No row matches a comparison with null, so the scale is empty; nothing else is a fault.
      {"null WIND_CHILL.wind_speed", kDry + "UPDATE WIND_CHILL SET wind_speed = NULL;", kJanuary,
       RunError(kNoCurrentRecord)},
  };
  for (const char* column : {"base_temperature", "high_adj_min", "high_adj_max", "low_adj_min",
                             "low_adj_max", "partly_cloudy_roll", "cloudy_roll", "precip_chance"}) {
    cases.push_back({std::string("null BASELINE.") + column,
                     std::string("UPDATE BASELINE SET ") + column + " = NULL WHERE month = 1;",
                     kJanuary, kBaselineFailed});
  }
  // Read only after the first lookup, so every failure is skipped.
  for (const char* column : {"dice_roll_low", "dice_roll_high", "type", "min_temp", "max_temp",
                             "continue_chance", "rainbow_chance", "not_allowed"}) {
    cases.push_back({std::string("null PRECIPITATION.") + column,
                     kWet + "UPDATE PRECIPITATION SET " + column + " = NULL;", kJanuary,
                     kReported});
  }
  for (const char* column : {"terrain_type", "dice_roll_low", "dice_roll_high", "phenomena"}) {
    cases.push_back({std::string("null SPECIAL.") + column,
                     kOnlySpecial + "UPDATE SPECIAL SET " + column + " = NULL;", kJanuary,
                     kReported, kSpecialUnfound});
  }
  for (const char* column :
       {"precipitation", "amount_min", "amount_max", "amount_unit", "duration_min", "duration_max",
        "duration_unit", "movement_rate", "normal_vision", "infravision", "tracking",
        "getting_lost", "wind_min", "wind_max"}) {
    cases.push_back({std::string("null PRECIP_EFFECTS.") + column,
                     kWet + "UPDATE PRECIP_EFFECTS SET " + column + " = NULL;", kJanuary,
                     kReported});
  }
  const std::string null_felt_temperatures =
      "UPDATE WIND_CHILL SET temp_35 = NULL, temp_30 = NULL, temp_25 = NULL, temp_20 = NULL,"
      " temp_15 = NULL, temp_10 = NULL, temp_5 = NULL, temp_0 = NULL, temp_minus_5 = NULL,"
      " temp_minus_10 = NULL, temp_minus_15 = NULL, temp_minus_20 = NULL;";
  cases.push_back({"null felt temperatures, strict run", kDry + null_felt_temperatures, kJanuary,
                   RunError(kInvalidUseOfNull)});
  cases.push_back(
      {"null felt temperatures, lenient run", kWet + null_felt_temperatures, kJanuary, kReported});
  ExpectEachEnding(cases);
}

TEST(BadDatabaseValues, NumbersOutsideSixteenBits) {
  ExpectEachEnding({
      {"BASELINE.month", "UPDATE BASELINE SET month = 70000 WHERE month = 1;", kJanuary,
       StartUpError(kOverflow)},
      {"BASELINE.base_temperature", "UPDATE BASELINE SET base_temperature = 40000 WHERE month = 1;",
       kJanuary, kBaselineFailed},
      {"BASELINE.precip_chance as a huge real",
       "UPDATE BASELINE SET precip_chance = 1e300 WHERE month = 1;", kJanuary, kBaselineFailed},
      {"TERRAIN_EFFECTS.temperature",
       "UPDATE TERRAIN_EFFECTS SET temperature = '40000' WHERE terrain_type = 'Forest';", kJanuary,
       RunError(kOverflow)},
      {"TERRAIN_EFFECTS.chance_of_precip",
       "UPDATE TERRAIN_EFFECTS SET chance_of_precip = 1000000 WHERE terrain_type = 'Forest';",
       kJanuary, RunError(kOverflow)},
      // Two in three rolls of the widened wind leave 16 bits; July needs no wind chill between.
      {"TERRAIN_EFFECTS.wind_speed",
       kDry + "UPDATE TERRAIN_EFFECTS SET wind_speed = '99999' WHERE terrain_type = 'Forest';",
       kJuly, RunError(kOverflow)},
      {"PRECIPITATION.dice_roll_high of Special",
       kWet + "UPDATE PRECIPITATION SET dice_roll_high = 40000 WHERE type = 'Special';", kJanuary,
       kReported},
      {"PRECIP_EFFECTS.duration_max", kWet + "UPDATE PRECIP_EFFECTS SET duration_max = 99999;",
       kJanuary, kReported},
      {"felt temperatures, strict run",
       kDry + "UPDATE WIND_CHILL SET temp_20 = 99999, temp_25 = -99999;", kJanuary,
       RunError(kOverflow)},
      {"felt temperatures, lenient run",
       kWet + "UPDATE WIND_CHILL SET temp_20 = 99999, temp_25 = -99999;", kJanuary, kReported},
  });
}

// The scale and the tables beside it not as the data rules want them: lookups and changes of
// type find nothing, which is no fault, and the run reports.
TEST(BadDatabaseRows, ScalesAndRowsMissing) {
  ExpectEachEnding({
      {"precipitation scale with gaps",
       kWet + "DELETE FROM PRECIPITATION WHERE type IN ('Drizzle', 'Rain', 'Sleet', 'Gale');",
       kJanuary, kReported},
      {"precipitation scale with overlaps",
       kWet + "UPDATE PRECIPITATION SET dice_roll_high = dice_roll_high + 15;", kJanuary,
       kReported},
      {"precipitation ranges reversed",
       kWet + "UPDATE PRECIPITATION SET dice_roll_low = dice_roll_high + 1;", kJanuary, kReported},
      {"terrain without SPECIAL rows",
       kOnlySpecial + "DELETE FROM SPECIAL WHERE terrain_type = 'Forest';", kJanuary, kReported,
       kSpecialUnfound},
      // Tundra winds reach 34; a wind of 25 or more finds no row when the rows stop at 20.
      {"WIND_CHILL without high winds, strict run",
       kDry + "DELETE FROM WIND_CHILL WHERE wind_speed > 20;", kTundra, RunError(kNoCurrentRecord)},
      {"WIND_CHILL without high winds, lenient run",
       kWet + "DELETE FROM WIND_CHILL WHERE wind_speed > 20;", kTundra, kReported},
      {"three terrains", "DELETE FROM TERRAIN_EFFECTS WHERE terrain_type > 'Desert';", kJanuary,
       StartUpError(kInvalidPropertyValue)},
      {"no months", "DELETE FROM BASELINE;", kJanuary, StartUpError(kInvalidPropertyValue)},
  });
}

// Names are put between quotes doubled and LIKE patterns escaped, so no name changes a query.
TEST(BadDatabaseRows, NamesWithQuotesWildcardsAndOtherScripts) {
  ExpectEachEnding({
      {"terrain name with a quote",
       kWet + "UPDATE TERRAIN_EFFECTS SET terrain_type = 'Forest''s edge'"
              " WHERE terrain_type = 'Forest';",
       kJanuary, kReported},
      {"terrain name with LIKE wildcards",
       kWet +
           "UPDATE TERRAIN_EFFECTS SET terrain_type = 'Forest_%\\' WHERE terrain_type = 'Forest';",
       kJanuary, kReported},
      {"terrain name outside ASCII",
       kWet + "UPDATE TERRAIN_EFFECTS SET terrain_type = 'For\xc3\xaat' WHERE terrain_type = "
              "'Forest';",
       WithTerrain("For\xc3\xaat"), kReported},
  });
}

// A view that never stops yielding rows is cut off like a failing query, not waited for.
TEST(BadDatabaseRows, EndlessViewsAreStopped) {
  const std::string counting = "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n) ";
  ExpectEachEnding({
      {"endless terrain view",
       DropTable("TERRAIN_EFFECTS") + "CREATE VIEW TERRAIN_EFFECTS AS " + counting +
           "SELECT 'T' || x AS terrain_type, '0' AS temperature, 0 AS chance_of_precip,"
           " '0' AS wind_speed FROM n;",
       kJanuary, StartUpError(kQueryNotFound)},
      // No row ever matches, so the view runs on without yielding one.
      {"endless wind-chill view, strict run",
       kDry + DropTable("WIND_CHILL") + "CREATE VIEW WIND_CHILL AS " + counting +
           "SELECT -x AS wind_speed, 0 AS temp_35, 0 AS temp_30, 0 AS temp_25, 0 AS temp_20,"
           " 0 AS temp_15, 0 AS temp_10, 0 AS temp_5, 0 AS temp_0, 0 AS temp_minus_5,"
           " 0 AS temp_minus_10, 0 AS temp_minus_15, 0 AS temp_minus_20 FROM n;",
       kJanuary, RunError(kQueryNotFound)},
  });
}

}  // namespace
}  // namespace weathergen::testing
