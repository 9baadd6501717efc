#pragma once

#include <QComboBox>
#include <QString>
#include <QStringList>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/fixture_database.h"
#include "ui/weather_window.h"

namespace weathergen::testing {

/// A message the window sent, with whether the busy pointer was up while it was shown.
struct SentMessage {
  UserMessage message;
  bool busy = false;
};

/// Rows for TERRAIN_EFFECTS: each terrain with temperature "0", no extra chance of
/// precipitation and wind "0".
std::string TerrainRows(const QStringList& terrains);

/// A BASELINE row for `month` with a mild climate: base 70, lows and highs 1 to 5 off it, no
/// precipitation, so that a run never looks up a precipitation and never needs a wind chill.
std::string MildMonthRow(int month, const std::string& name);

/// Four terrains of which `fourth` sorts last, so that start-up selects it, and a mild January.
std::string RowsWithFourthTerrain(const QString& fourth);
/// The user's pick of `entry` in the list `list` among the children of `root`: opens its
/// drop-down and clicks the entry.
void PickEntry(const QWidget& root, const char* list, const QString& entry);
/// The user replaces the text of the text box `box` among the children of `root`.
void TypeText(const QWidget& root, const char* box, const QString& text);

/// A fixture database with the six tables and `rows`, and a window on it that records its
/// messages instead of showing them.
class WindowOnFixture {
 public:
  explicit WindowOnFixture(const std::string& rows);

  /// Start-up in the fixture's folder.
  bool Load();
  /// Shows the window and waits until it can take input.
  bool ShowAndActivate();

  template <typename Widget>
  Widget* Find(const char* name) const {
    return window.findChild<Widget*>(QString::fromUtf8(name));
  }

  /// The user's pick of `entry` in `list`: opens its drop-down and clicks the entry.
  void Pick(const char* list, const QString& entry);
  /// The user replaces the text of a text box.
  void TypeInto(const char* box, const QString& text);
  /// The user clicks "Generate!".
  void ClickGenerate();

  FixtureDatabase database;
  std::vector<SentMessage> messages;
  WeatherWindow window;
};

}  // namespace weathergen::testing
