// The current host and the quiet default host.
#include "platform/Host.h"

#include <cstdlib>

namespace ui {
namespace {

class QuietHost final : public Host {
public:
    int MessageBox(std::string_view, std::string_view, unsigned style) override {
        return (style & kMbButtonMask) == MbYesNo ? IdYes : IdOk;
    }
    [[noreturn]] void EndProgram(int exitCode) override { throw ProgramExit(exitCode); }
};

QuietHost g_quiet;
Host* g_host = &g_quiet;

}  // namespace

Host& GetHost() { return *g_host; }

Host* SetHost(Host* host) {
    Host* previous = g_host == &g_quiet ? nullptr : g_host;
    g_host = host ? host : &g_quiet;
    return previous;
}

int MessageBox(std::string_view text, std::string_view caption, unsigned style) {
    return g_host->MessageBox(text, caption, style);
}

void EndProgram(int exitCode) {
    g_host->EndProgram(exitCode);
    std::abort();  // a host's EndProgram never returns
}

}  // namespace ui
