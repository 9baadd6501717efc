#include "ui/report_box.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

#include "generator/day_report.h"

using weathergen::kDaySeparator;
using weathergen::kReportEntriesPerBlock;
using weathergen::PutReportIntoBox;
using weathergen::ShowReportEntry;

namespace {

// The lines the separator leaves after a day's last line: blank, dashes, blank.
const QStringList kSeparatorLines{"", "----------", ""};

QByteArray Entry(const QByteArray& lines) {
  return lines + QByteArray(kDaySeparator.data(), static_cast<qsizetype>(kDaySeparator.size()));
}

// Two boxes alike: `reference` takes the report the plain way, one block per line, and `box`
// through PutReportIntoBox. Both are shown before the report goes in, as the window's box is:
// a box's first showing lays its whole text out anew.
struct BoxPair {
  explicit BoxPair(const QByteArray& report) {
    for (QPlainTextEdit* edit : {&reference, &box}) {
      edit->setLineWrapMode(QPlainTextEdit::NoWrap);
      edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      // About three lines high, so that even a short report scrolls.
      edit->resize(320, 3 * edit->fontMetrics().lineSpacing() + 30);
      edit->show();
      shown = QTest::qWaitForWindowExposed(edit) && shown;
    }
    reference.setPlainText(QString::fromUtf8(report));
    PutReportIntoBox(box, report.toStdString());
  }

  QPlainTextEdit reference;
  QPlainTextEdit box;
  bool shown = true;
};

// Where each line starts in the box's text.
QList<int> LineStarts(const QStringList& lines) {
  QList<int> starts;
  int position = 0;
  for (const QString& line : lines) {
    starts.append(position);
    position += static_cast<int>(line.size()) + 1;
  }
  return starts;
}

void ScrollToTheEnd(QPlainTextEdit& edit) {
  edit.verticalScrollBar()->setValue(edit.verticalScrollBar()->maximum());
  QApplication::processEvents();
  edit.viewport()->repaint();
}

}  // namespace

class ReportBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void textIsTheReportLineByLine_data() { AddReports(); }
  void textIsTheReportLineByLine();
  void blocksOfDayEntriesWithTheirLineCounts_data() { AddReports(); }
  void blocksOfDayEntriesWithTheirLineCounts();
  void scrollRangeIsThatOfTheLineByLineBox_data() { AddReports(); }
  void scrollRangeIsThatOfTheLineByLineBox();
  void scrollRangeOfAYearOfDays();
  void arrowKeysMoveOneLine_data() { AddReports(); }
  void arrowKeysMoveOneLine();
  void copyPutsTheLinesOnTheClipboard_data() { AddReports(); }
  void copyPutsTheLinesOnTheClipboard();
  void showEntryPutsItsFirstLineAtTheTop_data();
  void showEntryPutsItsFirstLineAtTheTop();
  void eachRunKeepsTheBoxSettingsAndDropsEdits();

 private:
  static void AddReports();
};

