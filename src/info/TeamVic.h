// CTeamVicDlg, Team Victories and Playoff Performances: every team's all-time wins, playoff and
// championship-game appearances and championships, sorted by wins or by a clicked column.
#pragma once

#include "shared/ListDialog.h"
#include "shared/TableTexts.h"

class CTeamVicDlg : public tables::ListDialog {
public:
    enum { IDD = 245 };
    static constexpr int kListId = 1728;
    static constexpr int kTeamImage = 13;

    CTeamVicDlg();

    // Filled by the launcher.
    tables::TeamTexts m_teamLabels;  // "**" in front for the human's team
    int m_teamCount = 0;
    const TeamStatRecord* m_pTeamStats = nullptr;
    tables::TeamTexts m_teamFullNames;  // handed on to Team Schedules
    const CSchedule* m_pSchedule = nullptr;

    // Labels by name without regard to case; the four counts larger first.
    int CompareRows(int a, int b, int column) const;
    void OnColumnClickList(int column);
    void OnDblClkList();

protected:
    bool OnInitDialog() override;
};
