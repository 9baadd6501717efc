/*
 * Checks the generator window against fixed figures: its size and colours, the state and place of
 * its controls, its fonts, and the path the Tab key takes. Tests of the initial state build a bare
 * WeatherWindow, neither loaded nor shown, and look controls up by object name. Tests of painting
 * or keyboard focus need a WindowOnFixture instead, taken through Load() and then
 * ShowAndActivate(). The table-driven tests come in pairs, where a _data slot fills the rows and
 * the slot of the same name reads one row per run.
 */
#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

#include "tests/ui/window_fixture.h"

using weathergen::testing::MildMonthRow;
using weathergen::testing::TerrainRows;
using weathergen::testing::WindowOnFixture;

namespace {

// The casts are tried in turn, and QAbstractButton covers the push button and the option buttons
// alike. A control of another kind, such as a combo box, gives the marker text, so a comparison
// fails with a readable value.
QString ShownText(const QWidget* control) {
  if (const auto* label = qobject_cast<const QLabel*>(control)) return label->text();
  if (const auto* box = qobject_cast<const QLineEdit*>(control)) return box->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
  if (const auto* report = qobject_cast<const QPlainTextEdit*>(control)) {
    return report->toPlainText();
  }
  return QStringLiteral("<no text>");
}

// The three fixed names begin with A, B and C, so a name such as "Mountains", "Plains" or
// "Seacoast" is fourth both as inserted and in alphabetical order. The tests vary that one name to
// change which controls the window shows.
std::string RowsWithFourth(const char* fourth) {
  return TerrainRows({"Arctic", "Bog", "Cave", fourth}) + MildMonthRow(1, "January");
}

}  // namespace

// Qt Test finds the tests through the private slots, which is why they must stay in that section.
// The type and name in each QFETCH must match a column added by the _data slot, or the run stops
// there.
class WindowLayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void windowIsFixedWithCaptionAndBackColour();
  void controlsAsCreated_data();
  void controlsAsCreated();
  void controlsTakeTheirPlaces_data();
  void controlsTakeTheirPlaces();
  void labelsAreSizedToTheirCaptions_data();
  void labelsAreSizedToTheirCaptions();
  void fontsFallBackToInstalledFaces_data();
  void fontsFallBackToInstalledFaces();
  void inputsBehaveAsTheirKinds();
  void tabWalksTheShownControlsInOrder_data();
  void tabWalksTheShownControlsInOrder();
};

// Qt Test runs this slot ahead of the tests, and a failure here keeps them from running. On a
// screen of another density the pixel figures would not hold.
void WindowLayoutTest::initTestCase() {
  // Every pixel figure below is the twips figure at 96 dpi, 15 twips a pixel.
  QCOMPARE(QGuiApplication::primaryScreen()->logicalDotsPerInch(), 96.0);
}

void WindowLayoutTest::windowIsFixedWithCaptionAndBackColour() {
  WindowOnFixture fixture(RowsWithFourth("Seacoast"));
  QVERIFY(fixture.Load());
  QVERIFY(fixture.ShowAndActivate());
  const weathergen::WeatherWindow& window = fixture.window;

  QCOMPARE(window.objectName(), "frmWeather");
  QCOMPARE(window.windowTitle(), "Vordane Software's Weather Generator");
  QCOMPARE(window.size(), QSize(559, 473));
  // Equal minimum and maximum sizes are what keep the window from being resized, so both are
  // compared as well as the current size.
  QCOMPARE(window.minimumSize(), QSize(559, 473));
  QCOMPARE(window.maximumSize(), QSize(559, 473));
  QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
  QVERIFY(window.windowFlags() & Qt::WindowMinimizeButtonHint);
  QVERIFY(window.windowFlags() & Qt::WindowCloseButtonHint);
  QVERIFY(!window.windowIcon().isNull());

  // Painted, not just set: a spot at the top right that no control covers, and the free corner
  // of an option button, which has the window's back colour too.
  const QImage picture = fixture.window.grab().toImage();
  const QColor back_colour(0xAF, 0xA7, 0x80);
  QCOMPARE(picture.pixelColor(540, 20), back_colour);
  // The button's geometry is relative to its parent, and is used here directly as a position in
  // the window's picture. QRect::right() is the last column inside the rectangle: for a button at
  // 225, 43 sized 64 by 25, right() is 288 and bottom() 67, so the sampled pixel is 287, 66.
  const QRect cold = fixture.Find<QRadioButton>("rb_cold_0")->geometry();
  QCOMPARE(picture.pixelColor(cold.right() - 1, cold.bottom() - 1), back_colour);
}

