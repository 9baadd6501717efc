#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// The fuzz target's entry on inputs of fixed pseudo-random bytes: each sets a database, the
// inputs and the seed of two runs, answered by the held tables and by SQLite alone. A difference
// stops the program with both logs, as under the fuzzer. Each input starts with a day count, a
// latitude and an elevation (texts the target reads first, each ended by a backslash and another
// byte), so that most inputs make whole runs.
TEST(DifferentialRun, HeldTablesAnswerAsSqliteAloneOnFuzzedDatabases) {
  LLVMFuzzerInitialize(nullptr, nullptr);
  std::mt19937 bytes(20261222);
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<std::size_t> length(16, 1600);
  std::uniform_int_distribution<int> days(1, 40);
  std::uniform_int_distribution<int> latitude(-90, 90);
  std::uniform_int_distribution<int> elevation(0, 4);
  for (int input = 0; input < 600; ++input) {
    const std::string texts = std::to_string(days(bytes)) + "\\;" +
                              std::to_string(latitude(bytes)) + "\\;" +
                              std::to_string(elevation(bytes)) + "\\;";
    std::vector<std::uint8_t> data(texts.begin(), texts.end());
    for (std::size_t i = length(bytes); i > 0; --i) {
      data.push_back(static_cast<std::uint8_t>(byte(bytes)));
    }
    ASSERT_EQ(LLVMFuzzerTestOneInput(data.data(), data.size()), 0) << "input " << input;
  }
}

}  // namespace
