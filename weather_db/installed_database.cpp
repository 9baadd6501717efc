/*
 * Chooses the weather database to open and words the messages for a failed start. The running
 * program's path leads to the installed file, and DatabaseToOpen weighs that against a local one.
 * Files are only tested for existence here, not opened.
 */
#include "weather_db/installed_database.h"

#include <system_error>

namespace weathergen {
namespace {

bool Exists(const std::filesystem::path& path) {
  std::error_code ignored;
  // With an error code passed in, a path that cannot be examined counts as absent instead of
  // throwing.
  return !path.empty() && std::filesystem::exists(path, ignored);
}

}  // namespace

std::filesystem::path InstalledDatabase(const std::filesystem::path& executable,
                                        const std::filesystem::path& data_from_bin,
                                        const std::filesystem::path& configured_database) {
  if (executable.empty()) return configured_database;
  // For /opt/w/bin/cli and "../share" this gives /opt/w/share/VRD_Wthr.mdb; ".." is folded as
  // text, without consulting the disk.
  return (executable.parent_path() / data_from_bin / kDatabaseFileName).lexically_normal();
}

std::filesystem::path RunningExecutable() {
  std::error_code unknown;
  std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", unknown);
  // The empty path makes InstalledDatabase fall back to the configured one.
  if (unknown || !executable.is_absolute()) return {};
  return executable;
}

std::filesystem::path InstalledDatabaseOfThisProgram() {
  return InstalledDatabase(RunningExecutable(), WEATHERGEN_DATA_FROM_BIN,
                           WEATHERGEN_INSTALLED_DATABASE);
}

std::filesystem::path DatabaseToOpen(const std::filesystem::path& local_database,
                                     const std::filesystem::path& installed_database) {
  if (!Exists(local_database) && Exists(installed_database)) return installed_database;
  return local_database;
}

std::string DatabaseNotNamedBy(const std::string& error_text, const std::string& database) {
  // An empty database name is found in any text, so it adds no line.
  if (error_text.find(database) != std::string::npos) return {};
  return "Database: " + database;
}

std::string DatabaseWhereabouts(const std::filesystem::path& installed_database) {
  return std::string("A weather database is read from ") + kDatabaseFileName +
         " in the current folder, else from the installed one, " + installed_database.string() +
         "; weathergen-cli --database PATH reads any other.";
}

}  // namespace weathergen
