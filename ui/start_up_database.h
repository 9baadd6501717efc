#pragma once

#include <filesystem>

class QSettings;

namespace weathergen {

/// The database the window starts on when the current directory holds no "VRD_Wthr.mdb": the
/// last climate database opened, remembered in `settings`, while it exists and the climate check
/// finds no error in it; otherwise `installed_database`.
std::filesystem::path StartUpFallbackDatabase(const QSettings& settings,
                                              const std::filesystem::path& current_dir,
                                              const std::filesystem::path& installed_database);

/// The database New Climate From Bundled copies: the installed one, or the current directory's
/// "VRD_Wthr.mdb" where the program runs from its build or unpacked folder.
std::filesystem::path BundledClimateDatabase(const std::filesystem::path& current_dir,
                                             const std::filesystem::path& installed_database);

}  // namespace weathergen
