#pragma once

#include <filesystem>

namespace weathergen {

/// Where the install put the bundled database, seen from `executable`, the running program's
/// file: `data_from_bin` leads from the program's folder to the data folder, so a tree installed
/// under any prefix finds its own database. Without a known executable, `configured_database`.
std::filesystem::path InstalledDatabase(const std::filesystem::path& executable,
                                        const std::filesystem::path& data_from_bin,
                                        const std::filesystem::path& configured_database);

/// The running program's file as the kernel names it (links resolved); empty when unknown.
std::filesystem::path RunningExecutable();

}  // namespace weathergen
