// File services: copy (never onto itself), delete, size and existence.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "platform/Files.h"

namespace {
namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("turf_files_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path Write(const std::string& name, const std::string& text) {
        fs::path p = dir_ / name;
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }
    fs::path dir_;
};

TEST_F(FilesTest, CopyReplacesButNeverOntoItself) {
    fs::path a = Write("a.glo", "index data");
    fs::path b = Write("b.glo", "old");
    EXPECT_TRUE(sys::CopyFile(a, b));
    EXPECT_EQ(sys::FileSize(b), 10);
    EXPECT_FALSE(sys::CopyFile(a, b, /*failIfExists=*/true));

    // Onto itself, also through another spelling of the same path: refused, and the file is intact.
    EXPECT_FALSE(sys::CopyFile(a, a));
    EXPECT_FALSE(sys::CopyFile(a, dir_ / "." / "a.glo"));
    EXPECT_EQ(sys::FileSize(a), 10);

    EXPECT_FALSE(sys::CopyFile(dir_ / "missing", dir_ / "c"));
    EXPECT_FALSE(sys::FileExists(dir_ / "c"));
}

TEST_F(FilesTest, DeleteSizeExists) {
    fs::path a = Write("a", "12345");
    EXPECT_TRUE(sys::FileExists(a));
    EXPECT_EQ(sys::FileSize(a), 5);
    EXPECT_EQ(sys::FileSize(dir_), -1);
    EXPECT_TRUE(sys::DeleteFile(a));
    EXPECT_FALSE(sys::FileExists(a));
    EXPECT_FALSE(sys::DeleteFile(a));
    EXPECT_EQ(sys::FileSize(a), -1);
    EXPECT_FALSE(sys::DeleteFile(dir_));  // never a folder
}

}  // namespace
