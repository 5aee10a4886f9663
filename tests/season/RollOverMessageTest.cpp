// The new season's message: its money texts, its paragraphs by year, closing level, joining teams
// and the staff pass's flags.
#include <gtest/gtest.h>

#include <string>

#include "season/RollOver.h"

namespace {

using rollover::MessageMoneyText;
using rollover::NewSeasonBody;
using rollover::NewSeasonNews;

// Overlapping matches are counted, because each search resumes one past the last hit: "aa" in
// "aaa" counts 2.
int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// The cap and the minimum read in different units. Cap 535 prints as $53,500,000 and its rise 20
// as $2,000,000, while minimum 17 prints as $170,000 and its rise 1 as $10,000.
NewSeasonNews Ordinary() {
    NewSeasonNews news;
    news.newYear = 2003;
    news.capRise = 20;
    news.newCap = 535;
    news.minRise = 1;
    news.newMin = 17;
    return news;
}

TEST(RollOverMessageTest, MoneyTextsPutOnlyTheMillionsBeforeTheComma) {
    // One unit is $10,000: 7 gives $70,000, and 5205 gives $52,050,000 with the thousands group
    // kept zero-padded.
    const struct {
        int units;
        const char* text;
    } cases[] = {
        {0, "$0"},
        {7, "$70,000"},
        {16, "$160,000"},
        {100, "$1,000,000"},
        {5150, "$51,500,000"},
        {5205, "$52,050,000"},
        {5250, "$52,500,000"},
        // Billions keep no comma of their own: the message's rule, not the lists'.
        {100000, "$1000,000,000"},
    };
    for (const auto& c : cases) EXPECT_EQ(MessageMoneyText(c.units), c.text) << c.units;
}

TEST(RollOverMessageTest, AnOrdinaryNewSeasonInOrder) {
    const std::string body = NewSeasonBody(Ordinary());
    EXPECT_EQ(rollover::NewSeasonSubject(0), "New Season");
    // rfind from position 0 matches only at the start, so 0 means the body begins with this text.
    EXPECT_EQ(
        body.rfind(
            "Welcome to the 2003 season.\r\n\r\nThe salary cap has risen $2,000,000 to $53,500,000.\r\n\r\n"
            "The league's minimum salary has risen $10,000 to $170,000.\r\n\r\n"
            "During this time of the year, you need to concentrate on\r\n"
            "your stadium plan. Contruct a new plan for construction or\r\n",
            0),
        0u);
    EXPECT_NE(body.find("if you\r\nfeel you need a change.\r\n\r\nYou may also designate"),
              std::string::npos);
    EXPECT_TRUE(body.ends_with("you may begin\r\nthe free agent signing period at any time.\r\n"));
    // Ordinary sets no television years and no retiring scout, so neither paragraph may appear.
    EXPECT_EQ(Count(body, "television"), 0);
    EXPECT_EQ(Count(body, "should retire"), 0);
}

TEST(RollOverMessageTest, OptionalParagraphs) {
    NewSeasonNews news = Ordinary();
    // A zero rise switches the minimum's sentence from "has risen" to "remains at".
    news.minRise = 0;
    news.tvContractYears = 6;
    news.leadScoutShouldRetire = true;
    std::string body = NewSeasonBody(news);
    EXPECT_NE(body.find("We've signed a new 6-year television contract!\r\n\r\nThe salary cap"),
              std::string::npos);
    EXPECT_NE(body.find("The league's minimum salary remains at $170,000.\r\n"), std::string::npos);
    EXPECT_NE(body.find("new scout as soon as possible.\r\n\r\nDuring"), std::string::npos);
    EXPECT_EQ(Count(body, "head coach"), 0);
    // The scout flag also adds "(you do)" to the change sentence, while no head coach paragraph
    // appears.
    EXPECT_NE(body.find("feel you need a change (you do).\r\n"), std::string::npos);

    // Each year's news appears in its year only, once.
    for (int year : {2019, 2020, 2021, 2038, 2039, 2040}) {
        news.newYear = year;
        body = NewSeasonBody(news);
        EXPECT_EQ(Count(body, "Virtual Stadium"), year == 2020 ? 1 : 0) << year;
        EXPECT_EQ(Count(body, "imperceptable amounts of chromium"), year == 2039 ? 1 : 0) << year;
    }
}

TEST(RollOverMessageTest, JoiningTeamsAndTheLossLimit) {
    // The loss limit rises by one per joining team from 2 and stops at 5 in these cases. A single
    // team takes the singular "team".
    const struct {
        int joined;
        const char* count;
        const char* limit;
    } cases[] = {
        {1, "by 1 team this season.\r\n\r\nPlease welcome the following team:\r\n", "more than 2 players"},
        {2, "by 2 teams this season.\r\n\r\nPlease welcome the following teams:\r\n", "more than 3 players"},
        {3, "by 3 teams", "more than 4 players"},
        {5, "by 5 teams", "more than 5 players"},
    };
    for (const auto& c : cases) {
        NewSeasonNews news = Ordinary();
        // The expansion stage makes the closing line offer the expansion draft instead of free
        // agency.
        news.stage = kStageOffSeasonExpansion;
        // Names are pushed from the highest number down. Finding Town<joined> right after the
        // blank line shows the list keeps the pushed order.
        for (int i = c.joined; i >= 1; --i) news.joiningTeams.push_back("Town" + std::to_string(i) + " Nick");
        const std::string body = NewSeasonBody(news);
        EXPECT_NE(body.find(c.count), std::string::npos) << c.joined;
        EXPECT_NE(body.find(std::string("You will not lose ") + c.limit + " in the draft.\r\n\r\n"),
                  std::string::npos);
        EXPECT_NE(body.find("\r\n\r\n  Town" + std::to_string(c.joined) + " Nick\r\n"), std::string::npos);
        EXPECT_TRUE(body.ends_with("may begin\r\nthe expansion draft at any time.\r\n"));
    }
}

TEST(RollOverMessageTest, ClosingLevels) {
    NewSeasonNews news = Ordinary();
    // Level 1 inserts the labor warning after the welcome and keeps the rest, the cap paragraph
    // included.
    news.closingLevel = 1;
    std::string body = NewSeasonBody(news);
    EXPECT_EQ(rollover::NewSeasonSubject(1), "Last Season");
    EXPECT_NE(body.find("season.\r\n\r\nSerious labor problems loom on the Turfwright\r\nhorizon.\r\n"),
              std::string::npos);
    EXPECT_NE(body.find("shoot for the stars.\r\n\r\nThe salary cap"), std::string::npos);

    // Level 2 replaces the whole body: it starts with the closing notice, ends with a blank line,
    // and has no welcome.
    news.closingLevel = 2;
    body = NewSeasonBody(news);
    EXPECT_EQ(rollover::NewSeasonSubject(2), "League Closed");
    EXPECT_EQ(body.rfind("Sadly, the labor problems that plagued Turfwright\r\n", 0), 0u);
    EXPECT_TRUE(body.ends_with("league as soon as possible.\r\n\r\n"));
    EXPECT_EQ(Count(body, "Welcome"), 0);
}

}  // namespace
