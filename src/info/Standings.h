// CStandingsDlg, the Standings dialog: the six divisions of the regular season or of the exhibition
// games, each in division-rank order with records, points and a playoff mark.
#pragma once

#include <array>
#include <string>

#include "league/LeagueContext.h"
#include "league/LeagueLogic.h"
#include "platform/Dialog.h"
#include "shared/TableTexts.h"
#include "shell/lviewex.h"

class CStandingsDlg : public ui::Dialog, public LeagueMembers {
public:
    enum { IDD = 162 };
    static constexpr int kFirstListId = 1364;  // 1364-1369: division ids 0-5
    static constexpr int kDivisions = 6;
    static constexpr int kColumns = 9;

    CStandingsDlg();

    // Filled by the command handler.
    int m_year = 0;
    int m_week = 0;
    int m_teamCount = 0;
    std::array<std::array<int, 20>, kMaxTeams> m_rows{};  // ints 0-19 of each team's standings row
    tables::TeamTexts m_teamLabels;                       // "**" in front for the human's team
    tables::TeamTexts m_teamFullNames;                    // handed on to Team Schedules
    int m_regularSeason = 0;
    // and the league (TakeLeague): the schedule, handed on to Team Schedules.

    std::array<CListViewEx, kDivisions> m_divisionLists;

    // A double click in a division's list opens the schedule of its selected team.
    void OnDblclkDivision(int division);

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;

private:
    std::array<ui::ImageList, kDivisions> m_markImages{ui::ImageList{12, 12}, ui::ImageList{12, 12},
                                                       ui::ImageList{12, 12}, ui::ImageList{12, 12},
                                                       ui::ImageList{12, 12}, ui::ImageList{12, 12}};
    CLeagueLogic m_logic;
};
