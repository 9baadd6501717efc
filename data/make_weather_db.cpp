// Builds the bundled weather database from its SQL source:
//   make_weather_db OUTPUT SQL_FILE...
// The SQL files run in order, in one transaction, on a fresh file beside OUTPUT, which takes
// OUTPUT's name only once everything has run; a failed build leaves OUTPUT as it was.

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

void RemoveWithJournal(const std::filesystem::path& path) {
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
  std::filesystem::remove(path.string() + "-journal", ignored);
}

void BuildDatabase(const std::filesystem::path& path, const std::string& sql) {
  sqlite3* connection = nullptr;
  if (sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                      nullptr) != SQLITE_OK) {
    const std::string message = sqlite3_errmsg(connection);
    sqlite3_close(connection);
    throw std::runtime_error("cannot create " + path.string() + ": " + message);
  }
  char* message = nullptr;
  const std::string script = "BEGIN;\n" + sql + "\nCOMMIT;";
  const int code = sqlite3_exec(connection, script.c_str(), nullptr, nullptr, &message);
  const std::string error = message ? message : "";
  sqlite3_free(message);
  sqlite3_close(connection);
  if (code != SQLITE_OK) throw std::runtime_error("SQL failed: " + error);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: make_weather_db OUTPUT SQL_FILE...\n";
    return 2;
  }
  const std::filesystem::path output = argv[1];
  const std::filesystem::path partial = output.string() + ".partial";
  try {
    std::string sql;
    for (int i = 2; i < argc; ++i) sql += ReadFile(argv[i]) + "\n";
    // A partial file left by an interrupted build would otherwise get these rows twice.
    RemoveWithJournal(partial);
    BuildDatabase(partial, sql);
    std::filesystem::rename(partial, output);
  } catch (const std::exception& error) {
    RemoveWithJournal(partial);
    std::cerr << "make_weather_db: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
