// The C run-time pieces with their 32-bit Windows behaviour.
#include "platform/Crt.h"

#include <climits>
#include <cstdio>

#include "platform/Clock.h"

namespace sys {
namespace {
// Set by every Srand call, so that SeedFromClockOnce seeds from the clock only while no seed has
// been set in this run.
bool g_seeded = false;
}  // namespace

void Srand(std::uint32_t seed) {
    // Neither rawDraws nor an installed source is touched: while a ScopedRandSource lives, the new
    // seed only shapes the values drawn after it goes.
    detail::g_rand.state = seed;
    g_seeded = true;
}

int detail::SourcedRand() {
    // The mask keeps scripted values in 0..kRandMax, as the generator's own are: a source giving
    // 40000 yields 40000 & 32767 = 7232.
    return (*g_rand.source)() & kRandMax;
}

void SeedFromClockOnce() {
    if (!g_seeded) Srand(static_cast<std::uint32_t>(CalendarNow()));
}

ScopedRandSource::ScopedRandSource(std::function<int()> source)
    : source_(std::move(source)), previous_(detail::g_rand.source) {
    detail::g_rand.source = &source_;
}

ScopedRandSource::~ScopedRandSource() {
    detail::g_rand.source = previous_;
}

std::string Itoa(std::int32_t value, int radix) {
    if (radix < 2 || radix > 36) return {};
    bool negative = radix == 10 && value < 0;
    // Negating in unsigned arithmetic handles INT_MIN (0u - 0x80000000 = 2147483648) without
    // signed overflow. In radix 16, -5 is not negated and prints as "fffffffb".
    std::uint32_t u = negative ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
    // Radix 2 needs at most 32 digits, so 40 bytes always suffice.
    char buf[40];
    int n = 0;
    do {
        unsigned digit = u % static_cast<unsigned>(radix);
        buf[n++] = static_cast<char>(digit < 10 ? '0' + digit : 'a' + digit - 10);
        u /= static_cast<unsigned>(radix);
    } while (u != 0);
    std::string out;
    if (negative) out.push_back('-');
    while (n > 0) out.push_back(buf[--n]);
    return out;
}

std::int32_t Atoi(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long v = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        v = v * 10 + (text[i] - '0');
        // Stopping past INT_MAX + 1 keeps a long run of digits from overflowing v, while still
        // letting "-2147483648" come out as INT_MIN.
        if (v > static_cast<long long>(INT_MAX) + 1) break;
    }
    if (negative) v = -v;
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<std::int32_t>(v);
}

std::string CTime(std::time_t moment) {
    static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::tm tm{};
    localtime_r(&moment, &tm);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s %s %02d %02d:%02d:%02d %d\n", kDays[tm.tm_wday % 7],
                  kMonths[tm.tm_mon % 12], tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, tm.tm_year + 1900);
    return buf;
}

char ToUpperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
char ToLowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string ToUpperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = ToUpperAscii(c);
    return out;
}

int CompareNoCase(std::string_view a, std::string_view b) {
    std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Both sides are lower-cased and then compared as unsigned bytes: "ABC" against "abd"
        // gives 'c' - 'd' = -1.
        int ca = static_cast<unsigned char>(ToLowerAscii(a[i]));
        int cb = static_cast<unsigned char>(ToLowerAscii(b[i]));
        if (ca != cb) return ca - cb;
    }
    if (a.size() == b.size()) return 0;
    // Once the common prefix matches, the shorter text sorts first, with -1 or 1 rather than a
    // character difference.
    return a.size() < b.size() ? -1 : 1;
}

}  // namespace sys
