// The entry point of a fuzz target. In the fuzz build each target file is its own libFuzzer program
// and TURF_FUZZ_TARGET opens LLVMFuzzerTestOneInput; in the replay build (TURF_FUZZ_REPLAY) every
// target file is linked into one test program, so each entry gets its own name and registers itself
// under the target's name, which is also the name of its corpus folder.
#pragma once

#include <cstddef>
#include <cstdint>

namespace turf::fuzz {
using Entry = int (*)(const std::uint8_t* data, std::size_t size);
// Defined by the replay program.
bool RegisterTarget(const char* name, Entry entry);
}  // namespace turf::fuzz

#ifdef TURF_FUZZ_REPLAY
#define TURF_FUZZ_TARGET(name)                                               \
    static int FuzzEntry_##name(const std::uint8_t* data, std::size_t size); \
    [[maybe_unused]] static const bool kFuzzRegistered_##name =              \
        ::turf::fuzz::RegisterTarget(#name, FuzzEntry_##name);               \
    static int FuzzEntry_##name(const std::uint8_t* data, std::size_t size)
#else
#define TURF_FUZZ_TARGET(name) \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
#endif
