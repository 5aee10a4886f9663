// CBalanceDlg, the balance sheet: one franchise's revenues, costs and profit for the last completed
// season, and between End Season and free agency also the season before with the change.
#pragma once

#include <array>
#include <string>

#include "league/LeagueContext.h"
#include "league/MainClass.h"
#include "platform/Dialog.h"

class CBalanceDlg : public ui::Dialog, public LeagueMembers {
public:
    enum { IDD = 246 };
    static constexpr int kTeamComboId = 1780;
    static constexpr int kLeftHeadingId = 1777;
    static constexpr int kRightHeadingId = 1778;

    // One line of the sheet: its label, its finance block (-1 for the totals and the profit) and its
    // controls in the left, right and change columns.
    struct SheetLine {
        const char* label;
        int block;
        int left;
        int right;
        int change;
    };
    enum LineKind { kRevenuesLine = 6, kCostsLine = 14, kProfitLine = 15 };
    static const std::array<SheetLine, 16> kLines;

    CBalanceDlg();

    // Filled by the launcher: city labels without marks and full names by team index, the league
    // (TakeLeague: game info).
    std::array<std::string, kMaxTeams> m_teamLabels;
    std::array<std::string, kMaxTeams> m_teamFullNames;

    int m_shownTeam = 0;

    // Whether the sheet shows two seasons (stages 4, 8, 10 and 11).
    static bool TwoColumnStage(int stage);

protected:
    bool OnInitDialog() override;

private:
    void OnTeamChanged();
    void FillSheet();
};
