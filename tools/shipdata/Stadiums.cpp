// The shipped stadiums, derived from data/stadiums.txt.
#include "tools/shipdata/Stadiums.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "league/MainClass.h"
#include "tools/shipdata/Variation.h"

namespace shipdata {

namespace {

// One field per StadiumSource member, in the order slot, city, type, opened, capacity, market,
// fans.
constexpr int kFields = 7;
constexpr int kModernEraStart = 1955;  // boxes grow with every year a stadium opened after this
constexpr int kClubSeatEra = 1985;     // stadiums from here on were built with club seats
constexpr int kOlderClubSeatEra = 1970;
constexpr int kSeatLicenceEra = 1993;  // the newest stadiums sold seat licences

// Strips spaces, tabs and carriage returns, so CRLF text and padding around each '|' never reach
// the field checks.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Accepts only one to six decimal digits, so signs and empty fields are rejected and std::stoi
// never sees a value above 999999.
int Number(std::string_view field, int line) {
    if (field.empty() || field.size() > 6 ||
        !std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; }))
        throw std::runtime_error("stadiums line " + std::to_string(line) + ": '" + std::string(field) +
                                 "' is not a number");
    return std::stoi(std::string(field));
}

// Both bounds are included.
void Within(int value, int lo, int hi, const char* what, int line) {
    if (value < lo || value > hi)
        throw std::runtime_error("stadiums line " + std::to_string(line) + ": " + what + " must be " +
                                 std::to_string(lo) + ".." + std::to_string(hi));
}

// Halves round up: 2.5 becomes 3, and -2.5 becomes -2.
int Round(double v) {
    return static_cast<int>(std::floor(v + 0.5));
}

StadiumRecord Derive(const StadiumSource& src, int firstSeason) {
    // Seeding by slot gives each slot the same record on every run. The fixed order of the
    // var.Range calls below decides which draw each field gets, so adding or moving a draw changes
    // every later field of that record.
    Variation var(0x57AD'0000ull + static_cast<std::uint64_t>(src.slot) * 104729u);
    // Value-initialisation zeroes every field, so fields not assigned below, such as the plan
    // fields, start at 0.
    StadiumRecord s{};
    const int age = firstSeason - src.opened;
    // For example, a stadium opened in 1990 with a 2000 first season has era 35, so with market 3
    // it gets 20 + 105 + 24 = 149 boxes, plus or minus 8. Stadiums opened before 1955 get era 0.
    const int era = std::clamp(src.opened - kModernEraStart, 0, firstSeason - kModernEraStart);

    s[sd::kType] = src.type;
    s[sd::kYearOpened] = src.opened;
    s[sd::kCapacity] = src.capacity;
    s[sd::kLuxuryBoxes] = 20 + 3 * era + 8 * src.market + var.Range(-8, 8);
    s[sd::kClubSeats] = src.opened >= kClubSeatEra        ? 25 + 6 * src.market + var.Range(-5, 8)
                        : src.opened >= kOlderClubSeatEra ? var.Range(5, 20)
                                                          : 0;
    s[sd::kVrBoxes] = 0;  // nobody has built one yet

    s[sd::kFanLoyalty] = 40 + 9 * src.fans + var.Range(-4, 4);
    // For example, age 30 gives 8 + 18 = 26 before the random term, and the result is clamped to
    // 0..85.
    s[sd::kPublicSupport] = std::clamp(8 + age * 6 / 10 + var.Range(-5, 10), 0, 85);
    s[sd::kPlanSupport] = 0;
    s[sd::kCompetition] = 14 + 12 * src.market + var.Range(-6, 6);
    s[sd::kCostFactor] = 12 + 3 * src.market + var.Range(-1, 2);
    s[sd::kFamilyIncome] = std::clamp(440 + 50 * src.market + var.Range(-30, 30), 400, 999);

    // Seat prices aim at a price index (attendance rule) the market bears: loyal fans bear more.
    const int targetIndex = 85 + 4 * src.fans + var.Range(-6, 6);
    // For example, index 100 and cost factor 20 give a base of 50. The four section prices are
    // then 31, 43 (rounded from 42.5), 60 and 78, and none goes below 5.
    const double base = targetIndex * 2.5 * s[sd::kCostFactor] / 100.0;
    static constexpr std::array<double, 4> kSectionFactor{0.62, 0.85, 1.2, 1.55};  // upper deck .. sidelines
    // Fills the four consecutive record slots from sd::kPriceUpperDeck on, in the order of
    // kSectionFactor.
    for (int i = 0; i < 4; ++i)
        s[static_cast<std::size_t>(sd::kPriceUpperDeck + i)] =
            std::max(5, Round(base * kSectionFactor[static_cast<std::size_t>(i)]));
    s[sd::kPriceClubSeat] = s[sd::kClubSeats] > 0 ? 12 + 5 * src.market + var.Range(-2, 3) : 0;
    // Box prices stay below the attendance rule's box price index of 500 (price x 100 / (cost factor + 1)),
    // above which boxes go unsold.
    s[sd::kPriceLuxuryBox] = s[sd::kLuxuryBoxes] > 0 ? (s[sd::kCostFactor] + 1) * var.Range(40, 49) / 10 : 0;
    s[sd::kPriceVrBox] = 0;
    s[sd::kSeatLicence] = src.opened >= kSeatLicenceEra ? 5 + 4 * src.market + var.Range(0, 5) : 0;

    // Plan fields 20-28 stay 0: no stadium project is under way when a league begins.
    s[sd::kLastAttendance] =
        std::min(src.capacity, src.capacity * (80 + 3 * src.fans + var.Range(-3, 3)) / 100);
    return s;
}

}  // namespace

