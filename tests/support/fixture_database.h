#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace weathergen::testing {

/// A folder of its own under the system's temporary folder, removed when it goes.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

/// A fresh SQLite file in its own temporary folder, made from a few lines of SQL; removed with
/// its folder when the fixture goes.
class FixtureDatabase {
 public:
  explicit FixtureDatabase(std::string_view sql);

  const std::filesystem::path& folder() const { return folder_.path(); }
  std::string path() const { return (folder_.path() / "VRD_Wthr.mdb").string(); }

  /// Runs more SQL on the file (to break a requirement after the fact).
  void Execute(std::string_view sql) const;

 private:
  TemporaryFolder folder_;
};

/// The whole bytes of a file, to show that nothing wrote to it.
std::string FileBytes(const std::filesystem::path& path);

/// How many entries a folder holds, to show that nothing was left beside a file.
std::size_t EntryCount(const std::filesystem::path& folder);

}  // namespace weathergen::testing
