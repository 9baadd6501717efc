#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "generator/error_policy.h"
#include "tests/support/fixture_database.h"
#include "weather_db/data_source.h"
#include "weather_db/error.h"

namespace weathergen {
namespace {

using testing::FixtureDatabase;

enum class Mode { kStrict, kLenient, kLenientInCall };

struct Row {
  const char* name;
  Mode mode;
  const char* query;
  std::size_t position;
  std::int32_t error;  // raised while strict, else last_error; 0 when the read completes
  Int16 target;        // the target afterwards, 1 where the operation was skipped
};

// A read is one operation whether the value is missing, beyond the row or unconvertible: it
// fails with the number the data source gives, raised where the mode raises errors and skipped
// with its target unchanged where the mode skips them.
TEST(ErrorPolicyRead, FailsWithTheNumberOfTheReadAsOneOperation) {
  FixtureDatabase database(
      "CREATE TABLE T (n INTEGER, z INTEGER); INSERT INTO T VALUES (5, NULL);");
  const Row rows[] = {
      {"value", Mode::kLenient, "SELECT * FROM T", 0, 0, 5},
      {"value while strict", Mode::kStrict, "SELECT * FROM T", 0, 0, 5},
      {"no current row", Mode::kLenient, "SELECT * FROM T WHERE n > 9", 0,
       error_number::kNoCurrentRecord, 1},
      {"no current row while strict", Mode::kStrict, "SELECT * FROM T WHERE n > 9", 0,
       error_number::kNoCurrentRecord, 1},
      {"no current row inside a call", Mode::kLenientInCall, "SELECT * FROM T WHERE n > 9", 0,
       error_number::kNoCurrentRecord, 1},
      {"beyond the row", Mode::kLenient, "SELECT * FROM T", 2, error_number::kQueryNotFound, 1},
      {"null converted", Mode::kLenient, "SELECT * FROM T", 1, error_number::kInvalidUseOfNull, 1},
  };
  for (const Row& row : rows) {
    DataSource source;
    source.SetDatabaseName(database.path());
    source.SetRecordSource(row.query);
    source.Refresh();
    ErrorPolicy policy;
    if (row.mode != Mode::kStrict) policy.SwitchLenient();

    Int16 target = 1;
    bool after_read = false;
    const auto read = [&] {
      const bool completed = policy.Read(
          source, row.position, [&](const FieldValue& value) { target = value.AsInt16(); });
      EXPECT_EQ(completed, row.error == 0) << row.name;
      after_read = true;
    };
    std::int32_t error = 0;
    if (row.mode == Mode::kLenientInCall) {
      // Inside a procedure without error handling the first failure ends the procedure.
      EXPECT_FALSE(policy.Call(read)) << row.name;
      EXPECT_FALSE(after_read) << row.name;
      error = policy.last_error();
    } else {
      try {
        read();
        error = policy.last_error();
      } catch (const WeatherError& raised) {
        EXPECT_EQ(row.mode, Mode::kStrict) << row.name << ": raised while lenient";
        error = raised.number();
      }
    }
    EXPECT_EQ(error, row.error) << row.name;
    EXPECT_EQ(target, row.target) << row.name;
  }
}

}  // namespace
}  // namespace weathergen
