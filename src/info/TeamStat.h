// CTeamStatDlg, the Team Statistics dialog: every team's regular-season totals in one sortable list,
// by view (offense, defense, turnovers, third downs and penalties) and conference, with a totals row.
#pragma once

#include <array>
#include <string>

#include "league/LeagueContext.h"
#include "league/LeagueLogic.h"
#include "platform/Dialog.h"
#include "shared/TableTexts.h"
#include "shell/lviewex.h"

class CTeamStatDlg : public ui::Dialog, public LeagueMembers {
public:
    enum { IDD = 180 };
    static constexpr int kListId = 1530;
    static constexpr int kOffensiveTotalsId = 1533;  // the view group: 1533, 1534, 1535, 1539
    static constexpr int kDefensiveTotalsId = 1534;
    static constexpr int kTurnoverSummaryId = 1535;
    static constexpr int kMiscellaneousId = 1539;
    static constexpr int kHighestFirstId = 1531;  // the sort group: 1531, 1532
    static constexpr int kLowestFirstId = 1532;
    static constexpr int kAllTeamsId = 1536;  // the filter group: 1536, 1538, 1537
    static constexpr int kAmericanId = 1538;
    static constexpr int kNationalId = 1537;

    static constexpr int kRows = 45;  // teams 0-41, then the league and the two conferences
    static constexpr int kFirstTotalsRow = 42;
    static constexpr int kRowInts = 40;
    static constexpr int kTotalsMark = 1000000;  // added to every int of a totals row
    // Derived ints of a row (ints 0-26 are the team statistics record's).
    enum Derived : int {
        kRushYdsPerGame = 27,
        kYdsPerRush = 28,
        kPassYdsPerGame = 29,
        kYdsPerPass = 30,
        kOppRushYdsPerGame = 31,
        kOppYdsPerRush = 32,
        kOppPassYdsPerGame = 33,
        kOppYdsPerPass = 34,
        kGiveaways = 35,
        kTakeaways = 36,
        kMargin = 37,
        kThirdDownRate = 38,
        kOppThirdDownRate = 39,
    };

    CTeamStatDlg();

    // Filled by the command handler.
    int m_viewRadio = -1;
    int m_filterRadio = -1;
    int m_sortRadio = -1;
    std::array<std::string, kRows> m_teamLabels;  // teams: "**" in front for the human's team
    int m_humanTeam = 0;
    int m_teamCount = 0;
    std::array<int, kRows> m_conferences{};
    tables::TeamTexts m_teamFullNames;  // handed on to Team Schedules
    // and the league (TakeLeague): the team statistics and the schedule (handed on to Team Schedules).

    // The dialog's state.
    int m_view = 0;         // 0 offense, 1 defense, 2 turnovers, 3 miscellaneous
    int m_filter = 0;       // 0 all teams, 1 American, 2 National Conference
    int m_lowestFirst = 0;  // 1: lowest value first
    int m_columnsBuilt = 0;
    int m_sortColumn = 9;

    CListViewEx m_list;

    void FillTeamStatList();
    void OnOffensiveTotals() { ChangeView(0, 9); }
    void OnDefensiveTotals() { ChangeView(1, 9); }
    void OnTurnoverSummary() { ChangeView(2, 7); }
    void OnMiscellaneous() { ChangeView(3, 3); }
    void OnViewAllTeams() { ChangeFilter(0); }
    void OnAmericanConference() { ChangeFilter(1); }
    void OnNationalConference() { ChangeFilter(2); }
    void OnSortHighestFirst() { ChangeDirection(0); }
    void OnSortLowestFirst() { ChangeDirection(1); }
    void OnColumnClick(int column);
    void OnDblclkList();
    // The sort comparison of two rows (their item data) by a list column.
    int CompareTeamStatRows(int a, int b, int column) const;

    // The comparison's tables: each row's ints, its name key ("ZZZ" for a totals row) and the row
    // int each list column shows.
    std::array<std::array<int, kRowInts>, kRows> m_statRows{};
    std::array<std::string, kRows> m_sortNames;
    std::array<int, 11> m_columnFields{};

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;

private:
    void ChangeView(int view, int sortColumn);
    void ChangeFilter(int filter);
    void ChangeDirection(int lowestFirst);
    void SortRows();
    std::string CellText(int row, int field) const;

    ui::ImageList m_imageList{12, 12};
    CLeagueLogic m_logic;
};
