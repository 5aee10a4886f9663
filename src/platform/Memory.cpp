// The process's heap settings.
#include "platform/Memory.h"

#include <cstdlib>  // names the C library (__GLIBC__)

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace sys {

void KeepFreedMemory() {
#if defined(__GLIBC__)
    constexpr int kHeapArrayBytes = 32 << 20;
    constexpr int kKeptFreeBytes = 64 << 20;
    mallopt(M_MMAP_THRESHOLD, kHeapArrayBytes);
    mallopt(M_TRIM_THRESHOLD, kKeptFreeBytes);
#endif
}

}  // namespace sys
