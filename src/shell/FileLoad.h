// CFileLoadDlg, the Load Saved Game dialog, and the saved-game list it shares with the Delete dialog.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "league/LeagueLogic.h"
#include "platform/Dialog.h"
#include "platform/Graphics.h"
#include "shell/lviewex.h"

// What the catalogue lists tell the GM.
inline constexpr std::string_view kNoSavedGamesText = "There are no saved games files available";
inline constexpr std::string_view kNoSavedGamesCaption = "Please Begin a New Game";
inline constexpr std::string_view kCatalogueCorruptedText = "The Saved Game database has been corrupted";
inline constexpr std::string_view kCatalogueCorruptedCaption = "Please Reinstall Game";

// ---- the saved-game list of the Load and Delete dialogs --------------------------------------------
// Small images: the row icons (12 x 12); every row shows image 13. Column 0 holds the description
// (95% of the client width, less a scroll bar), column 1 the save name, which is not drawn.
inline constexpr int kListIconSize = 12;
inline constexpr int kSavedGameImage = 13;

// Sets up a bound list: its images, its two columns, and only column 0's text drawn.
void BuildSavedGameList(CListViewEx& list, ui::ImageList& images, const CLeagueLogic& logic);
// Fills the list from the catalogue, one row per counted entry in file order. When the catalogue is
// missing, damaged or empty, shows the matching message and returns false: the dialog must end.
bool FillSavedGameList(ui::ListView& list, const std::filesystem::path& catalogue, int& entryCount);
// The save name (column 1) of a row.
std::string SavedGameName(const ui::ListView& list, int row);

// ---- Load Saved Game ---------------------------------------------------------------------------
class CFileLoadDlg : public ui::Dialog {
public:
    enum { IDD = 131 };
    static constexpr int kListId = 1002;

    CFileLoadDlg();

    ui::Button& m_btnLoad;  // "Load Game" (OK)
    CListViewEx m_list;
    int m_entryCount = 0;
    std::string m_saveName;  // the chosen save's eight digits
    int m_chosen = 0;        // 1 when a save was chosen
    std::filesystem::path m_cataloguePath;
    CLeagueLogic m_leagueLogic;
    ui::ImageList m_imageList{kListIconSize, kListIconSize};

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;

private:
    void OnListClick();
    void OnLoadGame();
};
