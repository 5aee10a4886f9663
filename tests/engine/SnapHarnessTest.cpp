// Thousands of snaps from random situations through the real snap cycle, on the fixture and on a
// New Game league, with the game's invariants checked after every one.
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "fixtures/NewGameLeague.h"
#include "support/EngineChecks.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine_fixture;

// Puts the game into a random situation: period, clock, score, timeouts, possession, down,
// distance, spot, injuries, and now and then a kickoff.
void Scramble(CScoreboardDlg& dlg, std::mt19937& rng) {
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    GameState& st = dlg.m_state;
    st[gs::kPeriod] = pick(1, 4);
    st[gs::kMinutes] = pick(0, 14);
    st[gs::kSeconds] = pick(0, 59);
    for (int side = 0; side < 2; ++side) {
        for (int p = 1; p <= 8; ++p) st.PeriodPoints(side, p) = 0;
        st.Score(side) = st.PeriodPoints(side, 1) = pick(0, 45);
        st.Timeouts(side) = pick(0, 3);
    }
    st[gs::kPossession] = pick(0, 1);
    st[gs::kBallSpot] = pick(1, 99);
    st[gs::kDown] = pick(1, 4);
    const int toGoal = st[gs::kPossession] == kHome ? st[gs::kBallSpot] : 100 - st[gs::kBallSpot];
    st[gs::kToGo] = std::min(pick(1, 20), toGoal);
    st[gs::kKickoffPending] = pick(0, 9) == 0 ? 1 : 0;
    st[gs::kUntimedDown] = 0;
    for (int k = 0; k < 6; ++k) {
        const int line = pick(0, kGameLines - 1);
        const int roll = pick(0, 9);
        dlg.Line(line)[gl::kInjury] = roll == 0 ? kHurtInGame : roll < 4 ? pick(1, 8) : 0;
    }
}

// Plays `snaps` snaps, scrambling the situation every few; returns the problems seen (at most 20).
std::vector<std::string> PlaySnaps(CScoreboardDlg& dlg, int snaps, unsigned seed) {
    std::mt19937 rng(seed);
    std::vector<std::string> seen;
    for (int n = 0; n < snaps && seen.size() < 20; ++n) {
        if (n % 7 == 0) Scramble(dlg, rng);
        dlg.m_state[gs::kDriverState] = kDriverPlay;
        dlg.RunPlay();
        if (dlg.m_state[gs::kMinutes] == 0 && dlg.m_state[gs::kSeconds] == 0 &&
            dlg.m_state[gs::kUntimedDown] == 0) {
            dlg.m_state[gs::kMinutes] = 15;  // as the next period would
            if (dlg.m_state[gs::kPeriod] < 4) ++dlg.m_state[gs::kPeriod];
        }
        for (const std::string& p : SnapProblems(dlg))
            seen.push_back("snap " + std::to_string(n) + ": " + p + " (play type " +
                           std::to_string(dlg.m_state[gs::kPlayType]) + ") after\n" + dlg.m_playText.Text());
    }
    return seen;
}

TEST(SnapHarness, FixtureSnapsKeepTheInvariants) {
    for (int week : {3, 10, 24}) {
        EngineLeague league;
        auto dlg = MakeScoreboard(league, week);
        sys::Srand(static_cast<std::uint32_t>(100 + week));
        const auto problems = PlaySnaps(*dlg, 2000, static_cast<unsigned>(week));
        EXPECT_TRUE(problems.empty()) << "week " << week << ": " << problems.front();
    }
}

TEST(SnapHarness, NewGameLeagueSnapsKeepTheInvariants) {
    NewGameLeague league;
    sys::Srand(7);
    for (int pair = 0; pair < 15; ++pair) {
        auto dlg = MakeScoreboard(league.Setup(2 * pair, 2 * pair + 1));
        const auto problems = PlaySnaps(*dlg, 300, static_cast<unsigned>(pair));
        ASSERT_TRUE(problems.empty()) << "pairing " << pair << ": " << problems.front();
    }
}

// The game log only receives the lines: writing it or not changes no play text, no state and no draw.
TEST(SnapHarness, LogsOnAndOffPlayTheSameSnaps) {
    struct Run {
        std::vector<std::string> texts;
        std::vector<DrawTraceEntry> draws;
        std::vector<int> states;
    };
    auto play = [](bool logs) {
        EngineLeague league;
        auto dlg = MakeScoreboard(league, 10);
        turf::test::ScratchFolder folder;
        std::FILE* log = nullptr;
        if (logs) {
            log = std::fopen((folder.path() / "00000001.glg").c_str(), "wb");
            dlg->m_gameLogFile = log;
            dlg->m_writeGameLog = 1;
        }
        Run run;
        {
            DrawTrace trace;
            sys::Srand(42);
            std::mt19937 rng(5);
            for (int n = 0; n < 400; ++n) {
                if (n % 7 == 0) Scramble(*dlg, rng);
                dlg->m_state[gs::kDriverState] = kDriverPlay;
                dlg->RunPlay();
                run.texts.push_back(dlg->m_playText.Text());
                for (int k = 1; k <= 362; ++k) run.states.push_back(dlg->m_state[k]);
            }
            run.draws = trace.Entries();
        }
        if (log) {
            std::fclose(log);
            dlg->m_gameLogFile = nullptr;
        }
        return run;
    };
    const Run on = play(true), off = play(false);
    EXPECT_EQ(on.texts, off.texts);
    EXPECT_EQ(on.states, off.states);
    ASSERT_EQ(on.draws.size(), off.draws.size());
    for (std::size_t i = 0; i < on.draws.size(); ++i) EXPECT_EQ(on.draws[i].result, off.draws[i].result) << i;
}

}  // namespace
