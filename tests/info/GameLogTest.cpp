// The saved game logs and box scores: reading the index file (and refusing a damaged one), the order
// of the list, opening an entry, the text box and printing.
#include <gtest/gtest.h>

#include <fstream>

#include "SmallLeague.h"
#include "fixtures/ScratchFolder.h"
#include "info/GameBox.h"
#include "info/GameLog.h"
#include "info/GameLogText.h"

namespace {

namespace fs = std::filesystem;
using info_test::SmallLeague;

// Packs the low 16 bits of v as two bytes, low byte first, so Word(0x0105) gives "\x05\x01".
// Higher bits are dropped, and 0xFFFF gives two 0xFF bytes.
std::string Word(int v) {
    return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)};
}

// An index file: the magic, the count as low and high words, and the entries (number, title).
std::string Index(std::string_view magic, int low, int high,
                  const std::vector<std::pair<std::string, std::string>>& entries) {
    // The header is the magic followed by four count bytes, which is 20 bytes for the 16-character
    // magic used in these tests.
    std::string bytes(magic);
    bytes += Word(low) + Word(high);
    for (const auto& [number, title] : entries) {
        std::string t = title;
        // Titles are cut or NUL-padded to exactly 34 bytes and numbers are cut to at most 8, so a
        // record with a full 8-character number is 42 bytes.
        t.resize(34, '\0');
        bytes += number.substr(0, 8) + t;
    }
    return bytes;
}

void Write(const fs::path& p, const std::string& bytes) {
    // Binary mode writes the bytes as given, so "\r\n" and a lone "\n" reach the file unchanged.
    std::ofstream(p, std::ios::binary) << bytes;
}

// Holds one test's league, scratch folder and index path. folder is declared before index because
// index is initialised from folder.path().
struct Saved {
    SmallLeague league;
    turf::test::ScratchFolder folder;
    fs::path index = folder.path() / "00000001.glo";

    // Opens the game-log list on the index; the script works the open list.
    void Open(const std::function<void(CGameLogDlg&)>& script) {
        // The handler is registered before DoModal so that it runs on the dialog this call opens.
        // Every script passed here ends by clicking IdOk.
        league.host.OnDialogOnce(CGameLogDlg::IDD,
                                 [&](ui::Dialog& d) { script(static_cast<CGameLogDlg&>(d)); });
        CGameLogDlg dialog;
        dialog.m_indexPath = index;
        // Entry files are looked up in this folder: the text test writes 00000009.glg here, and a
        // double-click on its row opens it.
        dialog.m_universeFolder = folder.path();
        dialog.DoModal();
    }
};

TEST(SavedGameLogs, ThreeEntriesOpenNewestFirstAndReverse) {
    Saved s;
    Write(s.index, Index("GLogMaDataFile01", 3, 0,
                         {{"00000007", "Week 1"}, {"00000008", "Week 2"}, {"00000009", "Week 3"}}));
    for (int again = 0; again < 2; ++again)  // a list opened again starts newest first
        s.Open([](CGameLogDlg& d) {
            auto& list = d.Item<ui::ListView>(CGameLogDlg::kListId);
            EXPECT_EQ(d.m_entryCount, 3);
            ASSERT_EQ(list.GetItemCount(), 3);
            // Row 0 holds the last entry written to the file, so the list starts with the newest.
            EXPECT_EQ(list.GetItemText(0, 0), "Week 3");
            EXPECT_EQ(list.GetItemText(0, 1), "00000009");
            EXPECT_EQ(list.GetItemImage(0), 11);
            // Each reverse click flips the order, showing Week 1 first and then Week 3 again.
            d.Click(CGameLogDlg::kReverseId);
            EXPECT_EQ(list.GetItemText(0, 0), "Week 1");
            d.Click(CGameLogDlg::kReverseId);
            EXPECT_EQ(list.GetItemText(0, 0), "Week 3");
            d.Click(ui::IdOk);
        });
}

TEST(SavedGameLogs, ACountOfLowFiveHighOneIs32773Entries) {
    // Two 0xFF bytes decode to -1, so each word is read as a signed 16-bit value.
    EXPECT_EQ(CSavedGameListDlg::DecodeWord(0xFF, 0xFF), -1);
    Saved s;
    // The count is 5 + 1 × 32768 = 32773, so the high word counts in units of 32768 rather than
    // 65536. Exactly that many entries are written.
    std::vector<std::pair<std::string, std::string>> entries(32773, {"00000001", "Game"});
    Write(s.index, Index("GLogMaDataFile01", 5, 1, entries));
    std::vector<CSavedGameListDlg::Entry> read;
    EXPECT_EQ(CSavedGameListDlg::ReadIndexFile(s.index, "GLogMaDataFile01", read),
              CSavedGameListDlg::IndexRead::Ok);
    EXPECT_EQ(read.size(), 32773u);
}

