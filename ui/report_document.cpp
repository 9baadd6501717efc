#include "ui/report_document.h"

#include <QFontDatabase>
#include <QTextCursor>
#include <QTextDocument>

#include "ui/run_command_line.h"
#include "ui/weather_window.h"

namespace weathergen {
namespace {

constexpr int kTabColumns = 8;
constexpr double kReportPointSize = 9.0;

QString Shown(const std::string& text) { return QString::fromStdString(text).trimmed(); }

}  // namespace

QStringList RunHeaderLines(const FinishedRun& run) {
  const GenerateInputs& inputs = run.inputs;
  return {
      QString::fromUtf8(kWindowCaption),
      QStringLiteral("Latitude: %1   Terrain: %2   Month: %3   Days: %4")
          .arg(Shown(inputs.latitude_text), Shown(inputs.terrain_text), Shown(inputs.month_text),
               Shown(inputs.days_text)),
      QStringLiteral("Elevation in 1000's of feet: %1   Current: %2")
          .arg(Shown(inputs.elevation_text), QString::fromStdString(CurrentName(inputs))),
      QStringLiteral("Seed: %1   Database: %2")
          .arg(run.seed)
          .arg(QString::fromStdString(run.database)),
  };
}

QString TabsExpanded(const QString& line) {
  QString expanded;
  expanded.reserve(line.size());
  for (const QChar c : line) {
    if (c == QLatin1Char('\t')) {
      expanded += QString(kTabColumns - expanded.size() % kTabColumns, QLatin1Char(' '));
    } else {
      expanded += c;
    }
  }
  return expanded;
}

std::unique_ptr<QTextDocument> ReportDocument(const QStringList& header_lines,
                                              const QString& report_text) {
  auto document = std::make_unique<QTextDocument>();
  QTextCursor cursor(document.get());

  QTextCharFormat header_format;
  header_format.setFontWeight(QFont::Bold);
  for (const QString& line : header_lines) {
    cursor.insertText(line, header_format);
    cursor.insertBlock();
    header_format.setFontWeight(QFont::Normal);
  }
  cursor.insertBlock();

  QTextCharFormat report_format;
  QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  fixed.setPointSizeF(kReportPointSize);
  report_format.setFont(fixed);
  const QStringList lines = report_text.split(QLatin1Char('\n'));
  for (qsizetype index = 0; index < lines.size(); ++index) {
    if (index > 0) cursor.insertBlock();
    cursor.insertText(TabsExpanded(lines[index]), report_format);
  }
  return document;
}

}  // namespace weathergen
