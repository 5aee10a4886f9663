// Tests of the playoff bracket the week board pairs in weeks 23-26.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "platform/Crt.h"
#include "res/DialogTemplates.h"
#include "season/Simulate.h"
#include "support/SeasonFixture.h"

using season_fixture::SeasonFixture;

namespace {

// The comma expression runs RegisterDialogTemplates once when the test binary starts; the bool
// only gives the call a place to run, and nothing reads it.
const bool kTemplates = (res::RegisterDialogTemplates(), true);

constexpr int kYear = 2001;

// A week board over a played 30-team regular season (six divisions of five).
struct Bracket {
    SeasonFixture league;
    // Two history rows, but the board is told only one exists, so every read and write of playoff
    // progress lands in row 0.
    std::array<SeasonHistoryRecord, 2> history{};
    std::array<HonorRecord, kHonorsPerSeason> honors{};
    std::unique_ptr<CSimulateDlg> board;

    // Bracket(false) leaves every game unplayed, so the fully tied test gets a league where
    // nothing but draws can order the teams.
    explicit Bracket(bool playSeason = true) {
        if (playSeason) league.PlayRandomRounds(16, 11);
        league.info[gi::kYear] = kYear;
        league.info[gi::kHumanTeam] = 29;
        OpenBoard();
    }

    // A new board over the same league, as after closing the board or loading the saved game.
    void OpenBoard() {
        // A new board is built but pointed at the fixture's own info, schedule, stats, history and
        // honors, so everything the old board wrote survives; only the state the board keeps
        // inside itself, such as m_standings, starts over.
        board = std::make_unique<CSimulateDlg>();
        board->m_pGameInfo = &league.info;
        board->m_pSchedule = &league.schedule;
        board->m_pTeamStats = league.stats;
        board->m_pSeasonHistory = history.data();
        board->m_seasonHistoryCount = 1;
        board->m_pHonors = honors.data();
        board->m_honorCount = kHonorsPerSeason;
        std::copy(std::begin(league.conference), std::end(league.conference), board->m_conference.begin());
        std::copy(std::begin(league.division), std::end(league.division), board->m_division.begin());
    }