void ReportBoxTest::AddReports() {
  QTest::addColumn<QByteArray>("report");
  QTest::addColumn<QStringList>("lines");
  QTest::addColumn<QList<int>>("block_lines");  // the lines of each text block, in order

  const QByteArray first_day = Entry(
      " 1.) Cloudy, High = 52, Low = 40\r\n"
      "  Precipitation: Light Rain - amount:  1 inch\r\n\tEffects:\r\n\t\tVision -1\r\n"
      "  Wind Speed:  12");
  const QStringList first_day_lines =
      QStringList{" 1.) Cloudy, High = 52, Low = 40",
                  "  Precipitation: Light Rain - amount:  1 inch", "\tEffects:", "\t\tVision -1",
                  "  Wind Speed:  12"} +
      kSeparatorLines;

  QTest::addRow("one day") << Entry(" 1.) Sunny, High = 75, Low = 60\r\n  Wind Speed:  5")
                           << QStringList{" 1.) Sunny, High = 75, Low = 60", "  Wind Speed:  5"} +
                                  kSeparatorLines + QStringList{""}
                           << QList<int>{5, 1};
  QTest::addRow("several days")
      << first_day +
             Entry(
                 " 2.) Partly Cloudy, High = 58, Low = 33\r\n"
                 "  Wind Speed:  7 (Wind Chill:  4 degrees colder)") +
             Entry(" 3.) Sunny, High = 61, Low = 45\r\n  Wind Speed:  3")
      << first_day_lines +
             QStringList{" 2.) Partly Cloudy, High = 58, Low = 33",
                         "  Wind Speed:  7 (Wind Chill:  4 degrees colder)"} +
             kSeparatorLines + QStringList{" 3.) Sunny, High = 61, Low = 45", "  Wind Speed:  3"} +
             kSeparatorLines + QStringList{""}
      << QList<int>{18, 1};
  for (const char* lone : {"\n", "\r"}) {
    QTest::addRow("a lone %s inside a text", *lone == '\n' ? "LF" : "CR")
        << Entry(QByteArray(" 1.) Foggy, High = 50, Low = 44\r\n  Precipitation: Fog") + lone +
                 "  thick\r\n  Wind Speed:  2")
        << QStringList{" 1.) Foggy, High = 50, Low = 44", "  Precipitation: Fog", "  thick",
                       "  Wind Speed:  2"} +
               kSeparatorLines + QStringList{""}
        << QList<int>{7, 1};
  }
  QTest::addRow("a lone CR right before the separator")
      << Entry(" 1.) Sunny, High = 75, Low = 60\r\n  Wind Speed:  5\r")
      << QStringList{" 1.) Sunny, High = 75, Low = 60", "  Wind Speed:  5", ""} + kSeparatorLines +
             QStringList{""}
      << QList<int>{6, 1};
  // Two, three and four bytes a character; the last one is two UTF-16 units in the box.
  QTest::addRow("non-ASCII text")
      << Entry(
             " 1.) Snow, High = 30, Low = 12\r\n"
             "  Precipitation: neige l\xC3\xA9g\xC3\xA8re \xE2\x80\x94 flocons \xF0\x9F\x8C\xA8\r\n"
             "  Wind Speed:  9")
      << QStringList{" 1.) Snow, High = 30, Low = 12",
                     QString::fromUtf8("  Precipitation: neige l\xC3\xA9g\xC3\xA8re \xE2\x80\x94 "
                                       "flocons \xF0\x9F\x8C\xA8"),
                     "  Wind Speed:  9"} +
             kSeparatorLines + QStringList{""}
      << QList<int>{6, 1};
  QTest::addRow("an empty report") << QByteArray() << QStringList{""} << QList<int>{1};
  // A block holds kReportEntriesPerBlock entries: a full one, then one begun.
  for (const int days : {kReportEntriesPerBlock, kReportEntriesPerBlock + 1}) {
    QByteArray report;
    QStringList lines;
    for (int day = 1; day <= days; ++day) {
      const QByteArray first_line = " " + QByteArray::number(day) + ".) Sunny, High = 75, Low = 60";
      report += Entry(first_line + "\r\n  Wind Speed:  5");
      lines += QStringList{QString::fromLatin1(first_line), "  Wind Speed:  5"} + kSeparatorLines;
    }
    QList<int> block_lines{5 * kReportEntriesPerBlock};
    if (days > kReportEntriesPerBlock) block_lines.append(5);
    QTest::addRow("%d days", days)
        << report << lines + QStringList{""} << block_lines + QList<int>{1};
  }
  QTest::addRow("a report not ending with the separator")
      << first_day + " 2.) Sunny, High = 61, Low = 45\r\n  Wind Speed:  3"
      << first_day_lines + QStringList{" 2.) Sunny, High = 61, Low = 45", "  Wind Speed:  3"}
      << QList<int>{10};
}

