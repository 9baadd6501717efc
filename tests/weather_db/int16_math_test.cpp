/*
 * Pins down 16-bit arithmetic that reports overflow as a WeatherError instead of wrapping round.
 * One pair of tests covers the conversion from double, the other addition, subtraction and
 * multiplication, each with results that just fit and results that just don't. The failing cases
 * go through a shared helper that checks the error number.
 */
#include "weather_db/int16_math.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "weather_db/error.h"

namespace weathergen {
namespace {

// Passes only if the operation throws a WeatherError with the overflow number. Another kind of
// exception isn't caught here and fails the whole test.
void ExpectOverflow(const std::function<void()>& operation, const char* name) {
  try {
    operation();
    ADD_FAILURE() << name << ": no overflow";
  } catch (const WeatherError& error) {
    EXPECT_EQ(error.number(), error_number::kOverflow) << name;
  }
}

struct RoundCase {
  const char* name;
  double x;
  // Only a filler 0 in the overflow table, where no result is returned.
  Int16 expected;
};

TEST(ToInt16, RoundsToNearestTiesToEven) {
  const RoundCase cases[] = {
      {"whole", 7, 7},
      {"below half", 2.4, 2},
      {"above half", 2.6, 3},
      {"half to even down", 2.5, 2},
      {"half to even up", 3.5, 4},
      {"half of zero", 0.5, 0},
      {"one and a half", 1.5, 2},
      {"negative half", -0.5, 0},
      {"negative one and a half", -1.5, -2},
      {"negative two and a half", -2.5, -2},
      {"negative above half", -2.6, -3},
      {"top", 32767, 32767},
      {"just below the top tie", 32767.4, 32767},
      {"tie below the top", 32766.5, 32766},
      {"bottom", -32768, -32768},
      {"tie at the bottom goes to the even bottom", -32768.5, -32768},
  };
  // A tie goes to the even neighbour, so 2.5 gives 2 but 3.5 gives 4.
  for (const auto& c : cases) EXPECT_EQ(ToInt16(c.x), c.expected) << c.name;
}

TEST(ToInt16, OutsideTheRangeIsAnOverflow) {
  // The limits are not symmetric: 32767.5 ties to the even 32768, which doesn't fit, while
  // -32768.5 ties to -32768, which does. NaN makes ordered comparisons false, so a range check has
  // to be written so that it still ends up refused.
  const RoundCase cases[] = {
      {"tie above the top", 32767.5, 0},
      {"one past the top", 32768, 0},
      {"below the bottom", -32768.6, 0},
      {"one past the bottom", -32769, 0},
      {"huge", 1e300, 0},
      {"infinity", std::numeric_limits<double>::infinity(), 0},
      {"minus infinity", -std::numeric_limits<double>::infinity(), 0},
      {"not a number", std::numeric_limits<double>::quiet_NaN(), 0},
  };
  for (const auto& c : cases) ExpectOverflow([&] { ToInt16(c.x); }, c.name);
}

TEST(Int16Arithmetic, ResultsAtTheBoundsFit) {
  EXPECT_EQ(Add16(32766, 1), 32767);
  EXPECT_EQ(Add16(-32768, 32767), -1);
  EXPECT_EQ(Add16(-32767, -1), -32768);
  EXPECT_EQ(Sub16(-1, 32767), -32768);
  EXPECT_EQ(Sub16(32767, -0), 32767);
  EXPECT_EQ(Sub16(-32768, -32768), 0);
  // The largest square that fits; 182 * 181 = 32942 is refused below.
  EXPECT_EQ(Mul16(181, 181), 32761);
  EXPECT_EQ(Mul16(-256, 128), -32768);
  EXPECT_EQ(Mul16(-32768, 1), -32768);
  EXPECT_EQ(Mul16(-1, 32767), -32767);
}

TEST(Int16Arithmetic, ResultsPastTheBoundsOverflow) {
  ExpectOverflow([] { Add16(32767, 1); }, "sum past the top");
  ExpectOverflow([] { Add16(-32768, -1); }, "sum past the bottom");
  ExpectOverflow([] { Sub16(-32768, 1); }, "difference past the bottom");
  // 0 - (-32768) is 32768, one more than the type holds.
  ExpectOverflow([] { Sub16(0, -32768); }, "negating the bottom");
  ExpectOverflow([] { Sub16(32767, -1); }, "difference past the top");
  ExpectOverflow([] { Mul16(182, 181); }, "product past the top");
  ExpectOverflow([] { Mul16(256, 128); }, "product one past the top");
  ExpectOverflow([] { Mul16(-32768, -1); }, "negating the bottom by a product");
  ExpectOverflow([] { Mul16(-200, 200); }, "product past the bottom");
}

}  // namespace
}  // namespace weathergen
