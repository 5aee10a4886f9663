// The list of a saved game's game logs or box scores: what CGameLogDlg and CGameBoxDlg share. The
// entries of the save's index file are listed newest first; a double-click opens the text.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "league/LeagueLogic.h"
#include "platform/Dialog.h"
#include "shell/lviewex.h"

class CSavedGameListDlg : public ui::Dialog {
public:
    // What tells the two lists apart.
    struct Kind {
        int templateId;
        int listId;
        int reverseId;
        int rowImage;
        std::string_view magic;
        std::string_view missingText;
        std::string_view corruptedText;
        std::string_view textExtension;  // of the text files
        int isGameLog;
    };

    // Filled by the launcher: the index file and the folder of the text files.
    std::filesystem::path m_indexPath;
    std::filesystem::path m_universeFolder;
    int m_entryCount = 0;

    // One entry of an index file.
    struct Entry {
        std::string number;  // exactly eight ASCII digits
        std::string title;   // up to 34 characters
    };
    enum class IndexRead { Ok, Missing, Corrupted };
    // Reads an index file: the magic, the count (two words, low part first) and the entries. The file
    // must hold every entry its count names, and every entry's number must be eight ASCII digits.
    static IndexRead ReadIndexFile(const std::filesystem::path& path, std::string_view magic,
                                   std::vector<Entry>& entries);
    // The signed 16-bit value of two file bytes, low then high.
    static int DecodeWord(std::uint8_t low, std::uint8_t high);

    // Orders two rows by their entry's place in the index file: ascending, or descending when the
    // flag is 1.
    static int CompareByPlace(std::intptr_t a, std::intptr_t b, int descending);

    void OnReverseOrder();
    void OnOpenEntry();

protected:
    CSavedGameListDlg(const Kind& kind);
    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;
    // The class's sort direction (1: the last entry of the file first) and its comparison.
    virtual int& Descending() = 0;
    virtual int Compare(std::intptr_t a, std::intptr_t b) const = 0;

    CListViewEx m_list;

private:
    const Kind& kind_;
    ui::ImageList m_images{12, 12};
    CLeagueLogic m_logic;
};