void ReportBoxTest::textIsTheReportLineByLine() {
  QFETCH(QByteArray, report);
  QFETCH(QStringList, lines);

  BoxPair boxes(report);

  QCOMPARE(boxes.box.toPlainText(), lines.join('\n'));
  QCOMPARE(boxes.box.toPlainText(), boxes.reference.toPlainText());
}

void ReportBoxTest::blocksOfDayEntriesWithTheirLineCounts() {
  QFETCH(QByteArray, report);
  QFETCH(QList<int>, block_lines);

  BoxPair boxes(report);
  QTextDocument& document = *boxes.box.document();

  QCOMPARE(document.blockCount(), block_lines.size());
  QList<int> counted;
  for (QTextBlock block = document.firstBlock(); block.isValid(); block = block.next()) {
    counted.append(block.lineCount());
  }
  QCOMPARE(counted, block_lines);

  // Laid out, every block has the lines it was counted with.
  auto& layout = *qobject_cast<QPlainTextDocumentLayout*>(document.documentLayout());
  QList<int> laid_out;
  for (QTextBlock block = document.firstBlock(); block.isValid(); block = block.next()) {
    layout.ensureBlockLayout(block);
    laid_out.append(block.layout()->lineCount());
  }
  QCOMPARE(laid_out, block_lines);
}

void ReportBoxTest::scrollRangeIsThatOfTheLineByLineBox() {
  QFETCH(QByteArray, report);
  QFETCH(QStringList, lines);

  BoxPair boxes(report);
  QVERIFY(boxes.shown);

  // Right away, before anything is painted or laid out beyond what the scroll bars look at.
  const int range = boxes.reference.verticalScrollBar()->maximum();
  QCOMPARE(boxes.box.verticalScrollBar()->maximum(), range);
  // A range that stays 0 would prove nothing: every report of more than a view's lines scrolls.
  QCOMPARE(range > 0, lines.size() > 4);

  ScrollToTheEnd(boxes.reference);
  ScrollToTheEnd(boxes.box);
  QCOMPARE(boxes.reference.verticalScrollBar()->maximum(), range);
  QCOMPARE(boxes.box.verticalScrollBar()->maximum(), range);
  QCOMPARE(boxes.box.verticalScrollBar()->value(), range);
}

// Most entries lie far below the view and are never laid out; entries of unlike lengths.
void ReportBoxTest::scrollRangeOfAYearOfDays() {
  QByteArray report;
  for (int day = 1; day <= 365; ++day) {
    const QByteArray precipitation =
        day % 3 == 0 ? "\r\n  Precipitation: Light Snow\r\n\tEffects:\r\n\t\tMove -1" : "";
    report += Entry(" " + QByteArray::number(day) + ".) Cloudy, High = 40, Low = 30" +
                    precipitation + "\r\n  Wind Speed:  4");
  }
  BoxPair boxes(report);
  QVERIFY(boxes.shown);
  QScrollBar& reference = *boxes.reference.verticalScrollBar();
  QScrollBar& bar = *boxes.box.verticalScrollBar();

  QCOMPARE(bar.maximum(), reference.maximum());
  QCOMPARE(bar.pageStep(), reference.pageStep());
  // The first view, pixel for pixel, without a blinking cursor in either picture.
  boxes.box.clearFocus();
  boxes.reference.clearFocus();
  QCOMPARE(boxes.box.viewport()->grab().toImage(), boxes.reference.viewport()->grab().toImage());
  for (const int line : {reference.maximum() / 2, reference.maximum()}) {
    reference.setValue(line);
    bar.setValue(line);
    QApplication::processEvents();
    QCOMPARE(bar.maximum(), reference.maximum());
    QCOMPARE(bar.value(), line);
    // The same line at the top of the view. Its pixels may sit one lower: a line inside a block
    // starts at a fraction of a pixel, which a jump there keeps.
    const QPoint top_line(1, boxes.box.fontMetrics().lineSpacing() / 2);
    QCOMPARE(boxes.box.cursorForPosition(top_line).position(),
             boxes.reference.cursorForPosition(top_line).position());
  }
}

