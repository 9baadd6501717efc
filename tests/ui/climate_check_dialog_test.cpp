#include "ui/climate_check_dialog.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using weathergen::ClimateCheckDialog;
using weathergen::ClimateProblem;
using weathergen::ClimateProblems;

namespace {

const ClimateProblems kProblems = {
    {ClimateProblem::Severity::kError, "PRECIP_EFFECTS", "Hail", "precipitation", "no row"},
    {ClimateProblem::Severity::kNote, "SPECIAL", "Moor", "terrain_type", "no rows"},
};

}  // namespace

class ClimateCheckDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void showsTheListReadOnlyAndCopiesIt();
  void showsTheReasonAboveTheList();
  void anEmptyListSaysSo();
};

void ClimateCheckDialogTest::showsTheListReadOnlyAndCopiesIt() {
  ClimateCheckDialog dialog("/maps/world.mdb", kProblems);
  auto* list = dialog.findChild<QPlainTextEdit*>("climate_problems");
  QVERIFY(list != nullptr);
  QVERIFY(list->isReadOnly());
  const QString expected =
      "PRECIP_EFFECTS Hail: precipitation: no row\n"
      "SPECIAL Moor: terrain_type: no rows\n"
      "/maps/world.mdb: 1 error, 1 note";
  QCOMPARE(list->toPlainText(), expected);
  QVERIFY(dialog.findChild<QLabel*>("climate_check_reason") == nullptr);

  QGuiApplication::clipboard()->setText("something else");
  QTest::mouseClick(dialog.findChild<QPushButton*>("copy_problems"), Qt::LeftButton);
  QCOMPARE(QGuiApplication::clipboard()->text(), expected);
}

void ClimateCheckDialogTest::showsTheReasonAboveTheList() {
  ClimateCheckDialog dialog("/maps/world.mdb", kProblems, "The window keeps its database.");
  auto* reason = dialog.findChild<QLabel*>("climate_check_reason");
  QVERIFY(reason != nullptr);
  QCOMPARE(reason->text(), "The window keeps its database.");
}

void ClimateCheckDialogTest::anEmptyListSaysSo() {
  ClimateCheckDialog dialog("/maps/world.mdb", {});
  QCOMPARE(dialog.findChild<QPlainTextEdit*>("climate_problems")->toPlainText(),
           "/maps/world.mdb: no problems");
}

QTEST_MAIN(ClimateCheckDialogTest)
#include "climate_check_dialog_test.moc"
