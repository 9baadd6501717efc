#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "memory_tables.h"

namespace weathergen {

/// A query of the system's dialect answered from a held table: "SELECT * | column FROM table
/// [WHERE ...]" with conditions joined by AND, each one column against one literal ("=", "<>",
/// "<", "<=", ">", ">=", with texts, integers or the parameters of a parameterized text) or a
/// "[NOT] LIKE" pattern with "*" for any run of characters. It selects the rows SQLite would,
/// in the same order, after the same comparison rules.
class NativeQuery {
 public:
  /// The query of a parameterized text (its numbers taken out as "?"), or nothing where SQLite
  /// has to answer it: another shape, a table that is not held, a name SQLite would reject, or a
  /// comparison whose conversions are not the plain ones.
  static std::optional<NativeQuery> Compile(std::string_view parameterized_sql,
                                            std::size_t parameter_count, MemoryTables& tables);

  const HeldTable& table() const { return *table_; }
  /// The table's columns in the order of the select list.
  const std::vector<std::uint32_t>& columns() const { return columns_; }

  /// The rows selected with these parameter values, in scan order, into `rows`.
  void Select(const std::vector<std::int64_t>& values, std::vector<std::uint32_t>& rows) const;

 private:
  enum class Comparison : unsigned char {
    kEqual,
    kNotEqual,
    kLess,
    kLessEqual,
    kGreater,
    kGreaterEqual
  };
  // A candidate's value in a column compared with a parameter, ready for the comparison.
  struct Key {
    enum Kind : unsigned char { kNull, kInteger, kReal, kAboveNumbers } kind;
    std::int64_t integer;
    double real;
  };
  struct NumberTest {
    std::uint32_t column;
    Comparison comparison;
    std::uint32_t parameter;
    bool negated;           // "-?"
    unsigned char accepts;  // bit 0: below, bit 1: equal, bit 2: above
    std::vector<Key> keys;  // one a candidate
    // Every key an integer, in ascending order: the candidates the test selects are then one
    // run of them, found by halving.
    bool ascending;
    // The keys as integers, where every one is: compared without looking at their kinds.
    std::vector<std::int64_t> integers;
  };
  // Whether the test selects this candidate.
  static bool Passes(const NumberTest& test, std::size_t candidate, std::int64_t number);
  friend class NativeQueryParser;

  const HeldTable* table_ = nullptr;
  std::vector<std::uint32_t> columns_;
  // Rows that pass every test without a parameter, worked out once.
  std::vector<std::uint32_t> candidates_;
  std::vector<NumberTest> number_tests_;
  // The tests that narrow the candidates to one run, and those tried on each candidate of it.
  std::vector<std::uint32_t> run_tests_;
  std::vector<std::uint32_t> candidate_tests_;
};

/// Whether `text` matches the LIKE pattern `pattern` as SQLite's LIKE compares them: "*" for any
/// run of characters, everything else literal, ASCII letters without case, characters read as
/// SQLite reads UTF-8, both texts ending at a NUL byte.
bool LikeMatches(std::string_view text, std::string_view pattern);

}  // namespace weathergen
