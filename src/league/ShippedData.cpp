// Checks of the shipped player base, game plans, stadiums and schedules.
#include "league/ShippedData.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <numeric>
#include <set>

#include "league/Encoding.h"
#include "league/PlayerTables.h"
#include "league/ShippedReaders.h"

namespace shipped {

namespace {

// A broken file could yield thousands of problems; the first ones say enough.
constexpr std::size_t kMaxProblems = 40;

// Collects problem texts, keeping at most kMaxProblems and counting the rest. Done adds one
// summary line for the dropped ones and moves the list out, so it is called once, last.
class ProblemList {
public:
    void Add(std::string text) {
        if (items_.size() < kMaxProblems)
            items_.push_back(std::move(text));
        else
            ++dropped_;
    }
    // Each item goes through Add, so the cap applies to the merged list. A nested list's own "...
    // and N more" line counts as one item here.
    void Append(const Problems& more, const std::string& prefix = {}) {
        for (const std::string& p : more) Add(prefix + p);
    }
    Problems Done() {
        if (dropped_ > 0) items_.push_back("... and " + std::to_string(dropped_) + " more problems");
        return std::move(items_);
    }

private:
    Problems items_;
    // The number of problems Add turned away once the list was full.
    std::size_t dropped_ = 0;
};

std::string Str(int v) {
    return std::to_string(v);
}

// Both bounds are included. For example, value 101 with 0..100 reads "X is 101, outside 0..100".
void CheckRange(ProblemList& out, std::string_view what, int value, int lo, int hi) {
    if (value < lo || value > hi)
        out.Add(std::string(what) + " is " + Str(value) + ", outside " + Str(lo) + ".." + Str(hi));
}

// Uses the span's unchecked operator[], so every caller checks the record size before indexing.
int At(std::span<const int> record, int field) {
    return record[static_cast<std::size_t>(field)];
}

constexpr int kDivisionsPerConference = 3;
// Divisions 0-2 are conference 0 and divisions 3-5 are conference 1.
int ConferenceOf(int division) {
    return division / kDivisionsPerConference;
}

}  // namespace

// For example, 28 teams gives "sch28.gdt".
std::string TemplateFileName(int teams) {
    return "sch" + std::to_string(teams) + ".gdt";
}

// The header is kHeaderBytes bytes: the magic, cut at the header size if it is longer, followed by
// zero bytes. Each word follows as its low byte, then its high byte.
std::vector<std::uint8_t> EncodeWordFile(std::string_view magic, std::span<const int> words) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(kHeaderBytes + 2 * words.size());
    for (int i = 0; i < kHeaderBytes; ++i)
        bytes.push_back(i < static_cast<int>(magic.size())
                            ? static_cast<std::uint8_t>(magic[static_cast<std::size_t>(i)])
                            : 0);
    for (int w : words) {
        Int16Bytes b = EncodeInt16(w);
        bytes.push_back(b.low);
        bytes.push_back(b.high);
    }
    return bytes;
}

// Only the magic's own bytes are compared, so any header padding after it is not checked. The size
// must then match exactly. words is resized and filled only when both checks pass; on a problem it
// is left as it was.
Problems DecodeWordFile(Bytes bytes, std::string_view magic, std::size_t wordCount, std::vector<int>& words) {
    Problems problems;
    if (bytes.size() < static_cast<std::size_t>(kHeaderBytes) ||
        !std::equal(magic.begin(), magic.end(), bytes.begin())) {
        problems.push_back("the magic is not \"" + std::string(magic) + "\"");
        return problems;
    }
    // For example, 10 words need kHeaderBytes + 20 bytes; a byte more or less is reported and
    // nothing is decoded.
    const std::size_t expected = kHeaderBytes + 2 * wordCount;
    if (bytes.size() != expected) {
        problems.push_back("the file has " + std::to_string(bytes.size()) + " bytes, not " +
                           std::to_string(expected));
        return problems;
    }
    words.resize(wordCount);
    for (std::size_t i = 0; i < wordCount; ++i)
        words[i] = DecodeInt16(bytes[kHeaderBytes + 2 * i], bytes[kHeaderBytes + 2 * i + 1]);
    return problems;
}

// ---- game plans ---------------------------------------------------------------------------------

Problems CheckGamePlan(std::span<const int> plan) {
    ProblemList out;
    // A plan of the wrong size stops at once, because every later check indexes fixed fields of
    // the plan.
    if (plan.size() != static_cast<std::size_t>(kGamePlanInts)) {
        out.Add("the plan has " + std::to_string(plan.size()) + " ints, not 34");
        return out.Done();
    }
    static constexpr const char* kBands[] = {"1-2", "3-7", "8-10", "11+"};
    for (int down = 1; down <= 4; ++down) {
        for (int band = 0; band < 4; ++band) {
            // The run shares form 16 ints, four per down with the bands in order. For example,
            // down 3, band 2 ("8-10") reads kRunPercent + 10.
            const int v = At(plan, gp::kRunPercent + 4 * (down - 1) + band);
            CheckRange(out, "the run share on down " + Str(down) + " with " + kBands[band] + " to go", v,
                       kPlanValueMin, kPlanValueMax);
            // The run share may stay level or fall as the distance to go grows; each band is
            // compared only with the one just shorter.
            if (band > 0) {
                const int shorter = At(plan, gp::kRunPercent + 4 * (down - 1) + band - 1);
                if (v > shorter)
                    out.Add("on down " + Str(down) + " the run share rises from " + Str(shorter) + " (" +
                            kBands[band - 1] + " to go) to " + Str(v) + " (" + kBands[band] + " to go)");
            }
        }
    }
    CheckRange(out, "the willingness to go for it on fourth down", At(plan, gp::kFourthDownWillingness),
               kPlanValueMin, kPlanValueMax);
    CheckRange(out, "the willingness to run inside the 20", At(plan, gp::kRedZoneRunWillingness),
               kPlanValueMin, kPlanValueMax);

    // Each slot must be 1..maxShare and the slots must add up to kMixTotal. A slot out of range
    // still counts in the total.
    auto checkMix = [&](std::string_view name, int first, int count, int maxShare) {
        int total = 0;
        for (int i = 0; i < count; ++i) {
            const int v = At(plan, first + i);
            CheckRange(out, std::string(name) + " share " + Str(i + 1), v, 1, maxShare);
            total += v;
        }
        if (total != kMixTotal) out.Add(std::string(name) + " sums to " + Str(total) + ", not 100");
    };
    checkMix("the pass mix", gp::kPassMix, kPassMixSlots, kPassShareMax);
    checkMix("the run mix", gp::kRunMix, kRunMixSlots, kRunShareMax);

    static constexpr const char* kWeights[] = {"general", "offensive", "defensive", "kicking-play"};
    // The four penalty weights are consecutive ints starting at gp::kPenaltyGeneral.
    for (int i = 0; i < 4; ++i)
        CheckRange(out, std::string("the ") + kWeights[i] + " penalty weight",
                   At(plan, gp::kPenaltyGeneral + i), kPenaltyWeightMin, kPenaltyWeightMax);
    return out.Done();
}

// The file is kMaxTeams plans back to back, one per team slot. Each slot's problems carry its
// number, and the merged list is capped once more.
Problems CheckPrefsFile(Bytes bytes) {
    std::vector<int> words;
    Problems problems = DecodeWordFile(bytes, kPrefsMagic, kPrefsWords, words);
    if (!problems.empty()) return problems;
    ProblemList out;
    for (int t = 0; t < kMaxTeams; ++t) {
        std::span<const int> plan(words.data() + static_cast<std::size_t>(t) * kGamePlanInts, kGamePlanInts);
        out.Append(CheckGamePlan(plan), "team slot " + Str(t) + ": ");
    }
    return out.Done();
}

// ---- stadiums -----------------------------------------------------------------------------------

