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

/// Takes out each whole integer literal that follows a comparison operator ("=", "<", ">" and
/// their pairs), its sign staying in the text. SQLite's lexical rules decide what a literal is:
/// nothing inside quotes, brackets or comments is touched, nor digits that belong to a name or
/// to a decimal, exponent or hexadecimal number. A bound integer compares as its literal does.
ParameterizedQuery ParameterizeComparisons(std::string_view sql);
/// The same, written into `query`, whose room is reused from text to text.
void ParameterizeComparisons(std::string_view sql, ParameterizedQuery& query);

}  // namespace weathergen
