// The process's heap settings.
#include "platform/Memory.h"

#include <cstdlib>  // names the C library (__GLIBC__)

#include <cstdint>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__) && defined(__GLIBC__)
#include <sys/mman.h>
#include <unistd.h>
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

void GrowHeapInHugePages(int bytes) {
#if defined(__linux__) && defined(__GLIBC__) && defined(MADV_HUGEPAGE)
    constexpr int kDefaultTopPad = 128 << 10;
    constexpr std::uintptr_t kPage = 4096;
    const auto before = reinterpret_cast<std::uintptr_t>(sbrk(0));
    mallopt(M_TOP_PAD, bytes);
    // More than the heap's top has free, and below KeepFreedMemory's mapping threshold, so it is
    // served from the heap, which grows by the top pad; freed, it stays under the trim threshold.
    void* volatile probe = std::malloc(static_cast<std::size_t>(bytes) / 32);
    std::free(probe);
    mallopt(M_TOP_PAD, kDefaultTopPad);
    const auto after = reinterpret_cast<std::uintptr_t>(sbrk(0));
    const std::uintptr_t from = (before + kPage - 1) & ~(kPage - 1);
    if (before != static_cast<std::uintptr_t>(-1) && after > from)
        madvise(reinterpret_cast<void*>(from), after - from, MADV_HUGEPAGE);
#else
    (void)bytes;
#endif
}

}  // namespace sys
