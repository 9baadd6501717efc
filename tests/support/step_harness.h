#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "generator/day_context.h"
#include "generator/generate.h"
#include "tests/support/fixture_database.h"

namespace weathergen::testing {

/// The SQL that creates the six empty tables, as the bundled database has them.
std::string SchemaSql();

/// The SQL of the bundled database: the six tables and the bundled rows.
std::string BundledDatabaseSql();

/// A fixture database with the six tables and the given rows, a data source on it, and the
/// states and inputs a run or a single day step works on.
class StepHarness {
 public:
  explicit StepHarness(std::string_view rows_sql);

  /// A day context over this harness's states, drawing from `random`.
  DayContext Day(RandomSource& random);

  /// Runs one day step drawing the given Rand() values; every value must be drawn.
  void Step(void (*step)(DayContext&), std::vector<float> rand_values);

  /// One whole Generate run drawing the given Rand() values; every value must be drawn.
  RunOutcome Run(std::vector<float> rand_values);

  FixtureDatabase database;
  DataSource source;
  WeatherState weather;
  RunState run;
  GenerateInputs inputs;
};

/// The report of an outcome, or a test failure naming the other outcome.
std::string ReportOf(const RunOutcome& outcome);

/// The source's month list entry for `month` (" 1  January"), or a test failure without one.
std::string MonthEntry(DataSource& source, int month);

}  // namespace weathergen::testing