int StadiumPriceIndex(std::span<const int> s) {
    using std::int64_t;
    // Seats are counted in hundredths of a seat. A club seat takes a whole seat out of general
    // seating, a VR box 40 hundredths and a luxury box 25.
    const int64_t general = int64_t{At(s, sd::kCapacity)} * 100 - int64_t{At(s, sd::kLuxuryBoxes)} * 25 -
                            int64_t{At(s, sd::kVrBoxes)} * 40 - int64_t{At(s, sd::kClubSeats)} * 100;
    auto section = [&](double share) {
        return static_cast<int64_t>(static_cast<double>(general) * share + 0.5);
    };
    // The four shares add up to 0.01, so with no boxes or club seats the sections add up to the
    // capacity. For example, 60,000 seats gives 21,600 + 15,600 + 9,000 + 13,800.
    const int64_t nU = section(0.0036), nE = section(0.0026), nM = section(0.0015), nS = section(0.0023);
    const int64_t club = At(s, sd::kClubSeats);
    const int64_t seats = nU + nE + nM + nS + club;
    // Returns -1 when nothing is priced or the cost factor is below 1; the cost factor is a
    // divisor below.
    if (seats <= 0 || At(s, sd::kCostFactor) < 1) return -1;
    const int64_t clubTerm =
        static_cast<int64_t>(static_cast<double>(At(s, sd::kPriceClubSeat) * club) / 6.25);
    // This is the seat-weighted average price. Club seats count their price divided by 6.25, and
    // the seat licence counts at one twenty-fifth per club seat. For example, with every section
    // at 50, no club seats and a cost factor of 100: 50 / 2.5 = 20, then 20 * 100 / 100 = 20.
    int64_t p =
        (nU * At(s, sd::kPriceUpperDeck) + nE * At(s, sd::kPriceEndZone) + nM * At(s, sd::kPriceMezzanine) +
         nS * At(s, sd::kPriceSidelines) + clubTerm + At(s, sd::kSeatLicence) * club / 25) /
        seats;
    p = static_cast<int64_t>(static_cast<double>(p) / 2.5);
    return static_cast<int>(p * 100 / At(s, sd::kCostFactor));
}

// The box price average is weighted by the number of boxes of each kind, then scaled by 100 /
// (cost factor + 1). For example, 100 luxury boxes at 200 with a cost factor of 99 gives 200. With
// no boxes, or a negative cost factor, it returns 0.
int BoxPriceIndex(std::span<const int> s) {
    const long long boxes = At(s, sd::kLuxuryBoxes), vr = At(s, sd::kVrBoxes);
    if (boxes + vr <= 0 || At(s, sd::kCostFactor) < 0) return 0;
    const long long average =
        (At(s, sd::kPriceLuxuryBox) * boxes + At(s, sd::kPriceVrBox) * vr) / (boxes + vr);
    return static_cast<int>(average * 100 / (At(s, sd::kCostFactor) + 1));
}

// The year a stadium opened may be at most the league's first season. Every field is checked, even
// after an earlier one fails, so one call lists all of a record's problems.
Problems CheckStadium(std::span<const int> s, int firstSeason) {
    namespace r = stadium_range;
    ProblemList out;
    if (s.size() != static_cast<std::size_t>(kStadiumInts)) {
        out.Add("the record has " + std::to_string(s.size()) + " ints, not 30");
        return out.Done();
    }
    CheckRange(out, "the stadium type", At(s, sd::kType), r::kTypeMin, r::kTypeMax);
    CheckRange(out, "the year opened", At(s, sd::kYearOpened), r::kYearOpenedMin, firstSeason);
    CheckRange(out, "the capacity", At(s, sd::kCapacity), r::kCapacityMin, r::kCapacityMax);
    CheckRange(out, "the luxury boxes", At(s, sd::kLuxuryBoxes), 0, r::kLuxuryBoxesMax);
    CheckRange(out, "the club seats", At(s, sd::kClubSeats), 0, r::kClubSeatsMax);
    CheckRange(out, "the VR boxes", At(s, sd::kVrBoxes), 0, r::kVrBoxesMax);
    CheckRange(out, "the fan loyalty", At(s, sd::kFanLoyalty), r::kLoyaltyMin, r::kLoyaltyMax);
    CheckRange(out, "the public support", At(s, sd::kPublicSupport), 0, r::kPercentMax);
    CheckRange(out, "the competition for entertainment", At(s, sd::kCompetition), 0, r::kPercentMax);
    CheckRange(out, "the cost factor", At(s, sd::kCostFactor), r::kCostFactorMin, r::kCostFactorMax);
    CheckRange(out, "the family income", At(s, sd::kFamilyIncome), r::kIncomeMin, r::kIncomeMax);
    static constexpr const char* kSeats[] = {"upper-deck", "end-zone", "mezzanine", "sideline"};
    for (int i = 0; i < 4; ++i)
        CheckRange(out, std::string("the ") + kSeats[i] + " price", At(s, sd::kPriceUpperDeck + i),
                   r::kSeatPriceMin, r::kSeatPriceMax);

    // A price belongs to seats or boxes the stadium has.
    auto checkPriced = [&](std::string_view what, int countField, int priceField) {
        // With seats or boxes of the kind, the price must be 1..kPriceFieldMax; without them, it
        // must be exactly 0.
        const int count = At(s, countField), price = At(s, priceField);
        if (count > 0)
            CheckRange(out, "the " + std::string(what) + " price", price, 1, r::kPriceFieldMax);
        else if (price != 0)
            out.Add("the " + std::string(what) + " price is " + Str(price) + " without " + std::string(what) +
                    "s");
    };
    checkPriced("club seat", sd::kClubSeats, sd::kPriceClubSeat);
    checkPriced("luxury box", sd::kLuxuryBoxes, sd::kPriceLuxuryBox);
    checkPriced("VR box", sd::kVrBoxes, sd::kPriceVrBox);
    CheckRange(out, "the seat licence", At(s, sd::kSeatLicence), 0, r::kPriceFieldMax);

    // General seating must keep at least half the stadium; the boxes and club seats take the rest.
    const long long general = 100LL * At(s, sd::kCapacity) - 25LL * At(s, sd::kLuxuryBoxes) -
                              40LL * At(s, sd::kVrBoxes) - 100LL * At(s, sd::kClubSeats);
    // For example, capacity 60,000 with 1,000 club seats leaves 5,900,000 hundredths, above the
    // 3,000,000 half, so nothing is reported.
    if (general * 2 < 100LL * At(s, sd::kCapacity))
        out.Add("boxes and club seats leave only " + std::to_string(general) + " general seats");

    // A new league has no plan and no approval chance.
    if (At(s, sd::kPlanSupport) != 0)
        out.Add("the plan's approval chance is " + Str(At(s, sd::kPlanSupport)) + ", not 0");
    // Every int from kPlanState to kPlanMoney must be 0; each nonzero one is reported on its own.
    for (int f = sd::kPlanState; f <= sd::kPlanMoney; ++f)
        if (At(s, f) != 0) out.Add("stadium plan int " + Str(f) + " is " + Str(At(s, f)) + ", not 0");
    // The upper bound is the record's own capacity.
    CheckRange(out, "last season's attendance", At(s, sd::kLastAttendance), 0, At(s, sd::kCapacity));

    // The price indexes run only with a cost factor of at least 1; StadiumPriceIndex divides by it
    // and returns -1 below that.
    if (At(s, sd::kCostFactor) >= 1) {
        const int p = StadiumPriceIndex(s);
        if (p < 0)
            out.Add("the stadium has no seats to price");
        else if (p > r::kPriceIndexMax)
            out.Add("the price index is " + Str(p) + ", above " + Str(r::kPriceIndexMax) +
                    ": the fans would desert");
        const int b = BoxPriceIndex(s);
        if (b > r::kBoxPriceIndexMax)
            out.Add("the box price index is " + Str(b) + ", above " + Str(r::kBoxPriceIndexMax) +
                    ": boxes would go unsold");
    }
    return out.Done();
}

// This is laid out like the preferences file: kMaxTeams stadium records back to back, each checked
// with the same first season.
Problems CheckStadiumFile(Bytes bytes, int firstSeason) {
    std::vector<int> words;
    Problems problems = DecodeWordFile(bytes, kStadiumMagic, kStadiumWords, words);
    if (!problems.empty()) return problems;
    ProblemList out;
    for (int t = 0; t < kMaxTeams; ++t) {
        std::span<const int> rec(words.data() + static_cast<std::size_t>(t) * kStadiumInts, kStadiumInts);
        out.Append(CheckStadium(rec, firstSeason), "team slot " + Str(t) + ": ");
    }
    return out.Done();
}