TEST(SavedGameLogs, DamagedOrMissingIndexFilesCloseTheListWithTheirMessage) {
    const std::string corrupted = "Unable to load game log manager data file. Saved game is corrupted.";
    // Each case breaks one rule of the layout that Index builds. The 17 bytes stop before the
    // 20-byte header ends. A count of 32773 comes with only two records. 0xFFFF words give a
    // negative count. Cutting to 40 bytes leaves 20 of a 42-byte record. The last two cases use
    // numbers that are not eight digits.
    const struct {
        const char* what;
        std::string bytes;
    } damaged[] = {
        {"another magic", Index("GBoxMaDataFile01", 1, 0, {{"00000001", "A"}})},
        {"shorter than its header", std::string("GLogMaDataFile01\x01", 17)},
        {"fewer entries than counted",
         Index("GLogMaDataFile01", 5, 1, {{"00000001", "A"}, {"00000002", "B"}})},
        {"a negative count", Index("GLogMaDataFile01", 0xFFFF, 0xFFFF, {{"00000001", "A"}})},
        {"an entry cut short", Index("GLogMaDataFile01", 1, 0, {{"00000001", "A"}}).substr(0, 40)},
        {"a number that climbs out of the folder", Index("GLogMaDataFile01", 1, 0, {{"../../x\0", "A"}})},
        {"a number of seven digits", Index("GLogMaDataFile01", 2, 0, {{"00000001", "A"}, {"0000001 ", "B"}})},
    };
    // A fresh Saved for each case keeps the message count of one case from reaching the next.
    for (const auto& d : damaged) {
        SCOPED_TRACE(d.what);
        Saved s;
        Write(s.index, d.bytes);
        // Answers the error box with OK. No dialog script is registered, so DoModal is expected to
        // end on its own once the message has been shown.
        s.league.host.OnMessage(corrupted, ui::IdOk);
        CGameLogDlg dialog;
        dialog.m_indexPath = s.index;
        dialog.DoModal();
        EXPECT_EQ(s.league.host.MessageCount(corrupted), 1);
        EXPECT_EQ(s.league.host.Messages().back().caption, "Game Load Error");
        EXPECT_EQ(dialog.Item<ui::ListView>(CGameLogDlg::kListId).GetItemCount(), 0);
    }
    Saved s;
    const std::string missing = "Unable to load box score manager data file. Saved game is missing.";
    s.league.host.OnMessage(missing, ui::IdOk);
    // An absent box-score index is reported with the "missing" text rather than the "corrupted"
    // one.
    CGameBoxDlg box;
    box.m_indexPath = s.folder.path() / "none.gbo";
    box.DoModal();
    EXPECT_EQ(s.league.host.MessageCount(missing), 1);
}

