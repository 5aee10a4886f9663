// The game-log and box-score index files of a save: creation, the entry and its title, the count as
// a split pair, and what a file that cannot be written, or is cut short, leaves behind.
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include <sys/resource.h>

#include "fixtures/FileBytes.h"
#include "fixtures/ScratchFolder.h"
#include "league/LeagueLogic.h"
#include "platform/TestHost.h"
#include "res/DialogTemplates.h"
#include "season/Simulate.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

constexpr int kHome = 3;
constexpr int kVisitor = 7;
constexpr const char* kLogMessage = "Unable to save game log manager file. Game logs will not be saved.";
constexpr const char* kBoxMessage = "Unable to save box score manager file. Box scores will not be saved.";

std::string Text(const Bytes& bytes, std::size_t from, std::size_t length) {
    return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(from),
                       bytes.begin() + static_cast<std::ptrdiff_t>(from + length));
}

// The 42 bytes of an entry as the lists read them.
std::string Entry(const std::string& number, std::string title) {
    title.resize(34, '\0');
    return number + title;
}

class IndexFiles : public ::testing::Test {
protected:
    IndexFiles() {
        dlg.m_pGameInfo = &info;
        dlg.m_savePath = folder.path() / "00000004";
        dlg.m_abbreviations[kHome] = "XYZ";
        dlg.m_abbreviations[kVisitor] = "ABC";
        dlg.m_nextGameLogNumber = 42;
        dlg.m_nextBoxScoreNumber = 9;
        info[gi::kYear] = 1998;
        info[gi::kWeek] = 6;
    }

    fs::path Path(const char* ext) const { return fs::path(dlg.m_savePath.string() + ext); }
    Bytes Read(const char* ext) const { return turf::test::ReadBytes(Path(ext)); }
    // The count as the readers decode it: low + high x 32,768.
    static int CountOf(const Bytes& b) { return (b[16] | b[17] << 8) + (b[18] | b[19] << 8) * 32768; }