// ---- schedules ----------------------------------------------------------------------------------

ScheduleRows RowsFromWords(std::span<const int> words) {
    // The word count is divided by kRowWords, so a trailing partial row is dropped. The callers
    // always decode whole rows.
    ScheduleRows rows(words.size() / kRowWords);
    for (std::size_t r = 0; r < rows.size(); ++r)
        std::copy_n(words.begin() + static_cast<std::ptrdiff_t>(r * kRowWords), kRowWords, rows[r].begin());
    return rows;
}

// Joins the rows back in order, the inverse of RowsFromWords.
std::vector<int> WordsFromRows(const ScheduleRows& rows) {
    std::vector<int> words;
    words.reserve(rows.size() * kRowWords);
    for (const ScheduleRow& row : rows) words.insert(words.end(), row.begin(), row.end());
    return words;
}

namespace {

// One part of a team's row: its slots, the weeks they may fall in, and how many of them must be
// home games.
struct SlotRange {
    const char* name;
    int firstSlot, lastSlot;  // inclusive
    int firstWeek, lastWeek;
    int homeGames;
};
// The exhibition slots come first in a row, then the regular-season slots, up to kSeasonSlots.
constexpr SlotRange kParts[] = {
    {"exhibition", 0, kExhibitionSlots - 1, kFirstExhibitionWeek, kLastExhibitionWeek, kExhibitionHomeGames},
    {"regular-season", kExhibitionSlots, kSeasonSlots - 1, kFirstRegularWeek, kLastRegularWeek,
     kRegularHomeGames},
};

// The offset of each word inside a slot, as SlotWord reads it.
enum Word : int { kWeekWord = 0, kAwayWord = 1, kDivisionWord = 2, kConferenceWord = 3, kOpponentWord = 4 };

}  // namespace

// For each team and each part, the slots are walked in order. The checks are: week in range and
// rising, 0/1 flags, an opponent that is another league team, flags that agree with the divisions,
// and the game found once in the opponent's row. Home games are tallied per part and per week
// across the league.
Problems CheckSeason(const ScheduleRows& rows, const Divisions& divisions,
                     const std::function<std::string(int team)>& teamName) {
    ProblemList out;
    const int n = static_cast<int>(rows.size());
    if (divisions.size() != rows.size()) {
        out.Add("the schedule has " + Str(n) + " teams, the league " + std::to_string(divisions.size()));
        return out.Done();
    }
    // Indexed directly by week number. A week is only used after the range check below, so the
    // index stays inside the vector.
    std::vector<int> gamesInWeek(kLastRegularWeek + 1, 0);

    for (int t = 0; t < n; ++t) {
        const ScheduleRow& row = rows[static_cast<std::size_t>(t)];
        for (const SlotRange& part : kParts) {
            int home = 0;
            int previousWeek = 0;
            for (int s = part.firstSlot; s <= part.lastSlot; ++s) {
                const std::string where = teamName(t) + ", slot " + Str(s) + ": ";
                const int week = SlotWord(row, s, kWeekWord), away = SlotWord(row, s, kAwayWord);
                const int divFlag = SlotWord(row, s, kDivisionWord),
                          confFlag = SlotWord(row, s, kConferenceWord);
                const int opp = SlotWord(row, s, kOpponentWord);

                if (week < part.firstWeek || week > part.lastWeek) {
                    out.Add(where + "week " + Str(week) + " is outside the " + part.name + " weeks " +
                            Str(part.firstWeek) + ".." + Str(part.lastWeek));
                    // An out-of-range week skips the rest of the slot. previousWeek is not moved
                    // and the game is not counted as home.
                    continue;
                }
                if (week == previousWeek)
                    out.Add(where + "a second game in week " + Str(week));
                else if (week < previousWeek)
                    out.Add(where + "week " + Str(week) + " comes after week " + Str(previousWeek) +
                            ": slots must run in week order");
                previousWeek = week;
                if (away != 0 && away != 1) out.Add(where + "the away flag is " + Str(away));
                if (divFlag != 0 && divFlag != 1) out.Add(where + "the division flag is " + Str(divFlag));
                if (confFlag != 0 && confFlag != 1)
                    out.Add(where + "the conference flag is " + Str(confFlag));
                // A home game is counted before the opponent is checked, so it counts even when
                // its opponent is invalid.
                if (away == 0) {
                    ++home;
                    ++gamesInWeek[static_cast<std::size_t>(week)];
                }
                // Opponents are 1-based team numbers (index + 1). The self-game test comes first,
                // so opp 0 with t = -1 cannot arise and opp = t + 1 is caught before the range
                // check.
                if (opp - 1 == t) {
                    out.Add(where + "the team plays itself");
                    continue;
                }
                if (opp < 1 || opp > n) {
                    out.Add(where + "the opponent " + Str(opp) + " is no team of the league");
                    continue;
                }
                const int o = opp - 1;
                // Kept as 0 or 1 so it compares directly with the stored flag.
                const int sameDivision =
                    divisions[static_cast<std::size_t>(t)] == divisions[static_cast<std::size_t>(o)];
                const int sameConference = ConferenceOf(divisions[static_cast<std::size_t>(t)]) ==
                                           ConferenceOf(divisions[static_cast<std::size_t>(o)]);
                if (divFlag != sameDivision)
                    out.Add(where + "the division flag is " + Str(divFlag) + " against " + teamName(o) +
                            ", should be " + Str(sameDivision));
                if (confFlag != sameConference)
                    out.Add(where + "the conference flag is " + Str(confFlag) + " against " + teamName(o) +
                            ", should be " + Str(sameConference));

                // The opponent's row must hold the same game seen from the other side.
                const ScheduleRow& other = rows[static_cast<std::size_t>(o)];
                // The opponent's slots of the same week in the same part are counted, and sound
                // reflects the last of them. For example, two week-5 games in the opponent's row
                // give mirrors = 2 and a problem even if one of them matches.
                int mirrors = 0;
                bool sound = false;
                for (int q = part.firstSlot; q <= part.lastSlot; ++q) {
                    if (SlotWord(other, q, kWeekWord) != week) continue;
                    ++mirrors;
                    sound = SlotWord(other, q, kOpponentWord) == t + 1 &&
                            SlotWord(other, q, kAwayWord) == 1 - away &&
                            SlotWord(other, q, kDivisionWord) == divFlag &&
                            SlotWord(other, q, kConferenceWord) == confFlag;
                }
                if (mirrors != 1 || !sound)
                    out.Add(where + "the week-" + Str(week) + " game against " + teamName(o) +
                            " is not mirrored in that team's row");
            }
            // Every team must have exactly part.homeGames home games in each part. For example,
            // one extra home game in the exhibition part is reported once for that team.
            if (home != part.homeGames)
                out.Add(teamName(t) + ": " + Str(home) + " " + part.name + " home games, not " +
                        Str(part.homeGames));
        }
    }
    // A week counts as played when at least one home game falls in it; every week from the first
    // exhibition week to the last regular week needs one.
    for (int w = kFirstExhibitionWeek; w <= kLastRegularWeek; ++w)
        if (gamesInWeek[static_cast<std::size_t>(w)] == 0) out.Add("week " + Str(w) + " has no game");
    return out.Done();
}

// The file holds one row per first-season team in franchise order, so its size follows from the
// number of divisions passed in. Teams are named by index.
Problems CheckFirstSeasonFile(Bytes bytes, const Divisions& firstSeason) {
    std::vector<int> words;
    Problems problems = DecodeWordFile(bytes, kScheduleMagic,
                                       firstSeason.size() * static_cast<std::size_t>(kRowWords), words);
    if (!problems.empty()) return problems;
    return CheckSeason(RowsFromWords(words), firstSeason, [](int t) { return "team " + Str(t); });
}

