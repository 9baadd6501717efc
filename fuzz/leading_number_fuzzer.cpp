// LeadingNumber on any text: no throw, no NaN, and the value a plain reading of the text gives.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "weather_db/number_text.h"

namespace {

using weathergen::fuzz::Require;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The same reading done another way: drop the blanks, tabs and line feeds, take a sign and then
// digits with at most one point, and let strtod convert them.
double Reference(std::string_view text) {
  std::string squeezed;
  for (char c : text) {
    if (c != ' ' && c != '\t' && c != '\n') squeezed.push_back(c);
  }
  std::size_t end = 0;
  if (end < squeezed.size() && (squeezed[end] == '+' || squeezed[end] == '-')) ++end;
  bool digits = false;
  bool point = false;
  for (; end < squeezed.size(); ++end) {
    if (IsDigit(squeezed[end])) {
      digits = true;
    } else if (squeezed[end] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (!digits) return 0.0;
  return std::strtod(squeezed.substr(0, end).c_str(), nullptr);
}

// Equal, or both below any value the system can tell from zero.
bool Same(double a, double b) { return a == b || (std::fabs(a) < 1e-300 && std::fabs(b) < 1e-300); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const double value = weathergen::LeadingNumber(text);
  Require(!std::isnan(value), "LeadingNumber never gives NaN");
  Require(Same(value, Reference(text)), "LeadingNumber reads the number at the start");
  // A letter after the text cannot lengthen the number.
  Require(Same(weathergen::LeadingNumber(text + "x"), value), "what follows does not count");
  return 0;
}
