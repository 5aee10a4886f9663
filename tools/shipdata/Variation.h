// A deterministic stream of numbers for the shipped data: the same numbers on every machine and build.
#pragma once

#include <cstdint>

namespace shipdata {

// SplitMix64: tiny, well mixed, and fully specified here, so no library version can change the data.
class Variation {
public:
    explicit Variation(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // A whole number in lo..hi, both included.
    int Range(int lo, int hi) {
        return lo + static_cast<int>(Next() % static_cast<std::uint64_t>(hi - lo + 1));
    }

private:
    std::uint64_t state_;
};

}  // namespace shipdata
