#include "tests/ui/window_fixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "tests/support/step_harness.h"

namespace weathergen::testing {

std::string TerrainRows(const QStringList& terrains) {
  std::string rows;
  for (const QString& terrain : terrains) {
    rows += "INSERT INTO TERRAIN_EFFECTS VALUES ('" + terrain.toStdString() + "', '0', 0, '0');\n";
  }
  return rows;
}

std::string MildMonthRow(int month, const std::string& name) {
  return "INSERT INTO BASELINE VALUES (" + std::to_string(month) + ", '" + name +
         "', 70, 1, 5, 1, 5, 40, 80, 0, 99, 0);\n";
}

std::string RowsWithFourthTerrain(const QString& fourth) {
  return TerrainRows({"Arctic", "Bog", "Cave", fourth}) + MildMonthRow(1, "January");
}

WindowOnFixture::WindowOnFixture(const std::string& rows)
    : database(SchemaSql() + rows), window([this](QWidget*, const UserMessage& message) {
        messages.push_back(
            {message, QApplication::overrideCursor() != nullptr &&
                          QApplication::overrideCursor()->shape() == Qt::WaitCursor});
      }) {}

bool WindowOnFixture::Load() { return window.Load(database.folder().string()); }

bool WindowOnFixture::ShowAndActivate() {
  window.show();
  window.activateWindow();
  return QTest::qWaitForWindowActive(&window);
}

void PickEntry(const QWidget& root, const char* list, const QString& entry) {
  auto* combo = root.findChild<QComboBox*>(QString::fromUtf8(list));
  const int index = combo->findText(entry);
  QVERIFY2(index >= 0, qPrintable("no entry " + entry));
  combo->showPopup();
  QAbstractItemView* view = combo->view();
  QVERIFY(QTest::qWaitForWindowExposed(view->window()));
  const QModelIndex item = view->model()->index(index, 0);
  view->scrollTo(item);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
  QTRY_VERIFY(!view->isVisible());
  QCOMPARE(combo->currentText(), entry);
}

void TypeText(const QWidget& root, const char* box, const QString& text) {
  auto* edit = root.findChild<QLineEdit*>(QString::fromUtf8(box));
  edit->setFocus();
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
  QTest::keyClicks(edit, text);
}

void WindowOnFixture::Pick(const char* list, const QString& entry) {
  PickEntry(window, list, entry);
}

void WindowOnFixture::TypeInto(const char* box, const QString& text) {
  TypeText(window, box, text);
}

void WindowOnFixture::ClickGenerate() {
  QTest::mouseClick(Find<QPushButton>("cb_generate"), Qt::LeftButton);
}

}  // namespace weathergen::testing
