// CInjuryListDlg, "Injury Report": every injured player of the league's teams in team order, with
// his injury and when he may return; a double-click opens his card.
#pragma once

#include <filesystem>
#include <string>

#include "league/LeagueLogic.h"
#include "league/MainClass.h"
#include "platform/Dialog.h"
#include "platform/Graphics.h"
#include "shared/BookTexts.h"
#include "shell/lviewex.h"

class CInjuryListDlg : public ui::Dialog {
public:
    enum { IDD = 185 };
    static constexpr int kListId = 1545;

    CInjuryListDlg();

    // Filled by the launcher.
    CGameInfo* m_pGameInfo = nullptr;
    PlayerRecord* m_pPlayers = nullptr;
    int m_playerCount = 0;
    HonorRecord* m_pHonors = nullptr;
    int m_honorCount = 0;
    std::filesystem::path m_firstNamesDll;
    std::filesystem::path m_lastNamesDll;
    std::filesystem::path m_collegeNamesDll;
    books::TeamTexts m_abbreviations;
    books::TeamTexts m_teamFullNames;  // city, a blank, nickname
    // The player card a double-click opens (not opened while empty).
    books::PlayerCardRunner m_runPlayerCard;

    CListViewEx m_list;

    // When a player with `weeksLeft` weeks of injury may return, seen in week `week` of season `year`.
    static std::string ReturnEstimate(int weeksLeft, int week, int year);

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;

private:
    void OnDblclkList();

    ui::ImageList m_imageList{12, 12};
    CLeagueLogic m_logic;
};
