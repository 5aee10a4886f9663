// Checks of the shipped game plans, stadiums and schedules.
#include "league/ShippedData.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <numeric>
#include <set>

#include "league/Encoding.h"

namespace shipped {

namespace {

// A broken file could yield thousands of problems; the first ones say enough.
constexpr std::size_t kMaxProblems = 40;

class ProblemList {
public:
    void Add(std::string text) {
        if (items_.size() < kMaxProblems)
            items_.push_back(std::move(text));
        else
            ++dropped_;
    }
    void Append(const Problems& more, const std::string& prefix = {}) {
        for (const std::string& p : more) Add(prefix + p);
    }
    Problems Done() {
        if (dropped_ > 0) items_.push_back("... and " + std::to_string(dropped_) + " more problems");
        return std::move(items_);
    }

private:
    Problems items_;
    std::size_t dropped_ = 0;
};

std::string Str(int v) {
    return std::to_string(v);
}

void CheckRange(ProblemList& out, std::string_view what, int value, int lo, int hi) {
    if (value < lo || value > hi)
        out.Add(std::string(what) + " is " + Str(value) + ", outside " + Str(lo) + ".." + Str(hi));
}

int At(std::span<const int> record, int field) {
    return record[static_cast<std::size_t>(field)];
}

constexpr int kDivisionsPerConference = 3;
int ConferenceOf(int division) {
    return division / kDivisionsPerConference;
}

}  // namespace

std::string TemplateFileName(int teams) {
    return "sch" + std::to_string(teams) + ".gdt";
}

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

Problems DecodeWordFile(Bytes bytes, std::string_view magic, std::size_t wordCount, std::vector<int>& words) {
    Problems problems;
    if (bytes.size() < static_cast<std::size_t>(kHeaderBytes) ||
        !std::equal(magic.begin(), magic.end(), bytes.begin())) {
        problems.push_back("the magic is not \"" + std::string(magic) + "\"");
        return problems;
    }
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
    if (plan.size() != static_cast<std::size_t>(kGamePlanInts)) {
        out.Add("the plan has " + std::to_string(plan.size()) + " ints, not 34");
        return out.Done();
    }
    static constexpr const char* kBands[] = {"1-2", "3-7", "8-10", "11+"};
    for (int down = 1; down <= 4; ++down) {
        for (int band = 0; band < 4; ++band) {
            const int v = At(plan, gp::kRunPercent + 4 * (down - 1) + band);
            CheckRange(out, "the run share on down " + Str(down) + " with " + kBands[band] + " to go", v,
                       kPlanValueMin, kPlanValueMax);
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
    for (int i = 0; i < 4; ++i)
        CheckRange(out, std::string("the ") + kWeights[i] + " penalty weight",
                   At(plan, gp::kPenaltyGeneral + i), kPenaltyWeightMin, kPenaltyWeightMax);
    return out.Done();
}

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
    const int64_t general = int64_t{At(s, sd::kCapacity)} * 100 - int64_t{At(s, sd::kLuxuryBoxes)} * 25 -
                            int64_t{At(s, sd::kVrBoxes)} * 40 - int64_t{At(s, sd::kClubSeats)} * 100;
    auto section = [&](double share) {
        return static_cast<int64_t>(static_cast<double>(general) * share + 0.5);
    };
    const int64_t nU = section(0.0036), nE = section(0.0026), nM = section(0.0015), nS = section(0.0023);
    const int64_t club = At(s, sd::kClubSeats);
    const int64_t seats = nU + nE + nM + nS + club;
    if (seats <= 0 || At(s, sd::kCostFactor) < 1) return -1;
    const int64_t clubTerm =
        static_cast<int64_t>(static_cast<double>(At(s, sd::kPriceClubSeat) * club) / 6.25);
    int64_t p =
        (nU * At(s, sd::kPriceUpperDeck) + nE * At(s, sd::kPriceEndZone) + nM * At(s, sd::kPriceMezzanine) +
         nS * At(s, sd::kPriceSidelines) + clubTerm + At(s, sd::kSeatLicence) * club / 25) /
        seats;
    p = static_cast<int64_t>(static_cast<double>(p) / 2.5);
    return static_cast<int>(p * 100 / At(s, sd::kCostFactor));
}

int BoxPriceIndex(std::span<const int> s) {
    const long long boxes = At(s, sd::kLuxuryBoxes), vr = At(s, sd::kVrBoxes);
    if (boxes + vr <= 0 || At(s, sd::kCostFactor) < 0) return 0;
    const long long average =
        (At(s, sd::kPriceLuxuryBox) * boxes + At(s, sd::kPriceVrBox) * vr) / (boxes + vr);
    return static_cast<int>(average * 100 / (At(s, sd::kCostFactor) + 1));
}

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
    if (general * 2 < 100LL * At(s, sd::kCapacity))
        out.Add("boxes and club seats leave only " + std::to_string(general) + " general seats");

    // A new league has no plan and no approval chance.
    if (At(s, sd::kPlanSupport) != 0)
        out.Add("the plan's approval chance is " + Str(At(s, sd::kPlanSupport)) + ", not 0");
    for (int f = sd::kPlanState; f <= sd::kPlanMoney; ++f)
        if (At(s, f) != 0) out.Add("stadium plan int " + Str(f) + " is " + Str(At(s, f)) + ", not 0");
    CheckRange(out, "last season's attendance", At(s, sd::kLastAttendance), 0, At(s, sd::kCapacity));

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
    ScheduleRows rows(words.size() / kRowWords);
    for (std::size_t r = 0; r < rows.size(); ++r)
        std::copy_n(words.begin() + static_cast<std::ptrdiff_t>(r * kRowWords), kRowWords, rows[r].begin());
    return rows;
}

std::vector<int> WordsFromRows(const ScheduleRows& rows) {
    std::vector<int> words;
    words.reserve(rows.size() * kRowWords);
    for (const ScheduleRow& row : rows) words.insert(words.end(), row.begin(), row.end());
    return words;
}

namespace {

struct SlotRange {
    const char* name;
    int firstSlot, lastSlot;  // inclusive
    int firstWeek, lastWeek;
    int homeGames;
};
constexpr SlotRange kParts[] = {
    {"exhibition", 0, kExhibitionSlots - 1, kFirstExhibitionWeek, kLastExhibitionWeek, kExhibitionHomeGames},
    {"regular-season", kExhibitionSlots, kSeasonSlots - 1, kFirstRegularWeek, kLastRegularWeek,
     kRegularHomeGames},
};

enum Word : int { kWeekWord = 0, kAwayWord = 1, kDivisionWord = 2, kConferenceWord = 3, kOpponentWord = 4 };

}  // namespace

Problems CheckSeason(const ScheduleRows& rows, const Divisions& divisions,
                     const std::function<std::string(int team)>& teamName) {
    ProblemList out;
    const int n = static_cast<int>(rows.size());
    if (divisions.size() != rows.size()) {
        out.Add("the schedule has " + Str(n) + " teams, the league " + std::to_string(divisions.size()));
        return out.Done();
    }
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
                if (away == 0) {
                    ++home;
                    ++gamesInWeek[static_cast<std::size_t>(week)];
                }
                if (opp - 1 == t) {
                    out.Add(where + "the team plays itself");
                    continue;
                }
                if (opp < 1 || opp > n) {
                    out.Add(where + "the opponent " + Str(opp) + " is no team of the league");
                    continue;
                }
                const int o = opp - 1;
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
            if (home != part.homeGames)
                out.Add(teamName(t) + ": " + Str(home) + " " + part.name + " home games, not " +
                        Str(part.homeGames));
        }
    }
    for (int w = kFirstExhibitionWeek; w <= kLastRegularWeek; ++w)
        if (gamesInWeek[static_cast<std::size_t>(w)] == 0) out.Add("week " + Str(w) + " has no game");
    return out.Done();
}

