#include <QApplication>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "generator/run_memory.h"
#include "ui/main_window.h"
#include "weather_db/version.h"

int main(int argc, char** argv) {
  weathergen::KeepFreedMemoryForNextRun();
  // Answered before the application exists, so that it needs no display.
  for (int index = 1; index < argc; ++index) {
    if (std::strcmp(argv[index], "--version") == 0) {
      std::printf("weathergen %s\n", weathergen::kProgramVersion);
      return 0;
    }
  }
  // QSettings keeps the last climate database opened under these names.
  QCoreApplication::setOrganizationName(QStringLiteral("weathergen"));
  QCoreApplication::setApplicationName(QStringLiteral("weathergen"));
  QApplication app(argc, argv);
  std::error_code unknown_directory;
  const std::filesystem::path app_dir = std::filesystem::current_path(unknown_directory);
  weathergen::MainWindow window;
  if (!window.Load(app_dir.string())) return 1;
  window.show();
  return QApplication::exec();
}
