// Game > New Game on the staged shipped data, in a view started as the program starts it and answered
// through the Begin New Game dialog: the computer teams' rosters and depth charts, Cancel and No, and
// the human's roster when the scouts do not manage it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "fixtures/FileBytes.h"
#include "fixtures/ScratchFolder.h"
#include "fixtures/StagedInstall.h"
#include "league/ShippedReaders.h"
#include "platform/Crt.h"
#include "platform/TestHost.h"
#include "res/DialogTemplates.h"
#include "shell/FileNew.h"
#include "shell/GridletView.h"
#include "support/LeagueChecks.h"
#include "support/LeaguesEqual.h"

namespace {

namespace fs = std::filesystem;
using D = CFileNewDlg;

// The exact text the host must see when New Game is asked for during an active game;
// CancelOrNoChangesNothing counts messages by this text, so it has to match the view's wording
// word for word.
constexpr char kEndGameText[] =
    "Starting a new game will end your current game. Are you sure you want a new beginning?";

using turf::test::ReadBytes;

// Team fields in the records count from 1 while the view's team index counts from 0, so team 6
// matches players whose team field is 7; a team with no players gives an empty set.
std::set<int> TeamIds(const PlayerRecord* players, int count, int team) {
    std::set<int> ids;
    for (int i = 0; i < count; ++i)
        if (players[i][pl::kTeam] == team + 1) ids.insert(players[i][pl::kId]);
    return ids;
}

class StagedNewGameTest : public ::testing::Test {
protected:
    // Every test is skipped, naming the file, when any staged shipped file is missing; the dialog
    // templates are registered before any view can open Begin New Game.
    void SetUp() override {
        if (const std::string missing = turf::staged::MissingFile(); !missing.empty())
            GTEST_SKIP() << missing << " is not staged in " << turf::staged::StageDir();
        res::RegisterDialogTemplates();
    }

    void Start(CGridletView& v, const std::string& universe) {
        // Each universe name is its own folder under the scratch folder, so views started here
        // share the staged install but not their saved files.
        v.StartUp(turf::staged::StageDir(), folder_.path() / universe);
    }

    // The next Begin New Game dialog chooses the franchise with this index in the team names.
    void ChooseTeam(int team) {
        // The answer serves one dialog only. The team is found by item data rather than by
        // position, so the list's order does not matter; a team not in the list leaves the
        // selection as it was.
        host_.OnDialogOnce(D::IDD, [team](ui::Dialog& d) {
            auto& teams = d.Item<ui::ComboBox>(D::kTeamId);
            for (int i = 0; i < teams.GetCount(); ++i)
                if (teams.GetItemData(i) == team) teams.UserSelect(i);
            d.Item<ui::Edit>(D::kNameId).UserSetText("Pat Doe");
            d.Click(ui::IdOk);
        });
    }

    void NewGameWithSeed(CGridletView& v, int team, std::uint32_t seed) {
        ChooseTeam(team);
        // Seeding just before New Game makes the computer teams' rosters repeatable, which lets
        // two views given the same team and seed be compared.
        sys::Srand(seed);
        v.NewGame();
        // An ASSERT failing here returns only from this helper, not from the calling test.
        ASSERT_EQ(v.m_gameActive, 1);
        ASSERT_EQ(v.m_humanTeam, team);
    }

    turf::test::ScratchFolder folder_;
    ui::TestHost host_;
    // Declared after host_, so it is built after the host and torn down before it.
    ui::ScopedHost scoped_{host_};
};

TEST_F(StagedNewGameTest, EveryTeamGetsALegalRosterAndACompleteDepthChart) {
    CGridletView v;
    Start(v, "universe");
    ASSERT_EQ(v.m_optScoutsManage, 1);  // the default: the scouts manage the human's team too
    NewGameWithSeed(v, 4, 11);
    ASSERT_GT(v.m_teamCount, 0);
    for (int t = 0; t < v.m_teamCount; ++t) EXPECT_TRUE(turf::test::LegalTeam(v, t));
}

TEST_F(StagedNewGameTest, CancelOrNoChangesNothing) {
    CGridletView open, twin;
    Start(open, "open");
    Start(twin, "twin");
    NewGameWithSeed(open, 2, 9);
    // twin is started and answered exactly like open, so after the two refused New Games below,
    // open must still equal twin.
    NewGameWithSeed(twin, 2, 9);
    const std::vector<std::uint8_t> records = ReadBytes(open.m_gmRecordsPath);
    const int counter = open.m_saveCounter;
    const fs::path savePath = open.m_savePath;

    // Cancel ends the first New Game before the end-game question is asked, which is why only one
    // message is expected below.
    host_.OnDialogOnce(D::IDD, [](ui::Dialog& d) {
        d.Item<ui::Edit>(D::kNameId).UserSetText("Someone Else");
        d.Click(ui::IdCancel);
    });
    open.NewGame();
    ChooseTeam(7);
    host_.OnMessage(kEndGameText, ui::IdNo);
    open.NewGame();

    // One question in all: only the second New Game, answered No, asks it.
    EXPECT_EQ(host_.MessageCount(kEndGameText), 1);
    EXPECT_TRUE(turf::test::LeaguesEqual(open, twin));
    EXPECT_EQ(open.m_humanTeam, 2);
    // Neither the name typed before Cancel nor team 7, chosen before No, is kept.
    EXPECT_EQ(open.m_gmName, "Pat Doe");
    EXPECT_EQ(open.m_saveCounter, counter);
    EXPECT_EQ(open.m_savePath, savePath);
    EXPECT_EQ(ReadBytes(open.m_gmRecordsPath), records);
}

TEST_F(StagedNewGameTest, WithoutTheScoutsTheHumanRosterStaysAsShipped) {
    std::vector<PlayerRecord> shipped;
    ASSERT_EQ(shipped::ReadPlayers(turf::staged::StageDir() / shipped::kPlayersFileName, shipped),
              sys::ReadStatus::Ok);
    CGridletView v;
    Start(v, "universe");
    // Turned off after start-up, so the next New Game leaves the human's team to the human.
    v.m_optScoutsManage = 0;
    const int human = 6;
    NewGameWithSeed(v, human, 5);

    const std::set<int> shippedIds = TeamIds(shipped.data(), static_cast<int>(shipped.size()), human);
    // The same player ids as shipped: nobody added to or taken from the human's roster.
    EXPECT_EQ(TeamIds(v.m_pPlayers.get(), v.m_playerCount, human), shippedIds);
    for (int i = 0; i < v.m_playerCount; ++i) {
        if (v.m_pPlayers[i][pl::kTeam] == human + 1) {
            EXPECT_EQ(v.m_pPlayers[i][pl::kRosterStatus], kRosterActive) << "nobody made inactive";
        }
    }
    const std::int32_t* chart = v.m_pTeamPrefs->DepthChart(human);
    // No depth chart is built for the human: every slot stays zero.
    for (int s = 0; s < kDepthChartInts; ++s) EXPECT_EQ(chart[s], 0) << "depth slot " << s;
    for (int t = 0; t < v.m_teamCount; ++t) {
        // The computer teams still get legal rosters and complete depth charts.
        if (t != human) {
            EXPECT_TRUE(turf::test::LegalTeam(v, t));
        }
    }
}

}  // namespace
