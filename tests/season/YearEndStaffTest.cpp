// The rollover's staff pass: aging, the new pool, and who keeps his post.
#include <gtest/gtest.h>

#include <vector>

#include "support/EngineFixture.h"
#include "support/PlayerTestLeague.h"

using engine_fixture::ScriptedDraws;
using testleague::League;

namespace {

constexpr int kLow = 0;               // every draw gives the bottom of its range
constexpr int kHigh = sys::kRandMax;  // every draw gives the top of its range
constexpr int kComputer = 0;
constexpr int kHuman = 1;
constexpr int kTeams = 2;
constexpr int kCoachAged = 14;  // ints 4..17
constexpr int kScoutAged = 9;   // ints 4..12

enum class Kind { kCoach, kScout };

// What each aged rating loses at the highest draws, by the man's age before the season.
int HighDrawLoss(Kind kind, int age) {
    // Ages are before the rollover: at 62 a coach loses 8 and a scout 7 on each rating, at 55 they
    // lose 3 and 2, and at 45 or 35 both lose 1, which is what RatingsMoveWithAge expects at the
    // highest draws.
    if (age > 59) return kind == Kind::kCoach ? 8 : 7;
    if (age >= 50) return kind == Kind::kCoach ? 3 : 2;
    return 1;
}

// A two-team league; `men` coaches and scouts are added by the tests. Team 1 is the human's.
struct StaffLeague {
    League league{0};
    CGridletView& view = league.view;
    std::vector<CoachRecord> coaches;
    std::vector<ScoutRecord> scouts;

    // Only the team count and the human's team are set here; the staff arrays stay empty until Run
    // installs the staged men.
    StaffLeague() {
        league.Info()[gi::kTeamCount] = kTeams;
        league.Info()[gi::kHumanTeam] = kHuman;
    }

    // A man whose aged ratings sum to `sum` once the highest draws aged him.
    template <class Record>
    static Record Man(Kind kind, int team, int age, int sum, int id) {
        Record r{};
        const int aged = kind == Kind::kCoach ? kCoachAged : kScoutAged;
        // Adds back what the highest draws take, so the sum after aging is exact. For example, a
        // coach aged 62 with sum 539 gets a total of 539 + 14 * 8 = 651, spread as seven ratings
        // of 47 and seven of 46; losing 8 each leaves 539.
        const int total = sum + aged * HighDrawLoss(kind, age);
        // The remainder gives one extra point to each of the first ratings, so no two ratings
        // differ by more than one.
        for (int k = 0; k < aged; ++k) r[staff::kSkillFirst + k] = total / aged + (k < total % aged ? 1 : 0);
        r[staff::kTeam] = team;
        // The id fills both name fields, so a man can be found by his last name and matched
        // against the names a transaction records.
        r[staff::kLastName] = id;
        r[staff::kFirstName] = id;
        r[staff::kSalary] = 1000;
        r[kind == Kind::kCoach ? staff::kCoachAge : staff::kScoutAge] = age;
        return r;
    }
    void AddCoach(int team, int age, int sum, int id) {
        coaches.push_back(Man<CoachRecord>(Kind::kCoach, team, age, sum, id));
    }
    void AddScout(int team, int age, int sum, int id) {
        scouts.push_back(Man<ScoutRecord>(Kind::kScout, team, age, sum, id));
    }

