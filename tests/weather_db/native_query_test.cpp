/*
 * Holds queries answered from tables kept in memory to what SQLite gives for the same text. Each
 * query runs through two data sources on one fixture file, one with its defaults and one with
 * memory tables and caching switched off, and the answers are compared as text. The LIKE matcher
 * is checked in the same way against SQLite's own operator. The last tests cover kept results:
 * making one current again, and when it is refused.
 */
#include "weather_db/native_query.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/fixture_database.h"
#include "weather_db/data_source.h"
#include "weather_db/error.h"
#include "weather_db/query_dialect.h"
#include "weather_db/query_parameters.h"

namespace weathergen {
namespace {

using testing::FixtureDatabase;

// Values of every storage class in columns of every affinity, with duplicates, quotes, LIKE
// characters and case to tell apart.
constexpr const char* kMixedSql = R"sql(
  CREATE TABLE T (name TEXT, n INTEGER, r REAL, x, note TEXT);
  INSERT INTO T VALUES
    ('Plains', 5, 1.5, 7, 'Desert, Plains'), ('plains', -5, -2.0, 'abc', NULL),
    ('At Sea', NULL, NULL, NULL, 'at sea'), ('Forest''s edge', 'many', 3, X'00FF', '50% a_b'),
    ('Plains', 5, 5.0, 5.0, ''), ('H\xC3\xA9ath', 9223372036854775807, 1e300, -1, 'h\xC3\xA9ath'),
    (X'41', 0, 0.5, '7', 'back\slash');
  CREATE TABLE WITH_INDEX (name TEXT, n INTEGER);
  INSERT INTO WITH_INDEX VALUES ('b', 2), ('a', 1);
  CREATE INDEX by_n ON WITH_INDEX (n);
  CREATE TABLE NO_CASE (name TEXT COLLATE NOCASE);
  INSERT INTO NO_CASE VALUES ('Plains');
  CREATE TABLE NO_ROWID (name TEXT PRIMARY KEY) WITHOUT ROWID;
  INSERT INTO NO_ROWID VALUES ('z'), ('a');
  CREATE VIEW A_VIEW AS SELECT name FROM T;
  CREATE TABLE STRICT_T (name TEXT) STRICT;
  INSERT INTO STRICT_T VALUES ('s');
  CREATE TABLE lower_indexed (n INTEGER);
  INSERT INTO lower_indexed VALUES (2), (1);
  CREATE INDEX by_lower_n ON LOWER_INDEXED (n);
)sql";

// The current result's rows from the current one on, each cell read as text.
std::string Rows(DataSource& source) {
  std::string rows;
  // Reading moves the source, so afterwards it stands at its end and a second call gives an empty
  // text.
  for (; !source.Eof(); source.MoveNext()) {
    // FieldError turns nonzero past the last column, so no column count is needed.
    for (std::size_t column = 0; source.FieldError(column) == 0; ++column) {
      // A cell that can't be read as text becomes its error number instead of ending the walk, so
      // both sources must fail on the same cell in the same way.
      try {
        const FieldValue& value = source.Field(column);
        rows += value.is_null() ? "NULL" : value.AsText();
      } catch (const WeatherError& error) {
        rows += "error " + std::to_string(error.number());
      }
      rows += "|";
    }
    rows += "\n";
  }
  return rows;
}

// What a refresh gives: its error number, or every row.
std::string Answer(DataSource& source, const std::string& query) {
  // Setting the record source only names the query; Refresh runs it. After a failure the rows must
  // not be read, since an earlier result may still be current.
  source.SetRecordSource(query);
  try {
    source.Refresh();
  } catch (const WeatherError& error) {
    return "error " + std::to_string(error.number()) + " " + error.what();
  }
  return Rows(source);
}

// Whether the query compiles to a native one on the fixture's tables.
bool AnsweredNatively(const std::string& path, const std::string& query) {
  // Uses a connection of its own, apart from the data sources under test, so asking whether a
  // query is native doesn't disturb them.
  sqlite3* connection = nullptr;
  sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr);
  MemoryTables tables(connection);
  // Compile is given the text that ParameterizeComparisons produced and only the number of values
  // taken out, not the values themselves.
  const ParameterizedQuery parameterized = ParameterizeComparisons(query);
  const bool native =
      NativeQuery::Compile(parameterized.sql, parameterized.values.size(), tables).has_value();
  sqlite3_close(connection);
  return native;
}

