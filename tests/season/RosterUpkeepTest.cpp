// The week board's roster upkeep around a game (injury replacements, the human's roster check, the
// computer GMs' in-season moves) and the human team's players in the franchise records.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/TestHost.h"
#include "res/DialogTemplates.h"
#include "season/Simulate.h"
#include "support/EngineFixture.h"
#include "support/PlayerTestLeague.h"

namespace {

// Team indexes. A player's team field holds the team code, which is the index plus one, so the
// computer team's players carry code 2 while calls such as ReplaceInjuredPlayers(kComputer) take
// the index.
constexpr int kHuman = 0;
constexpr int kComputer = 1;
constexpr int kTeams = 4;
// The expected salary and cap charge of a signed injury replacement.
constexpr int kMinSalary = 16;
constexpr int kFreeAgent = kTeamCodeFreeAgent;

// These texts are compared exactly with the texts the host records, and also pick the expected
// caption, so they must match the board's wording word for word.
constexpr const char* kRosterError =
    "You can't have more than 46 players on your active roster. Please adjust your roster by sending players to the inactive list, injured reserve or through release.";
constexpr const char* kInjuredQuestion =
    "Your depth chart contains a player too seriously injured to compete. Do you want to continue simulating?";
constexpr const char* kStaleError =
    "Your depth chart contains a player no longer active on your roster. Please adjust your depth chart before continuing.";
constexpr const char* kGapError =
    "Your depth chart is not filled at every position. Please adjust your depth chart before continuing.";

// A league of four teams held by a week board built by hand. Every team has a perfect scout, so a
// player's value follows his overall rating (and a young player's potential) exactly.
struct Upkeep {
    // Board() takes players.data() afresh on each call, so call it after the last Add: a push_back
    // may reallocate and leave the board pointing at freed storage.
    std::vector<PlayerRecord> players;
    std::vector<ScoutRecord> scouts;
    std::unique_ptr<CGameInfo> info = std::make_unique<CGameInfo>();
    std::unique_ptr<CTeamPrefs> prefs = std::make_unique<CTeamPrefs>();
    std::unique_ptr<CSimulateDlg> board;

    Upkeep() {
        res::RegisterDialogTemplates();
        board = std::make_unique<CSimulateDlg>();
        (*info)[gi::kYear] = 2000;
        (*info)[gi::kWeek] = 8;
        (*info)[gi::kTeamCount] = kTeams;
        (*info)[gi::kHumanTeam] = kHuman;
        (*info)[gi::kMinSalary] = kMinSalary;
        (*info)[gi::kSalaryCap] = 1000000;
        // One scout per team, in team-index order, with every skill field from kSkillFirst through
        // kSkillYoung set to 100.
        for (int t = 0; t < kTeams; ++t) {
            ScoutRecord s{};
            s[staff::kTeam] = t;
            for (int f = staff::kSkillFirst; f <= staff::kSkillYoung; ++f) s[f] = 100;
            scouts.push_back(s);
        }
    }

    // Adds a player (team code, not index) and returns his index; his id is index + 1.
    int Add(int teamCode, int position, int overall, int experience = 5, int potential = 0,
            int status = kRosterActive, int injuryWeeks = 0) {
        // Ids start at 1, so no player has id 0, the value an empty depth-chart slot holds.
        PlayerRecord p{};
        const int index = static_cast<int>(players.size());
        p[pl::kId] = index + 1;
        // Name fields are distinct numbers per player, so a logged transaction can be matched to
        // its player by name.
        p[pl::kLastName] = 1000 + index;
        p[pl::kFirstName] = 2000 + index;
        p[pl::kPosition] = position;
        p[pl::kTeam] = teamCode;
        p[pl::kOverall] = overall;
        p[pl::kExperience] = experience;
        p[pl::kPotential] = potential;
        p[pl::kRosterStatus] = status;
        p[pl::kInjuryWeeks] = injuryWeeks;
        // Free agents hold no contract years and signed players hold 3; the replacement test
        // expects a signing to reset this to 1.
        p[pl::kContractYears] = teamCode == kFreeAgent ? 0 : 3;
        // A uniform of -1 means none, so a signing is seen to get a number when it becomes 0 or
        // more.
        p[pl::kUniform] = -1;
        players.push_back(p);
        return index;
    }