void WindowLayoutTest::controlsAsCreated_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("hidden");

  QTest::addRow("Label1") << "Label1" << "Latitude:" << false;
  QTest::addRow("ef_latitude") << "ef_latitude" << "40" << false;
  QTest::addRow("st_cold") << "st_cold" << "--------------- Current ---------------" << true;
  QTest::addRow("Label2") << "Label2" << "Terrain:" << false;
  QTest::addRow("st_thousands") << "st_thousands" << "Elevation in 1000's of feet:" << true;
  QTest::addRow("ef_thousands") << "ef_thousands" << "" << true;
  QTest::addRow("rb_cold_0") << "rb_cold_0" << "Cold" << true;
  QTest::addRow("rb_cold_1") << "rb_cold_1" << "Warm" << true;
  QTest::addRow("rb_cold_2") << "rb_cold_2" << "None" << true;
  QTest::addRow("Label3") << "Label3" << "Month:" << false;
  QTest::addRow("Label4") << "Label4" << "Days:" << false;
  QTest::addRow("ef_days") << "ef_days" << "30" << false;
  QTest::addRow("cb_generate") << "cb_generate" << "Generate!" << false;
  QTest::addRow("ef_weather") << "ef_weather" << "" << false;
}

// The window is not loaded, so the rows describe what the constructor alone leaves, with no
// database behind it. The message handler passed in does nothing because no message is under test.
void WindowLayoutTest::controlsAsCreated() {
  QFETCH(QString, name);
  QFETCH(QString, text);
  QFETCH(bool, hidden);

  const weathergen::WeatherWindow window([](QWidget*, const weathergen::UserMessage&) {});
  const auto* control = window.findChild<QWidget*>(name);
  QVERIFY(control != nullptr);
  QCOMPARE(ShownText(control), text);
  // isHidden() reads the control's own flag. isVisible() would be false for the whole table, since
  // the window itself is not shown.
  QCOMPARE(control->isHidden(), hidden);
  // The cast gives null for other kinds of control, so these checks run on the rb_cold rows alone.
  // An exclusive group may start with no button checked, and that is the state expected until a
  // terrain is chosen.
  if (const auto* button = qobject_cast<const QRadioButton*>(control)) {
    QVERIFY(!button->isChecked());
    QVERIFY(button->group() != nullptr && button->group()->exclusive());
    QCOMPARE(button->group()->buttons().size(), 3);
  }
}

// Labels are absent from this table because their size follows their font;
// labelsAreSizedToTheirCaptions() checks their corner instead.
void WindowLayoutTest::controlsTakeTheirPlaces_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("place");

  QTest::addRow("ef_latitude") << "ef_latitude" << QRect(81, 5, 26, 24);
  QTest::addRow("cbx_terrain") << "cbx_terrain" << QRect(73, 38, 132, 24);
  // This box spans x 425 to 522 and overlaps rb_cold_2, which spans 392 to 458 at nearly the same
  // height. The two must therefore not be shown together, and the tab order table has them under
  // different terrains.
  QTest::addRow("ef_thousands") << "ef_thousands" << QRect(425, 37, 98, 24);
  QTest::addRow("rb_cold_0") << "rb_cold_0" << QRect(225, 43, 64, 25);
  QTest::addRow("rb_cold_1") << "rb_cold_1" << QRect(305, 43, 67, 25);
  QTest::addRow("rb_cold_2") << "rb_cold_2" << QRect(392, 43, 67, 25);
  QTest::addRow("cbx_month") << "cbx_month" << QRect(66, 73, 129, 24);
  QTest::addRow("ef_days") << "ef_days" << QRect(263, 73, 39, 24);
  QTest::addRow("cb_generate") << "cb_generate" << QRect(454, 75, 100, 29);
  // The right edge is 8 + 546 = 554, the same as that of cb_generate at 454 + 100. A change to one
  // of them breaks the alignment unless the other follows.
  QTest::addRow("ef_weather") << "ef_weather" << QRect(8, 109, 546, 356);
}

