#pragma once

#include <string>
#include <vector>

#include "generator/generate.h"
#include "weather_db/data_source.h"

namespace weathergen::bench {

/// The bundled database the benchmarks run on.
inline constexpr const char* kDatabasePath = WEATHERGEN_BENCH_DATABASE;

/// Every benchmark run draws from a generator with this seed, so all runs roll the same days.
inline constexpr unsigned kSeed = 1234567;

/// One measured kind of run: a terrain with its own inputs, in one month.
struct BenchCase {
  std::string label;  ///< the benchmark's name part, e.g. "Mountains/January"
  GenerateInputs inputs;
};

/// The cases measured: a plain terrain, "Mountains" (elevation 1) and "At Sea" (cold), each in
/// January and July, with the terrain and month entries as the lists on `source` give them.
/// Throws a WeatherError when the database lacks one of them.
std::vector<BenchCase> BenchCases(DataSource& source);

/// Registers the benchmarks of the cases on the bundled database and runs them; reports a database
/// that lacks a case and gives the process's exit status.
int RegisterAndRun(void (*register_all)(const std::vector<BenchCase>& cases));

/// The inputs of `bench_case` for a run of `days` days.
GenerateInputs WithDays(const BenchCase& bench_case, int days);

}  // namespace weathergen::bench
