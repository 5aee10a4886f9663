// Finding the install folder (the shipped data) and the universe folder (saved games) at start-up.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sys {

// The command-line options and environment variables that name the two folders.
inline constexpr std::string_view kInstallDirOption = "--install-dir";
inline constexpr std::string_view kUniverseDirOption = "--universe-dir";
inline constexpr std::string_view kInstallDirVariable = "TURFWRIGHT_INSTALL_DIR";
inline constexpr std::string_view kUniverseDirVariable = "TURFWRIGHT_UNIVERSE_DIR";

// The shipped data lies beside the program: <prefix>/bin/turfwright and <prefix>/share/turfwright.
inline constexpr std::string_view kInstallBesideExecutable = "../share/turfwright";
// Below the user's data folder ($XDG_DATA_HOME, or ~/.local/share).
inline constexpr std::string_view kUniverseBelowDataHome = "turfwright/universe";

// Looks up an environment variable; nullopt when it is not set.
using Environment = std::function<std::optional<std::string>(std::string_view name)>;

// The process's own environment.
Environment ProcessEnvironment();
// The running program's file (from /proc/self/exe); empty when it cannot be found.
std::filesystem::path ExecutablePath();
// argv without the program name.
std::vector<std::string> Arguments(int argc, const char* const* argv);

// The value of an option given as "--name value" or "--name=value"; the last one given wins. An
// option at the end of the line without a value gives an empty text. nullopt when it is not given.
std::optional<std::string> OptionValue(const std::vector<std::string>& args, std::string_view name);

// The install folder: --install-dir, else $TURFWRIGHT_INSTALL_DIR, else ../share/turfwright beside
// the executable's folder. Empty when none of them names a folder. Whether the folder exists is for
// the start-up to find out.
std::filesystem::path FindInstallFolder(const std::vector<std::string>& args, const Environment& env,
                                        const std::filesystem::path& executable);

// The universe folder: --universe-dir, else $TURFWRIGHT_UNIVERSE_DIR, else
// $XDG_DATA_HOME/turfwright/universe (an absolute XDG_DATA_HOME only), else
// $HOME/.local/share/turfwright/universe. Empty when none of them names a folder.
std::filesystem::path FindUniverseFolder(const std::vector<std::string>& args, const Environment& env);

struct StartupPaths {
    std::filesystem::path installFolder;   // empty: not found
    std::filesystem::path universeFolder;  // empty: not found
};

StartupPaths FindStartupPaths(const std::vector<std::string>& args, const Environment& env,
                              const std::filesystem::path& executable);

// ---- the program's command line ---------------------------------------------------------------------

inline constexpr std::string_view kHelpOption = "--help";
inline constexpr std::string_view kShortHelpOption = "-h";
inline constexpr std::string_view kVersionOption = "--version";

// What the command line asks for. It is read before Qt starts, so that --help, --version and a
// mistake need no display. Qt's own options (-platform, -style, ... with one dash or two) are left
// for Qt, with their values.
struct CommandLine {
    enum class Action { Run, Help, Version, Wrong };
    Action action = Action::Run;
    std::string problem;  // Wrong: what is wrong, e.g. "unknown option --fast"
};

// Reads the arguments (without the program name) from the left; the first --help or -h, --version or
// mistake decides. Mistakes: an option the program does not know, an argument that is no option, a
// folder option without a folder (at the end of the line, or "--install-dir=").
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// The usage text: the options and the environment variables, ending with a newline.
std::string Usage();

}  // namespace sys
