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
  if (!std::isfinite(x)) throw WeatherError(error_number::kOverflow);
  double whole = std::round(x);
  // std::round sends halves away from zero; the system sends them to the even neighbour.
  if (std::fabs(x - std::trunc(x)) == 0.5) whole = 2.0 * std::round(x / 2.0);
  if (whole < -32768.0 || whole > 32767.0) throw WeatherError(error_number::kOverflow);
  return static_cast<Int16>(whole);
}

Int16 Add16(Int16 a, Int16 b) { return Checked(std::int32_t{a} + b); }
Int16 Sub16(Int16 a, Int16 b) { return Checked(std::int32_t{a} - b); }
Int16 Mul16(Int16 a, Int16 b) { return Checked(std::int32_t{a} * b); }

}  // namespace weathergen
