#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "cli/cli_app.h"
#include "cli/installed_database.h"

int main(int argc, char** argv) {
  std::error_code ignored;
  const weathergen::CliEnvironment environment{
      std::filesystem::current_path(ignored),
      weathergen::InstalledDatabase(weathergen::RunningExecutable(), WEATHERGEN_DATA_FROM_BIN,
                                    WEATHERGEN_INSTALLED_DATABASE)};
  return weathergen::RunCli(std::vector<std::string>(argv + 1, argv + argc), environment, std::cout,
                            std::cerr);
}