// Divisions 0-2 get tens 1-3 in every year. Tens 4-6 rotate: year % 3 == 1 shifts them by 1, year
// % 3 == 0 by 2, and year % 3 == 2 leaves them as they are. For example, division 5 (tens 6) with
// shift 1 becomes 4 + (2 + 1) % 3 = 4, and place 2 gives key 42.
int TeamKey(int division, int place, int year) {
    int tens = division + 1;
    if (tens >= 4) {
        const int shift = year % 3 == 1   ? 1
                          : year % 3 == 0 ? 2
                                          : 0;  // tens 4..6 move up by the shift, wrapping
        tens = 4 + (tens - 4 + shift) % 3;
    }
    return tens * 10 + place;
}

// Place numbers count from 1 within each division, in team order, and each team's key is built
// from its division and place. Template row r goes to the team with the r-th smallest key. In even
// years every away flag is inverted. Teams beyond the template's rows keep an all-zero row and
// rowOfTeam -1.
MappedTemplate MapTemplate(const ScheduleRows& templateRows, const Divisions& league, int year) {
    const int n = static_cast<int>(league.size());
    MappedTemplate m;
    m.rows.assign(league.size(), ScheduleRow{});
    m.rowOfTeam.assign(league.size(), -1);
    m.keyOfTeam.assign(league.size(), 0);

    std::map<int, int> nextPlace;
    for (int t = 0; t < n; ++t) {
        const int d = league[static_cast<std::size_t>(t)];
        m.keyOfTeam[static_cast<std::size_t>(t)] = TeamKey(d, ++nextPlace[d], year);
    }
    // Rows go to the teams in ascending key order, the lower index first among equal keys.
    std::vector<int> order(league.size());
    std::iota(order.begin(), order.end(), 0);
    // stable_sort keeps teams with equal keys in index order, so the result is repeatable.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return m.keyOfTeam[static_cast<std::size_t>(a)] < m.keyOfTeam[static_cast<std::size_t>(b)];
    });
    const bool flip = year % 2 == 0;
    for (int r = 0; r < n && r < static_cast<int>(templateRows.size()); ++r) {
        const int t = order[static_cast<std::size_t>(r)];
        m.rowOfTeam[static_cast<std::size_t>(t)] = r;
        ScheduleRow row = templateRows[static_cast<std::size_t>(r)];
        for (int s = 0; s < kSeasonSlots; ++s) {
            if (flip) SlotWord(row, s, kAwayWord) = 1 - SlotWord(row, s, kAwayWord);
            const int key = SlotWord(row, s, kOpponentWord);
            // The template's opponent word holds a key and becomes the 1-based number of the first
            // team with that key. A key that no team has is left as written and recorded in
            // unmatchedKeys.
            auto hit = std::find(m.keyOfTeam.begin(), m.keyOfTeam.end(), key);
            if (hit != m.keyOfTeam.end()) {
                SlotWord(row, s, kOpponentWord) = static_cast<int>(hit - m.keyOfTeam.begin()) + 1;
            } else {
                m.unmatchedKeys.push_back("row " + Str(r) + ", slot " + Str(s) + ": the opponent key " +
                                          Str(key) + " names no team");
            }
        }
        m.rows[static_cast<std::size_t>(t)] = row;
    }
    return m;
}

// The template is mapped and checked once for each year in kRotationYears. Identical problem texts
// are merged into one line listing the years they appear in, in the order first seen.
Problems CheckTemplateFile(Bytes bytes, const Divisions& league) {
    std::vector<int> words;
    Problems problems =
        DecodeWordFile(bytes, kScheduleMagic, league.size() * static_cast<std::size_t>(kRowWords), words);
    if (!problems.empty()) return problems;
    const ScheduleRows templateRows = RowsFromWords(words);

    // The same fault usually shows in every year; each problem is told once with the years it shows in.
    std::vector<std::string> order;
    std::map<std::string, std::vector<int>> years;
    for (int year : kRotationYears) {
        const MappedTemplate m = MapTemplate(templateRows, league, year);
        auto name = [&](int t) {
            return "row " + Str(m.rowOfTeam[static_cast<std::size_t>(t)]) + " (key " +
                   Str(m.keyOfTeam[static_cast<std::size_t>(t)]) + ")";
        };
        Problems found = m.unmatchedKeys;
        const Problems season = CheckSeason(m.rows, league, name);
        found.insert(found.end(), season.begin(), season.end());
        for (const std::string& p : found) {
            auto& list = years[p];
            // A text met for the first time is remembered in order, so the output follows
            // discovery rather than the map's alphabetical order.
            if (list.empty()) order.push_back(p);
            list.push_back(year);
        }
    }
    ProblemList out;
    for (const std::string& p : order) {
        const std::vector<int>& list = years[p];
        std::string when = "in every year";
        // A text found in only some years lists them. For example, year 10 shows "10 (conference
        // rotation 1, away flags inverted)".
        if (list.size() < kRotationYears.size()) {
            when = "in";
            for (std::size_t i = 0; i < list.size(); ++i)
                when += (i ? ", " : " ") + Str(list[i]) + " (conference rotation " + Str(list[i] % 3) +
                        ", away flags " + (list[i] % 2 == 0 ? "inverted)" : "as written)");
        }
        out.Add(when + ": " + p);
    }
    return out.Done();
}

// ---- franchises ---------------------------------------------------------------------------------

int FirstSeasonTeams(std::span<const Franchise> franchises) {
    // Among the first kMaxTeams franchises, counts those whose entry year equals the first
    // franchise's. They need not be adjacent in the table.
    if (franchises.empty()) return 0;
    const std::size_t limit = std::min<std::size_t>(franchises.size(), kMaxTeams);
    return static_cast<int>(
        std::count_if(franchises.begin(), franchises.begin() + static_cast<std::ptrdiff_t>(limit),
                      [&](const Franchise& f) { return f.entryYear == franchises[0].entryYear; }));
}

// Builds a running total per later entry year, in ascending year order. For example, 28
// first-season teams, then 2 joining in one year and 2 in a later one, gives 28, 30, 32.
// Franchises past kMaxTeams are ignored.
std::vector<int> ReachableTeamCounts(std::span<const Franchise> franchises) {
    std::vector<int> counts;
    if (franchises.empty()) return counts;
    const int first = franchises[0].entryYear;
    int teams = FirstSeasonTeams(franchises);
    counts.push_back(teams);
    std::map<int, int> joining;  // year -> franchises joining then
    const std::size_t limit = std::min<std::size_t>(franchises.size(), kMaxTeams);
    for (std::size_t i = 0; i < limit; ++i)
        if (franchises[i].entryYear > first) ++joining[franchises[i].entryYear];
    for (const auto& [year, count] : joining) counts.push_back(teams += count);
    return counts;
}

// Returns fewer than teams entries when the table is shorter; ShippedFileChecks relies on that to
// detect a short table.
Divisions LeagueDivisions(std::span<const Franchise> franchises, int teams) {
    Divisions d;
    for (int i = 0; i < teams && i < static_cast<int>(franchises.size()); ++i)
        d.push_back(franchises[static_cast<std::size_t>(i)].division);
    return d;
}

// ---- the player base ----------------------------------------------------------------------------

