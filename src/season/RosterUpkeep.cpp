// The week board's roster upkeep around each game: computer teams replace long-term injured players
// with rookie free agents, the human's roster and depth chart are checked before his games, and
// random computer GMs try to upgrade their weakest position.
#include "platform/Host.h"
#include "season/Simulate.h"

namespace {

// A player index meaning "no player". Index 0 is a real player, so it cannot stand for none.
constexpr int kNoPlayer = -1;
constexpr int kReplaceAfterWeeks = 11;  // out longer than this: replaced and put on injured reserve
constexpr int kSeriousInjuryWeeks = 5;  // a starter out longer than this makes the GM confirm
constexpr int kMaxActivePlayers = 46;
constexpr int kExhibitionWeeks = 5;
constexpr int kExhibitionTries = 40;
constexpr int kSeasonTries = 20;
constexpr int kDrawnOneInSix = 2;  // the face of RandomInRange(0, 5) that lets a GM move

bool OnTeam(const PlayerRecord& p, int team) {
    return p[pl::kTeam] == team + 1;
}

void LogPlayer(CGameInfo& info, const PlayerRecord& p, int type, int team) {
    info.LogTransaction(p[pl::kLastName], p[pl::kFirstName], type, team, 0, p[pl::kPosition]);
}

// Whether an empty depth-chart slot is a gap under the defensive front: the 4-3 plays no nose
// tackle and no inside linebackers, the 3-4 no defensive tackles and no middle linebacker.
bool SlotMustBeFilled(int front, int slot) {
    if (slot < dc::kOffenseSlots) return true;
    if (front == 0)
        return (slot >= dc::kLDE && slot < dc::kNT) || (slot >= dc::kRDE && slot < dc::kLILB) ||
               slot >= dc::kLLB;
    return (slot >= dc::kLDE && slot < dc::kLDT) || (slot >= dc::kNT && slot < dc::kMLB) || slot >= dc::kLILB;
}

constexpr std::string_view kRosterErrorText =
    "You can't have more than 46 players on your active roster. Please adjust your roster by sending players to the inactive list, injured reserve or through release.";
constexpr std::string_view kInjuredStarterText =
    "Your depth chart contains a player too seriously injured to compete. Do you want to continue simulating?";
constexpr std::string_view kStaleEntryText =
    "Your depth chart contains a player no longer active on your roster. Please adjust your depth chart before continuing.";
constexpr std::string_view kGapText =
    "Your depth chart is not filled at every position. Please adjust your depth chart before continuing.";

}  // namespace

void CSimulateDlg::ReplaceInjuredPlayers(int team) {
    PointLeagueLogic(m_leagueLogic);
    CGameInfo& info = *m_pGameInfo;
    for (int i = 0; i < m_playerCount; ++i) {
        PlayerRecord& injured = m_pPlayers[i];
        if (!OnTeam(injured, team) || injured[pl::kInjuryWeeks] <= kReplaceAfterWeeks ||
            injured[pl::kRosterStatus] != kRosterActive)
            continue;
        const int position = injured[pl::kPosition];
        int r = FindReplacementFreeAgent(position, team);
        if (r == kNoPlayer) continue;  // he stays active until the roster work moves him

        PlayerRecord& signing = m_pPlayers[r];
        LogPlayer(info, signing, kTransSignedFreeAgent, team);
        signing[pl::kTeam] = team + 1;
        signing[pl::kContractYears] = 1;
        signing[pl::kBonus] = 0;
        signing[pl::kSalary] = info[gi::kMinSalary];
        signing[pl::kCapCharge] = info[gi::kMinSalary];
        signing[pl::kUniform] = m_leagueLogic.PickUniformNumber(position, team);

        // An inactive teammate worth more than the newcomer dresses in his place; a still better one
        // later in the array may in turn take that teammate's place.
        const int signedPosition = signing[pl::kPosition];
        int value = m_leagueLogic.PlayerValue(team, r, 1);
        for (int k = 0; k < m_playerCount; ++k) {
            PlayerRecord& mate = m_pPlayers[k];
            if (!OnTeam(mate, team) || mate[pl::kPosition] != signedPosition ||
                mate[pl::kRosterStatus] != kRosterInactive)
                continue;
            const int mateValue = m_leagueLogic.PlayerValue(team, k, 1);
            if (mateValue <= value || m_pPlayers[r][pl::kRosterStatus] != kRosterActive) continue;
            mate[pl::kRosterStatus] = kRosterActive;
            m_pPlayers[r][pl::kRosterStatus] = kRosterInactive;
            r = k;
            value = mateValue;
        }

        injured[pl::kRosterStatus] = kRosterInjuredReserve;
        LogPlayer(info, injured, kTransInjuredReserve, team);
    }
}

