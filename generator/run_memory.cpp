#include "generator/run_memory.h"

#include <cstdint>
#include <cstdlib>  // defines __GLIBC__ where the C library is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace weathergen {

void KeepFreedMemoryForNextRun() {
#if defined(__GLIBC__)
  // Blocks as large as a 32,767-day run's come from the heap, not from mappings of their own
  // (32 MiB is the most glibc takes), and the heap is trimmed only beyond what such a run holds.
  // Fixed values also stop glibc from moving the bounds itself as blocks come and go.
  constexpr int kLargestHeapBlock = 32 << 20;
  mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
  mallopt(M_TRIM_THRESHOLD, 2 * kLargestHeapBlock);
#endif
}

void PreferHugePages(void* buffer, std::size_t size) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
  constexpr std::uintptr_t kPage = 4096;
  if (size < kHugePage) return;
  // From the page the buffer starts in: a block of its own size comes from a mapping of its own,
  // which starts a few bytes before it, and the kernel takes huge pages only for whole 2 MiB
  // spans of an advised range. Advice changes no byte of what it covers.
  const auto start = reinterpret_cast<std::uintptr_t>(buffer);
  const std::uintptr_t first = start & ~(kPage - 1);
  const std::uintptr_t end = (start + size) & ~(kPage - 1);
  madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
#else
  (void)buffer;
  (void)size;
#endif
}

}  // namespace weathergen