namespace {

namespace pr = player_rules;

// Indexed by position code; the "?" at 0 is what PositionName gives any invalid code, through
// PositionRow.
constexpr const char* kPositionNames[16] = {"?", "QB", "RB", "FB", "TE", "WR", "C",  "G",
                                            "T", "P",  "K",  "DE", "DT", "LB", "CB", "S"};

const char* PositionName(int position) {
    return kPositionNames[playergen::PositionRow(position)];
}

bool IsOffensiveLineman(int position) {
    return position == kPosC || position == kPosG || position == kPosT;
}
bool IsDefender(int position) {
    return position >= kPosDE && position <= kPosS;
}

std::string Describe(const PlayerRecord& p) {
    return "player id " + Str(p[pl::kId]) + " (" + PositionName(p[pl::kPosition]) + ", team code " +
           Str(p[pl::kTeam]) + ")";
}

// The block is half-open, [base, base + count); a count of 0 makes the block empty.
bool InBlock(int id, int base, int count) {
    return id >= base && id < base + count;
}

// A name id must name a string of one of the library's blocks.
bool ValidFirstName(int id, const PlayerBaseRules& rules) {
    // First names come in four blocks at 1, 1001, 2001 and 3001, sized by nameCounts[0..3]; last
    // names in two blocks sized by nameCounts[4] and [5]. For example, id 1005 is a valid first
    // name only if nameCounts[1] is at least 5.
    constexpr int kBases[4] = {1, 1001, 2001, 3001};
    for (std::size_t b = 0; b < 4; ++b)
        if (InBlock(id, kBases[b], rules.nameCounts[b])) return true;
    return false;
}
bool ValidLastName(int id, const PlayerBaseRules& rules) {
    return InBlock(id, 1, rules.nameCounts[4]) || InBlock(id, 1001, rules.nameCounts[5]);
}

// The draft code of a first-season player: undrafted, a later round, a first-round pick of a league
// of `teams` teams, or a supplemental pick.
bool ValidDraftCode(int code, int teams) {
    // Code 1 is not accepted: a first-round pick is written as kFirstPickCode plus its pick
    // number, 1 to teams.
    return code == 0 || (code >= 2 && code <= pr::kDraftRounds) ||
           (code > pr::kFirstPickCode && code <= pr::kFirstPickCode + teams) || code == pr::kSupplementalCode;
}

// The height and weight ranges of the size draws about the position's base.
void CheckSize(ProblemList& out, const std::string& who, const PlayerRecord& p) {
    // The height is stored as feet * 100 + inches, so 603 is 6 ft 3 in, or 75 inches. The allowed
    // range is base ± 6 %, truncated; for a QB with base 75 that is 70..79.
    const int row = playergen::PositionRow(p[pl::kPosition]);
    const int height = p[pl::kHeight], inches = height % 100;
    const int total = height / 100 * 12 + inches;
    const int baseHeight = playergen::kBaseHeight[row], baseWeight = playergen::kBaseWeight[row];
    const int hLo = static_cast<int>(baseHeight * 0.94), hHi = static_cast<int>(baseHeight * 1.06);
    // A malformed height is reported instead of being range-checked, so each player gets at most
    // one height problem.
    if (height < 0 || inches > 11)
        out.Add(who + ": the height " + Str(height) + " is not feet x 100 + inches");
    else if (total < hLo || total > hHi)
        out.Add(who + ": " + Str(total) + " inches tall, outside " + Str(hLo) + ".." + Str(hHi) + " for a " +
                PositionName(p[pl::kPosition]));
    // Weight may be base ± 16 %, truncated; for a QB with base 215 that is 180..249.
    const int wLo = static_cast<int>(baseWeight * 0.84), wHi = static_cast<int>(baseWeight * 1.16);
    if (p[pl::kWeight] < wLo || p[pl::kWeight] > wHi)
        out.Add(who + ": " + Str(p[pl::kWeight]) + " pounds, outside " + Str(wLo) + ".." + Str(wHi) +
                " for a " + PositionName(p[pl::kPosition]));
}

// The weight table is rebuilt for every player. An attribute the position's rating weighs must
// reach kRatedAttributeMin; the others need only kAttributeMin.
void CheckAttributes(ProblemList& out, const std::string& who, const PlayerRecord& p) {
    playergen::PositionWeights weights;
    playergen::BuildPositionWeights(weights);
    const int* row = weights[playergen::PositionRow(p[pl::kPosition])];
    for (int j = 0; j < pl::kAttrCount; ++j) {
        const int v = p[pl::kAttrFirst + j];
        const int lo = row[j] > 0 ? pr::kRatedAttributeMin : pr::kAttributeMin;
        if (v < lo || v > pr::kAttributeMax)
            out.Add(who + ": attribute int " + Str(pl::kAttrFirst + j) + " is " + Str(v) + ", outside " +
                    Str(lo) + ".." + Str(pr::kAttributeMax) + (row[j] > 0 ? " (his rating weighs it)" : ""));
    }
}

// The split totals: the high-part int holds the high word of the total, as the file stores it.
constexpr int kSplitHighFactor = 32768;

// A statistic and the most a player can add to it in one season.
struct SeasonLimit {
    int field;
    int perSeason;
    const char* name;
};
// A limit is multiplied by the seasons played. For example, 3 seasons allow at most 16,500 passing
// yards.
constexpr SeasonLimit kSeasonLimits[] = {
    {pl::kCarPassAtt, 700, "pass attempts"},
    {pl::kCarPassYds, 5500, "passing yards"},
    {pl::kCarPassTd, 55, "touchdown passes"},
    {pl::kCarIntsThrown, 40, "interceptions thrown"},
    {pl::kCarSacked, 80, "times sacked"},
    {pl::kCarRushes, 450, "rushes"},
    {pl::kCarRushYds, 2200, "rushing yards"},
    {pl::kCarRushTd, 30, "rushing touchdowns"},
    {pl::kCarRec, 150, "receptions"},
    {pl::kCarRecYds, 2000, "receiving yards"},
    {pl::kCarRecTd, 25, "receiving touchdowns"},
    {pl::kCarPuntRet, 80, "punt returns"},
    {pl::kCarKickRet, 80, "kick returns"},
    {pl::kCarFumbles, 25, "fumbles"},
    {pl::kCarFumRec, 10, "fumble recoveries"},
    {pl::kCarSacks, 250, "sacks (tenths)"},
    {pl::kCarDefInts, 15, "interceptions"},
    {pl::kCarFgAtt, 50, "field-goal attempts"},
    {pl::kCarXpAtt, 80, "extra-point attempts"},
    {pl::kCarPunts, 120, "punts"},
};

// A count, its yards, longest play and touchdowns (a field of -1 is absent), and the longest gain
// one play can make.
struct PlayGroup {
    const char* name;
    int count, yards, longest, touchdowns;
    int longestPossible;
};
// A longest field of -1 means the group keeps none. longestPossible is the most yards one play can
// make: 110 for a kick return, 100 for a punt return.
constexpr PlayGroup kPlayGroups[] = {
    {"completions", pl::kCarPassComp, pl::kCarPassYds, pl::kCarLongPass, pl::kCarPassTd, 99},
    {"rushes", pl::kCarRushes, pl::kCarRushYds, pl::kCarLongRun, pl::kCarRushTd, 99},
    {"receptions", pl::kCarRec, pl::kCarRecYds, pl::kCarLongRec, pl::kCarRecTd, 99},
    {"punt returns", pl::kCarPuntRet, pl::kCarPuntRetYds, -1, pl::kCarPuntRetTd, 100},
    {"kick returns", pl::kCarKickRet, pl::kCarKickRetYds, -1, pl::kCarKickRetTd, 110},
    {"punts", pl::kCarPunts, pl::kCarPuntYds, pl::kCarLongPunt, pl::kCarPuntsIn20, 99},
};

// Plays a player makes only now and then away from his position (trick plays, an injured kicker).
constexpr int kOutOfPositionAllowance = 10;
// A longest field goal must lie in 18..70 yards once any field goal is made.
constexpr int kShortestFieldGoal = 18;
constexpr int kLongestFieldGoal = 70;
constexpr int kMaxSackYards = 20;             // per sack
constexpr int kStartsForDefensiveStats = 48;  // three seasons as a starter

// ---- the career check, step by step -----------------------------------------------------------

// One player's career as the steps of the check read it; Add files a problem under his name.
struct Career {
    // Holds references, so a Career must not outlive the list, name and record it was built from.
    // The four ints are read from the record once, in CheckCareer.
    ProblemList& out;
    const std::string& who;
    const PlayerRecord& p;
    int experience, position, games, starts;

