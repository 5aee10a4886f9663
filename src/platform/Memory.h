// The process's heap settings.
#pragma once

namespace sys {

// The game builds and drops league-sized arrays (up to a few megabytes) at every phase of a season.
// By default the C library serves each such array from fresh pages and hands freed memory at the
// heap's top back to the system, so every page is faulted in again by the next phase. Called first
// thing in main: arrays up to 32 MB then come from the heap, and up to 64 MB of freed memory stays
// with the process for the next phase.
void KeepFreedMemory();

}  // namespace sys
