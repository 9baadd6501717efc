#include "ui/user_message.h"

#include <QMessageBox>
#include <QWidget>

namespace weathergen {

MessageSink MessageBoxSink() {
  return [](QWidget* parent, const UserMessage& message) {
    // A window not shown yet (start-up failures) makes a poor parent: the box would centre on it.
    QWidget* owner = parent != nullptr && parent->isVisible() ? parent : nullptr;
    const QString title = parent != nullptr ? parent->windowTitle() : QString();
    QMessageBox box(
        message.kind == UserMessage::Kind::kError ? QMessageBox::Critical : QMessageBox::NoIcon,
        title, message.text, QMessageBox::Ok, owner);
    box.exec();
  };
}

}  // namespace weathergen
