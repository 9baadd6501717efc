#include "tests/support/step_harness.h"

#include <gtest/gtest.h>

#include "generator/start_up.h"
#include "weather_db/number_text.h"

namespace weathergen::testing {

std::string SchemaSql() { return FileBytes(WEATHERGEN_SCHEMA_SQL); }

std::string BundledDatabaseSql() { return SchemaSql() + FileBytes(WEATHERGEN_ROWS_SQL); }

StepHarness::StepHarness(std::string_view rows_sql) : database(SchemaSql()) {
  database.Execute(rows_sql);
  source.SetDatabaseName(database.path());
  inputs.month_text = " 1  January";
  inputs.terrain_text = "Plains";
}

DayContext StepHarness::Day(RandomSource& random) {
  return DayContext{weather, run, source, random, inputs, TrimBlanks(inputs.terrain_text)};
}

void StepHarness::Step(void (*step)(DayContext&), std::vector<float> rand_values) {
  ScriptedRandom random(std::move(rand_values));
  DayContext day = Day(random);
  step(day);
  EXPECT_EQ(random.remaining(), 0u) << "scripted Rand() values left undrawn";
}

RunOutcome StepHarness::Run(std::vector<float> rand_values) {
  ScriptedRandom random(std::move(rand_values));
  RunOutcome outcome = Generate(source, weather, random, inputs);
  EXPECT_EQ(random.remaining(), 0u) << "scripted Rand() values left undrawn";
  return outcome;
}

std::string ReportOf(const RunOutcome& outcome) {
  if (const auto* report = std::get_if<Report>(&outcome)) return report->text;
  if (const auto* error = std::get_if<WeatherError>(&outcome)) {
    ADD_FAILURE() << "run ended with error " << error->number() << ": " << error->what();
  } else {
    ADD_FAILURE() << "run ended with the baseline failure";
  }
  return {};
}

std::string MonthEntry(DataSource& source, int month) {
  WeatherState weather;
  for (const std::string& entry : LoadMonthList(source, weather)) {
    if (std::stoi(entry.substr(0, 2)) == month) return entry;
  }
  ADD_FAILURE() << "no month " << month << " in the database";
  return {};
}

}  // namespace weathergen::testing
