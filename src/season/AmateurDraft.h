// CAmateurDraftDlg, the amateur draft room: the seven rounds held on a draft clock (timer 1100) that
// announces each selection and lets the computer GMs choose, the prospect list the GM picks from, and
// the selection rules: computer choices, picks traded for veterans, rookie contracts and cap units.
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

struct PlayerCardSource;

namespace ui {
class TestHost;
}

class CAmateurDraftDlg : public ui::Dialog, public LeagueMembers {
public:
    enum { IDD = 231 };
    static constexpr int kTimerId = 1100;
    static constexpr int kAnnouncementId = 1645, kPicksLogId = 1646, kBeginId = 1647, kPauseId = 1648,
                         kOfferTradeId = 1649, kSpeedId = 1650, kScoutingReportId = 1651, kListId = 1652,
                         kDraftOrderId = 1653, kFilterId = 1654, kScoutFinishId = 1655,
                         kSelectPlayerId = 1043, kTeamRosterId = 1042;
    static constexpr int kRounds = 7;
    static constexpr int kNameLimit = 20;     // the list name's shortening rule works on 20 characters
    static constexpr int kCollegeLimit = 21;  // colleges are cut to 21 characters
    static constexpr ui::Color kTextColor = ui::Rgb(95, 0, 0);

    CAmateurDraftDlg();

    // ---- inputs, filled by the runner before the room opens (the league: TakeLeague) ----
    int m_humanTeam = 0;
    std::array<std::string, kMaxTeams> m_teamLabels;     // city, a blank and nickname
    std::array<std::string, kMaxTeams> m_cityLabels;     // the city label (city plus letters when shared)
    std::array<std::string, kMaxTeams> m_abbreviations;  // three letters
    std::array<int, kMaxTeams> m_needPosition{};         // each team's weakest position (for trades)
    int m_rosterSortColumn = 1;                          // in and out: the roster dialog's sort column
    // The team-names table by team index (city, nickname), for the player card the roster opens.
    const std::string* m_cities = nullptr;
    const std::string* m_nicknames = nullptr;

    // ---- output ----
    int m_draftComplete = 0;  // 1 once the last selection of round 7 has been made

    // ---- draft state ----
    int m_round = 1;           // 1..7
    int m_pick = 1;            // 1..team count
    int m_clockRunning = 0;    // the GM has started the clock
    int m_scoutDrafting = 0;   // the scout makes the human team's selections
    int m_humanOnClock = 0;    // the current selection belongs to the human's team
    int m_clockDelay = 1000;   // ms per clock tick
    int m_clockTick = 0;       // 0..10, the place in the announcement cycle
    int m_pickInProgress = 0;  // a selection is being made; ticks meanwhile are ignored

    // ---- list state ----
    int m_sortColumn = 0;      // 0..5
    int m_positionFilter = 0;  // 0 any position, else a position code
    std::array<std::string, 16> m_positionAbbr;

    CLeagueLogic m_leagueLogic;
    ui::ImageList m_imageList{12, 12};
    CListViewEx m_list;

    // One prospect's row data, by player index (only prospects' rows are filled while the room is
    // open): the list name (last, ", ", first, shortened by the list rule only), the college cut to
    // 21 characters and the sort keys.
    struct Prospect {
        std::string name;
        std::string college;
        int position = 0, height = 0, weight = 0, rating = 0;  // rating: tenths, 57 shows as 5.7
    };
    std::vector<Prospect> m_prospects;

    // ---- the current selection ----
    int CurrentTeamColumn() const;  // the team whose place comes at m_pick
    int CurrentOwner() const;       // the owner of the current selection (99 when used)
    int OverallSelection() const;   // (m_round - 1) x teams + m_pick
    int TeamCount() const;

    // ---- handlers ----
    void OnBeginDraft();
    void OnPauseDraft();
    void OnHaveScoutFinishDraft();
    void OnSelectPlayer();
    // The trade dialog on the human team and the first opponent; afterwards the owner of the
    // current selection, which a trade may have moved, is announced on the clock.
    void OnOfferTrade();
    void OnTeamRoster();
    // What the player card, the roster and the trade dialog need of the league.
    PlayerCardSource CardSource() const;
    void OnScoutingReport();
    void OnViewDraftOrder();
    void OnClickList();
    void OnColumnClick(int column);
    void OnFilterChange();

    // ---- the list ----
    void FillProspectList();
    void UpdateDraftControls();
    // The sort comparison of two player indexes by a list column (<0, 0, >0).
    int CompareProspects(int a, int b, int column) const;
    // The list rating of a player: (mean PlayerValue over all teams + 65) / 8.
    int ListRating(int player);
    // "Last, First" with the list rule: when both together are longer than 20 characters and the last
    // name is longer than 10, the first name is cut to 10 and the last to 20 minus the first's length.
    static std::string ProspectName(const std::string& last, const std::string& first);
    // "5.7" from 57.
    static std::string RatingText(int rating);

    // ---- selections and rookie contracts ----
    // The clock's selection for the owner of the current selection; clears m_pickInProgress.
    void MakeComputerPick();
    // The steps of a selection of `player` by `team` (team code, uniform, contract, draft code, the
    // pick marked used, the first overall pick's history row) and its text in m_lastSelectionText. A
    // player of -1 uses the selection without a player (no prospect was left for it).
    void RecordSelection(int team, int player);
    // What the room does after every selection: the announcement and the log, then the draft ends or
    // moves on to the next selection (the clock stops when the human's team comes on it).
    void AfterSelection(int player);
    // The team that now owns the current selection, or -1 when no trade was made.
    int TradePickForVeteran(int team, int prospect);
    // Writes the rookie contract of `player` drafted at round/pick (his team code already set).
    void SignRookieContract(int round, int pick, int player);
    // The rookie cap units of every unused selection the team owns.
    int RookieCapUnits(int team) const;
    // The selection text of the last selection ("City - Name, POS, College").
    std::string m_lastSelectionText;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;
    void OnTimer(int id) override;
    void OnCancel() override;
    void OnClose() override;
    void OnDestroy() override;

private:
    void ShowAnnouncement(const std::string& text);
    void AppendToLog(const std::string& line);
    void Pause();  // the program pauses for the clock's delay, the window painted first
    void StartClock();
    void StopClock();
    int ChooseProspect(int team, int spread, bool anyPosition);
};

// Runs the room's clock to the end of the draft without a display: the slider goes to the fastest
// setting, the scout takes over the human team's selections and the host fires timer 1100 on its
// manual clock (install host.Clock() with sys::ScopedClock so that the room's pauses advance it too)
// until the last selection of round 7 is made; then Exit ends the room. Call it from the script
// that answers template 231: host.OnDialogAs<CAmateurDraftDlg>(231, [&](CAmateurDraftDlg& d) {
// FinishDraftOnClock(d, host); }). Returns the ticks fired.
int FinishDraftOnClock(CAmateurDraftDlg& room, ui::TestHost& host);
