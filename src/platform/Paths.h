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

}  // namespace sys
