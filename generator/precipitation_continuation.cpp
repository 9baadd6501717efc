#include "generator/precipitation_continuation.h"

#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "generator/dice.h"
#include "generator/effect_lines.h"
#include "weather_db/number_text.h"

namespace weathergen {
namespace {

// A continue chance of 100 with passes that add no hours would never end the day's loop.
constexpr int kMaxContinuePasses = 10000;

Int16 HoursOf(Int16 duration, const std::string& unit) {
  return unit == "days" ? Mul16(duration, 24) : duration;
}

// The record of a continuation whose text is being appended, in the description it extends. In a
// run every description shown began with an onset; a step run on its own gets one without.
PrecipContinuation& RecordContinuation(RunState& run, bool change) {
  std::vector<PrecipDescription>& descriptions = run.records.descriptions;
  if (descriptions.empty()) descriptions.emplace_back();
  PrecipContinuation& continuation = descriptions.back().continuations.emplace_back();
  continuation.change = change;
  return continuation;
}

// The neighbour row is the current result. The new type and its figures replace the old ones
// before the fit test and stay whatever it finds; only a fitting type is described and adds hours.
void ChangeType(DayContext& day) {
  WeatherState& weather = day.weather;
  const DataSource& source = day.source;
  source.Field(2).AssignTextTo(weather.precip_type);
  weather.precip_min_temp = source.Field(3).AsInt16();
  weather.precip_max_temp = source.Field(4).AsInt16();
  weather.continue_chance = source.Field(5).AsInt16();
  weather.rainbow_chance = source.Field(6).AsInt16();

  day.Query(day.NewQuery() << "SELECT * FROM PRECIP_EFFECTS WHERE precipitation = '"
                           << Quoted{weather.precip_type} << "'");
  if (weather.low_temp < weather.precip_min_temp || weather.high_temp > weather.precip_max_temp) {
    return;
  }

  const Int16 amount = static_cast<Int16>(
      RollRange(day.random, source.Field(1).AsInt16(), source.Field(2).AsInt16()));
  std::string& text = weather.precip_text;
  // The amount is written even when the new type has no amount unit.
  const std::string amount_unit = source.Field(3).AsText();
  text.append(",\r\n     continuing and changing to ")
      .append(weather.precip_type)
      .append(" - amount: ");
  AppendNumText(text, amount);
  text.append(" ").append(amount_unit).append("\r\n\tEffects:");
  PrecipContinuation& recorded = RecordContinuation(day.run, true);
  recorded.type = weather.precip_type;
  recorded.amount = amount;
  recorded.amount_unit = amount_unit;
  // An effect text that cannot be read ends the call: the lines after it are never written.
  for (std::size_t index = 0; index < std::size(kEffectLines); ++index) {
    const EffectLine& line = kEffectLines[index];
    const std::string& effect =
        recorded.effects[index].emplace(source.Field(line.column).AsText());
    text.append(line.head).append(effect);
  }

  const FieldValue& unit_field = source.Field(6);
  const std::string unit = unit_field.is_null() ? std::string() : unit_field.AsText();
  if (unit.empty()) return;
  const Int16 duration = static_cast<Int16>(
      RollRange(day.random, source.Field(4).AsInt16(), source.Field(5).AsInt16()));
  text += " for ";
  AppendNumText(text, duration);
  text.append(" ").append(unit);
  recorded.duration = duration;
  recorded.duration_unit = unit;
  weather.precip_hours_left = Add16(weather.precip_hours_left, HoursOf(duration, unit));
}

// A plain continuation rolls from the range and unit found at the onset, even after a change of
// type. The hours come before the text, so an overflow leaves it ending in "continuing".
void ContinueUnchanged(DayContext& day) {
  WeatherState& weather = day.weather;
  weather.precip_text += ",\r\n     continuing";
  PrecipContinuation& recorded = RecordContinuation(day.run, false);
  if (weather.duration_unit.empty()) return;
  const Int16 duration =
      static_cast<Int16>(RollRange(day.random, weather.duration_min, weather.duration_max));
  weather.precip_hours_left =
      Add16(weather.precip_hours_left, HoursOf(duration, weather.duration_unit));
  weather.precip_text += " for ";
  AppendNumText(weather.precip_text, duration);
  weather.precip_text.append(" ").append(weather.duration_unit);
  recorded.duration = duration;
  recorded.duration_unit = weather.duration_unit;
}

}  // namespace

void ContinueOrEndPrecipitation(DayContext& day) {
  WeatherState& weather = day.weather;
  StepScratch& scratch = day.run.scratch;
  if (weather.precip_hours_left > 24) return;

  // Both chances are read at each roll: a change of type changes the odds of the next one.
  for (int pass = 0; pass < kMaxContinuePasses; ++pass) {
    scratch.continue_roll = static_cast<Int16>(Die(day.random, 100));
    if (scratch.continue_roll > weather.continue_chance) break;
    // A copy: a change of type replaces precip_type while the call runs.
    const std::string type = weather.precip_type;
    day.policy().Call([&] { ContinuePrecipitation(day, type); });
    if (weather.precip_hours_left > 24) return;
  }

  scratch.rainbow_roll = static_cast<Int16>(Die(day.random, 100));
  if (scratch.rainbow_roll <= weather.rainbow_chance) {
    weather.precip_text += ",\r\n     ending with a rainbow.";
    // The entry's precipitation record opens here; its precipitation line completes it.
    std::optional<PrecipRecord>& shown = day.run.entry().precipitation;
    if (!shown) shown.emplace();
    shown->rainbow = true;
  }
}

void ContinuePrecipitation(DayContext& day, const std::string& type) {
  const DataSource& source = day.source;
  const int roll = Die(day.random, 10);
  if (roll == 1) {
    day.Query(day.NewQuery() << "SELECT dice_roll_high FROM PRECIPITATION WHERE type = '"
                             << Quoted{type} << "'");
    const Int16 bound = Add16(source.Field(0).AsInt16(), 1);
    day.Query(day.NewQuery() << "SELECT * from PRECIPITATION WHERE dice_roll_low = " << bound);
    ChangeType(day);
  } else if (roll == 10) {
    day.Query(day.NewQuery() << "SELECT dice_roll_low FROM PRECIPITATION WHERE type = '"
                             << Quoted{type} << "'");
    const Int16 bound = Sub16(source.Field(0).AsInt16(), 1);
    day.Query(day.NewQuery() << "SELECT * from PRECIPITATION WHERE dice_roll_high = " << bound);
    ChangeType(day);
  } else {
    ContinueUnchanged(day);
  }
}

}  // namespace weathergen
