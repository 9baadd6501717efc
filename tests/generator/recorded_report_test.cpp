#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "generator/generate.h"
#include "generator/random_source.h"
#include "tests/support/step_harness.h"

namespace weathergen {
namespace {

using testing::MonthEntry;
using testing::ReportOf;

struct RecordedRun {
  const char* terrain;
  int month;
  const char* latitude;
  const char* elevation;
  bool cold;
  bool warm;
  std::uint32_t seed;
  std::size_t bytes;
  std::uint64_t digest;
};

std::uint64_t Fnv1a(std::string_view bytes) {
  std::uint64_t hash = 0xCBF29CE484222325u;
  for (unsigned char byte : bytes) hash = (hash ^ byte) * 0x100000001B3u;
  return hash;
}

// The longest runs on the bundled database, their sizes and FNV-1a digests recorded from the
// generator as it was before its lookups were answered from memory and its texts built in
// place: whatever makes the runs faster must leave every byte of these reports as it was.
TEST(RecordedReport, LongestRunsKeepEveryByte) {
  const RecordedRun runs[] = {
      {"Forest", 1, "40", "1", true, false, 1234567u, 5675320u, 0x7CFB134915AFF394u},
      {"Plains", 7, "40", "1", true, false, 42u, 4807410u, 0xD6B714A78C6CD667u},
      {"Mountains", 1, "40", "1", true, false, 7u, 6233017u, 0xCE190C58AB8AE99Au},
      {"Mountains", 8, "10", "3.5", true, false, 8u, 4896251u, 0xF618192C1C72D70Bu},
      {"At Sea", 1, "40", "1", true, false, 99u, 6470807u, 0x01A2E3C25DF86776u},
      {"Seacoast", 4, "65", "1", false, true, 2024u, 5755884u, 0x572291ED258098E9u},
      {"Desert", 10, "-20", "1", false, false, 5u, 2894252u, 0x84DE9C0EB955B5BBu},
      {"Rough terrain or hills", 12, "40", "1", true, false, 31337u, 5658591u, 0x98E530A697F51971u},
      {"Glacier", 2, "80", "1", true, false, 4294967295u, 5860815u, 0xDC80F3B2C1447E68u},
      {"Jungle", 6, "0", "1", true, false, 0u, 3244493u, 0x5CF47F7DAB95A35Fu},
  };
  for (const RecordedRun& run : runs) {
    const std::string name = std::string(run.terrain) + ", month " + std::to_string(run.month) +
                             ", seed " + std::to_string(run.seed);
    DataSource source;
    source.SetDatabaseName(WEATHERGEN_BUNDLED_DATABASE);
    GenerateInputs inputs;
    inputs.days_text = "32767";
    inputs.terrain_text = run.terrain;
    inputs.month_text = MonthEntry(source, run.month);
    inputs.latitude_text = run.latitude;
    inputs.elevation_text = run.elevation;
    inputs.cold = run.cold;
    inputs.warm = run.warm;
    WeatherState weather;
    MersenneRandom random(run.seed);

    const std::string report = ReportOf(Generate(source, weather, random, inputs));
    EXPECT_EQ(report.size(), run.bytes) << name;
    EXPECT_EQ(Fnv1a(report), run.digest) << name;
  }
}

}  // namespace
}  // namespace weathergen
