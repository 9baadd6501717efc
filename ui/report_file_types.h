#pragma once

#include <QByteArray>
#include <QString>
#include <span>

namespace weathergen {

/// What a saved report holds.
enum class ReportFormat { kText, kJson, kCsv };

/// One file type offered by Save Report As.
struct ReportFileType {
  const char* name_filter;  ///< as the file chooser lists it, e.g. "CSV (*.csv)"
  const char* suffix;       ///< added to a chosen name that has none
  ReportFormat format;
  const char* line_end;  ///< for text: what each line break of the report box becomes
};

/// The file types of Save Report As, in the order the chooser offers them.
std::span<const ReportFileType> ReportFileTypes();

/// `text` (lines separated by "\n", as the report box gives them) as UTF-8 with `line_end`
/// after each line break.
QByteArray TextWithLineEnds(const QString& text, const char* line_end);

}  // namespace weathergen
