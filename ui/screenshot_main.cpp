// Opens the window on the database of the current directory, presses "Generate!" once and saves
// a picture of the window, then pictures of the overview of a 30-day and a 365-day run, so the
// layout can be looked at without a desktop.
#include <QApplication>
#include <QPushButton>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "ui/main_window.h"
#include "ui/overview/overview_pictures.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
    return 2;
  }
  // A message box would wait for a click that never comes; the messages go to standard error.
  const auto to_stderr = [](QWidget*, const weathergen::UserMessage& message) {
    std::fprintf(stderr, "%s\n", message.text.toLocal8Bit().constData());
  };
  std::error_code unknown_directory;
  const std::filesystem::path app_dir = std::filesystem::current_path(unknown_directory);
  weathergen::MainWindow window(to_stderr);
  if (!window.Load(app_dir.string())) return 1;
  window.show();
  QApplication::processEvents();
  window.findChild<QPushButton*>("cb_generate")->click();
  QApplication::processEvents();
  if (!window.grab().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  // The overview of a month and of a year, beside the window's picture.
  if (!weathergen::SaveOverviewPictures((app_dir / "VRD_Wthr.mdb").string(),
                                        QString::fromLocal8Bit(argv[1]))) {
    return 1;
  }
  return 0;
}
