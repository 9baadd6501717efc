#include "ui/window_keyboard.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace weathergen {

void AddGenerateShortcuts(QWidget& form, const std::function<void()>& generate) {
  // A window shortcut works as well when the form is the central widget of a main window.
  const QKeySequence sequences[] = {
      QKeySequence(Qt::Key_F5), QKeySequence(Qt::ControlModifier | Qt::Key_Return),
      QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Enter)};
  for (const QKeySequence& keys : sequences) {
    auto* shortcut = new QShortcut(keys, &form);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, &form, generate);
  }
}

bool IsReturnKey(const QKeyEvent& event) {
  const Qt::KeyboardModifiers others =
      event.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
  return (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) &&
         others == Qt::NoModifier;
}

}  // namespace weathergen
