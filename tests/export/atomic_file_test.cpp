#include "export/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <system_error>

#include "tests/support/fixture_database.h"

namespace weathergen {
namespace {

using testing::EntryCount;
using testing::FileBytes;
using testing::TemporaryFolder;

void WriteOld(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

TEST(AtomicFile, WritesANewFileWithNothingBesideIt) {
  TemporaryFolder folder;
  const auto path = folder.path() / "report.json";
  const std::string bytes = std::string("line\r\n\0binary", 13);
  WriteFileAtomically(path, bytes);
  EXPECT_EQ(FileBytes(path), bytes);
  EXPECT_EQ(EntryCount(folder.path()), 1u);

  WriteFileAtomically(folder.path() / "empty.csv", "");
  EXPECT_EQ(FileBytes(folder.path() / "empty.csv"), "");
}

TEST(AtomicFile, ReplacesAnOldFileKeepingItsPermissions) {
  TemporaryFolder folder;
  const auto path = folder.path() / "report.txt";
  WriteOld(path, "an old report that is longer than the new one");
  ASSERT_EQ(chmod(path.c_str(), 0640), 0);
  WriteFileAtomically(path, "new");
  EXPECT_EQ(FileBytes(path), "new");
  struct stat status {};
  ASSERT_EQ(stat(path.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0640u);
  EXPECT_EQ(EntryCount(folder.path()), 1u);
}

TEST(AtomicFile, FailureLeavesWhatWasThereAndSaysWhy) {
  TemporaryFolder folder;
  const auto missing_folder = folder.path() / "no such folder" / "report.csv";
  const auto onto_folder = folder.path() / "a folder";
  std::filesystem::create_directory(onto_folder);
  WriteOld(onto_folder / "inside", "kept");

  struct Case {
    const char* name;
    std::filesystem::path path;
  };
  for (const Case& c :
       {Case{"folder missing", missing_folder}, Case{"onto a folder", onto_folder}}) {
    try {
      WriteFileAtomically(c.path, "bytes");
      ADD_FAILURE() << c.name << ": no error";
    } catch (const std::system_error& error) {
      EXPECT_NE(std::string(error.what()).find(c.path.string()), std::string::npos)
          << c.name << ": " << error.what();
    }
  }
  EXPECT_FALSE(std::filesystem::exists(missing_folder.parent_path()));
  EXPECT_EQ(FileBytes(onto_folder / "inside"), "kept");
  // Only the folder written onto: no temporary file is left behind.
  EXPECT_EQ(EntryCount(folder.path()), 1u);
}

// A write cut short (here by a file-size limit, as a full disk would) removes the temporary file
// and leaves the old one as it was.
TEST(AtomicFile, ShortWriteKeepsTheOldFile) {
  TemporaryFolder folder;
  const auto path = folder.path() / "report.txt";
  WriteOld(path, "old");
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto old_handler = signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 1024;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  bool thrown = false;
  try {
    WriteFileAtomically(path, std::string(64 * 1024, 'x'));
  } catch (const std::system_error& error) {
    thrown = true;
    EXPECT_EQ(error.code(), std::errc::file_too_large) << error.what();
  }
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, old_handler);
  EXPECT_TRUE(thrown);
  EXPECT_EQ(FileBytes(path), "old");
  EXPECT_EQ(EntryCount(folder.path()), 1u);
}

}  // namespace
}  // namespace weathergen
