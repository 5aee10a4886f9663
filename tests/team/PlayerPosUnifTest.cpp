// The position change (the moves offered, the share kept, the new ratings) and the uniform number
// change (the free numbers in the order of the position's tens), alone and from the player card.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Crt.h"
#include "team/CardFixture.h"
#include "team/PlayerPos.h"
#include "team/PlayerUnif.h"

namespace {

using namespace cardtest;
// The exact question asked before a position change; the tests answer it Yes to accept and No to
// back out.
constexpr const char* kPermanent =
    "Changing a player's position is permanent. A subsequent return to an old position will not reinstate old ratings. Do you wish to continue?";

// The host member is declared before scoped, so it is built first and outlives the ScopedHost that
// installs it for the fixture's lifetime; the dialog templates are registered before any test
// builds a dialog.
class PlayerMovesTest : public ::testing::Test {
protected:
    PlayerMovesTest() { res::RegisterDialogTemplates(); }
    ui::TestHost host;
    ui::ScopedHost scoped{host};
};

// Each case picks one move from the list and checks the share kept; the trailing comments use
// integer division, so 3 x 100 / 190 is 1 and 70 - (1 + 4) gives 65, while 50 x 100 / 190 is 26
// and 70 - 30 gives 40.
TEST_F(PlayerMovesTest, ThePositionListAndTheShareKept) {
    const struct {
        int from, weight;
        const char* choose;
        int to, kept;
    } cases[] = {
        {kPosWR, 193, "CB", kPosCB, 65},  // 70 - (3 x 100 / 190 + 4)
        {kPosWR, 240, "CB", kPosCB, 40},  // 70 - (50 x 100 / 190 + 4)
        {kPosG, 305, "T", kPosT, 44},     // 50 - (7 x 100 / 312 + 4)
        {kPosRB, 213, "FB", kPosFB, 66},  // 80 - (25 x 100 / 238 + 4)
        {kPosQB, 300, "WR", kPosWR, 0},   // 50 - (108 x 100 / 192 + 4) is below nothing
    };
    for (const auto& c : cases) {
        // The Yes answer and the one-shot script are registered anew in each pass, before DoModal,
        // so they are in place when the dialog and its question appear.
        host.OnMessage(kPermanent, ui::IdYes);
        host.OnDialogOnce(CPlayerPosDlg::IDD, [&](ui::Dialog& d) {
            EXPECT_EQ(d.Caption(), "Change Player Position");
            d.Item<ui::ComboBox>(CPlayerPosDlg::kPositionListId).UserSelectString(c.choose);
            d.Click(ui::IdOk);
        });
        CPlayerPosDlg dlg;
        dlg.m_position = c.from;
        dlg.m_weight = c.weight;
        EXPECT_EQ(dlg.DoModal(), ui::IdOk);
        EXPECT_EQ(dlg.m_accepted, 1);
        EXPECT_EQ(dlg.m_newPosition, c.to);
        EXPECT_EQ(dlg.m_retainPercent, c.kept) << c.from << " " << c.weight;
    }

    const struct {
        int from;
        std::vector<std::string> offered;
    } lists[] = {{kPosQB, {"RB", "WR"}},
                 {kPosG, {"C", "T", "DT"}},
                 {kPosDT, {"DE", "G"}},
                 {kPosS, {"CB", "LB"}},
                 {kPosK, {"P"}},
                 {0, {}},
                 {16, {}}};
    // Positions 0 and 16 get an empty list with no selection (-1); every other list here opens
    // with its first entry selected.
    for (const auto& c : lists) {
        host.OnDialogOnce(CPlayerPosDlg::IDD, [&](ui::Dialog& d) {
            auto& list = d.Item<ui::ComboBox>(CPlayerPosDlg::kPositionListId);
            std::vector<std::string> shown;
            for (int k = 0; k < list.GetCount(); ++k) shown.push_back(list.GetItemText(k));
            EXPECT_EQ(shown, c.offered) << c.from;
            EXPECT_EQ(list.GetCurSel(), c.offered.empty() ? -1 : 0);
            d.Click(ui::IdOk);  // no entry, or No to the question: nothing accepted
        });
        // No to the question means even a non-empty list ends with m_accepted at 0.
        host.OnMessage(kPermanent, ui::IdNo);
        CPlayerPosDlg dlg;
        dlg.m_position = c.from;
        dlg.m_weight = 250;
        dlg.DoModal();
        EXPECT_EQ(dlg.m_accepted, 0) << c.from;
    }
}

TEST_F(PlayerMovesTest, NewRatingsStayNearTheOldQualityWithinTheirLimits) {
    CLeagueLogic logic;
    // Forty seeds give forty different draws; the bounds below must hold for each.
    for (unsigned seed = 1; seed <= 40; ++seed) {
        sys::Srand(seed);
        PlayerRecord p{};
        // Indices 14 to 47 are the ratings this test watches; all start at 444 so unchanged ones
        // are easy to spot.
        for (int k = 14; k <= 47; ++k) p[k] = 444;
        p[pl::kOverall] = 500;
        // The overall rating is scaled by the share kept plus 10 percent: 76 gives 86 % (430), 46
        // below gives 56 % (280), 0 gives 10 % (50), and the card test's 65 gives 75 %.
        ApplyPositionChange(p, kPosCB, 76, logic);
        EXPECT_EQ(p[pl::kPosition], kPosCB);
        EXPECT_EQ(p[pl::kOverall], 430);  // 86 % of the old rating
        for (int k : {45, 47}) {
            EXPECT_GE(p[k], 380);
            EXPECT_LE(p[k], 505);  // 500 x 101 / 100
        }
        // Pass rush lands exactly on the 380 floor for every seed.
        EXPECT_EQ(p[pl::kPassRush], 380);
        for (int k : {33, 34}) {
            EXPECT_GE(p[k], 380);
            EXPECT_LE(p[k], 550);
        }
        for (int k : {15, 24, 29, 36, 41, 43}) EXPECT_EQ(p[k], 444) << k;  // the others keep theirs
    }
    const struct {
        int to;
        std::vector<int> floor;  // every regenerated attribute lands on 380 at r = 46
        std::vector<int> kept;
    } cases[] = {{kPosS, {45, 46, 47}, {33, 34, 43}},
                 {kPosT, {43, 44}, {45, 33}},
                 {kPosK, {39, 40, 41, 42}, {36, 43}},
                 {kPosP, {36, 37, 38}, {39}},
                 {kPosDE, {45, 46, 47}, {33}},
                 {kPosLB, {45, 46, 47}, {33}},
                 {kPosWR, {29, 30, 31, 32, 33, 34}, {24, 43}},
                 {kPosRB, {24, 25, 26, 27, 28, 29, 30, 31}, {32, 44}}};
    // No seed is set here: with only 46 kept every draw lies below the floor, so the exact results
    // do not depend on the random sequence.
    for (const auto& c : cases) {
        PlayerRecord p{};
        for (int k = 14; k <= 47; ++k) p[k] = 444;
        p[pl::kOverall] = 500;
        ApplyPositionChange(p, c.to, 46, logic);  // 230..355, raised to the floor
        for (int k : c.floor) EXPECT_EQ(p[k], 380) << c.to << " " << k;
        for (int k : c.kept) EXPECT_EQ(p[k], 444) << c.to << " " << k;
        EXPECT_EQ(p[pl::kOverall], 280);
    }
    // A running back's blocking is drawn without the floor.
    PlayerRecord back{};
    back[pl::kOverall] = 500;
    // A kept share of 10 still lifts fumbles to the floor, while run blocking stays at or below
    // 175.
    ApplyPositionChange(back, kPosFB, 10, logic);
    EXPECT_LE(back[pl::kRunBlocking], 175);
    EXPECT_GE(back[pl::kFumbles], 380);
    // Keeping nothing leaves the overall rating at a tenth, never below zero.
    PlayerRecord none{};
    none[pl::kOverall] = 500;
    ApplyPositionChange(none, kPosWR, 0, logic);
    EXPECT_EQ(none[pl::kOverall], 50);
}

TEST_F(PlayerMovesTest, FreeNumbersComeInTheOrderOfThePositionsTens) {
    std::array<int, 100> taken{};
    // Every number of the eighties but 84 is taken.
    for (int n = 80; n <= 89; ++n) taken[static_cast<std::size_t>(n)] = n != 84;
    // For a wide receiver the free number of his own tens comes first, then the teens, then the
    // single digits, then the rest upward with the nineties last.
    std::vector<int> expected = {84};
    for (int n = 10; n <= 19; ++n) expected.push_back(n);
    for (int n = 0; n <= 9; ++n) expected.push_back(n);
    for (int n = 20; n <= 79; ++n) expected.push_back(n);
    for (int n = 90; n <= 99; ++n) expected.push_back(n);
    EXPECT_EQ(FreeUniformNumbers(kPosWR, taken), expected);

    taken.fill(0);
    taken[7] = 1;
    const std::vector<int> qb = FreeUniformNumbers(kPosQB, taken);
    // Only 7 is taken, so 99 remain; a quarterback's list runs upward from 0, which puts 6 at
    // index 6 and 8 at index 7.
    ASSERT_EQ(qb.size(), 99u);
    EXPECT_EQ(qb[6], 6);
    EXPECT_EQ(qb[7], 8);
    EXPECT_EQ(FreeUniformNumbers(kPosDE, taken).front(), 50);
    EXPECT_EQ(FreeUniformNumbers(kPosG, taken).front(), 60);
    EXPECT_EQ(FreeUniformNumbers(kPosS, taken).front(), 20);
    // Position 0 gets no numbers at all.
    EXPECT_TRUE(FreeUniformNumbers(0, taken).empty());

    // The dialog offers them as texts and takes the chosen one; with nothing to choose OK is Cancel.
    host.OnDialogOnce(CPlayerUnifDlg::IDD, [](ui::Dialog& d) {
        auto& list = d.Item<ui::ComboBox>(CPlayerUnifDlg::kNumberListId);
        // A tight end's list starts with 84 as well, and 7 can be chosen from it by its text.
        EXPECT_EQ(list.GetItemText(0), "84");
        EXPECT_EQ(list.GetCurSel(), 0);
        list.UserSelectString("7");
        d.Click(ui::IdOk);
    });
    CPlayerUnifDlg dlg;
    for (int n = 80; n <= 89; ++n) dlg.m_numberTaken[static_cast<std::size_t>(n)] = n != 84;
    dlg.m_position = kPosTE;
    EXPECT_EQ(dlg.DoModal(), ui::IdOk);
    EXPECT_EQ(dlg.m_accepted, 1);
    EXPECT_EQ(dlg.m_newNumber, 7);

    host.OnDialogOnce(CPlayerUnifDlg::IDD, [](ui::Dialog& d) { d.Click(ui::IdOk); });
    CPlayerUnifDlg full;
    full.m_numberTaken.fill(1);
    full.m_position = kPosTE;
    // With every number taken the list is empty and OK returns IdCancel, with nothing accepted.
    EXPECT_EQ(full.DoModal(), ui::IdCancel);
    EXPECT_EQ(full.m_accepted, 0);
}

TEST(PlayerCardMovesTest, TheCardAppliesANewPositionAndANewNumber) {
    CardLeague l;
    // Weight 193 and a WR to CB move give the 65 kept of the first table case, hence the 75 %
    // overall checked below.
    const int wr = l.Add(kHuman + 1, kPosWR);
    l.P(wr)[pl::kUniform] = 11;
    l.P(wr)[pl::kWeight] = 193;
    const int mate = l.Add(kHuman + 1, kPosWR);
    l.P(mate)[pl::kUniform] = 150;  // a damaged number nobody can be offered
    const int rival = l.Add(kOther + 1, kPosWR);
    l.P(rival)[pl::kUniform] = 20;  // another team's numbers stay free
    l.host.OnMessage(kPermanent, ui::IdYes);
    l.host.OnDialog(CPlayerPosDlg::IDD, [](ui::Dialog& d) {
        d.Item<ui::ComboBox>(CPlayerPosDlg::kPositionListId).UserSelectString("CB");
        d.Click(ui::IdOk);
    });
    l.host.OnDialog(CPlayerUnifDlg::IDD, [](ui::Dialog& d) {
        auto& list = d.Item<ui::ComboBox>(CPlayerUnifDlg::kNumberListId);
        EXPECT_EQ(list.GetItemText(0), "20");  // a cornerback's tens start at 20
        // The player's own number 11 is not offered, since his own record holds it.
        EXPECT_EQ(list.FindStringExact(-1, "11"), -1);
        d.Click(ui::IdOk);
    });
    // Opened for kOther: the caption shows the new position at once and the new number after the
    // second dialog.
    const auto flags = l.Open(wr, kOther, [](CPlayerViewDlg& d) {
        d.Click(CPlayerViewDlg::kChangePositionId);
        EXPECT_EQ(d.Caption(), "11  First1 Last1  CB");
        d.Click(CPlayerViewDlg::kChangeNumberId);
        EXPECT_EQ(d.Caption(), "20  First1 Last1  CB");
    });
    EXPECT_EQ(flags.refresh, 1);
    EXPECT_EQ(l.P(wr)[pl::kPosition], kPosCB);
    EXPECT_EQ(l.P(wr)[pl::kOverall], 500 * 75 / 100);
    EXPECT_EQ(l.P(wr)[pl::kUniform], 20);

    // Cancel in either dialog changes nothing.
    l.host.OnDialog(CPlayerPosDlg::IDD, [](ui::Dialog& d) { d.Click(ui::IdCancel); });
    // Together with the Cancel script just above, this one takes over the same dialog on the next
    // open.
    l.host.OnDialog(CPlayerUnifDlg::IDD, [](ui::Dialog& d) { d.Click(ui::IdCancel); });
    // A full copy of the players is compared afterwards, so any field written by a cancelled
    // dialog would fail the test.
    const auto before = l.players;
    const auto again = l.Open(wr, kHuman, [](CPlayerViewDlg& d) {
        d.Click(CPlayerViewDlg::kChangePositionId);
        d.Click(CPlayerViewDlg::kChangeNumberId);
    });
    EXPECT_EQ(again.refresh, 0);
    EXPECT_TRUE(l.players == before);
}

}  // namespace
