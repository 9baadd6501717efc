#include "ui/overview/entry_text.h"

#include "generator/day_report.h"

namespace weathergen {

QString EntryText(std::string_view report, const DayRecord& day) {
  std::string_view entry = day.text.In(report);
  if (entry.ends_with(kDaySeparator)) entry.remove_suffix(kDaySeparator.size());
  QString text = QString::fromUtf8(entry.data(), static_cast<qsizetype>(entry.size()));
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return text;
}

}  // namespace weathergen
