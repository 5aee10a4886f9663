// The real clock, the clock in use, the manual clock and the calendar.
#include "platform/Clock.h"

#include <charconv>
#include <chrono>
#include <thread>

namespace sys {
namespace {

// Reads the process's steady clock, so the values only grow and a change of the system's time does
// not move them.
class RealClock final : public Clock {
public:
    std::int64_t NowMs() override {
        using namespace std::chrono;
        // The steady clock's epoch is left to the library, which is why only differences between
        // two readings mean anything.
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
    void Sleep(int ms) override {
        if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
};

RealClock g_real;
Clock* g_clock = &g_real;
// When this is empty, CalendarNow follows the system's time.
std::optional<std::time_t> g_pinnedCalendar;

bool IsLeapYear(int year) {
    // The Gregorian rule: a year divisible by 100 is a leap year only if it is also divisible by
    // 400.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Month must be 1..12. ParseDate checks this before calling.
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// The digits of text[at, at + count) as a number; nothing when any is not a digit.
std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t count) {
    int value = 0;
    const char* first = text.data() + at;
    const auto [end, ec] = std::from_chars(first, first + count, value);
    // A sign is refused so that "-1" cannot pass as a number. The end check rejects text where a
    // digit is followed by something else, such as "1x".
    if (ec != std::errc() || end != first + count || *first == '-' || *first == '+') return std::nullopt;
    return value;
}

}  // namespace

Clock& GetClock() {
    return *g_clock;
}

Clock* SetClock(Clock* clock) {
    // Returns nullptr while the real clock is in use, so a ScopedClock that hands it back restores
    // the real clock.
    Clock* previous = g_clock == &g_real ? nullptr : g_clock;
    g_clock = clock ? clock : &g_real;
    return previous;
}

std::int64_t NowMs() {
    return g_clock->NowMs();
}
void Sleep(int ms) {
    g_clock->Sleep(ms);
}

std::time_t CalendarNow() {
    return g_pinnedCalendar ? *g_pinnedCalendar : std::time(nullptr);
}

std::optional<std::time_t> PinCalendar(std::optional<std::time_t> moment) {
    const std::optional<std::time_t> previous = g_pinnedCalendar;
    g_pinnedCalendar = moment;
    return previous;
}

std::time_t LocalNoon(int year, int month, int day) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = 12;
    tm.tm_isdst = -1;  // whatever daylight saving the zone has that day
    return std::mktime(&tm);
}

std::optional<std::time_t> ParseDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    const std::optional<int> year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
    // Four digits cap the year at 9999. The day is checked against its month, so day 29 of month 2
    // passes only in a leap year.
    if (!year || !month || !day || *year < 1970 || *month < 1 || *month > 12 || *day < 1 ||
        *day > DaysInMonth(*year, *month))
        return std::nullopt;
    return LocalNoon(*year, *month, *day);
}

void ManualClock::Sleep(int ms) {
    // Every request is recorded, even 0 or a negative one, but only a positive one moves the
    // clock.
    sleeps_.push_back(ms);
    if (ms > 0) now_ += ms;
}

}  // namespace sys
