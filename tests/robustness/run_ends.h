#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace weathergen::testing {

/// The inputs of one run, as the command line takes them. An unset terrain or month means the
/// entry that start-up selects (the fourth terrain, the first month).
struct RunInputs {
  std::optional<std::string> terrain;
  std::optional<std::string> month;
  std::string days = "60";
  std::string latitude = "40";
  std::string elevation = "1";
  std::string current = "cold";
};

/// How a start-up and its run ended.
enum class Ending { kReport, kBaselineFailure, kStartUpError, kRunError, kUsageError };

/// The ending a case is due, with the error number for the two error endings.
struct Expected {
  Ending ending;
  std::int32_t error = 0;
};
inline constexpr Expected kReported{Ending::kReport};
inline constexpr Expected kBaselineFailed{Ending::kBaselineFailure};
inline constexpr Expected kUsage{Ending::kUsageError};
constexpr Expected StartUpError(std::int32_t number) { return {Ending::kStartUpError, number}; }
constexpr Expected RunError(std::int32_t number) { return {Ending::kRunError, number}; }

/// What one path produced: the ending, the error number, and the report (empty otherwise).
struct Observed {
  Ending ending = Ending::kReport;
  std::int32_t error = 0;
  std::string report;
};

/// Start-up over "VRD_Wthr.mdb" in `folder` as the window does it, the selection of the
/// inputs' terrain and month, then one Generate run seeded with `seed`.
Observed RunThroughCore(const std::filesystem::path& folder, const RunInputs& inputs,
                        std::uint32_t seed);

/// What the command line gave back.
struct CliResult {
  int status = 0;
  std::string out;
  std::string err;
};

/// The command line in `folder` (no installed database to fall back on) with the same inputs
/// and "--seed".
CliResult RunThroughCli(const std::filesystem::path& folder, const RunInputs& inputs,
                        std::uint32_t seed);

/// Checks that the command line showed the ending: its exit status, and exactly one of the
/// report on standard output, the baseline message, an "Error N: text" line or a usage message
/// on standard error.
void ExpectCliShows(const CliResult& result, Expected expected);

/// Every entry of a folder with its bytes ("<folder>" for a folder), to show nothing wrote there.
std::map<std::string, std::string> FolderSnapshot(const std::filesystem::path& folder);

/// Runs the case through the core and the command line for a few seeds and checks that both end
/// as expected, with the same report, and that the folder is byte for byte as it was. Returns the
/// core's reports, one per seed.
std::vector<std::string> ExpectEnding(const std::filesystem::path& folder, const RunInputs& inputs,
                                      Expected expected);

}  // namespace weathergen::testing
