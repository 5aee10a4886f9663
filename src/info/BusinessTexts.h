// Texts of the franchise-business dialogs: amounts with the loss form, year-on-year changes, ticket
// and box prices, amounts in millions, and the parsing of what the GM types into a price or figure box.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace texts {

// An amount in units of $10,000 as money; below zero in the loss form "($123,450,000)".
std::string AmountText(std::int64_t units);

// The change from p (the season before) to c: "+ 12%" or "- 5%". The sign is "- " when c < p; the
// percentage is |c - p| x 100 / |p| (0 when p is 0, and 0 when one figure is above zero and the other
// below).
std::string ChangeText(std::int64_t c, std::int64_t p);

// A seat ticket in dollars: "$45", "$1,005".
std::string TicketPriceText(int dollars);
// A seat licence or a club seat in $100: "$2,500", "$500", "$0".
std::string HundredsPriceText(int hundreds);
// A luxury or VR box in $1,000: "$150,000", "$1,500,000", "$0".
std::string BoxPriceText(int thousands);
// An amount in $1,000,000: "$25,000,000", "$1,250,000,000", "$0".
std::string MillionText(int millions);

// What a price or figure box holds, read character by character: a "$" only as the first character,
// "," skipped, digits collected. At most the first 19 characters count. The number saturates at
// kTooLarge, so that a string of many digits counts as excessive rather than wrapping round.
struct TypedNumber {
    enum class Fault { None, DollarNotFirst, BadCharacter };
    Fault fault = Fault::None;
    std::int64_t value = 0;    // 0 when no digit was typed
    int digits = 0;            // digits collected
    std::int64_t dropped = 0;  // the value without its last six digits (0 with fewer than seven)
};
inline constexpr std::int64_t kTooLarge = 1'000'000'000'000LL;
TypedNumber ReadTypedNumber(std::string_view text);

}  // namespace texts
