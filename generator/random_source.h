#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace weathergen {

/// A seed taken from the clock, as each run of the window takes one.
std::uint32_t ClockSeed();

/// Where Rand() draws from: uniform single-precision values in [0, 1).
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  /// The next Rand() value.
  virtual float Next() = 0;
};

/// The outputs of std::mt19937 for the same seed. Its state is held in 32-bit words, where the
/// standard library's holds one in each 64-bit word: half the memory, and a state refill that
/// the compiler does four words at a time. A run draws some 170,000 values.
class Mt19937 {
 public:
  explicit Mt19937(std::uint32_t seed);
  std::uint32_t operator()() {
    if (next_ == kStateWords) Refill();
    std::uint32_t y = state_[next_++];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9d2c5680u;
    y ^= (y << 15) & 0xefc60000u;
    return y ^ (y >> 18);
  }

 private:
  static constexpr std::size_t kStateWords = 624;
  void Refill();

  std::uint32_t state_[kStateWords];
  std::size_t next_ = kStateWords;
};

/// The production source: std::mt19937, its 32-bit outputs shifted right by 8 and divided by 2^24.
class MersenneRandom final : public RandomSource {
 public:
  explicit MersenneRandom(std::uint32_t seed) : engine_(seed) {}
  /// A source seeded from the clock, as each run of the window is.
  static MersenneRandom FromClock();
  float Next() override { return static_cast<float>(engine_() >> 8) / 16777216.0f; }

 private:
  Mt19937 engine_;
};

/// A fixed list of Rand() values, for tests; drawing past its end is a logic error.
class ScriptedRandom final : public RandomSource {
 public:
  explicit ScriptedRandom(std::vector<float> values) : values_(std::move(values)) {}
  float Next() override;
  std::size_t remaining() const { return values_.size() - next_; }

  /// The Rand() value that makes Die(sides) roll `face` (also RollRange(1, sides)).
  static float Face(int face, int sides) {
    return static_cast<float>((face - 0.5) / sides);
  }

 private:
  std::vector<float> values_;
  std::size_t next_ = 0;
};

}  // namespace weathergen
