// Tests of the amateur draft runner: draft files refused whole, imported and generated classes, a
// draft left before its first pick and resumed after Save and Load, the steps after the last pick,
// and Begin Training Camp.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "fixtures/DraftFiles.h"
#include "fixtures/NewGameLeague.h"
#include "fixtures/ShippedLeagueFixture.h"
#include "league/SaveFormat.h"
#include "platform/Crt.h"
#include "platform/TestHost.h"
#include "season/AmateurDraft.h"
#include "season/DraftFile.h"
#include "season/FreeAgencyFixture.h"
#include "shell/CommandMap.h"

namespace {

namespace fs = std::filesystem;

// Counting this message before and after each import shows that each refused file produced exactly
// one error box.
constexpr char kImportError[] =
    "The draft file you've chosen is not compatible with this version of Turfwright";

// Scans the whole transaction log for pick-trade entries; tests compare the count before and after
// a step to get the trades that step logged.
int PickTradesLogged(CGameInfo& info) {
    int trades = 0;
    for (int e = 0; e < gi::kTransactionCount; ++e)
        trades += info.Transaction(e)[tr::kType] == kTransPickTraded;
    return trades;
}

// Every pick is back with the team it goes with and none is marked used, but for the picks that the
// computer GMs' trades after the draft moved (each logged).
::testing::AssertionResult PicksReturned(CGameInfo& info, int teams, int tradesBefore) {
    // Each pick column in each round fails the check if its owner is still kNoTeam (a used mark)
    // or if a column beyond the league's teams has a foreign owner. Picks held by a team other
    // than their own must not outnumber the pick trades logged since tradesBefore.
    int moved = 0;
    for (int r = 0; r < gi::kDraftRounds; ++r)
        for (int t = 0; t < gi::kPickColumns; ++t) {
            const int owner = info.PickOwner(r, t);
            if (owner == kNoTeam || (owner != t && t >= teams))
                return ::testing::AssertionFailure() << "pick " << r << "/" << t << " owned by " << owner;
            moved += owner != t;
        }
    if (moved > PickTradesLogged(info) - tradesBefore)
        return ::testing::AssertionFailure() << moved << " picks moved, not all by logged trades";
    return ::testing::AssertionSuccess();
}

// A New Game league in the amateur draft period, with name libraries that hold every id of its
// players, the draft order by team index (the rollover's standings set it in a played league), and
// a host that answers the mails' boxes; each test scripts the room.
struct DraftLeague : engine_fixture::NewGameLeague {
    // Draft order (t + 7) % teams shifts each round by seven; with 10 teams, for example, slot 0
    // goes to team 7 and slot 3 to team 0. Each team owns its own pick in every round.
    explicit DraftLeague(std::uint32_t seed = 1998) : NewGameLeague(seed) {
        turf::test::WriteNameLibraries(view, folder.path() / "names");
        CGameInfo& info = *view.m_pGameInfo;
        info[gi::kStage] = kStageDraftMayBegin;
        for (int r = 0; r < gi::kDraftRounds; ++r)
            for (int t = 0; t < view.m_teamCount; ++t) {
                info.DraftOrder(r, t) = (t + 7) % view.m_teamCount;
                info.PickOwner(r, t) = t;
            }
        host.AllowAnyMessage();
    }
    int Stage() const { return (*view.m_pGameInfo)[gi::kStage]; }
    // Import Draft of these bytes, the room left at once.
    void Import(const std::vector<std::uint8_t>& bytes) {
        // The bytes are written to a scratch file, and the host hands that file to the next
        // open-file prompt.
        const fs::path file = folder.path() / "class.gaf";
        turf::fixture::WriteBytes(file, bytes);
        host.OnOpenFile(file);
        // Closing the room as soon as it opens lets the import return with the class in place but
        // no pick made.
        host.OnDialogOnce(CAmateurDraftDlg::IDD, [](ui::Dialog& d) { d.Click(ui::IdOk); });
        view.OnCommand(cmd::kImportDraft);
    }

