// CProtectDraftDlg, "Set Protection List for Expansion Draft": the human team's signed players, of
// whom the GM exposes ten to the expansion draft, with the scouting report and the player card.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "league/LeagueContext.h"
#include "league/LeagueLogic.h"
#include "league/MainClass.h"
#include "platform/Dialog.h"
#include "platform/Graphics.h"
#include "shell/lviewex.h"

class CProtectDraftDlg : public ui::Dialog, public LeagueMembers {
public:
    enum { IDD = 228 };
    static constexpr int kListId = 1639, kPlayerInfoId = 1638, kScoutingReportId = 1637, kRecommendId = 1636,
                         kExposeId = 1043;
    static constexpr int kExposedIcon = 0;
    static constexpr int kExposedLimit = 10;
    static constexpr int kNameLimit = 20;

    CProtectDraftDlg();

    // ---- filled by Set Protection List (the league: TakeLeague); nothing is read back ----
    int m_humanTeam = 0;
    int m_teamCount = 0;
    std::array<std::string, kMaxTeams> m_teamLabels;  // city, a blank, nickname

    // ---- the dialog's own state ----
    int m_sortColumn = 1;    // 0 name, 1 position, 2 experience
    int m_exposedCount = 0;  // exposed players in the list
    std::array<std::string, 16> m_positionAbbr;
    CLeagueLogic m_leagueLogic;
    CListViewEx m_list;

    // Rebuilds the list from the human team's signed and exposed players.
    void FillProtectionList();
    // The sort comparison of two player indexes by a list column (<0, 0, >0).
    int CompareRows(int a, int b, int column) const;

    void OnExposePlayer();
    void OnRecommendPlayers();
    void OnScoutingReport();
    void OnPlayerInformation();
    void OnClickList();

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;
    void OnDestroy() override;

private:
    void SortRows();
    int SelectedPlayer() const;
    std::string TeamLabel(int team) const;

    std::vector<std::string> m_names;  // by player index: the name as the list shows it
    ui::ImageList m_imageList{12, 12};
};
