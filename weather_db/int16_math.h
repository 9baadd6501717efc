#pragma once

#include <cstdint>

namespace weathergen {

/// Every temperature, roll, count, chance and duration of the system.
using Int16 = std::int16_t;

/// Raises error 6; out of line, so that the checks that call it stay small.
[[noreturn]] void ThrowOverflow();

/// x rounded to the nearest integer, ties to the even one; error 6 outside -32768..32767 or for
/// NaN.
inline Int16 ToInt16(double x) {
  // The comparison also fails for NaN; an infinity stays out of range.
  if (!(x > -32769.0 && x < 32768.0)) ThrowOverflow();
  // Adding and taking away 1.5 x 2^52 leaves x rounded in the current mode, to nearest with ties
  // to even, which nothing here changes: exactly what nearbyint gives, without its call.
  constexpr double kRounder = 6755399441055744.0;
  const double whole = (x + kRounder) - kRounder;
  if (!(whole >= -32768.0 && whole <= 32767.0)) ThrowOverflow();
  return static_cast<Int16>(whole);
}

/// 16-bit arithmetic: a result outside -32768..32767 is error 6, never a wrap-around.
inline Int16 Add16(Int16 a, Int16 b) {
  Int16 sum;
  if (__builtin_add_overflow(a, b, &sum)) ThrowOverflow();
  return sum;
}
inline Int16 Sub16(Int16 a, Int16 b) {
  Int16 difference;
  if (__builtin_sub_overflow(a, b, &difference)) ThrowOverflow();
  return difference;
}
inline Int16 Mul16(Int16 a, Int16 b) {
  Int16 product;
  if (__builtin_mul_overflow(a, b, &product)) ThrowOverflow();
  return product;
}

}  // namespace weathergen
