// CFileSaveDlg, the Delete Saved Games dialog: removes catalogue entries and deletes their saves.
#pragma once

#include <filesystem>
#include <string_view>

#include "league/LeagueLogic.h"
#include "platform/Dialog.h"
#include "platform/Graphics.h"
#include "shell/FileLoad.h"
#include "shell/lviewex.h"

inline constexpr std::string_view kDeleteQuestionText =
    "Are you sure you want to delete this saved game? This choice cannot be reversed.";
inline constexpr std::string_view kDeleteQuestionCaption = "Delete Saved Game";
inline constexpr std::string_view kDeleteErrorText = "Can not alter saved game manager";
inline constexpr std::string_view kDeleteErrorCaption = "Delete Game Error";

class CFileSaveDlg : public ui::Dialog {
public:
    enum { IDD = 133 };
    static constexpr int kDeleteId = 1004;
    static constexpr int kListId = 1007;

    CFileSaveDlg();

    ui::Button& m_btnDelete;  // "&Delete Game"
    CListViewEx m_list;
    std::filesystem::path m_universeFolder;
    std::filesystem::path m_cataloguePath;
    std::filesystem::path m_currentSavePath;  // the open game's save base, when m_hasCurrentEntry is 1
    int m_hasCurrentEntry = 0;
    int m_currentDeleted = 0;  // 1 once the open game's own entry was deleted
    int m_entryCount = 0;
    CLeagueLogic m_leagueLogic;
    ui::ImageList m_imageList{kListIconSize, kListIconSize};

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;

private:
    void OnListClick();
    void OnDeleteGame();
};
