#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
    written_.shape = 0;
    return *this;
  }
  QueryText& operator<<(int number) {
    // The sign stays in the text, as NumText writes it: a blank or "-".
    std::string& sql = written_.parameterized.sql;
    sql.append(number < 0 ? "-?" : " ?");
    written_.number_places.push_back(static_cast<std::uint32_t>(sql.size() - 1));
    written_.parameterized.values.push_back(Magnitude(number));
    written_.shape = 0;
    return *this;
  }
  /// The parameter that stands for `number`, its sign being in the text.
  static std::int64_t Magnitude(int number) {
    return number < 0 ? -static_cast<std::int64_t>(number) : number;
  }
  QueryText& operator<<(Quoted inner) {
    AppendQuoteInner(written_.parameterized.sql, inner.text);
    written_.shape = 0;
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
  template <std::size_t>
  friend class NumberedQueryTexts;
  struct Continue {};
  QueryText(WrittenQuery& written, Continue) : written_(written) {}

  WrittenQuery& written_;
};

/// The texts of one lookup whose parts other than its numbers stay the same (the numbers' signs
/// aside, which stand in the text): each pattern of signs is written once, and later texts are
/// that one with their own numbers as its parameters. A day's lookup is then a copy, not a dozen
/// appends.
template <std::size_t N>
class NumberedQueryTexts {
 public:
  /// The text `build` writes for `numbers`, into `written`. `build(text, numbers)` writes the
  /// numbers in their order and nothing else that changes between calls.
  template <class Build>
  QueryText Write(WrittenQuery& written, const std::array<int, N>& numbers, Build&& build) {
    std::size_t signs = 0;
    for (std::size_t i = 0; i < N; ++i) {
      if (numbers[i] < 0) signs |= std::size_t{1} << i;
    }
    std::optional<WrittenQuery>& shape = shapes_[signs];
    if (shape) {
      written.parameterized.sql.assign(shape->parameterized.sql);
      written.number_places.assign(shape->number_places.begin(), shape->number_places.end());
      std::vector<std::int64_t>& values = written.parameterized.values;
      values.resize(N);
      for (std::size_t i = 0; i < N; ++i) values[i] = QueryText::Magnitude(numbers[i]);
      written.shape = shape->shape;
      return QueryText(written, QueryText::Continue{});
    }
    QueryText text(written);
    std::forward<Build>(build)(text, numbers);
    if (WroteTheNumbers(written, numbers)) {
      written.shape = NewShapeNumber();
      shape = written;
    }
    return text;
  }

 private:
  // Whether the numbers a text holds are `numbers` alone, so that it can stand for the others.
  static bool WroteTheNumbers(const WrittenQuery& written, const std::array<int, N>& numbers) {
    if (written.parameterized.values.size() != N) return false;
    for (std::size_t i = 0; i < N; ++i) {
      if (written.parameterized.values[i] != QueryText::Magnitude(numbers[i])) return false;
    }
    return true;
  }

  std::array<std::optional<WrittenQuery>, std::size_t{1} << N> shapes_;
};

}  // namespace weathergen
