#include "int16_math.h"

#include <cmath>
#include <limits>

#include "error.h"

namespace weathergen {
namespace {

Int16 Checked(std::int32_t wide) {
  if (wide < std::numeric_limits<Int16>::min() || wide > std::numeric_limits<Int16>::max()) {
    throw WeatherError(error_number::kOverflow);
  }
  return static_cast<Int16>(wide);
}

}  // namespace

Int16 ToInt16(double x) {
  // nearbyint rounds in the current mode, to nearest with ties to even, which nothing here
  // changes. The comparison also fails for NaN, and an infinity stays out of range.
  const double whole = std::nearbyint(x);
  if (!(whole >= -32768.0 && whole <= 32767.0)) throw WeatherError(error_number::kOverflow);
  return static_cast<Int16>(whole);
}

Int16 Add16(Int16 a, Int16 b) { return Checked(std::int32_t{a} + b); }
Int16 Sub16(Int16 a, Int16 b) { return Checked(std::int32_t{a} - b); }
Int16 Mul16(Int16 a, Int16 b) { return Checked(std::int32_t{a} * b); }

}  // namespace weathergen
