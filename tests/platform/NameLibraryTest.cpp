// Name libraries: loading by path, strings by id cut to 79 characters, and refusing damaged files.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/NameLibrary.h"

namespace {

namespace fs = std::filesystem;

class NameLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "turf-namelib-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path dir_;
};

const std::vector<sys::NameLibrary::Entry> kEntries = {
    {999, "3"}, {1, "Aaron"}, {2, "Bart"}, {3, "Cole"}, {9999, "12"}, {4, std::string(100, 'x')},
};

TEST_F(NameLibraryTest, LoadsByPathAndFetchesById) {
    const fs::path path = dir_ / "FNames.strings";
    ASSERT_TRUE(sys::WriteNameLibrary(path, kEntries));
    sys::NameLibrary lib;
    ASSERT_TRUE(lib.Load(path));
    EXPECT_TRUE(lib.IsLoaded());
    EXPECT_EQ(lib.String(1), "Aaron");
    EXPECT_EQ(lib.String(3), "Cole");
    EXPECT_EQ(lib.String(999), "3");
    EXPECT_EQ(lib.String(9999), "12");
    // Cut to what an 80-character buffer holds.
    EXPECT_EQ(lib.String(4), std::string(79, 'x'));
    // Missing ids give an empty text.
    EXPECT_EQ(lib.String(5), "");
    EXPECT_EQ(lib.String(0), "");
    EXPECT_EQ(lib.String(-1), "");
    EXPECT_EQ(lib.String(70000), "");
    lib.Free();
    EXPECT_FALSE(lib.IsLoaded());
    EXPECT_EQ(lib.String(1), "");
}

TEST_F(NameLibraryTest, MissingFileDoesNotLoad) {
    sys::NameLibrary lib;
    EXPECT_FALSE(lib.Load(dir_ / "nothing.strings"));
    EXPECT_FALSE(lib.Load(dir_));  // a folder is no library
    EXPECT_FALSE(lib.IsLoaded());
}

TEST_F(NameLibraryTest, EveryDamageIsRefused) {
    const std::vector<std::uint8_t> good = sys::EncodeNameLibrary(kEntries);
    sys::NameLibrary lib;
    ASSERT_TRUE(lib.LoadBytes(good));

    // Every shortened file, every flipped bit and a byte too many.
    for (std::size_t n = 0; n < good.size(); ++n) {
        std::vector<std::uint8_t> cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_FALSE(lib.LoadBytes(cut)) << "cut at " << n;
    }
    for (std::size_t i = 0; i < good.size(); ++i) {
        for (int bit = 0; bit < 8; ++bit) {
            std::vector<std::uint8_t> bad = good;
            bad[i] ^= static_cast<std::uint8_t>(1 << bit);
            ASSERT_FALSE(lib.LoadBytes(bad)) << "byte " << i << " bit " << bit;
        }
    }
    std::vector<std::uint8_t> longer = good;
    longer.push_back(0);
    EXPECT_FALSE(lib.LoadBytes(longer));
    EXPECT_FALSE(lib.IsLoaded());

    // A damaged file on disk leaves a loaded library unloaded, not half loaded.
    ASSERT_TRUE(lib.LoadBytes(good));
    const fs::path path = dir_ / "LNames.strings";
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(good.data()), 40);
    EXPECT_FALSE(lib.Load(path));
    EXPECT_EQ(lib.String(1), "");
}

TEST_F(NameLibraryTest, EncoderRefusesWhatTheFormatCannotHold) {
    EXPECT_THROW(sys::EncodeNameLibrary({{1, "a"}, {1, "b"}}), std::invalid_argument);
    EXPECT_THROW(sys::EncodeNameLibrary({{65536, "a"}}), std::invalid_argument);
    EXPECT_THROW(sys::EncodeNameLibrary({{-1, "a"}}), std::invalid_argument);
    EXPECT_THROW(sys::EncodeNameLibrary({{1, std::string("a\0b", 3)}}), std::invalid_argument);
    // An empty library is a valid file.
    sys::NameLibrary lib;
    EXPECT_TRUE(lib.LoadBytes(sys::EncodeNameLibrary({})));
    EXPECT_EQ(lib.String(1), "");
}

}  // namespace
