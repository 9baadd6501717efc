/*
 * Checks that captions stay readable on the window's own back colour when the desktop uses a dark
 * theme. The dark palette is set on the application before the first window is built, so the
 * windows start from it. Each row names a control and a terrain that makes it visible; the test
 * then measures contrast twice, from the control's palette and from the pixels it draws.
 */
#include "ui/window_palette.h"

#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include "tests/ui/rendered_text.h"
#include "tests/ui/window_fixture.h"

using weathergen::testing::ContrastRatio;
using weathergen::testing::RowsWithFourthTerrain;
using weathergen::testing::WindowOnFixture;

namespace {

const QColor kBackColour(0xAF, 0xA7, 0x80);

// A dark desktop theme: light grey text on near-black.
QPalette DarkPalette() {
  QPalette dark;
  // The Disabled group keeps its default colours, so this palette stands for a theme on enabled
  // controls only.
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    dark.setColor(group, QPalette::Window, QColor(0x35, 0x35, 0x35));
    dark.setColor(group, QPalette::WindowText, QColor(0xD3, 0xD3, 0xD3));
    dark.setColor(group, QPalette::Base, QColor(0x2A, 0x2A, 0x2A));
    dark.setColor(group, QPalette::Text, QColor(0xE0, 0xE0, 0xE0));
    dark.setColor(group, QPalette::Button, QColor(0x35, 0x35, 0x35));
    dark.setColor(group, QPalette::ButtonText, QColor(0xD3, 0xD3, 0xD3));
  }
  return dark;
}

// The pixel of `area` that stands out most from the back colour: the core of the caption's
// strokes.
double StrongestContrast(const QImage& picture, const QRect& area) {
  // 1.0 is the lowest ratio two colours can have. It is also the result when the area lies outside
  // the picture, which then fails the caller's limit of 4.5.
  double strongest = 1.0;
  // Clipping keeps pixelColor() within the image. The loops use <= because bottom() and right() of
  // a QRect are themselves inside it.
  const QRect inside = area & picture.rect();
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) {
      strongest = std::max(strongest, ContrastRatio(picture.pixelColor(x, y), kBackColour));
    }
  }
  return strongest;
}

}  // namespace

class WindowPaletteTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void captionsKeepTheirContrastUnderADarkTheme_data();
  void captionsKeepTheirContrastUnderADarkTheme();
};

void WindowPaletteTest::initTestCase() { QApplication::setPalette(DarkPalette()); }

void WindowPaletteTest::captionsKeepTheirContrastUnderADarkTheme_data() {
  QTest::addColumn<QString>("fourth_terrain");
  QTest::addColumn<QString>("name");

  for (const char* label : {"Label1", "Label2", "Label3", "Label4"}) {
    QTest::addRow("%s", label) << "Plains" << label;
  }
  QTest::addRow("st_thousands") << "Mountains"
                                << "st_thousands";
  // These controls belong to the seacoast choice, and the test requires its control to be visible.
  for (const char* current : {"st_cold", "rb_cold_0", "rb_cold_1", "rb_cold_2"}) {
    QTest::addRow("%s", current) << "Seacoast" << current;
  }
}

// WCAG AA asks 4.5:1 of text against its background: both as the palette says and as drawn.
void WindowPaletteTest::captionsKeepTheirContrastUnderADarkTheme() {
  QFETCH(QString, fourth_terrain);
  QFETCH(QString, name);

  WindowOnFixture fixture(RowsWithFourthTerrain(fourth_terrain));
  QVERIFY(fixture.Load());
  QVERIFY(fixture.ShowAndActivate());
  auto* control = fixture.Find<QWidget>(name.toUtf8().constData());
  QVERIFY(control != nullptr && control->isVisible());

  QCOMPARE(control->palette().color(QPalette::Window), kBackColour);
  // The role is asked of the control because the text colour's role depends on its kind and
  // settings. If the theme's D3D3D3 text came through on AFA780, the ratio would be only about
  // 1.6:1.
  const QColor caption = control->palette().color(control->foregroundRole());
  QVERIFY2(ContrastRatio(caption, kBackColour) >= 4.5, qPrintable(caption.name()));

  QRect text_area = control->rect();
  // The area is narrowed to the button's contents, leaving out its round indicator. Otherwise a
  // dark ring or dot could pass for a readable caption.
  if (auto* button = qobject_cast<QRadioButton*>(control)) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    text_area = button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
  }
  // Grabbing just the control's rectangle puts its top left corner at 0, 0 of the picture, so
  // text_area, in the control's own coordinates, fits without an offset.
  const double drawn =
      StrongestContrast(fixture.window.grab(control->geometry()).toImage(), text_area);
  QVERIFY2(drawn >= 4.5, qPrintable(QStringLiteral("caption drawn at %1:1").arg(drawn)));
}

QTEST_MAIN(WindowPaletteTest)
#include "window_palette_test.moc"
