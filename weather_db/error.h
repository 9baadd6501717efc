#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace weathergen {

/// The numbers of the errors the system raises; each has a standard text.
namespace error_number {
inline constexpr std::int32_t kOverflow = 6;
inline constexpr std::int32_t kTypeMismatch = 13;
inline constexpr std::int32_t kInvalidUseOfNull = 94;
inline constexpr std::int32_t kInvalidPropertyValue = 380;
inline constexpr std::int32_t kNoCurrentRecord = 3021;
inline constexpr std::int32_t kFileNotFound = 3024;
inline constexpr std::int32_t kQueryNotFound = 3078;
inline constexpr std::int32_t kNotADatabase = 3343;
}  // namespace error_number

/// The one error type of the system: a number and a text.
class WeatherError : public std::runtime_error {
 public:
  /// An error with the standard text of its number.
  explicit WeatherError(std::int32_t number);
  WeatherError(std::int32_t number, const std::string& text);

  std::int32_t number() const noexcept { return number_; }

 private:
  std::int32_t number_;
};

/// The standard text of an error number ("Overflow", "No current record.", ...).
std::string StandardErrorText(std::int32_t number);

}  // namespace weathergen
