#pragma once

#include <string>
#include <string_view>

#include "weather_db/number_text.h"
#include "weather_db/query_dialect.h"
#include "weather_db/query_parameters.h"

namespace weathergen {

/// A text to stand between single quotes in a query, its quotes doubled as it is written.
struct Quoted {
  std::string_view text;
};

/// Builds a query text in a buffer that keeps its room from query to query, so that a day's
/// lookups are written without a temporary per part. Numbers are written as NumText writes them.
/// Given a second buffer, it also writes the text's parameterized form, each number a parameter,
/// which is what ParameterizeComparisons gives where every number follows a comparison and the
/// other parts hold no number that does.
class QueryText {
 public:
  explicit QueryText(std::string& buffer) : text_(buffer) { text_.clear(); }
  QueryText(std::string& buffer, ParameterizedQuery& parameterized)
      : text_(buffer), parameterized_(&parameterized) {
    text_.clear();
    parameterized_->sql.clear();
    parameterized_->values.clear();
  }

  QueryText& operator<<(std::string_view part) {
    text_.append(part);
    if (parameterized_ != nullptr) parameterized_->sql.append(part);
    return *this;
  }
  QueryText& operator<<(int number) {
    AppendNumText(text_, number);
    if (parameterized_ != nullptr) {
      // The sign stays in the text, as NumText writes it: a blank or "-".
      parameterized_->sql.append(number < 0 ? "-?" : " ?");
      parameterized_->values.push_back(number < 0 ? -static_cast<std::int64_t>(number) : number);
    }
    return *this;
  }
  QueryText& operator<<(Quoted inner) {
    AppendQuoteInner(text_, inner.text);
    if (parameterized_ != nullptr) AppendQuoteInner(parameterized_->sql, inner.text);
    return *this;
  }

  std::string_view text() const { return text_; }
  /// The parameterized form, or null when the builder was given no buffer for it.
  const ParameterizedQuery* parameterized() const { return parameterized_; }

 private:
  std::string& text_;
  ParameterizedQuery* parameterized_ = nullptr;
};

}  // namespace weathergen
