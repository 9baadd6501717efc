#pragma once

#include <QString>
#include <string_view>

class QPlainTextEdit;

namespace weathergen {

/// The report (UTF-8, CR LF line breaks) as the report box takes it: each day entry one text
/// block, ended by the day separator's last line break; every other line break (CR LF, a lone
/// CR or LF) a U+2028 line separator inside its block.
QString ReportBoxText(std::string_view report);

/// Replaces the text of `box` with `report`, line for line as a plain setPlainText would, with
/// each block's line count, and so the scroll range, right before any of it is laid out. The
/// counts hold until the box lays all its text out anew (a change of its width or font).
void PutReportIntoBox(QPlainTextEdit& box, std::string_view report);

/// Scrolls `box` so that the first line of day entry `entry_index` (0-based: its text block) is
/// at the top, as far as the scroll range allows, with the text cursor at the entry's start. An
/// index outside the report changes nothing.
void ShowReportEntry(QPlainTextEdit& box, int entry_index);

}  // namespace weathergen
