// The Begin New Game dialog: its opening state, the name field and "Begin Game", the chosen franchise's
// index among sorted and equal labels, Cancel, and New Game running it in every view.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "fixtures/ScratchFolder.h"
#include "fixtures/ShippedLeagueFixture.h"
#include "platform/Crt.h"
#include "platform/TestHost.h"
#include "res/DialogTemplates.h"
#include "shell/FileNew.h"
#include "shell/GridletView.h"

namespace {

namespace fs = std::filesystem;
namespace fx = turf::fixture;
using D = CFileNewDlg;

class FileNewTest : public ::testing::Test {
protected:
    // Templates are registered before each test runs a dialog.
    void SetUp() override { res::RegisterDialogTemplates(); }

    // With these two values after the labels, the first test finds the second difficulty button
    // and the expansion box checked.
    static NewGameOffer Offer(std::vector<std::string> lines) { return {std::move(lines), 1, 1}; }

    // Runs New Game's dialog with a script that works it.
    std::optional<NewGameSettings> Run(const NewGameOffer& offer, ui::TestHost::DialogScript script) {
        // The script answers the next run only. The result is empty when the dialog is not
        // accepted.
        host_.OnDialogOnce(D::IDD, std::move(script));
        return RunBeginNewGameDialog(offer);
    }

    // The combo item that carries the caller's label index.
    static int ItemOf(ui::Dialog& d, int labelIndex) {
        auto& combo = d.Item<ui::ComboBox>(D::kTeamId);
        for (int i = 0; i < combo.GetCount(); ++i)
            if (combo.GetItemData(i) == labelIndex) return i;
        return -1;
    }

