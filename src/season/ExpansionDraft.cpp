// CExpansionDraftDlg: the expansion draft's clock, the choice of each joining team and the end of
// the draft.
#include "season/ExpansionDraft.h"

#include <algorithm>

#include "platform/Host.h"
#include "shared/BookTexts.h"
#include "shared/ListTexts.h"
#include "shell/NameLibraries.h"

namespace {

// How many players of each position a joining team takes before it looks elsewhere.
constexpr int kQuota[16] = {0, 3, 3, 2, 2, 4, 2, 4, 4, 1, 1, 4, 4, 5, 4, 4};
// The ceiling LossLimit applies, however many teams join.
constexpr int kMaxLossLimit = 6;
// The first tick's length; OnInitDialog sets the slider to 10 - 1000 / 200 = 5, which OnTimer
// turns back into 2000 - 200 * 5 = 1000 ms.
constexpr int kStartDelayMs = 1000;
// Positions 0 to 10 on the speed slider; each step shortens the tick by 200 ms from 2000, and
// position 10 reaches 0, which OnTimer raises to ui::kMinTimerMs.
constexpr int kSpeedSteps = 10;
constexpr int kSlowestTickMs = 2000;
constexpr int kTickMsPerStep = 200;
// Ticks 0 to 5 announce the team on the clock, tick 6 makes its pick, ticks 7 to 9 pause, and tick
// 10 wraps to 0.
constexpr int kPickTick = 6;
constexpr int kLastTick = 10;

}  // namespace

CExpansionDraftDlg::CExpansionDraftDlg() : ui::Dialog(IDD) {
    OnCommand(kBeginId, [this] { OnBeginDraft(); });
    // Neither box shows a caret.
    for (int id : {kLogId, kAnnouncementId})
        OnNotify(id, ui::Notify::SetFocus, [this, id](ui::NotifyArgs&) { Item<ui::Edit>(id).HideCaret(); });
}

// One joining team gives 2, three give 4, six or more give 6; zero is held at 2 by the max.
int CExpansionDraftDlg::LossLimit(int expansionTeams) {
    return std::min(2 + std::max(expansionTeams - 1, 0), kMaxLossLimit);
}

bool CExpansionDraftDlg::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    const CGameInfo& info = *m_pGameInfo;
    const int year = info[gi::kYear];
    SetCaption(std::to_string(year) + " Expansion Draft");
    names::LoadOrEnd({{m_firstNames, m_firstNamesDll}, {m_lastNames, m_lastNamesDll}});
    m_draftState = kNotBegun;
    // The league's teams are in the order of their entry years: the joining teams come last.
    const int teams = std::clamp(info[gi::kTeamCount], 0, kMaxTeams);
    // Teams whose entry year is later than this season count as neither existing nor joining.
    m_existingCount = 0;
    m_expansionCount = 0;
    for (int t = 0; t < teams; ++t) {
        const int entry = m_entryYear[static_cast<std::size_t>(t)];
        if (entry < year) ++m_existingCount;
        if (entry == year) ++m_expansionCount;
    }
    m_lossLimit = LossLimit(m_expansionCount);
    m_playersLost.fill(0);
    // One row of 16 zero counts per joining team, indexed by team minus m_existingCount.
    m_taken.assign(static_cast<std::size_t>(m_expansionCount), std::array<int, 16>{});
    for (int c = 0; c < 16; ++c) {
        m_positionAbbr[static_cast<std::size_t>(c)] = texts::kPositionCodes[c];
        m_quota[static_cast<std::size_t>(c)] = kQuota[c];
    }
    m_clockDelay = kStartDelayMs;
    auto& speed = Item<ui::Slider>(kSpeedId);
    speed.SetRange(0, kSpeedSteps);
    speed.SetPos(kSpeedSteps - m_clockDelay / kTickMsPerStep);
    Item<ui::Edit>(kLogId).SetTextColor(kTextColor);
    Item<ui::Edit>(kAnnouncementId).SetTextColor(kTextColor);
    // Without a joining team there is nobody to draft.
    EnableItem(kBeginId, m_expansionCount > 0);
    return true;
}

