#pragma once

namespace weathergen {

/// Keeps the memory that a run frees for the next run of the same process. glibc otherwise hands
/// the large blocks of a long run (its report, its records) back to the kernel as they are freed,
/// and the next run has every one of their pages faulted in again, which costs a long run more
/// than all its lookups. A program calls it once, at its start.
void KeepFreedMemoryForNextRun();

}  // namespace weathergen