int CSimulateDlg::FindReplacementFreeAgent(int position, int team) {
    PointLeagueLogic(m_leagueLogic);
    int best = kNoPlayer;
    int bestValue = 0;
    for (int i = 0; i < m_playerCount; ++i) {
        const PlayerRecord& p = m_pPlayers[i];
        if (p[pl::kTeam] != kTeamCodeFreeAgent || p[pl::kPosition] != position || p[pl::kExperience] != 1)
            continue;
        const int value = m_leagueLogic.PlayerValue(team, i, 0);
        if (value > bestValue) {
            best = i;
            bestValue = value;
        }
    }
    return best;
}

void CSimulateDlg::CheckHumanRoster(int team) {
    std::int32_t* chart = m_pTeamPrefs->DepthChart(team);
    auto isPlayerSlot = [](int slot) { return slot != dc::kFront; };

    int active = 0;
    bool seriousInjury = false;
    for (int i = 0; i < m_playerCount; ++i) {
        const PlayerRecord& p = m_pPlayers[i];
        if (OnTeam(p, team) && p[pl::kRosterStatus] == kRosterActive) ++active;
        const int id = p[pl::kId];
        if (p[pl::kInjuryWeeks] <= kSeriousInjuryWeeks || id == 0) continue;
        for (int slot = 0; slot < kDepthChartInts && !seriousInjury; ++slot)
            seriousInjury = isPlayerSlot(slot) && chart[slot] == id;
    }

    if (active > kMaxActivePlayers) {
        ui::MessageBox(kRosterErrorText, "Roster Error", ui::MbOk | ui::MbIconWarning);
        m_stopRequested = 1;
        return;
    }

    // An entry naming a player who left the team, no longer dresses, or no longer exists at all is
    // stale: it is cleared, and the GM must refill it before the game.
    const int front = chart[dc::kFront];
    bool stale = false;
    bool gap = false;
    for (int slot = 0; slot < kDepthChartInts; ++slot) {
        if (!isPlayerSlot(slot)) continue;
        std::int32_t& entry = chart[slot];
        if (entry != 0) {
            const PlayerRecord* named = nullptr;
            for (int i = 0; i < m_playerCount && named == nullptr; ++i)
                if (m_pPlayers[i][pl::kId] == entry) named = &m_pPlayers[i];
            if (named == nullptr || !OnTeam(*named, team) || (*named)[pl::kRosterStatus] > kRosterActive) {
                entry = 0;
                stale = true;
            }
        }
        if (entry == 0 && SlotMustBeFilled(front, slot)) gap = true;
    }

    if (seriousInjury && ui::MessageBox(kInjuredStarterText, "Depth Chart Warning",
                                        ui::MbYesNo | ui::MbIconWarning) != ui::IdYes) {
        m_stopRequested = 1;
        return;
    }
    if (stale) {
        ui::MessageBox(kStaleEntryText, "Depth Chart Error", ui::MbOk | ui::MbIconWarning);
        m_stopRequested = 1;
    } else if (gap) {
        ui::MessageBox(kGapText, "Depth Chart Error", ui::MbOk | ui::MbIconWarning);
        m_stopRequested = 1;
    }
}

void CSimulateDlg::RunComputerGMMoves() {
    const CGameInfo& info = *m_pGameInfo;
    const int tries = info[gi::kWeek] <= kExhibitionWeeks ? kExhibitionTries : kSeasonTries;
    for (int k = 0; k < tries; ++k) {
        if (m_leagueLogic.RandomInRange(0, 5) != kDrawnOneInSix) continue;
        const int team = m_leagueLogic.RandomInRange(0, info[gi::kTeamCount] - 1);
        if (team == info[gi::kHumanTeam]) continue;  // the human's roster is his own
        PointLeagueLogic(m_leagueLogic);
        m_leagueLogic.UpgradeWeakestPosition(team);
    }
}