void ReportBoxTest::arrowKeysMoveOneLine() {
  QFETCH(QByteArray, report);
  QFETCH(QStringList, lines);

  BoxPair boxes(report);
  QPlainTextEdit& box = boxes.box;
  const QList<int> starts = LineStarts(lines);

  // Down from the top, a few characters in: the cursor keeps its column, as in the plain box.
  for (QPlainTextEdit* edit : {&boxes.reference, &box}) {
    for (int step = 0; step < 3; ++step) QTest::keyClick(edit, Qt::Key_Right);
  }
  for (int press = 0; press < lines.size(); ++press) {
    QTest::keyClick(&boxes.reference, Qt::Key_Down);
    QTest::keyClick(&box, Qt::Key_Down);
    QCOMPARE(box.textCursor().position(), boxes.reference.textCursor().position());
  }
  for (int press = 1; press < lines.size(); ++press) {
    QTest::keyClick(&boxes.reference, Qt::Key_Up);
    QTest::keyClick(&box, Qt::Key_Up);
    QCOMPARE(box.textCursor().position(), boxes.reference.textCursor().position());
  }

  // Home and End take one line, not the whole entry.
  box.moveCursor(QTextCursor::Start);
  for (int line = 0; line < lines.size(); ++line) {
    QTest::keyClick(&box, Qt::Key_End);
    QTest::keyClick(&box, Qt::Key_Home, Qt::ShiftModifier);
    QCOMPARE(box.textCursor().position(), starts[line]);
    QCOMPARE(box.textCursor().selectedText(), lines[line]);
    QTest::keyClick(&box, Qt::Key_Down);
  }
}

