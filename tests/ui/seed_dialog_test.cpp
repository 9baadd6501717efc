#include "ui/seed_dialog.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <optional>

Q_DECLARE_METATYPE(std::optional<std::uint32_t>)

class SeedDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void seedTexts_data();
  void seedTexts();
  void dialogGivesTheTypedSeed();
  void dialogOffersOkOnlyForASeed();
  void cancelGivesNoSeed();
};

void SeedDialogTest::seedTexts_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<std::optional<std::uint32_t>>("seed");

  using Seed = std::optional<std::uint32_t>;
  QTest::addRow("zero") << "0" << Seed(0);
  QTest::addRow("largest") << "4294967295" << Seed(4294967295u);
  QTest::addRow("blanks around") << "  42 " << Seed(42);
  QTest::addRow("leading zeros") << "007" << Seed(7);
  QTest::addRow("one past the largest") << "4294967296" << Seed();
  QTest::addRow("far too large") << "99999999999999999999999" << Seed();
  QTest::addRow("empty") << "" << Seed();
  QTest::addRow("negative") << "-1" << Seed();
  QTest::addRow("plus sign") << "+1" << Seed();
  QTest::addRow("decimal") << "1.5" << Seed();
  QTest::addRow("blank inside") << "4 2" << Seed();
  QTest::addRow("hexadecimal") << "0x10" << Seed();
  QTest::addRow("Arabic-Indic digits") << QString::fromUtf8("\u0664\u0662") << Seed();
}

void SeedDialogTest::seedTexts() {
  QFETCH(QString, text);
  QFETCH(std::optional<std::uint32_t>, seed);
  QCOMPARE(weathergen::SeedFromText(text), seed);
}

namespace {

// Once the dialog is up, `answer` works it; the dialog then must have been closed.
std::optional<std::uint32_t> AskAndAnswer(std::uint32_t suggested,
                                          const std::function<void(QDialog&)>& answer) {
  bool answered = false;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    QVERIFY(dialog != nullptr);
    answer(*dialog);
    answered = true;
    if (dialog->isVisible()) dialog->reject();
  });
  const std::optional<std::uint32_t> seed = weathergen::AskSeed(nullptr, suggested);
  [&] { QVERIFY(answered); }();
  return seed;
}

QPushButton* OkButton(QDialog& dialog) {
  return dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
}

}  // namespace

void SeedDialogTest::dialogGivesTheTypedSeed() {
  const auto seed = AskAndAnswer(17, [](QDialog& dialog) {
    auto* box = dialog.findChild<QLineEdit*>("seed_box");
    QCOMPARE(box->text(), "17");
    QTest::keyClicks(box, "3000000000");  // replaces the suggestion, which starts selected
    QTest::mouseClick(OkButton(dialog), Qt::LeftButton);
  });
  QCOMPARE(seed, std::optional<std::uint32_t>(3000000000u));
}

void SeedDialogTest::dialogOffersOkOnlyForASeed() {
  const auto seed = AskAndAnswer(0, [](QDialog& dialog) {
    auto* box = dialog.findChild<QLineEdit*>("seed_box");
    box->setText("4294967296");
    QVERIFY(!OkButton(dialog)->isEnabled());
    QTest::keyClick(box, Qt::Key_Return);  // the default button does nothing while disabled
    QVERIFY(dialog.isVisible());
    box->setText("4294967295");
    QVERIFY(OkButton(dialog)->isEnabled());
    QTest::keyClick(box, Qt::Key_Return);
  });
  QCOMPARE(seed, std::optional<std::uint32_t>(4294967295u));
}

void SeedDialogTest::cancelGivesNoSeed() {
  const auto seed = AskAndAnswer(5, [](QDialog& dialog) {
    QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel),
                      Qt::LeftButton);
  });
  QCOMPARE(seed, std::nullopt);
}

QTEST_MAIN(SeedDialogTest)
#include "seed_dialog_test.moc"