    // Re-points the board at the fixture's current storage on every call and returns the same
    // board each time, so state such as m_stopRequested persists between calls.
    CSimulateDlg& Board() {
        CSimulateDlg& b = *board;
        b.m_pPlayers = players.data();
        b.m_playerCount = static_cast<int>(players.size());
        b.m_pScouts = scouts.data();
        b.m_scoutCount = static_cast<int>(scouts.size());
        b.m_pGameInfo = info.get();
        b.m_pTeamPrefs = prefs.get();
        b.m_humanTeam = kHuman;
        return b;
    }

    int Status(int i) const { return players[static_cast<std::size_t>(i)][pl::kRosterStatus]; }
    // The k-th transaction logged in the game info. The tests read an entry whose type is
    // kTransFree as "nothing logged here".
    const std::int32_t* Transaction(int k) { return info->Transaction(k); }
};

// ---- injury replacements ----------------------------------------------------------------------------

struct ReplaceCase {
    const char* name;
    int injuryWeeks;
    bool rookieAtPosition;  // a rookie free-agent QB exists (else only a veteran QB and a rookie RB)
    // Whether the rookie is expected to sign and the starter to go to injured reserve.
    bool replaced;
};

TEST(RosterUpkeepTest, ComputerTeamReplacesLongTermInjuredStarter) {
    // The cases bracket the threshold: 12 weeks out triggers a replacement, 11 does not, and 12
    // weeks with no rookie at the starter's position does nothing.
    const ReplaceCase cases[] = {
        {"out 12 weeks, rookie at hand", 12, true, true},
        {"out exactly 11 weeks", 11, true, false},
        {"out 12 weeks, no rookie at his position", 12, false, false},
    };
    for (const ReplaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        Upkeep u;
        const int starter = u.Add(kComputer + 1, kPosQB, 600, 5, 0, kRosterActive, c.injuryWeeks);
        // A higher rating does not help him: with experience 4 he is never chosen, so only a
        // first-year player can replace the starter.
        u.Add(kFreeAgent, kPosQB, 620, 4);  // a veteran: never a replacement
        const int rookie =
            c.rookieAtPosition ? u.Add(kFreeAgent, kPosQB, 450, 1) : u.Add(kFreeAgent, kPosRB, 600, 1);
        u.Board().ReplaceInjuredPlayers(kComputer);

        const PlayerRecord& r = u.players[static_cast<std::size_t>(rookie)];
        if (!c.replaced) {
            EXPECT_EQ(u.Status(starter), kRosterActive);
            EXPECT_EQ(r[pl::kTeam], kFreeAgent);
            // No transaction was logged, so the first entry is still unused.
            EXPECT_EQ(u.Transaction(0)[tr::kType], kTransFree);
            continue;
        }
        EXPECT_EQ(u.Status(starter), kRosterInjuredReserve);
        EXPECT_EQ(r[pl::kTeam], kComputer + 1);
        // The replacement signs for one year at the minimum salary with no bonus, so his cap
        // charge equals that salary.
        EXPECT_EQ(r[pl::kContractYears], 1);
        EXPECT_EQ(r[pl::kBonus], 0);
        EXPECT_EQ(r[pl::kSalary], kMinSalary);
        EXPECT_EQ(r[pl::kCapCharge], kMinSalary);
        EXPECT_GE(r[pl::kUniform], 0);
        // The signing is logged first, then the move to injured reserve.
        const std::int32_t* signing = u.Transaction(0);
        const std::int32_t* reserve = u.Transaction(1);
        EXPECT_EQ(signing[tr::kType], kTransSignedFreeAgent);
        EXPECT_EQ(signing[tr::kLastName], r[pl::kLastName]);
        EXPECT_EQ(signing[tr::kFirstName], r[pl::kFirstName]);
        // The transaction stores the team index, while the player's own team field holds the code
        // (kComputer + 1).
        EXPECT_EQ(signing[tr::kTeam], kComputer);
        EXPECT_EQ(signing[tr::kPosition], kPosQB);
        EXPECT_EQ(reserve[tr::kType], kTransInjuredReserve);
        EXPECT_EQ(reserve[tr::kLastName], u.players[static_cast<std::size_t>(starter)][pl::kLastName]);
        EXPECT_EQ(reserve[tr::kTeam], kComputer);
        // Exactly two entries are logged: the slot after the move to injured reserve stays unused.
        EXPECT_EQ(u.Transaction(2)[tr::kType], kTransFree);
    }
}

TEST(RosterUpkeepTest, BetterInactiveTeammatesDressInPlaceOfTheSigning) {
    Upkeep u;
    // Out 14 weeks, past the 12-week threshold, so a replacement is signed.
    const int starter = u.Add(kComputer + 1, kPosQB, 600, 5, 0, kRosterActive, 14);
    const int good = u.Add(kComputer + 1, kPosQB, 520, 5, 0, kRosterInactive);
    const int poor = u.Add(kComputer + 1, kPosQB, 380, 5, 0, kRosterInactive);  // worth less than the rookie
    const int best = u.Add(kComputer + 1, kPosQB, 560, 5, 0, kRosterInactive);
    const int rookie = u.Add(kFreeAgent, kPosQB, 450, 1);
    // Traced: the rookie (450) signs and dresses; `good` (520) rates above him and takes his
    // active place; `best` (560) rates above `good` and takes it in turn; `poor` (380) rates below
    // the rookie and never dresses.
    u.Board().ReplaceInjuredPlayers(kComputer);

    EXPECT_EQ(u.Status(starter), kRosterInjuredReserve);
    EXPECT_EQ(u.Status(rookie), kRosterInactive);  // gave way to `good`,
    EXPECT_EQ(u.Status(good), kRosterInactive);    // who gave way to `best`
    EXPECT_EQ(u.Status(best), kRosterActive);
    EXPECT_EQ(u.Status(poor), kRosterInactive);

    // A signing who does not dress (a released inactive player keeps his status) frees no place.
    Upkeep v;
    v.Add(kComputer + 1, kPosQB, 600, 5, 0, kRosterActive, 14);
    // This teammate would rate above the signing, but he only dresses in place of an active
    // signing.
    const int benched = v.Add(kComputer + 1, kPosQB, 560, 5, 0, kRosterInactive);
    const int released = v.Add(kFreeAgent, kPosQB, 450, 1, 0, kRosterInactive);
    v.Board().ReplaceInjuredPlayers(kComputer);
    EXPECT_EQ(v.players[static_cast<std::size_t>(released)][pl::kTeam], kComputer + 1);
    EXPECT_EQ(v.Status(released), kRosterInactive);
    EXPECT_EQ(v.Status(benched), kRosterInactive);
}

// ---- the replacement's choice ------------------------------------------------------------------------

TEST(RosterUpkeepTest, ReplacementIsTheMostValuableRookieFreeAgentAtThePosition) {
    struct Candidate {
        int team, position, overall, experience, potential;
    };
    struct Case {
        const char* name;
        std::vector<Candidate> players;
        int expected;
    };
    // The candidate must be a free agent, have experience 1 and play the requested position. With
    // perfect scouts, a potential of 40 lifts a 500-rated rookie above a 560-rated one, and on
    // equal value the lower index is kept.
    const Case cases[] = {
        {"player 0 is a real candidate", {{kFreeAgent, kPosWR, 500, 1, 0}}, 0},
        {"none: veteran, other position, signed rookie",
         {{kFreeAgent, kPosWR, 600, 2, 0},
          {kFreeAgent, kPosTE, 600, 1, 0},
          {kComputer + 1, kPosWR, 600, 1, 0}},
         -1},
        {"highest value wins, potential counts",
         {{kFreeAgent, kPosWR, 560, 1, 0}, {kFreeAgent, kPosWR, 500, 1, 40}, {kFreeAgent, kPosWR, 540, 1, 0}},
         1},
        {"a tie keeps the first", {{kFreeAgent, kPosWR, 520, 1, 0}, {kFreeAgent, kPosWR, 520, 1, 0}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Upkeep u;
        for (const Candidate& p : c.players) u.Add(p.team, p.position, p.overall, p.experience, p.potential);
        EXPECT_EQ(u.Board().FindReplacementFreeAgent(kPosWR, kComputer), c.expected);
    }
}

TEST(RosterUpkeepTest, InjuredStarterIsReplacedByPlayerZero) {
    Upkeep u;
    // Added first so his index is 0, which checks that index 0 is taken as a real replacement and
    // not as "none found".
    const int rookie = u.Add(kFreeAgent, kPosK, 500, 1);
    const int kicker = u.Add(kComputer + 1, kPosK, 500, 5, 0, kRosterActive, 13);
    u.Board().ReplaceInjuredPlayers(kComputer);
    EXPECT_EQ(rookie, 0);
    EXPECT_EQ(u.players[0][pl::kTeam], kComputer + 1);
    EXPECT_EQ(u.Status(kicker), kRosterInjuredReserve);
}

// ---- the human's roster check ------------------------------------------------------------------------

// The human's team: 45 active players and a complete 4-3 depth chart naming the first of them in
// every player slot.
struct HumanRoster : Upkeep {
    int starter;
    HumanRoster() {
        // Index 0 with id 1; he fills every player slot, so an injury to players[0] touches the
        // whole depth chart.
        starter = Add(kHuman + 1, kPosQB, 500);
        // 44 linebackers plus the starter make 45 active players, one under the limit of 46.
        for (int k = 1; k < 45; ++k) Add(kHuman + 1, kPosLB, 500);
        std::int32_t* chart = prefs->DepthChart(kHuman);
        for (int slot = 0; slot < kDepthChartInts; ++slot) chart[slot] = Id(starter);
        // kFront is a formation flag inside the chart, not a player slot: 0 selects the 4-3 and
        // front34 sets 1 for the 3-4.
        chart[dc::kFront] = 0;
    }
    int Id(int i) const { return players[static_cast<std::size_t>(i)][pl::kId]; }
    std::int32_t* Chart() { return prefs->DepthChart(kHuman); }
};

TEST(RosterUpkeepTest, HumanRosterCheck) {
    using Setup = std::function<void(HumanRoster&)>;
    // Returns a setup that zeroes every slot in each inclusive [first, last] range.
    auto clear = [](std::vector<std::pair<int, int>> ranges) {
        return [ranges](HumanRoster& h) {
            for (auto [first, last] : ranges)
                for (int s = first; s <= last; ++s) h.Chart()[s] = 0;
        };
    };
    auto front34 = [](HumanRoster& h) { h.Chart()[dc::kFront] = 1; };
    // A case with this answer scripts no reply to the injury question.
    constexpr int kNoQuestion = 0;
    struct Case {
        const char* name;
        Setup setup;
        int answer;  // the answer to the injury question, when it is asked
        std::vector<std::string> messages;
        bool stops;
        std::vector<int> cleared;  // slots that end at 0
    };
    // An offensive player slot whose emptiness is always reported as a gap.
    const int kSlot = dc::kSE + 1;
    // Raw slot numbers: under the 4-3, slots 51-53 and 60-65 may be empty but 45 may not; under
    // the 3-4, slots 45-50 and 57-59 may be empty but 63 may not.
    const Case cases[] = {
        {"a complete chart passes", [](HumanRoster&) {}, kNoQuestion, {}, false, {}},
        {"47 active players: only the roster error, nothing cleared",
         [&](HumanRoster& h) {
             // Two more players make 47 active. The stale entry and the injury set up below are
             // then neither reported nor cleared, so the roster check stops at its first failure.
             h.Add(kHuman + 1, kPosS, 500);
             h.Add(kHuman + 1, kPosS, 500);
             // A free agent's id is placed in the chart; as a free agent he is not on the human's
             // active roster.
             h.Chart()[kSlot] = h.Id(h.Add(kFreeAgent, kPosWR, 500));
             // Out 8 weeks, enough to ask the injury question if the roster error had not stopped
             // the check first.
             h.players[0][pl::kInjuryWeeks] = 8;
         },
         kNoQuestion,
         {kRosterError},
         true,
         {}},
        {"46 active players pass",
         [](HumanRoster& h) { h.Add(kHuman + 1, kPosS, 500); },
         kNoQuestion,
         {},
         false,
         {}},
        {"a released player is cleared",
         [&](HumanRoster& h) { h.Chart()[kSlot] = h.Id(h.Add(kFreeAgent, kPosWR, 500)); },
         kNoQuestion,
         {kStaleError},
         true,
         {kSlot}},
        {"an inactive player is cleared",
         [&](HumanRoster& h) {
             // On the human's team but inactive, so his slot is stale just like a released
             // player's.
             h.Chart()[kSlot] = h.Id(h.Add(kHuman + 1, kPosWR, 500, 5, 0, kRosterInactive));
         },
         kNoQuestion,
         {kStaleError},
         true,
         {kSlot}},
        {"an id of no player is stale and cleared",
         [&](HumanRoster& h) { h.Chart()[kSlot] = 9999; },
         kNoQuestion,
         {kStaleError},
         true,
         {kSlot}},
        {"an unfilled offensive slot", clear({{kSlot, kSlot}}), kNoQuestion, {kGapError}, true, {}},
        {"4-3 needs no nose tackle nor inside linebackers",
         clear({{51, 53}, {60, 65}}),
         kNoQuestion,
         {},
         false,
         {}},
        {"4-3 needs its tackles", clear({{45, 45}}), kNoQuestion, {kGapError}, true, {}},
        {"3-4 needs no tackles nor middle linebacker",
         [&](HumanRoster& h) {
             front34(h);
             clear({{45, 50}, {57, 59}})(h);
         },
         kNoQuestion,
         {},
         false,
         {}},
        {"3-4 needs its inside linebackers",
         [&](HumanRoster& h) {
             front34(h);
             clear({{63, 63}})(h);
         },
         kNoQuestion,
         {kGapError},
         true,
         {}},
        {"a starter out 5 weeks is no question",
         [](HumanRoster& h) { h.players[0][pl::kInjuryWeeks] = 5; },
         kNoQuestion,
         {},
         false,
         {}},
        {"a starter out 6 weeks, Yes: play on",
         [](HumanRoster& h) { h.players[0][pl::kInjuryWeeks] = 6; },
         ui::IdYes,
         {kInjuredQuestion},
         false,
         {}},
        {"a starter out 6 weeks, No: stop",
         [&](HumanRoster& h) {
             h.players[0][pl::kInjuryWeeks] = 6;
             // A gap is also set, but answering No stops the check before gaps are looked at, so
             // only the question is shown.
             h.Chart()[kSlot] = 0;
         },
         ui::IdNo,
         {kInjuredQuestion},
         true,
         {}},
        {"a starter out 6 weeks and a gap, Yes: then the gap",
         [&](HumanRoster& h) {
             h.players[0][pl::kInjuryWeeks] = 6;
             // Answering Yes lets the check go on to find the gap, which it then reports.
             h.Chart()[kSlot] = 0;
         },
         ui::IdYes,
         {kInjuredQuestion, kGapError},
         true,
         {}},
        {"a stale entry reported before a gap",
         [&](HumanRoster& h) {
             h.Chart()[kSlot] = 0;
             // Both a stale entry and a gap are set, yet only the stale error is shown; just the
             // stale slot is cleared, and kSlot was already 0 in the snapshot.
             h.Chart()[dc::kFS] = 9999;
         },
         kNoQuestion,
         {kStaleError},
         true,
         {dc::kFS}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HumanRoster h;
        c.setup(h);
        // The snapshot is taken after setup, so `cleared` lists only the slots the check itself
        // zeroes.
        std::vector<std::int32_t> before(h.Chart(), h.Chart() + kDepthChartInts);
        ui::TestHost host;
        ui::ScopedHost scope(host);
        // Every message box is accepted; only the injury question gets a scripted answer.
        host.AllowAnyMessage();
        if (c.answer != kNoQuestion) host.OnMessage(kInjuredQuestion, c.answer);
        h.Board().CheckHumanRoster(kHuman);

        std::vector<std::string> shown;
        for (const auto& m : host.Messages()) {
            shown.push_back(m.text);
            // Every message the check shows, question or error, carries the warning icon.
            EXPECT_EQ(m.style & ui::kMbIconMask, ui::MbIconWarning);
            if (m.text == kInjuredQuestion) {
                EXPECT_EQ(m.caption, "Depth Chart Warning");
                EXPECT_EQ(m.style & ui::kMbButtonMask, ui::MbYesNo);
            } else {
                EXPECT_EQ(m.caption, m.text == kRosterError ? "Roster Error" : "Depth Chart Error");
            }
        }
        EXPECT_EQ(shown, c.messages);
        // The check sets m_stopRequested to 1 whenever it reports an error or gets No, and leaves
        // it at 0 otherwise.
        EXPECT_EQ(h.Board().m_stopRequested, c.stops ? 1 : 0);
        for (int slot = 0; slot < kDepthChartInts; ++slot) {
            const bool cleared = std::find(c.cleared.begin(), c.cleared.end(), slot) != c.cleared.end();
            EXPECT_EQ(h.Chart()[slot], cleared ? 0 : before[static_cast<std::size_t>(slot)])
                << "slot " << slot;
        }
    }
}

// A passing check leaves an earlier request to stop in place: the check only ever sets the flag.
TEST(RosterUpkeepTest, RosterCheckNeverClearsTheStopFlag) {
    HumanRoster h;
    h.Board().m_stopRequested = 1;
    h.Board().CheckHumanRoster(kHuman);
    EXPECT_EQ(h.Board().m_stopRequested, 1);
}

// ---- the computer GMs' moves -------------------------------------------------------------------------

TEST(RosterUpkeepTest, ComputerGMsTryFortyTimesInExhibitionWeeksAndTwentyLater) {
    // Pairs of (week, tries): weeks up to 5 get 40 tries, and weeks from 6 on get 20.
    const std::pair<int, int> cases[] = {{1, 40}, {5, 40}, {6, 20}, {8, 20}};
    for (auto [week, tries] : cases) {
        SCOPED_TRACE(week);
        Upkeep u;
        (*u.info)[gi::kWeek] = week;
        // No scripted values, so every draw returns the default 0.
        engine_fixture::ScriptedDraws draws(std::vector<int>{},
                                            0);  // RandomInRange(0, 5) gives 0: no team is drawn
        engine_fixture::DrawTrace trace;
        u.Board().RunComputerGMMoves();
        // Each try makes exactly one draw in 0-5, and a 0 draws no team, so the trace holds one
        // "0-5" per try.
        EXPECT_EQ(trace.Ranges(), std::vector<std::string>(static_cast<std::size_t>(tries), "0-5"));
    }
}

// Two teams with one player at each position, all alike; the only free agent, a promising rookie
// running back, is an upgrade for either.
TEST(RosterUpkeepTest, ComputerGMMovesSkipTheHumanTeam) {
    Upkeep u;
    for (int team : {kHuman, kComputer})
        for (int position = kPosQB; position <= kPosS; ++position) u.Add(team + 1, position, 500, 10);
    // A first-year running back rated 500 with potential 60, worth more than either team's veteran
    // running back.
    const int rookie = u.Add(kFreeAgent, kPosRB, 500, 1, 60);
    CSimulateDlg& board = u.Board();

    engine_fixture::ScriptedDraws draws(
        {{0, 5, 2}, {0, kTeams - 1, kHuman}, {0, 5, 1}, {0, 5, 2}, {0, kTeams - 1, kComputer}}, 0);
    engine_fixture::DrawTrace trace;
    board.RunComputerGMMoves();
    const std::vector<std::string> ranges = trace.Ranges();
    ASSERT_GE(ranges.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(ranges.begin(), ranges.begin() + 5),
              (std::vector<std::string>{"0-5", "0-3", "0-5", "0-5", "0-3"}));
    // The human team's turn adds no further draws, and the week-8 total stays at 20 tries.
    EXPECT_EQ(std::count(ranges.begin(), ranges.end(), "0-5"), 20);
    // The human team was drawn first but keeps its roster; the computer team signs the rookie.
    EXPECT_EQ(u.players[static_cast<std::size_t>(rookie)][pl::kTeam], kComputer + 1);
}

// ---- the franchise records -----------------------------------------------------------------------------

void SetKey(PlayerRecord& p, int team, int last, int first, int college, int weight) {
    p[pl::kTeam] = team;
    p[pl::kLastName] = last;
    p[pl::kFirstName] = first;
    p[pl::kCollege] = college;
    p[pl::kWeight] = weight;
}

// A franchise row with no season figures; starts defaults to 0 as a new row's does.
FranchisePlayerTotals Row(int last, int first, int college, int weight, int starts = 0) {
    FranchisePlayerTotals r{};
    r[ft::kLastName] = last;
    r[ft::kFirstName] = first;
    r[ft::kCollege] = college;
    r[ft::kWeight] = weight;
    r[ft::kStarts] = starts;
    return r;
}

TEST(RosterUpkeepTest, FranchiseRecordsListIsCreatedOnFirstUse) {
    testleague::League league(4);
    // Human team index 2, so only players with team code 3 are listed.
    league.Info()[gi::kHumanTeam] = 2;
    SetKey(league.Player(0), 3, 10, 20, 30, 200);
    SetKey(league.Player(1), 1, 11, 21, 31, 210);  // another team
    SetKey(league.Player(2), 3, 12, 22, 32, 220);
    SetKey(league.Player(3), kFreeAgent, 13, 23, 33, 230);
    // Season rushes are not carried over: the expected rows hold only the identifying fields.
    league.Player(0)[pl::kSeaRushes] = 55;
    // No list exists beforehand, so the call creates one from the human team's players in player
    // order. The free agent and the other team's player are left out.
    league.view.AddFranchisePlayers();

    ASSERT_EQ(league.view.m_franchiseTotalsCount, 2);
    EXPECT_EQ(league.view.m_pFranchiseTotals[0], Row(10, 20, 30, 200));
    EXPECT_EQ(league.view.m_pFranchiseTotals[1], Row(12, 22, 32, 220));
}

TEST(RosterUpkeepTest, FranchiseRecordsGainTheHumanTeamsNewPlayers) {
    testleague::League league(4);
    league.Info()[gi::kHumanTeam] = 0;
    SetKey(league.Player(0), 1, 10, 20, 30, 200);  // listed already
    SetKey(league.Player(1), 1, 11, 21, 31, 210);  // new
    // Rows are matched on last name, first name, college and weight together; a different weight
    // alone makes this a new row.
    SetKey(league.Player(2), 1, 10, 20, 30, 205);  // same names, another weight: new
    SetKey(league.Player(3), 2, 13, 23, 33, 230);  // another team
    auto& view = league.view;
    view.m_pFranchiseTotals = std::make_unique<FranchisePlayerTotals[]>(2);
    view.m_pFranchiseTotals[0] = Row(90, 91, 92, 250, 40);  // a former player
    view.m_pFranchiseTotals[1] = Row(10, 20, 30, 200, 12);
    view.m_franchiseTotalsCount = 2;
    view.AddFranchisePlayers();

    ASSERT_EQ(view.m_franchiseTotalsCount, 4);
    // Existing rows keep their place and their figures; new players are appended after them in
    // player order.
    EXPECT_EQ(view.m_pFranchiseTotals[0], Row(90, 91, 92, 250, 40));
    EXPECT_EQ(view.m_pFranchiseTotals[1], Row(10, 20, 30, 200, 12));
    EXPECT_EQ(view.m_pFranchiseTotals[2], Row(11, 21, 31, 210));
    EXPECT_EQ(view.m_pFranchiseTotals[3], Row(10, 20, 30, 205));

    // Nothing new: the list stays as it is.
    const FranchisePlayerTotals* list = view.m_pFranchiseTotals.get();
    view.AddFranchisePlayers();
    EXPECT_EQ(view.m_franchiseTotalsCount, 4);
    // With nothing to add, the array is not replaced, so the same pointer remains.
    EXPECT_EQ(view.m_pFranchiseTotals.get(), list);
}

TEST(RosterUpkeepTest, FranchiseRecordsTakeAtMostAHundredNewPlayersACall) {
    testleague::League league(130);
    league.Info()[gi::kHumanTeam] = 0;
    for (int i = 0; i < 130; ++i) SetKey(league.Player(i), 1, 100 + i, 1, 1, 200);
    auto& view = league.view;
    view.m_pFranchiseTotals = std::make_unique<FranchisePlayerTotals[]>(1);
    view.m_pFranchiseTotals[0] = Row(1, 1, 1, 1);
    view.m_franchiseTotalsCount = 1;
    view.AddFranchisePlayers();
    // 130 new players but only 100 are taken in one call: players 0..99 fill rows 1..100, so row
    // 100 holds last name 199.
    ASSERT_EQ(view.m_franchiseTotalsCount, 101);
    EXPECT_EQ(view.m_pFranchiseTotals[100][ft::kLastName], 100 + 99);
    view.AddFranchisePlayers();
    // The second call adds the 30 left over, ending with player 129.
    ASSERT_EQ(view.m_franchiseTotalsCount, 131);
    EXPECT_EQ(view.m_pFranchiseTotals[130][ft::kLastName], 100 + 129);
}

}  // namespace
