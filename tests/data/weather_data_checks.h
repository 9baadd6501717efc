#pragma once

#include <string>
#include <vector>

namespace weathergen::testing {

/// What is wrong with a weather database, one sentence per broken requirement; empty when sound.
using DataProblems = std::vector<std::string>;

/// The highest elevation, in thousands of feet, whose mountain winds the wind-chill table serves.
inline constexpr int kHighestElevation = 30;

/// Every value of the six tables: no null, integer columns hold 16-bit integers, text columns
/// hold texts without a single quote; a missing table is a problem too.
DataProblems CheckValues(const std::string& database_path);

/// TERRAIN_EFFECTS: a dozen or more distinct terrains with unpadded names, among them the ones
/// the rules name, "*" exactly where a terrain has a rule of its own and whole numbers elsewhere,
/// and chances of precipitation that, added to each month's, neither never nor always start it.
DataProblems CheckTerrains(const std::string& database_path);

/// BASELINE: months 1 to 12 under their English names, believable temperatures with winter
/// coldest and summer warmest, records beyond the ordinary range, a share for each sky, and a
/// chance of precipitation that is neither 0 nor 100.
DataProblems CheckMonths(const std::string& database_path);

/// PRECIPITATION: distinct types whose d100 ranges cover 1 to 100 without gap or overlap, a
/// "Special" row, sound temperature ranges and chances, not_allowed lists that keep a type from
/// exactly the terrains they name, and several types for a typical day of every month on every
/// terrain.
DataProblems CheckPrecipitationScale(const std::string& database_path);

/// SPECIAL: rows for every terrain and only for terrains, each covering 1 to 100 without gap or
/// overlap.
DataProblems CheckSpecialPhenomena(const std::string& database_path);

/// PRECIP_EFFECTS: one row for every precipitation type and phenomenon, with five effect texts,
/// amounts that match their unit, a duration in days or hours and a wind range.
DataProblems CheckPrecipEffects(const std::string& database_path);

/// WIND_CHILL: a row every 5 mph from 0, every wind up to the highest any rule can give finding a
/// row inside the lookup's open window, felt temperatures from the 2001 wind-chill formula.
DataProblems CheckWindChill(const std::string& database_path);

/// The highest wind speed any rule can give with the database's figures, for elevations up to
/// kHighestElevation.
int HighestWind(const std::string& database_path);

}  // namespace weathergen::testing
