#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace weathergen {

/// A seed taken from the clock, as each run of the window takes one.
std::uint32_t ClockSeed();

/// Where Rand() draws from: uniform single-precision values in [0, 1). A source hands out its
/// values in batches, so that the some 170,000 draws of a long run are a load each rather than a
/// call each; the order of the values is the source's alone.
class RandomSource {
 public:
  static constexpr std::size_t kMostBatchValues = 624;

  virtual ~RandomSource() = default;
  /// The next Rand() value.
  float Next() {
    if (next_ == count_) {
      count_ = Draw(std::span<float, kMostBatchValues>(batch_));
      next_ = 0;
    }
    return batch_[next_++];
  }

 protected:
  /// Writes the source's next values into `values`, at least one of them; returns how many.
  virtual std::size_t Draw(std::span<float, kMostBatchValues> values) = 0;

 private:
  std::array<float, kMostBatchValues> batch_{};
  std::size_t next_ = 0;
  std::size_t count_ = 0;
};

/// The outputs of std::mt19937 for the same seed. Its state is held in 32-bit words, where the
/// standard library's holds one in each 64-bit word: half the memory, and a state refill that
/// the compiler does four words at a time. A run draws some 170,000 values.
class Mt19937 {
 public:
  explicit Mt19937(std::uint32_t seed);
  static constexpr std::size_t kStateWords = 624;

  std::uint32_t operator()() {
    if (next_ == kStateWords) Refill();
    return Temper(state_[next_++]);
  }
  /// The next kStateWords outputs at once, as as many calls would give them.
  void NextBlock(std::span<std::uint32_t, kStateWords> outputs);

 private:
  static std::uint32_t Temper(std::uint32_t y) {
    y ^= y >> 11;
    y ^= (y << 7) & 0x9d2c5680u;
    y ^= (y << 15) & 0xefc60000u;
    return y ^ (y >> 18);
  }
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

 protected:
  std::size_t Draw(std::span<float, kMostBatchValues> values) override;

 private:
  static_assert(kMostBatchValues == Mt19937::kStateWords);
  Mt19937 engine_;
};

/// A fixed list of Rand() values, for tests; drawing past its end is a logic error. The values
/// are handed out one at a time, so that remaining() counts those drawn.
class ScriptedRandom final : public RandomSource {
 public:
  explicit ScriptedRandom(std::vector<float> values) : values_(std::move(values)) {}
  std::size_t remaining() const { return values_.size() - next_; }

  /// The Rand() value that makes Die(sides) roll `face` (also RollRange(1, sides)).
  static float Face(int face, int sides) {
    return static_cast<float>((face - 0.5) / sides);
  }

 protected:
  std::size_t Draw(std::span<float, kMostBatchValues> values) override;

 private:
  std::vector<float> values_;
  std::size_t next_ = 0;
};

}  // namespace weathergen
