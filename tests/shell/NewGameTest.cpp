// Game > New Game: the shipped-file checks, the dialog and confirmation, the league it builds and its
// failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "fixtures/FileBytes.h"
#include "fixtures/ScratchFolder.h"
#include "fixtures/ShippedLeagueFixture.h"
#include "league/LeagueCheck.h"
#include "league/ShippedReaders.h"
#include "platform/Crt.h"
#include "platform/Paths.h"
#include "platform/TestHost.h"
#include "shell/Catalogue.h"
#include "shell/GridletView.h"
#include "shell/GridletViewStartup.h"
#include "support/LeagueChecks.h"
#include "support/LeaguesEqual.h"

namespace {

namespace fs = std::filesystem;
namespace fx = turf::fixture;

// Tests Game > New Game on a CGridletView against shipped data files written into a scratch
// install folder, with the GM's universe folder beside it. The NewGameTest fixture writes the
// files and wires the view's dialog, invalidate, background and task-list hooks to counters in
// Calls. Each test then seeds the random source, calls NewGame, and checks the league built, any
// confirmation asked through the test host with kEndGameText, and the save numbering.
// NewGameFailureTest damages one shipped file, either before the command or from inside the dialog
// callback, and expects a reinstall message followed by a ProgramExit with code 1. Separate suites
// drive SetUpLeagueTables with a scripted random source and call the shipped-file decoders
// directly.
constexpr char kEndGameText[] =
    "Starting a new game will end your current game. Are you sure you want a new beginning?";

using turf::test::ReadBytes;

// ---- the fixture --------------------------------------------------------------------------------------

class NewGameTest : public ::testing::Test {
protected:
    // Runs before every test, so each one starts from an intact set of shipped files. fileRecords_
    // keeps the records fx::ShippedPlayers gives for the first-season team count; the league tests
    // compare the built players against them.
    void SetUp() override {
        fx::WriteShippedFiles(install_);
        fileRecords_ = fx::ShippedPlayers(fx::kFirstSeasonTeams);
    }

    // Counts of each hook call, plus a copy of every offer the dialog received. Tests use them to
    // check how often each hook ran and in what order.
    struct Calls {
        int invalidate = 0;
        int background = 0;
        int taskList = 0;
        std::vector<NewGameOffer> offers;
    };

    // A view as the start-up leaves it, whose dialog answers with `settings` (nothing: Cancel).
    void Prepare(CGridletView& view, const fs::path& universe, Calls& calls,
                 std::function<std::optional<NewGameSettings>()> answer) {
        // Leaves the view pointing at install_ for the shipped files and at the given universe
        // folder for the GM's files.
        fx::PrepareView(view, install_, universe);
        // The lambda holds `calls` by reference, so that Calls object must outlive every NewGame
        // call on this view. Each offer is recorded before the answer is produced, so even a
        // Cancel leaves one entry.
        view.m_newGameDialog = [&calls, answer](const NewGameOffer& offer) {
            calls.offers.push_back(offer);
            return answer();
        };
        view.m_invalidateViewHook = [&calls] { ++calls.invalidate; };
        // Each rebuild must come right after its own invalidation. On the first build invalidate
        // is already 1 and background still 0 when this runs, so a rebuild without a fresh
        // invalidate fails the expectation.
        view.m_buildBackgroundHook = [&calls] {
            EXPECT_EQ(calls.invalidate, calls.background + 1)
                << "the view is invalidated before its background is rebuilt";
            ++calls.background;
        };
        view.m_showTaskListHook = [&calls] { ++calls.taskList; };
    }
    // The lambda captures a copy of `settings`, so every dialog call on this view returns the same
    // answer.
    void Prepare(CGridletView& view, Calls& calls, std::optional<NewGameSettings> settings) {
        Prepare(view, universe_, calls, [settings] { return settings; });
    }

    // Several tests lean on these defaults. CancelOrNoLeavesTheOpenGameAndTheCountersAlone, for
    // one, expects human team 5 after a BuildWithSeed.
    static NewGameSettings Settings(int team = 5, int difficulty = 2, int expansion = 0,
                                    std::string name = "Pat Doe") {
        return {team, difficulty, expansion, std::move(name)};
    }

    // Builds a game with this seed in a view of its own universe folder.
    void BuildWithSeed(CGridletView& view, Calls& calls, const fs::path& universe, std::uint32_t seed) {
        // Srand fixes the random source before NewGame, so two calls with the same seed generate
        // the same free agents, staff and draws. An ASSERT inside this void helper returns only
        // from the helper, so the calling test keeps running.
        const NewGameSettings s = Settings();
        Prepare(view, universe, calls, [s] { return std::optional(s); });
        sys::Srand(seed);
        view.NewGame();
        ASSERT_EQ(view.m_gameActive, 1);
    }

