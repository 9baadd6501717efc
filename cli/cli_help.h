#pragma once

#include <string>

namespace weathergen {

/// The text of "--help": every option with its default, where the database is looked for, the
/// outputs and the exit statuses. `installed_database` is the fallback file's full path.
std::string CliHelpText(const std::string& installed_database);

}  // namespace weathergen
