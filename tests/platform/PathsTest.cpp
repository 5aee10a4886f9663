// Finding the install and universe folders from the command line, the environment and the program's place.
#include <gtest/gtest.h>

#include <map>

#include "platform/Paths.h"

namespace {

namespace fs = std::filesystem;

// Env turns a fixed map into an environment lookup. The lambda takes the map by move, so each
// case's variables live as long as the returned function. Any name missing from the map reads as
// unset (nullopt). A name mapped to "" comes back as an empty string, and the cases expect the
// finders to treat that as unset too.
sys::Environment Env(std::map<std::string, std::string> vars) {
    return [vars = std::move(vars)](std::string_view name) -> std::optional<std::string> {
        auto it = vars.find(std::string(name));
        if (it == vars.end()) return std::nullopt;
        return it->second;
    };
}

// With this executable the cases expect the default install folder /opt/tw/share/turfwright, that
// is share/turfwright under the parent of the executable's bin folder.
const fs::path kExe = "/opt/tw/bin/turfwright";

// The cases fix the order of choice. The last --install-dir option wins, then
// TURFWRIGHT_INSTALL_DIR, then the folder beside the executable. A trailing --install-dir with no
// value gives an empty path even when the variable is set. An empty executable path with nothing
// else also gives an empty path. Only the exact option name counts.
TEST(Paths, InstallFolderChoice) {
    struct Case {
        const char* what;
        std::vector<std::string> args;
        std::map<std::string, std::string> env;
        fs::path exe;
        fs::path expected;
    };
    const Case cases[] = {
        {"beside the executable", {}, {}, kExe, "/opt/tw/share/turfwright"},
        {"option with a separate value", {"--install-dir", "/data/tw"}, {}, kExe, "/data/tw"},
        {"option with =", {"-x", "--install-dir=/data/tw2"}, {}, kExe, "/data/tw2"},
        {"the last option wins", {"--install-dir=/a", "--install-dir", "/b"}, {}, kExe, "/b"},
        {"environment", {}, {{"TURFWRIGHT_INSTALL_DIR", "/env/tw"}}, kExe, "/env/tw"},
        {"option before environment",
         {"--install-dir=/opt"},
         {{"TURFWRIGHT_INSTALL_DIR", "/env/tw"}},
         kExe,
         "/opt"},
        {"an empty variable counts as unset",
         {},
         {{"TURFWRIGHT_INSTALL_DIR", ""}},
         kExe,
         "/opt/tw/share/turfwright"},
        {"an option without its value names nothing",
         {"--install-dir"},
         {{"TURFWRIGHT_INSTALL_DIR", "/e"}},
         kExe,
         ""},
        {"nothing at all", {}, {}, fs::path(), ""},
        {"a similar option is not ours", {"--install-directory=/x"}, {}, kExe, "/opt/tw/share/turfwright"},
    };
    // Every case gets a fresh environment, and its label is streamed so a failure names the case
    // that broke.
    for (const Case& c : cases)
        EXPECT_EQ(sys::FindInstallFolder(c.args, Env(c.env), c.exe), c.expected) << c.what;
}

// The universe folder is chosen in this order: --universe-dir, then TURFWRIGHT_UNIVERSE_DIR, then
// an absolute XDG_DATA_HOME plus turfwright/universe, then HOME plus
// .local/share/turfwright/universe. With none of them the result is empty.
TEST(Paths, UniverseFolderChoice) {
    struct Case {
        const char* what;
        std::vector<std::string> args;
        std::map<std::string, std::string> env;
        fs::path expected;
    };
    const Case cases[] = {
        {"below HOME", {}, {{"HOME", "/home/pat"}}, "/home/pat/.local/share/turfwright/universe"},
        {"below XDG_DATA_HOME",
         {},
         {{"HOME", "/home/pat"}, {"XDG_DATA_HOME", "/xdg"}},
         "/xdg/turfwright/universe"},
        {"a relative XDG_DATA_HOME is ignored",
         {},
         {{"HOME", "/home/pat"}, {"XDG_DATA_HOME", "rel"}},
         "/home/pat/.local/share/turfwright/universe"},
        {"environment", {}, {{"HOME", "/h"}, {"TURFWRIGHT_UNIVERSE_DIR", "/u"}}, "/u"},
        {"option", {"--universe-dir=/o"}, {{"TURFWRIGHT_UNIVERSE_DIR", "/u"}}, "/o"},
        {"nothing at all", {}, {}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(sys::FindUniverseFolder(c.args, Env(c.env)), c.expected) << c.what;
}

TEST(Paths, ArgumentsLeaveOutTheProgramName) {
    const char* argv[] = {"turfwright", "--install-dir", "/x", "--universe-dir=/u"};
    // Arguments drops argv[0], so four entries leave three. The option with a separate value and
    // the option with = both survive the conversion.
    const std::vector<std::string> args = sys::Arguments(4, argv);
    ASSERT_EQ(args.size(), 3u);
    // FindStartupPaths fills both folders from the same argument list; with an empty environment,
    // both values here come from the options alone.
    sys::StartupPaths p = sys::FindStartupPaths(args, Env({}), kExe);
    EXPECT_EQ(p.installFolder, "/x");
    EXPECT_EQ(p.universeFolder, "/u");
}

}  // namespace
