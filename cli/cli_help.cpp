#include "cli/cli_help.h"

namespace weathergen {
namespace {

constexpr const char* kBeforeInstalledDatabase =
    "Usage: weathergen-cli [OPTION]...\n"
    "Generates a day-by-day weather report for a fantasy role-playing campaign.\n"
    "\n"
    "Options (each value is the next argument as it stands, or written --option=value;\n"
    "when an option is repeated, the last one holds):\n"
    "  --database PATH   the weather database file to read (default: see Database)\n"
    "  --terrain NAME    a terrain exactly as the database's terrain list holds it\n"
    "                    (default: the fourth terrain, in the order of the names)\n"
    "  --month N         a month number of the database's month list\n"
    "                    (default: the list's first month)\n"
    "  --latitude TEXT   latitude in degrees, north or south (default: 40)\n"
    "  --days TEXT       how many days to generate: the number the text starts with,\n"
    "                    rounded to a whole number; 0 or less gives an empty report\n"
    "                    (default: 30)\n"
    "  --elevation TEXT  elevation in thousands of feet, read for Mountains (default: 1)\n"
    "  --current cold|warm|none\n"
    "                    sea current, read for Seacoast and At Sea (default: cold)\n"
    "  --seed N          seed of the random generator, 0 to 4294967295: the same seed\n"
    "                    and inputs give the same report (default: seeded from the clock)\n"
    "  --format text|json|csv\n"
    "                    text: the report as it is; json: one JSON document with the\n"
    "                    inputs, the seed and every day as data; csv: one line per day\n"
    "                    (default: text)\n"
    "  --output FILE     write to FILE instead of standard output: it is replaced\n"
    "                    whole, or left as it was when the run fails; never the\n"
    "                    database being read\n"
    "  --verbose         name the database used on standard error\n"
    "  --check           check the database instead of generating: one line per problem,\n"
    "                    TABLE row: column: text, errors first, then a count\n"
    "  --help            show this text and exit\n"
    "  --version         show the program's name and version and exit\n"
    "\n"
    "Database, looked for in this order:\n"
    "  1. the PATH of --database; when it is given, no other file is tried\n"
    "  2. VRD_Wthr.mdb in the current directory\n"
    "  3. the installed database, when the current directory holds no VRD_Wthr.mdb:\n"
    "     ";

constexpr const char* kAfterInstalledDatabase =
    "\n"
    "     (its folder is found from the folder that holds weathergen-cli)\n"
    "\n"
    "Output:\n"
    "  The report goes to standard output exactly as generated, lines ending in CR LF,\n"
    "  nothing added. Messages go to standard error, each line ending in a newline;\n"
    "  after an error nothing is written to standard output.\n"
    "  JSON is UTF-8 (a byte of a database text that is not becomes U+FFFD); the\n"
    "  texts of its days joined are the report. CSV follows RFC 4180, lines ending\n"
    "  in CR LF, with the columns day, sky, high, low, record, record_days_left,\n"
    "  precipitation, hours_left, rainbow, wind_speed, wind_chill, temperature_notice.\n"
    "\n"
    "Exit status:\n"
    "  0  the report was written\n"
    "  1  the database could not be read or holds fewer than four terrains or no month\n"
    "     (\"Error N: text\"), the month's figures could not be loaded (\"Error getting\n"
    "     baseline weather info.\"), or the run failed (\"Error N: text\")\n"
    "     or the --output FILE could not be written\n"
    "  2  usage error: an unknown argument, a missing or malformed value, or a terrain\n"
    "     or month that is not in the database's lists\n"
    "     or an --output FILE that is the database being read\n"
    "  With --check: 0 the database has no problem, 1 it has one or more, 2 usage error\n";

}  // namespace

std::string CliHelpText(const std::string& installed_database) {
  return kBeforeInstalledDatabase + installed_database + kAfterInstalledDatabase;
}

}  // namespace weathergen