    void Add(const std::string& text) const { out.Add(who + ": " + text); }
};

// True when any int from kCareerFirst to the end of the shipped record is nonzero.
bool HasCareerStatistics(const PlayerRecord& p) {
    for (int f = pl::kCareerFirst; f < kShippedPlayerWords; ++f)
        if (p[f] != 0) return true;
    return false;
}

// A part can be no more than its whole: completions of attempts, interception returns for a
// touchdown of interceptions.
void CheckPartOfWhole(const Career& c, int part, const char* partName, int whole, const char* wholeName) {
    if (c.p[part] > c.p[whole])
        c.Add(Str(c.p[part]) + " " + partName + " from " + Str(c.p[whole]) + " " + wholeName);
}

// A group of plays: nothing without plays, no more touchdowns than plays, no more yards than the
// plays could make, and a longest play that fits the field and the yards.
void CheckGroup(const Career& c, const PlayGroup& g) {
    // Count 0 allows no yards, longest play or touchdowns, and skips the other checks. The
    // products use long long so that count * longestPossible cannot overflow.
    const PlayerRecord& p = c.p;
    const int count = p[g.count], yards = p[g.yards];
    // An absent longest field reads as 0, so the field number -1 is never used as an index.
    const int longest = g.longest >= 0 ? p[g.longest] : 0;
    if (count == 0) {
        if (yards != 0 || longest != 0 || p[g.touchdowns] != 0)
            c.Add(std::string("yards, a longest play or touchdowns without ") + g.name);
        return;
    }
    if (p[g.touchdowns] > count)
        c.Add(Str(p[g.touchdowns]) + " touchdowns (or punts inside the 20) from " + Str(count) + " " +
              g.name);
    if (static_cast<long long>(yards) > static_cast<long long>(count) * g.longestPossible)
        c.Add(Str(yards) + " yards from " + Str(count) + " " + g.name);
    if (g.longest >= 0) {
        if (longest > g.longestPossible)
            c.Add(std::string("the longest of his ") + g.name + " is " + Str(longest) + " yards");
        else if (static_cast<long long>(yards) > static_cast<long long>(count) * longest)
            c.Add(Str(yards) + " yards from " + Str(count) + " " + g.name + " none longer than " +
                  Str(longest));
    }
}

// The high-part int of each split total holds the high word of the total.
void CheckSplitTotals(const Career& c) {
    for (int f : kShippedPlayerSplitFields) {
        // For example, 40,000 yards expects 1 in the next int. A negative total expects 0.
        const int high = c.p[f] < 0 ? 0 : c.p[f] / kSplitHighFactor;
        if (c.p[f + 1] != high)
            c.Add("the high part of int " + Str(f) + " is " + Str(c.p[f + 1]) + ", not " + Str(high));
    }
}

// Every negative career int is reported, not only the first.
void CheckNoNegativeCounts(const Career& c) {
    for (int f = pl::kCareerFirst; f < kShippedPlayerWords; ++f)
        if (c.p[f] < 0) c.Add("career int " + Str(f) + " is negative (" + Str(c.p[f]) + ")");
}

// Games fit his seasons, starts his games, and statistics need a game.
void CheckAppearances(const Career& c) {
    // Games may not exceed kGamesPerSeason per season played, and starts may not exceed games.
    if (c.games > pr::kGamesPerSeason * c.experience)
        c.Add(Str(c.games) + " games in " + Str(c.experience) + " seasons");
    if (c.starts > c.games) c.Add(Str(c.starts) + " starts in " + Str(c.games) + " games");
    if (c.games == 0 && HasCareerStatistics(c.p)) c.Add("statistics without a game");
}

void CheckSeasonLimits(const Career& c) {
    for (const SeasonLimit& limit : kSeasonLimits)
        if (static_cast<long long>(c.p[limit.field]) > static_cast<long long>(limit.perSeason) * c.experience)
            c.Add(Str(c.p[limit.field]) + " " + limit.name + " in " + Str(c.experience) + " seasons");
}

// Interceptions must fit within the incomplete passes (attempts − completions). Sack yards may be
// at most kMaxSackYards per sack; for example, 3 sacks allow 60 yards.
void CheckPassing(const Career& c) {
    const PlayerRecord& p = c.p;
    const int att = p[pl::kCarPassAtt], comp = p[pl::kCarPassComp];
    CheckPartOfWhole(c, pl::kCarPassComp, "completions", pl::kCarPassAtt, "attempts");
    if (p[pl::kCarIntsThrown] > att - comp)
        c.Add(Str(p[pl::kCarIntsThrown]) + " interceptions from " + Str(att - comp) + " incomplete passes");
    if (att == 0 && (p[pl::kCarSacked] != 0 || p[pl::kCarIntsThrown] != 0))
        c.Add("sacked or intercepted without a pass attempt");
    if (p[pl::kCarSacked] == 0 && p[pl::kCarSackYds] != 0) c.Add("sack yards without a sack");
    if (p[pl::kCarSackYds] > kMaxSackYards * p[pl::kCarSacked])
        c.Add(Str(p[pl::kCarSackYds]) + " yards lost in " + Str(p[pl::kCarSacked]) + " sacks");
}

void CheckPlayGroups(const Career& c) {
    for (const PlayGroup& g : kPlayGroups) CheckGroup(c, g);
}

// The interception-return check sits here with the other part-of-whole checks, although it is not
// about kicking.
void CheckKicking(const Career& c) {
    const int fg = c.p[pl::kCarFgMade], longFg = c.p[pl::kCarLongFg];
    CheckPartOfWhole(c, pl::kCarFgMade, "field goals", pl::kCarFgAtt, "attempts");
    if (fg == 0 && longFg != 0) c.Add("a longest field goal without a field goal");
    if (fg > 0 && (longFg < kShortestFieldGoal || longFg > kLongestFieldGoal))
        c.Add("the longest field goal is " + Str(longFg) + " yards");
    CheckPartOfWhole(c, pl::kCarXpMade, "extra points", pl::kCarXpAtt, "attempts");
    CheckPartOfWhole(c, pl::kCarIntTd, "interception returns for a touchdown", pl::kCarDefInts,
                     "interceptions");
}

bool IsQuarterback(int position) {
    return position == kPosQB;
}
bool IsKicker(int position) {
    return position == kPosK;
}
bool IsPunter(int position) {
    return position == kPosP;
}
// Any code other than DE..S counts as offence, P and K included.
bool IsOffensivePlayer(int position) {
    return !IsDefender(position);
}

// A statistic that only some positions run up; anyone else stays within kOutOfPositionAllowance.
struct OwnPlays {
    int field;
    bool (*own)(int position);
    const char* what;
};
// For example, a running back with 12 pass attempts is reported, while 10 pass within
// kOutOfPositionAllowance.
constexpr OwnPlays kOwnPlays[] = {
    {pl::kCarPassAtt, IsQuarterback, "pass attempts"}, {pl::kCarFgAtt, IsKicker, "field-goal attempts"},
    {pl::kCarXpAtt, IsKicker, "extra-point attempts"}, {pl::kCarPunts, IsPunter, "punts"},
    {pl::kCarRushes, IsOffensivePlayer, "rushes"},     {pl::kCarRec, IsOffensivePlayer, "receptions"},
};

// What the position does: linemen only play, kickers never start, others stay out of the plays of
// other positions.
void CheckPositionPlays(const Career& c) {
    const std::string pos = PositionName(c.position);
    if (IsOffensiveLineman(c.position)) {
        // For a lineman, every int from kCarPassAtt to the end of the record must be 0. Only the
        // first nonzero one is reported.
        for (int f = pl::kCarPassAtt; f < kShippedPlayerWords; ++f)
            if (c.p[f] != 0) {
                c.Add("a lineman with career int " + Str(f) + " of " + Str(c.p[f]) +
                      " (linemen have games and starts only)");
                break;
            }
    }
    if ((c.position == kPosP || c.position == kPosK) && c.starts != 0)
        c.Add("a " + pos + " with " + Str(c.starts) + " starts (the lineup has no kicker)");
    for (const OwnPlays& rule : kOwnPlays)
        if (!rule.own(c.position) && c.p[rule.field] > kOutOfPositionAllowance)
            c.Add("a " + pos + " with " + Str(c.p[rule.field]) + " " + rule.what);
    // Sacks and interceptions on an offensive player are reported without the out-of-position
    // allowance.
    if (IsOffensivePlayer(c.position) && (c.p[pl::kCarSacks] != 0 || c.p[pl::kCarDefInts] != 0))
        c.Add("an offensive player with sacks or interceptions");
}

// A regular produces: at least `least` of a statistic per start (or per game).
struct RegularOutput {
    // perGame picks games as the unit instead of starts.
    int position;
    int field;
    int least;
    bool perGame;
    const char* what;
};
// For example, a QB with 20 starts needs at least 300 pass attempts, and a punter with 16 games at
// least 48 punts.
constexpr RegularOutput kRegularOutput[] = {
    {kPosQB, pl::kCarPassAtt, 15, false, "pass attempts"},
    {kPosRB, pl::kCarRushes, 6, false, "rushes"},
    {kPosTE, pl::kCarRec, 1, false, "receptions"},
    {kPosWR, pl::kCarRec, 1, false, "receptions"},
    {kPosP, pl::kCarPunts, 3, true, "punts"},
};

// A defender who started kStartsForDefensiveStats games has at least one of his statistic.
struct DefensiveOutput {
    int position;
    int field;
    const char* what;
};
constexpr DefensiveOutput kDefensiveOutput[] = {
    {kPosDE, pl::kCarSacks, "sack"},          {kPosDT, pl::kCarSacks, "sack"},
    {kPosLB, pl::kCarSacks, "sack"},          {kPosCB, pl::kCarDefInts, "interception"},
    {kPosS, pl::kCarDefInts, "interception"},
};

void CheckRegularOutput(const Career& c) {
    for (const RegularOutput& rule : kRegularOutput) {
        // Every rule runs for every player, but only the rule for his own position can report.
        const int units = rule.perGame ? c.games : c.starts;
        if (rule.position == c.position && c.p[rule.field] < rule.least * units)
            c.Add(Str(c.p[rule.field]) + " " + rule.what + " in " + Str(units) +
                  (rule.perGame ? " games" : " starts"));
    }
    for (const DefensiveOutput& rule : kDefensiveOutput)
        if (rule.position == c.position && c.starts >= kStartsForDefensiveStats && c.p[rule.field] == 0)
            c.Add("no " + std::string(rule.what) + " in " + Str(c.starts) + " starts");
    // A kicker kicks a field goal every other game and an extra point every game.
    const int fga = c.p[pl::kCarFgAtt], xpa = c.p[pl::kCarXpAtt];
    // For example, 16 games need at least 8 field-goal attempts and 16 extra-point attempts.
    if (c.position == kPosK && (2 * fga < c.games || xpa < c.games))
        c.Add(Str(fga) + " field-goal and " + Str(xpa) + " extra-point attempts in " + Str(c.games) +
              " games");
}

// The steps for a player with at least one season, in the order their problems are listed.
using CareerStep = void (*)(const Career&);
// The steps run in this order, so problems are listed in it; none depends on another's result.
constexpr CareerStep kVeteranSteps[] = {CheckAppearances,  CheckSeasonLimits, CheckPassing,
                                        CheckPlayGroups,   CheckKicking,      CheckPositionPlays,
                                        CheckRegularOutput};

// The split-total and sign checks apply to every player. A rookie (experience 0) may have no
// career statistics at all and skips the veteran steps.
void CheckCareer(ProblemList& out, const std::string& who, const PlayerRecord& p) {
    const Career career{
        out, who, p, p[pl::kExperience], p[pl::kPosition], p[pl::kCarGames], p[pl::kCarStarts]};
    CheckSplitTotals(career);
    CheckNoNegativeCounts(career);
    if (career.experience == 0) {
        if (HasCareerStatistics(p)) career.Add("a rookie with career statistics");
        return;
    }
    for (CareerStep step : kVeteranSteps) step(career);
}

// Draft year and round of a player's draft code (the first round is round 1); round 0: undrafted.
int DraftRound(int code) {
    // Pick codes above kFirstPickCode give round 1, and undrafted (0) gives round 0. Callers leave
    // the supplemental code out before using the round.
    if (code > pr::kFirstPickCode) return 1;
    return code;
}

}  // namespace

