// The suite-wide New Game league and its restore before every test.
#include "support/SharedLeagueTest.h"

#include <algorithm>

namespace turf::test {

std::unique_ptr<engine_fixture::NewGameLeague> SharedLeagueTest::league_;
std::vector<PlayerRecord> SharedLeagueTest::players_;
std::vector<ScoutRecord> SharedLeagueTest::scouts_;
std::unique_ptr<CGameInfo> SharedLeagueTest::info_;

// Built once per suite, and the copies are taken right after New Game, so Restore returns every
// test to that state. Changes a suite makes to the view afterwards are not undone by Restore.
void SharedLeagueTest::SetUpTestSuite() {
    league_ = std::make_unique<engine_fixture::NewGameLeague>();
    const CGridletView& v = league_->view;
    players_.assign(v.m_pPlayers.get(), v.m_pPlayers.get() + v.m_playerCount);
    scouts_.assign(v.m_pScouts.get(), v.m_pScouts.get() + v.m_scoutCount);
    info_ = std::make_unique<CGameInfo>(*v.m_pGameInfo);
}

void SharedLeagueTest::TearDownTestSuite() {
    league_.reset();
    players_.clear();
    scouts_.clear();
    info_.reset();
}

// Copies into the existing arrays rather than replacing them, so pointers held into them stay
// valid.
void SharedLeagueTest::Restore() {
    std::copy(players_.begin(), players_.end(), View().m_pPlayers.get());
    std::copy(scouts_.begin(), scouts_.end(), View().m_pScouts.get());
    *View().m_pGameInfo = *info_;
}

// Only players on the free-agent code change; their experience is raised to five, never lowered.
void SharedLeagueTest::OpenFreeAgencyToVeterans() {
    G()[gi::kStage] = kStageFreeAgency;
    G()[gi::kSalaryCap] = 9000;
    for (int i = 0; i < View().m_playerCount; ++i)
        if (P(i)[pl::kTeam] == kTeamCodeFreeAgent) {
            P(i)[pl::kContractStatus] = kContractExpired;
            P(i)[pl::kExperience] = std::max(P(i)[pl::kExperience], 5);
        }
}

// players_ keeps each player's team as the suite made it. A player counts if he was a free agent
// then and is now on a team other than the human's, whose team code is Human() + 1.
int SharedLeagueTest::SignedByComputerTeams() {
    int n = 0;
    for (int i = 0; i < View().m_playerCount; ++i)
        if (players_[static_cast<std::size_t>(i)][pl::kTeam] == kTeamCodeFreeAgent &&
            P(i)[pl::kTeam] != kTeamCodeFreeAgent && P(i)[pl::kTeam] != Human() + 1)
            ++n;
    return n;
}

}  // namespace turf::test
