#include "random_source.h"

#include <chrono>
#include <stdexcept>

namespace weathergen {

std::uint32_t ClockSeed() {
  const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  return static_cast<std::uint32_t>(ticks ^ (ticks >> 32));
}

MersenneRandom MersenneRandom::FromClock() { return MersenneRandom(ClockSeed()); }

float ScriptedRandom::Next() {
  if (next_ >= values_.size()) throw std::logic_error("scripted Rand() values used up");
  return values_[next_++];
}

}  // namespace weathergen
