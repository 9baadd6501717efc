#include "generator/run_memory.h"

#include <cstdlib>  // defines __GLIBC__ where the C library is glibc

#if defined(__GLIBC__)
#include <malloc.h>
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

}  // namespace weathergen