    // Members are initialized in declaration order, so the host exists before ScopedHost and
    // ScopedClock take it.
    ui::TestHost host;
    ui::ScopedHost scoped{host};
    sys::ScopedClock clock{host.Clock()};
};

// Each malformed file must raise the error once, leave the stage at draft-may-begin, add no
// players, keep the mail flag set and never open the draft room.
TEST(DraftRunner, AFileOutOfPlaceIsRefusedWholeAndTheLeagueStaysInTheDraftPeriod) {
    DraftLeague league;
    CGridletView& v = league.view;
    const int year = (*v.m_pGameInfo)[gi::kYear];
    const std::vector<PlayerRecord> good = turf::test::DraftFileClass(20, year);
    auto with = [&](int k, int field, int value) {
        std::vector<PlayerRecord> c = good;
        c[static_cast<std::size_t>(k)][field] = value;
        return turf::test::DraftFileBytes(c);
    };
    std::vector<std::uint8_t> wrongMagic = turf::test::DraftFileBytes(good);
    // Overwriting byte 15 keeps the length but spoils the magic.
    wrongMagic[15] = '2';
    std::vector<std::uint8_t> cutShort = turf::test::DraftFileBytes(good);
    // Dropping the last byte leaves the final prospect's record incomplete.
    cutShort.pop_back();
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    const Case cases[] = {
        {"under 16 bytes",
         std::vector<std::uint8_t>(draftfile::kMagic.begin(), draftfile::kMagic.begin() + 15)},
        {"the magic alone", std::vector<std::uint8_t>(draftfile::kMagic.begin(), draftfile::kMagic.end())},
        {"wrong magic", wrongMagic},
        {"N negative", turf::test::DraftFileBytes(good, -3)},
        {"N zero", turf::test::DraftFileBytes({}, 0)},
        {"N beyond the file", turf::test::DraftFileBytes(good, 21)},
        {"the last prospect cut short", cutShort},
        {"position 0", with(7, pl::kPosition, 0)},
        {"position 16", with(19, pl::kPosition, 16)},
        {"last name outside the library", with(3, pl::kLastName, 950)},
        {"first name 0", with(3, pl::kFirstName, 0)},
        {"college outside the library", with(3, pl::kCollege, 252)},
        {"height of 13 inches", with(0, pl::kHeight, 613)},
        {"a quarterback of 300 pounds", with(0, pl::kWeight, 300)},
        {"born 26 years before the draft", with(5, pl::kBirthYear, year - 26)},
        {"an attribute of 700", with(5, pl::kAttrFirst + 33, 700)},
    };
    const int players = v.m_playerCount;
    // The flag is set so the test can see that a refused import leaves it alone, while a
    // successful one clears it.
    v.m_eMailWaiting = 1;
    for (const Case& c : cases) {
        const int shown = league.host.MessageCount(kImportError);
        league.Import(c.bytes);
        EXPECT_EQ(league.host.MessageCount(kImportError), shown + 1) << c.name;
        EXPECT_EQ(league.Stage(), kStageDraftMayBegin) << c.name;
        EXPECT_EQ(v.m_playerCount, players) << c.name;
        EXPECT_EQ(v.m_eMailWaiting, 1) << c.name;
    }
    EXPECT_EQ(league.host.DialogCount(CAmateurDraftDlg::IDD), 0);

    // A class that would carry the players past what a saved game's count word holds.
    draftfile::Limits limits;
    // The count limit works like this: with kMaxFileCount - 19 players, 20 prospects would pass
    // kMaxFileCount by one and the parse fails. With kMaxFileCount - 20 they land exactly on it
    // and the parse succeeds.
    limits.year = year;
    limits.playerCount = kMaxFileCount - 19;
    EXPECT_FALSE(draftfile::ParseDraftFile(turf::test::DraftFileBytes(good), limits));
    limits.playerCount = kMaxFileCount - 20;
    EXPECT_TRUE(draftfile::ParseDraftFile(turf::test::DraftFileBytes(good), limits));
}

// With the next id at kMaxPlayerId - 1, the four prospects get kMaxPlayerId - 1 and kMaxPlayerId.
// The counter then wraps, passes over 1, which player 0 holds, and issues 2 and 3, leaving the
// next id at 4.
TEST(DraftRunner, AnImportedClassEntersAsRookiesWhoseIdsPassOverIdsStillWorn) {
    DraftLeague league;
    CGridletView& v = league.view;
    CGameInfo& info = *v.m_pGameInfo;
    std::vector<PlayerRecord> prospects = turf::test::DraftFileClass(4, info[gi::kYear]);
    // An attribute of 610 and college 251 must be accepted, while 700 and 252 are refused in the
    // test above.
    prospects[1][pl::kAttrFirst + 20] = 610;
    prospects[2][pl::kCollege] = 251;
    info[gi::kNextPlayerId] = kMaxPlayerId - 1;
    v.m_pPlayers[0][pl::kId] = 1;  // the wrapped counter must pass over him
    v.m_eMailWaiting = 1;
    // Bytes after the class are not read.
    std::vector<std::uint8_t> bytes = turf::test::DraftFileBytes(prospects);
    // Trailing bytes after the last prospect must be ignored rather than refused.
    bytes.insert(bytes.end(), {0xff, 0xff, 0x01});
    const int before = v.m_playerCount;
    league.Import(bytes);

    ASSERT_EQ(v.m_playerCount, before + 4);
    EXPECT_EQ(league.Stage(), kStageDraftUnderWay);
    EXPECT_EQ(v.m_eMailWaiting, 0);
    const int expectedIds[4] = {kMaxPlayerId - 1, kMaxPlayerId, 2, 3};
    for (int k = 0; k < 4; ++k) {
        const PlayerRecord& p = v.m_pPlayers[before + k];
        const PlayerRecord& f = prospects[static_cast<std::size_t>(k)];
        EXPECT_EQ(p[pl::kId], expectedIds[k]);
        // Every word the file carries must land in its field unchanged.
        for (int w = 0; w < draftfile::kProspectWords; ++w)
            EXPECT_EQ(p[draftfile::FieldOfWord(w)], f[draftfile::FieldOfWord(w)]) << "word " << w;
        EXPECT_EQ(p[pl::kTeam], kTeamCodeDraftPool);
        EXPECT_EQ(p[pl::kExperience], 1);
        // These fields are set by the import whatever the file holds.
        EXPECT_EQ(p[pl::kCertainty], 7);
        EXPECT_EQ(p[pl::kUniform], 0);
        EXPECT_EQ(p[pl::kDraftCode], 0);
        EXPECT_EQ(p[pl::kContractYears], 0);
        EXPECT_EQ(p[pl::kSalary], 0);
        EXPECT_EQ(p[pl::kCareerFirst], 0);
        EXPECT_GT(p[pl::kOverall], 0);  // rated and scouted like a generated class
        EXPECT_GE(p[pl::kDemandPercent], 70);
    }
    EXPECT_EQ(info[gi::kNextPlayerId], 4);
}

// For each league size and seed, the class must hold 29 to 32 prospects per team beyond five; with
// 30 teams that is 725 to 800.
TEST(DraftRunner, AGeneratedClassHoldsTwentyNineToThirtyTwoProspectsForEveryTeamBeyondFive) {
    for (int teams : {30, 35}) {
        for (unsigned seed : {1u, 2u, 3u}) {
            fa_fixture::SmallLeague league(teams);
            CGridletView& v = league.view;
            turf::test::ScratchFolder folder;
            v.m_nameCounts = turf::fixture::kNameCounts;
            turf::test::WriteNameLibraries(v, folder.path());
            league.Info()[gi::kStage] = kStageDraftMayBegin;
            ui::TestHost host;
            ui::ScopedHost scoped(host);
            // OnDialog, unlike OnDialogOnce, closes the room every time it opens.
            host.OnDialog(CAmateurDraftDlg::IDD, [](ui::Dialog& d) { d.Click(ui::IdOk); });
            sys::Srand(seed);
            v.OnDraftDraftPlayers();
            // league.players holds the records from before the draft, so the difference is the
            // number of prospects added.
            const int prospects = v.m_playerCount - static_cast<int>(league.players.size());
            EXPECT_GE(prospects, 29 * (teams - 5)) << teams << " teams, seed " << seed;
            EXPECT_LE(prospects, 32 * (teams - 5)) << teams << " teams, seed " << seed;
            EXPECT_EQ(league.Info()[gi::kStage], kStageDraftUnderWay);
        }
    }
}

// Leaving the room before the first pick keeps the class and the under-way stage. Resume Draft
// replaces Draft Players. After a save and load, the room reopens at round 1, pick 1.
TEST(DraftRunner, LeavingBeforeTheFirstPickKeepsTheClassAndResumesAtRoundOnePickOneAfterSaveAndLoad) {
    DraftLeague league;
    CGridletView& v = league.view;
    const int before = v.m_playerCount;
    league.host.OnDialogOnce(CAmateurDraftDlg::IDD, [](ui::Dialog& d) { d.Click(ui::IdOk); });
    v.OnCommand(cmd::kDraftPlayers);
    EXPECT_EQ(league.Stage(), kStageDraftUnderWay);
    EXPECT_TRUE(v.IsCommandEnabled(cmd::kResumeDraft));
    EXPECT_FALSE(v.IsCommandEnabled(cmd::kDraftPlayers));
    const int prospects = v.m_playerCount - before;
    EXPECT_GE(prospects, 725);

    const fs::path base = league.universe / "00000077";
    ASSERT_TRUE(v.WriteSaveFiles(base));
    ASSERT_TRUE(v.ReadSaveFiles(base));
    ASSERT_EQ(v.m_playerCount, before + prospects);
    // After the load, every prospect must still be in the draft pool and no pick may be marked
    // used.
    for (int i = before; i < v.m_playerCount; ++i) ASSERT_EQ(v.m_pPlayers[i][pl::kTeam], kTeamCodeDraftPool);
    for (int r = 0; r < gi::kDraftRounds; ++r)
        for (int t = 0; t < v.m_teamCount; ++t) EXPECT_NE(v.m_pGameInfo->PickOwner(r, t), kNoTeam);

    int round = 0, pick = 0;
    // The captured round and pick show where the resumed room starts.
    league.host.OnDialogOnce(CAmateurDraftDlg::IDD, [&](ui::Dialog& d) {
        auto& room = dynamic_cast<CAmateurDraftDlg&>(d);
        round = room.m_round;
        pick = room.m_pick;
        d.Click(ui::IdOk);
    });
    v.OnCommand(cmd::kResumeDraft);
    EXPECT_EQ(round, 1);
    EXPECT_EQ(pick, 1);
    EXPECT_EQ(league.Stage(), kStageDraftUnderWay);
    EXPECT_EQ(v.m_playerCount, before + prospects);
}

// Two selections are made: prospects before and before + 1 go to teams 4 and 9, and round 1 picks
// 0 and 1 are marked used. Pick (3, 5) is traded to team 12. Completion must empty the pool, make
// the undrafted free agents, return the picks and develop the veterans.
TEST(DraftRunner, CompletionFreesTheUndraftedReturnsEveryPickAndDevelopsTheVeterans) {
    DraftLeague league;
    CGridletView& v = league.view;
    CGameInfo& info = *v.m_pGameInfo;
    const int before = v.m_playerCount;
    // Room for 300 more records is made before the class is written from index before.
    v.GrowPlayersFor(300);
    v.GenerateDraftClass(before, 300);
    v.RateDraftProspects(before, v.m_playerCount);
    info[gi::kStage] = kStageDraftUnderWay;
    // Two selections made, one of them with a traded pick, and a pick of a later round traded.
    v.m_pPlayers[before][pl::kTeam] = 4;
    v.m_pPlayers[before + 1][pl::kTeam] = 9;
    info.PickOwner(0, 0) = kNoTeam;
    info.PickOwner(0, 1) = kNoTeam;
    info.PickOwner(3, 5) = 12;
    std::vector<int> ratings;
    for (int i = 0; i < before; ++i) ratings.push_back(v.m_pPlayers[i][pl::kOverall]);
    // Trades logged before completion are the baseline, so only trades made by completion may
    // explain moved picks.
    const int trades = PickTradesLogged(info);

    v.CompleteAmateurDraft();
    EXPECT_EQ(info[gi::kStage], kStageDraftComplete);
    int changed = 0;
    for (int i = 0; i < v.m_playerCount; ++i) {
        EXPECT_NE(v.m_pPlayers[i][pl::kTeam], kTeamCodeDraftPool) << i;
        if (i < before) changed += v.m_pPlayers[i][pl::kOverall] != ratings[static_cast<std::size_t>(i)];
    }
    EXPECT_EQ(v.m_pPlayers[before][pl::kTeam], 4);
    EXPECT_EQ(v.m_pPlayers[before + 2][pl::kTeam], kTeamCodeFreeAgent);
    // More than a quarter of the veterans changing rating shows that development ran on
    // completion.
    EXPECT_GT(changed, before / 4);
    EXPECT_TRUE(PicksReturned(info, v.m_teamCount, trades));
    EXPECT_TRUE(v.IsCommandEnabled(cmd::kBeginTrainingCamp));
}

// The room runs on the clock to the end. A generated class fills every selection (rounds × teams).
// An imported class of 20 sees all 20 drafted, and the draft still reaches completion with every
// pick returned.
TEST(DraftRunner, ADraftRunToItsEndUsesEverySelectionEvenWhenTheClassRunsOut) {
    struct Case {
        const char* name;
        int imported;  // prospects in an imported class; 0: a generated class
    };
    for (const Case c : {Case{"generated", 0}, Case{"an imported class of 20", 20}}) {
        DraftLeague league;
        CGridletView& v = league.view;
        const int before = v.m_playerCount;
        const int trades = PickTradesLogged(*v.m_pGameInfo);
        league.host.OnDialogOnce(CAmateurDraftDlg::IDD, [&league](ui::Dialog& d) {
            FinishDraftOnClock(dynamic_cast<CAmateurDraftDlg&>(d), league.host);
        });
        if (c.imported > 0) {
            const fs::path file = league.folder.path() / "small.gaf";
            turf::fixture::WriteBytes(file, turf::test::DraftFileBytes(turf::test::DraftFileClass(
                                                c.imported, (*v.m_pGameInfo)[gi::kYear])));
            league.host.OnOpenFile(file);
            v.OnCommand(cmd::kImportDraft);
        } else {
            v.OnCommand(cmd::kDraftPlayers);
        }
        EXPECT_EQ(league.Stage(), kStageDraftComplete) << c.name;
        int drafted = 0;
        for (int i = before; i < v.m_playerCount; ++i) {
            const int code = v.m_pPlayers[i][pl::kTeam];
            EXPECT_NE(code, kTeamCodeDraftPool) << c.name;
            // Only codes 1 to the team count are real teams, so free agents are not counted as
            // drafted.
            drafted += code >= 1 && code <= v.m_teamCount;
        }
        const int selections = gi::kDraftRounds * v.m_teamCount;
        EXPECT_EQ(drafted, c.imported > 0 ? c.imported : selections) << c.name;
        EXPECT_TRUE(PicksReturned(*v.m_pGameInfo, v.m_teamCount, trades)) << c.name;
    }
}

// Up to 12 players under contract are stripped of contract years. Every third one marked may come
// from any team; the rest must be the human team's, so at least four are human. Training camp must
// release them all, move the stage to exhibition and leave no expired contract on anyone.
TEST(TrainingCamp, EveryPlayerWithoutContractYearsLeavesHisTeamTheHumansToo) {
    DraftLeague league;
    CGridletView& v = league.view;
    CGameInfo& info = *v.m_pGameInfo;
    info[gi::kStage] = kStageDraftComplete;
    v.m_optScoutsManage = 0;
    const int human = v.m_humanTeam;
    std::vector<int> unsigned_, humans;
    int marked = 0;
    for (int i = 0; i < v.m_playerCount && marked < 12; ++i) {
        PlayerRecord& p = v.m_pPlayers[i];
        if (p[pl::kTeam] < 1 || p[pl::kTeam] > v.m_teamCount || p[pl::kContractYears] == 0) continue;
        if (marked % 3 != 0 && p[pl::kTeam] != human + 1) continue;
        p[pl::kContractYears] = 0;
        p[pl::kContractStatus] = kContractExpired;
        // All salary years are cleared so nothing about the old contract remains.
        for (int k = 0; k < pl::kSalaryYears; ++k) p[pl::kSalary + k] = 0;
        unsigned_.push_back(i);
        if (p[pl::kTeam] == human + 1) humans.push_back(i);
        ++marked;
    }
    ASSERT_GE(humans.size(), 4u);
    v.OnCommand(cmd::kBeginTrainingCamp);

    EXPECT_EQ(info[gi::kStage], kStageExhibition);
    for (int i : unsigned_) {
        const PlayerRecord& p = v.m_pPlayers[i];
        // Released, unless a computer team signed him again since.
        if (p[pl::kContractYears] > 0) continue;
        EXPECT_EQ(p[pl::kTeam], kTeamCodeFreeAgent) << i;
        EXPECT_EQ(p[pl::kUniform], 0) << i;
    }
    // None of the human team's stripped players may stay on the human team.
    for (int i : humans) EXPECT_NE(v.m_pPlayers[i][pl::kTeam], human + 1) << i;
    // Afterward, no player may be left with an expired contract, and every player on a team must
    // have contract years.
    for (int i = 0; i < v.m_playerCount; ++i) {
        const PlayerRecord& p = v.m_pPlayers[i];
        EXPECT_NE(p[pl::kContractStatus], kContractExpired) << i;
        if (p[pl::kTeam] >= 1 && p[pl::kTeam] <= v.m_teamCount) {
            EXPECT_GT(p[pl::kContractYears], 0) << i;
        }
    }
}

}  // namespace
