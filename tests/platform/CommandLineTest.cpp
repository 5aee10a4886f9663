// The program's command line: what it asks for, what it gets wrong, and the usage text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Paths.h"

namespace {

using Action = sys::CommandLine::Action;

TEST(CommandLine, WhatTheArgumentsAskFor) {
    struct Case {
        std::vector<std::string> args;
        Action action;
        std::string problem;
    };
    const Case cases[] = {
        {{}, Action::Run, ""},
        {{"--install-dir", "/opt/tw", "--universe-dir=/home/pat/games"}, Action::Run, ""},
        {{"--help"}, Action::Help, ""},
        {{"-h"}, Action::Help, ""},
        {{"--version"}, Action::Version, ""},
        {{"--universe-dir", "/u", "--version", "--help"}, Action::Version, ""},
        // A folder option takes the next argument whatever it looks like.
        {{"--install-dir", "--help"}, Action::Run, ""},
        // Qt's own options, with one dash or two, with their values.
        {{"-platform", "offscreen", "-style=fusion", "--reverse", "-qmljsdebugger=port:3768"},
         Action::Run,
         ""},
        {{"--platform", "offscreen", "--install-dir", "/opt/tw"}, Action::Run, ""},
        {{"-platform"}, Action::Run, ""},  // Qt's to complain about
        // Mistakes; the first thing on the line that decides wins.
        {{"--bogus"}, Action::Wrong, "unknown option --bogus"},
        {{"--bogus", "--help"}, Action::Wrong, "unknown option --bogus"},
        {{"--help", "--bogus"}, Action::Help, ""},
        {{"--install-dirx=/a"}, Action::Wrong, "unknown option --install-dirx=/a"},
        {{"-reverse=1"}, Action::Wrong, "unknown option -reverse=1"},
        {{"-v"}, Action::Wrong, "unknown option -v"},
        {{"--install-dir"}, Action::Wrong, "option --install-dir needs a folder"},
        {{"--universe-dir="}, Action::Wrong, "option --universe-dir needs a folder"},
        {{"--universe-dir", ""}, Action::Wrong, "option --universe-dir needs a folder"},
        {{"saved.game"}, Action::Wrong, "unexpected argument \"saved.game\""},
        {{"-platform", "offscreen", "extra"}, Action::Wrong, "unexpected argument \"extra\""},
        {{"-"}, Action::Wrong, "unexpected argument \"-\""},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const std::string& a : c.args) line += "[" + a + "] ";
        const sys::CommandLine parsed = sys::ParseCommandLine(c.args);
        EXPECT_EQ(parsed.action, c.action) << line;
        EXPECT_EQ(parsed.problem, c.problem) << line;
    }
}

TEST(CommandLine, UsageNamesEveryOptionAndVariable) {
    const std::string usage = sys::Usage();
    for (std::string_view word : {sys::kInstallDirOption, sys::kUniverseDirOption, sys::kInstallDirVariable,
                                  sys::kUniverseDirVariable, sys::kHelpOption, sys::kVersionOption})
        EXPECT_NE(usage.find(word), std::string::npos) << word;
    EXPECT_EQ(usage.rfind("Usage: turfwright", 0), 0u);
    EXPECT_EQ(usage.back(), '\n');
}

}  // namespace
