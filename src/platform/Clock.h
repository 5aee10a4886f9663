// The clocks the program reads and sleeps on: the steady one, replaceable by a manual clock in tests,
// and the calendar, which the driver and tests pin to a day of their choosing.
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string_view>
#include <vector>

namespace sys {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds on a steady scale (only differences mean anything).
    virtual std::int64_t NowMs() = 0;
    // Pauses the calling thread.
    virtual void Sleep(int ms) = 0;
};

// The clock in use: the real one unless a test installed another.
Clock& GetClock();
// Installs a clock (not owned) and returns the previous one; nullptr restores the real clock.
Clock* SetClock(Clock* clock);

std::int64_t NowMs();
// Pauses the program for ms milliseconds (nothing for 0 or less).
void Sleep(int ms);

// Installs a clock for the life of this object.
class ScopedClock {
public:
    explicit ScopedClock(Clock& clock) : previous_(SetClock(&clock)) {}
    ~ScopedClock() { SetClock(previous_); }
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

private:
    Clock* previous_;
};

// A clock that moves only when told to; sleeping advances it at once and is recorded.
class ManualClock : public Clock {
public:
    std::int64_t NowMs() override { return now_; }
    void Sleep(int ms) override;
    void Advance(std::int64_t ms) { now_ += ms; }
    void SetNow(std::int64_t ms) { now_ = ms; }
    const std::vector<int>& Sleeps() const { return sleeps_; }

private:
    std::int64_t now_ = 0;
    std::vector<int> sleeps_;
};

// The calendar: the moment (seconds since 1970) the program dates things by. It is the system's time
// unless pinned. The GM records' dates, the description Save As proposes and the seed of an unseeded
// generator are read through it, so that a run pinned to one moment writes the same files on any day.
std::time_t CalendarNow();
// Pins the calendar at a moment (nothing: it follows the system's time again). Returns the previous pin.
std::optional<std::time_t> PinCalendar(std::optional<std::time_t> moment);

// Noon, local time, of a date (month 1..12): its date is the same in every time zone.
std::time_t LocalNoon(int year, int month, int day);
// A date written "YYYY-MM-DD" (years 1970 to 9999), as its local noon; nothing when the text is no such
// date.
std::optional<std::time_t> ParseDate(std::string_view text);

// Pins the calendar for the life of this object.
class ScopedCalendar {
public:
    explicit ScopedCalendar(std::time_t moment) : previous_(PinCalendar(moment)) {}
    ~ScopedCalendar() { PinCalendar(previous_); }
    ScopedCalendar(const ScopedCalendar&) = delete;
    ScopedCalendar& operator=(const ScopedCalendar&) = delete;

private:
    std::optional<std::time_t> previous_;
};

}  // namespace sys
