#pragma once

#include <cstddef>

namespace weathergen {

/// Keeps the memory that a run frees for the next run of the same process. glibc otherwise hands
/// the large blocks of a long run (its report, its records) back to the kernel as they are freed,
/// and the next run has every one of their pages faulted in again, which costs a long run more
/// than all its lookups. A program calls it once, at its start.
void KeepFreedMemoryForNextRun();

/// Asks the kernel to back a large buffer (a long run's report) with huge pages where it can:
/// a few faults then fill it instead of one for every 4 KiB written. Changes nothing elsewhere.
void PreferHugePages(void* buffer, std::size_t size);

}  // namespace weathergen
