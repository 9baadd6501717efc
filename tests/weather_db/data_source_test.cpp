/*
 * Tests DataSource on small SQLite files made for each test: how it converts fields, moves through
 * rows, translates queries and reports errors. A source is given a database name and a record
 * source, and Refresh() then runs the query; Field(), MoveNext() and Eof() work on the result.
 * Failures arrive as a WeatherError, which the tests reduce to its number. The last group works on
 * the files themselves, checking that opening, reading or failing to open leaves the folder and
 * the bytes as they were.
 */
#include "weather_db/data_source.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "tests/support/fixture_database.h"
#include "weather_db/error.h"
#include "weather_db/query_dialect.h"

namespace weathergen {
namespace {

using testing::FileBytes;
using testing::FixtureDatabase;
using testing::TemporaryFolder;
namespace fs = std::filesystem;

// V holds one row with a column for each case of conversion: integer, real, text, null, blob,
// padded number, a value over 16 bits and a whole real. L is inserted in an order that is neither
// by name nor by rank, so a test can tell sorted rows from stored ones.
constexpr const char* kValuesSql = R"sql(
  CREATE TABLE V (n INTEGER, r REAL, t TEXT, z, b BLOB, s TEXT, big INTEGER, w REAL);
  INSERT INTO V VALUES (5, 2.5, 'Hills', NULL, x'00ff', ' 12 ', 40000, 3.0);
  CREATE TABLE L (name TEXT, rank INTEGER);
  INSERT INTO L VALUES ('Seacoast', 3), ('Desert', 1), ('Mountains', 2);
)sql";

// 0 stands for "no error was thrown". An exception of another type is not caught here and fails
// the test that called it.
std::int32_t ErrorNumberOf(const std::function<void()>& operation) {
  try {
    operation();
  } catch (const WeatherError& error) {
    return error.number();
  }
  return 0;
}

// The names in a folder, to show that nothing appeared beside the database.
std::set<std::string> FolderNames(const fs::path& folder) {
  std::set<std::string> names;
  // filename() drops the folder, and the set makes the result independent of the order in which
  // the directory is listed.
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

// Runs the query and reads it to the end, so the source is left at Eof() afterwards. An error from
// Refresh() or from a null in column 0 goes through to the caller.
std::vector<std::string> Column0Texts(DataSource& source, const std::string& query) {
  source.SetRecordSource(query);
  source.Refresh();
  std::vector<std::string> texts;
  while (!source.Eof()) {
    texts.push_back(source.Field(0).AsText());
    source.MoveNext();
  }
  return texts;
}

class DataSourceTest : public ::testing::Test {
 protected:
  void SetUp() override { source.SetDatabaseName(database.path()); }

  void Run(const std::string& query) {
    source.SetRecordSource(query);
    source.Refresh();
  }

  // The database is declared ahead of the source because members are destroyed in reverse order:
  // the source goes while its database still exists.
  FixtureDatabase database{kValuesSql};
  DataSource source;
};

TEST_F(DataSourceTest, FieldsConvertByTheirStoredType) {
  Run("SELECT * FROM V");
  EXPECT_EQ(source.Field(0).AsNumber(), 5);
  EXPECT_EQ(source.Field(0).AsText(), "5");
  EXPECT_EQ(source.Field(1).AsNumber(), 2.5);
  EXPECT_EQ(source.Field(1).AsText(), "2.5");
  // 2.5 becomes 2 and not 3, so halves are not rounded up here.
  EXPECT_EQ(source.Field(1).AsInt16(), 2);
  EXPECT_EQ(source.Field(2).AsText(), "Hills");
  EXPECT_EQ(ErrorNumberOf([&] { source.Field(2).AsNumber(); }), error_number::kTypeMismatch);
  EXPECT_TRUE(source.Field(3).is_null());
  EXPECT_EQ(ErrorNumberOf([&] { source.Field(3).AsNumber(); }), error_number::kInvalidUseOfNull);
  EXPECT_EQ(ErrorNumberOf([&] { source.Field(3).AsText(); }), error_number::kInvalidUseOfNull);
  // A blob converts neither to text nor to a number, and the error differs from that of a null.
  EXPECT_EQ(ErrorNumberOf([&] { source.Field(4).AsText(); }), error_number::kTypeMismatch);
  EXPECT_EQ(ErrorNumberOf([&] { source.Field(4).AsNumber(); }), error_number::kTypeMismatch);
  // Text that holds a number converts in spite of the spaces around it, while AsText() keeps them.
  EXPECT_EQ(source.Field(5).AsInt16(), 12);
  EXPECT_EQ(source.Field(5).AsText(), " 12 ");
  EXPECT_EQ(source.Field(6).AsNumber(), 40000);
  // 40000 reads well as a number but is over 32767, the top of the 16-bit range.
  EXPECT_EQ(ErrorNumberOf([&] { source.Field(6).AsInt16(); }), error_number::kOverflow);
  // A whole real loses its decimals: 3.0 gives "3", not "3.0".
  EXPECT_EQ(source.Field(7).AsText(), "3");
  // V has eight columns, at positions 0 to 7, so 8 is the first position past the end.
  EXPECT_EQ(ErrorNumberOf([&] { source.Field(8); }), error_number::kQueryNotFound);
}

// In the table n comes before t. Positions follow the query, so swapping the select list swaps
// what Field(0) and Field(1) return.
TEST_F(DataSourceTest, SelectListOrderGivesThePositions) {
  Run("SELECT t, n FROM V");
  EXPECT_EQ(source.Field(0).AsText(), "Hills");
  EXPECT_EQ(source.Field(1).AsNumber(), 5);
}

TEST_F(DataSourceTest, EmptyResultHasNoCurrentRecord) {
  Run("SELECT name FROM L WHERE rank > 10");
  // An empty result is not an error of Refresh(). It starts at Eof(), and reading or moving from
  // there is what fails.
  EXPECT_TRUE(source.Eof());
  EXPECT_EQ(ErrorNumberOf([&] { source.Field(0); }), error_number::kNoCurrentRecord);
  EXPECT_EQ(ErrorNumberOf([&] { source.MoveNext(); }), error_number::kNoCurrentRecord);
}

TEST_F(DataSourceTest, MoveNextWalksTheRowsToTheEnd) {
  Run("SELECT name, rank FROM L ORDER BY rank");
  ASSERT_FALSE(source.Eof());
  EXPECT_EQ(source.Field(0).AsText(), "Desert");
  source.MoveNext();
  EXPECT_EQ(source.Field(0).AsText(), "Mountains");
  source.MoveNext();
  EXPECT_EQ(source.Field(1).AsNumber(), 3);
  // The third move steps off the last of three rows and is allowed; the fourth, from Eof(), is the
  // error.
  source.MoveNext();
  EXPECT_TRUE(source.Eof());
  EXPECT_EQ(ErrorNumberOf([&] { source.Field(0); }), error_number::kNoCurrentRecord);
  EXPECT_EQ(ErrorNumberOf([&] { source.MoveNext(); }), error_number::kNoCurrentRecord);
}

TEST_F(DataSourceTest, RefreshStartsOnTheFirstRowAgain) {
  Run("SELECT name FROM L ORDER BY name");
  source.MoveNext();
  // Had the position survived the refresh, Field(0) would be "Mountains", the second name.
  source.Refresh();
  EXPECT_EQ(source.Field(0).AsText(), "Desert");
}

TEST_F(DataSourceTest, WithoutOrderByRowsComeInSqliteOrder) {
  EXPECT_EQ(Column0Texts(source, "SELECT name FROM L"),
            (std::vector<std::string>{"Seacoast", "Desert", "Mountains"}));
}

TEST_F(DataSourceTest, EqualsAndOrderByAreCaseSensitiveLikeIsNot) {
  // SQLite compares text by bytes unless told otherwise, so lower case "desert" differs from
  // "Desert" and sorts behind "Seacoast". Its LIKE ignores case for ASCII letters and so finds
  // both.
  database.Execute("INSERT INTO L VALUES ('desert', 4);");
  EXPECT_EQ(Column0Texts(source, "SELECT name FROM L WHERE name = 'Desert'"),
            (std::vector<std::string>{"Desert"}));
  EXPECT_EQ(Column0Texts(source, "SELECT name FROM L ORDER BY name"),
            (std::vector<std::string>{"Desert", "Mountains", "Seacoast", "desert"}));
  EXPECT_EQ(Column0Texts(source, "SELECT name FROM L WHERE name LIKE 'DES*'"),
            (std::vector<std::string>{"Desert", "desert"}));
}

TEST(DataSourceDialect, NotLikeWithStarsEndToEnd) {
  FixtureDatabase database(R"sql(
    CREATE TABLE P (type TEXT, not_allowed TEXT);
    INSERT INTO P VALUES ('Snow', 'Desert, Dust'), ('Sleet', 'Seacoast, Mountains'),
                         ('Hail', NULL), ('Rain', 'none'), ('Fog', 'a_c'), ('Mist', 'abc'),
                         ('Haze', '100%'), ('Drizzle', 'O''Brien''s Hill');
  )sql");
  DataSource source;
  source.SetDatabaseName(database.path());
  // Rows drop out when not_allowed contains the name anywhere. For "Mountains" the pattern is
  // '*Mountains*', which matches Sleet's 'Seacoast, Mountains'; Hail drops out through its null,
  // and six types remain. For "a_c" a wildcard reading would also remove Mist, whose text is
  // 'abc'.
  const auto allowed = [&](const std::string& terrain) {
    return Column0Texts(
        source, "SELECT type FROM P WHERE not_allowed NOT LIKE '*" + QuoteInner(terrain) + "*'");
  };
  // A null not_allowed never qualifies: NOT LIKE on a null is not true.
  EXPECT_EQ(allowed("Mountains"),
            (std::vector<std::string>{"Snow", "Rain", "Fog", "Mist", "Haze", "Drizzle"}));
  EXPECT_EQ(allowed("Desert"),
            (std::vector<std::string>{"Sleet", "Rain", "Fog", "Mist", "Haze", "Drizzle"}));
  // "_" and "%" of a name are literal, not wildcards.
  EXPECT_EQ(allowed("a_c"),
            (std::vector<std::string>{"Snow", "Sleet", "Rain", "Mist", "Haze", "Drizzle"}));
  EXPECT_EQ(allowed("0%"),
            (std::vector<std::string>{"Snow", "Sleet", "Rain", "Fog", "Mist", "Drizzle"}));
  // The quote in the name has to get through QuoteInner() and still match the stored text
  // "O'Brien's Hill", so Drizzle is the one left out besides Hail.
  EXPECT_EQ(allowed("O'Brien"),
            (std::vector<std::string>{"Snow", "Sleet", "Rain", "Fog", "Mist", "Haze"}));
}

TEST(DataSourceDialect, QuotedNameWithAQuoteFindsItsRow) {
  FixtureDatabase database(R"sql(
    CREATE TABLE TERRAIN_EFFECTS (terrain_type TEXT, temperature TEXT);
    INSERT INTO TERRAIN_EFFECTS VALUES ('Giant''s Causeway', '-5'), ('Plains', '0');
  )sql");
  DataSource source;
  source.SetDatabaseName(database.path());
  // The name stands between quotes supplied here, so QuoteInner() must be applied to the name
  // alone and not to the finished query.
  const auto lookup = [&](const std::string& terrain) {
    return Column0Texts(source, "SELECT temperature FROM TERRAIN_EFFECTS WHERE terrain_type = '" +
                                    QuoteInner(terrain) + "'");
  };
  EXPECT_EQ(lookup("Giant's Causeway"), (std::vector<std::string>{"-5"}));
  // A name made to break out of its quotes matches no row instead of every row.
  EXPECT_EQ(lookup("x' OR '1'='1"), (std::vector<std::string>{}));
}

TEST_F(DataSourceTest, BadQueriesAreQueryNotFound) {
  const char* const queries[] = {
      "SELEKT * FROM V",
      "SELECT * FROM NO_SUCH_TABLE",
      "SELECT no_such_column FROM V",
      "SELECT * FROM V WHERE",
      "",
      "SELECT n FROM V; SELECT t FROM V",
      "SELECT n FROM V; DROP TABLE V",
  };
  for (const char* query : queries) {
    source.SetRecordSource(query);
    // Setting a bad query raises nothing by itself; the error comes from Refresh(). The query is
    // streamed so that a failure tells which one it was.
    EXPECT_EQ(ErrorNumberOf([&] { source.Refresh(); }), error_number::kQueryNotFound) << query;
  }
  // A closing semicolon is accepted; it is a second statement after it that is refused. Reading 5
  // also shows that the DROP TABLE in the list above was not carried out.
  Run("SELECT n FROM V;");
  EXPECT_EQ(source.Field(0).AsNumber(), 5);
}

TEST_F(DataSourceTest, FailedRefreshLeavesThePreviousResultCurrent) {
  Run("SELECT name FROM L ORDER BY name");
  source.MoveNext();
  source.SetRecordSource("SELECT name FROM NO_SUCH_TABLE");
  EXPECT_EQ(ErrorNumberOf([&] { source.Refresh(); }), error_number::kQueryNotFound);
  // The record source already holds the new query while the rows are still those of the old one.
  // Code that reads both after a failure must not take them to belong together.
  EXPECT_EQ(source.record_source(), "SELECT name FROM NO_SUCH_TABLE");
  // The position is kept along with the rows: the source is still on the second name and can move
  // on to the third.
  EXPECT_EQ(source.Field(0).AsText(), "Mountains");
  source.MoveNext();
  EXPECT_EQ(source.Field(0).AsText(), "Seacoast");
}

TEST_F(DataSourceTest, SetDatabaseNameSwitchesToTheNewFile) {
  Run("SELECT n FROM V");
  // The other file has a table and column of the same names but holds 9 where the first holds 5,
  // so the value shows which file was read.
  FixtureDatabase other("CREATE TABLE V (n INTEGER); INSERT INTO V VALUES (9);");
  source.SetDatabaseName(other.path());
  Run("SELECT n FROM V");
  EXPECT_EQ(source.Field(0).AsNumber(), 9);
}

TEST(DataSourceFiles, MissingFileIsNotFoundAndNotCreated) {
  TemporaryFolder folder;
  const fs::path cases[] = {folder.path() / "VRD_Wthr.mdb", folder.path(), fs::path()};
  for (const fs::path& path : cases) {
    DataSource source;
    source.SetDatabaseName(path.string());
    source.SetRecordSource("SELECT * FROM BASELINE");
    // SetDatabaseName() accepts a path that cannot be opened, and the error waits for Refresh(). A
    // folder counts as a file not found, just like a missing name.
    EXPECT_EQ(ErrorNumberOf([&] { source.Refresh(); }), error_number::kFileNotFound) << path;
    EXPECT_TRUE(source.Eof());
  }
  // SQLite by default creates a file that is missing when it opens it, and an empty folder shows
  // that this did not happen.
  EXPECT_TRUE(FolderNames(folder.path()).empty());
}

TEST(DataSourceFiles, FileThatIsNotADatabaseIsRefusedAndUnchanged) {
  // The seed is fixed and the output of std::mt19937 is set by the C++ standard, so the same bytes
  // come up on each run.
  std::mt19937 bytes_engine(42);
  std::string random_bytes;
  for (int i = 0; i < 4096; ++i) random_bytes.push_back(static_cast<char>(bytes_engine() & 0xff));
  // The last text begins like a SQLite header but has a space where the real header has a zero
  // byte, so a check of the opening words alone would let it through.
  const std::string cases[] = {"", random_bytes, "SQLite format 3 but not really"};
  for (const std::string& bytes : cases) {
    TemporaryFolder folder;
    const fs::path path = folder.path() / "VRD_Wthr.mdb";
    // The stream is a temporary that closes at the end of this statement, so the bytes are in the
    // file before the source opens it.
    std::ofstream(path, std::ios::binary) << bytes;
    DataSource source;
    source.SetDatabaseName(path.string());
    source.SetRecordSource("SELECT * FROM BASELINE");
    EXPECT_EQ(ErrorNumberOf([&] { source.Refresh(); }), error_number::kNotADatabase)
        << bytes.size() << " bytes";
    EXPECT_EQ(FileBytes(path), bytes);
    EXPECT_EQ(FolderNames(folder.path()), std::set<std::string>{"VRD_Wthr.mdb"});
  }
}

TEST(DataSourceFiles, ReadingWritesNothing) {
  for (const char* journal_mode : {"DELETE", "WAL"}) {
    FixtureDatabase database(kValuesSql);
    database.Execute(std::string("PRAGMA journal_mode = ") + journal_mode + ";");
    const std::string before = FileBytes(database.path());
    {
      // The inner scope closes the source, so the folder is checked once while it is open and
      // again after closing, when leftovers or late writes would show.
      DataSource source;
      source.SetDatabaseName(database.path());
      EXPECT_EQ(Column0Texts(source, "SELECT name FROM L ORDER BY rank").size(), 3u);
      source.SetRecordSource("SELECT * FROM NO_SUCH_TABLE");
      EXPECT_EQ(ErrorNumberOf([&] { source.Refresh(); }), error_number::kQueryNotFound);
      source.SetRecordSource("SELECT n FROM V; DELETE FROM V");
      EXPECT_EQ(ErrorNumberOf([&] { source.Refresh(); }), error_number::kQueryNotFound);
      source.SetRecordSource("DELETE FROM V");
      // A DELETE must fail, but the test leaves open with which number; the unchanged bytes below
      // show that no row was removed.
      EXPECT_NE(ErrorNumberOf([&] { source.Refresh(); }), 0);
      EXPECT_EQ(FolderNames(database.folder()), std::set<std::string>{"VRD_Wthr.mdb"})
          << journal_mode << ", while open";
    }
    EXPECT_EQ(FileBytes(database.path()), before) << journal_mode;
    EXPECT_EQ(FolderNames(database.folder()), std::set<std::string>{"VRD_Wthr.mdb"})
        << journal_mode;
  }
}

TEST(DataSourceFiles, PathWithUriCharactersOpens) {
  FixtureDatabase database(kValuesSql);
  TemporaryFolder folder;
  // In a URI "?" and "#" end the path, and "%41" stands for "A". A path pasted into one without
  // escaping would therefore lead to a different file.
  const fs::path odd_folder = folder.path() / "a b?c#d%41e&f=g";
  fs::create_directory(odd_folder);
  const fs::path path = odd_folder / "VRD Wthr?mode=rwc#x%20.mdb";
  fs::copy_file(database.path(), path);
  const std::string before = FileBytes(path);

  DataSource source;
  source.SetDatabaseName(path.string());
  source.SetRecordSource("SELECT t FROM V");
  source.Refresh();
  EXPECT_EQ(source.Field(0).AsText(), "Hills");
  EXPECT_EQ(FileBytes(path), before);
  EXPECT_EQ(FolderNames(odd_folder), std::set<std::string>{"VRD Wthr?mode=rwc#x%20.mdb"});
  // Cut at its first "?", the path would be "a b" in the outer folder, so a file created there by
  // mistake would appear in this list.
  EXPECT_EQ(FolderNames(folder.path()), std::set<std::string>{"a b?c#d%41e&f=g"});
}

}  // namespace
}  // namespace weathergen
