// Finding the install and universe folders from the command line, the environment and the program's place.
#include "platform/Paths.h"

#include <algorithm>
#include <cstdlib>
#include <span>
#include <system_error>

namespace sys {
namespace fs = std::filesystem;

namespace {

// An environment variable that is set and not empty (an empty value counts as unset, as the XDG
// rules have it for their variables).
std::optional<std::string> NonEmpty(const Environment& env, std::string_view name) {
    // An empty Environment counts as one with no variables set.
    if (!env) return std::nullopt;
    std::optional<std::string> value = env(name);
    if (!value || value->empty()) return std::nullopt;
    return value;
}

}  // namespace

Environment ProcessEnvironment() {
    return [](std::string_view name) -> std::optional<std::string> {
        // getenv needs a zero-terminated name, so the view is copied into a string.
        const char* value = std::getenv(std::string(name).c_str());
        if (!value) return std::nullopt;
        return std::string(value);
    };
}

fs::path ExecutablePath() {
    std::error_code ec;
    // This link exists only under Linux's /proc; anywhere it fails, ec is set and the result is an
    // empty path.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe;
}

std::vector<std::string> Arguments(int argc, const char* const* argv) {
    std::vector<std::string> args;
    // A null argv entry becomes an empty string, so the positions of the others are kept.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i] ? argv[i] : "");
    return args;
}

// The scan never stops early, so a later occurrence overwrites an earlier one: {"--x", "a",
// "--x=b"} gives "b".
std::optional<std::string> OptionValue(const std::vector<std::string>& args, std::string_view name) {
    std::optional<std::string> value;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        if (arg == name) {
            // The value is taken even when it looks like an option, and ++i keeps it from being
            // examined as one; "--x" as the last argument gives "".
            value = i + 1 < args.size() ? args[++i] : std::string();
        } else if (arg.size() > name.size() && arg.substr(0, name.size()) == name &&
                   arg[name.size()] == '=') {
            value = std::string(arg.substr(name.size() + 1));
        }
    }
    return value;
}

fs::path FindInstallFolder(const std::vector<std::string>& args, const Environment& env,
                           const fs::path& executable) {
    // A given option wins even when its value is empty, which yields an empty path;
    // ParseCommandLine rejects that case.
    if (auto option = OptionValue(args, kInstallDirOption)) return fs::path(*option);
    if (auto variable = NonEmpty(env, kInstallDirVariable)) return fs::path(*variable);
    // A bare name such as "turfwright" has no parent folder to start from.
    if (executable.empty() || !executable.has_parent_path()) return {};
    // /usr/bin/turfwright gives /usr/bin/../share/turfwright, which normalizes to
    // /usr/share/turfwright. Normalizing is purely textual and follows no symlinks.
    return (executable.parent_path() / kInstallBesideExecutable).lexically_normal();
}

fs::path FindUniverseFolder(const std::vector<std::string>& args, const Environment& env) {
    if (auto option = OptionValue(args, kUniverseDirOption)) return fs::path(*option);
    if (auto variable = NonEmpty(env, kUniverseDirVariable)) return fs::path(*variable);
    // A relative XDG_DATA_HOME is skipped and the lookup falls through to HOME.
    // XDG_DATA_HOME=/data gives /data/turfwright/universe.
    if (auto dataHome = NonEmpty(env, "XDG_DATA_HOME"); dataHome && fs::path(*dataHome).is_absolute())
        return fs::path(*dataHome) / kUniverseBelowDataHome;
    // HOME=/home/a gives /home/a/.local/share/turfwright/universe.
    if (auto home = NonEmpty(env, "HOME")) return fs::path(*home) / ".local/share" / kUniverseBelowDataHome;
    return {};
}

StartupPaths FindStartupPaths(const std::vector<std::string>& args, const Environment& env,
                              const fs::path& executable) {
    // The two folders are looked up independently, so either one can be empty while the other is
    // found.
    return {FindInstallFolder(args, env, executable), FindUniverseFolder(args, env)};
}

