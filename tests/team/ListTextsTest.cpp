// The shared list texts: money, seats, team labels and cut player names.
#include <gtest/gtest.h>

#include <string>

#include "team/ListTexts.h"

namespace {

TEST(ListTextsTest, MoneyAndSeats) {
    const struct {
        long long units;
        const char* text;
    } money[] = {{0, "$0"}, {7, "$70,000"}, {150, "$1,500,000"}, {5205, "$52,050,000"}, {-2, "-$20,000"},
                 {40000000000LL, "$400,000,000,000,000"}};
    for (const auto& c : money) EXPECT_EQ(texts::MoneyText(c.units), c.text) << c.units;

    const struct {
        int hundreds;
        const char* text;
    } seats[] = {{0, "0"}, {9, "900"}, {10, "1,000"}, {652, "65,200"}};
    for (const auto& c : seats) EXPECT_EQ(texts::SeatText(c.hundreds), c.text) << c.hundreds;
}

TEST(ListTextsTest, TeamLabelsMarkSharedCitiesAndTheHumanTeam) {
    const std::string cities[] = {"Ashford", "Brookvale", "Ashford", "Ashford"};
    const std::string nicknames[] = {"Lions", "Hawks", "Giants", "Rams"};
    EXPECT_EQ(texts::TeamListLabel(1, 4, cities, nicknames, 1), "**Brookvale");
    EXPECT_EQ(texts::TeamListLabel(1, 4, cities, nicknames, 1, false), "Brookvale");
    // Three franchises in one city: each label carries its own letter twice.
    EXPECT_EQ(texts::TeamListLabel(0, 4, cities, nicknames, 1), "Ashford L L");
    EXPECT_EQ(texts::TeamListLabel(3, 4, cities, nicknames, 1), "Ashford R R");
    // A franchise not yet in the league does not count.
    EXPECT_EQ(texts::TeamListLabel(0, 3, cities, nicknames, 1), "Ashford L");
}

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
    for (const auto& c : cases) EXPECT_EQ(texts::PlayerListName(c.last, c.first, c.limit), c.name) << c.last;
    EXPECT_EQ(texts::PlayerFullName("John", "Smith"), "John Smith");
}

}  // namespace