// Tries every bonus share from 40 to 70 % and keeps the highest bonus plus salary. The salary is
// never below kMinSalary, so the charge can exceed pay. For example, pay 1000 with a minimum of
// 400: m = 70 gives 700 + 400 = 1100.
int WorstFirstSeasonCapCharge(int pay) {
    constexpr int kLowestBonusShare = 40, kHighestBonusShare = 70;
    int worst = 0;
    for (int m = kLowestBonusShare; m <= kHighestBonusShare; ++m) {
        const long long bonus = static_cast<long long>(pay) * m / 100;
        const long long salary =
            std::max<long long>(static_cast<long long>(100 - m) * pay / 100, pr::kMinSalary);
        worst = std::max(worst, static_cast<int>(bonus + salary));
    }
    return worst;
}

Problems CheckShippedPlayer(const PlayerRecord& p, const PlayerBaseRules& rules) {
    ProblemList out;
    const std::string who = Describe(p);
    CheckRange(out, who + ": the id", p[pl::kId], 1, kMaxPlayerId);
    CheckRange(out, who + ": the uniform number", p[pl::kUniform], 0, 99);
    if (!ValidLastName(p[pl::kLastName], rules))
        out.Add(who + ": the last-name id " + Str(p[pl::kLastName]) + " names no last name");
    if (!ValidFirstName(p[pl::kFirstName], rules))
        out.Add(who + ": the first-name id " + Str(p[pl::kFirstName]) + " names no first name");
    // An invalid position ends the check here, because the size, attribute and career checks index
    // position tables.
    if (p[pl::kPosition] < kPosQB || p[pl::kPosition] > kPosS) {
        out.Add(who + ": the position " + Str(p[pl::kPosition]) + " is no position");
        return out.Done();
    }
    CheckSize(out, who, p);
    const int team = p[pl::kTeam];
    // kTeamCodeFreeAgent is the one code allowed outside 1..teams.
    if ((team < 1 || team > rules.teams) && team != kTeamCodeFreeAgent)
        out.Add(who + ": the team code " + Str(team) + " names no first-season team");

    const int x = p[pl::kExperience];
    CheckRange(out, who + ": the experience", x, 0, pr::kMaxExperience);
    // The rookie season is first season − experience, and the age is taken in that season. For
    // example, 3 seasons before a first season of 10 make the rookie year 7.
    const int rookieYear = rules.firstSeason - x;
    const int rookieAge = rookieYear - p[pl::kBirthYear];
    if (rookieAge < pr::kRookieAgeMin || rookieAge > pr::kRookieAgeMax)
        out.Add(who + ": born " + Str(p[pl::kBirthYear]) + " with " + Str(x) + " seasons, so " +
                Str(rookieAge) + " in his first season " + Str(rookieYear));
    CheckRange(out, who + ": the college id", p[pl::kCollege], 1, pr::kCollegeCount);
    if (!ValidDraftCode(p[pl::kDraftCode], rules.teams))
        out.Add(who + ": the draft code " + Str(p[pl::kDraftCode]) + " is no pick of a " + Str(rules.teams) +
                "-team draft of " + Str(pr::kDraftRounds) + " rounds");
    CheckRange(out, who + ": the cap charge", p[pl::kCapCharge], pr::kMinSalary, pr::kMaxCapCharge);
    CheckRange(out, who + ": the certainty", p[pl::kCertainty], 0, 100);
    CheckAttributes(out, who, p);
    CheckCareer(out, who, p);
    return out.Done();
}

