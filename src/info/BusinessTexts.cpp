// Texts of the franchise-business dialogs.
#include "info/BusinessTexts.h"

#include <algorithm>

#include "shared/ListTexts.h"

namespace texts {

std::string AmountText(std::int64_t units) {
    if (units >= 0) return MoneyText(units);
    return "(" + MoneyText(-units) + ")";
}

std::string ChangeText(std::int64_t c, std::int64_t p) {
    // Equal figures get "+ ".
    std::string text = c < p ? "- " : "+ ";
    std::int64_t d = c > p ? c - p : p - c;
    // A change across zero shows 0%: p = -50, c = 30 gives "+ 0%"; p = 200, c = 150 gives "- 25%"
    // (50 x 100 / 200).
    if ((c > 0 && p < 0) || (c < 0 && p > 0)) d = 0;
    const std::int64_t base = p < 0 ? -p : p;
    text += std::to_string(base == 0 ? 0 : d * 100 / base);
    text += '%';
    return text;
}

std::string TicketPriceText(int dollars) {
    return DollarText(dollars);
}

std::string HundredsPriceText(int hundreds) {
    return "$" + SeatText(hundreds);
}

std::string BoxPriceText(int thousands) {
    // The ",000" suffix is added only above zero, so 0 reads "$0".
    return DollarText(thousands) + (thousands > 0 ? ",000" : "");
}

std::string MillionText(int millions) {
    return DollarText(millions) + (millions > 0 ? ",000,000" : "");
}

TypedNumber ReadTypedNumber(std::string_view text) {
    TypedNumber n;
    // Characters after the 19th are ignored.
    text = text.substr(0, std::min<std::size_t>(text.size(), 19));
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '$') {
            if (i != 0) {
                n.fault = TypedNumber::Fault::DollarNotFirst;
                return n;
            }
        } else if (c == ',') {
            continue;
        } else if (c >= '0' && c <= '9') {
            ++n.digits;
            // The running value is capped at kTooLarge, so the next multiply by 10 cannot overflow
            // 64 bits.
            n.value = std::min(n.value * 10 + (c - '0'), kTooLarge);
        } else {
            n.fault = TypedNumber::Fault::BadCharacter;
            return n;
        }
    }
    // The millions: the value without its last six digits; a saturated value stays saturated.
    n.dropped = n.value >= kTooLarge ? kTooLarge : n.value / 1'000'000;
    return n;
}

}  // namespace texts
