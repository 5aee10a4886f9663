// The shipped game plans, drawn from a league-average plan with a style per team slot.
#include "tools/shipdata/GamePlans.h"

#include <algorithm>
#include <array>

#include "league/MainClass.h"
#include "league/ShippedData.h"
#include "tools/shipdata/Variation.h"

namespace shipdata {

namespace {

// The league's average run share by down (rows) and yards to go: 1-2, 3-7, 8-10, 11+.
constexpr std::array<std::array<int, 4>, 4> kAverageRunShare{{
    {72, 58, 50, 34},
    {68, 50, 38, 26},
    {62, 32, 16, 11},
    {66, 28, 13, 8},
}};
constexpr int kRunShareFloor = 2;
constexpr int kRunShareCeiling = 97;
constexpr int kAverage = 50;  // the willingness values and penalty weights

std::array<int, kGamePlanInts> BuildPlan(int slot) {
    Variation var(0x5EED'0000ull + static_cast<std::uint64_t>(slot) * 7919u);
    std::array<int, kGamePlanInts> plan{};

    // Run shares: the team's lean, a little noise per cell, never more runs as the distance grows.
    const int runLean = var.Range(-6, 6);
    for (int down = 0; down < 4; ++down) {
        int previous = kRunShareCeiling;
        for (int band = 0; band < 4; ++band) {
            const int base = kAverageRunShare[static_cast<std::size_t>(down)][static_cast<std::size_t>(band)];
            int v = std::clamp(base + runLean + var.Range(-3, 3), kRunShareFloor, kRunShareCeiling);
            v = std::min(v, previous);
            plan[static_cast<std::size_t>(gp::kRunPercent + 4 * down + band)] = v;
            previous = v;
        }
    }
    plan[gp::kFourthDownWillingness] = kAverage + var.Range(-15, 15);
    plan[gp::kRedZoneRunWillingness] = std::clamp(kAverage + runLean + var.Range(-8, 8), 20, 80);

    // Pass mix: deep-minded teams throw long more and short less.
    const int deepLean = var.Range(-4, 4);
    const int screen = 10 - deepLean / 2 + var.Range(-3, 3);
    const int medium = 28 + var.Range(-3, 3);
    const int deep = 14 + deepLean + var.Range(-2, 2);
    const int bomb = 8 + deepLean + var.Range(-2, 2);
    const int shortPass = shipped::kMixTotal - screen - medium - deep - bomb;
    const std::array<int, 5> passMix{screen, shortPass, medium, deep, bomb};
    std::copy(passMix.begin(), passMix.end(), plan.begin() + gp::kPassMix);

    // Run mix: a side lean (right positive) and an edge lean (outside positive); the center takes the rest.
    const int side = var.Range(-3, 3);
    const int edge = var.Range(-3, 3);
    const int le = 10 + edge - side + var.Range(-1, 1);
    const int lt = 14 - side + var.Range(-2, 2);
    const int lg = 17 - edge + var.Range(-2, 2);
    const int rg = 17 - edge + var.Range(-2, 2);
    const int rt = 14 + side + var.Range(-2, 2);
    const int re = 10 + edge + side + var.Range(-1, 1);
    const int center = shipped::kMixTotal - le - lt - lg - rg - rt - re;
    const std::array<int, 7> runMix{le, lt, lg, center, rg, rt, re};
    std::copy(runMix.begin(), runMix.end(), plan.begin() + gp::kRunMix);

    // Penalty weights: a team's discipline shows in all three scrimmage weights.
    const int discipline = var.Range(-5, 5);
    plan[gp::kPenaltyGeneral] = kAverage + discipline + var.Range(-3, 3);
    plan[gp::kPenaltyOffense] = kAverage + discipline + var.Range(-4, 4);
    plan[gp::kPenaltyDefense] = kAverage + discipline + var.Range(-4, 4);
    plan[gp::kPenaltyKicking] = kAverage + var.Range(-6, 6);
    return plan;
}

}  // namespace

std::vector<int> BuildGamePlans() {
    std::vector<int> words;
    for (int slot = 0; slot < kMaxTeams; ++slot) {
        const auto plan = BuildPlan(slot);
        words.insert(words.end(), plan.begin(), plan.end());
    }
    return words;
}

}  // namespace shipdata
