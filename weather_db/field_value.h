#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "int16_math.h"

namespace weathergen {

/// One field of a query result: null, a number, a text or a blob.
class FieldValue {
 public:
  struct Blob {};

  FieldValue() = default;
  static FieldValue Null() { return FieldValue(); }
  static FieldValue Number(double value) { return FieldValue(Storage(value)); }
  static FieldValue Text(std::string text) { return FieldValue(Storage(std::move(text))); }
  static FieldValue BlobValue() { return FieldValue(Storage(Blob{})); }

  bool is_null() const { return std::holds_alternative<std::monostate>(value_); }

  /// The value as a number: a text must be a number as a whole (13); null is 94; a blob is 13.
  double AsNumber() const;
  /// The value converted to a 16-bit integer, rounded as ToInt16.
  Int16 AsInt16() const { return ToInt16(AsNumber()); }
  /// The value as a text: numbers written plainly; null is 94; a blob is 13.
  std::string AsText() const;
  /// The same text as a view, with no copy of a stored text: a number is written into `room`,
  /// which the view then shows. Valid while the value and `room` stay unchanged.
  std::string_view TextOf(std::string& room) const;
  /// Assigns the value's text to `target`, reusing its room; `target` is unchanged on an error.
  void AssignTextTo(std::string& target) const;

 private:
  using Storage = std::variant<std::monostate, double, std::string, Blob>;
  explicit FieldValue(Storage value) : value_(std::move(value)) {}
  Storage value_;
};

}  // namespace weathergen
