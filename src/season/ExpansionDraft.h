// CExpansionDraftDlg, "Expansion Draft": the clock by which the teams joining this season take, in
// turn for 35 rounds, the players the existing teams exposed.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "league/LeagueContext.h"
#include "league/LeagueLogic.h"
#include "league/MainClass.h"
#include "platform/Dialog.h"
#include "platform/NameLibrary.h"

// Begin Expansion Draft's refusal while the human team's exposures are not ten, and its question.
inline constexpr std::string_view kExposeTenText =
    "You need to expose 10 players to the expansion draft before the teams can begin drafting. Please use the Set Protection List option on the Draft menu to prepare that list.";
inline constexpr std::string_view kExposeTenCaption = "Expansion Draft";
inline constexpr std::string_view kExpansionQuestion =
    "Once the expansion draft has begun, you will no longer be able to hire coaches and scouts, make franchise player designations, submit stadium proposals or set ticket prices for the upcoming season. Do you wish to continue?";
inline constexpr std::string_view kExpansionQuestionCaption = "Continue into Expansion Draft";
// The refusal of the close box (and of Esc) while the draft runs.
inline constexpr std::string_view kHaltDraftText =
    "Once an expansion draft begins, only a bolt of lightning to the hard drive can stop it. These teams want your players, and they want them now!";
inline constexpr std::string_view kHaltDraftCaption = "Halt Expansion Draft";

class CExpansionDraftDlg : public ui::Dialog, public LeagueMembers {
public:
    enum { IDD = 229 };
    static constexpr int kLogId = 1640, kAnnouncementId = 1641, kSpeedId = 1642, kBeginId = 1643;
    static constexpr int kClockTimer = 1099;
    static constexpr int kRounds = 35;
    static constexpr ui::Color kTextColor = ui::Rgb(0, 0, 95);
    enum DraftState { kNotBegun = 0, kRunning = 1, kComplete = 2 };

    CExpansionDraftDlg();

    // ---- filled by Begin Expansion Draft (the league: TakeLeague) ----
    std::array<std::string, kMaxTeams> m_abbreviations;
    std::array<int, kMaxTeams> m_entryYear{};  // each team's first season
    std::array<std::string, kMaxTeams> m_cityLabels;

    // ---- read back ----
    int m_draftState = kNotBegun;

    // ---- the draft's own state ----
    int m_round = 1;  // 1..35
    int m_pick = 1;   // 1..m_expansionCount
    int m_expansionCount = 0;
    int m_existingCount = 0;
    int m_lossLimit = 2;                         // players an existing team may lose at most
    std::array<int, kMaxTeams> m_playersLost{};  // by team index
    std::vector<std::array<int, 16>> m_taken;    // by joining team, players taken at each position
    std::array<int, 16> m_quota{};               // by position code
    std::array<std::string, 16> m_positionAbbr;
    int m_clockDelay = 1000;  // ms per tick
    int m_clockTick = 0;
    int m_pickInProgress = 0;
    CLeagueLogic m_leagueLogic;

    void OnBeginDraft();
    // The selection of the team on the clock; after the last one the draft is complete.
    void MakeExpansionPick();
    // The player the expansion team takes now, or -1 when no exposed player is left to it.
    int ChooseExpansionPlayer(int team);
    // The loss limit for a number of joining teams: 2, plus 1 for each team beyond the first, at
    // most 6.
    static int LossLimit(int expansionTeams);

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnClose() override;
    void OnTimer(int id) override;
    void OnDestroy() override;

private:
    bool RefuseWhileRunning();
    void AdvanceSelection();

    sys::NameLibrary m_firstNames, m_lastNames;
};
