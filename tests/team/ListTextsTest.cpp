// The shared list texts: money, seats, team labels, cut player names and player row icons.
#include <gtest/gtest.h>

#include <string>

#include "shared/ListTexts.h"

namespace {

// Each money unit is shown as $10,000: 7 gives $70,000 and 150 gives $1,500,000. A negative amount
// puts the minus sign before the dollar sign. The largest case needs long long, since 40000000000
// does not fit in 32 bits.
TEST(ListTextsTest, MoneyAndSeats) {
    const struct {
        long long units;
        const char* text;
    } money[] = {{0, "$0"},           {7, "$70,000"},
                 {150, "$1,500,000"}, {5205, "$52,050,000"},
                 {-2, "-$20,000"},    {40000000000LL, "$400,000,000,000,000"}};
    for (const auto& c : money) EXPECT_EQ(texts::MoneyText(c.units), c.text) << c.units;

    // Seats are given in hundreds and grouped by thousands: 9 gives 900, 10 gives 1,000 and 652
    // gives 65,200.
    const struct {
        int hundreds;
        const char* text;
    } seats[] = {{0, "0"}, {9, "900"}, {10, "1,000"}, {652, "65,200"}};
    for (const auto& c : seats) EXPECT_EQ(texts::SeatText(c.hundreds), c.text) << c.hundreds;
}

TEST(ListTextsTest, TeamLabelsMarkSharedCitiesAndTheHumanTeam) {
    const std::string cities[] = {"Ashford", "Brookvale", "Ashford", "Ashford"};
    const std::string nicknames[] = {"Lions", "Hawks", "Giants", "Rams"};
    // The arguments are the team, the number of franchises counted, the two name arrays and the
    // human team. Team 1 is the human team here, so its label gains "**" unless the last argument
    // is false.
    EXPECT_EQ(texts::TeamListLabel(1, 4, cities, nicknames, 1), "**Brookvale");
    EXPECT_EQ(texts::TeamListLabel(1, 4, cities, nicknames, 1, false), "Brookvale");
    // Three franchises in one city: each label carries its own letter twice.
    EXPECT_EQ(texts::TeamListLabel(0, 4, cities, nicknames, 1), "Ashford L L");
    // "Rams" gives R, so team 3, the third Ashford franchise, carries R twice.
    EXPECT_EQ(texts::TeamListLabel(3, 4, cities, nicknames, 1), "Ashford R R");
    // A franchise not yet in the league does not count.
    EXPECT_EQ(texts::TeamListLabel(0, 3, cities, nicknames, 1), "Ashford L");
}

// In the cut cases each name part is shortened to half the limit: 20 gives 10 and 10 characters,
// and 16 gives 8 and 8. Two parts that fit are joined as "last, first" with no cut.
TEST(ListTextsTest, PlayerNamesAreCutToTheLimit) {
    const struct {
        const char* last;
        const char* first;
        int limit;
        const char* name;
    } cases[] = {
        {"Smith", "John", 20, "Smith, John"},
        {"Wolfeschlegelstein", "Bartholomew", 20, "Wolfeschle, Bartholome"},
        {"Li", "Maximiliano-Alexander", 20, "Li, Maximiliano-Alexander"},  // a short last name: no cut
        {"Abercrombie", "Christopher", 16, "Abercrom, Christop"},
    };
    // A mismatch reports the last name, so a failing row can be told apart from the others.
    for (const auto& c : cases) EXPECT_EQ(texts::PlayerListName(c.last, c.first, c.limit), c.name) << c.last;
    // PlayerFullName takes the first name first, the reverse of PlayerListName's argument order.
    EXPECT_EQ(texts::PlayerFullName("John", "Smith"), "John Smith");
}

// Active rows start from the position's own icon value and add an offset for contract or injury.
// An expired contract gives different offsets at 5 and at 4 years of experience. Injured reserve,
// inactive and suspended rows give fixed icons by contract, the same at experience 3 and 9.
TEST(ListTextsTest, PlayerRowIconsFollowContractRosterStatusAndInjury) {
    struct Case {
        int contract, experience, roster, injury, icon;
    };
    const Case cases[] = {
        {kContractSigned, 3, kRosterActive, 0, kPosTE},
        {kContractExpired, 5, kRosterActive, 0, kPosTE + 15},
        {kContractExpired, 4, kRosterActive, 0, kPosTE + 69},
        {kContractFranchise, 8, kRosterActive, 0, kPosTE + 30},
        {kContractSigned, 2, kRosterActive, 3, kPosTE + 51},
        {kContractFranchise, 8, kRosterActive, 3, kPosTE + 51},  // injury overrides the contract's mark
        {kContractSigned, 3, kRosterInjuredReserve, 9, 46},
        {kContractExpired, 3, kRosterInjuredReserve, 9, 48},
        {kContractFranchise, 3, kRosterInjuredReserve, 9, 50},
        {kContractSigned, 3, kRosterInactive, 0, 47},
        {kContractExpired, 6, kRosterInactive, 0, 49},
        {kContractFranchise, 6, kRosterInactive, 0, 51},
        {kContractSigned, 3, kRosterSuspended, 0, 67},
        {kContractExpired, 3, kRosterSuspended, 0, 68},
        {kContractExpired, 9, kRosterSuspended, 0, 68},
        {kContractFranchise, 3, kRosterSuspended, 0, 69},
    };
    for (const Case& c : cases) {
        // The record is zeroed first, so only the five fields set below can affect the icon.
        PlayerRecord p{};
        p[pl::kPosition] = kPosTE;
        p[pl::kContractStatus] = c.contract;
        p[pl::kExperience] = c.experience;
        p[pl::kRosterStatus] = c.roster;
        p[pl::kInjuryWeeks] = c.injury;
        EXPECT_EQ(texts::PlayerRowIcon(p), c.icon)
            << c.contract << " " << c.experience << " " << c.roster << " " << c.injury;
    }
}

}  // namespace
