#include "ui/saved_file.h"

#include <QSaveFile>

namespace weathergen {

std::optional<QString> SaveFile(const QString& path, const std::function<bool(QIODevice&)>& write) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  if (!write(file)) {
    file.cancelWriting();
    return file.errorString();
  }
  if (!file.commit()) return file.errorString();
  return std::nullopt;
}

std::optional<QString> SaveFile(const QString& path, const QByteArray& bytes) {
  return SaveFile(path,
                  [&bytes](QIODevice& device) { return device.write(bytes) == bytes.size(); });
}

}  // namespace weathergen