void CExpansionDraftDlg::OnDestroy() {
    m_firstNames.Free();
    m_lastNames.Free();
    ui::Dialog::OnDestroy();
}

void CExpansionDraftDlg::OnBeginDraft() {
    if (m_expansionCount <= 0) return;
    m_draftState = kRunning;
    EnableItem(ui::IdOk, false);
    EnableItem(kBeginId, false);
    m_round = 1;
    m_pick = 1;
    m_clockTick = 0;
    m_pickInProgress = 0;
    SetTimer(kClockTimer, m_clockDelay);
}

// Each kClockTimer tick advances m_clockTick once, then rereads the slider so a speed change takes
// effect from the next tick.
void CExpansionDraftDlg::OnTimer(int id) {
    if (id != kClockTimer) {
        ui::Dialog::OnTimer(id);
        return;
    }
    // A tick arriving while a pick is still being made is dropped without advancing the clock.
    if (m_pickInProgress != 0) return;
    if (m_clockTick == kPickTick) {
        m_pickInProgress = 1;
        MakeExpansionPick();
    }
    // After the pick at tick 6 no announcement is written, so the box keeps the pick's text until
    // the clock wraps here.
    if (m_clockTick == kLastTick) m_clockTick = 0;
    if (m_clockTick < kPickTick) {
        // The joining teams follow the existing ones, so with 28 existing teams pick 2 is team
        // index 29.
        const int team = m_existingCount + m_pick - 1;
        std::string text;
        // Ticks 0 to 5 show the three lines twice over.
        switch (m_clockTick % 3) {
            case 0:
                text = "*** CURRENT SELECTION ***";
                break;
            case 1:
                text = "Round " + std::to_string(m_round) + ", Selection " + std::to_string(m_pick);
                break;
            default:
                if (team >= 0 && team < kMaxTeams) text = m_cityLabels[static_cast<std::size_t>(team)];
                break;
        }
        SetDlgItemText(kAnnouncementId, text);
    }
    ++m_clockTick;
    // Once the delay is at its minimum the announcements are skipped: the clock jumps to the pick
    // tick, so every tick makes a pick.
    if (m_clockDelay == ui::kMinTimerMs) m_clockTick = kPickTick;
    int delay = kSlowestTickMs - kTickMsPerStep * Item<ui::Slider>(kSpeedId).GetPos();
    if (delay <= 0) delay = ui::kMinTimerMs;
    if (delay != m_clockDelay) {
        m_clockDelay = delay;
        // Restarted only while running, so a slider move after the last pick does not bring back
        // the killed timer.
        if (m_draftState == kRunning) SetTimer(kClockTimer, m_clockDelay);
    }
}

// Takes, in each pass, the available player with the highest PlayerValue for this team; only
// values above 0 count and ties keep the lower index, so -1 can come back even while exposed
// players remain.
int CExpansionDraftDlg::ChooseExpansionPlayer(int team) {
    const auto& taken = m_taken[static_cast<std::size_t>(team - m_existingCount)];
    auto available = [&](const PlayerRecord& p) {
        const int code = p[pl::kTeam];
        // Available means exposed by an existing team (codes 1 to m_existingCount) that has lost
        // fewer than m_lossLimit players.
        return p[pl::kContractStatus] == kContractExposed && code >= 1 && code <= m_existingCount &&
               m_playersLost[static_cast<std::size_t>(code - 1)] < m_lossLimit;
    };
    // First within the quotas (a position may end one above its quota), then anyone but a punter or a
    // kicker, then anyone.
    for (int pass = 0; pass < 3; ++pass) {
        int best = -1, bestValue = 0;
        for (int i = 0; i < m_playerCount; ++i) {
            const PlayerRecord& p = m_pPlayers[i];
            if (!available(p)) continue;
            const int position = p[pl::kPosition];
            const bool known = position >= 0 && position < 16;
            if (pass == 0 && (!known || taken[static_cast<std::size_t>(position)] >
                                            m_quota[static_cast<std::size_t>(position)]))
                continue;
            if (pass == 1 && (position == kPosP || position == kPosK)) continue;
            const int value = m_leagueLogic.PlayerValue(team, i, 2);
            if (value > bestValue) {
                best = i;
                bestValue = value;
            }
        }
        if (best >= 0) return best;
    }
    return -1;
}

