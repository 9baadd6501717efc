#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_app.h"
#include "tests/support/step_harness.h"

namespace weathergen::testing {

/// Five terrains and two months, written out of list order. No adjustments and no chance of
/// precipitation, so each day's low and high both equal the corrected base: "Plains" adds 10,
/// "Forest" nothing, the "*" terrains their own rules; March has `march_base`, May 80.
inline std::string ClimateSql(int march_base = 60) {
  return SchemaSql() +
         "INSERT INTO TERRAIN_EFFECTS VALUES ('Seacoast', '*', 0, '0'), ('Plains', '10', 0, '0'),"
         " ('At Sea', '*', 0, '0'), ('Forest', '0', 0, '0'), ('Mountains', '*', 0, '0');"
         "INSERT INTO BASELINE VALUES (5, 'May', 80, 0, 0, 0, 0, 50, 80, 0, 0, 0),"
         " (3, 'March', " +
         std::to_string(march_base) + ", 0, 0, 0, 0, 50, 80, 0, 0, 0);";
}

/// How often `needle` occurs in `text`.
inline int CountOf(const std::string& text, const std::string& needle) {
  int count = 0;
  for (auto at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) {
    ++count;
  }
  return count;
}

/// What one command wrote and how it ended.
struct CliResult {
  int status;
  std::string out;
  std::string err;
};

/// The command over `args` in `environment`, its two streams caught.
inline CliResult RunWith(const std::vector<std::string>& args, const CliEnvironment& environment) {
  std::ostringstream out;
  std::ostringstream err;
  const int status = RunCli(args, environment, out, err);
  return {status, out.str(), err.str()};
}

}  // namespace weathergen::testing
