#pragma once

#include <string>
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

 private:
  using Storage = std::variant<std::monostate, double, std::string, Blob>;
  explicit FieldValue(Storage value) : value_(std::move(value)) {}
  Storage value_;
};

}  // namespace weathergen