void CExpansionDraftDlg::MakeExpansionPick() {
    PointLeagueLogic(m_leagueLogic);
    const int team = m_existingCount + m_pick - 1;
    // Clamped only for the label lookup; the team index itself goes to ChooseExpansionPlayer
    // unchanged.
    const std::string& city = m_cityLabels[static_cast<std::size_t>(std::clamp(team, 0, kMaxTeams - 1))];
    const int player = ChooseExpansionPlayer(team);
    std::string text;
    if (player < 0) {
        // Nobody exposed is left to this team: the selection passes.
        text = city + " - selection passed";
    } else {
        PlayerRecord& p = m_pPlayers[player];
        const int position = std::clamp(p[pl::kPosition], 0, 15);
        // ChooseExpansionPlayer admits only codes 1 to m_existingCount, so this index into
        // m_playersLost and m_abbreviations is in range.
        const int from = p[pl::kTeam] - 1;
        ++m_taken[static_cast<std::size_t>(team - m_existingCount)][static_cast<std::size_t>(position)];
        ++m_playersLost[static_cast<std::size_t>(from)];
        text = city + " - " + std::string(m_firstNames.String(p[pl::kFirstName])) + " " +
               std::string(m_lastNames.String(p[pl::kLastName])) + ", " +
               m_positionAbbr[static_cast<std::size_t>(position)] + ", " +
               m_abbreviations[static_cast<std::size_t>(from)];
        // He keeps his number unless his new team already gives it to someone.
        bool numberTaken = false;
        for (int i = 0; i < m_playerCount && !numberTaken; ++i)
            numberTaken = i != player && m_pPlayers[i][pl::kTeam] == team + 1 &&
                          m_pPlayers[i][pl::kUniform] == p[pl::kUniform];
        if (numberTaken) p[pl::kUniform] = m_leagueLogic.PickUniformNumber(p[pl::kPosition], team);
        p[pl::kTeam] = team + 1;
    }
    SetDlgItemText(kAnnouncementId, text);
    // Numbers the pick across rounds: with 2 joining teams, round 3 pick 2 is pick 6.
    const int overall = (m_round - 1) * m_expansionCount + m_pick;
    Item<ui::Edit>(kLogId).ReplaceSel(std::to_string(overall) + ". " + text + "\r\n");
    AdvanceSelection();
    m_pickInProgress = 0;
}

// After round 35's last pick the draft is complete; the pick and round still step on below, but
// the timer is already killed so no further pick is made.
void CExpansionDraftDlg::AdvanceSelection() {
    if (m_round == kRounds && m_pick == m_expansionCount) {
        KillTimer(kClockTimer);
        EnableItem(ui::IdOk, true);
        m_draftState = kComplete;
        // The exposed players nobody took are signed again, as are those taken.
        for (int i = 0; i < m_playerCount; ++i)
            if (m_pPlayers[i][pl::kContractStatus] == kContractExposed)
                m_pPlayers[i][pl::kContractStatus] = kContractSigned;
    }
    if (++m_pick > m_expansionCount) {
        m_pick = 1;
        ++m_round;
    }
}

// Shows the refusal and returns true only while the draft runs; before it begins and after it ends
// the dialog may close.
bool CExpansionDraftDlg::RefuseWhileRunning() {
    if (m_draftState != kRunning) return false;
    ui::MessageBox(kHaltDraftText, kHaltDraftCaption, ui::MbOk);
    return true;
}

void CExpansionDraftDlg::OnClose() {
    if (RefuseWhileRunning()) return;
    EndDialog(ui::IdCancel);
}

void CExpansionDraftDlg::OnCancel() {
    // Esc would leave a draft half done: refused like the close box.
    if (RefuseWhileRunning()) return;
    ui::Dialog::OnCancel();
}

void CExpansionDraftDlg::OnOK() {
    // Should OK end the dialog while the draft runs, the state falls back to kNotBegun, so Begin
    // Expansion Draft does not open free agency.
    if (m_draftState == kRunning) m_draftState = kNotBegun;
    EndDialog(ui::IdOk);
}
