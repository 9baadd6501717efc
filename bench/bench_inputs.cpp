#include "bench/bench_inputs.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

#include "generator/run_memory.h"
#include "generator/start_up.h"
#include "weather_db/error.h"

namespace weathergen::bench {
namespace {

const std::string& TerrainEntry(const std::vector<std::string>& terrains, const std::string& name) {
  const auto found = std::find(terrains.begin(), terrains.end(), name);
  if (found == terrains.end()) {
    throw WeatherError(error_number::kInvalidPropertyValue,
                       "No terrain '" + name + "' in the database.");
  }
  return *found;
}

const std::string& MonthEntry(const std::vector<std::string>& months, int month) {
  // The entry's first two characters hold the month number.
  const std::string prefix = (month < 10 ? " " : "") + std::to_string(month) + "  ";
  const auto found = std::find_if(months.begin(), months.end(), [&](const std::string& entry) {
    return entry.starts_with(prefix);
  });
  if (found == months.end()) {
    throw WeatherError(error_number::kInvalidPropertyValue,
                       "No month " + std::to_string(month) + " in the database.");
  }
  return *found;
}

}  // namespace

std::vector<BenchCase> BenchCases(DataSource& source) {
  WeatherState weather;
  const std::vector<std::string> terrains = LoadTerrainList(source, weather);
  const std::vector<std::string> months = LoadMonthList(source, weather);

  // A terrain without rules of its own: "Plains" where the data has it, else the one the window
  // starts with.
  const bool has_plains = std::find(terrains.begin(), terrains.end(), "Plains") != terrains.end();
  if (!has_plains && terrains.size() <= kStartTerrainIndex) {
    throw WeatherError(error_number::kInvalidPropertyValue, "Too few terrains in the database.");
  }
  const std::string plain = has_plains ? "Plains" : terrains[kStartTerrainIndex];

  struct Terrain {
    std::string name;
    bool cold;
  };
  const Terrain kinds[] = {{plain, false}, {"Mountains", false}, {"At Sea", true}};
  const std::pair<int, const char*> month_numbers[] = {{1, "January"}, {7, "July"}};

  std::vector<BenchCase> cases;
  for (const Terrain& terrain : kinds) {
    for (const auto& [month, month_label] : month_numbers) {
      BenchCase bench_case;
      bench_case.label = terrain.name + "/" + month_label;
      // Blanks would make the names awkward to pick with --benchmark_filter.
      std::erase(bench_case.label, ' ');
      bench_case.inputs.terrain_text = TerrainEntry(terrains, terrain.name);
      bench_case.inputs.month_text = MonthEntry(months, month);
      bench_case.inputs.elevation_text = "1";
      bench_case.inputs.cold = terrain.cold;
      cases.push_back(std::move(bench_case));
    }
  }
  return cases;
}

GenerateInputs WithDays(const BenchCase& bench_case, int days) {
  GenerateInputs inputs = bench_case.inputs;
  inputs.days_text = std::to_string(days);
  return inputs;
}

int RegisterAndRun(void (*register_all)(const std::vector<BenchCase>& cases)) {
  // Runs follow each other in one process, as the window's presses do, with its memory policy.
  KeepFreedMemoryForNextRun();
  try {
    DataSource source;
    source.SetDatabaseName(kDatabasePath);
    register_all(BenchCases(source));
  } catch (const WeatherError& error) {
    std::fprintf(stderr, "Error %d: %s (%s)\n", static_cast<int>(error.number()), error.what(),
                 kDatabasePath);
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace weathergen::bench
