// The real clock, the clock in use and the manual clock.
#include "platform/Clock.h"

#include <chrono>
#include <thread>

namespace sys {
namespace {

class RealClock final : public Clock {
public:
    std::int64_t NowMs() override {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
    void Sleep(int ms) override {
        if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
};

RealClock g_real;
Clock* g_clock = &g_real;

}  // namespace

Clock& GetClock() {
    return *g_clock;
}

Clock* SetClock(Clock* clock) {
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

void ManualClock::Sleep(int ms) {
    sleeps_.push_back(ms);
    if (ms > 0) now_ += ms;
}

}  // namespace sys
