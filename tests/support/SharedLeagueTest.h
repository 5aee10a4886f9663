// A league made by New Game once for a whole suite of dialog tests, put back before every test as the
// suite made it (players, scouts and the league object), with a test host that answers the dialogs.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "fixtures/NewGameLeague.h"
#include "platform/TestHost.h"

namespace turf::test {

class SharedLeagueTest : public ::testing::Test {
protected:
    // Makes the league and keeps a copy of its players, scouts and league object. A suite that
    // changes the view further (its name libraries, say) does so after calling this.
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override { Restore(); }
    // Puts the players, the scouts and the league object back as the suite made them.
    static void Restore();

    static engine_fixture::NewGameLeague& League() { return *league_; }
    static CGridletView& View() { return league_->view; }
    static CGameInfo& G() { return *View().m_pGameInfo; }
    static PlayerRecord& P(int i) { return View().m_pPlayers[i]; }
    static int Human() { return G()[gi::kHumanTeam]; }
    // Free agency with a salary cap of $900 million, every free agent a veteran (five years or more)
    // whose contract ran out: the players the computer GMs sign in their rounds.
    static void OpenFreeAgencyToVeterans();
    // How many of the players who were free agents when the suite made the league a computer team
    // has signed since.
    static int SignedByComputerTeams();

    ui::TestHost host_;
    ui::ScopedHost scoped_{host_};

private:
    static std::unique_ptr<engine_fixture::NewGameLeague> league_;
    static std::vector<PlayerRecord> players_;
    static std::vector<ScoutRecord> scouts_;
    static std::unique_ptr<CGameInfo> info_;
};

}  // namespace turf::test
