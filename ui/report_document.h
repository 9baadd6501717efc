#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "ui/finished_run.h"

class QTextDocument;

namespace weathergen {

/// The header of a printed report: the program, then the run's inputs, seed and database.
QStringList RunHeaderLines(const FinishedRun& run);

/// `line` with each tab widened by blanks to the next stop of eight columns, as the report box
/// shows it; a fixed-width font then keeps the columns of the effect lines on paper.
QString TabsExpanded(const QString& line);

/// The printed form of a report: the header lines, then `report_text` (lines separated by "\n")
/// in the system's fixed-width font.
std::unique_ptr<QTextDocument> ReportDocument(const QStringList& header_lines,
                                              const QString& report_text);

}  // namespace weathergen
