#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "cli/cli_app.h"
#include "weather_db/installed_database.h"

int main(int argc, char** argv) {
  std::error_code ignored;
  // A person reads these messages: each error says what to fix.
  const weathergen::CliEnvironment environment{std::filesystem::current_path(ignored),
                                               weathergen::InstalledDatabaseOfThisProgram(),
                                               /*explain_errors=*/true};
  return weathergen::RunCli(std::vector<std::string>(argv + 1, argv + argc), environment, std::cout,
                            std::cerr);
}
