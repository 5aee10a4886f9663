// The C run-time pieces whose results the game depends on, with their 32-bit Windows behaviour.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <string_view>

namespace sys {

// The largest value Rand() returns, as on the target C library.
inline constexpr int kRandMax = 32767;

namespace detail {
// The generator's state, kept in the header so that Rand, which a game calls some 7,000 times,
// compiles into its callers rather than costing a call each time.
struct RandState {
    std::uint32_t state = 1;
    std::uint64_t rawDraws = 0;              // raw values given since the program started
    std::function<int()>* source = nullptr;  // a ScopedRandSource's, while one lives
};
inline RandState g_rand;
// A raw value of the installed source (out of line: only tests and the playoff seeding use one).
int SourcedRand();
}  // namespace detail

// The classic linear congruential generator: state = state * 214013 + 2531011,
// result = (state >> 16) & 0x7FFF. Srand(1) gives 41, 18467, 6334, 26500, ...
void Srand(std::uint32_t seed);
inline int Rand() {
    detail::RandState& r = detail::g_rand;
    ++r.rawDraws;
    if (r.source) [[unlikely]]
        return detail::SourcedRand();
    r.state = r.state * 214013u + 2531011u;
    return static_cast<int>((r.state >> 16) & 0x7FFF);
}
// How many raw values Rand has given since the program started (for benchmarks).
inline std::uint64_t RawDrawCount() {
    return detail::g_rand.rawDraws;
}

// Seeds the generator from the clock the first time it is called in a run, unless a seed was
// already set with Srand (tests and benchmarks fix theirs). Games played within one second then
// still draw different numbers, because the generator is never reseeded.
void SeedFromClockOnce();

// Replaces the generator's raw values with another source while it lives: tests script them, and the
// playoff seeding draws its tie-breaks from a generator of its own, leaving the shared one as it is.
class ScopedRandSource {
public:
    explicit ScopedRandSource(std::function<int()> source);
    ~ScopedRandSource();
    ScopedRandSource(const ScopedRandSource&) = delete;
    ScopedRandSource& operator=(const ScopedRandSource&) = delete;

private:
    std::function<int()> source_;
    std::function<int()>* previous_;
};

// itoa: digits of value in radix 2..36, lower-case letters; a negative value in radix 10 gets a
// minus sign, in any other radix it is written as its unsigned 32-bit pattern.
std::string Itoa(std::int32_t value, int radix = 10);

// atoi: skips leading white space, takes an optional sign and the decimal digits that follow;
// anything else ends the number. Values beyond the int range are clamped to it.
std::int32_t Atoi(std::string_view text);

// The ctime text of a moment in local time: "Wed Jan 02 02:03:55 1980\n" (English names, the day
// of the month in two digits).
std::string CTime(std::time_t moment);

// ASCII case rules: only 'a'..'z' and 'A'..'Z' change case.
char ToUpperAscii(char c);
char ToLowerAscii(char c);
std::string ToUpperAscii(std::string_view text);
// Case-insensitive comparison as _stricmp does it (both sides lower-cased): <0, 0 or >0.
int CompareNoCase(std::string_view a, std::string_view b);

}  // namespace sys
