#include "ui/overview/overview_pictures.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <variant>

#include "generator/generate.h"
#include "generator/random_source.h"
#include "generator/start_up.h"
#include "ui/overview/overview_window.h"
#include "weather_db/error.h"

namespace weathergen {

bool SaveOverviewPictures(const std::string& database_path, const QString& main_picture) {
  try {
    DataSource source;
    source.SetDatabaseName(database_path);
    WeatherState weather;
    const std::vector<std::string> terrains = LoadTerrainList(source, weather);
    const std::vector<std::string> months = LoadMonthList(source, weather);
    CheckSelectable(terrains.size(), kStartTerrainIndex);
    CheckSelectable(months.size(), 0);
    const QFileInfo main(main_picture);
    for (int days : {30, 365}) {
      GenerateInputs inputs;
      inputs.terrain_text = terrains[kStartTerrainIndex];
      inputs.month_text = months.front();
      inputs.days_text = std::to_string(days);
      MersenneRandom random(7);
      const RunOutcome outcome = Generate(source, weather, random, inputs);
      const auto* report = std::get_if<Report>(&outcome);
      if (report == nullptr) {
        std::fprintf(stderr, "the %d-day run ended without its report\n", days);
        return false;
      }
      OverviewWindow overview;
      overview.resize(1100, 820);
      overview.show();
      overview.ShowRun(*report);
      QApplication::processEvents();
      const QString path = main.dir().filePath(
          QStringLiteral("%1-overview-%2.png").arg(main.completeBaseName()).arg(days));
      if (!overview.grab().save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", path.toLocal8Bit().constData());
        return false;
      }
    }
    return true;
  } catch (const WeatherError& error) {
    std::fprintf(stderr, "Error %d: %s\n", error.number(), error.what());
    return false;
  }
}

}  // namespace weathergen
