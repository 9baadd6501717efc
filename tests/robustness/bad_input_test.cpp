// Whatever is typed into the inputs, a run ends in the ending the reading rules give: numbers are
// read from the start of the days and latitude texts, the elevation must be a number as a whole,
// and the command line takes only entries of its lists.
#include <gtest/gtest.h>

#include <optional>

#include "generator/generate.h"
#include "generator/random_source.h"
#include "tests/robustness/run_ends.h"
#include "tests/support/step_harness.h"
#include "weather_db/error.h"

namespace weathergen::testing {
namespace {

using namespace error_number;

constexpr std::size_t k100kB = 100 * 1024;
const std::string kDayEnd = "\r\n\r\n----------\r\n\r\n";

std::string BundledSql() { return SchemaSql() + FileBytes(WEATHERGEN_ROWS_SQL); }

int CountOf(const std::string& text, const std::string& needle) {
  int count = 0;
  for (auto at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) {
    ++count;
  }
  return count;
}

enum class Box { kDays, kLatitude, kElevation };

struct InputCase {
  std::string name;
  std::string text;
  Expected expected;
  // A report must equal the one of this text, or hold this many days.
  std::optional<std::string> same_as = std::nullopt;
  std::optional<int> days = std::nullopt;
};

RunInputs InputsWith(Box box, const std::string& text) {
  RunInputs inputs;
  inputs.days = "3";
  switch (box) {
    case Box::kDays:
      inputs.days = text;
      break;
    case Box::kLatitude:
      inputs.latitude = text;
      break;
    case Box::kElevation:
      inputs.terrain = "Mountains";
      inputs.elevation = text;
      break;
  }
  return inputs;
}

void ExpectEachEnding(Box box, const std::vector<InputCase>& cases) {
  const FixtureDatabase database(BundledSql());
  for (const InputCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto reports = ExpectEnding(database.folder(), InputsWith(box, c.text), c.expected);
    if (c.days) {
      for (const std::string& report : reports) EXPECT_EQ(CountOf(report, kDayEnd), *c.days);
    }
    if (c.same_as) {
      EXPECT_EQ(reports, ExpectEnding(database.folder(), InputsWith(box, *c.same_as), kReported))
          << "not read as " << *c.same_as;
    }
  }
}

TEST(BadInput, DaysTextGivesItsLeadingNumberOfDays) {
  ExpectEachEnding(
      Box::kDays,
      {
          {"empty", "", kReported, {}, 0},
          {"a word", "many", kReported, {}, 0},
          {"words after the number", "7 days", kReported, {}, 7},
          {"blanks inside", "1 2", kReported, {}, 12},
          {"tab and line feed inside", "1\t\n2", kReported, {}, 12},
          {"carriage return ends the number", "1\r2", kReported, {}, 1},
          {"plus sign", "+3", kReported, {}, 3},
          {"minus sign", "-5", kReported, {}, 0},
          {"sign apart from the digits", "- 2", kReported, {}, 0},
          {"two signs", "+-3", kReported, {}, 0},
          {"decimal point, rounded down", "2.5", kReported, {}, 2},
          {"decimal point, rounded up", "3.5", kReported, {}, 4},
          {"decimal comma ends the number", "2,5", kReported, {}, 2},
          {"exponent is not read", "1e3", kReported, {}, 1},
          {"half a day, to the even zero", ".5", kReported, {}, 0},
          {"past 16 bits", "40000", RunError(kOverflow)},
          {"twenty digits", "12345678901234567890", RunError(kOverflow)},
          {"100 kB of digits", std::string(k100kB, '9'), RunError(kOverflow)},
          {"100 kB of letters", std::string(k100kB, 'x'), kReported, {}, 0},
          {"100 kB of blanks, then the number", std::string(k100kB, ' ') + "4", kReported, {}, 4},
          {"fullwidth digit", "\xef\xbc\x94", kReported, {}, 0},
          {"number, then a non-ASCII unit", "3\xe6\x97\xa5", kReported, {}, 3},
          {"invalid UTF-8 first",
           "\xff\xfe"
           "3",
           kReported,
           {},
           0},
          {"a NUL after the number",
           std::string("3\0"
                       "9",
                       3),
           kReported,
           {},
           3},
      });
}

// The latitude shifts the base by 40 minus its distance from the equator, so readings of the
// same number give the same report.
TEST(BadInput, LatitudeTextGivesItsLeadingNumber) {
  ExpectEachEnding(
      Box::kLatitude,
      {
          {"empty", "", kReported, "0"},
          {"a word", "north", kReported, "0"},
          {"blanks inside", "4 0", kReported, "40"},
          {"south", "-40", kReported, "40"},
          {"plus sign", "+40", kReported, "40"},
          {"decimal point", "40.4", kReported, "40"},
          {"decimal comma ends the number", "40,9", kReported, "40"},
          {"a tie goes to the even correction", "40.5", kReported, "40"},
          {"the other tie", "41.5", kReported, "42"},
          {"exponent is not read", "1e10", kReported, "1"},
          {"degree sign and hemisphere", "40\xc2\xb0N", kReported, "40"},
          {"fullwidth digits", "\xef\xbc\x94\xef\xbc\x90", kReported, "0"},
          {"invalid UTF-8",
           "\xff"
           "40",
           kReported, "0"},
          {"100 kB of blanks, then the number", std::string(k100kB, ' ') + "40", kReported, "40"},
          {"100 kB of letters", std::string(k100kB, 'x'), kReported, "0"},
          {"past 16 bits", "99999", RunError(kOverflow)},
          {"twenty digits", "12345678901234567890", RunError(kOverflow)},
          {"100 kB of digits", std::string(k100kB, '7'), RunError(kOverflow)},
      });
}

// The elevation is read on the first day, while the run is strict.
TEST(BadInput, ElevationTextMustBeANumberAsAWhole) {
  ExpectEachEnding(Box::kElevation,
                   {
                       {"empty", "", RunError(kTypeMismatch)},
                       {"a word", "high", RunError(kTypeMismatch)},
                       {"blanks inside", "1 0", RunError(kTypeMismatch)},
                       {"decimal comma", "2,5", RunError(kTypeMismatch)},
                       {"decimal point", "2.5", kReported},
                       {"blanks around", "  3 ", kReported, "3"},
                       {"plus sign", "+1", kReported, "1"},
                       {"below the sea", "-1", kReported},
                       {"exponent", "1e1", kReported},
                       {"a tab is not a blank", "\t1", RunError(kTypeMismatch)},
                       {"hexadecimal", "0x10", RunError(kTypeMismatch)},
                       {"infinity spelt out", "inf", RunError(kTypeMismatch)},
                       {"not a number spelt out", "nan", RunError(kTypeMismatch)},
                       {"fullwidth digit", "\xef\xbc\x91", RunError(kTypeMismatch)},
                       {"with a unit", "1\xe2\x80\xb2", RunError(kTypeMismatch)},
                       {"invalid UTF-8", "\xff", RunError(kTypeMismatch)},
                       {"too high", "99999", RunError(kOverflow)},
                       {"past a double", "1e400", RunError(kOverflow)},
                       {"100 kB of digits", std::string(k100kB, '1'), RunError(kOverflow)},
                       {"100 kB of blanks around the number",
                        std::string(k100kB, ' ') + "1" + std::string(k100kB, ' '), kReported, "1"},
                   });
}

// The command line takes only a terrain and a month of its lists: anything else is a usage error
// before any run, and the current is one of three words.
TEST(BadInput, CommandLineRefusesWhatIsNotInItsLists) {
  const FixtureDatabase database(BundledSql());
  struct Case {
    std::string name;
    std::optional<std::string> terrain;
    std::optional<std::string> month;
    std::string current = "cold";
  };
  const Case cases[] = {
      {"empty terrain", "", {}},
      {"terrain in lower case", "forest", {}},
      {"terrain with a blank after it", "Forest ", {}},
      {"terrain with a blank before it", " Forest", {}},
      {"terrain outside ASCII", "F\xc3\xb4rest", {}},
      {"terrain with a quote", "Forest' OR '1'='1", {}},
      {"100 kB terrain", std::string(k100kB, 'F'), {}},
      {"empty month", {}, ""},
      {"month as a word", {}, "one"},
      {"month not in the list", {}, "13"},
      {"month zero", {}, "0"},
      {"negative month", {}, "-1"},
      {"month with a blank inside", {}, "1 2"},
      {"month with a decimal point", {}, "1.5"},
      {"month with a decimal comma", {}, "1,5"},
      {"month past 32 bits", {}, "99999999999"},
      {"100 kB month", {}, std::string(k100kB, '1')},
      {"fullwidth month", {}, "\xef\xbc\x91"},
      {"empty current", {}, {}, ""},
      {"current in capitals", {}, {}, "COLD"},
      {"current with a blank", {}, {}, "warm "},
  };
  const auto before = FolderSnapshot(database.folder());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunInputs inputs;
    inputs.terrain = c.terrain;
    inputs.month = c.month;
    inputs.current = c.current;
    ExpectCliShows(RunThroughCli(database.folder(), inputs, 5), kUsage);
  }
  EXPECT_EQ(FolderSnapshot(database.folder()), before);
}

TEST(BadInput, CommandLineMonthMayCarryASignOrALeadingZero) {
  const FixtureDatabase database(BundledSql());
  RunInputs january;
  january.month = "1";
  const CliResult expected = RunThroughCli(database.folder(), january, 5);
  ExpectCliShows(expected, kReported);
  for (const char* month : {"+1", "01", "+001"}) {
    SCOPED_TRACE(month);
    RunInputs inputs;
    inputs.month = month;
    const CliResult result = RunThroughCli(database.folder(), inputs, 5);
    ExpectCliShows(result, kReported);
    EXPECT_EQ(result.out, expected.out);
  }
}

// The core takes any terrain and month text the window could hand it. A terrain is looked up as
// it stands (trimmed): a quote in it is doubled, so it can only fail to be found.
TEST(BadInput, CoreLooksUpAnyTerrainAndMonthTextAsItStands) {
  const FixtureDatabase database(BundledSql());
  struct Case {
    std::string name;
    std::string terrain;
    std::string month;
    Expected expected;
  };
  const std::string january = " 1  January";
  const Case cases[] = {
      {"terrain not in the table", "Nowhere", january, RunError(kNoCurrentRecord)},
      {"empty terrain", "", january, RunError(kNoCurrentRecord)},
      {"terrain with a quote", "Forest'", january, RunError(kNoCurrentRecord)},
      {"terrain that would widen the query", "Forest' OR '1'='1", january,
       RunError(kNoCurrentRecord)},
      {"terrain with a LIKE wildcard", "Fores%", january, RunError(kNoCurrentRecord)},
      {"terrain outside ASCII", "F\xc3\xb4rest", january, RunError(kNoCurrentRecord)},
      {"100 kB terrain", std::string(k100kB, 'F'), january, RunError(kNoCurrentRecord)},
      {"terrain with blanks around", "  Forest  ", january, kReported},
      {"empty month", "Forest", "", kBaselineFailed},
      {"month as a word", "Forest", "words", kBaselineFailed},
      {"month not in the table", "Forest", "13  Nothing", kBaselineFailed},
      {"month opening a quote", "Forest", "'x", kBaselineFailed},
      {"month outside ASCII", "Forest", "\xef\xbc\x91\xe6\x9c\x88", kBaselineFailed},
      {"100 kB month entry", "Forest", january + std::string(k100kB, 'y'), kReported},
  };
  const auto before = FolderSnapshot(database.folder());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DataSource source;
    source.SetDatabaseName(database.path());
    WeatherState weather;
    MersenneRandom random(3);
    GenerateInputs inputs;
    inputs.days_text = "5";
    inputs.terrain_text = c.terrain;
    inputs.month_text = c.month;
    const RunOutcome outcome = Generate(source, weather, random, inputs);
    switch (c.expected.ending) {
      case Ending::kReport:
        EXPECT_EQ(CountOf(ReportOf(outcome), kDayEnd), 5);
        break;
      case Ending::kBaselineFailure:
        EXPECT_TRUE(std::holds_alternative<BaselineFailure>(outcome));
        break;
      default:
        ASSERT_TRUE(std::holds_alternative<WeatherError>(outcome));
        EXPECT_EQ(std::get<WeatherError>(outcome).number(), c.expected.error);
    }
  }
  EXPECT_EQ(FolderSnapshot(database.folder()), before);
}

}  // namespace
}  // namespace weathergen::testing
