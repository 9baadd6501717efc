#pragma once

#include <functional>

class QKeyEvent;
class QWidget;

namespace weathergen {

/// F5, Ctrl+Return and Ctrl+Enter anywhere in the window that holds `form` call `generate`.
void AddGenerateShortcuts(QWidget& form, const std::function<void()>& generate);

/// Whether `event` is Return or Enter without Ctrl, Alt or Meta: in a text box or list the key
/// that presses the form's button.
bool IsReturnKey(const QKeyEvent& event);

}  // namespace weathergen
