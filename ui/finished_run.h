#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "generator/generate.h"

namespace weathergen {

/// What one Generate run of the window was: what it read, how it was seeded, how it ended.
struct FinishedRun {
  std::string database;  ///< the path of the database file the run read
  GenerateInputs inputs;
  std::uint32_t seed = 0;  ///< the seed of the run's MersenneRandom
  RunOutcome outcome;
  std::chrono::steady_clock::duration elapsed{};  ///< the time the generator took
};

/// Told of every run once it has ended and the window shows its outcome.
using RunObserver = std::function<void(FinishedRun run)>;

}  // namespace weathergen