TEST(SavedGameLogs, ADoubleClickShowsTheTextInPiecesInItsColourWithoutACaret) {
    Saved s;
    const std::string longLine(300, 'x');
    // The last line ends in a bare "\n", which the box is expected to show as "\r\n".
    Write(s.folder.path() / "00000009.glg", "Kickoff\r\n" + longLine + "\r\nEnd\n");
    Write(s.index, Index("GLogMaDataFile01", 1, 0, {{"00000009", "Week 3 1999 AAA 7 BBB 3"}}));
    // Registered first because the text dialog opens from inside the double-click that the list
    // dialog handles below.
    s.league.host.OnDialogAs<CGameLogTextDlg>(CGameLogTextDlg::IDD, [&](CGameLogTextDlg& t) {
        EXPECT_EQ(t.Caption(), "Week 3 1999 AAA 7 BBB 3");
        auto& box = t.Item<ui::Edit>(CGameLogTextDlg::kTextId);
        EXPECT_EQ(box.Text(), "Kickoff\r\n" + longLine + "\r\nEnd\r\n");
        EXPECT_EQ(box.TextColor(), CGameLogTextDlg::kGameLogColor);
        t.GotoDlgCtrl(CGameLogTextDlg::kTextId);
        EXPECT_TRUE(box.IsCaretHidden());
        EXPECT_EQ(t.m_tabStops.size(), 12u);
        EXPECT_GT(t.m_tabStops.front(), 0);       // from the box's width before it is shown
        EXPECT_EQ(box.TabStops(), t.m_tabStops);  // the box is given the stops it shows the text with
        t.Click(ui::IdOk);
    });
    s.Open([](CGameLogDlg& d) {
        d.Item<ui::ListView>(CGameLogDlg::kListId).UserDoubleClick(0);
        d.Click(ui::IdOk);
    });
    EXPECT_EQ(s.league.host.DialogCount(CGameLogTextDlg::IDD), 1);

    // A line of 300 characters comes in three pieces, none lost.
    std::FILE* f = std::fopen((s.folder.path() / "00000009.glg").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    // Pieces 0 and 4 hold the Kickoff and End lines. The 302 bytes of the long line and its CRLF
    // are split over pieces 1 to 3, the first of them 119 bytes long.
    const auto pieces = CGameLogTextDlg::ReadPieces(f, CGameLogTextDlg::kShowPiece);
    std::fclose(f);
    ASSERT_EQ(pieces.size(), 5u);
    EXPECT_EQ(pieces[1] + pieces[2] + pieces[3], longLine + "\r\n");
    EXPECT_EQ(pieces[1].size(), 119u);
    EXPECT_EQ(CGameLogTextDlg::TabStops(600, 2).front(), 3 * 40);  // the unit is at least one
}

TEST(SavedGameLogs, ABoxScoreIsBlueAndAMissingTextIsReported) {
    Saved s;
    const std::string missing = "Unable to load file. Saved game is missing.";
    s.league.host.OnMessage(missing, ui::IdOk);
    CGameLogTextDlg gone;
    // No file is written at this path, so opening the dialog reports the missing text.
    gone.m_filePath = s.folder.path() / "00000001.gbx";
    gone.DoModal();
    EXPECT_EQ(s.league.host.MessageCount(missing), 1);

    Write(s.folder.path() / "00000002.gbx", "Score\r\n");
    // m_isGameLog is left unset for this dialog, and its text is expected in the box-score colour.
    s.league.host.OnDialog(CGameLogTextDlg::IDD, [](ui::Dialog& t) {
        EXPECT_EQ(t.Item(CGameLogTextDlg::kTextId).TextColor(), CGameLogTextDlg::kBoxScoreColor);
        t.Click(ui::IdOk);
    });
    CGameLogTextDlg box;
    box.m_filePath = s.folder.path() / "00000002.gbx";
    box.DoModal();
}

TEST(SavedGameLogs, PrintingALogLineByLine) {
    Saved s;
    std::string text = "Game Log\r\n\r\n";
    // Each play line is far longer than 98 characters ("Play i " plus 120 letters), so printing
    // has to break it. Only lines starting with "Play " are counted below, so the continuation
    // lines must not start that way.
    for (int i = 0; i < 150; ++i) text += "Play " + std::to_string(i) + " " + std::string(120, 'y') + "\r\n";
    const fs::path file = s.folder.path() / "00000004.glg";
    Write(file, text);
    s.league.host.OnPrint(false);  // Cancel prints nothing
    // The answers are used in order: the first Print click is cancelled and the second prints,
    // which gives one printout.
    s.league.host.OnPrint(true);
    s.league.host.OnDialog(CGameLogTextDlg::IDD, [](ui::Dialog& t) {
        t.Click(CGameLogTextDlg::kPrintId);
        t.Click(CGameLogTextDlg::kPrintId);
        // The dialog stays open after printing until OK is clicked.
        EXPECT_TRUE(t.IsOpen());
        t.Click(ui::IdOk);
    });
    CGameLogTextDlg dialog;
    dialog.m_filePath = file;
    dialog.m_isGameLog = 1;
    dialog.DoModal();
    ASSERT_EQ(s.league.host.Printouts().size(), 1u);
    const ui::Printout& out = *s.league.host.Printouts()[0];
    EXPECT_TRUE(out.ended);
    // The 152 lines of the file take more than one page, and lines[0] is the page header rather
    // than text from the file.
    EXPECT_GT(out.pages.size(), 1u);
    const auto lines = out.Texts();
    // The page's header, the log's first line and its empty line, then the plays.
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Turfwright");
    EXPECT_EQ(lines[1], "Game Log");
    EXPECT_EQ(lines[2], "");
    int plays = 0;
    for (const std::string& l : lines) plays += l.rfind("Play ", 0) == 0 ? 1 : 0;
    EXPECT_EQ(plays, 150);
    for (const std::string& l : lines) EXPECT_LE(l.size(), 98u);
}

}  // namespace
