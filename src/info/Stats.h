// CStatsDlg, "Individual Statistics": season or career statistics of the league's players in five
// categories, for the whole league or one team, sortable by any column; a double-click opens the
// player's card.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "league/LeagueContext.h"
#include "league/LeagueLogic.h"
#include "league/MainClass.h"
#include "platform/Dialog.h"
#include "platform/Graphics.h"
#include "shared/BookTexts.h"
#include "shell/lviewex.h"

// The five categories of the list.
enum StatsCategory : int {
    kStatsPassing = 0,
    kStatsRushing = 1,
    kStatsReturns = 2,
    kStatsDefense = 3,
    kStatsKicking = 4
};

class CStatsDlg : public ui::Dialog, public LeagueMembers {
public:
    enum { IDD = 163 };
    static constexpr int kCareerId = 1078;
    static constexpr int kSeasonId = 1079;
    static constexpr int kPassingId = 1080;
    static constexpr int kRushingId = 1081;
    static constexpr int kReturnsId = 1082;
    static constexpr int kDefenseId = 1083;
    static constexpr int kKickingId = 1084;
    static constexpr int kHighToLowId = 1085;
    static constexpr int kLowToHighId = 1086;
    static constexpr int kAllPlayersId = 1087;
    static constexpr int kOneTeamId = 1088;
    static constexpr int kListId = 1365;
    static constexpr int kTeamComboId = 1366;
    static constexpr int kColumnCount = 15;   // list columns 0-14 at most
    static constexpr int kDerivedSlots = 16;  // 0-7 of the season view, 8-15 of the career view

    CStatsDlg();

    // Filled by the launcher.
    books::TeamTexts m_teamFullNames;  // city, a blank, nickname
    books::TeamTexts m_abbreviations;
    int m_humanTeam = 0;
    int m_selectedTeam = 0;  // the team of the one-team view
    int m_teamCount = 0;
    // and the league (TakeLeague): players, honours, game info and the name libraries.
    // The radio values of the four groups (view, category, sort, team), set at opening only.
    int m_viewRadio = 1;
    int m_categoryRadio = 0;
    int m_sortRadio = 0;
    int m_teamRadio = 0;
    // The view shown.
    int m_seasonView = 1;  // 1 season statistics, 0 career statistics
    int m_category = kStatsPassing;
    int m_lowestFirst = 0;
    int m_oneTeam = 0;
    // The player card a double-click opens (not opened while empty).
    books::PlayerCardRunner m_runPlayerCard;

    // The result: 1 when a card opened from the list reported a change.
    int m_changed = 0;

    // Rows to expect when all players are shown, [career 0 / season 1][category], counted at opening.
    int m_expectedRows[2][5] = {};
    int m_columnsBuilt = 0;
    int m_sortMode = 1;  // after a fill: 0 player order, 1 or 2 sorted by m_sortColumn
    int m_sortColumn = 14;

    CListViewEx m_list;
    ui::ComboBox& m_teamCombo;

    // The passer rating in tenths (0 .. 1,583) from attempts, completions, yards, touchdowns and
    // interceptions.
    static int PasserRating(int attempts, int completions, int yards, int touchdowns, int interceptions);

    // The list's comparison of two rows (their player indexes) by a column, in the current direction.
    int CompareRows(std::intptr_t a, std::intptr_t b, int column) const;

    // Rebuilds the category's columns and every row of the view.
    void FillStatsList();

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;
    void OnDestroy() override;

private:
    // Where a sorted column's value lies: an int of the player's record or a slot of his derived values.
    struct SortKey {
        int index = 0;
        int derived = 0;  // 0 PlayerRecord int, 1 derived-values slot
    };
    // How a category column shows its value.
    enum class Form { Plain, Tenths, DerivedTenths, DerivedHundredths, PercentTenths };
    struct StatColumn {
        const char* title;
        int part;
        int seasonInt;  // the PlayerRecord ints of the two views (plain and tenths forms)
        int careerInt;
        Form form;
        int slot;  // derived forms: the slot in the season view (the career view's is 8 later)
    };
    struct Category {
        int total;
        const StatColumn* columns;
        int count;
    };
    static const Category& CategoryOf(int category);

    void OnCareer();
    void OnSeason();
    void OnPassing();
    void OnRushingReceiving();
    void OnReturnsFumbles();
    void OnDefense();
    void OnKicking();
    void OnSortHighToLow();
    void OnSortLowToHigh();
    void OnViewAllPlayers();
    void OnViewOneTeam();
    void OnSelChangeTeam();
    void OnColumnClickList(int column);
    void OnDblClkList();

    void FillPassingRow(int row, int player);
    void FillRushingReceivingRow(int row, int player);
    void FillReturnsRow(int row, int player);
    void FillDefenseRow(int row, int player);
    void FillKickingRow(int row, int player);
    // Writes the category's columns of a row from the record and the derived values, and their sort keys.
    void WriteCategoryColumns(int row, int player);
    bool ShowsPlayer(const PlayerRecord& p) const;
    const std::string& TeamSortText(int teamCode) const;
    int KeyValue(int player, int column) const;
    void SortRows();

    std::vector<std::string> m_names;  // per player: last name, ", ", first name
    std::vector<std::array<int, kDerivedSlots>> m_derived;
    std::array<SortKey, kColumnCount> m_sortKeys{};
    ui::ImageList m_imageList{12, 12};
    CLeagueLogic m_logic;
};