// First each player is checked alone. Then duplicate ids are checked, then each team's roster,
// uniforms and payroll, then the drafts. Every problem lands in one list capped at kMaxProblems.
Problems CheckPlayerBase(std::span<const PlayerRecord> players, const PlayerBaseRules& rules) {
    ProblemList out;
    if (players.empty()) out.Add("the file holds no player");
    for (const PlayerRecord& p : players) out.Append(CheckShippedPlayer(p, rules));

    std::map<int, int> ids;
    // Reported once, when the second holder of an id is met.
    for (const PlayerRecord& p : players)
        if (++ids[p[pl::kId]] == 2) out.Add("the id " + Str(p[pl::kId]) + " is held by more than one player");

    // Each team: its roster per position, its uniform numbers, its payroll.
    for (int t = 0; t < rules.teams; ++t) {
        const std::string teamName = "team " + Str(t);
        std::array<int, 16> count{};
        std::map<int, int> uniforms;
        long long payroll = 0;
        for (const PlayerRecord& p : players) {
            // Team codes are 1-based, so slot t holds the players with code t + 1.
            if (p[pl::kTeam] != t + 1) continue;
            const int position = playergen::PositionRow(p[pl::kPosition]);
            ++count[static_cast<std::size_t>(position)];
            // The payroll adds each player's worst-case first-season charge, not his cap charge as
            // stored.
            payroll += WorstFirstSeasonCapCharge(p[pl::kCapCharge]);
            const int number = p[pl::kUniform];
            if (++uniforms[number] == 2)
                out.Add(teamName + ": the uniform number " + Str(number) + " is worn twice");
            // Allowed numbers are chosen by decade: number / 10 must lie within the position's
            // range, so 85 is decade 8. Row 0 has no range and is skipped.
            const pr::Decades d = pr::kUniformDecades[static_cast<std::size_t>(position)];
            if (position != 0 && (number / 10 < d.first || number / 10 > d.last))
                out.Add(teamName + ": " + Describe(p) + " wears " + Str(number) + ", outside " +
                        Str(d.first * 10) + "-" + Str(d.last * 10 + 9));
        }
        for (int position = kPosQB; position <= kPosS; ++position) {
            const int have = count[static_cast<std::size_t>(position)];
            const int want = pr::kRosterTargets[static_cast<std::size_t>(position)];
            if (have != want)
                out.Add(teamName + ": " + Str(have) + " " + PositionName(position) + ", the roster needs " +
                        Str(want));
        }
        // cap is kSalaryCapUnits × kCapChargesPerCapUnit; the roster's worst-case charges must
        // leave at least kMinCapRoom of it.
        const long long cap = static_cast<long long>(pr::kSalaryCapUnits) * pr::kCapChargesPerCapUnit;
        if (payroll > cap - pr::kMinCapRoom)
            out.Add(teamName + ": cap charges of up to " + std::to_string(payroll) + " leave less than " +
                    Str(pr::kMinCapRoom) + " of the cap of " + std::to_string(cap));
    }

    // The drafts: each first-round pick of a year went to one player; no round held more players
    // than the league had picks.
    std::map<std::pair<int, int>, int> firstRoundPicks, roundSizes;
    for (const PlayerRecord& p : players) {
        // The draft year is taken from experience, as for the rookie age.
        const int code = p[pl::kDraftCode], year = rules.firstSeason - p[pl::kExperience];
        if (code > pr::kFirstPickCode && code != pr::kSupplementalCode &&
            ++firstRoundPicks[{year, code}] == 2)
            out.Add("pick " + Str(code - pr::kFirstPickCode) + " of the " + Str(year) +
                    " draft went to more than one player");
        const int round = DraftRound(code);
        // A round is reported once, when its count reaches teams + 1. Supplemental picks are not
        // counted.
        if (round >= 1 && code != pr::kSupplementalCode && ++roundSizes[{year, round}] == rules.teams + 1)
            out.Add("round " + Str(round) + " of the " + Str(year) + " draft holds more than " +
                    Str(rules.teams) + " players");
    }
    return out.Done();
}

// The checks go in order: magic, count word, exact size for that count, then New Game's own
// decoder. Only a file that passes all four has its players checked.
Problems CheckPlayersFile(Bytes bytes, const PlayerBaseRules& rules) {
    Problems problems;
    if (bytes.size() < static_cast<std::size_t>(kHeaderBytes) ||
        !std::equal(kPlayersMagic.begin(), kPlayersMagic.end(), bytes.begin())) {
        problems.push_back("the magic is not \"" + std::string(kPlayersMagic) + "\"");
        return problems;
    }
    if (bytes.size() < static_cast<std::size_t>(kPlayersHeaderBytes)) {
        problems.push_back("the file ends before the player count");
        return problems;
    }
    // The count word is read as signed, so a value of 32,768 or more comes back negative and is
    // rejected.
    const int count = DecodeInt16(bytes[kHeaderBytes], bytes[kHeaderBytes + 1]);
    if (count < 0) {
        problems.push_back("the player count is " + Str(count));
        return problems;
    }
    if (bytes.size() != ShippedPlayersFileBytes(count)) {
        problems.push_back("the file has " + std::to_string(bytes.size()) + " bytes, not " +
                           std::to_string(ShippedPlayersFileBytes(count)) + " for " + Str(count) +
                           " players");
        return problems;
    }
    std::vector<PlayerRecord> players;
    if (DecodePlayers(bytes, players) != ReadStatus::Ok) {
        problems.push_back("New Game's reader rejects the file");
        return problems;
    }
    return CheckPlayerBase(players, rules);
}

// ---- the install folder -------------------------------------------------------------------------

std::vector<ShippedFileCheck> ShippedFileChecks(std::span<const Franchise> franchises,
                                                std::span<const int> extraTemplates,
                                                std::span<const int> nameCounts) {
    // Tables with no franchise get first season 0 and no first-season teams.
    std::vector<Franchise> table(franchises.begin(), franchises.end());
    const int firstSeason = table.empty() ? 0 : table[0].entryYear;
    const Divisions firstTeams = LeagueDivisions(table, FirstSeasonTeams(table));

    PlayerBaseRules rules;
    rules.firstSeason = firstSeason;
    rules.teams = FirstSeasonTeams(table);
    // Name counts of the wrong length are ignored, and rules keeps the counts PlayerBaseRules
    // starts with.
    if (nameCounts.size() == rules.nameCounts.size())
        std::copy(nameCounts.begin(), nameCounts.end(), rules.nameCounts.begin());

    std::vector<ShippedFileCheck> checks;
    // Each check captures its rules or divisions by value, so the returned checks do not depend on
    // the arguments staying alive.
    checks.push_back(
        {std::string(kPlayersFileName), [rules](Bytes b) { return CheckPlayersFile(b, rules); }});
    checks.push_back({std::string(kPrefsFileName), [](Bytes b) { return CheckPrefsFile(b); }});
    checks.push_back(
        {std::string(kStadiumFileName), [firstSeason](Bytes b) { return CheckStadiumFile(b, firstSeason); }});
    checks.push_back({std::string(kScheduleFileName),
                      [firstTeams](Bytes b) { return CheckFirstSeasonFile(b, firstTeams); }});

    // The set removes duplicates and sorts the counts, so each template file is checked once, in
    // ascending team count.
    std::set<int> counts;
    for (int n : ReachableTeamCounts(table)) counts.insert(n);
    for (int n : extraTemplates) counts.insert(n);
    for (int n : counts) {
        Divisions league = LeagueDivisions(table, n);
        // A table too short for n teams gets a check that reports the shortage without looking at
        // the bytes. It only runs when the file is there, since CheckShippedFiles reports a
        // missing file first.
        if (static_cast<int>(league.size()) != n) {
            checks.push_back({TemplateFileName(n), [n](Bytes) {
                                  return Problems{"the franchise table has fewer than " + Str(n) +
                                                  " franchises"};
                              }});
            continue;
        }
        checks.push_back({TemplateFileName(n), [league](Bytes b) { return CheckTemplateFile(b, league); }});
    }
    return checks;
}

// Each file is read whole. A missing or unreadable file is reported by name and its check is
// skipped. The problems of the files are joined here without a cap, each prefixed with its file
// name.
Problems CheckShippedFiles(const std::filesystem::path& folder, const std::vector<ShippedFileCheck>& checks) {
    Problems problems;
    for (const ShippedFileCheck& c : checks) {
        std::vector<std::uint8_t> bytes;
        const sys::ReadStatus read = sys::ReadFileBytes(folder / c.fileName, bytes);
        if (read != sys::ReadStatus::Ok) {
            problems.push_back(c.fileName + (read == sys::ReadStatus::Missing ? ": the file is missing"
                                                                              : ": the file cannot be read"));
            continue;
        }
        for (const std::string& p : c.check(bytes)) problems.push_back(c.fileName + ": " + p);
    }
    return problems;
}

}  // namespace shipped
