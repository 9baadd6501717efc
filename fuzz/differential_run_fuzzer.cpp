// Whole runs on a fuzzed weather database answered twice: by the data source as it runs (the
// plain tables held in memory) and by SQLite alone, nothing kept. Start-up lists, reports, the
// three endings, the state the runs leave and the data source's last result must be the same.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_database.h"
#include "generator/generate.h"
#include "generator/random_source.h"
#include "generator/start_up.h"
#include "weather_db/data_source.h"
#include "weather_db/error.h"

namespace weathergen {
namespace {

namespace fs = std::filesystem;
using fuzz::Require;

constexpr int kMaxDays = 40;

const fuzz::FuzzWorkplace* workplace = nullptr;

// What a read of a field gives: its text, or the number of the error it raises.
std::string FieldReading(const DataSource& source, std::size_t position) {
  try {
    const FieldValue& field = source.Field(position);
    if (field.is_null()) return "null";
    return "=" + field.AsText();
  } catch (const WeatherError& error) {
    return "error " + std::to_string(error.number());
  }
}

// The data source's current result as the generator could still read it.
std::string SourceState(DataSource& source) {
  std::string state = source.record_source() + "\n";
  for (int row = 0; row < 100 && !source.Eof(); ++row) {
    for (std::size_t position = 0; position < 16; ++position) {
      state += FieldReading(source, position) + "|";
    }
    state += "\n";
    source.MoveNext();
  }
  return state + (source.Eof() ? "end" : "more");
}

std::string WeatherText(const WeatherState& w) {
  std::string text =
      w.sql_text + "\n" + w.precip_text + "\n" + w.duration_unit + "\n" + w.precip_type + "\n";
  for (int value :
       {w.base_temp, w.high_temp, w.low_temp, w.high_adj_min, w.high_adj_max, w.low_adj_min,
        w.low_adj_max, w.partly_cloudy_roll, w.cloudy_roll, w.precip_chance, w.precip_hours_left,
        w.precip_duration, w.duration_min, w.duration_max, w.precip_min_temp, w.precip_max_temp,
        w.continue_chance, w.rainbow_chance}) {
    text += std::to_string(value) + " ";
  }
  return text;
}

std::string OutcomeText(const RunOutcome& outcome) {
  if (const auto* report = std::get_if<Report>(&outcome)) return "report\n" + report->text;
  if (const auto* error = std::get_if<WeatherError>(&outcome)) {
    return "error " + std::to_string(error->number()) + " " + error->what();
  }
  return "baseline failure";
}

// One side of the comparison: a data source and the state the window would keep beside it.
struct Side {
  explicit Side(bool in_memory) {
    source.SetDatabaseName(workplace->database.string());
    source.SetTablesInMemory(in_memory);
    source.SetCaching(in_memory);
  }

  // Start-up, then two runs, the second from the state the first left.
  std::string Run(const GenerateInputs& given, std::uint8_t terrain_pick, std::uint8_t month_pick,
                  std::uint32_t seed) {
    std::string log;
    std::vector<std::string> terrains;
    std::vector<std::string> months;
    try {
      terrains = LoadTerrainList(source, weather);
      months = LoadMonthList(source, weather);
    } catch (const WeatherError& error) {
      return "start-up error " + std::to_string(error.number()) + " " + error.what();
    }
    for (const std::string& entry : terrains) log += entry + "\n";
    for (const std::string& entry : months) log += entry + "\n";
    GenerateInputs inputs = given;
    if (terrains.size() > kStartTerrainIndex && !months.empty()) {
      // Half the inputs pick list entries, as the window does; the others keep any text.
      if (terrain_pick % 2 == 0) inputs.terrain_text = terrains[terrain_pick / 2 % terrains.size()];
      if (month_pick % 2 == 0) inputs.month_text = months[month_pick / 2 % months.size()];
    }
    for (std::uint32_t run = 0; run < 2; ++run) {
      MersenneRandom random(seed + run);
      log += OutcomeText(Generate(source, weather, random, inputs)) + "\n";
      log += WeatherText(weather) + "\n" + SourceState(source) + "\n";
    }
    return log;
  }

  DataSource source;
  WeatherState weather;
};

}  // namespace
}  // namespace weathergen

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  using namespace weathergen;
  workplace = &fuzz::MakeFuzzWorkplace("weathergen-differential", WEATHERGEN_SCHEMA_SQL);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace weathergen;
  FuzzedDataProvider provider(data, size);
  GenerateInputs inputs;
  inputs.days_text = fuzz::FuzzedDays(provider, kMaxDays);
  inputs.latitude_text = provider.ConsumeRandomLengthString(12);
  inputs.elevation_text = provider.ConsumeRandomLengthString(12);
  const int current = provider.ConsumeIntegralInRange(0, 2);
  inputs.cold = current == 0;
  inputs.warm = current == 1;
  const std::uint32_t seed = provider.ConsumeIntegral<std::uint32_t>();
  const std::uint8_t terrain_pick = provider.ConsumeIntegral<std::uint8_t>();
  const std::uint8_t month_pick = provider.ConsumeIntegral<std::uint8_t>();
  inputs.terrain_text = provider.ConsumeRandomLengthString(16);
  inputs.month_text = provider.ConsumeRandomLengthString(16);

  fuzz::WriteFuzzedDatabase(provider, *workplace);
  Side in_memory(true);
  Side sqlite_alone(false);
  const std::string expected = sqlite_alone.Run(inputs, terrain_pick, month_pick, seed);
  const std::string answered = in_memory.Run(inputs, terrain_pick, month_pick, seed);
  if (answered != expected) {
    std::fprintf(stderr, "--- SQLite alone:\n%s\n--- held tables:\n%s\n", expected.c_str(),
                 answered.c_str());
  }
  Require(answered == expected, "the held tables answer as SQLite does");
  return 0;
}
