#include "cli/installed_database.h"

#include <system_error>

#include "cli/cli_app.h"

namespace weathergen {

std::filesystem::path InstalledDatabase(const std::filesystem::path& executable,
                                        const std::filesystem::path& data_from_bin,
                                        const std::filesystem::path& configured_database) {
  if (executable.empty()) return configured_database;
  return (executable.parent_path() / data_from_bin / kDatabaseFileName).lexically_normal();
}

std::filesystem::path RunningExecutable() {
  std::error_code unknown;
  std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", unknown);
  if (unknown || !executable.is_absolute()) return {};
  return executable;
}

}  // namespace weathergen
