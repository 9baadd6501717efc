#include "tests/data/weather_data_checks.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>

#include "tests/data/table_reader.h"
#include "weather_db/number_text.h"
#include "weather_db/query_dialect.h"

namespace weathergen::testing {
namespace {

using Kind = StoredValue::Kind;
using Ranges = std::vector<std::pair<int, int>>;

constexpr std::array<const char*, 6> kTables = {
    "TERRAIN_EFFECTS", "BASELINE", "PRECIPITATION", "SPECIAL", "PRECIP_EFFECTS", "WIND_CHILL"};

constexpr std::array<const char*, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

// The terrains the rules name, and which of their columns must hold "*" to reach those rules.
struct NamedTerrain {
  const char* name;
  bool temperature_rule;
  bool wind_rule;
};
constexpr std::array<NamedTerrain, 5> kNamedTerrains = {{{"At Sea", true, false},
                                                         {"Desert", false, false},
                                                         {"Mountains", true, true},
                                                         {"Rough terrain or hills", false, true},
                                                         {"Seacoast", true, false}}};

constexpr int kLeastTerrains = 12;
constexpr int kLeastSkyShare = 10;       // d100 faces each sky condition keeps
constexpr int kTypesForATypicalDay = 3;  // besides "Special"

struct WindChillBand {
  const char* column;
  int air_temperature;
};
constexpr std::array<WindChillBand, 12> kWindChillBands = {{{"temp_35", 35},
                                                            {"temp_30", 30},
                                                            {"temp_25", 25},
                                                            {"temp_20", 20},
                                                            {"temp_15", 15},
                                                            {"temp_10", 10},
                                                            {"temp_5", 5},
                                                            {"temp_0", 0},
                                                            {"temp_minus_5", -5},
                                                            {"temp_minus_10", -10},
                                                            {"temp_minus_15", -15},
                                                            {"temp_minus_20", -20}}};

using Check = std::function<void(const TableReader&, DataProblems&)>;

// A database the check cannot read, or a table it lacks, is a problem like any other.
DataProblems RunCheck(const std::string& database_path, const Check& check) {
  DataProblems problems;
  try {
    const TableReader reader(database_path);
    check(reader, problems);
  } catch (const std::runtime_error& error) {
    problems.push_back(std::string("cannot read the database: ") + error.what());
  }
  return problems;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::string Range(std::int64_t low, std::int64_t high) {
  return std::to_string(low) + " to " + std::to_string(high);
}

bool IsWholeNumberText(const std::string& text) {
  const std::size_t digits = text.rfind('-', 0) == 0 ? 1 : 0;
  return text.size() > digits && std::all_of(text.begin() + digits, text.end(),
                                             [](unsigned char c) { return std::isdigit(c) != 0; });
}

std::string AsciiLower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

bool IsPadded(const std::string& name) { return name.empty() || TrimBlanks(name) != name; }

// The names of a not_allowed text: "none", or terrain names separated by ", ".
std::vector<std::string> ListedTerrains(const std::string& not_allowed) {
  std::vector<std::string> names;
  if (not_allowed == "none") return names;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = not_allowed.find(", ", start);
    names.push_back(not_allowed.substr(start, comma - start));
    if (comma == std::string::npos) return names;
    start = comma + 2;
  }
}

// d100 ranges owned by `owners` (types, phenomena) must cover 1 to 100 once each.
void CheckCoverage(const std::string& scale, const std::string& owners, Ranges ranges,
                   DataProblems& problems) {
  std::sort(ranges.begin(), ranges.end());
  int next = 1;
  for (auto [low, high] : ranges) {
    if (low > high) {
      problems.push_back(scale + ": the range " + Range(low, high) + " is reversed");
      continue;
    }
    if (low < 1 || high > 100) {
      problems.push_back(scale + ": the range " + Range(low, high) + " reaches outside 1 to 100");
      low = std::max(low, 1);
      high = std::min(high, 100);
      if (low > high) continue;
    }
    if (low > next) {
      problems.push_back(scale + ": d100 " + Range(next, low - 1) + " belong to no " + owners);
    } else if (low < next) {
      problems.push_back(scale + ": d100 " + Range(low, std::min(high, next - 1)) +
                         " belong to more than one " + owners);
    }
    next = std::max(next, high + 1);
  }
  if (next <= 100) {
    problems.push_back(scale + ": d100 " + Range(next, 100) + " belong to no " + owners);
  }
}

std::set<std::string> TerrainNames(const TableReader& reader) {
  std::set<std::string> names;
  for (const StoredRow& row : reader.Rows("SELECT terrain_type FROM TERRAIN_EFFECTS")) {
    names.insert(row[0].text);
  }
  return names;
}

// The rowids of the PRECIPITATION rows that the onset lookup lets fall on a terrain: the same
// NOT LIKE test, through the same dialect translation, as the generator's query.
std::set<std::int64_t> TypesAllowedOn(const TableReader& reader, const std::string& terrain) {
  const std::string query =
      TranslateQuery("SELECT rowid FROM PRECIPITATION WHERE not_allowed NOT LIKE '*" +
                     QuoteInner(TrimBlanks(terrain)) + "*'");
  std::set<std::int64_t> allowed;
  for (const StoredRow& row : reader.Rows(query)) allowed.insert(row[0].integer);
  return allowed;
}

int HighestWindOf(const TableReader& reader) {
  // floor(size * Rand() + 1) - 1 with Rand() below 1 reaches size - 1 at most.
  const auto top_of_roll = [](double size) {
    return size > 0 ? static_cast<int>(std::ceil(size)) - 1 : 0;
  };
  int highest = 0;
  for (const StoredRow& row : reader.Rows("SELECT terrain_type, wind_speed FROM TERRAIN_EFFECTS")) {
    const std::string terrain(TrimBlanks(row[0].text));
    const std::string& wind_text = row[1].text;
    if (wind_text.rfind('*', 0) != 0) {
      highest = std::max(highest, top_of_roll(LeadingNumber(wind_text) + 20));
    } else if (terrain == "Rough terrain or hills") {
      highest = std::max(highest, 2 * top_of_roll(20) - 5);
    } else if (terrain == "Mountains") {
      highest = std::max(highest, top_of_roll(kHighestElevation * 5 + 20));
    }
  }
  const auto precipitation = reader.Rows("SELECT max(wind_max) FROM PRECIP_EFFECTS");
  if (!precipitation.empty() && precipitation[0][0].kind != Kind::kNull) {
    highest = std::max(highest, static_cast<int>(precipitation[0][0].integer));
  }
  return highest;
}

// The 2001 North American wind-chill formula (degrees Fahrenheit, miles per hour), rounded; calm
// air feels as it is.
int FeltTemperature(int air, int wind) {
  if (wind == 0) return air;
  const double power = std::pow(wind, 0.16);
  return static_cast<int>(std::round(35.74 + 0.6215 * air - 35.75 * power + 0.4275 * air * power));
}

void CheckValuesOf(const TableReader& reader, DataProblems& problems) {
  for (const char* table : kTables) {
    if (!reader.HasTable(table)) {
      problems.push_back(std::string("the table ") + table + " is missing");
      continue;
    }
    for (const StoredRow& column :
         reader.Rows(std::string("SELECT name, type FROM pragma_table_info('") + table + "')")) {
      const std::string where = std::string(table) + "." + column[0].text;
      const bool integer_column = column[1].text == "INTEGER";
      for (const StoredRow& cell :
           reader.Rows("SELECT rowid, \"" + column[0].text + "\" FROM " + table)) {
        const std::string in_row = " in row " + std::to_string(cell[0].integer);
        const StoredValue& value = cell[1];
        if (value.kind == Kind::kNull) {
          problems.push_back(where + " is null" + in_row);
        } else if (integer_column && value.kind != Kind::kInteger) {
          problems.push_back(where + " is not an integer" + in_row + ": " + Quoted(value.text));
        } else if (integer_column && (value.integer < -32768 || value.integer > 32767)) {
          problems.push_back(where + " is outside the 16-bit range" + in_row + ": " + value.text);
        } else if (!integer_column && value.kind != Kind::kText) {
          problems.push_back(where + " is not a text" + in_row);
        } else if (!integer_column && value.text.find('\'') != std::string::npos) {
          problems.push_back(where + " contains a single quote" + in_row + ": " + value.text);
        }
      }
    }
  }
}

void CheckTerrainsOf(const TableReader& reader, DataProblems& problems) {
  const auto terrains = reader.Rows(
      "SELECT terrain_type, temperature, chance_of_precip, wind_speed FROM TERRAIN_EFFECTS "
      "ORDER BY terrain_type");
  if (terrains.size() < kLeastTerrains) {
    problems.push_back("TERRAIN_EFFECTS has " + std::to_string(terrains.size()) +
                       " terrains, fewer than " + std::to_string(kLeastTerrains));
  }
  const auto month_chances =
      reader.Rows("SELECT min(precip_chance), max(precip_chance) FROM BASELINE");
  std::map<std::string, int> seen;
  for (const StoredRow& row : terrains) {
    const std::string& name = row[0].text;
    if (++seen[name] == 2)
      problems.push_back("the terrain " + Quoted(name) + " is listed more than once");
    if (IsPadded(name)) {
      problems.push_back("the terrain name " + Quoted(name) +
                         " is empty or has blanks around it, so the trimmed lookups miss it");
    }
    if (name != "At Sea" && AsciiLower(std::string(TrimBlanks(name))) == "at sea") {
      problems.push_back("the at-sea terrain is spelt " + Quoted(name) + ", not \"At Sea\"");
    }
    const auto named = std::find_if(kNamedTerrains.begin(), kNamedTerrains.end(),
                                    [&](const NamedTerrain& t) { return name == t.name; });
    const bool temperature_rule = named != kNamedTerrains.end() && named->temperature_rule;
    const bool wind_rule = named != kNamedTerrains.end() && named->wind_rule;
    const auto check_rule_text = [&](const char* column, const std::string& text, bool rule) {
      if (rule && text != "*") {
        problems.push_back(name + ": " + column + " is " + Quoted(text) +
                           ", not \"*\" for its own rule");
      } else if (!rule && !IsWholeNumberText(text)) {
        problems.push_back(name + ": " + column + " is " + Quoted(text) + ", not a whole number");
      }
    };
    check_rule_text("temperature", row[1].text, temperature_rule);
    check_rule_text("wind_speed", row[3].text, wind_rule);
    if (!month_chances.empty()) {
      const auto chance = row[2].integer;
      const auto least = month_chances[0][0].integer + chance;
      const auto most = month_chances[0][1].integer + chance;
      // The roll must come below the total: 1 or less never starts precipitation, over 100 always.
      if (least < 2 || most > 100) {
        problems.push_back(name + ": a chance_of_precip of " + std::to_string(chance) +
                           " gives monthly totals of " + Range(least, most) + ", outside 2 to 100");
      }
    }
  }
  for (const NamedTerrain& terrain : kNamedTerrains) {
    if (seen.count(terrain.name) == 0) problems.push_back("no terrain " + Quoted(terrain.name));
  }
}

void CheckMonthsOf(const TableReader& reader, DataProblems& problems) {
  const auto months = reader.Rows(
      "SELECT month, month_name, base_temperature, high_adj_min, high_adj_max, low_adj_min, "
      "low_adj_max, partly_cloudy_roll, cloudy_roll, precip_chance, record_high, record_low "
      "FROM BASELINE ORDER BY month");
  std::array<int, 13> count{};
  std::array<std::int64_t, 13> base{};
  for (const StoredRow& row : months) {
    const auto month = row[0].integer;
    if (month < 1 || month > 12) {
      problems.push_back("BASELINE has a month " + std::to_string(month) + ", outside 1 to 12");
      continue;
    }
    ++count[month];
    base[month] = row[2].integer;
    const std::string name = kMonthNames[month - 1];
    if (row[1].text != name) {
      problems.push_back("month " + std::to_string(month) + " is named " + Quoted(row[1].text) +
                         ", not " + Quoted(name));
    }
    if (base[month] < 0 || base[month] > 100) {
      problems.push_back(name + ": a base temperature of " + row[2].text +
                         " is outside 0 to 100 degrees");
    }
    const auto high_min = row[3].integer, high_max = row[4].integer;
    const auto low_min = row[5].integer, low_max = row[6].integer;
    if (high_min < 0 || high_min > high_max) {
      problems.push_back(name + ": the high adjustment " + Range(high_min, high_max) +
                         " is no range");
    }
    if (low_min < 0 || low_min > low_max) {
      problems.push_back(name + ": the low adjustment " + Range(low_min, low_max) + " is no range");
    }
    const auto partly = row[7].integer, cloudy = row[8].integer;
    const std::array<std::pair<const char*, std::int64_t>, 3> skies = {
        {{"Clear", partly - 1}, {"Partly Cloudy", cloudy - partly}, {"Cloudy", 101 - cloudy}}};
    for (const auto& [sky, share] : skies) {
      if (share < kLeastSkyShare) {
        problems.push_back(name + ": the sky thresholds " + row[7].text + " and " + row[8].text +
                           " leave " + sky + " fewer than " + std::to_string(kLeastSkyShare) +
                           " rolls in 100");
      }
    }
    if (row[9].integer < 1 || row[9].integer > 99) {
      problems.push_back(name + ": a chance of precipitation of " + row[9].text +
                         "% is never or always");
    }
    if (row[10].integer <= base[month] + high_max) {
      problems.push_back(name + ": the record high " + row[10].text +
                         " is within an ordinary day's range");
    }
    if (row[11].integer >= base[month] - low_max) {
      problems.push_back(name + ": the record low " + row[11].text +
                         " is within an ordinary day's range");
    }
  }
  bool all_months = true;
  for (int month = 1; month <= 12; ++month) {
    if (count[month] == 0) problems.push_back("BASELINE has no month " + std::to_string(month));
    if (count[month] > 1)
      problems.push_back("BASELINE has month " + std::to_string(month) + " more than once");
    all_months = all_months && count[month] == 1;
  }
  if (!all_months) return;
  const auto coldest = std::min_element(base.begin() + 1, base.end()) - base.begin();
  const auto warmest = std::max_element(base.begin() + 1, base.end()) - base.begin();
  if (coldest != 12 && coldest > 2) {
    problems.push_back(std::string("the coldest month is ") + kMonthNames[coldest - 1] +
                       ", not a winter month");
  }
  if (warmest < 6 || warmest > 8) {
    problems.push_back(std::string("the warmest month is ") + kMonthNames[warmest - 1] +
                       ", not a summer month");
  }
}

void CheckPrecipitationScaleOf(const TableReader& reader, DataProblems& problems) {
  const auto types = reader.Rows(
      "SELECT rowid, dice_roll_low, dice_roll_high, type, min_temp, max_temp, continue_chance, "
      "rainbow_chance, not_allowed FROM PRECIPITATION");
  Ranges ranges;
  std::map<std::string, int> seen;
  for (const StoredRow& row : types) {
    const std::string& type = row[3].text;
    ranges.emplace_back(row[1].integer, row[2].integer);
    if (++seen[type] == 2)
      problems.push_back("the type " + Quoted(type) + " is listed more than once");
    if (IsPadded(type)) problems.push_back("the type name " + Quoted(type) + " is empty or padded");
    if (row[4].integer > row[5].integer) {
      problems.push_back(type + ": the temperature range " + Range(row[4].integer, row[5].integer) +
                         " is reversed");
    }
    if (row[6].integer < 0 || row[6].integer > 99) {
      problems.push_back(type + ": a continue chance of " + row[6].text +
                         " is outside 0 to 99, so it would never end by itself");
    }
    if (row[7].integer < 0 || row[7].integer > 100) {
      problems.push_back(type + ": a rainbow chance of " + row[7].text + " is outside 0 to 100");
    }
  }
  CheckCoverage("PRECIPITATION", "type", ranges, problems);
  if (seen.count("Special") == 0) problems.push_back("PRECIPITATION has no \"Special\" row");

  const std::set<std::string> terrains = TerrainNames(reader);
  std::map<std::string, std::set<std::int64_t>> allowed;
  for (const std::string& terrain : terrains) allowed[terrain] = TypesAllowedOn(reader, terrain);
  for (const StoredRow& row : types) {
    const std::string& type = row[3].text;
    const std::vector<std::string> listed = ListedTerrains(row[8].text);
    for (const std::string& name : listed) {
      if (terrains.count(name) == 0) {
        problems.push_back(type + ": not_allowed names " + Quoted(name) + ", which is no terrain");
      }
    }
    for (const std::string& terrain : terrains) {
      const bool is_listed = std::find(listed.begin(), listed.end(), terrain) != listed.end();
      if (!is_listed && allowed[terrain].count(row[0].integer) == 0) {
        problems.push_back(type + " is kept from " + terrain + ", which its not_allowed " +
                           Quoted(row[8].text) + " does not name");
      }
    }
  }

  // A typical day: the month's base with the terrain's number (a rule of its own counts 0, as
  // latitude 40 does), minus and plus the middle of the adjustment ranges.
  const auto months = reader.Rows(
      "SELECT month_name, base_temperature, high_adj_min, high_adj_max, low_adj_min, low_adj_max "
      "FROM BASELINE ORDER BY month");
  for (const StoredRow& terrain :
       reader.Rows("SELECT terrain_type, temperature FROM TERRAIN_EFFECTS ORDER BY terrain_type")) {
    const std::string& name = terrain[0].text;
    const int offset = IsWholeNumberText(terrain[1].text) ? std::stoi(terrain[1].text) : 0;
    const int desert_widening =
        (TrimBlanks(name) == "Desert" || TrimBlanks(name) == "Dust") ? 10 : 0;
    for (const StoredRow& month : months) {
      const auto base = month[1].integer + offset;
      const auto high = base + (month[2].integer + month[3].integer) / 2 + desert_widening;
      const auto low = base - (month[4].integer + month[5].integer) / 2 - desert_widening;
      int possible = 0;
      for (const StoredRow& type : types) {
        if (type[3].text != "Special" && allowed[name].count(type[0].integer) != 0 &&
            type[4].integer <= low && type[5].integer >= high) {
          ++possible;
        }
      }
      if (possible < kTypesForATypicalDay) {
        problems.push_back(name + " in " + month[0].text + ": only " + std::to_string(possible) +
                           " types besides Special can fall on a typical day (low " +
                           std::to_string(low) + ", high " + std::to_string(high) + ")");
      }
    }
  }
}

void CheckSpecialPhenomenaOf(const TableReader& reader, DataProblems& problems) {
  const std::set<std::string> terrains = TerrainNames(reader);
  std::map<std::string, Ranges> ranges;
  for (const StoredRow& row :
       reader.Rows("SELECT terrain_type, dice_roll_low, dice_roll_high, phenomena FROM SPECIAL")) {
    ranges[row[0].text].emplace_back(row[1].integer, row[2].integer);
    if (IsPadded(row[3].text)) {
      problems.push_back("the phenomenon name " + Quoted(row[3].text) + " is empty or padded");
    }
  }
  for (const std::string& terrain : terrains) {
    if (ranges.count(terrain) == 0) {
      problems.push_back(terrain + " has no special phenomena");
    } else {
      CheckCoverage("SPECIAL for " + terrain, "phenomenon", ranges[terrain], problems);
    }
  }
  for (const auto& [terrain, unused] : ranges) {
    if (terrains.count(terrain) == 0) {
      problems.push_back("SPECIAL names " + Quoted(terrain) + ", which is no terrain");
    }
  }
}

void CheckPrecipEffectsOf(const TableReader& reader, DataProblems& problems) {
  for (const StoredRow& needed : reader.Rows(
           "SELECT type FROM PRECIPITATION UNION SELECT phenomena FROM SPECIAL ORDER BY 1")) {
    const auto found = reader.Rows("SELECT count(*) FROM PRECIP_EFFECTS WHERE precipitation = ?1",
                                   {needed[0].text});
    const auto rows = found[0][0].integer;
    if (rows == 0) problems.push_back("no PRECIP_EFFECTS row for " + Quoted(needed[0].text));
    if (rows > 1) {
      problems.push_back(Quoted(needed[0].text) + " has " + std::to_string(rows) +
                         " PRECIP_EFFECTS rows; the lookup takes whichever comes first");
    }
  }
  constexpr std::array<const char*, 5> kEffects = {"movement_rate", "normal_vision", "infravision",
                                                   "tracking", "getting_lost"};
  for (const StoredRow& row : reader.Rows(
           "SELECT precipitation, amount_min, amount_max, amount_unit, duration_min, duration_max, "
           "duration_unit, movement_rate, normal_vision, infravision, tracking, getting_lost, "
           "wind_min, wind_max FROM PRECIP_EFFECTS")) {
    const std::string& name = row[0].text;
    for (std::size_t i = 0; i < kEffects.size(); ++i) {
      if (TrimBlanks(row[7 + i].text).empty())
        problems.push_back(name + ": " + kEffects[i] + " is empty");
    }
    const auto amount_min = row[1].integer, amount_max = row[2].integer;
    const std::string& amount_unit = row[3].text;
    if (amount_min < 0 || amount_min > amount_max) {
      problems.push_back(name + ": the amount " + Range(amount_min, amount_max) + " is no range");
    } else if (amount_unit.empty() && amount_max != 0) {
      problems.push_back(name + ": an amount of " + Range(amount_min, amount_max) + " has no unit");
    } else if (!amount_unit.empty() && amount_max < 1) {
      problems.push_back(name + ": the amount unit " + Quoted(amount_unit) +
                         " comes with no amount");
    }
    const auto duration_min = row[4].integer, duration_max = row[5].integer;
    const std::string& duration_unit = row[6].text;
    if (duration_unit != "days" && duration_unit != "hours") {
      problems.push_back(name + ": the duration unit " + Quoted(duration_unit) +
                         " is neither \"days\" nor \"hours\"");
    }
    if (duration_min < 1 || duration_min > duration_max) {
      problems.push_back(name + ": the duration " + Range(duration_min, duration_max) +
                         " is no range");
    }
    const auto wind_min = row[12].integer, wind_max = row[13].integer;
    if (wind_min < 0 || wind_min > wind_max) {
      problems.push_back(name + ": the wind " + Range(wind_min, wind_max) +
                         " is no range of speeds");
    }
  }
}

void CheckWindChillOf(const TableReader& reader, DataProblems& problems) {
  std::string columns = "wind_speed";
  for (const WindChillBand& band : kWindChillBands) columns += std::string(", ") + band.column;
  const auto rows = reader.Rows("SELECT " + columns + " FROM WIND_CHILL ORDER BY wind_speed");
  std::vector<std::int64_t> speeds;
  for (const StoredRow& row : rows) speeds.push_back(row[0].integer);

  for (std::size_t i = 0; i < speeds.size(); ++i) {
    const auto expected = static_cast<std::int64_t>(5 * i);
    if (speeds[i] != expected) {
      problems.push_back("WIND_CHILL rows go up by 5 mph from 0: " + std::to_string(speeds[i]) +
                         " mph stands where " + std::to_string(expected) + " belongs");
      break;
    }
  }

  // The lookup's window (wind - 5, wind + 5) is open at both ends.
  const int highest = HighestWindOf(reader);
  int uncovered_from = -1;
  for (int wind = 0; wind <= highest + 1; ++wind) {
    const bool covered =
        wind > highest || std::any_of(speeds.begin(), speeds.end(), [&](std::int64_t speed) {
          return speed > wind - 5 && speed < wind + 5;
        });
    if (!covered && uncovered_from < 0) uncovered_from = wind;
    if (covered && uncovered_from >= 0) {
      problems.push_back("no WIND_CHILL row for winds " + Range(uncovered_from, wind - 1) +
                         " (the rules give up to " + std::to_string(highest) + ")");
      uncovered_from = -1;
    }
  }

  for (const StoredRow& row : rows) {
    const int wind = static_cast<int>(row[0].integer);
    for (std::size_t i = 0; i < kWindChillBands.size(); ++i) {
      const int expected = FeltTemperature(kWindChillBands[i].air_temperature, wind);
      if (row[i + 1].integer != expected) {
        problems.push_back(std::string("WIND_CHILL ") + kWindChillBands[i].column + " at " +
                           std::to_string(wind) + " mph is " + row[i + 1].text +
                           ", the formula gives " + std::to_string(expected));
      }
    }
  }
}

}  // namespace

DataProblems CheckValues(const std::string& database_path) {
  return RunCheck(database_path, CheckValuesOf);
}

DataProblems CheckTerrains(const std::string& database_path) {
  return RunCheck(database_path, CheckTerrainsOf);
}

DataProblems CheckMonths(const std::string& database_path) {
  return RunCheck(database_path, CheckMonthsOf);
}

DataProblems CheckPrecipitationScale(const std::string& database_path) {
  return RunCheck(database_path, CheckPrecipitationScaleOf);
}

DataProblems CheckSpecialPhenomena(const std::string& database_path) {
  return RunCheck(database_path, CheckSpecialPhenomenaOf);
}

DataProblems CheckPrecipEffects(const std::string& database_path) {
  return RunCheck(database_path, CheckPrecipEffectsOf);
}

DataProblems CheckWindChill(const std::string& database_path) {
  return RunCheck(database_path, CheckWindChillOf);
}

int HighestWind(const std::string& database_path) {
  return HighestWindOf(TableReader(database_path));
}

}  // namespace weathergen::testing
