#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace weathergen {

/// A query with the integer literals it compares against taken out as parameters, so that
/// texts differing only in those numbers can share one prepared statement.
struct ParameterizedQuery {
  std::string sql;                   ///< the query with each such literal replaced by "?"
  std::vector<std::int64_t> values;  ///< the literals, in the order of their "?"
};

/// A lookup text kept as the parameterized form it was written as, each number a parameter whose
/// place is noted: it can be answered without its text, which is written only where it is asked
/// for. Each number stands in the text as NumText writes it, its sign or blank before the "?".
struct WrittenQuery {
  ParameterizedQuery parameterized;
  std::vector<std::uint32_t> number_places;  ///< where each parameter's "?" is in the sql
  /// A number that only copies of one and the same parameterized sql carry, or 0: two queries
  /// with the same nonzero shape have the same sql, which then needs no comparing.
  std::uint64_t shape = 0;

  void Clear() {
    parameterized.sql.clear();
    parameterized.values.clear();
    number_places.clear();
    shape = 0;
  }
  /// Writes the text this query stands for into `text`, replacing what it held.
  void WriteText(std::string& text) const;
};

/// A shape number no other query has had in this process.
std::uint64_t NewShapeNumber();

/// Takes out each whole integer literal that follows a comparison operator ("=", "<", ">" and
/// their pairs), its sign staying in the text. SQLite's lexical rules decide what a literal is:
/// nothing inside quotes, brackets or comments is touched, nor digits that belong to a name or
/// to a decimal, exponent or hexadecimal number. A bound integer compares as its literal does.
ParameterizedQuery ParameterizeComparisons(std::string_view sql);
/// The same, written into `query`, whose room is reused from text to text.
void ParameterizeComparisons(std::string_view sql, ParameterizedQuery& query);

}  // namespace weathergen