namespace {

// Qt's own command-line options, as QGuiApplication and QApplication take them out of argv: the ones
// followed by a value, and the ones that stand alone.
constexpr std::string_view kQtOptionsWithValue[] = {"platform",
                                                    "platformpluginpath",
                                                    "platformtheme",
                                                    "plugin",
                                                    "qwindowgeometry",
                                                    "geometry",
                                                    "qwindowicon",
                                                    "icon",
                                                    "qwindowtitle",
                                                    "title",
                                                    "session",
                                                    "display",
                                                    "name",
                                                    "style",
                                                    "stylesheet"};
// These options take no value.
constexpr std::string_view kQtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync", "testability"};

bool Contains(std::span<const std::string_view> list, std::string_view word) {
    return std::find(list.begin(), list.end(), word) != list.end();
}

// How many arguments a Qt option at args[i] takes up (itself and its value); 0 when it is not Qt's.
std::size_t QtOptionLength(const std::vector<std::string>& args, std::size_t i) {
    std::string_view word = args[i];
    if (word.size() < 2 || word[0] != '-') return 0;
    // One dash and two dashes are accepted alike, so "-style" and "--style" both reach the same
    // name.
    word.remove_prefix(word.substr(0, 2) == "--" ? 2 : 1);
    const std::size_t equals = word.find('=');
    const std::string_view name = word.substr(0, equals);
    // It is counted as a single argument, since its value can only follow the '='.
    if (name == "qmljsdebugger") return 1;  // only as -qmljsdebugger=...
    // A flag given with "=value" is not Qt's, so "-reverse=x" returns 0 and is reported as an
    // unknown option.
    if (Contains(kQtFlags, name)) return equals == std::string_view::npos ? 1 : 0;
    if (!Contains(kQtOptionsWithValue, name)) return 0;
    if (equals != std::string_view::npos) return 1;
    // "-style fusion" takes 2 arguments, "--style=fusion" takes 1, and "-style" at the end of the
    // line takes 1.
    return i + 1 < args.size() ? 2 : 1;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    using Action = CommandLine::Action;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == kHelpOption || arg == kShortHelpOption) return {Action::Help, {}};
        if (arg == kVersionOption) return {Action::Version, {}};
        bool folderOption = false;
        // Folder options are recognized with the same two spellings OptionValue reads, so the two
        // functions agree on which argument holds the folder.
        for (std::string_view option : {kInstallDirOption, kUniverseDirOption}) {
            std::string_view value;
            if (arg == option) {
                if (i + 1 == args.size())
                    return {Action::Wrong, "option " + std::string(option) + " needs a folder"};
                // The next argument is taken as the folder whatever it looks like: "--install-dir
                // --help" names a folder called "--help" and does not ask for help.
                value = args[++i];
            } else if (arg.starts_with(option) && arg.size() > option.size() && arg[option.size()] == '=') {
                value = arg.substr(option.size() + 1);
            } else {
                continue;
            }
            // "--install-dir=" and an empty following argument are both refused here.
            if (value.empty()) return {Action::Wrong, "option " + std::string(option) + " needs a folder"};
            folderOption = true;
            break;
        }
        if (folderOption) continue;
        if (const std::size_t length = QtOptionLength(args, i)) {
            // Together with the loop's ++i, this steps past the option's value.
            i += length - 1;
            continue;
        }
        // A lone "-" is not an option and so falls through to the next line.
        if (arg.starts_with('-') && arg.size() > 1)
            return {Action::Wrong, "unknown option " + std::string(arg)};
        // The program takes no plain arguments, so the first one ends the parse.
        return {Action::Wrong, "unexpected argument \"" + std::string(arg) + "\""};
    }
    return {Action::Run, {}};
}

std::string Usage() {
    auto line = [](std::string_view left, std::string_view right) {
        std::string text = "  " + std::string(left);
        // The option column is padded to 27 characters, with at least two spaces after it. An
        // empty left side gives 27 spaces, so continuation lines line up. "
        // TURFWRIGHT_UNIVERSE_DIR" is 25 characters and still gets its two spaces, reaching 27.
        text.resize(std::max<std::size_t>(text.size() + 2, 27), ' ');
        return text + std::string(right) + "\n";
    };
    const std::string install = std::string(kInstallDirOption) + " DIR";
    const std::string universe = std::string(kUniverseDirOption) + " DIR";
    const std::string help = std::string(kShortHelpOption) + ", " + std::string(kHelpOption);
    // The help text names the options and variables through their constants, so renaming one
    // updates the text as well.
    return "Usage: turfwright [OPTION]...\n"
           "Turfwright, an American-football general-manager game.\n"
           "\n"
           "Options:\n" +
           line(install, "the install folder with the shipped data") +
           line("", "(default: " + std::string(kInstallBesideExecutable) + " from the program's folder)") +
           line(universe, "the universe folder, where games are saved") +
           line("", "(default: $XDG_DATA_HOME/" + std::string(kUniverseBelowDataHome) + ",") +
           line("", " or ~/.local/share/" + std::string(kUniverseBelowDataHome) + ")") +
           line(help, "print this help and exit") + line(kVersionOption, "print the version and exit") +
           "\n"
           "Environment:\n" +
           line(kInstallDirVariable,
                "the install folder, when " + std::string(kInstallDirOption) + " is not given") +
           line(kUniverseDirVariable,
                "the universe folder, when " + std::string(kUniverseDirOption) + " is not given") +
           "\n"
           "Qt's own options, such as -platform NAME or -style NAME, are passed on to Qt.\n";
}

}  // namespace sys
