#pragma once

#include <string>

#include "generator/generate.h"

namespace weathergen {

/// The report's days as an RFC 4180 table, one line per day entry after a header line, every
/// line ending in CR LF.
std::string ReportCsv(const Report& report);

}  // namespace weathergen
