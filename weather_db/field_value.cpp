/*
 * Converts a stored field to a number or a text, testing the types it can convert first and
 * telling null from blob only to choose the error.
 */
#include "field_value.h"

#include "error.h"
#include "number_text.h"

namespace weathergen {

double FieldValue::AsNumber() const {
  if (const auto* number = std::get_if<double>(&value_)) return *number;
  if (const auto* text = std::get_if<std::string>(&value_)) return WholeNumber(*text);
  if (is_null()) throw WeatherError(error_number::kInvalidUseOfNull);
  throw WeatherError(error_number::kTypeMismatch);
}

std::string FieldValue::AsText() const {
  std::string room;
  return std::string(TextOf(room));
}

std::string_view FieldValue::TextOf(std::string& room) const {
  if (const auto* text = std::get_if<std::string>(&value_)) return *text;
  // The assignment yields room itself, so the view shows the caller's string and not a temporary.
  if (const auto* number = std::get_if<double>(&value_)) return room = PlainNumberText(*number);
  if (is_null()) throw WeatherError(error_number::kInvalidUseOfNull);
  throw WeatherError(error_number::kTypeMismatch);
}

void FieldValue::AssignTextTo(std::string& target) const {
  if (const auto* text = std::get_if<std::string>(&value_)) {
    target.assign(*text);
    return;
  }
  // AsText throws before the assignment starts, which keeps target intact.
  target = AsText();
}

}  // namespace weathergen
