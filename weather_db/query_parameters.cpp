#include "weather_db/query_parameters.h"

#include <array>
#include <atomic>
#include <charconv>

namespace weathergen {
namespace {

// Longer digit runs may not fit 64 bits; they stay literals.
constexpr std::size_t kMaxDigits = 18;

// What a character can start, after SQLite's lexical rules. A table, since every character of
// every new query text is classed.
enum class Kind : unsigned char {
  kOther,
  kName,  // letters, "_", "$" and every byte of a UTF-8 sequence
  kDigit,
  kBlank,  // tab to carriage return, and the space
  kQuote,  // ' " `
  kBracket,
  kComparison,  // = < >
  kSign,        // + -
  kSlash,
};

constexpr std::array<Kind, 256> kKinds = [] {
  std::array<Kind, 256> kinds{};
  for (int c = 0; c < 256; ++c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '$' || c >= 0x80) {
      kinds[c] = Kind::kName;
    } else if (c >= '0' && c <= '9') {
      kinds[c] = Kind::kDigit;
    } else if (c == ' ' || (c >= '\t' && c <= '\r')) {
      kinds[c] = Kind::kBlank;
    } else if (c == '\'' || c == '"' || c == '`') {
      kinds[c] = Kind::kQuote;
    } else if (c == '[') {
      kinds[c] = Kind::kBracket;
    } else if (c == '=' || c == '<' || c == '>') {
      kinds[c] = Kind::kComparison;
    } else if (c == '+' || c == '-') {
      kinds[c] = Kind::kSign;
    } else if (c == '/') {
      kinds[c] = Kind::kSlash;
    }
  }
  return kinds;
}();

Kind KindOf(char c) { return kKinds[static_cast<unsigned char>(c)]; }

bool IsNameChar(char c) { return KindOf(c) == Kind::kName || KindOf(c) == Kind::kDigit; }

// The end of the quoted run opened at `start`; a doubled closing character stands for itself.
std::size_t QuotedEnd(std::string_view sql, std::size_t start, char close) {
  std::size_t i = start + 1;
  while (i < sql.size()) {
    if (sql[i] == close) {
      if (close != ']' && i + 1 < sql.size() && sql[i + 1] == close) {
        i += 2;
        continue;
      }
      return i + 1;
    }
    ++i;
  }
  return sql.size();
}

}  // namespace

ParameterizedQuery ParameterizeComparisons(std::string_view sql) {
  ParameterizedQuery query;
  ParameterizeComparisons(sql, query);
  return query;
}

std::uint64_t NewShapeNumber() {
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}

void ParameterizeComparisons(std::string_view sql, ParameterizedQuery& query) {
  query.sql.clear();
  query.values.clear();
  query.sql.reserve(sql.size());
  std::size_t copied = 0;  // sql before this is in query.sql
  // True from a comparison operator up to the next token other than a blank, a comment or a sign.
  bool after_comparison = false;
  std::size_t i = 0;
  while (i < sql.size()) {
    const char c = sql[i];
    const char next = i + 1 < sql.size() ? sql[i + 1] : '\0';
    std::size_t end = i + 1;
    switch (KindOf(c)) {
      case Kind::kName:
        // A name or keyword, digits and all ("temp_35").
        while (end < sql.size() && IsNameChar(sql[end])) ++end;
        after_comparison = false;
        break;
      case Kind::kBlank:
        break;
      case Kind::kComparison:
        after_comparison = true;
        break;
      case Kind::kSign:
        // A sign after the operator belongs to the number; "--" opens a comment.
        if (c == '-' && next == '-') {
          const std::size_t line_end = sql.find('\n', i);
          end = line_end == std::string_view::npos ? sql.size() : line_end + 1;
        }
        break;
      case Kind::kSlash:
        if (next == '*') {
          const std::size_t comment_end = sql.find("*/", i + 2);
          end = comment_end == std::string_view::npos ? sql.size() : comment_end + 2;
        } else {
          after_comparison = false;
        }
        break;
      case Kind::kQuote:
        end = QuotedEnd(sql, i, c);
        after_comparison = false;
        break;
      case Kind::kBracket:
        end = QuotedEnd(sql, i, ']');
        after_comparison = false;
        break;
      case Kind::kDigit: {
        while (end < sql.size() && KindOf(sql[end]) == Kind::kDigit) ++end;
        // "0x1F", "2.5", "1e3" and "12abc" are no plain integers: their digits stay, and the
        // rest of them is read as what follows a literal.
        const bool whole = end == sql.size() || (!IsNameChar(sql[end]) && sql[end] != '.');
        if (after_comparison && whole && end - i <= kMaxDigits) {
          std::int64_t value = 0;
          for (std::size_t d = i; d < end; ++d) value = value * 10 + (sql[d] - '0');
          query.values.push_back(value);
          query.sql.append(sql.substr(copied, i - copied));
          query.sql.push_back('?');
          copied = end;
        }
        after_comparison = false;
        break;
      }
      case Kind::kOther:
        after_comparison = false;
        break;
    }
    i = end;
  }
  query.sql.append(sql.substr(copied));
}

void WrittenQuery::WriteText(std::string& text) const {
  const std::string& sql = parameterized.sql;
  text.clear();
  std::size_t copied = 0;
  for (std::size_t i = 0; i < number_places.size(); ++i) {
    const std::size_t place = number_places[i];
    text.append(sql, copied, place - copied);
    char digits[24];
    const auto written = std::to_chars(digits, digits + sizeof digits, parameterized.values[i]);
    text.append(digits, written.ptr);
    copied = place + 1;
  }
  text.append(sql, copied, std::string::npos);
}

}  // namespace weathergen