    // The week must be set before SetUpPlayoffRound, which decides from it which round, if any, to
    // pair; calling Begin twice for one week is how the progress test re-seeds with another human
    // team.
    void Begin(int week) {
        league.SetWeek(week);
        board->SetUpPlayoffRound();
    }
    // Reads the board's standings, so it is meaningful only after a Begin; ranks are 1-based with
    // 1 the best.
    int Rank(int team) const { return board->m_standings[team][sr::kLeagueRank]; }
    std::vector<int> Ranks() const {
        std::vector<int> r;
        for (int t = 0; t < league.Teams(); ++t) r.push_back(Rank(t));
        return r;
    }
    // The conference's six best teams by league rank, best first.
    std::array<int, 6> Seeds(int conference) const {
        std::vector<int> teams;
        for (int t = 0; t < league.Teams(); ++t)
            if (league.conference[t] == conference) teams.push_back(t);
        // Ascending rank puts the best team first; copy_n assumes at least six teams in the
        // conference, which holds for 15 per conference.
        std::sort(teams.begin(), teams.end(), [this](int a, int b) { return Rank(a) < Rank(b); });
        std::array<int, 6> s{};
        std::copy_n(teams.begin(), 6, s.begin());
        return s;
    }
    const std::int32_t* Slot(int team, int round) const {
        // Rounds are counted 1 to 4 here, while PlayoffSlot takes a 0-based index, so round 1 is
        // index 0.
        return league.schedule.PlayoffSlot(team, round - 1);
    }
    int HostOf(int visitor, int round) const {
        // Only a visitor's row names its host; the opponent is stored 1-based, hence the minus
        // one.
        EXPECT_EQ(Slot(visitor, round)[ss::kAway], 1) << "team " << visitor << " round " << round;
        return Slot(visitor, round)[ss::kOpponent] - 1;
    }
    // Writes a mirrored 27-20 score and the ratings into both teams' rows; the slot's week is left
    // as the board paired it.
    void Result(int round, int winner, int loser) {
        std::int32_t* w = league.schedule.PlayoffSlot(winner, round - 1);
        std::int32_t* l = league.schedule.PlayoffSlot(loser, round - 1);
        w[ss::kOwnScore] = l[ss::kOppScore] = 27;
        w[ss::kOppScore] = l[ss::kOwnScore] = 20;
        w[ss::kRating] = 200;
        l[ss::kRating] = 100;
    }
    // Plays every game of the round: the host wins, except that `team` wins or loses as told.
    void PlayRound(int round, int team = -1, bool teamWins = true) {
        for (int t = 0; t < league.Teams(); ++t) {
            const std::int32_t* s = Slot(t, round);
            // A playoff slot's week holds its round number and 0 for a bye or an elimination, so
            // this skips teams not playing; taking only the host's row visits each game once.
            if (s[ss::kWeek] != round || s[ss::kAway] != 0) continue;
            const int visitor = s[ss::kOpponent] - 1;
            // For example, with team 7 visiting and teamWins false, the host wins; with team 7
            // hosting and teamWins false, the visitor wins; in games without `team`, the host
            // always wins.
            const bool hostWins = t == team ? teamWins : visitor == team ? !teamWins : true;
            hostWins ? Result(round, t, visitor) : Result(round, visitor, t);
        }
    }
    int Progress() const { return history[0][sh::kPlayoffProgress]; }
};

TEST(PlayoffBracket, WildCardRoundPairsSeedsAndCountsAppearances) {
    Bracket b;
    b.Begin(23);
    std::vector<int> seeded;
    for (int c = 1; c <= 2; ++c) {
        const auto s = b.Seeds(c);
        // Seed 3 hosts seed 6 and seed 4 hosts seed 5.
        EXPECT_EQ(b.HostOf(s[5], 1), s[2]);
        EXPECT_EQ(b.HostOf(s[4], 1), s[3]);
        for (int host : {s[2], s[3]}) {
            EXPECT_EQ(b.Slot(host, 1)[ss::kAway], 0);
            EXPECT_EQ(b.Slot(host, 1)[ss::kWeek], 1);
        }
        EXPECT_EQ(b.Slot(s[0], 1)[ss::kWeek], 0) << "seed 1 has a bye";
        EXPECT_EQ(b.Slot(s[1], 1)[ss::kWeek], 0) << "seed 2 has a bye";
        seeded.insert(seeded.end(), s.begin(), s.end());
    }
    for (int t = 0; t < b.league.Teams(); ++t) {
        const bool in = std::find(seeded.begin(), seeded.end(), t) != seeded.end();
        EXPECT_EQ(b.league.stats[t][ts::kPlayoffAppearances], in ? 1 : 0) << "team " << t;
    }
}

TEST(PlayoffBracket, DivisionalRoundGivesSeedOneTheWorstSeedLeft) {
    struct Case {
        bool seed3Wins, seed4Wins;
        int seed1Meets, seed2Meets;  // seed numbers
    };
    // Seed 1 meets the worst seed left and seed 2 the other; for instance, if seed 3 loses and
    // seed 4 wins, seeds 4 and 6 remain, so seed 1 meets 6 and seed 2 meets 4.
    const Case cases[] = {
        {true, true, 4, 3},
        {false, true, 6, 4},
        {true, false, 5, 3},
        {false, false, 6, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "seed 3 wins " << c.seed3Wins << ", seed 4 wins " << c.seed4Wins);
        Bracket b;
        b.Begin(23);
        for (int conf = 1; conf <= 2; ++conf) {
            const auto s = b.Seeds(conf);
            // Only the round-1 scores are written here; Begin(24) must read them to find the
            // winners.
            c.seed3Wins ? b.Result(1, s[2], s[5]) : b.Result(1, s[5], s[2]);
            c.seed4Wins ? b.Result(1, s[3], s[4]) : b.Result(1, s[4], s[3]);
        }
        b.Begin(24);
        for (int conf = 1; conf <= 2; ++conf) {
            const auto s = b.Seeds(conf);
            EXPECT_EQ(b.HostOf(s[c.seed1Meets - 1], 2), s[0]);
            EXPECT_EQ(b.HostOf(s[c.seed2Meets - 1], 2), s[1]);
            EXPECT_EQ(b.Slot(s[0], 2)[ss::kAway], 0);
            EXPECT_EQ(b.Slot(s[0], 2)[ss::kWeek], 2);
        }
    }
}

TEST(PlayoffBracket, LaterRoundsAreHostedByTheBetterLeagueRank) {
    Bracket b;
    // The loop ends with Begin(25) already run, so the round-3 pairings below exist before any
    // round-3 result is written.
    for (int week = 23; week <= 25; ++week) {
        b.Begin(week);
        if (week == 24) {
            // Both top seeds of each conference lose: the wild-card winners meet in week 25.
            for (int c = 1; c <= 2; ++c) {
                const auto s = b.Seeds(c);
                // The opponent of a top seed in round 2 is a wild-card winner, and it takes the
                // game.
                b.Result(2, b.Slot(s[0], 2)[ss::kOpponent] - 1, s[0]);
                b.Result(2, b.Slot(s[1], 2)[ss::kOpponent] - 1, s[1]);
            }
        } else if (week == 23) {
            b.PlayRound(1);
        }
    }
    std::array<int, 2> champions{};
    for (int c = 1; c <= 2; ++c) {
        const auto s = b.Seeds(c);
        // Seeds 3 and 4 won week 23 as hosts and week 24 away; the better ranked (seed 3) hosts.
        EXPECT_EQ(b.HostOf(s[3], 3), s[2]);
        b.Result(3, s[3], s[2]);  // the visitor, seed 4, reaches the final
        champions[static_cast<std::size_t>(c - 1)] = s[3];
        // Seed 1 lost in week 24, so its round-3 slot stays at week 0.
        EXPECT_EQ(b.Slot(s[0], 3)[ss::kWeek], 0);
    }
    b.Begin(26);
    const int a = champions[0], n = champions[1];
    // The lower league rank number is the better team and hosts the final.
    const int host = b.Rank(a) < b.Rank(n) ? a : n;
    const int visitor = host == a ? n : a;
    EXPECT_EQ(b.HostOf(visitor, 4), host);
    EXPECT_EQ(b.Slot(host, 4)[ss::kAway], 0);
    EXPECT_EQ(b.Slot(host, 4)[ss::kWeek], 4);
    // Only the two finalists get a bowl appearance, counted when week 26 is paired.
    for (int t = 0; t < b.league.Teams(); ++t)
        EXPECT_EQ(b.league.stats[t][ts::kBowlAppearances], t == a || t == n ? 1 : 0) << "team " << t;
}

TEST(PlayoffBracket, HumanProgressFollowsTheLastRoundReached) {
    struct Case {
        const char* name;
        int seed;      // 0: not in the playoffs
        int losesIn;   // round 1-4, 5 = wins the title
        int progress;  // after the championship game and the awards
    };
    const Case cases[] = {
        {"missed the playoffs", 0, 1, 0},
        {"seed 3 loses the wild-card game", 3, 1, 1},
        {"seed 2 loses in the divisional round", 2, 2, 2},
        {"seed 1 loses the conference final", 1, 3, 3},
        {"seed 5 loses the championship game", 5, 4, 4},
        {"seed 6 wins the title", 6, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bracket b;
        b.Begin(23);
        int human = 0;
        if (c.seed > 0) {
            human = b.Seeds(2)[static_cast<std::size_t>(c.seed - 1)];
        } else {
            const auto s = b.Seeds(2);
            // For the case outside the playoffs, the first conference-2 team that is not among its
            // six seeds.
            while (std::find(s.begin(), s.end(), human) != s.end() || b.league.conference[human] != 2)
                ++human;
        }
        // Re-run the week with the human's team set: the seeds do not move.
        b.league.info[gi::kHumanTeam] = human;
        // The first Begin(23) already counted appearances and may have set progress, so both are
        // cleared before the week is paired again with this human; the seeds are needed first to
        // choose the human.
        b.history[0][sh::kPlayoffProgress] = 0;
        for (int t = 0; t < kMaxTeams; ++t) b.league.stats[t][ts::kPlayoffAppearances] = 0;
        b.Begin(23);
        int winner = -1;
        for (int round = 1; round <= 4; ++round) {
            // Round r is played in week 22 + r, so round 2 is paired at week 24.
            if (round > 1) b.Begin(22 + round);
            // The human wins every round except losesIn; with losesIn 5 it wins all four, and a
            // team outside the playoffs never matches a game.
            b.PlayRound(round, human, round != c.losesIn);
            if (round == 4) {
                // The champion is whichever team's round-4 slot shows week 4 and a higher own
                // score.
                for (int t = 0; t < b.league.Teams(); ++t)
                    if (b.Slot(t, 4)[ss::kWeek] == 4 &&
                        b.Slot(t, 4)[ss::kOwnScore] > b.Slot(t, 4)[ss::kOppScore])
                        winner = t;
            }
        }
        ASSERT_GE(winner, 0);
        EXPECT_EQ(winner == human, c.losesIn == 5);
        // The last winner is set by hand, since no step in this test fills it in before
        // ChooseSeasonAwards.
        b.board->m_lastWinner = winner;
        b.board->ChooseSeasonAwards();
        EXPECT_EQ(b.Progress(), c.progress);
    }
}

TEST(PlayoffBracket, FullyTiedSeedsHoldThroughEveryRoundAndAReload) {
    // No games played: every team is level on every step, so only draws order the league.
    Bracket b(false);
    // Reseeding with the same value and drawing once more gives the draw the shared generator
    // would make next, so an equal draw proves Begin drew none from it.
    sys::Srand(4242);
    b.Begin(23);
    const std::vector<int> ranks = b.Ranks();
    const auto seeds1 = b.Seeds(1), seeds2 = b.Seeds(2);
    // The shared generator is where it was: the seeding drew from the season's own generator.
    const int next = sys::Rand();
    sys::Srand(4242);
    EXPECT_EQ(sys::Rand(), next);

    for (int week = 24; week <= 26; ++week) {
        SCOPED_TRACE(testing::Message() << "week " << week);
        b.PlayRound(week - 23);
        // Draws made between weeks by other games must not move the ranks fixed in week 23.
        for (int i = 0; i < 50; ++i) sys::Rand();  // games in between use the shared generator
        // At week 25 a fresh board, with no standings of its own, must reproduce the same seeds.
        if (week == 25) b.OpenBoard();             // saved, loaded and the board opened again
        b.Begin(week);
        EXPECT_EQ(b.Ranks(), ranks);
        EXPECT_EQ(b.Seeds(1), seeds1);
        EXPECT_EQ(b.Seeds(2), seeds2);
    }
    // Sorted, the ranks must be exactly 1 to 30: draws break every tie, and no two teams share a
    // rank.
    std::vector<int> sorted = ranks;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < b.league.Teams(); ++i) EXPECT_EQ(sorted[static_cast<std::size_t>(i)], i + 1);
}

TEST(PlayoffBracket, OtherWeeksOnlyRefreshTheStandings) {
    Bracket b;
    // Week 22 is not a playoff week: the standings get ranks, but no appearance is counted and no
    // playoff slot is paired.
    b.Begin(22);
    EXPECT_GT(b.Rank(0), 0);
    for (int t = 0; t < kMaxTeams; ++t) {
        EXPECT_EQ(b.league.stats[t][ts::kPlayoffAppearances], 0);
        for (int r = 1; r <= 4; ++r) EXPECT_EQ(b.Slot(t, r)[ss::kWeek], 0);
    }
}

}  // namespace
