#pragma once

#include <cstdio>
#include <cstdlib>

namespace weathergen::fuzz {

/// Stops the run as a crash, so that libFuzzer keeps the input, when an invariant does not hold.
inline void Require(bool holds, const char* invariant) {
  if (holds) return;
  std::fprintf(stderr, "invariant broken: %s\n", invariant);
  std::abort();
}

}  // namespace weathergen::fuzz
