#include "generator/error_policy.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "weather_db/error.h"

namespace weathergen {
namespace {

[[noreturn]] void Fail(std::int32_t number) { throw WeatherError(number); }

int FailingInt(std::int32_t number) { Fail(number); }

TEST(ErrorPolicyStrict, EveryErrorPropagates) {
  ErrorPolicy policy;
  int target = 1;
  EXPECT_THROW(policy.Op([&] { target = FailingInt(error_number::kOverflow); }), WeatherError);
  EXPECT_THROW(policy.Test([&] { return FailingInt(error_number::kInvalidUseOfNull) > 0; }),
               WeatherError);
  EXPECT_THROW(policy.Call([&] { Fail(error_number::kNoCurrentRecord); }), WeatherError);
  EXPECT_EQ(target, 1);
  EXPECT_FALSE(policy.lenient());
  EXPECT_EQ(policy.last_error(), 0);
}

TEST(ErrorPolicyStrict, CompletedOperationsRunAndReportSo) {
  ErrorPolicy policy;
  int target = 1;
  EXPECT_TRUE(policy.Op([&] { target = 2; }));
  EXPECT_FALSE(policy.Test([] { return false; }));
  EXPECT_TRUE(policy.Test([] { return true; }));
  EXPECT_EQ(target, 2);
}

class ErrorPolicyLenient : public ::testing::Test {
 protected:
  void SetUp() override { policy.SwitchLenient(); }
  ErrorPolicy policy;
};

TEST_F(ErrorPolicyLenient, FailedOperationKeepsItsTargetAndRecordsTheNumber) {
  int target = 7;
  EXPECT_FALSE(policy.Op([&] { target = FailingInt(error_number::kOverflow); }));
  EXPECT_EQ(target, 7);
  EXPECT_EQ(policy.last_error(), error_number::kOverflow);

  // A later operation that completes leaves the number of the last failure in place.
  EXPECT_TRUE(policy.Op([&] { target = 8; }));
  EXPECT_EQ(target, 8);
  EXPECT_EQ(policy.last_error(), error_number::kOverflow);

  EXPECT_FALSE(policy.Op([&] { target = FailingInt(error_number::kNoCurrentRecord); }));
  EXPECT_EQ(policy.last_error(), error_number::kNoCurrentRecord);
}

TEST_F(ErrorPolicyLenient, FailedTestGoesOnAsIfItHeld) {
  EXPECT_TRUE(policy.Test([] { return FailingInt(error_number::kTypeMismatch) > 0; }));
  EXPECT_EQ(policy.last_error(), error_number::kTypeMismatch);
  EXPECT_FALSE(policy.Test([] { return false; }));
}

TEST_F(ErrorPolicyLenient, CallEndsAtItsFirstErrorAsOneOperation) {
  int first = 0;
  int second = 0;
  int after = 0;
  const bool completed = policy.Call([&] {
    // The procedure's own operations are not skipped one by one: the first error ends it.
    policy.Op([&] { first = 1; });
    policy.Op([&] { second = FailingInt(error_number::kNoCurrentRecord); });
    policy.Op([&] { after = 1; });
  });
  EXPECT_FALSE(completed);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(after, 0);
  EXPECT_EQ(policy.last_error(), error_number::kNoCurrentRecord);

  // Once the call has ended, the caller's operations are skipped one by one again.
  EXPECT_FALSE(policy.Op([&] { after = FailingInt(error_number::kOverflow); }));
  EXPECT_TRUE(policy.Op([&] { after = 2; }));
  EXPECT_EQ(after, 2);
}

TEST_F(ErrorPolicyLenient, CallThatCompletesReportsSo) {
  int target = 0;
  EXPECT_TRUE(policy.Call([&] { policy.Op([&] { target = 3; }); }));
  EXPECT_EQ(target, 3);
  EXPECT_EQ(policy.last_error(), 0);
}

TEST_F(ErrorPolicyLenient, OtherExceptionsAreNotSwallowed) {
  EXPECT_THROW(policy.Op([] { throw std::logic_error("scripted values used up"); }),
               std::logic_error);
  EXPECT_THROW(policy.Call([] { throw std::logic_error("scripted values used up"); }),
               std::logic_error);
  EXPECT_EQ(policy.last_error(), 0);
}

TEST(ErrorPolicyCatching, ReturnsTheNumberWhateverTheMode) {
  for (const bool lenient : {false, true}) {
    ErrorPolicy policy;
    if (lenient) policy.SwitchLenient();
    int before = 0;
    int after = 0;
    const std::int32_t number = policy.Catching([&] {
      policy.Op([&] { before = 1; });
      policy.Op([&] { after = FailingInt(error_number::kInvalidUseOfNull); });
      policy.Op([&] { after = 2; });
    });
    EXPECT_EQ(number, error_number::kInvalidUseOfNull) << "lenient " << lenient;
    EXPECT_EQ(policy.last_error(), error_number::kInvalidUseOfNull) << "lenient " << lenient;
    EXPECT_EQ(before, 1) << "lenient " << lenient;
    EXPECT_EQ(after, 0) << "lenient " << lenient;
    EXPECT_EQ(policy.lenient(), lenient);
  }
}

TEST(ErrorPolicyCatching, ClearsLastErrorAndReturnsZeroOnSuccess) {
  ErrorPolicy policy;
  policy.SwitchLenient();
  policy.Op([] { Fail(error_number::kNoCurrentRecord); });
  ASSERT_EQ(policy.last_error(), error_number::kNoCurrentRecord);
  EXPECT_EQ(policy.Catching([] {}), 0);
  EXPECT_EQ(policy.last_error(), 0);

  // The caller's operations are skipped again after it.
  int target = 5;
  EXPECT_FALSE(policy.Op([&] { target = FailingInt(error_number::kOverflow); }));
  EXPECT_EQ(target, 5);
}

TEST(ErrorPolicySwitch, SwitchingLenientClearsLastError) {
  ErrorPolicy policy;
  EXPECT_FALSE(policy.lenient());
  policy.SwitchLenient();
  policy.Op([] { Fail(error_number::kNoCurrentRecord); });
  ASSERT_EQ(policy.last_error(), error_number::kNoCurrentRecord);
  policy.SwitchLenient();
  EXPECT_TRUE(policy.lenient());
  EXPECT_EQ(policy.last_error(), 0);
}

}  // namespace
}  // namespace weathergen
