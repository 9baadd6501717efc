// A precipitation that always goes on and never adds hours: each day's continuation loop stops
// at its bound, rolls the rainbow, and the run completes.
#include <gtest/gtest.h>

#include "generator/random_source.h"
#include "tests/support/step_harness.h"

namespace weathergen::testing {
namespace {

constexpr int kPasses = 10000;

// A certain onset of a single type that always continues, has no neighbours to change to, no
// duration unit (so no pass adds hours) and always ends with a rainbow. Warm: no wind chill.
constexpr const char* kEndlessDrizzle = R"sql(
  INSERT INTO TERRAIN_EFFECTS VALUES ('Plains', '0', 100, '0');
  INSERT INTO BASELINE VALUES (1, 'January', 70, 0, 0, 0, 0, 50, 80, 0, 0, 0);
  INSERT INTO PRECIPITATION VALUES (1, 100, 'Drizzle', -50, 150, 100, 100, 'none');
  INSERT INTO PRECIP_EFFECTS VALUES
    ('Drizzle', 0, 0, '', 0, 0, '', 'm', 'n', 'i', 't', 'l', 0, 0);
)sql";

constexpr const char* kContinuing = ",\r\n     continuing";
constexpr const char* kRainbow = ",\r\n     ending with a rainbow.";

int CountOf(const std::string& text, const std::string& needle) {
  int count = 0;
  for (auto at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) {
    ++count;
  }
  return count;
}

TEST(ContinuationBound, EndlessPrecipitationStopsAfterTenThousandPasses) {
  StepHarness harness(kEndlessDrizzle);
  harness.inputs.days_text = "1";
  const float any = 0.5f;
  // Record roll, low, high, sky, onset chance, type, wind.
  std::vector<float> rands = {ScriptedRandom::Face(50, 100),
                              any,
                              any,
                              ScriptedRandom::Face(1, 100),
                              ScriptedRandom::Face(1, 100),
                              ScriptedRandom::Face(50, 100),
                              any};
  // Each pass: the continue roll, then the d10 of every face; 1 and 10 look for a neighbour
  // type that is not there, the other eight continue unchanged.
  for (int pass = 0; pass < kPasses; ++pass) {
    rands.push_back(ScriptedRandom::Face(100, 100));
    rands.push_back(ScriptedRandom::Face(pass % 10 + 1, 10));
  }
  rands.push_back(ScriptedRandom::Face(100, 100));  // the rainbow

  const std::string report = ReportOf(harness.Run(rands));

  EXPECT_EQ(CountOf(report, kContinuing), kPasses / 10 * 8);
  EXPECT_EQ(CountOf(report, kRainbow), 1);
  EXPECT_NE(report.find(std::string(kContinuing) + kRainbow + "\r\n  Wind Speed:  0"),
            std::string::npos);
  EXPECT_EQ(harness.weather.precip_hours_left, 0);
}

TEST(ContinuationBound, EveryDayOfASeededRunEndsItsLoop) {
  StepHarness harness(kEndlessDrizzle);
  harness.inputs.days_text = "4";
  MersenneRandom random(2024);

  const std::string report =
      ReportOf(Generate(harness.source, harness.weather, random, harness.inputs));

  EXPECT_EQ(CountOf(report, "\r\n\r\n----------\r\n\r\n"), 4);
  EXPECT_EQ(CountOf(report, kRainbow), 4);
}

}  // namespace
}  // namespace weathergen::testing