void WindowLayoutTest::controlsTakeTheirPlaces() {
  QFETCH(QString, name);
  QFETCH(QRect, place);

  const weathergen::WeatherWindow window([](QWidget*, const weathergen::UserMessage&) {});
  QCOMPARE(window.findChild<QWidget*>(name)->geometry(), place);
}

void WindowLayoutTest::labelsAreSizedToTheirCaptions_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QPoint>("top_left");

  QTest::addRow("Label1") << "Label1" << QPoint(4, 3);
  QTest::addRow("Label2") << "Label2" << QPoint(6, 37);
  QTest::addRow("st_thousands") << "st_thousands" << QPoint(210, 37);
  QTest::addRow("Label3") << "Label3" << QPoint(8, 73);
  QTest::addRow("Label4") << "Label4" << QPoint(212, 72);
}

void WindowLayoutTest::labelsAreSizedToTheirCaptions() {
  QFETCH(QString, name);
  QFETCH(QPoint, top_left);

  const weathergen::WeatherWindow window([](QWidget*, const weathergen::UserMessage&) {});
  const auto* label = window.findChild<QLabel*>(name);
  QCOMPARE(label->pos(), top_left);
  // The size is compared with the label's own hint and not with a number, because a substitute
  // font changes the width of the caption.
  QCOMPARE(label->size(), label->sizeHint());
  // A label that does not fill its background lets the window's back colour show through.
  QVERIFY(!label->autoFillBackground());
}

// At 96 dpi 14.25 points are 14.25 * 96 / 72 = 19 pixels, and 9.75 points are 13 pixels.
void WindowLayoutTest::fontsFallBackToInstalledFaces_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("family");
  QTest::addColumn<double>("points");
  QTest::addColumn<bool>("bold");

  QTest::addRow("Label1") << "Label1" << "Papyrus ICG" << 14.25 << true;
  QTest::addRow("st_cold") << "st_cold" << "Papyrus ICG" << 14.25 << true;
  QTest::addRow("rb_cold_1") << "rb_cold_1" << "Papyrus ICG" << 14.25 << true;
  QTest::addRow("cb_generate") << "cb_generate" << "Papyrus ICG" << 14.25 << false;
  QTest::addRow("ef_latitude") << "ef_latitude" << "Arial" << 9.75 << false;
  QTest::addRow("cbx_terrain") << "cbx_terrain" << "Arial" << 9.75 << false;
  QTest::addRow("ef_weather") << "ef_weather" << "Arial" << 9.75 << false;
}

void WindowLayoutTest::fontsFallBackToInstalledFaces() {
  QFETCH(QString, name);
  QFETCH(QString, family);
  QFETCH(double, points);
  QFETCH(bool, bold);

  const weathergen::WeatherWindow window([](QWidget*, const weathergen::UserMessage&) {});
  const QFont font = window.findChild<QWidget*>(name)->font();
  // QFont::family() gives back the family that was asked for, even where it is not installed. The
  // face really used comes from QFontInfo further down.
  QCOMPARE(font.family(), family);
  QCOMPARE(font.pointSizeF(), points);
  QCOMPARE(font.bold(), bold);

  // Whatever face draws it is the named one or one of its substitutes, never a stray default.
  const QStringList faces = QStringList{family} + QFont::substitutes(family);
  const QString drawn_by = QFontInfo(font).family();
  QVERIFY2(std::any_of(faces.begin(), faces.end(),
                       [&](const QString& face) {
                         // A prefix is enough, so a face reporting a longer name, such as "Arial
                         // Narrow" for "Arial", is accepted too.
                         return drawn_by.startsWith(face, Qt::CaseInsensitive);
                       }),
           qPrintable(drawn_by + " is not in " + faces.join(", ")));
}