    ui::TestHost host_;
    ui::ScopedHost scoped_{host_};
};

TEST_F(FileNewTest, OpensEmptyWithThePresetsAndTheAlphabeticallyFirstFranchise) {
    // A dialog that has not yet run holds difficulty -1, no expansion and an empty name.
    CFileNewDlg before;
    EXPECT_EQ(before.m_difficulty, -1);
    EXPECT_EQ(before.m_allowExpansion, 0);
    EXPECT_EQ(before.m_gmName, "");

    const auto result =
        Run(Offer({"Zanesville Zephyrs", "austin Arrows", "Boston Bears"}), [](ui::Dialog& d) {
            EXPECT_EQ(d.Caption(), "Begin New Game");
            EXPECT_EQ(d.GetDlgItemText(D::kNameId), "");
            EXPECT_FALSE(d.Item(ui::IdOk).IsEnabled());
            EXPECT_EQ(d.Item(ui::IdOk).Text(), "Begin Game");
            // Focus starts in the empty name field, and Begin Game stays disabled until that field
            // holds text.
            EXPECT_EQ(d.FocusId(), D::kNameId);
            EXPECT_EQ(d.GetCheckedRadioButton(D::kDifficultyFirstId, D::kDifficultyFirstId + 2),
                      D::kDifficultyFirstId + 1);
            EXPECT_EQ(d.GetDlgItemText(D::kDifficultyFirstId + 1), "5th &Avenue");
            EXPECT_EQ(d.IsDlgButtonChecked(D::kExpansionId), 1);
            auto& teams = d.Item<ui::ComboBox>(D::kTeamId);
            ASSERT_EQ(teams.GetCount(), 3);
            EXPECT_EQ(teams.GetItemText(0), "austin Arrows");  // sorted without regard to case
            EXPECT_EQ(teams.GetItemText(2), "Zanesville Zephyrs");
            EXPECT_EQ(teams.GetCurSel(), 0);
            EXPECT_EQ(d.Item<ui::Edit>(D::kNameId).GetLimitText(), D::kMaxNameChars);
            d.PressEscape();
        });
    // Escape gives back no settings.
    EXPECT_FALSE(result);
}

TEST_F(FileNewTest, BeginGameIsEnabledOnlyWhileTheNameHoldsText) {
    Run(Offer({"Boston Bears"}), [](ui::Dialog& d) {
        auto& name = d.Item<ui::Edit>(D::kNameId);
        name.UserSetText("P");
        EXPECT_TRUE(d.Item(ui::IdOk).IsEnabled());
        name.UserSetText("");
        EXPECT_FALSE(d.Item(ui::IdOk).IsEnabled());
        d.PressEnter();  // the default button is disabled: nothing happens
        EXPECT_FALSE(d.HasEnded());
        // The test host refuses a click on a disabled button by throwing.
        EXPECT_THROW(d.Click(ui::IdOk), ui::UnexpectedInteraction);
        name.UserSetText("Pat");
        d.PressEnter();
    });
    // Only the last Enter, with a name typed, ends the run, and it ends with IdOk.
    EXPECT_EQ(host_.Dialogs().back().result, ui::IdOk);
}

TEST_F(FileNewTest, TheNameTakesThirtyCharacters) {
    const std::string thirty = "Abcdefghij Klmnopqrst Uvwxyzab";
    ASSERT_EQ(thirty.size(), 30u);
    // Both typed strings come back as the same thirty characters.
    for (const std::string& typed : {thirty, thirty + "c"}) {
        const auto result = Run(Offer({"Boston Bears"}), [&](ui::Dialog& d) {
            d.Item<ui::Edit>(D::kNameId).UserSetText(typed);
            EXPECT_EQ(d.GetDlgItemText(D::kNameId), thirty) << "the 31st character is refused";
            d.Click(ui::IdOk);
        });
        ASSERT_TRUE(result);
        EXPECT_EQ(result->gmName, thirty);
    }
}

TEST_F(FileNewTest, TheChosenFranchiseKeepsItsIndexAmongSortedAndEqualLabels) {
    // Sorted, the combo shows Austin (2), Boston (1), Boston (3), Zanesville (0).
    const NewGameOffer offer = Offer({"Zanesville Zephyrs", "Boston Bears", "Austin Arrows", "Boston Bears"});
    const std::vector<std::string> sortedTexts = {"Austin Arrows", "Boston Bears", "Boston Bears",
                                                  "Zanesville Zephyrs"};
    // The two Boston Bears keep their order in the list, 1 before 3, and each hands back its own
    // label index.
    const std::vector<int> sortedIndexes = {2, 1, 3, 0};
    for (int item = 0; item < 4; ++item) {
        SCOPED_TRACE("combo item " + std::to_string(item));
        // The dialog is first run directly, with its fields set by hand, then through
        // RunBeginNewGameDialog.
        CFileNewDlg dialog;
        dialog.m_teamLabelCount = 4;
        for (int i = 0; i < 4; ++i)
            dialog.m_teamLabels[static_cast<std::size_t>(i)] = offer.teamLines[static_cast<std::size_t>(i)];
        dialog.m_difficulty = 1;
        host_.OnDialogOnce(D::IDD, [&](ui::Dialog& d) {
            auto& teams = d.Item<ui::ComboBox>(D::kTeamId);
            EXPECT_EQ(teams.GetItemText(item), sortedTexts[static_cast<std::size_t>(item)]);
            teams.UserSelect(item);
            d.Item<ui::Edit>(D::kNameId).UserSetText("Pat");
            d.Click(ui::IdOk);
        });
        dialog.DoModal();
        EXPECT_EQ(dialog.m_accepted, 1);
        EXPECT_EQ(dialog.m_chosenTeam, sortedTexts[static_cast<std::size_t>(item)]);
        EXPECT_EQ(dialog.m_chosenIndex, sortedIndexes[static_cast<std::size_t>(item)]);

        // New Game's dialog hands back the same index.
        const auto result = Run(offer, [&](ui::Dialog& d) {
            d.Item<ui::ComboBox>(D::kTeamId).UserSelect(item);
            d.Item<ui::Edit>(D::kNameId).UserSetText("Pat");
            d.Click(ui::IdOk);
        });
        ASSERT_TRUE(result);
        EXPECT_EQ(result->teamIndex, sortedIndexes[static_cast<std::size_t>(item)]);
    }
}

TEST_F(FileNewTest, HandsBackTheDifficultyAndTheExpansionChoice) {
    struct Case {
        int radio;  // 0..2
        bool untickExpansion;
        int difficulty;
        int expansion;
    };
    // Radio 0 to 2 becomes difficulty 0 to 2, and one click on the expansion box, which starts
    // checked, turns expansion to 0.
    for (const Case& c : {Case{0, false, 0, 1}, Case{2, true, 2, 0}, Case{1, true, 1, 0}}) {
        const auto result = Run(Offer({"Boston Bears", "Austin Arrows"}), [&](ui::Dialog& d) {
            d.Click(D::kDifficultyFirstId + c.radio);
            if (c.untickExpansion) d.Click(D::kExpansionId);
            // Boston Bears is label 0 but sorts after Austin Arrows, so its item is looked up by
            // label index.
            d.Item<ui::ComboBox>(D::kTeamId).UserSelect(ItemOf(d, 0));
            d.Item<ui::Edit>(D::kNameId).UserSetText("Lee Roy");
            d.Click(ui::IdOk);
        });
        ASSERT_TRUE(result);
        EXPECT_EQ(result->difficulty, c.difficulty);
        EXPECT_EQ(result->expansion, c.expansion);
        EXPECT_EQ(result->teamIndex, 0);
        EXPECT_EQ(result->gmName, "Lee Roy");
    }
}

TEST_F(FileNewTest, CancelEscapeAndTheCloseBoxAcceptNothing) {
    const std::vector<std::function<void(ui::Dialog&)>> endings = {
        [](ui::Dialog& d) { d.Click(ui::IdCancel); },
        [](ui::Dialog& d) { d.PressEscape(); },
        [](ui::Dialog& d) { d.CloseWindow(); },
    };
    // Each ending is tried on a dialog run directly and on New Game's run.
    for (std::size_t k = 0; k < endings.size(); ++k) {
        SCOPED_TRACE("ending " + std::to_string(k));
        CFileNewDlg dialog;
        dialog.m_teamLabelCount = 1;
        dialog.m_teamLabels[0] = "Boston Bears";
        host_.OnDialogOnce(D::IDD, [&](ui::Dialog& d) {
            d.Item<ui::Edit>(D::kNameId).UserSetText("Pat Doe");
            // Choosing a difficulty before the ending changes nothing: the dialog still accepts
            // nothing.
            d.Click(D::kDifficultyFirstId + 2);
            endings[k](d);
        });
        dialog.DoModal();
        EXPECT_EQ(dialog.m_accepted, 0);

        host_.OnDialogOnce(D::IDD, [&](ui::Dialog& d) {
            d.Item<ui::Edit>(D::kNameId).UserSetText("Pat Doe");
            endings[k](d);
        });
        EXPECT_FALSE(RunBeginNewGameDialog(Offer({"Boston Bears"})));
    }
}

// Every view runs the dialog for New Game unless its hook is replaced.
TEST_F(FileNewTest, NewGameRunsTheDialogInEveryView) {
    turf::test::ScratchFolder folder;
    const fs::path install = folder.path() / "install";
    fx::WriteShippedFiles(install);
    CGridletView v;
    fx::PrepareView(v, install, folder.path() / "universe");

    // Cancel first: nothing happens.
    host_.OnDialogOnce(D::IDD, [](ui::Dialog& d) { d.PressEscape(); });
    // After Escape no game starts, and the save counter reads 1.
    v.NewGame();
    EXPECT_EQ(v.m_gameActive, 0);
    EXPECT_EQ(v.m_saveCounter, 1);

    host_.OnDialogOnce(D::IDD, [](ui::Dialog& d) {
        auto& teams = d.Item<ui::ComboBox>(D::kTeamId);
        EXPECT_EQ(teams.GetCount(), fx::kFirstSeasonTeams);
        // Choosing "City17 Nick17" makes team 17 the human's team.
        teams.UserSelectString("City17 Nick17");
        d.Item<ui::Edit>(D::kNameId).UserSetText("Pat Doe");
        // The first difficulty button and one click on the expansion box end as difficulty 0 and
        // expansion 0 in the game info.
        d.Click(D::kDifficultyFirstId);
        d.Click(D::kExpansionId);
        d.Click(ui::IdOk);
    });
    // A fixed seed makes the new game repeatable.
    sys::Srand(4);
    v.NewGame();
    // Two runs in all: the cancelled one and this one.
    EXPECT_EQ(host_.DialogCount(D::IDD), 2);
    ASSERT_EQ(v.m_gameActive, 1);
    EXPECT_EQ(v.m_humanTeam, 17);
    EXPECT_EQ(v.m_gmName, "Pat Doe");
    EXPECT_EQ((*v.m_pGameInfo)[gi::kHumanTeam], 17);
    EXPECT_EQ((*v.m_pGameInfo)[gi::kDifficulty], 0);
    EXPECT_EQ((*v.m_pGameInfo)[gi::kExpansion], 0);
}

}  // namespace