    // A file of the save holding `count` entries of zero bytes (plus `extra` bytes behind them).
    void WriteIndex(const char* ext, const char* magic, int count, int extra = 0) {
        Bytes b(static_cast<std::size_t>(20 + 42 * count + extra), 0);
        std::copy_n(magic, 16, b.begin());
        b[16] = static_cast<std::uint8_t>(count % 32768 & 0xFF);
        b[17] = static_cast<std::uint8_t>(count % 32768 >> 8);
        b[18] = static_cast<std::uint8_t>(count / 32768 & 0xFF);
        b[19] = static_cast<std::uint8_t>(count / 32768 >> 8);
        std::FILE* f = std::fopen(Path(ext).c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(b.data(), 1, b.size(), f);
        std::fclose(f);
    }

    const bool templates_ = (res::RegisterDialogTemplates(), true);  // before the dialog is built
    turf::test::ScratchFolder folder;
    ui::TestHost host;
    ui::ScopedHost scoped{host};
    CGameInfo info;
    CSimulateDlg dlg;
};

TEST_F(IndexFiles, TheFirstEntryCreatesTheFileOfSixtyTwoBytes) {
    dlg.AppendGameIndex(false, "00000042", kHome, kVisitor, 21, 7);
    const Bytes log = Read(".glo");
    ASSERT_EQ(log.size(), 62u);
    EXPECT_EQ(Text(log, 0, 16), "GLogMaDataFile01");
    EXPECT_EQ(CountOf(log), 1);
    EXPECT_EQ(Text(log, 20, 42), Entry("00000042", "Week 01, 1998 -- ABC 07, at XYZ 21"));
    EXPECT_EQ(dlg.m_gameLogCount, 1);
    EXPECT_EQ(dlg.m_nextGameLogNumber, 43);
    EXPECT_FALSE(fs::exists(Path(".gbo")));

    // The box score has its own file, magic and counters; a second entry follows the first.
    info[gi::kWeek] = 26;
    dlg.AppendGameIndex(true, "00000009", kHome, kVisitor, 3, 10);
    dlg.AppendGameIndex(true, "00000010", kHome, kVisitor, 14, 0);
    const Bytes box = Read(".gbo");
    ASSERT_EQ(box.size(), 104u);
    EXPECT_EQ(Text(box, 0, 16), "GBoxMaDataFile01");
    EXPECT_EQ(CountOf(box), 2);
    EXPECT_EQ(Text(box, 20, 42), Entry("00000009", "TW Bowl, 1998 -- ABC 10, at XYZ 03"));
    EXPECT_EQ(Text(box, 62, 42), Entry("00000010", "TW Bowl, 1998 -- ABC 00, at XYZ 14"));
    EXPECT_EQ(dlg.m_boxScoreCount, 2);
    EXPECT_EQ(dlg.m_nextBoxScoreNumber, 11);
    EXPECT_EQ(dlg.m_gameLogCount, 1);
    EXPECT_EQ(Read(".glo").size(), 62u);
    EXPECT_TRUE(host.Messages().empty());
}

TEST_F(IndexFiles, TitlesNameTheWeekAndCutTheirThirtyFifthCharacter) {
    struct Case {
        int week, visitorScore, homeScore;
        std::string title;  // the 34 bytes without their zero padding
    };
    const Case cases[] = {
        {1, 7, 21, "Exhb 01, 1998 -- ABC 07, at XYZ 21"},   {5, 0, 0, "Exhb 05, 1998 -- ABC 00, at XYZ 00"},
        {14, 10, 9, "Week 09, 1998 -- ABC 10, at XYZ 09"},  {15, 9, 10, "Week 10, 1998 -- ABC 09, at XYZ 10"},
        {22, 31, 28, "Week 17, 1998 -- ABC 31, at XYZ 28"}, {23, 7, 21, "WldCard, 1998 -- ABC 07, at XYZ 21"},
        {24, 7, 21, "DivPlay, 1998 -- ABC 07, at XYZ 21"},  {25, 7, 21, "LgChamp, 1998 -- ABC 07, at XYZ 21"},
        {26, 7, 21, "TW Bowl, 1998 -- ABC 07, at XYZ 21"},  {6, 7, 100, "Week 01, 1998 -- ABC 07, at XYZ 10"},
        {6, 100, 7, "Week 01, 1998 -- ABC 100, at XYZ 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        std::string padded = c.title;
        padded.resize(34, '\0');
        EXPECT_EQ(CSimulateDlg::GameIndexTitle(c.week, 1998, "ABC", c.visitorScore, "XYZ", c.homeScore),
                  padded);
    }
    // A short title is padded with zero bytes in the file.
    info[gi::kWeek] = 23;
    dlg.m_abbreviations[kVisitor] = "AB";
    dlg.AppendGameIndex(false, "00000042", kHome, kVisitor, 21, 7);
    EXPECT_EQ(Text(Read(".glo"), 20, 42), Entry("00000042", "WldCard, 1998 -- AB 07, at XYZ 21"));
}

// Counts pass a word as a split pair: the 32,768th entry writes low 0 and high 1, the next low 1.
TEST_F(IndexFiles, LargeCountsSplitIntoTwoWords) {
    WriteIndex(".glo", "GLogMaDataFile01", 32767);
    dlg.m_gameLogCount = 32767;
    dlg.AppendGameIndex(false, "00000042", kHome, kVisitor, 21, 7);
    Bytes log = Read(".glo");
    EXPECT_EQ(Text(log, 16, 4), std::string("\0\0\1\0", 4));
    EXPECT_EQ(log.size(), 20u + 42u * 32768u);
    dlg.AppendGameIndex(false, "00000043", kHome, kVisitor, 21, 7);
    log = Read(".glo");
    EXPECT_EQ(Text(log, 16, 4), std::string("\1\0\1\0", 4));
    EXPECT_EQ(Text(log, 20 + 42 * 32768, 8), "00000043");
    EXPECT_EQ(dlg.m_gameLogCount, 32769);

    int low = 0, high = 0;
    CSimulateDlg::SplitWord(-2, low, high);
    EXPECT_EQ(low, 0xFE);
    EXPECT_EQ(high, 0xFF);
}

// A save whose earlier entries are gone (file missing, cut short) or whose folder cannot take the
// file: the message of its kind, the file as it was, the counters unchanged.
TEST_F(IndexFiles, AFileThatCannotTakeTheEntryIsReportedAndLeftAlone) {
    struct Case {
        const char* what;
        bool boxScore;
        int count;        // the save's count before the game
        int fileEntries;  // -1: no file
        bool missingFolder;
        const char* message;
    };
    const Case cases[] = {
        {"the folder is gone", false, 0, -1, true, kLogMessage},
        {"the index is gone", false, 2, -1, false, kLogMessage},
        {"the index is cut short", true, 3, 2, false, kBoxMessage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.AllowAnyMessage();
        dlg.m_savePath = folder.path() / (c.missingFolder ? "gone/00000004" : c.what);
        const char* ext = c.boxScore ? ".gbo" : ".glo";
        if (c.fileEntries >= 0) WriteIndex(ext, "GBoxMaDataFile01", c.fileEntries);
        const Bytes before = Read(ext);
        dlg.m_gameLogCount = dlg.m_boxScoreCount = c.count;
        const std::size_t shown = host.Messages().size();
        dlg.AppendGameIndex(c.boxScore, "00000042", kHome, kVisitor, 21, 7);
        ASSERT_EQ(host.Messages().size(), shown + 1);
        EXPECT_EQ(host.Messages().back().text, c.message);
        EXPECT_EQ(host.Messages().back().caption, "Data File Creation Error");
        EXPECT_EQ(Read(ext), before);
        EXPECT_EQ(c.boxScore ? dlg.m_boxScoreCount : dlg.m_gameLogCount, c.count);
        EXPECT_EQ(dlg.m_nextGameLogNumber, 42);
        EXPECT_EQ(dlg.m_nextBoxScoreNumber, 9);
    }
}

// Lowers the largest file this process may write for its life; writes beyond it fail as on a full
// disk (the signal such a write raises is ignored meanwhile).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &previous_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*previousHandler_)(int);
};

// The entry goes in before its count: when the disk fills up in the middle of the entry, the file
// still counts only the entries it holds, the counters stay, and the next game's entry replaces the
// broken piece.
TEST_F(IndexFiles, AFullDiskNeverCountsAHalfWrittenEntry) {
    host.AllowAnyMessage();
    dlg.AppendGameIndex(false, "00000042", kHome, kVisitor, 21, 7);
    {
        FileSizeLimit limit(80);  // room for 18 bytes of the second entry
        dlg.AppendGameIndex(false, "00000043", kHome, kVisitor, 10, 3);
    }
    Bytes log = Read(".glo");
    EXPECT_EQ(CountOf(log), 1);
    EXPECT_EQ(log.size(), 80u);
    EXPECT_EQ(dlg.m_gameLogCount, 1);
    EXPECT_EQ(dlg.m_nextGameLogNumber, 43);
    EXPECT_EQ(host.MessageCount(kDiskFullText), 1);

    dlg.AppendGameIndex(false, "00000043", kHome, kVisitor, 10, 3);
    log = Read(".glo");
    ASSERT_EQ(log.size(), 104u);
    EXPECT_EQ(CountOf(log), 2);
    EXPECT_EQ(Text(log, 62, 42), Entry("00000043", "Week 01, 1998 -- ABC 03, at XYZ 10"));
    EXPECT_EQ(dlg.m_nextGameLogNumber, 44);
}

}  // namespace
