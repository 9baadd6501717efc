#include "export/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <string>
#include <system_error>

namespace weathergen {
namespace {

[[noreturn]] void Fail(int error, const std::string& what) {
  throw std::system_error(error, std::generic_category(), what);
}

std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

// A name of its own beside the target, hidden, made unique by the process, a counter and the
// clock; created with O_EXCL, so that an existing file is never taken over.
int CreateTemporary(const std::filesystem::path& path, std::filesystem::path& temporary) {
  static std::atomic<unsigned> counter = 0;
  const std::filesystem::path folder = path.parent_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    temporary =
        folder / ("." + path.filename().string() + "." + std::to_string(getpid()) + "." +
                  std::to_string(counter++) + "." + std::to_string(ticks % 1000000) + ".tmp");
    // 0666 under the umask, as any new file of the user's.
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// The rename itself lasts only once the folder's entry is on disk; a folder that cannot be
// synced (some file systems refuse) leaves the file written all the same.
void SyncFolder(const std::filesystem::path& folder) {
  const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
  std::filesystem::path temporary;
  const int fd = CreateTemporary(path, temporary);
  if (fd < 0) Fail(errno, "cannot create a temporary file beside " + Quoted(path));

  // A file replaced keeps the permissions it had.
  struct stat old_file {};
  if (stat(path.c_str(), &old_file) == 0 && S_ISREG(old_file.st_mode)) {
    fchmod(fd, old_file.st_mode & 07777);
  }
  const bool written = WriteAll(fd, bytes) && fsync(fd) == 0;
  const int write_error = errno;
  if (close(fd) != 0 || !written) {
    const int error = written ? errno : write_error;
    unlink(temporary.c_str());
    Fail(error, "cannot write " + Quoted(path));
  }
  if (rename(temporary.c_str(), path.c_str()) != 0) {
    const int error = errno;
    unlink(temporary.c_str());
    Fail(error, "cannot replace " + Quoted(path));
  }
  SyncFolder(path.parent_path());
}

}  // namespace weathergen