struct QueryCase {
  const char* name;
  const char* query;
  bool native;  // answered from the held table rather than by SQLite
};

// Each query answered from the held tables must give what SQLite alone gives, row for row.
TEST(NativeQuery, AnswersAsSqliteAlone) {
  // Many rows rest on SQLite's ordering of storage classes, where NULL matches no comparison and
  // text sorts above every number. So 'many' in column n passes n >= 9223372036854775 but fails n
  // <= 5. Column x has no affinity and keeps 5.0 as a real, which is why LIKE on it is left to
  // SQLite, while LIKE on n, with only integers, texts and NULL, is native. Queries marked false
  // must still give the same answer or the same error.
  const QueryCase cases[] = {
      {"all rows in scan order", "SELECT * FROM T", true},
      {"integer against every class", "SELECT name, n FROM T WHERE n <=  5", true},
      {"integer equal with duplicates", "SELECT * FROM T WHERE n = 5", true},
      {"negative number", "SELECT name FROM T WHERE n > -6 AND n < -4", true},
      {"reals against an integer", "SELECT name FROM T WHERE r >= 1", true},
      {"a column of no affinity", "SELECT name FROM T WHERE x <> 7", true},
      {"a large integer", "SELECT name FROM T WHERE n >= 9223372036854775", true},
      {"text equal, quotes doubled", "SELECT n FROM T WHERE name = 'Forest''s edge'", true},
      {"text equal is case-sensitive", "SELECT n FROM T WHERE name = 'plains'", true},
      {"text order", "SELECT name FROM T WHERE name < 'P'", true},
      {"text against a blob column value", "SELECT n FROM T WHERE x = 'abc'", true},
      {"not like, any case", "SELECT name FROM T WHERE note NOT LIKE '*PLAINS*'", true},
      {"like, no wildcard", "SELECT name FROM T WHERE note LIKE 'AT SEA'", true},
      {"like with % and _ literal", "SELECT name FROM T WHERE note LIKE '*% a_b'", true},
      {"like with a backslash", "SELECT name FROM T WHERE note LIKE '*\\*'", true},
      {"like is ASCII-only in its case", "SELECT name FROM T WHERE note LIKE 'H\xC3\x89*'", true},
      {"like on integers and texts", "SELECT name FROM T WHERE n LIKE '*5*'", true},
      {"like on a column holding a real", "SELECT name FROM T WHERE x LIKE '*7*'", false},
      {"wildcards only", "SELECT name FROM T WHERE note LIKE '**'", true},
      {"parentheses", "SELECT name FROM T WHERE name = 'Plains' AND (n <= 5 AND r >= 5)", true},
      {"lower-case keywords, names in any case", "select NAME from t where N = 5", true},
      {"no row", "SELECT * FROM T WHERE n > 100 AND n < 0", true},
      {"unknown column", "SELECT nothing FROM T", false},
      {"a number against a text column", "SELECT name FROM T WHERE note = 5", false},
      {"a text against a numeric column", "SELECT name FROM T WHERE n = '5'", false},
      {"like on a real", "SELECT name FROM T WHERE r LIKE '1*'", false},
      {"a decimal literal", "SELECT name FROM T WHERE r = 1.5", false},
      {"or", "SELECT name FROM T WHERE n = 5 OR n = 0", false},
      {"order by", "SELECT name FROM T WHERE n = 5 ORDER BY r", false},
      {"a parameter of its own", "SELECT name FROM T WHERE n = ?", false},
      {"two statements", "SELECT name FROM T WHERE n = 5; SELECT 1", false},
      {"an indexed table", "SELECT * FROM WITH_INDEX WHERE n >= 1", false},
      {"a column without case", "SELECT * FROM NO_CASE WHERE name = 'PLAINS'", false},
      {"a table without rowid", "SELECT * FROM NO_ROWID", false},
      {"a view", "SELECT * FROM A_VIEW", false},
      {"a strict table", "SELECT * FROM STRICT_T", false},
      {"an index naming its table in another case", "SELECT * FROM Lower_Indexed", false},
      {"a missing table", "SELECT * FROM NOWHERE", false},
      {"blanks SQLite reads as blanks", "SELECT\tname\nFROM\fT\rWHERE n = 5", true},
      {"a vertical tab, which SQLite refuses", "SELECT name FROM T WHERE n = 5\v", false},
  };
  FixtureDatabase database(kMixedSql);
  DataSource held;
  held.SetDatabaseName(database.path());
  DataSource sqlite_alone;
  sqlite_alone.SetDatabaseName(database.path());
  // With both switches off, neither a held table nor a remembered result can stand in for SQLite,
  // which makes this source the reference.
  sqlite_alone.SetTablesInMemory(false);
  sqlite_alone.SetCaching(false);
  for (const QueryCase& c : cases) {
    // Checked apart from the answers, because those would also agree if every query quietly fell
    // back to SQLite.
    EXPECT_EQ(AnsweredNatively(database.path(), c.query), c.native) << c.name;
    // For a failing query the error number and its message are compared too.
    EXPECT_EQ(Answer(held, c.query), Answer(sqlite_alone, c.query)) << c.name;
  }
}

