// Renders the window icon to a PNG file at build time, so that no binary image is kept in the
// sources and no SVG renderer is needed at run time.
#include <cstdio>
#include <cstdlib>

#include "ui/icon_painter.h"

int main(int argc, char** argv) {
  const int size = argc == 3 ? std::atoi(argv[2]) : 0;
  if (argc != 3 || size <= 0) {
    std::fprintf(stderr, "usage: %s OUTPUT.png SIZE\n", argv[0]);
    return 2;
  }
  if (!weathergen::PaintWeatherIcon(size).save(QString::fromLocal8Bit(argv[1]), "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
