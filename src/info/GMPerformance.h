// CGMPerformanceDlg, the GM's record of service: one row per completed season with the year-end
// evaluation, its four scores, the record and the playoffs, and the betting totals below.
#pragma once

#include <string>

#include "league/LeagueContext.h"
#include "league/LeagueLogic.h"
#include "league/MainClass.h"
#include "platform/Dialog.h"
#include "shell/lviewex.h"

class CGMPerformanceDlg : public ui::Dialog, public LeagueMembers {
public:
    enum { IDD = 249 };
    static constexpr int kListId = 1784;
    static constexpr int kBetsMadeId = 1785;
    static constexpr int kBetsWonId = 1786;
    static constexpr int kPercentageId = 1787;
    static constexpr int kMoneyId = 1788;
    static constexpr int kRowImage = 11;  // a navy disc

    CGMPerformanceDlg();

    // Filled by the launcher: the league (TakeLeague: season history and the GM's record), and:
    std::string m_teamFullName;
    int m_firstSeason = 0;
    int m_bettingAllowed = 0;

    // The text of a playoff progress code; empty for a code without one.
    static std::string PlayoffText(int progress);
    // The betting line's four texts.
    static std::string WinningPercentageText(int made, int won);
    static std::string MoneyWonText(int netUnits);

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;

private:
    CListViewEx m_list;
    ui::ImageList m_images{12, 12};
    CLeagueLogic m_logic;
};
