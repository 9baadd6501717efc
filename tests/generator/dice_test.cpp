#include "generator/dice.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <stdexcept>

#include "generator/random_source.h"
#include "weather_db/error.h"

namespace weathergen {
namespace {

// The largest float below 1, the top of Rand()'s range.
constexpr float kTopRand = 16777215.0f / 16777216.0f;

struct DieCase {
  const char* name;
  float rand;
  Int16 sides;
  int face;
};

TEST(Die, FloorOfRandTimesSidesPlusOne) {
  const DieCase cases[] = {
      {"bottom of d100", 0.0f, 100, 1},
      {"top of d100", kTopRand, 100, 100},
      {"middle of d100", 0.5f, 100, 51},
      {"just below a face boundary", 0.0999999f, 10, 1},
      {"on a face boundary", 0.1f, 10, 2},
      {"top of d20", kTopRand, 20, 20},
      {"top of the widest die", kTopRand, 32767, 32767},
      // floor, not truncation: 0.5 x -3 + 1 = -0.5 goes down to -1
      {"negative sides floor down", 0.5f, -3, -1},
      {"negative sides on a whole number", 0.5f, -2, 0},
  };
  for (const auto& c : cases) {
    ScriptedRandom random({c.rand});
    EXPECT_EQ(Die(random, c.sides), c.face) << c.name;
    EXPECT_EQ(random.remaining(), 0u) << c.name;
  }
}

struct RangeCase {
  const char* name;
  float rand;
  Int16 min;
  Int16 max;
  int roll;
};

TEST(RollRange, FloorOfWidthTimesRandPlusMin) {
  const RangeCase cases[] = {
      {"bottom edge", 0.0f, 3, 5, 3},
      {"top edge", kTopRand, 3, 5, 5},
      {"single value", 0.7f, 5, 5, 5},
      {"across zero", 0.5f, -5, 5, 0},
      // floor, not truncation: -4.5 goes down to -5
      {"negative range floors down", 0.1f, -5, -1, -5},
      {"negative top edge", kTopRand, -5, -1, -1},
      // the bounds are not compared: width 3 - 5 + 1 = -1
      {"reversed bounds", 0.5f, 5, 3, 4},
      {"widest range that fits", kTopRand, 1, 32767, 32767},
  };
  for (const auto& c : cases) {
    ScriptedRandom random({c.rand});
    EXPECT_EQ(RollRange(random, c.min, c.max), c.roll) << c.name;
    EXPECT_EQ(random.remaining(), 0u) << c.name;
  }
}

TEST(RollRange, WidthOverflowDrawsNothing) {
  const RangeCase cases[] = {
      {"difference overflows", 0.5f, -32768, 32767, 0},
      {"plus one overflows", 0.5f, 0, 32767, 0},
      {"negative difference overflows", 0.5f, 32767, -32768, 0},
  };
  for (const auto& c : cases) {
    ScriptedRandom random({c.rand});
    try {
      RollRange(random, c.min, c.max);
      ADD_FAILURE() << c.name << ": no overflow";
    } catch (const WeatherError& error) {
      EXPECT_EQ(error.number(), error_number::kOverflow) << c.name;
    }
    EXPECT_EQ(random.remaining(), 1u) << c.name;
  }
}

TEST(MersenneRandom, TopTwentyFourBitsOfMt19937) {
  for (std::uint32_t seed : {0u, 7u, 4294967295u}) {
    MersenneRandom random(seed);
    std::mt19937 engine(seed);
    // Past three refills of the 624-word state.
    for (int draw = 0; draw < 2000; ++draw) {
      const double expected = static_cast<double>(engine() >> 8) / 16777216.0;
      const float value = random.Next();
      EXPECT_EQ(static_cast<double>(value), expected) << "seed " << seed << ", draw " << draw;
      EXPECT_GE(value, 0.0f);
      EXPECT_LT(value, 1.0f);
    }
  }
}

// Blocks taken at a refill and between single outputs continue the one sequence.
TEST(Mt19937, BlocksAndSingleOutputsFollowOneSequence) {
  Mt19937 engine(5489u);
  std::mt19937 reference(5489u);
  std::array<std::uint32_t, Mt19937::kStateWords> block;
  const auto expect_block = [&](const char* when) {
    engine.NextBlock(block);
    for (std::size_t i = 0; i < block.size(); ++i) {
      ASSERT_EQ(block[i], reference()) << when << ", word " << i;
    }
  };
  expect_block("first block");
  expect_block("second block");
  for (int draw = 0; draw < 3; ++draw) EXPECT_EQ(engine(), reference());
  expect_block("block after single outputs");
  expect_block("next block");
  EXPECT_EQ(engine(), reference());
}

TEST(ScriptedRandom, FaceGivesTheIntendedRoll) {
  for (int sides : {2, 3, 6, 10, 11, 20, 25, 100}) {
    for (int face = 1; face <= sides; ++face) {
      ScriptedRandom random({ScriptedRandom::Face(face, sides), ScriptedRandom::Face(face, sides)});
      EXPECT_EQ(Die(random, static_cast<Int16>(sides)), face) << "d" << sides;
      EXPECT_EQ(RollRange(random, 1, static_cast<Int16>(sides)), face) << "1.." << sides;
    }
  }
}

TEST(ScriptedRandom, DrawingPastTheScriptIsALogicError) {
  ScriptedRandom random({0.25f});
  EXPECT_EQ(random.Next(), 0.25f);
  EXPECT_EQ(random.remaining(), 0u);
  EXPECT_THROW(random.Next(), std::logic_error);
}

}  // namespace
}  // namespace weathergen
