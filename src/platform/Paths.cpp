// Finding the install and universe folders from the command line, the environment and the program's place.
#include "platform/Paths.h"

#include <cstdlib>
#include <system_error>

namespace sys {
namespace fs = std::filesystem;

namespace {

// An environment variable that is set and not empty (an empty value counts as unset, as the XDG
// rules have it for their variables).
std::optional<std::string> NonEmpty(const Environment& env, std::string_view name) {
    if (!env) return std::nullopt;
    std::optional<std::string> value = env(name);
    if (!value || value->empty()) return std::nullopt;
    return value;
}

}  // namespace

Environment ProcessEnvironment() {
    return [](std::string_view name) -> std::optional<std::string> {
        const char* value = std::getenv(std::string(name).c_str());
        if (!value) return std::nullopt;
        return std::string(value);
    };
}

fs::path ExecutablePath() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe;
}

std::vector<std::string> Arguments(int argc, const char* const* argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i] ? argv[i] : "");
    return args;
}

std::optional<std::string> OptionValue(const std::vector<std::string>& args, std::string_view name) {
    std::optional<std::string> value;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        if (arg == name) {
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
    if (auto option = OptionValue(args, kInstallDirOption)) return fs::path(*option);
    if (auto variable = NonEmpty(env, kInstallDirVariable)) return fs::path(*variable);
    if (executable.empty() || !executable.has_parent_path()) return {};
    return (executable.parent_path() / kInstallBesideExecutable).lexically_normal();
}

fs::path FindUniverseFolder(const std::vector<std::string>& args, const Environment& env) {
    if (auto option = OptionValue(args, kUniverseDirOption)) return fs::path(*option);
    if (auto variable = NonEmpty(env, kUniverseDirVariable)) return fs::path(*variable);
    if (auto dataHome = NonEmpty(env, "XDG_DATA_HOME"); dataHome && fs::path(*dataHome).is_absolute())
        return fs::path(*dataHome) / kUniverseBelowDataHome;
    if (auto home = NonEmpty(env, "HOME")) return fs::path(*home) / ".local/share" / kUniverseBelowDataHome;
    return {};
}

StartupPaths FindStartupPaths(const std::vector<std::string>& args, const Environment& env,
                              const fs::path& executable) {
    return {FindInstallFolder(args, env, executable), FindUniverseFolder(args, env)};
}

}  // namespace sys
