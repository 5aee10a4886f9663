// CTeamVicDlg, Team Victories and Playoff Performances: every team's all-time wins, playoff and
// championship-game appearances and championships, sorted by wins or by a clicked column.
#pragma once

#include "league/LeagueContext.h"
#include "shared/ListDialog.h"
#include "shared/TableTexts.h"

class CTeamVicDlg : public tables::ListDialog, public LeagueMembers {
public:
    enum { IDD = 245 };
    static constexpr int kListId = 1728;
    static constexpr int kTeamImage = 13;

    CTeamVicDlg();

    // Filled by the launcher.
    tables::TeamTexts m_teamLabels;  // "**" in front for the human's team
    int m_teamCount = 0;
    tables::TeamTexts m_teamFullNames;  // handed on to Team Schedules
    // and the league (TakeLeague): the team statistics and the schedule (handed on to Team Schedules).

    // Labels by name without regard to case; the four counts larger first.
    int CompareRows(int a, int b, int column) const;
    void OnColumnClickList(int column);
    void OnDblClkList();

protected:
    bool OnInitDialog() override;
};
