// The number texts the league tables share.
#include "shared/TableTexts.h"

#include <cstdlib>

namespace tables {

std::string ThousandthsText(int value) {
    std::string text = value > 999 ? "1." : ".";
    // The digits are written one by one so the remainder always shows three of them; abs keeps a
    // negative remainder's digits positive.
    const int rest = std::abs(value % 1000);
    text += static_cast<char>('0' + rest / 100);
    text += static_cast<char>('0' + rest / 10 % 10);
    text += static_cast<char>('0' + rest % 10);
    return text;
}

std::string TenthsText(int value) {
    std::string text = value < 0 ? "-" : "";
    // Widening before llabs lets the most negative int be negated.
    const long long magnitude = std::llabs(static_cast<long long>(value));
    text += std::to_string(magnitude / 10) + "." + std::to_string(magnitude % 10);
    return text;
}

std::string MarginText(int value) {
    return (value > 0 ? "+" : "") + std::to_string(value);
}

std::string RecordText(int wins, int losses, int ties) {
    return std::to_string(wins) + "-" + std::to_string(losses) + "-" + std::to_string(ties);
}

std::string CrowdText(int hundreds) {
    // abs keeps a negative value's last digit unsigned; 5 gives "0", ",", "5", "00".
    return std::to_string(hundreds / 10) + "," + std::to_string(std::abs(hundreds % 10)) + "00";
}

}  // namespace tables
