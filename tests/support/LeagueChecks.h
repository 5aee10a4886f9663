// Test support: what every computer GM's team of a new league must look like (roster, contracts, active
// list, salary cap, depth chart).
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "fixtures/ShippedLeagueFixture.h"
#include "shell/GridletView.h"

namespace turf::test {

inline constexpr int kActivePlayers = 46;
inline constexpr long long kCapChargesPerCapUnit = 10;  // the cap is in $100,000, cap charges in $10,000

// The depth-chart slots a team plays from: every offensive slot, and three strings of each defensive
// position of its front (0 the 4-3, 1 the 3-4).
inline std::vector<int> RequiredDepthSlots(int front) {
    std::vector<int> slots;
    for (int s = 0; s < dc::kOffenseSlots; ++s) slots.push_back(s);
    auto group = [&](int first) {
        for (int k = 0; k < 3; ++k) slots.push_back(first + k);
    };
    for (int g : {dc::kLDE, dc::kRDE, dc::kLLB, dc::kRLB, dc::kLCB, dc::kRCB, dc::kSS, dc::kFS}) group(g);
    if (front == 0)
        for (int g : {dc::kLDT, dc::kRDT, dc::kMLB}) group(g);
    else
        for (int g : {dc::kNT, dc::kLILB, dc::kRILB}) group(g);
    return slots;
}

// The team keeps the computer GMs' roster targets per position with everyone under contract, has 46
// active players, stays under the salary cap, and every depth slot of its front holds one of its
// active players.
inline ::testing::AssertionResult LegalTeam(const CGridletView& v, int team) {
    std::array<int, 16> count{};
    int active = 0;
    long long capCharges = 0;
    std::set<int> activeIds;
    for (int i = 0; i < v.m_playerCount; ++i) {
        const PlayerRecord& p = v.m_pPlayers[i];
        if (p[pl::kTeam] != team + 1) continue;
        ++count[static_cast<std::size_t>(p[pl::kPosition])];
        capCharges += p[pl::kCapCharge];
        if (p[pl::kContractYears] <= 0)
            return ::testing::AssertionFailure()
                   << "team " << team << ": player " << p[pl::kId] << " has no contract";
        if (p[pl::kRosterStatus] == kRosterActive) {
            ++active;
            activeIds.insert(p[pl::kId]);
        }
    }
    for (int position = kPosQB; position <= kPosS; ++position)
        if (count[static_cast<std::size_t>(position)] != fixture::kRosterTargets[position])
            return ::testing::AssertionFailure()
                   << "team " << team << " has " << count[static_cast<std::size_t>(position)]
                   << " players at position " << position;
    if (active != kActivePlayers)
        return ::testing::AssertionFailure() << "team " << team << " has " << active << " active players";
    const long long cap = (*v.m_pGameInfo)[gi::kSalaryCap] * kCapChargesPerCapUnit;
    if (capCharges > cap)
        return ::testing::AssertionFailure()
               << "team " << team << " charges " << capCharges << " against a cap of " << cap;
    const std::int32_t* chart = v.m_pTeamPrefs->DepthChart(team);
    const int front = chart[dc::kFront];
    if (front != 0 && front != 1)
        return ::testing::AssertionFailure() << "team " << team << " has defensive front " << front;
    for (int s : RequiredDepthSlots(front))
        if (!activeIds.count(chart[s]))
            return ::testing::AssertionFailure()
                   << "team " << team << ": depth slot " << s << " holds " << chart[s];
    return ::testing::AssertionSuccess();
}

}  // namespace turf::test
