#include "int16_math.h"

#include "error.h"

namespace weathergen {

void ThrowOverflow() { throw WeatherError(error_number::kOverflow); }

}  // namespace weathergen
