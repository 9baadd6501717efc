#include "campaign/campaign_run.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "generator/random_source.h"
#include "weather_db/error.h"
#include "weather_db/int16_math.h"
#include "weather_db/number_text.h"

namespace weathergen {
namespace {

// A report holds every day of the count the run read, as the run reads it (none for 0 or less).
std::int32_t ReportedDays(const GenerateInputs& inputs) {
  return std::max<std::int32_t>(0, ToInt16(LeadingNumber(inputs.days_text)));
}

JournalRun EntryFor(const CampaignRunInputs& run, const RunOutcome& outcome,
                    const CampaignPosition& position, const WeatherState& weather) {
  JournalRun entry;
  entry.ran_at = UtcTimestampNow();
  entry.database = run.database;
  entry.inputs = run.inputs;
  entry.seed = run.seed;
  entry.first_campaign_day = position.next_day;
  entry.state_after = weather;
  if (const auto* report = std::get_if<Report>(&outcome)) {
    entry.outcome = OutcomeKind::kReport;
    entry.report = report->text;
    entry.days_reported = ReportedDays(run.inputs);
  } else if (std::holds_alternative<BaselineFailure>(outcome)) {
    entry.outcome = OutcomeKind::kBaselineFailure;
  } else {
    const auto& error = std::get<WeatherError>(outcome);
    entry.outcome = OutcomeKind::kError;
    entry.error_number = error.number();
    entry.error_text = error.what();
  }
  return entry;
}

}  // namespace

CampaignPosition ResumeCampaign(const std::optional<JournalRun>& last, DataSource& source,
                                WeatherState& weather) {
  if (!last) return {};
  const std::string app_dir = weather.app_dir;
  weather = last->state_after;
  weather.app_dir = app_dir;
  // The window's source holds the last text handed over and, had its refresh failed, an older
  // result; every run reads only after its first baseline refresh, so that older result is never
  // read, and here a failing refresh leaves the start-up result current instead. A journal
  // never holds an empty text (start-up hands over the month list's), but one would not run.
  if (!weather.sql_text.empty()) {
    source.SetRecordSource(weather.sql_text);
    try {
      source.Refresh();
    } catch (const WeatherError&) {
    }
  }
  return {last->number, last->first_campaign_day + last->days_reported};
}

RunOutcome GenerateInCampaign(CampaignJournal& journal, CampaignPosition& position,
                              DataSource& source, WeatherState& weather,
                              const CampaignRunInputs& run) {
  MersenneRandom random(run.seed);
  RunOutcome outcome = Generate(source, weather, random, run.inputs);
  if (auto* report = std::get_if<Report>(&outcome)) {
    std::int32_t day = position.next_day;
    // Records are filled in report order, so the campaign day goes on from entry to entry.
    for (DayRecord& record : report->records.days) record.campaign_day = day++;
  }
  const JournalRun entry = EntryFor(run, outcome, position, weather);
  position.last_run = journal.Append(entry, position.last_run);
  position.next_day += entry.days_reported;
  return outcome;
}

std::string UtcTimestampNow() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[sizeof "2026-12-22T07:14:59Z"];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

}  // namespace weathergen