// LIKE as SQLite reads both texts: UTF-8 with its replacement rules, NUL ending a text.
TEST(LikeMatches, AgreesWithSqlite) {
  // Besides plain words there are byte sequences that aren't valid UTF-8: a lead byte alone, a
  // continuation byte alone and an overlong form. The last text is built with an explicit length,
  // since its NUL would otherwise cut it to "a".
  const std::string texts[] = {
      "",     "a",    "abc",      "ABC",       "aXbXc", "\xC3\xA9t\xC3\xA9",   "\xC3\x89t\xC3\xA9",
      "\xC3", "\x80", "\xC3\x80", "a\xC0\x80", "aa",    std::string("a\0b", 3)};
  const std::string patterns[] = {"",      "*",     "a",     "A*",  "*c",
                                  "*b*",   "a*c",   "*x*x*", "a*a", "\xC3\xA9*",
                                  "*\x80", "\xC3*", "a*b",   "**",  "*a*a*"};
  // No tables are needed; the database only evaluates an expression.
  sqlite3* db = nullptr;
  sqlite3_open(":memory:", &db);
  for (const std::string& text : texts) {
    for (const std::string& pattern : patterns) {
      // The pattern has to stand in the SQL as a literal, because TranslateQuery rewrites only a
      // literal after LIKE. The text is bound instead, which lets it carry a NUL.
      std::string sql = "SELECT ?1 LIKE '" + QuoteInner(pattern) + "'";
      sql = TranslateQuery(sql);
      sqlite3_stmt* statement = nullptr;
      ASSERT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sql;
      // The byte count is passed so that what follows a NUL reaches SQLite as well. SQLITE_STATIC
      // means SQLite makes no copy, so the text must live until the statement is finalized.
      sqlite3_bind_text(statement, 1, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
      ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
      // Has to be read before the statement is finalized, which ends the life of its row.
      const bool expected = sqlite3_column_int(statement, 0) != 0;
      sqlite3_finalize(statement);
      // Takes the pattern with its stars, not the translated form SQLite was given.
      EXPECT_EQ(LikeMatches(text, pattern), expected)
          << "'" << text << "' LIKE '" << pattern << "'";
    }
  }
  sqlite3_close(db);
}

// A kept result made current again reads as its query's refresh does, from its first row, with
// its query as the record source, for held tables and SQLite alike, until the source opens
// another connection.
TEST(KeptResult, MadeCurrentAsARefreshWouldUntilTheConnectionChanges) {
  FixtureDatabase database(kMixedSql);
  DataSource source;
  source.SetDatabaseName(database.path());
  // No value is both above 100 and below 0, so this result has no rows and is easy to tell from
  // the kept ones.
  const std::string empty = Answer(source, "SELECT n FROM T WHERE n > 100 AND n < 0");
  // The last one's rows and columns are more than a kept place holds in itself.
  for (const char* query : {"SELECT name FROM T WHERE n = 5", "SELECT * FROM T ORDER BY name",
                            "SELECT name, n, r, x, note, note, x, r, n, name FROM T"}) {
    const std::string answer = Answer(source, query);
    source.SetRecordSource(query);
    source.Refresh();
    // Keeps the result while it stands on its second row, so that starting again on the first row
    // is really tested.
    source.MoveNext();
    const DataSource::KeptResult kept = source.KeepResult();
    // Puts another result and record source in place, so the checks below can't pass on what was
    // left over.
    EXPECT_EQ(Answer(source, "SELECT n FROM T WHERE n > 100 AND n < 0"), empty);

    ASSERT_TRUE(source.MakeCurrent(kept)) << query;
    EXPECT_EQ(source.record_source(), query);
    EXPECT_EQ(Rows(source), answer) << query;

    // Setting the name again is enough to make kept results invalid, even though the path is the
    // same.
    source.SetDatabaseName(database.path());
    EXPECT_FALSE(source.MakeCurrent(kept)) << query;
    // Rows above read the result to its end, so an empty text shows that the refused call didn't
    // go back to the first row.
    EXPECT_EQ(Rows(source), "") << "the current result stays as it was";
  }
}

// Only the newest kept results are held; an older one is refused, and a current result or a
// record source taken from a kept one outlives its place.
TEST(KeptResult, OldestGiveTheirPlaceToNewerOnes) {
  FixtureDatabase database(kMixedSql);
  DataSource source;
  source.SetDatabaseName(database.path());
  const char* const kQuery = "SELECT name FROM T WHERE n = 5";
  const std::string answer = Answer(source, kQuery);
  source.SetRecordSource(kQuery);
  source.Refresh();
  const DataSource::KeptResult oldest = source.KeepResult();
  ASSERT_TRUE(source.MakeCurrent(oldest));
  // Counts from 1 because the oldest result already fills one place. These calls fill the rest,
  // and each takes a place although the current result is the same.
  for (std::size_t i = 1; i < DataSource::kMostKeptResults; ++i) source.KeepResult();
  EXPECT_TRUE(source.MakeCurrent(oldest)) << "still among the newest";

  source.SetRecordSource("SELECT n FROM T WHERE n > 100 AND n < 0");
  source.Refresh();
  // One more than there are places, so the oldest has to go.
  const DataSource::KeptResult newest = source.KeepResult();
  EXPECT_FALSE(source.MakeCurrent(oldest));
  ASSERT_TRUE(source.MakeCurrent(newest));
  // The newest result has no rows, which proves that it became current and not the oldest.
  EXPECT_TRUE(source.Eof());

  // What a kept result made current stays current when its place is taken.
  source.SetRecordSource(kQuery);
  source.Refresh();
  const DataSource::KeptResult kept = source.KeepResult();
  // Switches away and back, so that the current result comes from the kept place and not from the
  // refresh above.
  ASSERT_TRUE(source.MakeCurrent(newest));
  ASSERT_TRUE(source.MakeCurrent(kept));
  // Counts from 0 this time: a full set of new results takes every place, including the one the
  // current result came from.
  for (std::size_t i = 0; i < DataSource::kMostKeptResults; ++i) source.KeepResult();
  EXPECT_FALSE(source.MakeCurrent(kept));
  EXPECT_EQ(source.record_source(), kQuery);
  // The rows must still read in full after their place was given to another result.
  EXPECT_EQ(Rows(source), answer);
}

}  // namespace
}  // namespace weathergen
