#pragma once

#include <filesystem>
#include <string>

namespace weathergen {

/// The name start-up looks for in the current directory.
inline constexpr const char* kDatabaseFileName = "VRD_Wthr.mdb";

/// Where the install put the bundled database, seen from `executable`, the running program's
/// file: `data_from_bin` leads from the program's folder to the data folder, so a tree installed
/// under any prefix finds its own database. Without a known executable, `configured_database`.
std::filesystem::path InstalledDatabase(const std::filesystem::path& executable,
                                        const std::filesystem::path& data_from_bin,
                                        const std::filesystem::path& configured_database);

/// The running program's file as the kernel names it (links resolved); empty when unknown.
std::filesystem::path RunningExecutable();

/// The installed database of the running program, by the install layout this build was
/// configured with.
std::filesystem::path InstalledDatabaseOfThisProgram();

/// The database a front end opens without a named one: `local_database` (the current
/// directory's "VRD_Wthr.mdb", named as the front end names it) when it is there, else
/// `installed_database` when that is there, else `local_database` again, the name a failure
/// reports as the one the user is expected to add.
std::filesystem::path DatabaseToOpen(const std::filesystem::path& local_database,
                                     const std::filesystem::path& installed_database);

/// "Database: PATH" when the text of a start-up failure does not already name `database`, else
/// empty: a message names the file it failed on once.
std::string DatabaseNotNamedBy(const std::string& error_text, const std::string& database);

/// The line after a start-up failure that says where a database can be found: the current
/// directory, the installed database at `installed_database`, and weathergen-cli's --database.
std::string DatabaseWhereabouts(const std::filesystem::path& installed_database);

}  // namespace weathergen