    // Declared before install_ and universe_, because members initialise in declaration order and
    // both paths read folder_.path().
    turf::test::ScratchFolder folder_;
    fs::path install_ = folder_.path() / "install";
    fs::path universe_ = folder_.path() / "universe";
    ui::TestHost host_;
    // Installs host_ as the message host for the test's lifetime. It follows host_ so that host_
    // is built first and destroyed last.
    ui::ScopedHost scoped_{host_};
    std::vector<PlayerRecord> fileRecords_;
};

// ---- the league -----------------------------------------------------------------------------------------

TEST_F(NewGameTest, BuildsTheLeagueFromTheShippedFilesAndTheGenerators) {
    CGridletView v;
    Calls calls;
    // Players whose team code is 7 are later counted as the human team's, one more than the team
    // index 6 chosen here.
    Prepare(v, calls, Settings(6, 2, 0, "Pat Doe"));  // a team with a surplus QB and LB
    // Scouts do not manage the human roster, so team 6 is left out of the legality loop and its
    // roster must stay exactly as shipped.
    v.m_optScoutsManage = 0;
    // Counter 7 makes this game's save path 00000007 and leaves 8 behind, as checked near the end.
    v.m_saveCounter = 7;
    // Set only to show that NewGame clears it.
    v.m_eMail2Waiting = 1;
    sys::Srand(11);
    v.NewGame();

    // No game was active yet, so no question was asked.
    EXPECT_TRUE(host_.Messages().empty()) << "no game was open: nothing to confirm";
    ASSERT_EQ(calls.offers.size(), 1u);
    const NewGameOffer& offer = calls.offers[0];
    // The offer lists the first-season franchises from the fixture's table, one "City<i> Nick<i>"
    // line each. Its difficulty and expansion are 1 even though the answer returns 2 and 0, so the
    // offer carries what the dialog is opened with, not the GM's choice.
    ASSERT_EQ(offer.teamLines.size(), 30u);
    EXPECT_EQ(offer.teamLines[0], "City0 Nick0");
    EXPECT_EQ(offer.teamLines[29], "City29 Nick29");
    EXPECT_EQ(offer.difficulty, 1);
    EXPECT_EQ(offer.expansion, 1);

    // The view.
    EXPECT_EQ(v.m_gameActive, 1);
    EXPECT_EQ(v.m_hasSaveEntry, 0);
    EXPECT_EQ(v.m_showGameBackground, 1);
    EXPECT_EQ(v.m_seasonComplete, 0);
    EXPECT_EQ(v.m_eMailWaiting, 0);
    EXPECT_EQ(v.m_eMail2Waiting, 0);
    EXPECT_EQ(calls.invalidate, 1);
    EXPECT_EQ(calls.background, 1);
    EXPECT_EQ(calls.taskList, 1);
    EXPECT_EQ(v.m_gmName, "Pat Doe");
    // The seven characters of "Pat Doe".
    EXPECT_EQ(v.m_gmNameLength, 7);
    EXPECT_EQ(v.m_humanTeam, 6);
    EXPECT_EQ(v.m_teamCount, 30);
    EXPECT_EQ(v.m_playersFilePath, install_ / "players.gdt");
    EXPECT_EQ(v.m_scheduleFilePath, install_ / "schedu.gdt");

    // Counts.
    const int n = static_cast<int>(fileRecords_.size());
    // Every player past the shipped ones is a generated free agent. Their number is drawn, so only
    // a range is checked.
    const int freeAgents = v.m_playerCount - n;
    EXPECT_GE(freeAgents, 230);
    EXPECT_LE(freeAgents, 280);
    EXPECT_GE(v.m_scoutCount, 41);
    EXPECT_LE(v.m_scoutCount, 51);
    EXPECT_GE(v.m_coachCount, 40);
    EXPECT_LE(v.m_coachCount, 50);
    EXPECT_EQ(v.m_honorCount, 55);
    EXPECT_EQ(v.m_seasonHistoryCount, 1);
    EXPECT_EQ(v.m_franchiseTotalsCount, 0);
    EXPECT_EQ(v.m_pFranchiseTotals, nullptr);
    EXPECT_EQ(v.m_hallOfFameCount, 0);
    EXPECT_EQ(v.m_pHallOfFame, nullptr);
    EXPECT_EQ(v.m_gameLogCount, 0);
    EXPECT_EQ(v.m_boxScoreCount, 0);

    // The league object.
    CGameInfo& info = *v.m_pGameInfo;
    // Assumes the shipped ids run consecutively from kFirstPlayerId. With n shipped players the
    // largest is kFirstPlayerId + n - 1, and after freeAgents new ids the next free one is
    // largestId + 1 + freeAgents.
    const int largestId = fx::kFirstPlayerId + n - 1;
    EXPECT_EQ(info[gi::kYear], 1998);
    EXPECT_EQ(info[gi::kStage], 0);
    EXPECT_EQ(info[gi::kWeek], 1);
    EXPECT_GE(info[gi::kTvSeasonsLeft], 4);
    EXPECT_LE(info[gi::kTvSeasonsLeft], 7);
    EXPECT_EQ(info[gi::kReviewBonus], 0);
    EXPECT_EQ(info[gi::kHumanTeam], 6);
    EXPECT_EQ(info[gi::kTeamCount], 30);
    EXPECT_EQ(info[gi::kNextPlayerId], largestId + 1 + freeAgents)
        << "the free agents take ids after the largest";
    EXPECT_EQ(info[gi::kExpansion], 0);
    EXPECT_EQ(info[gi::kDifficulty], 2);
    EXPECT_EQ(info[gi::kSalaryCap], 515);
    EXPECT_EQ(info[gi::kMinSalary], 16);
    // In every round each of the 30 league teams owns the pick in its own column; every later
    // column belongs to 99. All draft orders are cleared.
    for (int r = 0; r < gi::kDraftRounds; ++r) {
        for (int p = 0; p < gi::kPickColumns; ++p) {
            EXPECT_EQ(info.PickOwner(r, p), p < 30 ? p : 99) << "round " << r << " pick " << p;
            EXPECT_EQ(info.DraftOrder(r, p), 0);
        }
    }
    // No team's bonus expense is negative, and at least one team booked some, since
    // SetUpLeagueTables books part of the contract bonuses.
    long long bonusExpense = 0;
    for (int t = 0; t < kMaxTeams; ++t) {
        EXPECT_GE(info.Finance(kFinBonuses, t), 0);
        bonusExpense += info.Finance(kFinBonuses, t);
    }
    EXPECT_GT(bonusExpense, 0);

    // The shipped players: the first season counts, the career survives as games, starts and points.
    CGridletView scorer;
    // A second view holding only the shipped record, so CareerPerformanceScore(0) scores the
    // career as it was before NewGame cleared the totals.
    scorer.m_pPlayers = std::make_unique<PlayerRecord[]>(1);
    for (int r = 0; r < n; ++r) {
        const PlayerRecord& file = fileRecords_[static_cast<std::size_t>(r)];
        const PlayerRecord& p = v.m_pPlayers[r];
        SCOPED_TRACE("shipped player " + std::to_string(r));
        ASSERT_EQ(p[pl::kId], file[pl::kId]);
        // A new game begins the next season, so each shipped player gains one year of experience.
        EXPECT_EQ(p[pl::kExperience], file[pl::kExperience] + 1);
        EXPECT_EQ(p[pl::kAllTimeGames], file[pl::kCarGames]);
        EXPECT_EQ(p[pl::kAllTimeStarts], file[pl::kCarStarts]);
        scorer.m_pPlayers[0] = file;
        EXPECT_EQ(p[pl::kCareerPoints], scorer.CareerPerformanceScore(0));
        // Once the career has been folded into games, starts and points, every career and season
        // int must be zero.
        for (int f = pl::kCareerFirst; f <= pl::kSeasonLast; ++f) ASSERT_EQ(p[f], 0) << "int " << f;
        for (int f = pl::kSeaTackles; f <= pl::kSeaStarts; ++f) ASSERT_EQ(p[f], 0) << "int " << f;
    }
    // Some careers passed one word: their points need the joined totals.
    EXPECT_TRUE(std::any_of(fileRecords_.begin(), fileRecords_.end(),
                            [](const PlayerRecord& p) { return p[pl::kCarPassYds] > 32767; }));

    // Free agents have no contract, whatever was drawn for them.
    for (int i = 0; i < v.m_playerCount; ++i) {
        const PlayerRecord& p = v.m_pPlayers[i];
        if (p[pl::kTeam] != kTeamCodeFreeAgent) continue;
        // Every contract int is cleared, and so is the cap charge.
        for (int f = pl::kContractYears; f <= pl::kUnused143; ++f) ASSERT_EQ(p[f], 0) << "player " << i;
        ASSERT_EQ(p[pl::kCapCharge], 0);
    }

    // The computer teams' rosters and depth charts; the human's team is the GM's.
    for (int t = 0; t < 30; ++t) {
        // The human's team is skipped; its roster is checked against the shipped ids below.
        if (t == 6) continue;
        EXPECT_TRUE(turf::test::LegalTeam(v, t));
    }
    // Multisets, so a duplicated or lost id shows up as a difference.
    std::multiset<int> shippedHumanIds, humanIds;
    for (const PlayerRecord& p : fileRecords_)
        if (p[pl::kTeam] == 7) shippedHumanIds.insert(p[pl::kId]);
    for (int i = 0; i < v.m_playerCount; ++i) {
        if (v.m_pPlayers[i][pl::kTeam] != 7) continue;
        humanIds.insert(v.m_pPlayers[i][pl::kId]);
        EXPECT_EQ(v.m_pPlayers[i][pl::kRosterStatus], kRosterActive) << "nobody was made inactive";
    }
    EXPECT_EQ(humanIds, shippedHumanIds);
    // NewGame leaves the human team's depth chart all zero.
    for (int s = 0; s < kDepthChartInts; ++s) ASSERT_EQ(v.m_pTeamPrefs->DepthChart(6)[s], 0) << "slot " << s;

    // Staff: one scout and one coach per team.
    std::array<int, kMaxTeams> scouts{}, coaches{};
    for (int k = 0; k < v.m_scoutCount; ++k)
        if (v.m_pScouts[k][staff::kTeam] != kNoTeam)
            ++scouts[static_cast<std::size_t>(v.m_pScouts[k][staff::kTeam])];
    for (int k = 0; k < v.m_coachCount; ++k)
        if (v.m_pCoaches[k][staff::kTeam] != kNoTeam)
            ++coaches[static_cast<std::size_t>(v.m_pCoaches[k][staff::kTeam])];
    for (int t = 0; t < kMaxTeams; ++t) {
        EXPECT_EQ(scouts[static_cast<std::size_t>(t)], t < 30 ? 1 : 0) << "team " << t;
        EXPECT_EQ(coaches[static_cast<std::size_t>(t)], t < 30 ? 1 : 0) << "team " << t;
    }

    // Game plans, stadiums and schedule from the files.
    const std::vector<int> plans = fx::GamePlanWords(), stadiums = fx::StadiumWords(),
                           games = fx::ScheduleWords(30);
    for (int t = 0; t < kMaxTeams; ++t) {
        for (int k = 0; k < kGamePlanInts; ++k)
            ASSERT_EQ(v.m_pTeamPrefs->GamePlan(t)[k], plans[static_cast<std::size_t>(t * kGamePlanInts + k)]);
        for (int k = 0; k < kStadiumInts; ++k)
            ASSERT_EQ(v.m_pStadiums[t][static_cast<std::size_t>(k)],
                      stadiums[static_cast<std::size_t>(t * kStadiumInts + k)]);
        for (int s = 0; s < kSeasonSlots; ++s)
            for (int k = 0; k < kSlotInts; ++k) {
                // Only the first 5 ints of each slot come from the file, and only for the 30
                // league teams; everything else must be zero. For example, team 2's slot 3 int 1
                // must equal games[(2 * kSeasonSlots + 3) * 5 + 1].
                const int expected =
                    t < 30 && k < 5 ? games[static_cast<std::size_t>((t * kSeasonSlots + s) * 5 + k)] : 0;
                ASSERT_EQ(v.m_pSchedule->Slot(t, s)[k], expected)
                    << "team " << t << " slot " << s << " int " << k;
            }
        for (int r = 0; r < kPlayoffSlots; ++r)
            for (int k = 0; k < kSlotInts; ++k) ASSERT_EQ(v.m_pSchedule->PlayoffSlot(t, r)[k], 0);
        for (int k = 0; k < kTeamStatInts; ++k) ASSERT_EQ(v.m_pTeamStats[t][static_cast<std::size_t>(k)], 0);
    }

    // The GM, and the save number: the counter before it is advanced.
    CGenMgr& gm = *v.m_pGenMgr;
    EXPECT_EQ(gm[gm::kBetsMade], 0);
    EXPECT_EQ(gm[gm::kNetWinnings], 0);
    EXPECT_EQ(gm[gm::kNameLength], 7);
    EXPECT_STREQ(gm.name.data(), "Pat Doe");
    // The save path is named from the counter before it advances, zero-padded to eight digits; the
    // next save path starts out the same.
    EXPECT_EQ(v.m_savePath, universe_ / "00000007");
    EXPECT_EQ(v.m_nextSavePath, universe_ / "00000007");
    EXPECT_EQ(v.m_saveCounter, 8);
    // A fresh view reads the GM records file back, showing the advanced counter was written to
    // disk and not only set in memory.
    CGridletView reader;
    reader.m_gmRecordsPath = v.m_gmRecordsPath;
    ASSERT_EQ(reader.ReadGMRecordsFile(), sys::ReadStatus::Ok);
    EXPECT_EQ(reader.m_saveCounter, 8);
    EXPECT_FALSE(fs::exists(universe_ / "00000007.gpl")) << "New Game writes no saved game";
}

TEST_F(NewGameTest, ScoutsManagingTheHumanRosterTreatItLikeAComputerTeam) {
    CGridletView v;
    Calls calls;
    // Team 4 is the human's. With optScoutsManage set, all 30 teams, including 4, must come out
    // legal.
    Prepare(v, calls, Settings(4));  // an even team: a surplus QB and a missing RB
    v.m_optScoutsManage = 1;
    sys::Srand(3);
    v.NewGame();
    for (int t = 0; t < 30; ++t) EXPECT_TRUE(turf::test::LegalTeam(v, t));
}

TEST_F(NewGameTest, TheSameSeedBuildsTheSameLeague) {
    CGridletView a, b;
    Calls ca, cb;
    // The two views use separate universe folders, so neither sees the other's files.
    BuildWithSeed(a, ca, universe_ / "a", 5);
    BuildWithSeed(b, cb, universe_ / "b", 5);
    EXPECT_TRUE(turf::test::LeaguesEqual(a, b));
    // Both start from the same counter, so both save files get the same name.
    EXPECT_EQ(a.m_savePath.filename(), b.m_savePath.filename());
}

TEST_F(NewGameTest, CancelOrNoLeavesTheOpenGameAndTheCountersAlone) {
    CGridletView open, twin;
    Calls calls, twinCalls;
    // `twin` is built with the same seed and serves as the reference the open game is compared
    // with after the refused attempts.
    BuildWithSeed(open, calls, universe_, 9);
    BuildWithSeed(twin, twinCalls, universe_ / "twin", 9);
    // Snapshot of the GM records bytes, counter and save path, to show that neither refusal
    // touches them.
    const std::vector<std::uint8_t> records = ReadBytes(open.m_gmRecordsPath);
    const int counter = open.m_saveCounter;
    const fs::path savePath = open.m_savePath;

    // Cancel.
    std::optional<NewGameSettings> answer;
    // `answer` is read by reference, so setting it later changes what the dialog returns. It
    // starts empty, which counts as Cancel.
    open.m_newGameDialog = [&answer](const NewGameOffer&) { return answer; };
    open.NewGame();
    // No to the question.
    answer = Settings(7);
    // The dialog now answers with settings, but the host answers No to the end-game question.
    host_.OnMessage(kEndGameText, ui::IdNo);
    open.NewGame();

    // Only one message appeared across both calls. The Cancel therefore asked nothing, so the
    // question is asked only after the dialog returns settings.
    ASSERT_EQ(host_.Messages().size(), 1u);
    EXPECT_EQ(host_.Messages()[0].caption, "Start New Game");
    EXPECT_EQ(host_.Messages()[0].style, ui::MbYesNo | ui::MbIconWarning);
    EXPECT_TRUE(turf::test::LeaguesEqual(open, twin));
    EXPECT_EQ(open.m_gameActive, 1);
    EXPECT_EQ(open.m_humanTeam, 5);
    EXPECT_EQ(open.m_saveCounter, counter);
    EXPECT_EQ(open.m_savePath, savePath);
    EXPECT_EQ(ReadBytes(open.m_gmRecordsPath), records);
    // Still only the one call from the build.
    EXPECT_EQ(calls.taskList, 1);
}

TEST_F(NewGameTest, CancelWithoutAGameLeavesNoGame) {
    CGridletView v;
    Calls calls;
    Prepare(v, calls, std::nullopt);
    v.NewGame();
    EXPECT_EQ(calls.offers.size(), 1u);
    EXPECT_EQ(v.m_gameActive, 0);
    EXPECT_EQ(v.m_pPlayers, nullptr);
    // The counter stays at 1, its starting value, and no GM records file is written.
    EXPECT_EQ(v.m_saveCounter, 1);
    EXPECT_FALSE(fs::exists(v.m_gmRecordsPath));
    EXPECT_EQ(v.m_playersFilePath, install_ / "players.gdt") << "only the shipped-file paths are set";
    // No hook runs when nothing is built.
    EXPECT_EQ(calls.invalidate + calls.background + calls.taskList, 0);

    v.m_newGameDialog = nullptr;  // no dialog to run counts as Cancel
    v.NewGame();
    EXPECT_EQ(v.m_gameActive, 0);
}

TEST_F(NewGameTest, YesReplacesTheOpenGame) {
    CGridletView v;
    Calls calls;
    BuildWithSeed(v, calls, universe_, 21);
    // Give the open game state that the replacement must clear.
    v.m_pHallOfFame = std::make_unique<HallOfFameEntry[]>(2);
    v.m_hallOfFameCount = 2;
    v.m_hasSaveEntry = 1;
    v.m_seasonComplete = 1;
    v.m_eMailWaiting = 1;
    v.m_eMail2Waiting = 1;
    v.m_gameLogCount = 12;
    v.m_pGameInfo->operator[](gi::kYear) = 2011;
    v.m_newGameDialog = [](const NewGameOffer&) { return std::optional(Settings(12, 0, 1, "Second")); };
    host_.OnMessage(kEndGameText, ui::IdYes);
    v.NewGame();

    // The question was asked once and answered Yes.
    EXPECT_EQ(host_.MessageCount(kEndGameText), 1);
    EXPECT_EQ(v.m_pHallOfFame, nullptr);
    EXPECT_EQ(v.m_hallOfFameCount, 0);
    EXPECT_EQ(v.m_hasSaveEntry, 0);
    EXPECT_EQ(v.m_seasonComplete, 0);
    EXPECT_EQ(v.m_eMailWaiting + v.m_eMail2Waiting, 0);
    EXPECT_EQ(v.m_gameLogCount, 0);
    EXPECT_EQ((*v.m_pGameInfo)[gi::kYear], 1998);
    EXPECT_EQ((*v.m_pGameInfo)[gi::kHumanTeam], 12);
    EXPECT_EQ((*v.m_pGameInfo)[gi::kExpansion], 1);
    // The first build used number 1 and left the counter at 2, so the replacement takes 00000002
    // and leaves 3.
    EXPECT_EQ(v.m_savePath, universe_ / "00000002");
    EXPECT_EQ(v.m_saveCounter, 3);
}

TEST_F(NewGameTest, TheTeamIsTakenByItsIndexAndTheNameIsCutTo30) {
    std::vector<TeamNameEntry> table = fx::FranchiseTable();
    // Gives franchises 3 and 4 identical offer lines, so only the index can tell them apart.
    table[4].city = table[3].city;
    table[4].nickname = table[3].nickname;  // two franchises with the same label
    CGridletView v;
    Calls calls;
    Prepare(v, calls, Settings(3, 1, 1, std::string(35, 'x')));
    // Set after Prepare, so this table replaces the fixture's.
    SetTeamNameTable(v, table);
    v.NewGame();
    ASSERT_EQ(calls.offers.size(), 1u);
    EXPECT_EQ(calls.offers[0].teamLines[3], calls.offers[0].teamLines[4]);
    EXPECT_EQ(v.m_humanTeam, 3);
    // A 35-character name is cut to its first 30.
    EXPECT_EQ(v.m_gmName, std::string(30, 'x'));
    EXPECT_EQ((*v.m_pGenMgr)[gm::kNameLength], 30);
}

TEST_F(NewGameTest, TheSaveNumberPassesOverNumbersInUse) {
    CGridletView v;
    Calls calls;
    Prepare(v, calls, Settings());
    v.m_saveCounter = 7;
    // Any file with number 7 counts as in use, even a lone .glo index. New Game passes over it to
    // 00000008 and leaves the counter at 9.
    fx::WriteBytes(universe_ / "00000007.glo", {1, 2, 3});  // an index left behind by an older save
    v.NewGame();
    EXPECT_EQ(v.m_savePath, universe_ / "00000008");
    EXPECT_EQ(v.m_saveCounter, 9);
}

TEST_F(NewGameTest, TheTaskListStaysHiddenWhenTheGMHidIt) {
    CGridletView v;
    Calls calls;
    Prepare(v, calls, Settings());
    // The GM had hidden the task list, so the game is built but the task list is not shown.
    v.m_taskListHidden = 1;
    v.NewGame();
    EXPECT_EQ(v.m_gameActive, 1);
    EXPECT_EQ(calls.taskList, 0);
}

// The staged files of the build (game plans, stadiums, schedule and team names), when the tool wrote them:
// named by TURF_STAGE_DIR, else beside the test program as the game finds its own.
TEST_F(NewGameTest, BuildsALeagueFromTheStagedShippedFiles) {
    // An empty TURF_STAGE_DIR counts as unset.
    const char* env = std::getenv("TURF_STAGE_DIR");
    const fs::path stage =
        env && *env ? fs::path(env) : sys::ExecutablePath().parent_path() / sys::kInstallBesideExecutable;
    // The test is skipped unless all four staged files are present.
    for (const char* name : {"prefs.gdt", "stadium.gdt", "schedu.gdt", "nicks.gdt"})
        if (!fs::exists(stage / name)) GTEST_SKIP() << name << " is not staged in " << stage;
    // nicks.gdt is not copied; the view reads it straight from the stage folder.
    for (const char* name : {"prefs.gdt", "stadium.gdt", "schedu.gdt"})
        fs::copy_file(stage / name, install_ / name, fs::copy_options::overwrite_existing);

    CGridletView v;
    Calls calls;
    Prepare(v, calls, Settings(0));
    ASSERT_EQ(v.ReadTeamNamesFile(stage / "nicks.gdt"), sys::ReadStatus::Ok);
    // The team count comes from the staged names, and players.gdt is rewritten for that count so
    // the players fit the staged schedule and plans.
    const int teams = FirstSeasonTeamCount(TeamNameTableOf(v));
    fx::WriteBytes(install_ / "players.gdt", shipped::EncodePlayers(fx::ShippedPlayers(teams)));
    // With scouts managing, every team, the human's team 0 included, must come out legal.
    v.m_optScoutsManage = 1;
    sys::Srand(2);
    v.NewGame();
    ASSERT_EQ(v.m_teamCount, teams);
    for (int t = 0; t < teams; ++t) EXPECT_TRUE(turf::test::LegalTeam(v, t));
}

// ---- the league tables --------------------------------------------------------------------------------

TEST(SetUpLeagueTablesTest, ResetsTheTablesAndBooksAboutHalfTheBonuses) {
    CGridletView v;
    v.m_pGameInfo = std::make_unique<CGameInfo>();
    CGameInfo& info = *v.m_pGameInfo;
    // Every int starts at 7, so any int the call leaves alone still reads 7 and any it clears
    // reads 0.
    info.v.fill(7);
    info[gi::kTeamCount] = 30;
    struct Player {
        int team;
        int bonus;
    };
    // Codes 1-42 are teams and book into index code - 1; 99, 43 and 0 are not teams and draw
    // nothing.
    const Player players[] = {{1, 10}, {2, 20}, {99, 30}, {43, 40}, {1, 50}, {42, 60}, {0, 70}};
    v.m_playerCount = static_cast<int>(std::size(players));
    v.m_pPlayers = std::make_unique<PlayerRecord[]>(std::size(players));
    for (int i = 0; i < v.m_playerCount; ++i) {
        v.m_pPlayers[i][pl::kTeam] = players[i].team;
        v.m_pPlayers[i][pl::kBonus] = players[i].bonus;
    }
    // One draw per player of a team (codes 1-42): 0 books the bonus, 1 does not.
    const std::vector<int> raws = {0, sys::kRandMax, 0, 0};
    // Only four players have team codes, so four draws are used. Player 0 (team 1, 10) draws 0 and
    // books; player 1 (team 2, 20) draws kRandMax and does not; players 4 (team 1, 50) and 5 (team
    // 42, 60) book. That gives index 0 7 + 10 + 50, index 1 7, and index 41 7 + 60.
    std::size_t used = 0;
    // raws.at throws if the call draws more than four times.
    sys::ScopedRandSource source([&] { return raws.at(used++); });
    v.SetUpLeagueTables();

    EXPECT_EQ(used, raws.size());
    EXPECT_EQ(info.Finance(kFinBonuses, 0), 7 + 10 + 50);
    EXPECT_EQ(info.Finance(kFinBonuses, 1), 7);
    EXPECT_EQ(info.Finance(kFinBonuses, 41), 7 + 60);
    // The third argument selects last season's entry, which keeps its 7.
    EXPECT_EQ(info.Finance(kFinBonuses, 0, true), 7) << "last season's entry is not touched";
    for (int t = 0; t < kMaxTeams; ++t) EXPECT_EQ(info[gi::kTradeFrustration + t], 0);
    for (int r = 0; r < gi::kDraftRounds; ++r) {
        // The team count is 30, so column 29 keeps its own team and columns 30 and 43 go to 99.
        EXPECT_EQ(info.PickOwner(r, 29), 29);
        EXPECT_EQ(info.PickOwner(r, 30), 99);
        EXPECT_EQ(info.PickOwner(r, 43), 99);
        EXPECT_EQ(info.DraftOrder(r, 0), 0);
    }
    // Every int from kTransactions to the end is cleared.
    for (int i = gi::kTransactions; i < kGameInfoInts; ++i) ASSERT_EQ(info[i], 0) << "int " << i;
    // The salary cap and this season's profit keep their 7; this call does not reset them.
    EXPECT_EQ(info[gi::kSalaryCap], 7);
    EXPECT_EQ(info[gi::kProfitThisSeason], 7);
}

// ---- failures of the shipped files ----------------------------------------------------------------------

using Damage = std::function<void(const fs::path& install)>;

// Deletes the named file from the install folder.
Damage Remove(const char* name) {
    return [name](const fs::path& install) { fs::remove(install / name); };
}
// Flips bit 0x20 of byte 3 and writes the file back.
Damage WrongMagic(const char* name) {
    return [name](const fs::path& install) {
        std::vector<std::uint8_t> bytes = ReadBytes(install / name);
        bytes[3] ^= 0x20;  // one letter changes case
        fx::WriteBytes(install / name, bytes);
    };
}
// A negative change cuts bytes off the end; a positive one appends zero bytes. 182 bytes is one
// whole player record of 91 two-byte words, so "players.gdt long" adds a record that the count
// does not cover.
Damage Resize(const char* name, int change) {
    return [name, change](const fs::path& install) {
        std::vector<std::uint8_t> bytes = ReadBytes(install / name);
        bytes.resize(static_cast<std::size_t>(static_cast<int>(bytes.size()) + change));
        fx::WriteBytes(install / name, bytes);
    };
}
// Sets bytes 16 and 17 of players.gdt to 0xFF; read as a signed 16-bit word, 0xFFFF is -1.
Damage NegativeCount() {
    return [](const fs::path& install) {
        std::vector<std::uint8_t> bytes = ReadBytes(install / "players.gdt");
        bytes[16] = bytes[17] = 0xFF;
        fx::WriteBytes(install / "players.gdt", bytes);
    };
}

// One word of a shipped file, counted from the first word after its magic (for players.gdt the
// count is word 0, and record i's int f is word 1 + 91 i + f).
Damage SetWord(const char* name, std::size_t word, int value) {
    // Writes `value` low byte first into the word's two bytes after the header.
    return [name, word, value](const fs::path& install) {
        std::vector<std::uint8_t> bytes = ReadBytes(install / name);
        const std::size_t at = shipped::kHeaderBytes + 2 * word;
        bytes[at] = static_cast<std::uint8_t>(value & 0xFF);
        bytes[at + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
        fx::WriteBytes(install / name, bytes);
    };
}
// Word 0 is the record count, so the records start at word 1. Player 3's field f is word 1 + 3 *
// kShippedPlayerWords + f.
constexpr std::size_t PlayerWord(int player, int field) {
    return 1 + static_cast<std::size_t>(shipped::kShippedPlayerWords) * static_cast<std::size_t>(player) +
           static_cast<std::size_t>(field);
}
// Slot 35's first int, as used below, is word 35 * kGamePlanInts.
constexpr std::size_t PlanWord(int slot, int field) {
    return static_cast<std::size_t>(kGamePlanInts * slot + field);
}
// Teams are stored one after another, each with kSeasonSlots slots of kSlotWords words; team 4's
// slot 9 word 4 is (4 * kSeasonSlots + 9) * kSlotWords + 4.
constexpr std::size_t ScheduleWord(int team, int slot, int word) {
    return static_cast<std::size_t>((team * kSeasonSlots + slot) * shipped::kSlotWords + word);
}
// Player 1 takes player 0's id.
Damage IdTwice() {
    // Copies both bytes of player 0's id word over player 1's.
    return [](const fs::path& install) {
        std::vector<std::uint8_t> bytes = ReadBytes(install / "players.gdt");
        const std::size_t first = shipped::kHeaderBytes + 2 * PlayerWord(0, pl::kId);
        const std::size_t second = shipped::kHeaderBytes + 2 * PlayerWord(1, pl::kId);
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(first), 2,
                    bytes.begin() + static_cast<std::ptrdiff_t>(second));
        fx::WriteBytes(install / "players.gdt", bytes);
    };
}

// One damaged-file case. `what` names the case and also drives the before-dialog expectation in
// the test below.
struct FailureCase {
    const char* what;
    Damage beforeCommand;  // the shipped files are damaged before New Game starts ...
    Damage inDialog;       // ... or while the dialog is open
    // The message expected; the test also registers it with the host to be answered with OK.
    const char* text;
};

constexpr char kPlayersMissing[] = "The data file containing player records is missing";
constexpr char kPlayersCorrupted[] = "The Player database has been corrupted";
constexpr char kShippedMissing[] = "A data file shipped with the game is missing";

// Combines the NewGameTest fixture with a FailureCase parameter.
class NewGameFailureTest : public NewGameTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(NewGameFailureTest, ShowsTheFilesMessageAndEndsTheProgram) {
    const FailureCase& c = GetParam();
    if (c.beforeCommand) c.beforeCommand(install_);
    CGridletView v;
    Calls calls;
    // The dialog lambda captures copies of the install path and the damage, not the fixture or the
    // parameter.
    const fs::path install = install_;
    const Damage inDialog = c.inDialog;
    Prepare(v, universe_, calls, [install, inDialog] {
        if (inDialog) inDialog(install);
        return std::optional(Settings());
    });
    // Only this text gets an OK answer from the host.
    host_.OnMessage(c.text, ui::IdOk);
    // The host ends the program by throwing ProgramExit, so returning normally from NewGame is a
    // failure.
    try {
        v.NewGame();
        ADD_FAILURE() << "New Game did not end the program";
    } catch (const ui::ProgramExit& e) {
        EXPECT_EQ(e.code, 1);
    }
    ASSERT_EQ(host_.Messages().size(), 1u);
    EXPECT_EQ(host_.Messages()[0].text, c.text);
    EXPECT_EQ(host_.Messages()[0].caption, "Please Reinstall Game");
    EXPECT_EQ(host_.Messages()[0].style, ui::MbOk | ui::MbIconError);
    // players.gdt, prefs.gdt and stadium.gdt are checked before the dialog; schedu.gdt and the
    // players' values only after it.
    const bool checkedBeforeDialog = c.beforeCommand &&
                                     std::string(c.what).find("schedu") == std::string::npos &&
                                     std::string(c.what).find("players.gdt value") == std::string::npos;
    EXPECT_EQ(calls.offers.size(), checkedBeforeDialog ? 0u : 1u);
    // The failed build shows no task list and leaves the save counter at 1.
    EXPECT_EQ(calls.taskList, 0);
    EXPECT_EQ(v.m_saveCounter, 1);
}

INSTANTIATE_TEST_SUITE_P(
    ShippedFiles, NewGameFailureTest,
    ::testing::Values(
        FailureCase{"players.gdt missing", Remove("players.gdt"), nullptr, kPlayersMissing},
        FailureCase{"players.gdt magic", WrongMagic("players.gdt"), nullptr, kPlayersCorrupted},
        FailureCase{"players.gdt short", Resize("players.gdt", -1), nullptr, kPlayersCorrupted},
        FailureCase{"players.gdt long", Resize("players.gdt", 182), nullptr, kPlayersCorrupted},
        FailureCase{"players.gdt count", NegativeCount(), nullptr, kPlayersCorrupted},
        FailureCase{"prefs.gdt missing", Remove("prefs.gdt"), nullptr, kShippedMissing},
        FailureCase{"prefs.gdt magic", WrongMagic("prefs.gdt"), nullptr,
                    "The Team Preferences database has been corrupted"},
        FailureCase{"prefs.gdt long", Resize("prefs.gdt", 1), nullptr,
                    "The Team Preferences database has been corrupted"},
        FailureCase{"stadium.gdt missing", Remove("stadium.gdt"), nullptr, kShippedMissing},
        FailureCase{"stadium.gdt magic", WrongMagic("stadium.gdt"), nullptr,
                    "The Stadium database has been corrupted"},
        FailureCase{"stadium.gdt short", Resize("stadium.gdt", -2), nullptr,
                    "The Stadium database has been corrupted"},
        FailureCase{"schedu.gdt missing", Remove("schedu.gdt"), nullptr, kShippedMissing},
        FailureCase{"schedu.gdt magic", WrongMagic("schedu.gdt"), nullptr,
                    "The schedule database has been corrupted"},
        FailureCase{"schedu.gdt short", Resize("schedu.gdt", -1), nullptr,
                    "The schedule database has been corrupted"},
        // Values Load would refuse in a save of the new game.
        FailureCase{"players.gdt value: uniform 100",
                    SetWord("players.gdt", PlayerWord(3, pl::kUniform), 100), nullptr, kPlayersCorrupted},
        FailureCase{"players.gdt value: position 16",
                    SetWord("players.gdt", PlayerWord(3, pl::kPosition), 16), nullptr, kPlayersCorrupted},
        FailureCase{"players.gdt value: a team beyond the first season's",
                    SetWord("players.gdt", PlayerWord(3, pl::kTeam), fx::kFirstSeasonTeams + 1), nullptr,
                    kPlayersCorrupted},
        FailureCase{"players.gdt value: the draft pool",
                    SetWord("players.gdt", PlayerWord(3, pl::kTeam), kTeamCodeDraftPool), nullptr,
                    kPlayersCorrupted},
        FailureCase{"players.gdt value: id 0", SetWord("players.gdt", PlayerWord(3, pl::kId), 0), nullptr,
                    kPlayersCorrupted},
        FailureCase{"players.gdt value: an id twice", IdTwice(), nullptr, kPlayersCorrupted},
        FailureCase{"prefs.gdt run share 0 of an expansion team", SetWord("prefs.gdt", PlanWord(35, 0), 0),
                    nullptr, "The Team Preferences database has been corrupted"},
        FailureCase{"prefs.gdt penalty weight 71", SetWord("prefs.gdt", PlanWord(2, gp::kPenaltyOffense), 71),
                    nullptr, "The Team Preferences database has been corrupted"},
        FailureCase{"schedu.gdt exhibition game in week 6", SetWord("schedu.gdt", ScheduleWord(4, 1, 0), 6),
                    nullptr, "The schedule database has been corrupted"},
        FailureCase{"schedu.gdt away flag 2", SetWord("schedu.gdt", ScheduleWord(4, 9, 1), 2), nullptr,
                    "The schedule database has been corrupted"},
        FailureCase{"schedu.gdt opponent beyond the first season's teams",
                    SetWord("schedu.gdt", ScheduleWord(4, 9, 4), fx::kFirstSeasonTeams + 1), nullptr,
                    "The schedule database has been corrupted"},
        FailureCase{"players.gdt removed in the dialog", nullptr, Remove("players.gdt"), kShippedMissing},
        FailureCase{"players.gdt cut in the dialog", nullptr, Resize("players.gdt", -182), kPlayersCorrupted},
        FailureCase{"prefs.gdt removed in the dialog", nullptr, Remove("prefs.gdt"), kShippedMissing},
        FailureCase{"prefs.gdt magic in the dialog", nullptr, WrongMagic("prefs.gdt"),
                    "The team preferences database has been corrupted"},
        FailureCase{"stadium.gdt removed in the dialog", nullptr, Remove("stadium.gdt"), kShippedMissing},
        FailureCase{"stadium.gdt cut in the dialog", nullptr, Resize("stadium.gdt", -30),
                    "The Stadium database has been corrupted"}),
    [](const ::testing::TestParamInfo<FailureCase>& info) {
        // Test names must be identifiers, so each character that is not a letter or digit becomes
        // '_'; "players.gdt missing" becomes players_gdt_missing. The case names must stay unique
        // after this change.
        std::string name;
        for (char ch : std::string(info.param.what))
            name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

// The free agents New Game adds take the ids after the shipped players' largest, and after the last
// id the first again: a shipped player holding the last id leaves none of them beyond it.
TEST_F(NewGameTest, AfterTheLastIdTheFreeAgentsStartAgainAtTheFirst) {
    // Player 3 takes the last id, so every free agent's id must wrap around to the first ids.
    SetWord("players.gdt", PlayerWord(3, pl::kId), kMaxPlayerId)(install_);
    CGridletView v;
    Calls calls;
    BuildWithSeed(v, calls, universe_, 5);
    EXPECT_TRUE(host_.Messages().empty());
    EXPECT_EQ(v.m_pPlayers[3][pl::kId], kMaxPlayerId);
    // The streamed message is evaluated only when the expectation fails, so front() is reached
    // only on a non-empty list.
    const std::vector<LeagueProblem> problems = CheckLeagueArrays(v);
    EXPECT_TRUE(problems.empty()) << problems.front().text;
}

TEST_F(NewGameTest, TheStadiumMagicIsNotCheckedAgainWhenTheStadiumsAreRead) {
    CGridletView v;
    Calls calls;
    const fs::path install = install_;
    // The stadium magic is broken only after the dialog opens. The build still succeeds, while the
    // stadium size is still checked then, as the "stadium.gdt cut in the dialog" case shows.
    Prepare(v, universe_, calls, [install] {
        WrongMagic("stadium.gdt")(install);
        return std::optional(Settings());
    });
    v.NewGame();
    EXPECT_EQ(v.m_gameActive, 1);
    EXPECT_TRUE(host_.Messages().empty());
}

// ---- the readers ------------------------------------------------------------------------------------------

TEST(ShippedFilesTest, PlayersReadBackWithTheirLongTotalsJoined) {
    std::vector<PlayerRecord> players(2);
    players[0][pl::kId] = 4;
    // Values past one signed 16-bit word in both directions, plus the two values on either side of
    // the boundary, to exercise the split fields.
    players[0][pl::kCarPassYds] = 40000;
    players[0][pl::kCarRushYds] = -40000;
    players[0][pl::kCarRecYds] = 32767;
    players[0][pl::kCarPuntYds] = 32768;
    players[1][pl::kId] = 9;
    // The last shipped word holds a negative value, to show that both the final word and its sign
    // survive.
    players[1][shipped::kShippedPlayerWords - 1] = -5;
    const std::vector<std::uint8_t> bytes = shipped::EncodePlayers(players);
    ASSERT_EQ(bytes.size(), shipped::ShippedPlayersFileBytes(2));

    std::vector<PlayerRecord> back;
    ASSERT_EQ(shipped::DecodePlayers(bytes, back), sys::ReadStatus::Ok);
    ASSERT_EQ(back.size(), 2u);
    for (int f : shipped::kShippedPlayerSplitFields) {
        EXPECT_EQ(back[0][f], players[0][f]) << "int " << f;
        // After the joined value is checked, the next int is cleared so the whole record can be
        // compared with the original, where it was 0.
        back[0][f + 1] = 0;  // the high parts stay in the next int
    }
    EXPECT_EQ(back[0], players[0]);
    EXPECT_EQ(back[1], players[1]);

    int count = -1;
    // The header decoder reads only the record count.
    EXPECT_EQ(shipped::DecodePlayersHeader(bytes, count), sys::ReadStatus::Ok);
    EXPECT_EQ(count, 2);
    // One byte short of a whole file is Corrupted, and so is a 17-byte prefix for the header
    // decoder.
    std::vector<std::uint8_t> cut(bytes.begin(), bytes.end() - 1);
    EXPECT_EQ(shipped::DecodePlayers(cut, back), sys::ReadStatus::Corrupted);
    EXPECT_EQ(
        shipped::DecodePlayersHeader(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 17), count),
        sys::ReadStatus::Corrupted);
    EXPECT_EQ(shipped::ReadPlayers("/nonexistent/players.gdt", back), sys::ReadStatus::Missing);
}

TEST(ShippedFilesTest, TheScheduleReadsOnlyTheLeaguesRows) {
    // The schedule is encoded for 32 teams, more than the league uses.
    const std::vector<std::uint8_t> bytes =
        shipped::EncodeWordFile(shipped::kScheduleMagic, fx::ScheduleWords(32));
    std::vector<int> words;
    // Only the first 30 teams' rows are decoded, at 100 words per team; asking for 33, more than
    // the file holds, is Corrupted.
    ASSERT_EQ(shipped::DecodeFirstSeasonSchedule(bytes, 30, words), sys::ReadStatus::Ok);
    EXPECT_EQ(words.size(), 30u * 100u);
    EXPECT_EQ(shipped::DecodeFirstSeasonSchedule(bytes, 33, words), sys::ReadStatus::Corrupted);

    turf::test::ScratchFolder folder;
    fx::WriteBytes(folder.path() / "schedu.gdt", bytes);
    // Reading 31 teams from disk gives exactly the first 3100 written words.
    ASSERT_EQ(shipped::ReadFirstSeasonSchedule(folder.path() / "schedu.gdt", 31, words), sys::ReadStatus::Ok);
    const std::vector<int> written = fx::ScheduleWords(32);
    EXPECT_EQ(words, std::vector<int>(written.begin(), written.begin() + 3100));
    fs::create_directory(folder.path() / "prefs.gdt");  // a folder in its place cannot be opened as a file
    EXPECT_EQ(shipped::ReadGamePlans(folder.path() / "prefs.gdt", words), sys::ReadStatus::Missing);
}

TEST(ShippedFilesTest, TheStadiumMagicCanBeSkipped) {
    std::vector<std::uint8_t> bytes = shipped::EncodeWordFile("Something Else!!", fx::StadiumWords());
    std::vector<int> words;
    // With the check on, the foreign magic is Corrupted; with it off, the words decode unchanged.
    EXPECT_EQ(shipped::DecodeStadiums(bytes, true, words), sys::ReadStatus::Corrupted);
    ASSERT_EQ(shipped::DecodeStadiums(bytes, false, words), sys::ReadStatus::Ok);
    EXPECT_EQ(words, fx::StadiumWords());
}

}  // namespace