void WindowLayoutTest::inputsBehaveAsTheirKinds() {
  const weathergen::WeatherWindow window([](QWidget*, const weathergen::UserMessage&) {});
  for (const char* name : {"cbx_terrain", "cbx_month"}) {
    QVERIFY2(!window.findChild<QComboBox*>(name)->isEditable(), name);
  }
  const auto* report = window.findChild<QPlainTextEdit*>("ef_weather");
  QVERIFY(!report->isReadOnly());
  // Without wrapping, a long report line runs past the edge, and the horizontal scroll bar is the
  // way to reach its end.
  QCOMPARE(report->lineWrapMode(), QPlainTextEdit::NoWrap);
  QCOMPARE(report->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  QCOMPARE(report->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

  const auto* st_cold = window.findChild<QLabel*>("st_cold");
  QVERIFY(st_cold->alignment() & Qt::AlignHCenter);
  QCOMPARE(st_cold->size(), st_cold->sizeHint());
  // Centred on the place it was given, 3165 to 6945 twips.
  const double centre = st_cold->x() + st_cold->width() / 2.0;
  // The place in pixels is 3165 / 15 = 211 to 6945 / 15 = 463, whose middle is 337. Half a pixel
  // is allowed because a label of odd width cannot sit exactly on it: at x 211 and 251 wide, its
  // centre is 336.5.
  QVERIFY2(std::abs(centre - 337.0) <= 0.5, qPrintable(QStringLiteral("centre at %1").arg(centre)));
}

void WindowLayoutTest::tabWalksTheShownControlsInOrder_data() {
  QTest::addColumn<QString>("fourth_terrain");
  QTest::addColumn<QStringList>("order");

  // These six stops come first whatever the terrain, and a terrain's extra control joins at the
  // end. The order is not that of the screen: ef_days comes last although it sits above
  // ef_weather.
  const QStringList always{"ef_latitude", "cbx_terrain", "cbx_month", "ef_weather", "cb_generate",
                           "ef_days"};
  QTest::addRow("plain terrain") << "Plains" << always;
  QTest::addRow("Mountains") << "Mountains" << always + QStringList{"ef_thousands"};
  // The option buttons are one stop, their selected one; the arrow keys move within them.
  QTest::addRow("Seacoast") << "Seacoast" << always + QStringList{"rb_cold_0"};
}

void WindowLayoutTest::tabWalksTheShownControlsInOrder() {
  QFETCH(QString, fourth_terrain);
  QFETCH(QStringList, order);

  WindowOnFixture fixture(RowsWithFourth(fourth_terrain.toUtf8().constData()));
  QVERIFY(fixture.Load());
  QVERIFY(fixture.ShowAndActivate());

  QStringList walked;
  // The focus is noted before Tab is pressed, so the first entry is the control that has it once
  // the window is active. One step more than the list is long shows the wrap: six stops give seven
  // entries, the seventh being ef_latitude again.
  for (int step = 0; step <= order.size(); ++step) {
    QWidget* focus = QApplication::focusWidget();
    walked << (focus != nullptr ? focus->objectName() : QStringLiteral("<none>"));
    QTest::keyClick(focus != nullptr ? focus : &fixture.window, Qt::Key_Tab);
  }
  // Round the whole way and back to the start.
  QCOMPARE(walked, order + QStringList{order.front()});
}

// QTEST_MAIN supplies main() with a QApplication. The .moc include after it is needed because the
// Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(WindowLayoutTest)
#include "window_layout_test.moc"
