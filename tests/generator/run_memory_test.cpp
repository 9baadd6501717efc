#include "generator/run_memory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WEATHERGEN_OWN_ALLOCATOR 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define WEATHERGEN_OWN_ALLOCATOR 1
#endif

namespace weathergen {
namespace {

// A block the size of a long run's report, freed, stays with the process for the next run
// instead of going back to the kernel.
TEST(RunMemory, FreedLongRunBlockIsKeptForTheNextRun) {
#if !defined(__GLIBC__) || defined(WEATHERGEN_OWN_ALLOCATOR)
  GTEST_SKIP() << "glibc's allocator is not the one in use";
#else
  KeepFreedMemoryForNextRun();
  constexpr std::size_t kReportBytes = std::size_t{8} << 20;
  const std::size_t free_before = mallinfo2().fordblks;
  {
    auto report = std::make_unique<char[]>(kReportBytes);
    // Touched, as a report is written.
    for (std::size_t at = 0; at < kReportBytes; at += 4096) report[at] = 'x';
    EXPECT_EQ(mallinfo2().hblks, 0U) << "the block has a mapping of its own";
  }
  EXPECT_GE(mallinfo2().fordblks, free_before + kReportBytes);
#endif
}

}  // namespace
}  // namespace weathergen
