#pragma once

#include <QList>
#include <QString>

class QAbstractItemModel;

namespace weathergen {

/// The header and the given rows of a table as tab-separated text, a line ("\n") each, as a
/// spreadsheet pastes it; tabs and line breaks inside a cell become blanks.
QString TabSeparatedRows(const QAbstractItemModel& model, const QList<int>& rows);

}  // namespace weathergen
