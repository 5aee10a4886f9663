// CLeagueLogic::ExposeForExpansionDraft: the players a team leaves open to the expansion draft.
#include <array>
#include <vector>

#include "league/LeagueLogic.h"

namespace {

constexpr int kExposedPlayers = 10;  // every existing team leaves ten players open to the new teams
constexpr int kMaxCandidates = 100;
constexpr int kNoValue = 99999;  // the running minimum of a search starts here

}  // namespace

void CLeagueLogic::ExposeForExpansionDraft(int team) {
    int exposed = 0;
    struct Candidate {
        int player;
        int value;
    };
    std::vector<Candidate> candidates;
    for (int i = 0; i < m_playerCount; ++i) {
        const PlayerRecord& p = m_pPlayers[i];
        if (p[pl::kTeam] != team + 1) continue;
        if (p[pl::kContractStatus] == kContractExposed) ++exposed;
        if (p[pl::kContractStatus] == kContractSigned && static_cast<int>(candidates.size()) < kMaxCandidates)
            candidates.push_back({i, PlayerValue(team, i, 2)});
    }
    // Positions exposed by this call are closed; those of players exposed before stay open.
    std::array<bool, 16> closed{};
    for (int round = exposed; round < kExposedPlayers; ++round) {
        const Candidate* best = nullptr;
        int bestValue = kNoValue;
        for (const Candidate& c : candidates) {
            const PlayerRecord& p = m_pPlayers[c.player];
            const int position = p[pl::kPosition];
            if (p[pl::kContractStatus] != kContractSigned) continue;
            if (position >= 0 && position < 16 && closed[static_cast<std::size_t>(position)]) continue;
            if (c.value < bestValue) {
                best = &c;
                bestValue = c.value;
            }
        }
        if (!best) continue;
        PlayerRecord& chosen = m_pPlayers[best->player];
        chosen[pl::kContractStatus] = kContractExposed;
        const int position = chosen[pl::kPosition];
        if (position >= 0 && position < 16) closed[static_cast<std::size_t>(position)] = true;
    }
}
