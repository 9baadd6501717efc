#include "ui/report_box.h"

#include <QAbstractTextDocumentLayout>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "generator/day_report.h"

namespace weathergen {
namespace {

// An entry is found at a line break and its block ends with the separator's last one.
static_assert(kDaySeparator.starts_with('\r') && kDaySeparator.ends_with("\r\n"));

// The first CR or LF at or after `at`, or `size`. Both are below every printable character, so
// four units at a time are passed with one test for a unit below 14, which is exact for units
// below 0x8000 and leaves the others, never a break, to the unit by unit test.
qsizetype NextLineBreak(const char16_t* units, qsizetype at, qsizetype size) {
  constexpr std::uint64_t kFourteens = 0x000E'000E'000E'000Eu;
  constexpr std::uint64_t kHighBits = 0x8000'8000'8000'8000u;
  for (;; ++at) {
    for (; at + 4 <= size; at += 4) {
      std::uint64_t four;
      std::memcpy(&four, units + at, sizeof four);
      if (((four - kFourteens) & ~four & kHighBits) != 0) break;
    }
    if (at == size) return size;
    if (units[at] == u'\r' || units[at] == u'\n') return at;
  }
}

// The day separator in the box, but for its last line break: a line separator inside a block
// or the block's end.
const QString& BoxSeparatorHead() {
  static const QString head = [] {
    std::u16string units;
    for (const char ascii : kDaySeparator.substr(0, kDaySeparator.size() - 2)) {
      if (ascii != '\n') units += ascii == '\r' ? char16_t{QChar::LineSeparator} : char16_t(ascii);
    }
    return QString::fromStdU16String(units);
  }();
  return head;
}

}  // namespace

QString ReportBoxText(std::string_view report) {
  // Converted whole first, then its line breaks rewritten in place: an ASCII character stays
  // one UTF-16 unit, so the breaks and the separator are where they were in the report, and the
  // text only ever shrinks (CR LF becomes one unit).
  QString text = QString::fromUtf8(report.data(), static_cast<qsizetype>(report.size()));
  const qsizetype size = text.size();
  char16_t* const units = reinterpret_cast<char16_t*>(text.data());
  const auto separator_at = [&](qsizetype at) {
    if (size - at < static_cast<qsizetype>(kDaySeparator.size())) return false;
    return std::equal(
        kDaySeparator.begin(), kDaySeparator.end(), units + at,
        [](char ascii, char16_t unit) { return unit == static_cast<char16_t>(ascii); });
  };
  qsizetype written = 0;
  qsizetype copied = 0;
  qsizetype entry_end = -1;
  int entries_in_block = 0;
  for (qsizetype at = 0;; ++at) {
    at = NextLineBreak(units, at, size);
    if (written != copied) {
      std::memmove(units + written, units + copied, static_cast<std::size_t>(at - copied) * 2);
    }
    written += at - copied;
    if (at == size) break;
    if (separator_at(at)) entry_end = at + static_cast<qsizetype>(kDaySeparator.size());
    if (units[at] == u'\r' && at + 1 < size && units[at + 1] == u'\n') ++at;
    copied = at + 1;
    bool block_ends = false;
    if (copied == entry_end) {
      block_ends = ++entries_in_block == kReportEntriesPerBlock || copied == size;
      if (block_ends) entries_in_block = 0;
    }
    units[written++] = block_ends ? u'\n' : char16_t{QChar::LineSeparator};
  }
  text.truncate(written);
  return text;
}

void PutReportIntoBox(QPlainTextEdit& box, std::string_view report) {
  const QString text = ReportBoxText(report);

  // The text goes into a new document, not the one the box has: filling that one would adjust
  // every cursor on it at each block, the box's text control would then set the whole text's
  // format once more, and its end would be laid out anew. The new one takes the settings the box
  // gave its document (font, tab stops, margin) and the same owner, which deletes it when the
  // next one replaces it. The box takes it empty, so that its layout sees the text once, as one
  // change, and lays out no more of it than the box shows.
  QTextDocument& previous = *box.document();
  const bool undo_redo = previous.isUndoRedoEnabled();
  auto* document = new QTextDocument(previous.parent());
  document->setDefaultFont(previous.defaultFont());
  document->setDefaultTextOption(previous.defaultTextOption());
  document->setDocumentMargin(previous.documentMargin());
  auto* layout = new QPlainTextDocumentLayout(document);
  if (const auto* previous_layout =
          qobject_cast<const QPlainTextDocumentLayout*>(previous.documentLayout())) {
    layout->setCursorWidth(previous_layout->cursorWidth());
  }
  document->setDocumentLayout(layout);
  box.setDocument(document);
  document->setUndoRedoEnabled(false);
  document->setPlainText(text);
  document->setUndoRedoEnabled(undo_redo);
  document->setModified(false);
  box.moveCursor(QTextCursor::Start);

  // The layout counts a block it has not laid out yet as one line, which would leave the scroll
  // range short by the lines of every entry below the view. No CR is left in `text`, so the
  // document holds it character for character and each block's span of it gives its lines.
  const QChar* at = text.constData();
  for (QTextBlock block = document->firstBlock(); block.isValid(); block = block.next()) {
    const qsizetype length = block.length() - 1;
    const auto separators = std::count(at, at + length, QChar(QChar::LineSeparator));
    block.setLineCount(static_cast<int>(separators) + 1);
    at += length + 1;
  }
  // New line counts send no signal, and the box sets its scroll bars only on this one.
  emit layout->documentSizeChanged(layout->documentSize());
}

void ShowReportEntry(QPlainTextEdit& box, int entry_index) {
  if (entry_index < 0) return;
  QTextBlock block = box.document()->findBlockByNumber(entry_index / kReportEntriesPerBlock);
  if (!block.isValid()) return;
  // The entry follows as many separators in its block as entries come before it there; a
  // separator at the block's end leads to the next block.
  QString text = block.text();
  qsizetype offset = 0;
  for (int before = entry_index % kReportEntriesPerBlock; before > 0; --before) {
    const qsizetype found = text.indexOf(BoxSeparatorHead(), offset);
    if (found < 0) return;
    offset = found + BoxSeparatorHead().size();
    if (offset < text.size()) {
      ++offset;  // the separator's last line break
    } else {
      block = block.next();
      if (!block.isValid() || before > 1) return;
      text = block.text();
      offset = 0;
    }
  }
  QTextCursor cursor(block);
  cursor.setPosition(block.position() + static_cast<int>(offset));
  box.setTextCursor(cursor);
  // The box scrolls by lines, and its layout numbers them through the blocks' line counts.
  const auto lines_above =
      std::count(text.cbegin(), text.cbegin() + offset, QChar(QChar::LineSeparator));
  box.verticalScrollBar()->setValue(block.firstLineNumber() + static_cast<int>(lines_above));
}

}  // namespace weathergen
