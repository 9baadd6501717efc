/*
 * Pairs error numbers with their texts, so that code raising an error can give the number alone.
 */
#include "error.h"

namespace weathergen {

std::string StandardErrorText(std::int32_t number) {
  switch (number) {
    case error_number::kOverflow:
      return "Overflow";
    case error_number::kTypeMismatch:
      return "Type mismatch";
    case error_number::kInvalidUseOfNull:
      return "Invalid use of Null";
    case error_number::kInvalidPropertyValue:
      return "Invalid property value";
    case error_number::kNoCurrentRecord:
      return "No current record.";
    case error_number::kFileNotFound:
      return "Could not find file.";
    case error_number::kQueryNotFound:
      return "Cannot find the input table or query, or the query is malformed.";
    case error_number::kNotADatabase:
      return "Unrecognized database format.";
    // A number not listed still gets a text, so WeatherError accepts any number.
    default:
      return "Application-defined or object-defined error";
  }
}

// Delegates so that number and text are stored in one place: 6 carries "Overflow".
WeatherError::WeatherError(std::int32_t number) : WeatherError(number, StandardErrorText(number)) {}

WeatherError::WeatherError(std::int32_t number, const std::string& text)
    : std::runtime_error(text), number_(number) {}

}  // namespace weathergen
