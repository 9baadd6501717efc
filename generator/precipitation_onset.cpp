#include "generator/precipitation_onset.h"

#include <array>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "generator/dice.h"
#include "generator/effect_lines.h"
#include "weather_db/error.h"
#include "weather_db/number_text.h"

namespace weathergen {
namespace {

constexpr int kLookupTries = 3;

// The terrain's chance added to the month's, against a d100.
bool RollChance(DayContext& day) {
  StepScratch& scratch = day.run.scratch;
  day.ReadTerrain(day.input_queries.terrain_chance, "chance_of_precip",
                  [&] { scratch.terrain_chance = day.source.Field(0).AsInt16(); });
  day.run.precip_active = false;
  scratch.chance_roll = static_cast<Int16>(Die(day.random, 100));
  return day.policy().Test([&] {
    return scratch.chance_roll < Add16(day.weather.precip_chance, scratch.terrain_chance);
  });
}

// Up to three tries at a type within the day's temperatures and the terrain. Each try switches
// the run lenient, which clears last_error, so only that try's read decides whether to go on.
bool LookUpType(DayContext& day) {
  WeatherState& weather = day.weather;
  StepScratch& scratch = day.run.scratch;
  scratch.lookup_tries = 0;
  while (true) {
    scratch.lookup_roll = static_cast<Int16>(Die(day.random, 100));
    const std::array<int, 4> numbers = {scratch.lookup_roll, scratch.lookup_roll, weather.low_temp,
                                        weather.high_temp};
    day.Query(day.precip_type_texts.Write(
        day.run.written_query, numbers, [&](QueryText& text, const std::array<int, 4>& number) {
          text << "SELECT * FROM PRECIPITATION WHERE dice_roll_low <= " << number[0]
               << " AND dice_roll_high >= " << number[1] << " AND min_temp <= " << number[2]
               << " AND max_temp >= " << number[3] << " AND not_allowed NOT LIKE '*"
               << Quoted{day.terrain} << "*'";
        }));
    day.policy().SwitchLenient();
    day.policy().Read(day.source, 2,
                      [&](const FieldValue& type) { type.AssignTextTo(weather.precip_type); });
    ++scratch.lookup_tries;
    if (scratch.lookup_tries >= kLookupTries) break;
    if (day.policy().last_error() != error_number::kNoCurrentRecord) break;
  }
  // Any other error than an empty result counts as found.
  return day.policy().last_error() != error_number::kNoCurrentRecord;
}

void ReadTypeFigures(DayContext& day) {
  WeatherState& weather = day.weather;
  ErrorPolicy& policy = day.policy();
  const DataSource& source = day.source;
  policy.Op([&] { weather.precip_min_temp = source.Field(3).AsInt16(); });
  policy.Op([&] { weather.precip_max_temp = source.Field(4).AsInt16(); });
  policy.Op([&] { weather.continue_chance = source.Field(5).AsInt16(); });
  policy.Op([&] { weather.rainbow_chance = source.Field(6).AsInt16(); });
}

// A single try: without a phenomenon for the roll the type stays "Special". Returns whether one
// replaced it.
bool LookUpPhenomenon(DayContext& day) {
  StepScratch& scratch = day.run.scratch;
  scratch.phenomenon_roll = static_cast<Int16>(Die(day.random, 100));
  day.Query(day.NewQuery() << "SELECT phenomena FROM SPECIAL WHERE terrain_type = '"
                           << Quoted{day.terrain}
                           << "' AND (dice_roll_low <= " << scratch.phenomenon_roll
                           << " AND dice_roll_high >= " << scratch.phenomenon_roll << ")");
  return day.policy().Op([&] { day.source.Field(0).AssignTextTo(day.weather.precip_type); });
}

// The amount, duration and wind figures of the type. A read that fails leaves the value of the last
// successful one, from any earlier day. Returns the type's key when its effects row is current.
std::optional<std::size_t> ReadEffects(DayContext& day) {
  WeatherState& weather = day.weather;
  StepScratch& scratch = day.run.scratch;
  ErrorPolicy& policy = day.policy();
  const DataSource& source = day.source;
  // A run meets a few types, each many times.
  const std::size_t key = day.PrecipTypeKey(weather.precip_type);
  const bool current =
      day.QueryKept(day.precip_effects_lookups, key, [&](QueryText& text) {
        text << "SELECT * FROM PRECIP_EFFECTS WHERE precipitation = '"
             << Quoted{weather.precip_type} << "'";
      });
  // Once all eight have been read from the type's row on this connection, the same row gives the
  // same figures: they are copied.
  // Each figure where the run keeps it, beside what is known of it for the type.
  const auto each_figure = [&](DayContext::TypeRowReads& known, auto&& pair) {
    pair(scratch.amount_min, known.amount_min);
    pair(scratch.amount_max, known.amount_max);
    pair(scratch.amount_unit, known.amount_unit);
    pair(weather.duration_min, known.duration_min);
    pair(weather.duration_max, known.duration_max);
    pair(weather.duration_unit, known.duration_unit);
    pair(scratch.wind_min, known.wind_min);
    pair(scratch.wind_max, known.wind_max);
  };
  DayContext::TypeRowReads* known = nullptr;
  if (current && key < DayContext::kKeptPrecipTypes) {
    known = &day.TypeRow(key);
    if (known->figures_connection == source.connection_number()) {
      each_figure(*known, [](auto& figure, const auto& known_figure) { figure = known_figure; });
      return key;
    }
  }
  bool read = policy.Op([&] { scratch.amount_min = source.Field(1).AsInt16(); });
  read &= policy.Op([&] { scratch.amount_max = source.Field(2).AsInt16(); });
  read &= policy.Op([&] { source.Field(3).AssignTextTo(scratch.amount_unit); });
  read &= policy.Op([&] { weather.duration_min = source.Field(4).AsInt16(); });
  read &= policy.Op([&] { weather.duration_max = source.Field(5).AsInt16(); });
  read &= policy.Op([&] { source.Field(6).AssignTextTo(weather.duration_unit); });
  read &= policy.Op([&] { scratch.wind_min = source.Field(12).AsInt16(); });
  read &= policy.Op([&] { scratch.wind_max = source.Field(13).AsInt16(); });
  if (known != nullptr && read) {
    known->figures_connection = source.connection_number();
    each_figure(*known, [](const auto& figure, auto& known_figure) { known_figure = figure; });
  }
  return current ? std::optional<std::size_t>(key) : std::nullopt;
}

// The five effect lines, read from the effects row, the current result. A line whose text cannot
// be read fails, label included. Once all five of a type's row have been read on this connection,
// later descriptions of the type copy them: the same row gives the same lines, and reading them
// changes nothing else.
void AppendEffectLines(DayContext& day, std::optional<std::size_t> effects_key,
                       PrecipOnset& onset) {
  std::string& text = day.weather.precip_text;
  const bool keep_records = day.run.keep_records;
  DayContext::TypeRowReads* known = nullptr;
  if (effects_key && *effects_key < DayContext::kKeptPrecipTypes) {
    known = &day.TypeRow(*effects_key);
    if (known->lines_connection == day.source.connection_number()) {
      text += known->lines;
      if (keep_records) onset.effects = known->effects;
      return;
    }
  }
  const std::size_t lines_start = text.size();
  EffectTexts effects;
  std::size_t lines_read = 0;
  for (std::size_t index = 0; index < std::size(kEffectLines); ++index) {
    const EffectLine& line = kEffectLines[index];
    const bool read = day.policy().Op([&] {
      const std::string_view effect = day.source.Field(line.column).TextOf(day.run.text_room);
      effects[index].emplace(effect);
      text.append(line.head).append(effect);
    });
    if (read) ++lines_read;
  }
  if (keep_records) onset.effects = effects;
  if (known != nullptr && lines_read == std::size(kEffectLines)) {
    known->lines_connection = day.source.connection_number();
    known->lines.assign(text, lines_start);
    known->effects = effects;
  }
}

// The description: the first line from the amount and duration parts, then the effect lines. The
// effect texts are read from the effects row, still the current result. Its parts are recorded as
// they are written, as a new description of the run.
void Describe(DayContext& day, bool phenomenon, std::optional<std::size_t> effects_key) {
  WeatherState& weather = day.weather;
  StepScratch& scratch = day.run.scratch;
  ErrorPolicy& policy = day.policy();
  std::string& text = weather.precip_text;
  std::vector<PrecipDescription>& descriptions = day.run.records.descriptions;
  PrecipDescription& description = day.run.keep_records || descriptions.empty()
                                       ? descriptions.emplace_back()
                                       : descriptions.back();
  if (!day.run.keep_records) description.continuations.clear();
  PrecipOnset& onset = description.onset;
  onset.phenomenon = phenomenon;

  // The type first, then "- " where an amount or a duration part follows.
  text.assign(weather.precip_type).push_back(' ');
  if (!scratch.amount_unit.empty() || !weather.duration_unit.empty()) text += "- ";
  if (!scratch.amount_unit.empty()) {
    policy.Op([&] {
      scratch.amount =
          static_cast<Int16>(RollRange(day.random, scratch.amount_min, scratch.amount_max));
    });
    text += "amount: ";
    AppendNumText(text, scratch.amount);
    text.append(" ").append(scratch.amount_unit).append(", ");
    onset.amount = scratch.amount;
    onset.amount_unit = scratch.amount_unit;
  }
  if (!weather.duration_unit.empty()) {
    policy.Op([&] {
      weather.precip_duration =
          static_cast<Int16>(RollRange(day.random, weather.duration_min, weather.duration_max));
    });
    // Only the exact lower-case unit means days; every other unit is written and counted as hours.
    if (weather.duration_unit == "days") {
      text += "lasting: ";
      AppendNumText(text, weather.precip_duration);
      text += " days";
      onset.duration_unit = "days";
      policy.Op([&] { weather.precip_hours_left = Mul16(weather.precip_duration, 24); });
    } else {
      text += "lasting: ";
      AppendNumText(text, weather.precip_duration);
      text += " hours";
      onset.duration_unit = "hours";
      weather.precip_hours_left = weather.precip_duration;
    }
    onset.duration = weather.precip_duration;
  }
  onset.type = weather.precip_type;
  text += "\r\n\tEffects:";
  AppendEffectLines(day, effects_key, onset);
}

}  // namespace

void CutOffPrecipitation(DayContext& day) {
  day.weather.precip_hours_left = 0;
  day.run.precip_active = false;
  day.weather.precip_text.clear();
  day.run.report += "-temperature changes affect precipitation duration-\r\n";
  day.run.entry().temperature_notice = true;
}

void CountDownPrecipitation(DayContext& day) {
  day.weather.precip_hours_left = Sub16(day.weather.precip_hours_left, 24);
}

void StartPrecipitation(DayContext& day) {
  if (!RollChance(day)) return;
  if (!LookUpType(day)) return;

  day.run.precip_active = true;
  ReadTypeFigures(day);
  const bool phenomenon = day.weather.precip_type == "Special" && LookUpPhenomenon(day);
  const std::optional<std::size_t> effects_key = ReadEffects(day);

  // No lower bound: a wind range below zero gives a negative speed.
  StepScratch& scratch = day.run.scratch;
  day.policy().Op([&] {
    day.run.wind_speed =
        static_cast<Int16>(RollRange(day.random, scratch.wind_min, scratch.wind_max));
  });
  Describe(day, phenomenon, effects_key);
}

}  // namespace weathergen
