#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "generator/generate.h"
#include "weather_db/error.h"

namespace weathergen {

/// The inputs of a run that the user types, each read by one rule of the run.
enum class TypedInput { kDays, kLatitude, kElevation };

/// The one input a run's error came from, and what that input accepts.
struct InputHint {
  TypedInput input;
  std::string accepts;  ///< e.g. "a whole number of days from 1 to 32767"

  bool operator==(const InputHint&) const = default;
};

/// The input whose own reading fails with `error` in the order a run reads them (the days, the
/// latitude, then the elevation of Mountains); none when no one input explains the error, as for
/// an error in the database's figures.
std::optional<InputHint> FindInputHint(const GenerateInputs& inputs, const WeatherError& error);

/// The second line of an error message: `input_name` (the caption or option the user knows the
/// input by), then what it accepts.
std::string InputHintLine(const InputHint& hint, std::string_view input_name);

}  // namespace weathergen
