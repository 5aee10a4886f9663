// Test and benchmark support: the install folder the build stages (the shipped data files and the name
// libraries), as the end-to-end tests and benchmarks start the game on it. Free of GoogleTest.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "league/ShippedReaders.h"
#include "platform/Paths.h"
#include "shell/GridletViewStartup.h"
#include "shell/NameBlocks.h"

namespace turf::staged {

// The staged install folder: named by TURF_STAGE_DIR (the test runner sets it), else beside the
// program, where the game finds its own.
inline std::filesystem::path StageDir() {
    if (const char* env = std::getenv("TURF_STAGE_DIR"); env && *env) return env;
    return sys::ExecutablePath().parent_path() / sys::kInstallBesideExecutable;
}

// The first file that the start-up or New Game needs and the stage lacks; empty when all are there.
inline std::string MissingFile(const std::filesystem::path& install = StageDir()) {
    for (std::string_view name : {shipped::kPlayersFileName, shipped::kPrefsFileName,
                                  shipped::kStadiumFileName, shipped::kScheduleFileName,
                                  std::string_view(kShippedTeamNamesFile), std::string_view(kFirstNamesFile),
                                  std::string_view(kLastNamesFile), std::string_view(kCollegeNamesFile)})
        if (!std::filesystem::exists(install / name)) return std::string(name);
    return {};
}

}  // namespace turf::staged
