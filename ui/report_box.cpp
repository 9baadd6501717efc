#include "ui/report_box.h"

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <algorithm>
#include <string>

#include "generator/day_report.h"

namespace weathergen {
namespace {

// A line break inside a text block, in UTF-8.
constexpr std::string_view kLineSeparator = "\xE2\x80\xA8";

// An entry is found at a line break and its block ends with the separator's last one.
static_assert(kDaySeparator.starts_with('\r') && kDaySeparator.ends_with("\r\n"));

bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }

}  // namespace

QString ReportBoxText(std::string_view report) {
  std::string text;
  // Each line break inside an entry grows by a byte or two; one day line is some 25 bytes.
  text.reserve(report.size() + report.size() / 8);
  std::size_t copied = 0;
  std::size_t entry_end = std::string_view::npos;
  for (std::size_t at = 0; at < report.size();) {
    if (!IsLineBreak(report[at])) {
      ++at;
      continue;
    }
    text.append(report.substr(copied, at - copied));
    if (report.substr(at).starts_with(kDaySeparator)) entry_end = at + kDaySeparator.size();
    const std::size_t length = report.substr(at).starts_with("\r\n") ? 2 : 1;
    at += length;
    // Only an entry's end starts a block: the document pays far more per block than per character.
    if (at == entry_end) {
      text += '\n';
    } else {
      text += kLineSeparator;
    }
    copied = at;
  }
  text.append(report.substr(copied));
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void PutReportIntoBox(QPlainTextEdit& box, std::string_view report) {
  const QString text = ReportBoxText(report);
  box.setPlainText(text);

  // The layout counts a block it has not laid out yet as one line, which would leave the scroll
  // range short by the lines of every entry below the view. No CR is left in `text`, so the
  // document holds it character for character and each block's span of it gives its lines.
  QTextDocument& document = *box.document();
  const QStringView all(text);
  for (QTextBlock block = document.firstBlock(); block.isValid(); block = block.next()) {
    const QStringView lines = all.mid(block.position(), block.length() - 1);
    const auto separators = std::count(lines.begin(), lines.end(), QChar(QChar::LineSeparator));
    block.setLineCount(static_cast<int>(separators) + 1);
  }
  // New line counts send no signal, and the box sets its scroll bars only on this one.
  QAbstractTextDocumentLayout& layout = *document.documentLayout();
  emit layout.documentSizeChanged(layout.documentSize());
}

void ShowReportEntry(QPlainTextEdit& box, int entry_index) {
  const QTextBlock entry = box.document()->findBlockByNumber(entry_index);
  if (!entry.isValid()) return;
  box.setTextCursor(QTextCursor(entry));
  // The box scrolls by lines, and its layout numbers them through the blocks' line counts.
  box.verticalScrollBar()->setValue(entry.firstLineNumber());
}

}  // namespace weathergen
