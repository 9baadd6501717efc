#pragma once

#include <cstdint>

namespace weathergen {

/// Every temperature, roll, count, chance and duration of the system.
using Int16 = std::int16_t;

/// x rounded to the nearest integer, ties to the even one; error 6 outside -32768..32767 or for NaN.
Int16 ToInt16(double x);

/// 16-bit arithmetic: a result outside -32768..32767 is error 6, never a wrap-around.
Int16 Add16(Int16 a, Int16 b);
Int16 Sub16(Int16 a, Int16 b);
Int16 Mul16(Int16 a, Int16 b);

}  // namespace weathergen
