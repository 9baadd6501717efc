#include <QApplication>
#include <filesystem>
#include <system_error>

#include "ui/main_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  std::error_code unknown_directory;
  const std::filesystem::path app_dir = std::filesystem::current_path(unknown_directory);
  weathergen::MainWindow window;
  if (!window.Load(app_dir.string())) return 1;
  window.show();
  return QApplication::exec();
}