void ReportBoxTest::copyPutsTheLinesOnTheClipboard() {
  QFETCH(QByteArray, report);
  QFETCH(QStringList, lines);

  BoxPair boxes(report);
  QApplication::clipboard()->setText("what was there before");

  QTest::keyClick(&boxes.box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(&boxes.box, Qt::Key_C, Qt::ControlModifier);

  // An empty box has nothing to select, so nothing to copy.
  const QString copied = lines.join('\n');
  QCOMPARE(QApplication::clipboard()->text(),
           copied.isEmpty() ? QStringLiteral("what was there before") : copied);
}

void ReportBoxTest::showEntryPutsItsFirstLineAtTheTop_data() {
  QTest::addColumn<int>("entry");
  QTest::addColumn<int>("top_entry");  // the entry whose first line is then at the top
  QTest::addRow("the first") << 0 << 0;
  QTest::addRow("one inside a block, after entries of other heights") << 17 << 17;
  QTest::addRow("the last of a block") << 15 << 15;
  QTest::addRow("the first of a block") << 32 << 32;
  QTest::addRow("the last day") << 39 << 39;
  // The text after the last separator cannot reach the top: the box stops at its range's end.
  QTest::addRow("the empty end of the report") << 40 << -1;
  QTest::addRow("beyond the report") << 400 << 0;
  QTest::addRow("a negative index") << -1 << 0;
}

void ReportBoxTest::showEntryPutsItsFirstLineAtTheTop() {
  QFETCH(int, entry);
  QFETCH(int, top_entry);
  // Forty days, every third one five lines longer.
  QByteArray report;
  for (int day = 1; day <= 40; ++day) {
    QByteArray lines = " " + QByteArray::number(day) + ".) Sunny, High = 75, Low = 60";
    if (day % 3 == 0) lines += "\r\n  Precipitation: Rain\r\n\tEffects:\r\n\t\ta\r\n\t\tb\r\n\t\tc";
    report += Entry(lines + "\r\n  Wind Speed:  5");
  }
  BoxPair boxes(report);
  QVERIFY(boxes.shown);
  QPlainTextEdit& box = boxes.box;
  const int position_before = box.textCursor().position();
  // Where the entry starts in the text: after as many separators.
  const QString text = box.toPlainText();
  qsizetype entry_start = 0;
  for (int before = 0; before < entry && entry_start >= 0 && entry <= 40; ++before) {
    entry_start = text.indexOf("\n\n----------\n\n", entry_start);
    if (entry_start >= 0) entry_start += 14;
  }

  ShowReportEntry(box, entry);
  QApplication::processEvents();
  box.viewport()->repaint();

  QScrollBar& scroll = *box.verticalScrollBar();
  const QTextCursor top = box.cursorForPosition(QPoint(1, 1));
  if (top_entry < 0) {
    QCOMPARE(scroll.value(), scroll.maximum());
    QCOMPARE(box.textCursor().position(), text.size());
  } else if (entry == top_entry) {
    QVERIFY(text.mid(entry_start).startsWith(QStringLiteral(" %1.) ").arg(entry + 1)));
    QCOMPARE(top.position(), entry_start);
    QCOMPARE(box.textCursor().position(), entry_start);
  } else {
    // Not an entry: the cursor and the view stay where they were.
    QCOMPARE(box.textCursor().position(), position_before);
    QCOMPARE(scroll.value(), 0);
  }
  // The top line is the one the lines above it in the plain box put there.
  const int line = scroll.value();
  boxes.reference.verticalScrollBar()->setValue(line);
  QApplication::processEvents();
  boxes.reference.viewport()->repaint();
  QCOMPARE(
      boxes.reference.cursorForPosition(QPoint(1, 1)).block().text(),
      top.block().text().section(QChar(QChar::LineSeparator), line - top.block().firstLineNumber(),
                                 line - top.block().firstLineNumber()));
}

// The box's own settings outlive its text: each run's report replaces the text, the user's edits
// and their undo steps, and nothing of the run before stays behind.
void ReportBoxTest::eachRunKeepsTheBoxSettingsAndDropsEdits() {
  QPlainTextEdit box;
  box.setLineWrapMode(QPlainTextEdit::NoWrap);
  QFont font = box.font();
  font.setPointSize(font.pointSize() + 3);
  box.setFont(font);
  box.setTabStopDistance(37);
  box.resize(320, 200);
  box.show();
  QVERIFY(QTest::qWaitForWindowExposed(&box));
  const QByteArray first = Entry(" 1.) Sunny, High = 75, Low = 60\r\n  Wind Speed:  5");
  const QByteArray second = Entry(" 1.) Foggy, High = 50, Low = 44\r\n\tWind Speed:  2");

  PutReportIntoBox(box, first.toStdString());
  const QPointer<QTextDocument> first_document = box.document();
  box.moveCursor(QTextCursor::End);
  QTest::keyClicks(&box, "a note");
  QVERIFY(box.toPlainText().endsWith("a note"));
  QVERIFY(box.document()->isUndoAvailable());
  QVERIFY(box.document()->isModified());

  PutReportIntoBox(box, second.toStdString());
  QCOMPARE(box.toPlainText(), QString::fromUtf8(second).remove('\r'));
  QVERIFY(!box.document()->isUndoAvailable());
  QVERIFY(!box.document()->isModified());
  QVERIFY(first_document.isNull() || first_document == box.document());
  QCOMPARE(box.tabStopDistance(), 37.0);
  QCOMPARE(box.document()->defaultFont(), font);
  QCOMPARE(box.document()->defaultTextOption().wrapMode(), QTextOption::NoWrap);
  QCOMPARE(box.textCursor().position(), 0);
  // Still editable, and its edits can be undone again.
  QTest::keyClicks(&box, "x");
  QVERIFY(box.toPlainText().startsWith("x 1.)"));
  box.undo();
  QCOMPARE(box.toPlainText(), QString::fromUtf8(second).remove('\r'));
}

QTEST_MAIN(ReportBoxTest)
#include "report_box_test.moc"
