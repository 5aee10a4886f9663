// Replays every fuzz target's seeds and saved crash inputs through the target's own entry point, so
// that the readers keep accepting valid files and a fixed crash stays fixed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "support/FuzzTarget.h"

namespace fs = std::filesystem;

namespace {

std::map<std::string, turf::fuzz::Entry>& Targets() {
    static std::map<std::string, turf::fuzz::Entry> targets;
    return targets;
}

std::vector<std::string> TargetNames() {
    std::vector<std::string> names;
    for (const auto& [name, entry] : Targets()) names.push_back(name);
    return names;
}

std::vector<fs::path> FilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(folder, ec))
        if (e.is_regular_file()) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

void ReplayAll(turf::fuzz::Entry entry, const std::vector<fs::path>& inputs) {
    for (const fs::path& input : inputs) {
        // A fault aborts the program: the last line written names the input.
        std::fprintf(stderr, "replaying %s\n", input.c_str());
        std::ifstream in(input, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                              std::istreambuf_iterator<char>()};
        EXPECT_EQ(entry(bytes.data(), bytes.size()), 0) << input;
    }
}

class FuzzReplay : public ::testing::TestWithParam<std::string> {};

TEST_P(FuzzReplay, SeedsAndSavedCrashes) {
    const turf::fuzz::Entry entry = Targets().at(GetParam());
    const std::vector<fs::path> seeds = FilesIn(fs::path(TURF_FUZZ_CORPUS_DIR) / GetParam());
    EXPECT_FALSE(seeds.empty()) << "no seeds for " << GetParam() << " in " << TURF_FUZZ_CORPUS_DIR;
    ReplayAll(entry, seeds);
    ReplayAll(entry, FilesIn(fs::path(TURF_FUZZ_CRASHES_DIR) / GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplay, ::testing::ValuesIn(TargetNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// Every folder of saved crash inputs belongs to a target, so that none is skipped unseen.
TEST(FuzzReplayFolders, EverySavedCrashFolderNamesATarget) {
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(TURF_FUZZ_CRASHES_DIR, ec)) {
        if (e.is_directory()) {
            EXPECT_TRUE(Targets().count(e.path().filename().string())) << e.path();
        }
    }
}

}  // namespace

bool turf::fuzz::RegisterTarget(const char* name, Entry entry) {
    Targets()[name] = entry;
    return true;
}
