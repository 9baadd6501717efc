#pragma once

#include <string>
#include <string_view>

#include "weather_db/query_dialect.h"
#include "weather_db/query_parameters.h"

namespace weathergen {

/// A text to stand between single quotes in a query, its quotes doubled as it is written.
struct Quoted {
  std::string_view text;
};

/// Writes a lookup text into a WrittenQuery that keeps its room from query to query, so that a
/// day's lookups are written without a temporary per part and their numbers are not turned into
/// digits unless the text itself is wanted. The parameterized form is what
/// ParameterizeComparisons gives for the text where every number follows a comparison and the
/// other parts hold no number that does.
class QueryText {
 public:
  explicit QueryText(WrittenQuery& written) : written_(written) { written_.Clear(); }

  QueryText& operator<<(std::string_view part) {
    written_.parameterized.sql.append(part);
    return *this;
  }
  QueryText& operator<<(int number) {
    // The sign stays in the text, as NumText writes it: a blank or "-".
    std::string& sql = written_.parameterized.sql;
    sql.append(number < 0 ? "-?" : " ?");
    written_.number_places.push_back(static_cast<std::uint32_t>(sql.size() - 1));
    written_.parameterized.values.push_back(number < 0 ? -static_cast<std::int64_t>(number)
                                                       : number);
    return *this;
  }
  QueryText& operator<<(Quoted inner) {
    AppendQuoteInner(written_.parameterized.sql, inner.text);
    return *this;
  }

  /// The query as written so far.
  WrittenQuery& written() const { return written_; }
  /// Its text.
  std::string Text() const {
    std::string text;
    written_.WriteText(text);
    return text;
  }

 private:
  WrittenQuery& written_;
};

}  // namespace weathergen
