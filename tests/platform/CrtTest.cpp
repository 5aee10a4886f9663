// The run-time pieces: the generator's sequence, itoa, atoi, ctime, the calendar and ASCII case rules.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "platform/Clock.h"
#include "platform/Crt.h"

namespace {

TEST(Crt, RandSequenceForSeedOne) {
    // After seeding with 1, the generator must produce exactly this sequence.
    sys::Srand(1);
    const int expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464};
    for (int e : expected) EXPECT_EQ(sys::Rand(), e);
}

TEST(Crt, RandStaysInRange) {
    // Checks a long run of draws against the range bounds.
    sys::Srand(12345);
    for (int i = 0; i < 100000; ++i) {
        int r = sys::Rand();
        ASSERT_GE(r, 0);
        ASSERT_LE(r, sys::kRandMax);
    }
}

TEST(Crt, ScopedSourceReplacesAndRestores) {
    sys::Srand(1);
    {
        int next = 7;
        // While the scoped source lives, Rand returns its values instead of the generator's.
        sys::ScopedRandSource source([&] { return next++; });
        EXPECT_EQ(sys::Rand(), 7);
        EXPECT_EQ(sys::Rand(), 8);
    }
    // 41 is the first value after seeding with 1, so the generator's state was not touched by the
    // draws from the scoped source.
    EXPECT_EQ(sys::Rand(), 41);
}

TEST(Crt, Itoa) {
    struct Case {
        int value;
        int radix;
        const char* text;
    };
    const Case cases[] = {
        {0, 10, "0"},
        {12345, 10, "12345"},
        {-42, 10, "-42"},
        {2147483647, 10, "2147483647"},
        {-2147483647 - 1, 10, "-2147483648"},
        {255, 16, "ff"},
        {-1, 16, "ffffffff"},
        {5, 2, "101"},
    };
    for (const Case& c : cases) EXPECT_EQ(sys::Itoa(c.value, c.radix), c.text) << c.value;
}

TEST(Crt, Atoi) {
    struct Case {
        const char* text;
        int value;
    };
    const Case cases[] = {
        {"42", 42},
        {"  -17xyz", -17},
        {"+8", 8},
        {"", 0},
        {"abc", 0},
        {"\t\n 9", 9},
        {"99999999999", 2147483647},
        {"-99999999999", -2147483647 - 1},
        {"-2147483648", -2147483647 - 1},
    };
    for (const Case& c : cases) EXPECT_EQ(sys::Atoi(c.text), c.value) << c.text;
}

TEST(Crt, CTimeHasTheClassicShape) {
    // 2 January 1980, 02:03:55 in local time.
    std::tm tm{};
    tm.tm_year = 80;
    tm.tm_mon = 0;
    tm.tm_mday = 2;
    tm.tm_hour = 2;
    tm.tm_min = 3;
    tm.tm_sec = 55;
    // A negative tm_isdst lets mktime decide whether daylight saving applies.
    tm.tm_isdst = -1;
    std::time_t t = std::mktime(&tm);
    // The day of the month is padded to two digits, and the line ends with a newline.
    EXPECT_EQ(sys::CTime(t), "Wed Jan 02 02:03:55 1980\n");
}

// Sets the time zone for the life of this object (POSIX rules, which need no zone files).
class ScopedZone {
public:
    explicit ScopedZone(const char* zone) {
        // previous_ stays empty when TZ was unset, so the destructor unsets it again rather than
        // setting it to some value.
        if (const char* tz = std::getenv("TZ")) previous_ = tz;
        Set(zone);
    }
    ~ScopedZone() { Set(previous_ ? previous_->c_str() : nullptr); }

private:
    static void Set(const char* zone) {
        if (zone)
            setenv("TZ", zone, 1);
        else
            unsetenv("TZ");
        // tzset makes the C library reread TZ; local-time conversions would otherwise keep the old
        // zone.
        tzset();
    }
    std::optional<std::string> previous_;
};

TEST(Calendar, ADateIsReadBackAsThatDayInEveryZone) {
    // The zones cover offsets of 14 hours on either side of UTC and a zone with daylight saving.
    for (const char* zone : {"UTC0", "<+14>-14", "<-12>+12", "CET-1CEST,M3.5.0,M10.5.0/3"}) {
        const ScopedZone tz(zone);
        const std::optional<std::time_t> moment = sys::ParseDate("2027-03-01");
        ASSERT_TRUE(moment) << zone;
        // A parsed date comes back as local noon of that day.
        EXPECT_EQ(sys::CTime(*moment), "Mon Mar 01 12:00:00 2027\n") << zone;
        // 2038 lies after the point where a signed 32-bit time_t overflows.
        EXPECT_EQ(sys::CTime(sys::LocalNoon(2038, 2, 1)), "Mon Feb 01 12:00:00 2038\n") << zone;
        // In the CET rule, 29 March 2026 is the last Sunday of March, the day clocks change, and
        // it still reads back at noon.
        EXPECT_EQ(sys::CTime(*sys::ParseDate("2026-03-29")), "Sun Mar 29 12:00:00 2026\n") << zone;
    }
    // Each of these is refused: a one-digit month, 29 February in the non-leap year 2027, month
    // 13, a date before 1970, 31 April, a wrong separator, a sign, a trailing space and a
    // non-digit.
    for (const char* bad : {"", "2027-3-01", "2027-02-29", "2028-13-01", "1969-12-31", "2027-04-31",
                            "2027/03/01", "+027-03-01", "2027-03-01 ", "2027-0a-01"})
        EXPECT_FALSE(sys::ParseDate(bad)) << bad;
    EXPECT_TRUE(sys::ParseDate("2028-02-29"));
}

TEST(Calendar, APinnedCalendarReadsItsMomentUntilUnpinned) {
    const std::time_t pinned = sys::LocalNoon(1998, 9, 1);
    {
        const sys::ScopedCalendar calendar(pinned);
        EXPECT_EQ(sys::CalendarNow(), pinned);
        {
            // Pins nest: the inner one applies while it lives, and then the outer pin reads again.
            const sys::ScopedCalendar inner(pinned + 86400);
            EXPECT_EQ(sys::CalendarNow(), pinned + 86400);
        }
        EXPECT_EQ(sys::CalendarNow(), pinned);
    }
    // Once unpinned, CalendarNow follows real time, so it must fall between two reads of time.
    const std::time_t before = std::time(nullptr);
    const std::time_t now = sys::CalendarNow();
    EXPECT_GE(now, before);
    EXPECT_LE(now, std::time(nullptr));
}

TEST(Crt, AsciiCaseRules) {
    // A byte above 0x7F passes through upper-casing unchanged.
    EXPECT_EQ(sys::ToUpperAscii("New York 49ers \xe9"), "NEW YORK 49ERS \xe9");
    EXPECT_EQ(sys::CompareNoCase("Dallas", "DALLAS"), 0);
    EXPECT_LT(sys::CompareNoCase("abc", "ABD"), 0);
    // When one text is a prefix of the other, the longer one sorts after.
    EXPECT_GT(sys::CompareNoCase("abcd", "ABC"), 0);
    // Lower-casing both sides puts '_' (0x5F) before letters, as _stricmp does.
    EXPECT_LT(sys::CompareNoCase("_", "a"), 0);
    EXPECT_LT(sys::CompareNoCase("_", "A"), 0);
}

}  // namespace