    // Replaces the view's coach and scout arrays with copies of the staged vectors, sets the
    // counts from their sizes, and runs the staff pass with every draw fixed at `raw`.
    CGridletView::StaffRetireFlags Run(int raw) {
        view.m_coachCount = static_cast<int>(coaches.size());
        view.m_pCoaches = std::make_unique<CoachRecord[]>(coaches.size());
        std::copy(coaches.begin(), coaches.end(), view.m_pCoaches.get());
        view.m_scoutCount = static_cast<int>(scouts.size());
        view.m_pScouts = std::make_unique<ScoutRecord[]>(scouts.size());
        std::copy(scouts.begin(), scouts.end(), view.m_pScouts.get());
        ScriptedDraws script({}, raw);
        return view.RollOverStaff();
    }
};

struct ReviewCase {
    const char* name;
    Kind kind;
    int team;      // the tested man's team; -1: the computer team has nobody
    int age, sum;  // before and after aging
    bool replaced;
    bool flag;
};

// Computer teams replace a coach below 540 or a scout below 390 after aging. On the human's team a
// weak man sets the returned flag but is replaced only in the cases aged 75 after the season; a
// man at 540 is neither flagged nor replaced, even at 80.
TEST(YearEndStaff, WeakMenAreReplacedAndTheHumanIsTold) {
    // clang-format off
    const ReviewCase cases[] = {
        {"computer coach at 539", Kind::kCoach, kComputer, 62, 539, true, false},
        {"computer coach at 540", Kind::kCoach, kComputer, 62, 540, false, false},
        {"human's coach at 500, aged 60", Kind::kCoach, kHuman, 59, 500, false, true},
        {"human's coach at 500, aged 75", Kind::kCoach, kHuman, 74, 500, true, true},
        {"human's coach at 540, aged 80", Kind::kCoach, kHuman, 79, 540, false, false},
        {"computer team without a coach", Kind::kCoach, -1, 0, 0, true, false},
        {"computer scout at 389", Kind::kScout, kComputer, 55, 389, true, false},
        {"computer scout at 390", Kind::kScout, kComputer, 55, 390, false, false},
        {"human's scout at 300, aged 74", Kind::kScout, kHuman, 73, 300, false, true},
        {"human's scout at 300, aged 75", Kind::kScout, kHuman, 74, 300, true, true},
    };
    // clang-format on
    for (const ReviewCase& c : cases) {
        SCOPED_TRACE(c.name);
        StaffLeague league;
        constexpr int kTestedId = 500;
        const bool coach = c.kind == Kind::kCoach;
        // Everybody else is strong; the tested man is added last, so his team keeps only him.
        for (int t = 0; t < kTeams; ++t) {
            // Other teams get strong men aged 45 (sums of 900 and 700) who keep their posts; with
            // team -1 the computer team gets no coach at all.
            if (!coach || t != c.team) {
                if (!(coach && c.team == -1 && t == kComputer)) league.AddCoach(t, 45, 900, 10 + t);
            }
            if (coach || t != c.team) league.AddScout(t, 45, 700, 20 + t);
        }
        if (c.team >= 0) {
            if (coach)
                league.AddCoach(c.team, c.age, c.sum, kTestedId);
            else
                league.AddScout(c.team, c.age, c.sum, kTestedId);
        }
        // At the highest draws aging takes exactly what Man added back, so each tested sum holds
        // after aging.
        const CGridletView::StaffRetireFlags flags = league.Run(kHigh);

        // With no tested man, the computer team is the one that must gain a new coach.
        const int team = c.team >= 0 ? c.team : kComputer;
        EXPECT_EQ(coach ? flags.headCoach : flags.leadScout, c.flag);
        // Every other man is strong, so the other kind's flag stays clear.
        EXPECT_FALSE(coach ? flags.leadScout : flags.headCoach);
        const int count = coach ? league.view.m_coachCount : league.view.m_scoutCount;
        // Both record types are read as raw ints through the shared staff field indexes.
        auto record = [&](int k) -> const std::int32_t* {
            return coach ? league.view.m_pCoaches[k].data() : league.view.m_pScouts[k].data();
        };
        // The man now at the team: the tested one, or the last new man (the highest draw).
        int holder = -1;
        for (int k = 0; k < count; ++k)
            if (record(k)[staff::kTeam] == team) holder = k;
        ASSERT_GE(holder, 0);
        // The first transaction entry records a hire: its type, the team and the new man's names,
        // with the other team and the position left at zero.
        const std::int32_t* entry = league.league.Info().Transaction(0);
        if (c.replaced) {
            EXPECT_EQ(holder, count - 1);
            EXPECT_EQ(entry[tr::kType], coach ? kTransHeadCoach : kTransLeadScout);
            EXPECT_EQ(entry[tr::kTeam], team);
            EXPECT_EQ(entry[tr::kLastName], record(holder)[staff::kLastName]);
            EXPECT_EQ(entry[tr::kFirstName], record(holder)[staff::kFirstName]);
            EXPECT_EQ(entry[tr::kOtherTeam], 0);
            EXPECT_EQ(entry[tr::kPosition], 0);
            // The displaced man stays in the array but no longer has a team.
            for (int k = 0; k < count; ++k) {
                if (record(k)[staff::kLastName] == kTestedId) {
                    EXPECT_EQ(record(k)[staff::kTeam], kNoTeam);
                }
            }
        } else {
            EXPECT_EQ(record(holder)[staff::kLastName], kTestedId);
            // Without a replacement no hire is written, and the entry keeps type kTransFree.
            EXPECT_EQ(entry[tr::kType], kTransFree);
        }
    }
}

struct AgingCase {
    int age;
    int raw;
    int coachChange, scoutChange;
};

// At the lowest draws, coach and scout ratings rise by 5 and 4 at 35, by 3 and 2 at 45 and 55, and
// not at all at 62; the highest draws take HighDrawLoss. Ratings are clamped to 0..99, acceptance
// is left alone and the age rises by one.
TEST(YearEndStaff, RatingsMoveWithAge) {
    // clang-format off
    const AgingCase cases[] = {
        {62, kHigh, -8, -7}, {62, kLow, 0, 0},
        {55, kHigh, -3, -2}, {55, kLow, 3, 2},
        {45, kHigh, -1, -1}, {45, kLow, 3, 2},
        {35, kHigh, -1, -1}, {35, kLow, 5, 4},
    };
    // clang-format on
    for (const AgingCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "age " << c.age << (c.raw == kLow ? ", lowest draws" : ", highest draws"));
        StaffLeague league;
        CoachRecord coach{};
        ScoutRecord scout{};
        for (int f = staff::kSkillFirst; f <= staff::kAvoidInjuries; ++f) coach[f] = 60;
        for (int f = staff::kSkillFirst; f <= staff::kSkillYoung; ++f) scout[f] = 60;
        // Ratings at the edges test the clamp: 99 cannot rise and 3 cannot fall below 0.
        coach[staff::kSkillRB] = scout[staff::kSkillRB] = 99;
        coach[staff::kSkillReceivers] = scout[staff::kSkillReceivers] = 3;
        coach[staff::kCoachAcceptance] = 90;
        scout[staff::kScoutAcceptance] = 90;
        coach[staff::kCoachAge] = scout[staff::kScoutAge] = c.age;
        coach[staff::kSalary] = scout[staff::kSalary] = 1000;
        // The first copy keeps the value-initialised team 0 and the second goes to the human's
        // team, so both teams hold a man and index 0 is the aged computer-team coach.
        league.coaches = {coach, coach};
        league.scouts = {scout, scout};
        league.coaches[1][staff::kTeam] = league.scouts[1][staff::kTeam] = kHuman;
        league.Run(c.raw);

        const CoachRecord& aged = league.view.m_pCoaches[0];
        EXPECT_EQ(aged[staff::kSkillQB], 60 + c.coachChange);
        EXPECT_EQ(aged[staff::kAvoidInjuries], 60 + c.coachChange);
        EXPECT_EQ(aged[staff::kSkillRB], std::min(99 + c.coachChange, 99));
        EXPECT_EQ(aged[staff::kSkillReceivers], std::max(3 + c.coachChange, 0));
        EXPECT_EQ(aged[staff::kCoachAcceptance], 90);
        EXPECT_EQ(aged[staff::kCoachAge], c.age + 1);
        // A salary of 1000 rises to 1060 at the highest draws and stays the same at the lowest.
        EXPECT_EQ(aged[staff::kSalary], c.raw == kHigh ? 1060 : 1000);
        const ScoutRecord& agedScout = league.view.m_pScouts[0];
        EXPECT_EQ(agedScout[staff::kSkillQB], 60 + c.scoutChange);
        EXPECT_EQ(agedScout[staff::kSkillYoung], 60 + c.scoutChange);
        EXPECT_EQ(agedScout[staff::kScoutAcceptance], 90);
        EXPECT_EQ(agedScout[staff::kScoutAge], c.age + 1);
    }
}

