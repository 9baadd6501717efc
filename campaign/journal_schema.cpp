#include "campaign/journal_schema.h"

namespace weathergen {

// The header marks are written by pragmas, which take no bound values; they are the two numbers
// of journal_schema.h (0x5747434a is 1464288074), and a test reads them back from the file.
const char* const kCreateJournalSql = R"sql(
PRAGMA application_id = 1464288074;
PRAGMA user_version = 1;
CREATE TABLE runs (
  number INTEGER PRIMARY KEY,
  ran_at TEXT NOT NULL,
  database TEXT NOT NULL,
  terrain TEXT NOT NULL,
  month TEXT NOT NULL,
  latitude TEXT NOT NULL,
  days TEXT NOT NULL,
  elevation TEXT NOT NULL,
  cold INTEGER NOT NULL,
  warm INTEGER NOT NULL,
  seed INTEGER NOT NULL,
  outcome TEXT NOT NULL CHECK (outcome IN ('report', 'baseline failure', 'error')),
  error_number INTEGER,
  error_text TEXT,
  report TEXT,
  records TEXT,
  first_campaign_day INTEGER NOT NULL,
  days_reported INTEGER NOT NULL,
  sql_text TEXT NOT NULL,
  app_dir TEXT NOT NULL,
  precip_text TEXT NOT NULL,
  duration_unit TEXT NOT NULL,
  precip_type TEXT NOT NULL,
  base_temp INTEGER NOT NULL,
  high_temp INTEGER NOT NULL,
  low_temp INTEGER NOT NULL,
  high_adj_min INTEGER NOT NULL,
  high_adj_max INTEGER NOT NULL,
  low_adj_min INTEGER NOT NULL,
  low_adj_max INTEGER NOT NULL,
  partly_cloudy_roll INTEGER NOT NULL,
  cloudy_roll INTEGER NOT NULL,
  precip_chance INTEGER NOT NULL,
  precip_hours_left INTEGER NOT NULL,
  precip_duration INTEGER NOT NULL,
  duration_min INTEGER NOT NULL,
  duration_max INTEGER NOT NULL,
  precip_min_temp INTEGER NOT NULL,
  precip_max_temp INTEGER NOT NULL,
  continue_chance INTEGER NOT NULL,
  rainbow_chance INTEGER NOT NULL
);
)sql";

const char* const kInsertRunSql = R"sql(
INSERT INTO runs (number, ran_at, database, terrain, month, latitude, days, elevation, cold, warm,
  seed, outcome, error_number, error_text, report, records, first_campaign_day, days_reported,
  sql_text, app_dir, precip_text, duration_unit, precip_type,
  base_temp, high_temp, low_temp, high_adj_min, high_adj_max, low_adj_min, low_adj_max,
  partly_cloudy_roll, cloudy_roll, precip_chance, precip_hours_left, precip_duration,
  duration_min, duration_max, precip_min_temp, precip_max_temp, continue_chance, rainbow_chance)
VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19, ?20,
  ?21, ?22, ?23, ?24, ?25, ?26, ?27, ?28, ?29, ?30, ?31, ?32, ?33, ?34, ?35, ?36, ?37, ?38, ?39,
  ?40, ?41)
)sql";

// The report and its records only when ?3 is true, so that a history reads neither.
const char* const kSelectRunsSql = R"sql(
SELECT number, ran_at, database, terrain, month, latitude, days, elevation, cold, warm,
  seed, outcome, error_number, error_text, CASE WHEN ?3 THEN report END,
  CASE WHEN ?3 THEN records END, first_campaign_day, days_reported,
  sql_text, app_dir, precip_text, duration_unit, precip_type,
  base_temp, high_temp, low_temp, high_adj_min, high_adj_max, low_adj_min, low_adj_max,
  partly_cloudy_roll, cloudy_roll, precip_chance, precip_hours_left, precip_duration,
  duration_min, duration_max, precip_min_temp, precip_max_temp, continue_chance, rainbow_chance
FROM runs WHERE number BETWEEN ?1 AND ?2 ORDER BY number
)sql";

const char* const kLastRunNumberSql = "SELECT max(number) FROM runs";

}  // namespace weathergen
