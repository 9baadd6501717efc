#pragma once

#include <QString>
#include <functional>
#include <memory>

class QMessageBox;
class QWidget;

namespace weathergen {

/// A modal message with an OK button: a plain notice (no icon) or an error report.
struct UserMessage {
  enum class Kind { kNotice, kError };
  Kind kind = Kind::kNotice;
  QString text;
  QString informative;  ///< a second line saying what to fix; empty when there is none
};

/// Where the window sends its messages; it returns once the user has dismissed the message.
using MessageSink = std::function<void(QWidget* parent, const UserMessage& message)>;

/// The box that shows `message`, titled with the caption of `parent` and wide enough for it.
std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* parent, const UserMessage& message);

/// The sink of the real program: a modal QMessageBox titled with the window's caption.
MessageSink MessageBoxSink();

}  // namespace weathergen
