// CBettingDlg, the betting board: one week's games with the betting lines, the GM's bets on the
// current week and the results of the played games; OK stores the week's bets in the schedule.
#pragma once

#include <array>
#include <string>

#include "league/LeagueContext.h"
#include "league/LeagueLogic.h"
#include "league/MainClass.h"
#include "platform/Dialog.h"

// One game of the board: both teams (99 in an empty row), the scores and each side's bet code.
struct BettingGameRow {
    int played = 0;
    int visitor = 99;
    int home = 99;
    int visitorScore = 0;
    int homeScore = 0;
    int visitorBet = 0;
    int homeBet = 0;
};

class CBettingDlg : public ui::Dialog, public LeagueMembers {
public:
    enum { IDD = 166 };
    static constexpr int kPreviousWeekId = 1515;
    static constexpr int kNextWeekId = 1516;
    static constexpr int kRows = 18;   // rows with controls
    static constexpr int kGames = 21;  // the most games a week can hold
    static constexpr int VisitorId(int row) { return 1473 + 2 * row; }
    static constexpr int HomeId(int row) { return 1474 + 2 * row; }
    static constexpr int LabelId(int row) { return 1370 + 5 * row; }
    static constexpr int AmountId(int row) { return 1371 + 5 * row; }
    static constexpr int SpinId(int row) { return 1517 + row; }

    CBettingDlg();

    // Filled by the launcher: the league (TakeLeague: the schedule, where the bets are kept), and:
    int m_week = 0;               // the week shown first: the current week
    int m_teamCount = kMaxTeams;  // teams that can make a row
    std::array<std::string, kMaxTeams> m_teamFullNames;
    std::array<int, kMaxTeams> m_strength{};

    // The board's state.
    int m_weekAtOpen = 0;  // the only week that takes bets
    int m_firstFill = 1;
    int m_locked = 0;
    std::array<BettingGameRow, kGames> m_games{};
    int m_gameCount = 0;
    std::array<int, kGames> m_side{};   // 0 none, 1 the home team, 2 the visitor
    std::array<int, kGames> m_units{};  // the pending amount in $10,000 units
    std::array<int, kGames> m_shownUnits{};
    int m_amountsValid = 0;

    void LoadWeek();
    void FillBoard();
    void SetRowsLocked(int flag);
    void ShowAmounts();
    void ValidateAmounts();
    void OnPreviousWeek();
    void OnNextWeek();
    void OnPickVisitor(int row);
    void OnPickHome(int row);
    void OnAmountSpin(int row, ui::NotifyArgs& args);

    // The line of a game: the favourite (true for the visitor) and its points, with 14 points of home
    // advantage.
    struct Line {
        bool visitorFavourite = false;
        int points = 0;
    };
    static Line GameLine(int visitorStrength, int homeStrength);
    // The caption of a board week.
    static std::string WeekCaption(int week);

protected:
    bool OnInitDialog() override;
    void OnOK() override;
};

// Every team's betting strength (teams 0 .. count - 1): its power rating blended with its depth
// chart's strength by the week. Computes the power ratings on `logic`, which must point at the
// schedule, the league object, the team preferences and the players.
std::array<int, kMaxTeams> ComputeBettingStrengths(CLeagueLogic& logic, int teamCount);
