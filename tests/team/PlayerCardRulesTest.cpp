// The player card's button rules and texts by player and stage, and the designation and roster
// counts, which concern the GM's own team whatever team the card was opened for.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "team/CardFixture.h"

namespace {

using namespace cardtest;
using D = CPlayerViewDlg;

// Team-mates of the human team with a roster status.
void AddMates(CardLeague& l, int count, int rosterStatus, int teamCode = kHuman + 1) {
    // Each added player is reached again through P by the index Add returns, so no record
    // reference is held while the roster grows; the default team code kHuman + 1 puts the mates on
    // the GM's own team.
    for (int k = 0; k < count; ++k) l.P(l.Add(teamCode, kPosLB))[pl::kRosterStatus] = rosterStatus;
}

// Every case starts from a fresh league holding one wide receiver, so players added by one case's
// setup never reach another. The enabled-button string and the two texts are compared whole, so a
// single button whose state differs fails the case, and each failure names the case by its what
// field.
TEST(PlayerCardRulesTest, ButtonsAndTextsFollowThePlayerAndTheStage) {
    // A case with an empty setup runs with the fixture's defaults for the record; setup receives
    // the league too, so it can add team-mates.
    const struct Case {
        const char* what;
        int teamCode, stage;
        std::function<void(CardLeague&, PlayerRecord&)> setup;
        const char* enabled;
        const char* designation;
        const char* status;
    } cases[] = {
        {"own, in season", kHuman + 1, kStageRegular, {}, "NPRVOS", "None", "Active Roster"},
        {"own, season complete", kHuman + 1, kStageSeasonComplete, {}, "NPVS", "None", "Active Roster"},
        {"own, off-season", kHuman + 1, kStageOffSeason, {}, "NPDRVS", "None", "Active Roster"},
        {"own, expansion off-season",
         kHuman + 1,
         kStageOffSeasonExpansion,
         {},
         "NPDRVS",
         "None",
         "Active Roster"},
        {"own, draft complete", kHuman + 1, kStageDraftComplete, {}, "NPRVOS", "None", "Active Roster"},
        {"own injured", kHuman + 1, kStageRegular,
         [](CardLeague&, PlayerRecord& p) { p[pl::kInjuryWeeks] = 3; }, "NPIVOS", "None", "Active Roster"},
        {"own injured, 12 on reserve", kHuman + 1, kStageRegular,
         [](CardLeague& l, PlayerRecord& p) {
             p[pl::kInjuryWeeks] = 3;
             AddMates(l, 12, kRosterInjuredReserve);  // p is not used after the roster grows
         },
         "NPIVOS", "None", "Active Roster"},
        {"own injured, 13 on reserve", kHuman + 1, kStageRegular,
         [](CardLeague& l, PlayerRecord& p) {
             p[pl::kInjuryWeeks] = 3;
             AddMates(l, 13, kRosterInjuredReserve);
         },
         "NPVOS", "None", "Active Roster"},
        {"own, 7 inactive", kHuman + 1, kStageRegular,
         [](CardLeague& l, PlayerRecord&) { AddMates(l, 7, kRosterInactive); }, "NPROS", "None",
         "Active Roster"},
        {"own on injured reserve", kHuman + 1, kStageRegular,
         [](CardLeague&, PlayerRecord& p) {
             // The record is both injured and on the reserve; the status text follows the roster
             // status.
             p[pl::kInjuryWeeks] = 8;
             p[pl::kRosterStatus] = kRosterInjuredReserve;
         },
         "NPOS", "None", "Injured Reserve"},
        {"own inactive", kHuman + 1, kStageOffSeason,
         [](CardLeague&, PlayerRecord& p) { p[pl::kRosterStatus] = kRosterInactive; }, "NPRVS", "None",
         "Inactive Roster"},
        {"own suspended", kHuman + 1, kStageRegular,
         [](CardLeague&, PlayerRecord& p) { p[pl::kRosterStatus] = kRosterSuspended; }, "NPROS", "None",
         "Suspended"},
        {"own franchise player", kHuman + 1, kStageOffSeason,
         [](CardLeague&, PlayerRecord& p) { p[pl::kContractStatus] = kContractFranchise; }, "NPDRS",
         "Franchise Player", "Active Roster"},
        {"own, contract expired", kHuman + 1, kStageFreeAgency,
         [](CardLeague&, PlayerRecord& p) {
             // An expired contract reads Unsigned here with three seasons of experience, as
             // another team's record does with four; another team's record left at the fixture's
             // experience reads Unrestricted Free Agent instead.
             p[pl::kContractStatus] = kContractExpired;
             p[pl::kExperience] = 3;
         },
         "OS", "Unsigned", "Active Roster"},
        {"another team's player", kOther + 1, kStageFreeAgency, {}, "S", "None", "Active Roster"},
        {"another team's injured reserve", kOther + 1, kStageRegular,
         [](CardLeague&, PlayerRecord& p) { p[pl::kRosterStatus] = kRosterInjuredReserve; }, "S", "None",
         "Injured Reserve"},
        {"another team's unrestricted free agent", kOther + 1, kStageFreeAgency,
         [](CardLeague&, PlayerRecord& p) { p[pl::kContractStatus] = kContractExpired; }, "OS",
         "Unrestricted Free Agent", "Active Roster"},
        {"another team's unsigned youngster", kOther + 1, kStageFreeAgency,
         [](CardLeague&, PlayerRecord& p) {
             p[pl::kContractStatus] = kContractExpired;
             p[pl::kExperience] = 4;
         },
         "S", "Unsigned", "Active Roster"},
        {"free agent, free agency", kTeamCodeFreeAgent, kStageFreeAgency, {}, "OS", "None", "None"},
        {"free agent, off-season", kTeamCodeFreeAgent, kStageOffSeason, {}, "S", "None", "None"},
        {"free agent, draft under way", kTeamCodeFreeAgent, kStageDraftUnderWay, {}, "S", "None", "None"},
        {"free agent, full roster", kTeamCodeFreeAgent, kStageFreeAgency,
         [](CardLeague& l, PlayerRecord&) { AddMates(l, 70, kRosterActive); }, "S", "None", "None"},
        {"free agent, 69 on the roster", kTeamCodeFreeAgent, kStageFreeAgency,
         [](CardLeague& l, PlayerRecord&) { AddMates(l, 69, kRosterActive); }, "OS", "None", "None"},
    };
    for (const Case& c : cases) {
        CardLeague l;
        // The player is added before the stage is written and before setup runs, so setup sees the
        // fixture's defaults with the case's stage already in place.
        const int i = l.Add(c.teamCode, kPosWR);
        l.G()[gi::kStage] = c.stage;
        // The record reference is taken before setup; a setup that grows the roster must finish
        // its writes to p first, as the reserve cases do.
        if (c.setup) c.setup(l, l.P(i));
        // The card is opened on index i with kHuman as the GM's team, and the checks run inside
        // the callback while the dialog is still open.
        l.Open(i, kHuman, [&](D& d) {
            EXPECT_EQ(EnabledButtons(d), c.enabled) << c.what;
            EXPECT_EQ(d.GetDlgItemText(D::kDesignationId), c.designation) << c.what;
            EXPECT_EQ(d.GetDlgItemText(D::kStatusId), c.status) << c.what;
        });
    }
}

// Only the titles are checked: the reserve button reads Activate for a player on injured reserve
// or suspended, the inactive button reads Activate for an inactive player, and the negotiate
// button reads Offer Contract when the contract has expired or the player is a free agent.
TEST(PlayerCardRulesTest, ButtonTitlesFollowRosterAndContract) {
    const struct {
        int teamCode, contract, roster;
        const char *reserve, *inactive, *negotiate;
    } cases[] = {
        {kHuman + 1, kContractSigned, kRosterActive, "&Injured Reserve", "Inacti&ve Roster",
         "&Negotiate Salary"},
        {kHuman + 1, kContractSigned, kRosterInjuredReserve, "Acti&vate Player", "Inacti&ve Roster",
         "&Negotiate Salary"},
        {kHuman + 1, kContractSigned, kRosterSuspended, "Acti&vate Player", "Inacti&ve Roster",
         "&Negotiate Salary"},
        {kHuman + 1, kContractSigned, kRosterInactive, "&Injured Reserve", "Activate Pla&yer",
         "&Negotiate Salary"},
        {kHuman + 1, kContractExpired, kRosterActive, "&Injured Reserve", "Inacti&ve Roster",
         "&Offer Contract"},
        {kTeamCodeFreeAgent, kContractSigned, kRosterActive, "&Injured Reserve", "Inacti&ve Roster",
         "&Offer Contract"},
    };
    for (const auto& c : cases) {
        CardLeague l;
        // No stage is written, so these titles hold at the fixture's default stage.
        const int i = l.Add(c.teamCode, kPosWR);
        l.P(i)[pl::kContractStatus] = c.contract;
        l.P(i)[pl::kRosterStatus] = c.roster;
        l.Open(i, kHuman, [&](D& d) {
            EXPECT_EQ(d.Item(D::kInjuredReserveId).Text(), c.reserve);
            EXPECT_EQ(d.Item(D::kInactiveId).Text(), c.inactive);
            EXPECT_EQ(d.Item(D::kNegotiateId).Text(), c.negotiate);
        });
    }
}

// The card opened from another team's list (the free-agent list with that team chosen): the
// designation, the reserve and inactive limits all concern the GM's own team.
TEST(PlayerCardRulesTest, RostersAreCountedAndChangedOnTheGMsTeam) {
    CardLeague l;
    l.G()[gi::kStage] = kStageOffSeason;
    // Each team gets a franchise player so the test can tell whose designation the new one
    // replaces.
    const int ownFranchise = l.Add(kHuman + 1, kPosQB);
    l.P(ownFranchise)[pl::kContractStatus] = kContractFranchise;
    const int otherFranchise = l.Add(kOther + 1, kPosQB);
    l.P(otherFranchise)[pl::kContractStatus] = kContractFranchise;
    const int veteran = l.Add(kHuman + 1, kPosWR);
    l.P(veteran)[pl::kContractStatus] = kContractExpired;  // the GM's own unrestricted free agent
    // The designation asks this question first; answering Yes lets the click go through.
    l.host.OnMessage(
        "A franchise player is guaranteed a one-year salary equivalent to the average of the top five players at his position. If you don't have room under the cap for this salary prior at the start of training camp, you may lose this player. Are you sure you want to give this player your franchise designation?",
        ui::IdYes);
    // The card is opened with kOther as the team, yet only D and S are enabled and the designation
    // lands on the GM's own record.
    const auto flags = l.Open(veteran, kOther, [](D& d) {
        EXPECT_EQ(EnabledButtons(d), "DS");
        d.Click(D::kDesignationButtonId);
        EXPECT_EQ(d.GetDlgItemText(D::kDesignationId), "Franchise Player");
    });
    // refresh is 1 because the card changed a record.
    EXPECT_EQ(flags.refresh, 1);
    EXPECT_EQ(l.P(veteran)[pl::kContractStatus], kContractFranchise);
    // The GM's previous franchise player drops back to Signed while the other team's keeps its
    // designation, so only the GM's team is searched for the one to remove.
    EXPECT_EQ(l.P(ownFranchise)[pl::kContractStatus], kContractSigned);
    EXPECT_EQ(l.P(otherFranchise)[pl::kContractStatus], kContractFranchise);
    // The log fills from slot 0, and the entry is booked to kHuman, not to the team the card was
    // opened for.
    const std::int32_t* e = l.G().Transaction(0);
    EXPECT_EQ(e[tr::kType], kTransFranchiseDesignated);
    EXPECT_EQ(e[tr::kTeam], kHuman);
    EXPECT_EQ(e[tr::kLastName], l.P(veteran)[pl::kLastName]);
    EXPECT_EQ(e[tr::kPosition], kPosWR);

    // Thirteen of the other team on injured reserve and seven inactive do not close the GM's.
    CardLeague m;
    const int hurt = m.Add(kHuman + 1, kPosWR);
    m.P(hurt)[pl::kInjuryWeeks] = 4;
    AddMates(m, 13, kRosterInjuredReserve, kOther + 1);
    AddMates(m, 7, kRosterInactive, kOther + 1);
    // Opened for kOther again: the reserve and inactive limits count only the GM's team, which
    // holds just this one player.
    m.Open(hurt, kOther, [](D& d) {
        EXPECT_TRUE(d.Item(D::kInjuredReserveId).IsEnabled());
        EXPECT_TRUE(d.Item(D::kInactiveId).IsEnabled());
    });
    // Seventy of the other team do not keep the GM from a free agent; seventy of his own do.
    CardLeague n;
    n.G()[gi::kStage] = kStageFreeAgency;
    const int free = n.Add(kTeamCodeFreeAgent, kPosWR);
    AddMates(n, 70, kRosterActive, kOther + 1);
    // Compare the first test, where seventy of the GM's own mates leave the free agent without the
    // negotiate button.
    n.Open(free, kOther, [](D& d) { EXPECT_TRUE(d.Item(D::kNegotiateId).IsEnabled()); });
}

TEST(PlayerCardRulesTest, DesignationInjuredReserveAndInactiveRoster) {
    CardLeague l;
    l.G()[gi::kStage] = kStageOffSeason;
    const int first = l.Add(kHuman + 1, kPosQB);
    const int second = l.Add(kHuman + 1, kPosRB);
    l.P(second)[pl::kInjuryWeeks] = 5;
    l.host.AllowAnyMessage();  // Yes to every question
    // Designates first; the next card then designates second, which takes the designation away
    // from first.
    l.Open(first, kHuman, [](D& d) { d.Click(D::kDesignationButtonId); });
    l.Open(second, kHuman, [](D& d) {
        d.Click(D::kDesignationButtonId);
        // The injured player goes on the reserve from the same card; the button title switches to
        // Activate, yet the button is left disabled.
        d.Click(D::kInjuredReserveId);
        EXPECT_EQ(d.GetDlgItemText(D::kStatusId), "Injured Reserve");
        EXPECT_EQ(d.Item(D::kInjuredReserveId).Text(), "Acti&vate Player");
        EXPECT_FALSE(d.Item(D::kInjuredReserveId).IsEnabled());
    });
    EXPECT_EQ(l.P(first)[pl::kContractStatus], kContractSigned);  // designating a second removes the first
    EXPECT_EQ(l.P(second)[pl::kContractStatus], kContractFranchise);
    EXPECT_EQ(l.P(second)[pl::kRosterStatus], kRosterInjuredReserve);
    // Slot 0 holds first's designation, slot 1 second's and slot 2 the reserve move, so entries
    // are written in the order of the clicks.
    EXPECT_EQ(l.G().Transaction(1)[tr::kType], kTransFranchiseDesignated);
    EXPECT_EQ(l.G().Transaction(2)[tr::kType], kTransInjuredReserve);

    // Removing the designation, then the inactive roster and back: no transactions.
    const auto flags = l.Open(second, kHuman, [](D& d) {
        // Removing the designation asks its own question once and still marks the card for
        // refresh.
        d.Click(D::kDesignationButtonId);
        EXPECT_EQ(d.GetDlgItemText(D::kDesignationId), "None");
    });
    EXPECT_EQ(flags.refresh, 1);
    EXPECT_EQ(l.host.MessageCount("Are you sure you want to remove this player's franchise designation?"), 1);
    l.Open(first, kHuman, [](D& d) {
        // Two clicks on the inactive button move first to the inactive roster and back; its title
        // and the status text follow each step.
        d.Click(D::kInactiveId);
        EXPECT_EQ(d.Item(D::kInactiveId).Text(), "Activate Pla&yer");
        EXPECT_EQ(d.GetDlgItemText(D::kStatusId), "Inactive Roster");
        d.Click(D::kInactiveId);
        EXPECT_EQ(d.GetDlgItemText(D::kStatusId), "Active Roster");
    });
    EXPECT_EQ(l.P(first)[pl::kRosterStatus], kRosterActive);
    // Slot 3 still holds kTransFree, the mark of an unused entry, so neither the removal nor the
    // two roster moves wrote to the log.
    EXPECT_EQ(l.G().Transaction(3)[tr::kType], kTransFree);
}

TEST(PlayerCardRulesTest, AFullTransactionLogTakesNothing) {
    CardLeague l;
    const int i = l.Add(kHuman + 1, kPosWR);
    l.P(i)[pl::kInjuryWeeks] = 5;
    // Every slot is filled with a non-free type, so no entry is left for the move.
    for (int k = 0; k < gi::kTransactionCount; ++k) l.G().Transaction(k)[tr::kType] = kTransRetired;
    l.host.AllowAnyMessage();
    // The reserve move still happens with the log full.
    l.Open(i, kHuman, [](D& d) { d.Click(D::kInjuredReserveId); });
    EXPECT_EQ(l.P(i)[pl::kRosterStatus], kRosterInjuredReserve);
    // ASSERT stops at the first overwritten slot; every slot must still read kTransRetired.
    for (int k = 0; k < gi::kTransactionCount; ++k) ASSERT_EQ(l.G().Transaction(k)[tr::kType], kTransRetired);
}

}  // namespace
