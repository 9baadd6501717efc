/*
 * Checks that a data source which remembers results and shares prepared statements can't be told
 * from one that runs each query afresh. The fixture tests repeat a query text after a failure, a
 * partial read, a change of database or a full cache. The last test sends a list of similar texts
 * through a caching and a non-caching source and compares the answers. Most checks go through Ask,
 * which refreshes a query and reads its rows to the end.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/fixture_database.h"
#include "weather_db/data_source.h"
#include "weather_db/error.h"

namespace weathergen {
namespace {

using testing::FixtureDatabase;
using testing::TemporaryFolder;

// The note '2 = 2' looks like a comparison inside a literal, to catch code that takes numbers out
// of texts. Two rows share rank 2, so row order matters as well.
constexpr const char* kRanksSql = R"sql(
  CREATE TABLE L (name TEXT, rank INTEGER, low INTEGER, high INTEGER, note TEXT);
  INSERT INTO L VALUES ('Seacoast', 3, -10, 5, 'wet'), ('Desert', 1, 20, 40, NULL),
                       ('Mountains', 2, -30, 0, '2 = 2'), ('Plains', 2, 0, 25, 'dry');
)sql";

// What a refresh gives: its error number, or the rows, each cell as text ("NULL" for a null).
struct Answer {
  // Stays 0 when the refresh succeeds.
  std::int32_t error = 0;
  std::vector<std::vector<std::string>> rows;
  bool operator==(const Answer&) const = default;
};

// GoogleTest prints answers with this when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Answer& answer) {
  out << "error " << answer.error << ";";
  for (const auto& row : answer.rows) {
    for (const auto& cell : row) out << " " << cell;
    out << ";";
  }
  return out;
}

// Gives 0 if nothing is thrown. Exceptions other than WeatherError pass through and fail the test.
std::int32_t ErrorNumberOf(const std::function<void()>& operation) {
  try {
    operation();
  } catch (const WeatherError& error) {
    return error.number();
  }
  return 0;
}

Answer Ask(DataSource& source, const std::string& query) {
  Answer answer;
  source.SetRecordSource(query);
  answer.error = ErrorNumberOf([&] { source.Refresh(); });
  // A failed refresh leaves the previous result current, so reading on would take its rows for
  // this query's answer.
  if (answer.error != 0) return answer;
  while (!source.Eof()) {
    std::vector<std::string> row;
    for (std::size_t column = 0; source.FieldError(column) == 0; ++column) {
      const FieldValue& value = source.Field(column);
      row.push_back(value.is_null() ? "NULL" : value.AsText());
    }
    answer.rows.push_back(std::move(row));
    source.MoveNext();
  }
  return answer;
}

class QueryCacheTest : public ::testing::Test {
 protected:
  void SetUp() override { source.SetDatabaseName(database.path()); }

  // Declared before the source, so the database is built first and is destroyed only after the
  // source that uses it.
  FixtureDatabase database{kRanksSql};
  DataSource source;
};

TEST_F(QueryCacheTest, RepeatedQueryAfterAFailureIsAnsweredAgain) {
  const std::string plains_query = "SELECT name, rank FROM L WHERE name = 'Plains'";
  const Answer plains = Ask(source, plains_query);
  ASSERT_EQ(plains.rows, (std::vector<std::vector<std::string>>{{"Plains", "2"}}));

  source.SetRecordSource("SELECT name, rank FROM L WHERE name = 'Desert'");
  source.Refresh();
  source.SetRecordSource("SELECT nothing FROM L");
  // The column doesn't exist, so the refresh fails while the Desert row is current.
  EXPECT_EQ(ErrorNumberOf([&] { source.Refresh(); }), error_number::kQueryNotFound);
  EXPECT_EQ(source.Field(0).AsText(), "Desert") << "the failure left the previous result current";

  EXPECT_EQ(Ask(source, plains_query), plains);
  // Ask has read the result to its end, so another refresh is needed to have a current row to
  // check after the failure.
  source.SetRecordSource(plains_query);
  source.Refresh();
  EXPECT_EQ(Ask(source, "SELECT nothing FROM L").error, error_number::kQueryNotFound)
      << "a failure is not remembered as an answer";
  EXPECT_EQ(source.Field(0).AsText(), "Plains");
}

TEST_F(QueryCacheTest, EmptyResultAnsweredFromMemoryHasNoCurrentRecord) {
  // The first round runs the query and the second repeats the same text; both must behave alike.
  for (int round = 0; round < 2; ++round) {
    source.SetRecordSource("SELECT name FROM L WHERE rank > 10");
    source.Refresh();
    EXPECT_TRUE(source.Eof()) << "round " << round;
    EXPECT_EQ(source.FieldError(0), error_number::kNoCurrentRecord);
    EXPECT_EQ(ErrorNumberOf([&] { source.Field(0); }), error_number::kNoCurrentRecord);
    EXPECT_EQ(ErrorNumberOf([&] { source.MoveNext(); }), error_number::kNoCurrentRecord);
  }
}

TEST_F(QueryCacheTest, ResultAnsweredAgainStartsOnItsFirstRow) {
  // Gives Mountains, Plains and Seacoast. Two moves reach Seacoast, so finding Mountains after the
  // second refresh shows that the position isn't remembered with the result.
  const std::string query = "SELECT name FROM L WHERE rank >= 2 ORDER BY name";
  source.SetRecordSource(query);
  source.Refresh();
  source.MoveNext();
  source.MoveNext();
  source.SetRecordSource(query);
  source.Refresh();
  EXPECT_EQ(source.Field(0).AsText(), "Mountains");
  // There is a current row but no second column, which has a different error number from having no
  // current record.
  EXPECT_EQ(source.FieldError(1), error_number::kQueryNotFound);
}

TEST_F(QueryCacheTest, ChangedDatabaseNameDropsWhatWasAnswered) {
  const std::string query = "SELECT name FROM L WHERE rank = 1";
  ASSERT_EQ(Ask(source, query).rows, (std::vector<std::vector<std::string>>{{"Desert"}}));

  // The same query text fits this database but has another answer, so a remembered result would
  // show up as Desert.
  FixtureDatabase other(
      "CREATE TABLE L (name TEXT, rank INTEGER); INSERT INTO L VALUES ('Moor', 1);");
  source.SetDatabaseName(other.path());
  EXPECT_EQ(Ask(source, query).rows, (std::vector<std::vector<std::string>>{{"Moor"}}));

  // A database that is gone fails as at the start, however often the text was answered.
  TemporaryFolder empty;
  source.SetDatabaseName((empty.path() / "VRD_Wthr.mdb").string());
  EXPECT_EQ(Ask(source, query).error, error_number::kFileNotFound);
}

TEST_F(QueryCacheTest, FullCacheStartsAfreshAndStillAnswers) {
  const std::string first = "SELECT name FROM L WHERE rank = 3";
  ASSERT_EQ(Ask(source, first).rows, (std::vector<std::vector<std::string>>{{"Seacoast"}}));
  // The upper bound is included, so the loop asks one text more than the cache can hold.
  for (std::size_t i = 0; i <= DataSource::kMostCachedResults; ++i) {
    source.SetRecordSource("SELECT name FROM L WHERE rank = " + std::to_string(i));
    source.Refresh();
  }
  EXPECT_EQ(Ask(source, "SELECT name FROM L WHERE rank = 1").rows,
            (std::vector<std::vector<std::string>>{{"Desert"}}));
  // Asked before the cache filled up, so this must come out right whether it is still remembered
  // or has to be run again.
  EXPECT_EQ(Ask(source, first).rows, (std::vector<std::vector<std::string>>{{"Seacoast"}}));
}

// Texts that differ only in the numbers they compare against share a prepared statement; each
// must still get the rows of its own numbers, in the order a statement of its own gives them.
TEST(QueryCacheStatements, SharedStatementsAnswerAsTextsOfTheirOwn) {
  // The first four differ only in their number and can share a statement. Others hold numbers that
  // must not be treated as compared values: inside a literal, in a comment, or in ORDER BY 1,
  // where the number picks a column. Some are malformed or name a missing table, and there both
  // sources must give the same error number.
  const std::vector<std::string> queries = {
      "SELECT name FROM L WHERE rank = 2",
      "SELECT name FROM L WHERE rank = 1",
      "SELECT name FROM L WHERE rank = 3",
      "SELECT name FROM L WHERE rank = 9",
      "SELECT * FROM L WHERE low <= -10 AND high >=  0",
      "SELECT * FROM L WHERE low <= 20 AND high >= 25",
      "SELECT * FROM L WHERE low <= -30 AND high >= -5",
      "SELECT name FROM L WHERE note = '2 = 2' AND rank = 2",
      "SELECT name FROM L WHERE rank = 2 AND name NOT LIKE '*ai*'",
      "SELECT name FROM L WHERE rank = 1 AND name NOT LIKE '*ai*'",
      "SELECT name FROM L WHERE rank = 2.0",
      "SELECT name FROM L WHERE rank = 2 -- and rank = 3\n",
      "SELECT name FROM L WHERE rank = 2 ORDER BY 1",
      // Parameters of the text's own are never bound, so they stay null.
      "SELECT name FROM L WHERE rank = ?",
      "SELECT name FROM L WHERE rank = 1 AND rank = ?1",
      "SELECT name FROM L WHERE rank = 1 OR name = :name",
      "SELECT name FROM L WHERE rank = 2; SELECT 1",
      "SELECT name FROM L WHERE rank = ",
      "SELECT name FROM NOWHERE WHERE rank = 2",
  };
  const char* const fixtures[] = {
      kRanksSql,
      // A partial index serves only the literal it names, and walks its rows in its own order.
      "INSERT INTO L VALUES ('Badlands', 2, 5, 30, 'dusty');"
      "CREATE INDEX rank_two_by_name ON L (name) WHERE rank = 2;",
  };
  FixtureDatabase database(kRanksSql);
  for (const char* fixture : fixtures) {
    // Compares pointers, not texts. The constructor has already run the first script, so only the
    // second is executed, on top of the first one's tables.
    if (fixture != kRanksSql) database.Execute(fixture);
    // New sources for each fixture, so no statement or result made before the index existed is
    // carried over.
    DataSource plain;
    plain.SetCaching(false);
    plain.SetDatabaseName(database.path());
    DataSource cached;
    cached.SetDatabaseName(database.path());
    // Twice through, so that every text meets statements and results made by the others.
    for (int round = 0; round < 2; ++round) {
      for (const std::string& query : queries) {
        // Rows are compared in order, so the right rows in another sequence also count as a
        // failure.
        EXPECT_EQ(Ask(cached, query), Ask(plain, query)) << query << " (round " << round << ")";
      }
    }
  }
}

}  // namespace
}  // namespace weathergen
