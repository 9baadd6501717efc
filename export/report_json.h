#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "export/run_description.h"
#include "generator/generate.h"

namespace weathergen {

/// A document that cannot be read back as a report; the message says where and why.
class ReportDocumentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The run as one JSON document: its inputs, seed and program version, and one object per day
/// entry with the entry's text and its record. A byte of a database text that is not UTF-8
/// becomes U+FFFD.
std::string ReportJson(const RunDescription& run, const Report& report);

/// The report a document of ReportJson holds: the day texts joined, and the records. Throws
/// ReportDocumentError on a document that is not one.
Report ReportFromJson(std::string_view document);

}  // namespace weathergen
