// WholeNumber (the elevation's reading) on any text: a value exactly when the whole text is a
// number, otherwise error 13 and never another error.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <regex>
#include <string>

#include "fuzz/fuzz_check.h"
#include "weather_db/error.h"
#include "weather_db/number_text.h"

namespace {

using weathergen::fuzz::Require;

bool Same(double a, double b) { return a == b || (std::fabs(a) < 1e-300 && std::fabs(b) < 1e-300); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Long texts only repeat what short ones show, and keep the regex below quick.
  if (size > 256) return 0;
  const std::string text(reinterpret_cast<const char*>(data), size);
  // Blanks around, sign, digits with an optional decimal part, optional exponent; "." in the C
  // locale the fuzzer runs in.
  static const std::regex number(R"( *[+-]?([0-9]+(\.[0-9]*)?|\.[0-9]+)([eE][+-]?[0-9]+)? *)");
  const bool is_number = std::regex_match(text, number);
  try {
    const double value = weathergen::WholeNumber(text);
    Require(is_number, "WholeNumber accepts only numbers");
    Require(!std::isnan(value), "WholeNumber never gives NaN");
    Require(Same(value, std::strtod(text.c_str(), nullptr)), "WholeNumber gives the text's value");
  } catch (const weathergen::WeatherError& error) {
    Require(!is_number, "WholeNumber accepts every number");
    Require(error.number() == weathergen::error_number::kTypeMismatch,
            "WholeNumber fails only as a type mismatch");
  }
  return 0;
}
