#include "random_source.h"

#include <chrono>
#include <stdexcept>

namespace weathergen {

std::uint32_t ClockSeed() {
  const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  return static_cast<std::uint32_t>(ticks ^ (ticks >> 32));
}

Mt19937::Mt19937(std::uint32_t seed) {
  state_[0] = seed;
  for (std::uint32_t i = 1; i < kStateWords; ++i) {
    state_[i] = 1812433253u * (state_[i - 1] ^ (state_[i - 1] >> 30)) + i;
  }
}

void Mt19937::Refill() {
  constexpr std::size_t kShift = 397;
  constexpr std::uint32_t kUpper = 0x80000000u;
  constexpr std::uint32_t kLower = 0x7fffffffu;
  constexpr std::uint32_t kMatrix = 0x9908b0dfu;
  // The three loops of the reference refill, each free of dependences within a vector's reach.
  const auto twist = [](std::uint32_t high, std::uint32_t low, std::uint32_t shifted) {
    const std::uint32_t y = (high & kUpper) | (low & kLower);
    return shifted ^ (y >> 1) ^ ((y & 1u) != 0 ? kMatrix : 0u);
  };
  std::size_t i = 0;
  for (; i < kStateWords - kShift; ++i) {
    state_[i] = twist(state_[i], state_[i + 1], state_[i + kShift]);
  }
  for (; i < kStateWords - 1; ++i) {
    state_[i] = twist(state_[i], state_[i + 1], state_[i + kShift - kStateWords]);
  }
  state_[kStateWords - 1] = twist(state_[kStateWords - 1], state_[0], state_[kShift - 1]);
  next_ = 0;
}

void Mt19937::NextBlock(std::span<std::uint32_t, kStateWords> outputs) {
  if (next_ != kStateWords) {
    for (std::uint32_t& output : outputs) output = (*this)();
    return;
  }
  Refill();
  for (std::size_t i = 0; i < kStateWords; ++i) outputs[i] = Temper(state_[i]);
  next_ = kStateWords;
}

MersenneRandom MersenneRandom::FromClock() { return MersenneRandom(ClockSeed()); }

std::size_t MersenneRandom::Draw(std::span<float, kMostBatchValues> values) {
  std::array<std::uint32_t, Mt19937::kStateWords> outputs;
  engine_.NextBlock(outputs);
  // The top 24 bits over 2^24: exact in a float.
  for (std::size_t i = 0; i < values.size(); ++i) {
    values[i] = static_cast<float>(outputs[i] >> 8) / 16777216.0f;
  }
  return values.size();
}

std::size_t ScriptedRandom::Draw(std::span<float, kMostBatchValues> values) {
  if (next_ >= values_.size()) throw std::logic_error("scripted Rand() values used up");
  values[0] = values_[next_++];
  return 1;
}

}  // namespace weathergen