Problems CheckFirstSeasonFile(Bytes bytes, const Divisions& firstSeason) {
    std::vector<int> words;
    Problems problems = DecodeWordFile(bytes, kScheduleMagic,
                                       firstSeason.size() * static_cast<std::size_t>(kRowWords), words);
    if (!problems.empty()) return problems;
    return CheckSeason(RowsFromWords(words), firstSeason, [](int t) { return "team " + Str(t); });
}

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
            if (list.empty()) order.push_back(p);
            list.push_back(year);
        }
    }
    ProblemList out;
    for (const std::string& p : order) {
        const std::vector<int>& list = years[p];
        std::string when = "in every year";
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
    if (franchises.empty()) return 0;
    const std::size_t limit = std::min<std::size_t>(franchises.size(), kMaxTeams);
    return static_cast<int>(
        std::count_if(franchises.begin(), franchises.begin() + static_cast<std::ptrdiff_t>(limit),
                      [&](const Franchise& f) { return f.entryYear == franchises[0].entryYear; }));
}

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

Divisions LeagueDivisions(std::span<const Franchise> franchises, int teams) {
    Divisions d;
    for (int i = 0; i < teams && i < static_cast<int>(franchises.size()); ++i)
        d.push_back(franchises[static_cast<std::size_t>(i)].division);
    return d;
}

// ---- the install folder -------------------------------------------------------------------------

std::vector<ShippedFileCheck> ShippedFileChecks(std::span<const Franchise> franchises,
                                                std::span<const int> extraTemplates) {
    std::vector<Franchise> table(franchises.begin(), franchises.end());
    const int firstSeason = table.empty() ? 0 : table[0].entryYear;
    const Divisions firstTeams = LeagueDivisions(table, FirstSeasonTeams(table));

    std::vector<ShippedFileCheck> checks;
    checks.push_back({std::string(kPrefsFileName), [](Bytes b) { return CheckPrefsFile(b); }});
    checks.push_back(
        {std::string(kStadiumFileName), [firstSeason](Bytes b) { return CheckStadiumFile(b, firstSeason); }});
    checks.push_back({std::string(kScheduleFileName),
                      [firstTeams](Bytes b) { return CheckFirstSeasonFile(b, firstTeams); }});

    std::set<int> counts;
    for (int n : ReachableTeamCounts(table)) counts.insert(n);
    for (int n : extraTemplates) counts.insert(n);
    for (int n : counts) {
        Divisions league = LeagueDivisions(table, n);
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

Problems CheckShippedFiles(const std::filesystem::path& folder, const std::vector<ShippedFileCheck>& checks) {
    Problems problems;
    for (const ShippedFileCheck& c : checks) {
        std::ifstream in(folder / c.fileName, std::ios::binary);
        if (!in) {
            problems.push_back(c.fileName + ": the file is missing");
            continue;
        }
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
        if (in.bad()) {
            problems.push_back(c.fileName + ": the file cannot be read");
            continue;
        }
        for (const std::string& p : c.check(bytes)) problems.push_back(c.fileName + ": " + p);
    }
    return problems;
}

}  // namespace shipped