// Line numbers count skipped lines too, so each error names the line as it stands in the text.
std::vector<StadiumSource> ParseStadiumText(std::string_view text) {
    std::vector<StadiumSource> out;
    int lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = Trim(text.substr(0, end));
        // The last line needs no newline. A trailing newline leaves the text empty, so it adds no
        // extra line.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++lineNumber;
        if (line.empty() || line.front() == '#') continue;

        std::vector<std::string_view> f;
        // A line with k bars yields k + 1 fields. Empty fields are kept and fail in Number, except
        // the city field.
        for (std::size_t start = 0;;) {
            const std::size_t bar = line.find('|', start);
            f.push_back(Trim(line.substr(start, bar == std::string_view::npos ? bar : bar - start)));
            if (bar == std::string_view::npos) break;
            start = bar + 1;
        }
        if (f.size() != kFields)
            throw std::runtime_error("stadiums line " + std::to_string(lineNumber) +
                                     ": expected 7 fields separated by '|'");
        StadiumSource s;
        s.slot = Number(f[0], lineNumber);
        // Slots must equal the count parsed so far, so the first slot is 0 and any gap or
        // duplicate throws.
        if (s.slot != static_cast<int>(out.size()))
            throw std::runtime_error("stadiums line " + std::to_string(lineNumber) +
                                     ": slots must run 0, 1, 2, ...");
        s.city = std::string(f[1]);
        s.type = Number(f[2], lineNumber);
        s.opened = Number(f[3], lineNumber);
        s.capacity = Number(f[4], lineNumber);
        s.market = Number(f[5], lineNumber);
        s.fans = Number(f[6], lineNumber);
        Within(s.type, 1, 3, "the type", lineNumber);
        Within(s.capacity, 400, 1000, "the capacity", lineNumber);
        Within(s.market, kScaleMin, kScaleMax, "the market", lineNumber);
        Within(s.fans, kScaleMin, kScaleMax, "the fans", lineNumber);
        out.push_back(s);
    }
    return out;
}

// Appends each slot's record contiguously in the order of sources, which the parser has already
// checked to be slot order.
std::vector<int> BuildStadiums(const std::vector<StadiumSource>& sources, int firstSeason) {
    if (sources.size() != static_cast<std::size_t>(kMaxTeams))
        throw std::runtime_error("the stadium table must hold 42 slots, not " +
                                 std::to_string(sources.size()));
    std::vector<int> words;
    for (const StadiumSource& src : sources) {
        // A later opening would make the age negative and the era clamp's upper bound fall below
        // its lower bound.
        if (src.opened > firstSeason)
            throw std::runtime_error("slot " + std::to_string(src.slot) +
                                     ": the stadium opens after the first season");
        const StadiumRecord s = Derive(src, firstSeason);
        words.insert(words.end(), s.begin(), s.end());
    }
    return words;
}

}  // namespace shipdata
