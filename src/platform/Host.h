// The host: decides how modal things run (message boxes, ending the program, and later dialogs).
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace ui {

// Message-box styles and answers keep the classic values, so that stored scripts and control ids
// (OK is 1, Cancel is 2) read the same everywhere.
enum MessageStyle : unsigned {
    MbOk = 0x0000,
    MbOkCancel = 0x0001,
    MbYesNo = 0x0004,
    MbIconError = 0x0010,
    MbIconQuestion = 0x0020,
    MbIconWarning = 0x0030,
    MbIconInformation = 0x0040,
};
inline constexpr unsigned kMbButtonMask = 0x000F;
inline constexpr unsigned kMbIconMask = 0x00F0;

enum DialogResult : int { IdOk = 1, IdCancel = 2, IdYes = 6, IdNo = 7 };

// Thrown by a host that turns "end the program" into something a test or a tool can catch.
struct ProgramExit : std::runtime_error {
    explicit ProgramExit(int code) : std::runtime_error("program ended with code " + std::to_string(code)), code(code) {}
    int code;
};

class Host {
public:
    virtual ~Host() = default;
    // Shows a message box without owner window and returns the answer (IdOk, IdYes, IdNo, ...).
    virtual int MessageBox(std::string_view text, std::string_view caption, unsigned style) = 0;
    // Ends the program with the exit code. Never returns.
    [[noreturn]] virtual void EndProgram(int exitCode) = 0;
};

// The host every part of the game reaches the user through. There is always one: until a real
// host is installed it is a quiet host that answers OK/Yes and throws ProgramExit.
Host& GetHost();
// Installs a host (not owned) and returns the previous one; nullptr restores the quiet host.
Host* SetHost(Host* host);

// Installs a host for the life of this object.
class ScopedHost {
public:
    explicit ScopedHost(Host& host) : previous_(SetHost(&host)) {}
    ~ScopedHost() { SetHost(previous_); }
    ScopedHost(const ScopedHost&) = delete;
    ScopedHost& operator=(const ScopedHost&) = delete;

private:
    Host* previous_;
};

// Shorthands through the current host.
int MessageBox(std::string_view text, std::string_view caption, unsigned style);
[[noreturn]] void EndProgram(int exitCode);

}  // namespace ui
