#pragma once

#include <QString>
#include <functional>
#include <optional>

class QIODevice;

namespace weathergen {

/// Writes the file at `path` through QSaveFile: `write` fills the device and says whether it
/// succeeded; only then does the file replace what `path` held. The error text when it failed.
std::optional<QString> SaveFile(const QString& path, const std::function<bool(QIODevice&)>& write);

/// SaveFile with `bytes` as the whole content.
std::optional<QString> SaveFile(const QString& path, const QByteArray& bytes);

}  // namespace weathergen
