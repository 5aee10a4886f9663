// A hand-built league of a few teams for the business dialogs' tests: the league object, stadiums and
// schedule in memory, team names, and the dialogs' templates registered.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "league/MainClass.h"
#include "platform/TestHost.h"
#include "res/DialogTemplates.h"

namespace info_test {

// Holds the game info, stadiums, schedule, team names and the test host. Team 0 is the human team,
// so Own() returns that team's stadium.
struct SmallLeague {
    explicit SmallLeague(int teams = 3, int year = 2010, int stage = kStageOffSeason) {
        // Templates are registered in the constructor body, so every dialog a test opens
        // afterwards finds its template.
        res::RegisterDialogTemplates();
        info[gi::kYear] = year;
        info[gi::kStage] = stage;
        info[gi::kTeamCount] = teams;
        info[gi::kHumanTeam] = 0;
        info[gi::kSalaryCap] = 800;
        // Every slot is zeroed; only the first `teams` stadiums get figures, and the rest stay all
        // zero.
        for (auto& r : stadiums) r.fill(0);
        for (int t = 0; t < teams; ++t) {
            StadiumRecord& r = stadiums[static_cast<std::size_t>(t)];
            r[sd::kType] = 3;
            r[sd::kYearOpened] = 1990;
            r[sd::kCapacity] = 650;
            r[sd::kLuxuryBoxes] = 100;
            r[sd::kClubSeats] = 25;
            r[sd::kFanLoyalty] = 50;
            r[sd::kPublicSupport] = 50;
            r[sd::kCompetition] = 40;
            r[sd::kCostFactor] = 100;
            r[sd::kFamilyIncome] = 500;
            r[sd::kPriceUpperDeck] = 25;
            r[sd::kPriceEndZone] = 30;
            r[sd::kPriceMezzanine] = 45;
            r[sd::kPriceSidelines] = 60;
            r[sd::kPriceClubSeat] = 20;
            r[sd::kPriceLuxuryBox] = 150;
            r[sd::kPriceVrBox] = 0;
            r[sd::kSeatLicence] = 10;
            // Names take the form "City<t> Team<t>", the strings tests pick from team combos, such
            // as "City1 Team1" for index 1.
            names[static_cast<std::size_t>(t)] = "City" + std::to_string(t) + " Team" + std::to_string(t);
        }
    }
    StadiumRecord& Own() { return stadiums[0]; }

    CGameInfo info;
    std::array<StadiumRecord, kMaxTeams> stadiums{};
    std::unique_ptr<CSchedule> schedule = std::make_unique<CSchedule>();
    std::array<std::string, kMaxTeams> names;
    // host is declared before scoped, so it is built first and destroyed last, and it outlives the
    // ScopedHost that installs it.
    ui::TestHost host;
    ui::ScopedHost scoped{host};
};

}  // namespace info_test
