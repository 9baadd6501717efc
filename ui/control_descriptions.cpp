#include "ui/control_descriptions.h"

#include <QLabel>
#include <QWidget>

namespace weathergen {
namespace {

struct Description {
  const char* control;
  const char* name;
  const char* description;
};

constexpr Description kDescriptions[] = {
    {"Label1", "Latitude:", "Caption of the latitude box"},
    {"ef_latitude", "Latitude", "Degrees north or south of the equator, from -90 to 90"},
    {"Label2", "Terrain:", "Caption of the terrain list"},
    {"cbx_terrain", "Terrain", "The kind of land the weather is rolled for"},
    {"st_thousands", "Elevation in 1000's of feet:", "Caption of the elevation box"},
    {"ef_thousands", "Elevation in 1000's of feet",
     "Read for Mountains, a number such as 2 or 2.5"},
    {"st_cold", "Current", "Caption of the sea current buttons"},
    {"rb_cold_0", "Cold current", "The sea current, read for Seacoast and At Sea"},
    {"rb_cold_1", "Warm current", "The sea current, read for Seacoast and At Sea"},
    {"rb_cold_2", "No current", "The sea current, read for Seacoast and At Sea"},
    {"Label3", "Month:", "Caption of the month list"},
    {"cbx_month", "Month", "The month whose climate figures are used"},
    {"Label4", "Days:", "Caption of the days box"},
    {"ef_days", "Days", "How many days to generate, from 1 to 32767"},
    {"cb_generate", "Generate!", "Rolls the weather and writes the report (F5 or Ctrl+Return)"},
    {"ef_weather", "Weather report", "The report, day by day; the next run replaces it"},
};

struct Buddy {
  const char* label;
  const char* field;
};

constexpr Buddy kBuddies[] = {
    {"Label1", "ef_latitude"}, {"Label2", "cbx_terrain"}, {"st_thousands", "ef_thousands"},
    {"st_cold", "rb_cold_0"},  {"Label3", "cbx_month"},   {"Label4", "ef_days"},
};

template <typename Widget>
Widget* Child(QWidget& form, const char* name) {
  return form.findChild<Widget*>(QString::fromUtf8(name));
}

}  // namespace

void DescribeControls(QWidget& form) {
  form.setAccessibleName(form.windowTitle());
  form.setAccessibleDescription(
      QStringLiteral("The inputs of a weather run on top, the report below"));
  for (const Description& entry : kDescriptions) {
    if (auto* control = Child<QWidget>(form, entry.control)) {
      control->setAccessibleName(QString::fromUtf8(entry.name));
      control->setAccessibleDescription(QString::fromUtf8(entry.description));
    }
  }
  for (const Buddy& pair : kBuddies) {
    auto* label = Child<QLabel>(form, pair.label);
    if (label != nullptr) label->setBuddy(Child<QWidget>(form, pair.field));
  }
}

}  // namespace weathergen
