#pragma once

#include <string>
#include <string_view>

#include "weather_db/number_text.h"
#include "weather_db/query_dialect.h"

namespace weathergen {

/// A text to stand between single quotes in a query, its quotes doubled as it is written.
struct Quoted {
  std::string_view text;
};

/// Builds a query text in a buffer that keeps its room from query to query, so that a day's
/// lookups are written without a temporary per part. Numbers are written as NumText writes them.
class QueryText {
 public:
  explicit QueryText(std::string& buffer) : text_(buffer) { text_.clear(); }

  QueryText& operator<<(std::string_view part) {
    text_.append(part);
    return *this;
  }
  QueryText& operator<<(int number) {
    AppendNumText(text_, number);
    return *this;
  }
  QueryText& operator<<(Quoted inner) {
    AppendQuoteInner(text_, inner.text);
    return *this;
  }

  std::string_view text() const { return text_; }

 private:
  std::string& text_;
};

}  // namespace weathergen
