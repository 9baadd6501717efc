#pragma once

#include <stdexcept>
#include <string>

namespace weathergen {

/// A campaign journal that cannot be opened, read or written; the text names the file and says
/// why. Kept apart from WeatherError, whose numbers belong to the runs and the climate database.
class JournalError : public std::runtime_error {
 public:
  explicit JournalError(const std::string& text) : std::runtime_error(text) {}
};

}  // namespace weathergen
