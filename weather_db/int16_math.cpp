#include "int16_math.h"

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

void ThrowOverflow() { throw WeatherError(error_number::kOverflow); }

Int16 Add16(Int16 a, Int16 b) { return Checked(std::int32_t{a} + b); }
Int16 Sub16(Int16 a, Int16 b) { return Checked(std::int32_t{a} - b); }
Int16 Mul16(Int16 a, Int16 b) { return Checked(std::int32_t{a} * b); }

}  // namespace weathergen
