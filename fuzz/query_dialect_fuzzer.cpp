// TranslateQuery on any query text, and the LIKE patterns it rewrites run on SQLite: a pattern
// of quoted names and "*" wildcards matches exactly what the dialect says it matches.
#include <fuzzer/FuzzedDataProvider.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "weather_db/query_dialect.h"

namespace {

using weathergen::QuoteInner;
using weathergen::TranslateQuery;
using weathergen::fuzz::Require;

sqlite3* connection = nullptr;

std::size_t Quotes(const std::string& text) { return std::count(text.begin(), text.end(), '\''); }

bool ContainsLike(const std::string& text) {
  std::string upper(text);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper.find("LIKE") != std::string::npos;
}

bool Ascii(const std::string& text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return c > 0 && static_cast<unsigned char>(c) < 0x80; });
}

char Fold(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// The dialect's LIKE: "*" is any run of characters, everything else stands for itself, ASCII
// letters in either case.
bool DialectMatches(const std::string& subject, const std::string& pattern) {
  std::vector<bool> row(subject.size() + 1, false);  // row[j]: pattern so far matches subject[0, j)
  row[0] = true;
  for (char p : pattern) {
    std::vector<bool> next(subject.size() + 1, false);
    for (std::size_t j = 0; j <= subject.size(); ++j) {
      if (p == '*') {
        next[j] = row[j] || (j > 0 && next[j - 1]);
      } else {
        next[j] = j > 0 && row[j - 1] && Fold(subject[j - 1]) == Fold(p);
      }
    }
    row = std::move(next);
  }
  return row[subject.size()];
}

int RunOne(const std::string& sql) {
  sqlite3_stmt* statement = nullptr;
  const int code = sqlite3_prepare_v2(connection, sql.c_str(), static_cast<int>(sql.size()),
                                      &statement, nullptr);
  Require(code == SQLITE_OK && statement != nullptr, "a translated pattern query compiles");
  Require(sqlite3_step(statement) == SQLITE_ROW, "a translated pattern query gives its row");
  const int result = sqlite3_column_int(statement, 0);
  sqlite3_finalize(statement);
  return result;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  sqlite3_open(":memory:", &connection);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider provider(data, size);
  const std::string subject = provider.ConsumeRandomLengthString(40);
  const std::string pattern = provider.ConsumeRandomLengthString(40);
  const bool negated = provider.ConsumeBool();
  const std::string query = provider.ConsumeRemainingBytesAsString();

  const std::string translated = TranslateQuery(query);
  if (Quotes(query) % 2 == 0) {
    Require(Quotes(translated) % 2 == 0, "balanced quotes stay balanced");
  }
  if (!ContainsLike(query)) Require(translated == query, "a query without LIKE is left as it is");

  // SQLite's LIKE works on characters and folds ASCII only; NUL would end the statement.
  if (!Ascii(subject) || !Ascii(pattern)) return 0;
  const std::string like_query = "SELECT '" + QuoteInner(subject) +
                                 (negated ? "' NOT LIKE '" : "' LIKE '") + QuoteInner(pattern) +
                                 "'";
  const bool matches = RunOne(TranslateQuery(like_query)) != 0;
  Require(matches == (DialectMatches(subject, pattern) != negated),
          "a translated pattern matches as the dialect says");
  return 0;
}
