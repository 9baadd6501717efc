#pragma once

#include <QString>
#include <string_view>

class QPlainTextEdit;

namespace weathergen {

/// The day entries one text block of the report box holds. The document pays far more per block
/// than per character, and a block is laid out whole when any of it is shown: sixteen entries
/// (about a hundred lines) keep both costs small.
inline constexpr int kReportEntriesPerBlock = 16;

/// The report (UTF-8, CR LF line breaks) as the report box takes it: each run of
/// kReportEntriesPerBlock day entries one text block, ended by the last line break of its last
/// entry's day separator, as is the last entry of the report; every other line break (CR LF, a
/// lone CR or LF) a U+2028 line separator inside its block.
QString ReportBoxText(std::string_view report);

/// Replaces the text of `box` with `report`, line for line as a plain setPlainText would, with
/// each block's line count, and so the scroll range, right before any of it is laid out. The
/// counts hold until the box lays all its text out anew (a change of its width or font).
void PutReportIntoBox(QPlainTextEdit& box, std::string_view report);

/// Scrolls `box` so that the first line of day entry `entry_index` (0-based; the text after as
/// many day separators) is at the top, as far as the scroll range allows, with the text cursor at
/// the entry's start. An index outside the report changes nothing.
void ShowReportEntry(QPlainTextEdit& box, int entry_index);

}  // namespace weathergen
