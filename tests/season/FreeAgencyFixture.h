// A small league built by hand in a view, for the tests of free agency, computer trades and league
// events: a few teams, players added one by one, a perfect scout for every team, picks with their
// first owners and the draft order by team index.
#pragma once

#include <memory>
#include <vector>

#include "league/LeagueLogic.h"
#include "shell/GridletView.h"

namespace fa_fixture {

constexpr int kMinSalary = 16;

class SmallLeague {
public:
    explicit SmallLeague(int teams = 4) {
        CGridletView& v = view;
        v.m_pGameInfo = std::make_unique<CGameInfo>();
        v.m_pStadiums = std::make_unique<StadiumRecord[]>(kMaxTeams);
        v.m_pGenMgr = std::make_unique<CGenMgr>();
        v.m_teamCount = teams;
        v.m_humanTeam = teams - 1;
        v.m_gameActive = 1;
        v.m_taskListHidden = 1;
        for (int t = 0; t < kMaxTeams; ++t) v.m_entryYear[static_cast<std::size_t>(t)] = 1990;
        CGameInfo& i = Info();
        i[gi::kYear] = 2001;
        i[gi::kStage] = kStageOffSeason;
        i[gi::kWeek] = 1;
        i[gi::kTeamCount] = teams;
        i[gi::kHumanTeam] = teams - 1;
        i[gi::kMinSalary] = kMinSalary;
        i[gi::kSalaryCap] = 1000;
        for (int r = 0; r < gi::kDraftRounds; ++r)
            for (int t = 0; t < teams; ++t) {
                i.PickOwner(r, t) = t;
                i.DraftOrder(r, t) = t;
            }
        for (int t = 0; t < teams; ++t) {
            ScoutRecord s{};
            s[staff::kTeam] = t;
            for (int f = staff::kSkillFirst; f <= staff::kSkillYoung; ++f) s[f] = 100;
            scouts.push_back(s);
        }
        Commit();
    }

    CGameInfo& Info() { return *view.m_pGameInfo; }
    PlayerRecord& Player(int i) { return view.m_pPlayers[i]; }

    // A player of a team (or kTeamCodeFreeAgent) under a contract of `years` seasons at `salary`;
    // with 0 years his contract has expired (status 1) unless he has no team.
    int Add(int team, int position, int overall, int experience = 6, int years = 2, int salary = 40) {
        PlayerRecord p{};
        const int index = static_cast<int>(players.size());
        p[pl::kId] = index + 1;
        p[pl::kLastName] = 100 + index;
        p[pl::kFirstName] = 200 + index;
        p[pl::kPosition] = position;
        p[pl::kTeam] = team == kTeamCodeFreeAgent ? kTeamCodeFreeAgent : team + 1;
        p[pl::kUniform] = index % 100;
        p[pl::kBirthYear] = 1972;
        p[pl::kExperience] = experience;
        p[pl::kOverall] = overall;
        p[pl::kDraftCode] = 4;  // a fourth-round pick: no first-round premium
        p[pl::kAllTimeStarts] = 16 * experience;
        p[pl::kContractYears] = years;
        for (int k = 0; k < years && k < pl::kSalaryYears; ++k) p[pl::kSalary + k] = salary;
        p[pl::kCapCharge] = years > 0 ? salary : 0;
        if (years == 0 && team != kTeamCodeFreeAgent) p[pl::kContractStatus] = kContractExpired;
        players.push_back(p);
        Commit();
        return index;
    }

    // Copies the players and scouts into the view (again after a change to the vectors).
    void Commit() {
        CGridletView& v = view;
        std::unique_ptr<PlayerRecord[]> kept = std::move(v.m_pPlayers);
        v.m_pPlayers = std::make_unique<PlayerRecord[]>(players.size() + 1);
        for (std::size_t k = 0; k < players.size(); ++k)
            v.m_pPlayers[k] = kept && static_cast<int>(k) < v.m_playerCount ? kept[k] : players[k];
        v.m_playerCount = static_cast<int>(players.size());
        v.m_pScouts = std::make_unique<ScoutRecord[]>(scouts.size() + 1);
        for (std::size_t k = 0; k < scouts.size(); ++k) v.m_pScouts[k] = scouts[k];
        v.m_scoutCount = static_cast<int>(scouts.size());
        v.PointLeagueLogic(v.m_leagueLogic);
    }

    // The logged transactions, in order.
    std::vector<std::array<int, gi::kTransactionInts>> Log() {
        std::vector<std::array<int, gi::kTransactionInts>> log;
        for (int e = 0; e < gi::kTransactionCount; ++e) {
            const std::int32_t* t = Info().Transaction(e);
            if (t[tr::kType] == kTransFree) break;
            std::array<int, gi::kTransactionInts> row{};
            for (int k = 0; k < gi::kTransactionInts; ++k) row[static_cast<std::size_t>(k)] = t[k];
            log.push_back(row);
        }
        return log;
    }

    CGridletView view;
    std::vector<PlayerRecord> players;
    std::vector<ScoutRecord> scouts;
};

}  // namespace fa_fixture
