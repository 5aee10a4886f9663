// Number texts, column set-up, team texts and the card's page for the player books.
#include "shared/BookTexts.h"

#include <cstdlib>
#include <string_view>

#include "league/LeagueLogic.h"
#include "shell/lviewex.h"

namespace books {

namespace {

// Precondition: scale is 10 to the power digits, so the remainder never has more than `digits`
// digits. Worked: 7 with scale 100 and 2 digits gives integer part "0", remainder "7" padded to
// "07", so "0.07".
std::string FixedPoint(long long value, long long scale, int digits) {
    const bool negative = value < 0;
    // Negating in unsigned arithmetic is defined even for the most negative long long, whose
    // magnitude a signed negation could not hold.
    const unsigned long long magnitude =
        negative ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    std::string fraction = std::to_string(magnitude % static_cast<unsigned long long>(scale));
    fraction.insert(0, static_cast<std::size_t>(digits) - fraction.size(), '0');
    return (negative ? "-" : "") + std::to_string(magnitude / static_cast<unsigned long long>(scale)) + "." +
           fraction;
}

}  // namespace

std::string TenthsText(long long tenths) {
    return FixedPoint(tenths, 10, 1);
}

std::string HundredthsText(long long hundredths) {
    return FixedPoint(hundredths, 100, 2);
}

std::string GroupedText(long long value) {
    // Commas go in from the right end leftwards, so each insert leaves the earlier positions
    // valid: 1234567 takes a comma at 4, then at 1, giving "1,234,567". The sign is put in front
    // only after grouping.
    std::string digits = std::to_string(value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                                  : static_cast<unsigned long long>(value));
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return value < 0 ? "-" + digits : digits;
}

void InsertColumns(CListViewEx& list, const CLeagueLogic& logic, std::initializer_list<ColumnSpec> columns,
                   int total, int scrollBarFlag) {
    // The client rectangle is read once; each column is appended at the current column count, so
    // the new columns follow any already there in list order.
    const ui::Rect client = list->GetClientRect();
    for (const ColumnSpec& c : columns)
        list->InsertColumn(list->GetColumnCount(), c.heading, c.format,
                           logic.ColumnWidth(c.part, total, client, scrollBarFlag));
}

const std::string& TeamTextOr(const TeamTexts& texts, int team, int teamCount, const std::string& outside) {
    // Both bounds are checked, so a team count above the array's size still cannot index past it.
    // The result refers into `texts` or `outside`, which must outlive it.
    if (team < 0 || team >= teamCount || team >= kMaxTeams) return outside;
    return texts[static_cast<std::size_t>(team)];
}

int CardStatPage(int position) {
    switch (position) {
        case kPosQB:
            return 0;
        case kPosRB:
        case kPosFB:
        case kPosTE:
        case kPosWR:
            return 1;
        case kPosC:
        case kPosG:
        case kPosT:
            return 2;
        case kPosP:
        case kPosK:
            return 4;
        // Defenders and any other code, position 0 included, get the defense page.
        default:
            return 3;
    }
}

}  // namespace books
