// The new season's message of the year-end rollover and the way it writes money.
#include <span>
#include <string_view>

#include "season/RollOver.h"

namespace rollover {

namespace {

// The text's lines; each ends with CR LF and an empty string is an empty line.
class Lines {
public:
    // Appends the line and its CR LF and returns the same object, so calls chain: lines("a")("")
    // writes "a" and then an empty line.
    Lines& operator()(std::string_view line) {
        text_ += line;
        text_ += "\r\n";
        return *this;
    }
    // Writes each string of the span as its own line, in order. An empty string in the span gives
    // an empty line.
    Lines& Block(std::span<const std::string_view> lines) {
        for (std::string_view line : lines) (*this)(line);
        return *this;
    }
    // Moves the text out rather than copying it, so it is meant as the last call on a Lines
    // object; later lines would start from a moved-from string.
    std::string Done() { return std::move(text_); }

private:
    std::string text_;
};

// Like the other blocks here, this one ends with an empty string, so the paragraph after it is set
// off by a blank line.
constexpr std::string_view kLeagueClosed[] = {
    "Sadly, the labor problems that plagued Turfwright",
    "the past few seasons have turned",
    "into a full-fledged strike.",
    "",
    "The players are entrenched. They want 80% of the",
    "television contract or they'll make good on their",
    "threat to start a professional golf league.",
    "",
    "Your fellow owners are equally entrenched. They've",
    "been stockpiling profits for decades, and don't see",
    "any reason to operate the league without being able",
    "to add to the stockpile.",
    "",
    "There's no compromise possible. Both sides want",
    "a larger slice of the pie than even Quarnley",
    "could have consumed before the big anti-trust",
    "Vorquell breakup.",
    "",
    "The league has shut down. We hope you enjoyed the",
    "experience of running a franchise and begin a new",
    "league as soon as possible.",
    "",
};

constexpr std::string_view kLaborWarning[] = {
    "Serious labor problems loom on the Turfwright",
    "horizon.",
    "",
    "The players want a higher percentage of league revenues.",
    "The owners are unwilling to listen. There's talk of",
    "shutting down the league permanently.",
    "",
    "We urge you to take these rumors seriously. This is most",
    "likely the last season for this league.",
    "",
    "So, trade all your draft picks and shoot for the stars.",
    "",
};

// The virtual-box notice appears only in the season whose new year equals this value.
constexpr int kVirtualBoxesYear = 2020;
constexpr std::string_view kVirtualBoxes[] = {
    "One of your competitors is designing a new stadium",
    "featuring the latest luxury technology, Virtual Stadium",
    "Boxes. Each box holds about 40 people, who are equipped",
    "with special head sets that allow them to experience the",
    "game through the eyes, ears and even the nose of any",
    "player on the field.",
    "",
    "The technology, designed by Velmora Software, is",
    "ridiculously expensive, but your competitor sold",
    "all of its available boxes within days at more than",
    "twice the price of conventional luxury boxes.",
    "",
    "You can add these boxes to new stadium construction,",
    "but not to an existing stadium because of the extensive",
    "wiring that's required underground. These VR Boxes",
    "will no doubt fuel the next major push for new stadium",
    "construction.",
    "",
};

// The grass notice appears only in the season whose new year equals this value.
constexpr int kNewGrassYear = 2039;
constexpr std::string_view kNewGrass[] = {
    "A small biotech company in rural Pennsylvania, Sparkle",
    "Pharmaceutical, has come up with a revolutionary new",
    "technology called Devidar OvuDadar. This grass breathes",
    "air rather than absorbing sunlight, and thus grows just",
    "as well indoors as it does outdoors. It also changes",
    "color based on almost imperceptable amounts of chromium",
    "in the air. This can be controlled, and is very popular",
    "with young football fans.",
    "",
    "It requires a different type of stadium base than what's",
    "prevalent today, however, so it can only be added to new",
    "stadium construction. It's a little more expensive, but",
    "it should pay for itself quickly because of its popularity.",
    "",
};

constexpr std::string_view kFranchisePlayer[] = {
    "You may also designate a franchise player, if desired. The",
    "franchise player is an unrestricted free agent who is",
    "automatically signed to a one-year contract at the average",
    "salary of the top five players at his position in the league.",
    "",
};

// The most players a team can lose to an expansion draft of one, two, three or more new teams.
int ExpansionLossLimit(int joined) {
    // One, two or three joining teams give a limit of 2, 3 or 4 players. Four or more give 5.
    return joined >= 4 ? 5 : joined + 1;
}

}  // namespace

std::string MessageMoneyText(int units) {
    std::string text = "$";
    if (units == 0) return text + "0";
    // The part above 100 units is whole millions, written before the comma. For example, 1200
    // gives "$12," and 37 gives no millions at all, so the result is "$370,000".
    if (units / 100 > 0) text += std::to_string(units / 100) + ",";
    // When there are millions, the remainder must take two digits. Without the pad, 1205 would
    // read "$12,50,000" instead of "$12,050,000".
    if (units / 100 > 0 && units % 100 < 10) text += "0";
    text += std::to_string(units % 100) + "0,000";
    return text;
}

std::string NewSeasonSubject(int closingLevel) {
    switch (closingLevel) {
        case 0:
            return "New Season";
        case 1:
            return "Last Season";
        // Every level other than 0 and 1 is treated as closed, which matches NewSeasonBody's own
        // test of closingLevel >= 2.
        default:
            return "League Closed";
    }
}

std::string NewSeasonBody(const NewSeasonNews& news) {
    Lines lines;
    // A closed league gets only the strike text. No welcome, money or staff lines follow.
    if (news.closingLevel >= 2) return lines.Block(kLeagueClosed).Done();

    lines("Welcome to the " + std::to_string(news.newYear) + " season.")("");
    const int joined = static_cast<int>(news.joiningTeams.size());
    if (joined > 0) {
        // A single joining team takes the singular: "1 team", "Please welcome the following
        // team:".
        const std::string plural = joined == 1 ? "" : "s";
        lines("The league is expanding by " + std::to_string(joined) + " team" + plural +
              " this season.")("");
        lines("Please welcome the following team" + plural + ":")("");
        for (const std::string& team : news.joiningTeams) lines("  " + team);
        lines("")("There will be an expansion draft prior to the free");
        lines("signing period. You must expose ten players to that draft.");
        lines("You will not lose more than " + std::to_string(ExpansionLossLimit(joined)) +
              " players in the draft.");
        lines("");
    }
    // Only level 1 warns. Level 0 gives no labor text, and level 2 has already returned.
    if (news.closingLevel == 1) lines.Block(kLaborWarning);
    if (news.newYear == kVirtualBoxesYear) lines.Block(kVirtualBoxes);
    if (news.newYear == kNewGrassYear) lines.Block(kNewGrass);
    // tvContractYears is nonzero only in a year when a new contract was drawn, so the announcement
    // appears in that year alone.
    if (news.tvContractYears > 0)
        lines("We've signed a new " + std::to_string(news.tvContractYears) +
              "-year television contract!")("");
    // The cap figures are kept in $100,000, so they are multiplied by 10 to reach the $10,000
    // units that MessageMoneyText takes. A rise of 36 becomes 360 and reads "$3,600,000".
    lines("The salary cap has risen " + MessageMoneyText(news.capRise * 10) + " to " +
          MessageMoneyText(news.newCap * 10) + ".")("");
    // The minimum salary is already in $10,000, so it is passed as it is. A rise of 0 gives the
    // "remains at" wording instead.
    if (news.minRise >= 1)
        lines("The league's minimum salary has risen " + MessageMoneyText(news.minRise) + " to " +
              MessageMoneyText(news.newMin) + ".")("");
    else
        lines("The league's minimum salary remains at " + MessageMoneyText(news.newMin) + ".")("");
    if (news.headCoachShouldRetire) {
        constexpr std::string_view kCoach[] = {"Your team's head coach should retire. His performance is",
                                               "affecting player development. You need to hire a new",
                                               "coach as soon as possible.", ""};
        lines.Block(kCoach);
    }
    if (news.leadScoutShouldRetire) {
        constexpr std::string_view kScout[] = {"Your team's lead scout should retire. His performance is",
                                               "making player evaluation impossible. You need to hire a",
                                               "new scout as soon as possible.", ""};
        lines.Block(kScout);
    }
    // Either retirement flag means the staff line gets " (you do)".
    const bool change = news.headCoachShouldRetire || news.leadScoutShouldRetire;
    constexpr std::string_view kStadiumAndStaff[] = {
        "During this time of the year, you need to concentrate on",
        "your stadium plan. Contruct a new plan for construction or",
        "renovation, if needed. Set ticket prices.", "",
        "This is also the time to hire coaches and scouts, if you"};
    // The block's last line has no empty string after it because its sentence is finished by the
    // line written next.
    lines.Block(kStadiumAndStaff);
    lines(std::string("feel you need a change") + (change ? " (you do)" : "") + ".")("");
    lines.Block(kFranchisePlayer);
    lines("When you're done with these optional tasks, you may begin");
    // The stage the rollover leaves behind picks the closing task: teams that join set the
    // expansion stage, and with it the expansion draft. Any other stage points the GM to free
    // agent signing.
    lines(news.stage == kStageOffSeasonExpansion ? "the expansion draft at any time."
                                                 : "the free agent signing period at any time.");
    return lines.Done();
}

}  // namespace rollover
