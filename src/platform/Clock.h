// The clock the program reads and sleeps on, replaceable by a manual clock in tests.
#pragma once

#include <cstdint>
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

}  // namespace sys
