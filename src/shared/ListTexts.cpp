// Shared list texts: money, seats, team labels, cut player names and player row icons.
#include "shared/ListTexts.h"

#include <algorithm>

#include "league/TeamLabels.h"

namespace texts {

std::string DollarText(std::int64_t dollars) {
    // The magnitude is taken in unsigned arithmetic so the most negative value still has one.
    const bool negative = dollars < 0;
    std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(dollars) : static_cast<std::uint64_t>(dollars);
    std::string digits = std::to_string(magnitude);
    std::string grouped;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A comma goes before digit i when the digits left from i on are a multiple of three: for
        // "2745" (4 digits) only i = 1 leaves 3, giving "2,745".
        if (i > 0 && (n - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    std::string text = negative ? "-$" : "$";
    text += grouped;
    return text;
}

std::string MoneyText(std::int64_t units) {
    return DollarText(units * 10000);
}

std::string SeatText(int hundreds) {
    std::string text;
    // The thousands part and its comma appear only from 10 hundreds on: 652 gives "65", ",", "2",
    // "00".
    if (hundreds > 9) {
        text += std::to_string(hundreds / 10);
        text += ',';
    }
    text += std::to_string(hundreds % 10);
    // Zero gets no "00", so it reads "0" rather than "000".
    if (hundreds > 0) text += "00";
    return text;
}

std::string TeamListLabel(int team, int teamCount, const std::string* cities, const std::string* nicknames,
                          int humanTeam, bool markHuman) {
    std::string label;
    if (markHuman && team == humanTeam) label += "**";
    label += CityLabel(team, teamCount, cities, nicknames);
    return label;
}

std::string PlayerListName(std::string_view last, std::string_view first, int limit) {
    // A negative limit counts as 0. When the last name is at most half the limit nothing is cut,
    // even if the two together are longer.
    const std::size_t cap = static_cast<std::size_t>(std::max(limit, 0));
    if (last.size() + first.size() > cap && last.size() > cap / 2) {
        first = first.substr(0, cap / 2);
        last = last.substr(0, cap - first.size());
    }
    std::string name(last);
    name += ", ";
    name += first;
    return name;
}

std::string PlayerFullName(std::string_view first, std::string_view last) {
    std::string name(first);
    name += ' ';
    name += last;
    return name;
}

int PlayerRowIcon(const PlayerRecord& p) {
    const int position = p[pl::kPosition];
    const int status = p[pl::kContractStatus];
    int icon = position;
    if (status == kContractExpired) icon = p[pl::kExperience] > 4 ? position + 15 : position + 69;
    if (status == kContractFranchise) icon = position + 30;
    // marked picks the plain (0), out-of-contract (2) or franchise (4) form of the roster-status
    // icons; suspensions use half of it, so 67, 68 or 69.
    const int marked = status == kContractExpired ? 2 : (status == kContractFranchise ? 4 : 0);
    // The roster status overrides the contract icon: an out-of-contract veteran quarterback gets
    // 16 but 48 on injured reserve. An injured active player loses his contract marks.
    switch (p[pl::kRosterStatus]) {
        case kRosterInjuredReserve:
            icon = 46 + marked;
            break;
        case kRosterInactive:
            icon = 47 + marked;
            break;
        case kRosterSuspended:
            icon = 67 + marked / 2;
            break;
        case kRosterActive:
            if (p[pl::kInjuryWeeks] > 0) icon = position + 51;
            break;
        default:
            break;
    }
    return icon;
}

}  // namespace texts
