// A small league for the player card's tests: a handful of players of four teams, the league object
// and name libraries of their own; the card filled as its openers fill it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fixtures/ScratchFolder.h"
#include "league/MainClass.h"
#include "platform/NameLibrary.h"
#include "platform/TestHost.h"
#include "res/DialogTemplates.h"
#include "team/PlayerView.h"

namespace cardtest {

inline constexpr int kHuman = 0;
inline constexpr int kOther = 2;
inline constexpr int kYear = 2003;

struct CardLeague {
    CardLeague() {
        res::RegisterDialogTemplates();
        std::vector<sys::NameLibrary::Entry> first, last, colleges;
        for (int id = 1; id <= 200; ++id) {
            first.push_back({id, "First" + std::to_string(id)});
            last.push_back({id, "Last" + std::to_string(id)});
            colleges.push_back({id, "College" + std::to_string(id)});
        }
        sys::WriteNameLibrary(folder.path() / "first.tbl", first);
        sys::WriteNameLibrary(folder.path() / "last.tbl", last);
        sys::WriteNameLibrary(folder.path() / "colleges.tbl", colleges);
        CGameInfo& g = *info;
        g[gi::kYear] = kYear;
        g[gi::kStage] = kStageRegular;
        g[gi::kWeek] = 10;
        g[gi::kHumanTeam] = kHuman;
        g[gi::kTeamCount] = 4;
        g[gi::kSalaryCap] = 1000;  // $100,000,000
        g[gi::kMinSalary] = 50;
        g[gi::kDifficulty] = 1;
        for (int t = 0; t < 4; ++t) {
            cities[t] = "City" + std::to_string(t);
            nicknames[t] = "Nicks" + std::to_string(t);
        }
    }

    // A veteran under contract: 5 years in the league, rated 500 in everything, two seasons left.
    int Add(int teamCode, int position) {
        PlayerRecord p{};
        const int index = static_cast<int>(players.size());
        p[pl::kId] = index + 1;
        p[pl::kUniform] = index % 100;
        p[pl::kLastName] = index + 1;
        p[pl::kFirstName] = index + 1;
        p[pl::kPosition] = position;
        p[pl::kHeight] = 603;
        p[pl::kWeight] = 230;
        p[pl::kTeam] = teamCode;
        p[pl::kBirthYear] = 1975;
        p[pl::kExperience] = 5;
        p[pl::kCollege] = 7;
        p[pl::kDraftCode] = 3;
        for (int k = pl::kAttrFirst; k < pl::kAttrFirst + pl::kAttrCount; ++k) p[k] = 500;
        p[pl::kPotential] = 50;
        p[pl::kDemandPercent] = 100;
        p[pl::kOverall] = 500;
        p[pl::kScoutAccuracy] = 99;
        p[pl::kScoutErrorDraw] = 20;
        if (teamCode != kTeamCodeFreeAgent) {
            p[pl::kContractYears] = 2;
            p[pl::kBonus] = 20;
            p[pl::kSalary] = 80;
            p[pl::kSalary + 1] = 90;
            p[pl::kCapCharge] = 100;
        }
        players.push_back(p);
        return index;
    }

    PlayerCardSource Source() {
        PlayerCardSource s;
        s.m_pPlayers = players.data();
        s.m_playerCount = static_cast<int>(players.size());
        s.m_pGameInfo = info.get();
        s.m_pHonors = honors.data();
        s.m_honorCount = static_cast<int>(honors.size());
        s.m_firstNamesDll = folder.path() / "first.tbl";
        s.m_lastNamesDll = folder.path() / "last.tbl";
        s.m_collegeNamesDll = folder.path() / "colleges.tbl";
        s.cities = cities;
        s.nicknames = nicknames;
        return s;
    }

    // Opens the card on a player for `team` and runs the script in it; returns the card's flags.
    struct Flags {
        int refresh;
        int changed;
    };
    Flags Open(int player, int team, const std::function<void(CPlayerViewDlg&)>& script) {
        CPlayerViewDlg card;
        FillPlayerCard(card, Source(), player, team);
        host.OnDialogOnce(CPlayerViewDlg::IDD, [&](ui::Dialog& d) {
            script(static_cast<CPlayerViewDlg&>(d));
            if (d.IsOpen()) d.Click(ui::IdOk);
        });
        card.DoModal();
        return {card.m_refresh, card.m_changed};
    }

    PlayerRecord& P(int i) { return players[static_cast<std::size_t>(i)]; }
    CGameInfo& G() { return *info; }

    turf::test::ScratchFolder folder;
    std::vector<PlayerRecord> players;
    std::unique_ptr<CGameInfo> info = std::make_unique<CGameInfo>();
    std::vector<HonorRecord> honors;
    std::string cities[kMaxTeams];
    std::string nicknames[kMaxTeams];
    ui::TestHost host;
    ui::ScopedHost scoped{host};
};

// The action buttons that are enabled, as a string of their initials in id order (N number, P
// position, D designation, R release, I injured reserve, V inactive, O offer/negotiate, S scouting).
inline std::string EnabledButtons(const ui::Dialog& d) {
    static constexpr char kInitials[] = "NPDRIVOS";
    std::string s;
    for (int i = 0; i < 8; ++i)
        if (d.Item(CPlayerViewDlg::kChangeNumberId + i).IsEnabled()) s += kInitials[i];
    return s;
}

}  // namespace cardtest
