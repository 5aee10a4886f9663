// The program draws with its own fonts, whatever fonts the machine has or prefers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "fixtures/ScratchFolder.h"
#include "fixtures/StagedInstall.h"
#include "platform/qt/Fonts.h"

namespace {

TEST(ProgramFonts, TemplateFacesAndTheApplicationDrawInTheProgramsFamilies) {
    struct Case {
        const char* face;
        const char* family;
    };
    for (const Case& c : {Case{"Arial", ui::qt::kSansFamily}, Case{"MS Sans Serif", ui::qt::kSansFamily},
                          Case{"Courier New", ui::qt::kMonoFamily}}) {
        SCOPED_TRACE(c.face);
        const QFont font = ui::qt::TemplateFont(c.face, 8);
        EXPECT_EQ(QFontInfo(font).family(), QString::fromLatin1(c.family));
        QFont bold = font;
        bold.setBold(true);
        EXPECT_EQ(QFontInfo(bold).family(), QString::fromLatin1(c.family));
    }
    EXPECT_EQ(QFontInfo(QApplication::font()).family(), QString::fromLatin1(ui::qt::kSansFamily));
}

// The program leaves a face to fontconfig when the machine has it installed from the very same file;
// the fingerprint must tell apart any two different files and refuse what is not a font.
TEST(ProgramFonts, FingerprintsTellFontFilesApartAndRefuseOtherFiles) {
    const std::filesystem::path fonts = turf::staged::StageDir() / "fonts";
    turf::test::ScratchFolder folder;
    auto bytesOf = [](const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    auto write = [&folder](const std::string& name, const std::string& bytes) {
        const std::filesystem::path file = folder.path() / name;
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    };
    const std::string sans = bytesOf(fonts / "DejaVuSans.ttf");
    ASSERT_GT(sans.size(), 1000u);
    const std::string print = ui::qt::FontFingerprint(fonts / "DejaVuSans.ttf");
    ASSERT_FALSE(print.empty());
    EXPECT_EQ(ui::qt::FontFingerprint(write("copy.ttf", sans)), print);
    EXPECT_NE(ui::qt::FontFingerprint(fonts / "DejaVuSans-Bold.ttf"), print);
    EXPECT_NE(ui::qt::FontFingerprint(fonts / "DejaVuSansMono.ttf"), print);

    // The 'head' table's record (tag, checksum, offset, length) in the table directory.
    const std::size_t record = sans.find("head", 12);
    ASSERT_NE(record, std::string::npos);
    auto at = [&sans](std::size_t i) {
        return std::size_t(std::uint8_t(sans[i])) << 24 | std::size_t(std::uint8_t(sans[i + 1])) << 16 |
               std::size_t(std::uint8_t(sans[i + 2])) << 8 | std::size_t(std::uint8_t(sans[i + 3]));
    };
    const std::size_t head = at(record + 8);
    std::string revised = sans;
    revised[head + 8] ^= 1;  // another checksum adjustment: another file of the same size
    EXPECT_NE(ui::qt::FontFingerprint(write("revised.ttf", revised)), print);
    EXPECT_NE(ui::qt::FontFingerprint(write("longer.ttf", sans + '\0')), print);

    std::string pastTheEnd = sans;
    pastTheEnd[record + 8] = '\x7f';  // the table would lie far beyond the end of the file
    for (const std::filesystem::path& file :
         {write("empty.ttf", ""), write("text.ttf", "not a font at all"),
          write("short.ttf", sans.substr(0, 100)), write("cut.ttf", sans.substr(0, head + 20)),
          write("far.ttf", pastTheEnd), folder.path() / "missing.ttf"}) {
        SCOPED_TRACE(file.filename().string());
        EXPECT_EQ(ui::qt::FontFingerprint(file), "");
    }
}

}  // namespace
