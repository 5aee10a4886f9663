// The process's heap settings.
#pragma once

namespace sys {

// The game builds and drops league-sized arrays (up to a few megabytes) at every phase of a season.
// By default the C library serves each such array from fresh pages and hands freed memory at the
// heap's top back to the system, so every page is faulted in again by the next phase. Called first
// thing in main: arrays up to 32 MB then come from the heap, and up to 64 MB of freed memory stays
// with the process for the next phase.
void KeepFreedMemory();

// The start-up fills some megabytes of fresh heap: the font lists, the pictures, the stretched
// background and the windows' buffers. Each 4 KB page costs a fault when it is first written, and a
// fault is slow (on a virtual machine very slow); heap advised for huge pages takes one fault per
// 2 MB. Called at the start of the program, after KeepFreedMemory: the heap grows once by `bytes`,
// that part is advised for huge pages, and the heap then grows as before. Where the system gives no
// huge pages, or the C library is not glibc, this changes nothing.
void GrowHeapInHugePages(int bytes);

}  // namespace sys
