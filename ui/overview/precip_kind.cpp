#include "ui/overview/precip_kind.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace weathergen {
namespace {

bool Names(const std::string& lower_type, std::string_view word) {
  return lower_type.find(word) != std::string::npos;
}

}  // namespace

PrecipKind KindOfType(std::string_view type) {
  std::string lower(type);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // Ice before rain, so that freezing rain counts as the ice it leaves.
  if (Names(lower, "hail") || Names(lower, "sleet") || Names(lower, "freezing") ||
      Names(lower, "ice")) {
    return PrecipKind::kIce;
  }
  if (Names(lower, "snow") || Names(lower, "blizzard")) return PrecipKind::kSnow;
  if (Names(lower, "rain") || Names(lower, "drizzle") || Names(lower, "shower") ||
      Names(lower, "thunderstorm")) {
    return PrecipKind::kRain;
  }
  if (Names(lower, "fog") || Names(lower, "mist")) return PrecipKind::kFog;
  return PrecipKind::kOther;
}

std::optional<PrecipKind> KindOfDay(const DayRecord& day, const DayRecords& records) {
  if (!day.precipitation) return std::nullopt;
  const PrecipRecord& precipitation = *day.precipitation;
  if (precipitation.description < records.descriptions.size()) {
    const PrecipOnset& onset = records.descriptions[precipitation.description].onset;
    if (onset.phenomenon && onset.type == precipitation.type) return PrecipKind::kPhenomenon;
  }
  return KindOfType(precipitation.type);
}

int PrecipHoursOfDay(const PrecipRecord& precipitation) {
  return std::clamp<int>(precipitation.hours_left, 0, 24);
}

const char* KindName(PrecipKind kind) {
  switch (kind) {
    case PrecipKind::kRain:
      return "rain";
    case PrecipKind::kSnow:
      return "snow";
    case PrecipKind::kIce:
      return "hail and ice";
    case PrecipKind::kFog:
      return "fog";
    case PrecipKind::kPhenomenon:
      return "phenomenon";
    case PrecipKind::kOther:
      break;
  }
  return "other";
}

}  // namespace weathergen