// Every man still employed is carried over in his place at the front, even on posts beyond the
// league's two teams. The rest of the pool is made of new unemployed men, and the men who were
// unemployed before are dropped.
TEST(YearEndStaff, PoolIsNewAndHoldsEveryManCarriedOver) {
    struct PoolCase {
        const char* name;
        int raw;
        int employed;  // coaches and scouts each; team indexes 0, 1, 2, ... (posts beyond the league
                       // included)
        int coaches, scouts;
    };
    // The pool size is drawn from 4..14 (coaches) and 4..16 (scouts) in a league of two teams.
    const PoolCase cases[] = {
        {"smallest pool", kLow, 2, 4, 4},
        {"largest pool", kHigh, 2, 14, 16},
        {"more men employed than the pool draws", kHigh, 20, 20, 20},
    };
    for (const PoolCase& c : cases) {
        SCOPED_TRACE(c.name);
        StaffLeague league;
        // This last name is given only to men who were unemployed before the rollover, so none of
        // them may turn up in the new pool.
        constexpr int kOldUnemployed = 9000;
        for (int k = 0; k < c.employed; ++k) {
            league.AddCoach(k, 45, 900, 100 + k);
            league.AddScout(k, 45, 700, 100 + k);
        }
        for (int k = 0; k < 5; ++k) {
            league.AddCoach(kNoTeam, 45, 900, kOldUnemployed);
            league.AddScout(kNoTeam, 45, 700, kOldUnemployed);
        }
        league.Run(c.raw);
        // With 20 men employed, the pool holds exactly the 20 carried over, which is more than its
        // drawn maximum of 14 or 16.
        ASSERT_EQ(league.view.m_coachCount, c.coaches);
        ASSERT_EQ(league.view.m_scoutCount, c.scouts);
        for (int k = 0; k < c.employed; ++k) {
            EXPECT_EQ(league.view.m_pCoaches[k][staff::kLastName], 100 + k);
            EXPECT_EQ(league.view.m_pScouts[k][staff::kLastName], 100 + k);
        }
        for (int k = c.employed; k < c.coaches; ++k) {
            EXPECT_EQ(league.view.m_pCoaches[k][staff::kTeam], kNoTeam);
            EXPECT_NE(league.view.m_pCoaches[k][staff::kLastName], kOldUnemployed);
        }
        for (int k = c.employed; k < c.scouts; ++k) {
            EXPECT_EQ(league.view.m_pScouts[k][staff::kTeam], kNoTeam);
            EXPECT_NE(league.view.m_pScouts[k][staff::kLastName], kOldUnemployed);
        }
        // After the pass, the league logic's scout pointer and count must match the view's current
        // scout array.
        EXPECT_EQ(league.view.m_leagueLogic.m_pScouts, league.view.m_pScouts.get());
        EXPECT_EQ(league.view.m_leagueLogic.m_scoutCount, c.scouts);
    }
}

}  // namespace
