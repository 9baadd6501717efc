#include "ui/overview/table_text.h"

#include <QAbstractItemModel>
#include <QRegularExpression>
#include <QStringList>

namespace weathergen {
namespace {

QString CellOf(QVariant value) {
  static const QRegularExpression kBreaks(QStringLiteral("[\t\r\n\u2028]"));
  return value.toString().replace(kBreaks, QStringLiteral(" "));
}

}  // namespace

QString TabSeparatedRows(const QAbstractItemModel& model, const QList<int>& rows) {
  const int columns = model.columnCount();
  QStringList cells;
  for (int column = 0; column < columns; ++column) {
    cells << CellOf(model.headerData(column, Qt::Horizontal, Qt::DisplayRole));
  }
  QString text = cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
  for (int row : rows) {
    cells.clear();
    for (int column = 0; column < columns; ++column) {
      cells << CellOf(model.data(model.index(row, column), Qt::DisplayRole));
    }
    text += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
  }
  return text;
}

}  // namespace weathergen
