// CLeagueLogic: the computer general managers' roster work: depth charts, roster upkeep, free-agent
// signings and upgrades, and uniform numbers.
#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "league/LeagueLogic.h"
#include "league/PlayerTables.h"

namespace {

// ---------------------------------------------------------------------------------------------
// Shared helpers.

constexpr int kNone = -1;  // "no player": index 0 is a real player

// Position codes form one contiguous range from kPosQB to kPosS, and any other code, such as a
// player with no position, is left out of the depth chart, the roster counts and the per-position
// tables.
bool IsPosition(int position) {
    return position >= kPosQB && position <= kPosS;
}

// Per-position tables are indexed by the position code; entry 0 is unused.
using PositionTable = std::array<int, kPositionCount + 1>;

// Writes a transaction of one player into the first free entry of the log (the other-team field
// is left as it is); a full log takes nothing.
void LogPlayerTransaction(CGameInfo& info, const PlayerRecord& p, int type, int team) {
    // The log is scanned from its first entry, and an entry is free only while its type is
    // kTransFree, so writing the type marks the entry as used; when no entry is free the
    // transaction is dropped without notice.
    for (int e = 0; e < gi::kTransactionCount; ++e) {
        std::int32_t* entry = info.Transaction(e);
        if (entry[tr::kType] != kTransFree) continue;
        entry[tr::kLastName] = p[pl::kLastName];
        entry[tr::kFirstName] = p[pl::kFirstName];
        entry[tr::kType] = type;
        entry[tr::kTeam] = team;
        entry[tr::kPosition] = p[pl::kPosition];
        return;
    }
}

// Releases a player: he becomes a free agent without a contract, and what is left of his signing
// bonus is charged to the team as dead money.
void ReleasePlayer(CGameInfo& info, PlayerRecord& p, int team) {
    // The log entry is written first, while the record still holds the player's name and position.
    LogPlayerTransaction(info, p, kTransReleased, team);
    // Only releases by the human player's team add to the grudge, by 3 each time.
    if (team == info[gi::kHumanTeam]) p[pl::kGrudge] += 3;
    p[pl::kTeam] = kTeamCodeFreeAgent;
    p[pl::kUniform] = 0;
    p[pl::kCapCharge] = 0;
    // Dead money takes two entries per team: the first gets this season's bonus share and the
    // second the shares of the remaining years. Example: a bonus of 300 per year with 4 contract
    // years charges 300 to the first entry and 900 to the second.
    info[gi::kDeadMoney + 2 * team] += p[pl::kBonus];
    if (p[pl::kContractYears] > 1) {
        info[gi::kDeadMoney + 2 * team + 1] += p[pl::kBonus] * (p[pl::kContractYears] - 1);
    }
    // The contract is cleared only after the dead money is booked, because that booking reads the
    // bonus and the years.
    p[pl::kContractYears] = 0;
    p[pl::kBonus] = 0;
    for (int y = 0; y < pl::kSalaryYears; ++y) p[pl::kSalary + y] = 0;
    // Whatever contract or roster status the player had, he leaves with a signed status and an
    // active roster status.
    p[pl::kContractStatus] = kContractSigned;
    p[pl::kRosterStatus] = kRosterActive;
}

// ---------------------------------------------------------------------------------------------
// Depth chart.

// A team without a scout judges as an average scout would.
constexpr int kNoScoutSkill = 50;

// These clamp the random perceptions in BuildDepthChart: an overall rating is drawn no lower than
// 375 and a return rating no lower than 325 (injury cuts come afterwards), and neither is drawn
// above 625.
constexpr int kPerceivedLowest = 375;
constexpr int kReturnLowest = 325;
constexpr int kRatingHighest = 625;

// A placement tag names a slot group by the group's first slot; kUntagged is no group yet.
constexpr int kUntagged = -1;
// Passed as the tag of a placement that leaves the player's tag as it was.
constexpr int kLeaveTag = -2;

// One contracted, active player of the team as one build sees him; his ratings are random draws
// made once per build, and his tag records the slot group he was last placed in.
struct DepthCandidate {
    int id = 0;
    int rating = 0;  // perceived, with the injury discount
    int position = 0;
    int injuryWeeks = 0;
    int tag = kUntagged;
    int puntReturn = 0;  // perceived; 0 when injured
    int kickReturn = 0;
};

// The perceived rating with its injury discount.
int DiscountForInjury(int rating, int weeks) {
    // Example: a perceived 500 out 4 weeks becomes 325 and out 6 weeks becomes 100; eight or more
    // weeks leave 1, which still beats the 0 that Place starts from, so a badly hurt player can
    // still fill a slot nobody else can.
    if (weeks >= 8) return 1;
    if (weeks >= 6) return static_cast<int>(rating * 0.2);
    if (weeks >= 3) return static_cast<int>(rating * 0.65);
    if (weeks >= 1) return static_cast<int>(rating * 0.9);
    return rating;
}

enum class Judge { Overall, PuntReturn, KickReturn };

// Each position becomes one bit of an unsigned mask, so position codes must stay below the width
// of unsigned.
constexpr unsigned Bit(int position) {
    return 1u << position;
}
constexpr unsigned kReturnerPositions = Bit(kPosRB) | Bit(kPosWR) | Bit(kPosCB) | Bit(kPosS);

// Which candidates a slot may take: a set of positions and a condition on the tag.
struct SlotTest {
    // Any ignores tags; Untagged takes only players not yet placed in any group; NotTagged takes
    // anyone outside one given group, including players already placed in other groups.
    enum class Tag { Any, Untagged, NotTagged };
    unsigned positions;
    Tag rule;
    int tag;

    bool Passes(const DepthCandidate& c) const {
        // The position test runs first, so a candidate with a code outside the position range
        // passes no rule.
        if (!IsPosition(c.position) || (positions & Bit(c.position)) == 0) return false;
        switch (rule) {
            case Tag::Any:
                return true;
            case Tag::Untagged:
                return c.tag == kUntagged;
            case Tag::NotTagged:
                return c.tag != tag;
        }
        return false;
    }
};

SlotTest AnyTag(int position) {
    return {Bit(position), SlotTest::Tag::Any, 0};
}
SlotTest Untagged(int position) {
    return {Bit(position), SlotTest::Tag::Untagged, 0};
}
SlotTest NotTagged(int position, int tag) {
    return {Bit(position), SlotTest::Tag::NotTagged, tag};
}
SlotTest Returners() {
    return {kReturnerPositions, SlotTest::Tag::Any, 0};
}
SlotTest ReturnersNotTagged(int tag) {
    return {kReturnerPositions, SlotTest::Tag::NotTagged, tag};
}

// Places candidates into one team's depth chart, slot by slot.
class DepthChartFiller {
public:
    // Candidates are held by reference and byPosition_ stores indexes into them, so the vector
    // must outlive the filler and keep its size; tags written by Place therefore carry over from
    // one Fill call to the next.
    DepthChartFiller(std::vector<DepthCandidate>& candidates, std::int32_t* chart)
        : candidates_(candidates), chart_(chart) {
        // The candidates of each position, in the list's order (a counting sort): a slot looks only
        // at the positions it may take.
        for (const DepthCandidate& c : candidates_)
            if (IsPosition(c.position)) ++start_[static_cast<std::size_t>(c.position) + 1];
        // Prefix sums turn the counts into offsets: because each count sits one entry past its
        // position, start_[p] ends up as the number of valid candidates with lower codes, and
        // start_.back() as the number of all valid candidates.
        for (std::size_t k = 1; k < start_.size(); ++k) start_[k] += start_[k - 1];
        byPosition_.resize(static_cast<std::size_t>(start_.back()));
        // next walks each bucket from its start, so inside a bucket candidates keep their list
        // order, which the tie rule in Place relies on.
        std::array<int, kPositionCount + 2> next = start_;
        for (int i = 0; i < static_cast<int>(candidates_.size()); ++i) {
            const int position = candidates_[static_cast<std::size_t>(i)].position;
            if (IsPosition(position))
                byPosition_[static_cast<std::size_t>(next[static_cast<std::size_t>(position)]++)] = i;
        }
    }

    // Puts the best candidate passing the test into the slot and tags him (unless kLeaveTag);
    // returns false, leaving the slot as it is, when nobody passes. Of equally rated candidates the
    // first in the list is taken.
    bool Place(int slot, SlotTest test, int tag, Judge judge = Judge::Overall) {
        // best starts at 0 and a rating must beat it, so a candidate rated 0, such as an injured
        // returner, is never placed.
        DepthCandidate* choice = nullptr;
        int choiceIndex = 0;
        int best = 0;
        // Buckets are scanned in position-code order, so in a test over several positions ties are
        // settled by list index, not by scan order: an equally rated candidate earlier in the list
        // replaces the current choice.
        for (int position = kPosQB; position <= kPosS; ++position) {
            if ((test.positions & Bit(position)) == 0) continue;
            for (int k = start_[static_cast<std::size_t>(position)];
                 k < start_[static_cast<std::size_t>(position) + 1]; ++k) {
                const int i = byPosition_[static_cast<std::size_t>(k)];
                DepthCandidate& c = candidates_[static_cast<std::size_t>(i)];
                const int rating = Rating(c, judge);
                if ((rating > best || (rating == best && choice != nullptr && i < choiceIndex)) &&
                    test.Passes(c)) {
                    choice = &c;
                    choiceIndex = i;
                    best = rating;
                }
            }
        }
        if (choice == nullptr) return false;
        // The chart stores player ids, not list indexes.
        chart_[slot] = choice->id;
        if (tag != kLeaveTag) choice->tag = tag;
        return true;
    }

    // Each pair {a, b} in order: slot a := what slot b holds at that moment.
    void Copy(std::initializer_list<std::pair<int, int>> copies) {
        // Pairs are applied one after another, so a pair may read a slot written by an earlier
        // pair of the same call.
        for (const auto& [to, from] : copies) chart_[to] = chart_[from];
    }

    void Set(int slot, int value) { chart_[slot] = value; }

    void FillOffense();
    void FillOffensiveLine();
    int ChooseFront() const;
    void FillDefensiveLine(int front);
    void FillLinebackers(int front);
    void FillSecondary();
    void FillReturners();

private:
    // Overall serves every position slot; the return ratings serve only the punt and kick returner
    // slots.
    static int Rating(const DepthCandidate& c, Judge judge) {
        switch (judge) {
            case Judge::Overall:
                return c.rating;
            case Judge::PuntReturn:
                return c.puntReturn;
            case Judge::KickReturn:
                return c.kickReturn;
        }
        return 0;
    }

    std::vector<DepthCandidate>& candidates_;
    std::int32_t* chart_;
    std::array<int, kPositionCount + 2> start_{};  // byPosition_[start_[p] .. start_[p + 1]) hold position p
    std::vector<int> byPosition_;
};

// These front codes are stored in the chart's front slot by BuildDepthChart and passed to the
// defensive fills.
constexpr int kFront43 = 0;
constexpr int kFront34 = 1;

// Each group gets its starter and then its backups; the tag passed to Place moves the chosen
// player into that group, so Untagged tests keep him in one group unless a fallback takes him
// again. The order of calls decides who gets the better players, and all offensive groups choose
// before the defense.
void DepthChartFiller::FillOffense() {
    using namespace dc;
    // The first quarterback slot accepts any tag, although at this point of a build no candidate
    // has been placed yet.
    Place(kQB, AnyTag(kPosQB), kQB);
    Place(kQB + 1, Untagged(kPosQB), kQB);
    Place(kQB + 2, Untagged(kPosQB), kQB);
    for (int s = kRB; s < kRB + 3; ++s) Place(s, Untagged(kPosRB), kRB);
    Place(kFB, Untagged(kPosFB), kFB);
    // When fullbacks run short, a running back outside the fullback group fills in; for the second
    // slot he moves into the fullback group, while for the third he keeps his tag and so can also
    // stay in the running back group.
    if (!Place(kFB + 1, Untagged(kPosFB), kFB)) Place(kFB + 1, NotTagged(kPosRB, kFB), kFB);
    if (!Place(kFB + 2, Untagged(kPosFB), kFB)) Place(kFB + 2, NotTagged(kPosRB, kFB), kLeaveTag);
    Place(kTE, Untagged(kPosTE), kTE);
    Place(kTE + 1, Untagged(kPosTE), kTE);
    // The last tight end slot falls back to the best fullback, whatever his group, without
    // retagging him.
    if (!Place(kTE + 2, Untagged(kPosTE), kTE)) Place(kTE + 2, AnyTag(kPosFB), kLeaveTag);
    // Wide receivers and split ends alternate, the wide receiver first.
    Place(kWR, Untagged(kPosWR), kWR);
    Place(kSE, Untagged(kPosWR), kSE);
    Place(kWR + 1, Untagged(kPosWR), kWR);
    Place(kSE + 1, Untagged(kPosWR), kSE);
    // A third receiver slot may take a receiver of the other group; for example the best split end
    // becomes the third wide receiver when no untagged receiver is left, and he keeps his split
    // end tag.
    if (!Place(kWR + 2, Untagged(kPosWR), kWR)) Place(kWR + 2, NotTagged(kPosWR, kWR), kLeaveTag);
    if (!Place(kSE + 2, Untagged(kPosWR), kSE)) Place(kSE + 2, NotTagged(kPosWR, kSE), kLeaveTag);
}

// Tackles, guards and centers. A short position repeats players of the neighbouring spots; the
// flag lets only the first shortage of the tackles, and of the guards, make those copies.
void DepthChartFiller::FillOffensiveLine() {
    using namespace dc;
    // Example with exactly three tackles: the right backup fails, so the left starter also backs
    // up on the right, the right starter becomes third on the left, and the best untagged guard
    // takes the right third slot; the two later failures then copy nothing.
    bool copied = false;
    Place(kLT, Untagged(kPosT), kLT);
    Place(kRT, Untagged(kPosT), kRT);
    Place(kLT + 1, Untagged(kPosT), kLT);
    if (!Place(kRT + 1, Untagged(kPosT), kRT)) {
        copied = true;
        Copy({{kRT + 1, kLT}, {kLT + 2, kRT}});
        Place(kRT + 2, Untagged(kPosG), kLeaveTag);
    }
    if (!Place(kLT + 2, Untagged(kPosT), kLT) && !copied) {
        copied = true;
        Copy({{kLT + 2, kRT}, {kRT + 2, kLT}});
    }
    if (!Place(kRT + 2, Untagged(kPosT), kRT) && !copied) {
        copied = true;
        Copy({{kRT + 2, kLT}});
    }

    // The flag is reset so the guards get their own first copy, independent of what the tackles
    // did.
    copied = false;
    Place(kLG, Untagged(kPosG), kLG);
    Place(kRG, Untagged(kPosG), kRG);
    Place(kLG + 1, Untagged(kPosG), kLG);
    if (!Place(kRG + 1, Untagged(kPosG), kRG)) {
        copied = true;
        // With only three guards the copy also puts the starting left tackle into the right
        // guard's third slot.
        Copy({{kRG + 1, kLG}, {kLG + 2, kRG}, {kRG + 2, kLT}});
    }
    if (!Place(kLG + 2, Untagged(kPosG), kLG) && !copied) {
        copied = true;
        Copy({{kLG + 2, kRG}, {kRG + 2, kLG}});
    }
    if (!Place(kRG + 2, Untagged(kPosG), kRG) && !copied) {
        copied = true;
        Copy({{kRG + 2, kLG}});
    }

    Place(kC, Untagged(kPosC), kC);
    Place(kC + 1, Untagged(kPosC), kC);
    // A missing third center is covered by whoever starts at right guard.
    if (!Place(kC + 2, Untagged(kPosC), kC)) Copy({{kC + 2, kRG}});
    Place(kP, Untagged(kPosP), kP);
    Place(kK, Untagged(kPosK), kK);
}

// The 3-4 when the two best-kept tackles together are worth less than half of the four kept
// linebackers. Each list keeps its values by replacing the first one they beat, without pushing
// the others down.
int DepthChartFiller::ChooseFront() const {
    // Worked case: kept tackles 500 and 480 sum to 980; kept linebackers 520, 510, 500 and 490 sum
    // to 2020, half of which is 1010, so 980 < 1010 gives the 3-4. Unused entries stay 0, so a
    // team with no defensive tackles takes the 3-4 as soon as its kept linebackers add up to 2 or
    // more.
    std::array<int, 2> tackles{};
    std::array<int, 4> linebackers{};
    auto keep = [](auto& kept, int rating) {
        for (int& k : kept) {
            if (rating > k) {
                k = rating;
                return;
            }
        }
    };
    for (const DepthCandidate& c : candidates_) {
        if (c.position == kPosDT) keep(tackles, c.rating);
        if (c.position == kPosLB) keep(linebackers, c.rating);
    }
    const int tackleSum = tackles[0] + tackles[1];
    const int linebackerSum = linebackers[0] + linebackers[1] + linebackers[2] + linebackers[3];
    return tackleSum < linebackerSum / 2 ? kFront34 : kFront43;
}

void DepthChartFiller::FillDefensiveLine(int front) {
    using namespace dc;
    // Defensive ends come first in both fronts. Because the third left end fallback leaves the tag
    // as it was, an untagged tackle taken there can still be placed as a tackle below.
    Place(kRDE, Untagged(kPosDE), kRDE);
    Place(kLDE, Untagged(kPosDE), kLDE);
    Place(kRDE + 1, Untagged(kPosDE), kRDE);
    if (!Place(kLDE + 1, Untagged(kPosDE), kLDE)) Place(kLDE + 1, NotTagged(kPosDE, kLDE), kRDE);
    if (!Place(kRDE + 2, Untagged(kPosDE), kRDE)) Place(kRDE + 2, NotTagged(kPosDE, kRDE), kLeaveTag);
    if (!Place(kLDE + 2, Untagged(kPosDE), kLDE)) Place(kLDE + 2, NotTagged(kPosDT, kLDE), kLeaveTag);
    // The 4-3 repeats the end pattern for two tackle groups; the 3-4 fills three nose tackle slots
    // with untagged tackles and leaves the 4-3 tackle slots untouched.
    if (front == kFront43) {
        Place(kRDT, Untagged(kPosDT), kRDT);
        Place(kLDT, Untagged(kPosDT), kLDT);
        Place(kRDT + 1, Untagged(kPosDT), kRDT);
        if (!Place(kLDT + 1, Untagged(kPosDT), kLDT)) Place(kLDT + 1, NotTagged(kPosDT, kLDT), kRDT);
        if (!Place(kRDT + 2, Untagged(kPosDT), kRDT)) Place(kRDT + 2, NotTagged(kPosDT, kRDT), kLeaveTag);
        if (!Place(kLDT + 2, Untagged(kPosDT), kLDT)) Place(kLDT + 2, NotTagged(kPosDE, kLDT), kLeaveTag);
    } else {
        for (int s = kNT; s < kNT + 3; ++s) Place(s, Untagged(kPosDT), kNT);
    }
}

// Every step takes the best untagged linebacker; when one finds nobody, the first shortage copies
// the linebackers already placed into the remaining spots.
void DepthChartFiller::FillLinebackers(int front) {
    using namespace dc;
    // lb places the best untagged linebacker into a group; shortage copies only when that
    // placement failed and no earlier shortage has copied. The copy lists give chart slots as
    // plain numbers, so they stay tied to the chart's slot layout.
    auto lb = [this](int slot, int group) { return Place(slot, Untagged(kPosLB), group); };
    bool copied = false;
    auto shortage = [&copied, this](bool placed, std::initializer_list<std::pair<int, int>> copies) {
        if (placed || copied) return;
        copied = true;
        Copy(copies);
    };
    // Once one step finds nobody, no untagged linebacker is left, so every later step also fails
    // and the copies made at the first failure stand.
    if (front == kFront43) {
        lb(kMLB, kMLB);
        lb(kRLB, kRLB);
        lb(kLLB, kLLB);
        lb(kMLB + 1, kMLB);
        lb(kRLB + 1, kRLB);
        shortage(lb(kLLB + 1, kLLB), {{67, 57}, {59, 69}, {71, 66}, {68, 58}});
        shortage(lb(kMLB + 2, kMLB), {{59, 69}, {71, 66}, {68, 57}});
        shortage(lb(kRLB + 2, kRLB), {{71, 57}, {68, 69}});
        shortage(lb(kLLB + 2, kLLB), {{68, 57}});
    } else {
        lb(kRILB, kRILB);
        lb(kLILB, kLILB);
        lb(kRLB, kRLB);
        lb(kLLB, kLLB);
        lb(kRILB + 1, kRILB);
        shortage(lb(kLILB + 1, kLILB),
                 {{61, 63}, {67, 60}, {70, 66}, {65, 69}, {62, 64}, {68, 63}, {71, 60}});
        shortage(lb(kRLB + 1, kRLB), {{70, 63}, {67, 60}, {65, 66}, {62, 69}, {68, 64}, {71, 60}});
        shortage(lb(kLLB + 1, kLLB), {{67, 60}, {65, 66}, {62, 64}, {68, 69}, {71, 63}});
        shortage(lb(kRILB + 2, kRILB), {{65, 60}, {62, 63}, {68, 69}, {71, 66}});
        shortage(lb(kLILB + 2, kLILB), {{62, 63}, {68, 69}, {71, 60}});
        shortage(lb(kRLB + 2, kRLB), {{68, 60}, {71, 63}});
        shortage(lb(kLLB + 2, kLLB), {{68, 60}});
    }
}

void DepthChartFiller::FillSecondary() {
    using namespace dc;
    // Cornerbacks and then safeties follow the defensive end pattern; the third free safety slot
    // may take a cornerback from outside the free safety group without retagging him.
    Place(kRCB, Untagged(kPosCB), kRCB);
    Place(kLCB, Untagged(kPosCB), kLCB);
    Place(kRCB + 1, Untagged(kPosCB), kRCB);
    Place(kLCB + 1, Untagged(kPosCB), kLCB);
    if (!Place(kRCB + 2, Untagged(kPosCB), kRCB)) Place(kRCB + 2, NotTagged(kPosCB, kRCB), kLeaveTag);
    if (!Place(kLCB + 2, Untagged(kPosCB), kLCB)) Place(kLCB + 2, NotTagged(kPosCB, kLCB), kLeaveTag);
    Place(kSS, Untagged(kPosS), kSS);
    Place(kFS, Untagged(kPosS), kFS);
    Place(kSS + 1, Untagged(kPosS), kSS);
    if (!Place(kFS + 1, Untagged(kPosS), kFS)) Place(kFS + 1, NotTagged(kPosS, kFS), kSS);
    if (!Place(kSS + 2, Untagged(kPosS), kSS)) Place(kSS + 2, NotTagged(kPosS, kSS), kLeaveTag);
    if (!Place(kFS + 2, Untagged(kPosS), kFS)) Place(kFS + 2, NotTagged(kPosCB, kFS), kLeaveTag);
}

void DepthChartFiller::FillReturners() {
    using namespace dc;
    // Returners are judged by their return ratings across running backs, receivers, cornerbacks
    // and safeties. The first slot takes any tag and retags the player into the returner group;
    // backups exclude only the same returner group, so the punt returner may also return kicks.
    Place(kPR, Returners(), kPR, Judge::PuntReturn);
    Place(kPR + 1, ReturnersNotTagged(kPR), kPR, Judge::PuntReturn);
    Place(kPR + 2, ReturnersNotTagged(kPR), kPR, Judge::PuntReturn);
    Place(kKR, Returners(), kKR, Judge::KickReturn);
    Place(kKR + 1, ReturnersNotTagged(kKR), kKR, Judge::KickReturn);
    Place(kKR + 2, ReturnersNotTagged(kKR), kKR, Judge::KickReturn);
}

// ---------------------------------------------------------------------------------------------
// Roster management.

// Players kept per position, and the active players kept per position on game day.
constexpr PositionTable kRosterTarget = {0, 3, 4, 2, 3, 5, 2, 4, 4, 1, 1, 4, 4, 7, 5, 4};
constexpr PositionTable kGameDayActive = {0, 3, 3, 1, 2, 4, 2, 3, 3, 1, 1, 3, 3, 5, 4, 3};
constexpr int kGameDayInactives = 7;
constexpr int kInjuredReserveWeeks = 12;  // out longer than this: injured reserve
constexpr int kSitOutWeeks = 5;           // out longer than this: rated 0 for game day
// Added to the value of the best-scouted quarterback and running back in ManageRoster.
constexpr int kStarterProtection = 250;
// Starting point of the running minimum in the release and surplus searches, so a value of 99999
// or more is never picked.
constexpr int kRunningMinimumStart = 99999;
// FindBestFreeAgent looks first at free agents with fewer than 4 years of experience.
constexpr int kYoungFreeAgentExperience = 4;

bool OnTeam(const PlayerRecord& p, int team) {
    // The team field holds the team index plus one, so team 0 is stored as 1.
    return p[pl::kTeam] == team + 1;
}
bool IsFreeAgent(const PlayerRecord& p) {
    return p[pl::kTeam] == kTeamCodeFreeAgent;
}

// ---------------------------------------------------------------------------------------------
// Contracts of upgrades and signings.

constexpr int kLowestDiscountFloor = 1;
// A free agent must be worth at least 20 more than the incumbent to replace him.
constexpr int kUpgradeMargin = 20;
// Starting point of the running minimum in UpgradeWeakestPosition, so an average or value of 999
// or more is never chosen.
constexpr int kUpgradeRunningMinimum = 999;
// These are added to the position averages, which makes quarterbacks, punters and kickers look
// stronger and so less likely to be upgraded.
constexpr int kQuarterbackAverageBonus = 25;
constexpr int kKickerAverageBonus = 50;

// totalBonus is the whole signing bonus, booked when the contract is written; bonusPerYear is its
// share in each contract season; years counts the seasons whose asked salary is positive.
struct Contract {
    int totalBonus = 0;
    int bonusPerYear = 0;
    int years = 0;
    std::array<int, pl::kSalaryYears> salary{};
};

// The player's asking contract, each part cut to a random share of itself; the later in the
// season, the deeper the possible cut. No contract season ends up below the league minimum.
Contract DiscountedAskingContract(CLeagueLogic& logic, const PlayerRecord& p) {
    const CGameInfo& info = *logic.m_pGameInfo;
    // ask is read as the bonus in entry 0 and the season salaries in entries 1 to kSalaryYears.
    std::array<int, 9> ask{};
    logic.ContractDemand(p[pl::kOverall], p[pl::kPosition], p[pl::kExperience], p[pl::kBirthYear],
                         p[pl::kDraftCode], p[pl::kAllTimeStarts], p[pl::kCapCharge], ask.data());
    // Late in the season the lowest share would reach 0 or below; it stays at 1 at least.
    const int lowest = std::max(kLowestDiscountFloor, 100 - (4 * info[gi::kWeek] + 10));
    // Example in week 5: lowest = max(1, 100 - 30) = 70; floor is drawn between 70 and 99, and
    // each part is then scaled by its own draw between floor and 100 percent.
    const int floor = logic.RandomInRange(lowest, 99);
    Contract c;
    for (int y = 1; y <= pl::kSalaryYears; ++y) {
        // Every positive season counts, even when it follows a season asked at 0.
        if (ask[y] > 0) ++c.years;
    }
    // k runs up to years inclusive because entry 0 is the bonus, so the bonus and the first years
    // salaries are scaled; the 64-bit product keeps large amounts from overflowing before the
    // division.
    for (int k = 0; k <= c.years; ++k) {
        ask[k] = static_cast<int>(static_cast<std::int64_t>(logic.RandomInRange(floor, 100)) * ask[k] / 100);
    }
    c.totalBonus = ask[0];
    // With no contract years the whole bonus counts in one season.
    c.bonusPerYear = c.years > 0 ? ask[0] / c.years : ask[0];
    for (int y = 0; y < pl::kSalaryYears; ++y) c.salary[y] = ask[y + 1];
    // The minimum salary is applied only to contract seasons; later seasons keep their scaled ask.
    for (int y = 0; y < c.years; ++y) c.salary[y] = std::max(c.salary[y], info[gi::kMinSalary]);
    return c;
}

bool OverCap(const CGameInfo& info, const Contract& c, std::int64_t payroll) {
    // The cap field times ten is compared with the payroll plus the new contract's first-season
    // charge; an exactly equal total still passes.
    return static_cast<std::int64_t>(info[gi::kSalaryCap]) * 10 < c.bonusPerYear + c.salary[0] + payroll;
}

// Writes the contract into the player's record and books its bonus.
void WriteContract(CGameInfo& info, PlayerRecord& p, int team, const Contract& c) {
    // The cap charge is this season's bonus share plus the first salary, the same sum that OverCap
    // tests; the whole bonus goes into the team's bonus finances at once.
    for (int y = 0; y < pl::kSalaryYears; ++y) p[pl::kSalary + y] = c.salary[y];
    p[pl::kContractYears] = c.years;
    p[pl::kBonus] = c.bonusPerYear;
    p[pl::kCapCharge] = c.bonusPerYear + c.salary[0];
    info.Finance(kFinBonuses, team) += c.totalBonus;
}

// ---------------------------------------------------------------------------------------------
// Uniform numbers.

struct UniformPreference {
    std::array<int, 10> decades;  // in order of preference
    int preferred;                // how many of the first decades the position prefers
};

// Decade d stands for numbers 10d to 10d + 9. Example: a receiver tries only 80 to 89 first, then
// 10 to 19, then the remaining decades in the listed order.
constexpr UniformPreference kPasserKicker = {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 2};
constexpr UniformPreference kBackDefensiveBack = {{2, 3, 4, 0, 1, 5, 6, 7, 8, 9}, 3};
constexpr UniformPreference kReceiver = {{8, 1, 0, 2, 3, 4, 5, 6, 7, 9}, 1};
constexpr UniformPreference kCenter = {{5, 6, 7, 9, 0, 1, 2, 3, 4, 8}, 1};
constexpr UniformPreference kLineman = {{6, 7, 5, 9, 0, 1, 2, 3, 4, 8}, 2};
constexpr UniformPreference kDefensiveLineman = {{9, 7, 5, 6, 0, 1, 2, 3, 4, 8}, 1};
constexpr UniformPreference kLinebacker = {{5, 9, 7, 6, 0, 1, 2, 3, 4, 8}, 1};

const UniformPreference& PreferenceOf(int position) {
    switch (position) {
        case kPosRB:
        case kPosFB:
        case kPosCB:
        case kPosS:
            return kBackDefensiveBack;
        case kPosTE:
        case kPosWR:
            return kReceiver;
        case kPosC:
            return kCenter;
        case kPosG:
        case kPosT:
            return kLineman;
        case kPosDE:
        case kPosDT:
            return kDefensiveLineman;
        case kPosLB:
            return kLinebacker;
        default:
            // Any code not listed above, not only these three positions, gets this preference.
            return kPasserKicker;  // QB, P, K
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------

void CLeagueLogic::BuildDepthChart(int team) {
    // Candidates are drawn with random noise that shrinks as scout skill grows and are then placed
    // in a fixed order: offense, offensive line, choice of front, defensive line, linebackers,
    // secondary, returners; tags set by earlier fills limit later ones.
    const ScoutRecord* scout = TeamScout(team);
    auto skill = [scout](int field) {
        // A negative field means the position has no scout skill, and it is judged at 50.
        return scout != nullptr && field >= 0 ? (*scout)[field] : kNoScoutSkill;
    };
    // Example: a receivers skill of 70 gives a spread of 7, and a skill of 100 gives 0, an exact
    // reading. With a spread of 7 a rating of 600 is drawn between 593 and 607, while for 380 the
    // lower bound is lifted to 375.
    const int returnSpread = (100 - skill(staff::kSkillReceivers)) / 4;

    std::vector<DepthCandidate> candidates;
    candidates.reserve(64);
    for (int i = 0; i < m_playerCount; ++i) {
        const PlayerRecord& p = m_pPlayers[i];
        // Only the team's players with at least one contract year and an active status are
        // considered; inactive, suspended and injured reserve players are left out.
        if (!OnTeam(p, team) || p[pl::kContractYears] <= 0 || p[pl::kRosterStatus] != kRosterActive) continue;
        DepthCandidate c;
        c.id = p[pl::kId];
        c.position = p[pl::kPosition];
        c.injuryWeeks = p[pl::kInjuryWeeks];
        const int spread = (100 - skill(playergen::ScoutSkillField(c.position))) / 4;
        const int rating = p[pl::kOverall];
        // Ratings are drawn again on every build, so two builds can rank close players
        // differently.
        c.rating = RandomInRange(std::max(rating - spread, kPerceivedLowest),
                                 std::min(rating + spread, kRatingHighest));
        c.rating = DiscountForInjury(c.rating, c.injuryWeeks);
        const int punt = p[pl::kPuntReturns];
        const int kick = p[pl::kKickReturns];
        c.puntReturn = RandomInRange(std::max(punt - returnSpread, kReturnLowest),
                                     std::min(punt + returnSpread, kRatingHighest));
        c.kickReturn = RandomInRange(std::max(kick - returnSpread, kReturnLowest),
                                     std::min(kick + returnSpread, kRatingHighest));
        // Injured players get return ratings of 0, so Place never uses them as returners.
        if (c.injuryWeeks != 0) {
            c.puntReturn = 0;
            c.kickReturn = 0;
        }
        candidates.push_back(c);
    }

    // The filler writes straight into the team's stored depth chart; any slot that no Place or
    // Copy reaches keeps the id it had before.
    DepthChartFiller filler(candidates, m_pTeamPrefs->DepthChart(team));
    filler.FillOffense();
    filler.FillOffensiveLine();
    // ChooseFront reads the perceived ratings of all defensive tackles and linebackers regardless
    // of tags.
    const int front = filler.ChooseFront();
    filler.Set(dc::kFront, front);
    filler.FillDefensiveLine(front);
    filler.FillLinebackers(front);
    filler.FillSecondary();
    filler.FillReturners();
}

void CLeagueLogic::ManageRoster(int team) {
    // Runs in a fixed order: long injuries go to injured reserve, then the least valuable players
    // above each target are released, the gaps are filled from free agency, and the game-day
    // inactives are set.
    CGameInfo& info = *m_pGameInfo;
    struct Listed {
        int player;
        int position;
        int value = 0;
        int scouted = 0;
        bool released = false;
    };
    std::vector<Listed> listed;
    PositionTable count{};

    // Long injuries go on injured reserve; everybody else who may play is listed.
    for (int i = 0; i < m_playerCount; ++i) {
        PlayerRecord& p = m_pPlayers[i];
        if (!OnTeam(p, team)) continue;
        // Only active players move to injured reserve; an inactive player with a long injury stays
        // on the list.
        if (p[pl::kInjuryWeeks] > kInjuredReserveWeeks && p[pl::kRosterStatus] == kRosterActive) {
            p[pl::kRosterStatus] = kRosterInjuredReserve;
            LogPlayerTransaction(info, p, kTransInjuredReserve, team);
            continue;
        }
        const int status = p[pl::kRosterStatus];
        if (status == kRosterInjuredReserve || status == kRosterSuspended || !IsPosition(p[pl::kPosition]))
            continue;
        listed.push_back({i, p[pl::kPosition]});
        ++count[p[pl::kPosition]];
    }
    const ScoutRecord* scout = TeamScout(team);
    for (Listed& e : listed) {
        // Values and scouted ratings are taken once, before any release, so releases do not change
        // the others' values.
        e.value = PlayerValueBy(scout, team, e.player, 1);
        e.scouted = ScoutedRatingBy(scout, team, e.player);
    }

    // The quarterback and the running back whom the scout rates best are hard to release.
    for (int position : {kPosQB, kPosRB}) {
        Listed* best = nullptr;
        // bestScouted starts at 0, so nobody is protected at a position whose scouted ratings are
        // all 0; on ties the first listed player is protected.
        int bestScouted = 0;
        for (Listed& e : listed) {
            if (e.position == position && e.scouted > bestScouted) {
                best = &e;
                bestScouted = e.scouted;
            }
        }
        if (best != nullptr) best->value += kStarterProtection;
    }

    // Release the least valuable players of every position above its target.
    for (int position = kPosQB; position <= kPosS; ++position) {
        // Example: 6 listed at a position with a target of 4 releases the two lowest valued, one
        // per pass; on ties the earlier listed player goes.
        while (count[position] > kRosterTarget[position]) {
            Listed* lowest = nullptr;
            int lowestValue = kRunningMinimumStart;
            for (Listed& e : listed) {
                if (e.position == position && !e.released && e.value < lowestValue) {
                    lowest = &e;
                    lowestValue = e.value;
                }
            }
            if (lowest == nullptr) break;
            lowest->released = true;
            ReleasePlayer(info, m_pPlayers[lowest->player], team);
            --count[position];
        }
    }

    // Fill the positions below their targets with one-year minimum-salary free agents.
    for (int position = kPosQB; position <= kPosS; ++position) {
        // missing can be zero or negative, and then nobody is signed.
        const int missing = kRosterTarget[position] - count[position];
        for (int k = 0; k < missing; ++k) {
            // The signed player stops being a free agent, so the next search finds someone else;
            // when nobody is found the spot stays open.
            const int fa = FindBestFreeAgent(position, team);
            if (fa == kNone) continue;
            PlayerRecord& p = m_pPlayers[fa];
            LogPlayerTransaction(info, p, kTransSignedFreeAgent, team);
            p[pl::kTeam] = team + 1;
            p[pl::kContractYears] = 1;
            p[pl::kBonus] = 0;
            // Only the first salary season is written.
            p[pl::kSalary] = info[gi::kMinSalary];
            p[pl::kCapCharge] = info[gi::kMinSalary];
            p[pl::kUniform] = PickUniformNumber(position, team);
        }
    }

    // Runs last so that the released and signed players count when game-day statuses are set.
    SetGameDayInactives(team);
}

int CLeagueLogic::FindBestFreeAgent(int position, int team) {
    const ScoutRecord* scout = TeamScout(team);
    // The first pass takes the most valuable young free agent; the second, reached only when no
    // young one is worth more than 0, takes the best scouted rating among all free agents at the
    // position and still needs a rating above 0, otherwise kNone is returned.
    int best = kNone;
    int bestValue = 0;
    for (int i = 0; i < m_playerCount; ++i) {
        const PlayerRecord& p = m_pPlayers[i];
        if (!IsFreeAgent(p) || p[pl::kPosition] != position ||
            p[pl::kExperience] >= kYoungFreeAgentExperience)
            continue;
        const int value = PlayerValueBy(scout, team, i, 1);
        if (value > bestValue) {
            best = i;
            bestValue = value;
        }
    }
    if (best != kNone) return best;
    for (int i = 0; i < m_playerCount; ++i) {
        const PlayerRecord& p = m_pPlayers[i];
        if (!IsFreeAgent(p) || p[pl::kPosition] != position) continue;
        const int rating = ScoutedRatingBy(scout, team, i);
        if (rating > bestValue) {
            best = i;
            bestValue = rating;
        }
    }
    return best;
}

// Every listed player is first made active, which undoes the previous game's inactives; after
// that, the lowest-rated of the surplus sit out.
void CLeagueLogic::SetGameDayInactives(int team) {
    struct Listed {
        int player;
        int rating;
        int position;
        bool surplus = false;
        bool chosen = false;
    };
    std::vector<Listed> listed;
    PositionTable count{};
    for (int i = 0; i < m_playerCount; ++i) {
        PlayerRecord& p = m_pPlayers[i];
        if (!OnTeam(p, team)) continue;
        const int status = p[pl::kRosterStatus];
        if (status == kRosterInjuredReserve || status == kRosterSuspended) continue;
        p[pl::kRosterStatus] = kRosterActive;
        if (!IsPosition(p[pl::kPosition])) continue;
        // A player out more than 5 weeks rates 0 and so is among the first to become surplus and
        // to sit out.
        const int rating = p[pl::kInjuryWeeks] > kSitOutWeeks ? 0 : p[pl::kOverall];
        listed.push_back({i, rating, p[pl::kPosition]});
        ++count[p[pl::kPosition]];
    }

    // The lowest-rated players beyond each position's game-day count form the surplus.
    std::vector<Listed*> surplus;
    for (int position = kPosQB; position <= kPosS; ++position) {
        // Example: 5 players at a position with a game-day count of 3 put the two lowest rated
        // into the surplus.
        while (count[position] > kGameDayActive[position]) {
            Listed* lowest = nullptr;
            int lowestRating = kRunningMinimumStart;
            for (Listed& e : listed) {
                if (e.position == position && !e.surplus && e.rating < lowestRating) {
                    lowest = &e;
                    lowestRating = e.rating;
                }
            }
            if (lowest == nullptr) break;
            lowest->surplus = true;
            surplus.push_back(lowest);
            --count[position];
        }
    }

    // The lowest-rated seven of the surplus sit out.
    for (int k = 0; k < kGameDayInactives; ++k) {
        Listed* lowest = nullptr;
        int lowestRating = kRunningMinimumStart;
        for (Listed* e : surplus) {
            if (!e->chosen && e->rating < lowestRating) {
                lowest = e;
                lowestRating = e->rating;
            }
        }
        if (lowest == nullptr) break;
        lowest->chosen = true;
        m_pPlayers[lowest->player][pl::kRosterStatus] = kRosterInactive;
    }
}

void CLeagueLogic::UpgradeWeakestPosition(int team) {
    // At most one move per call: find the position with the lowest average value, and replace its
    // least valuable incumbent with a clearly better free agent when the contract fits under the
    // cap.
    CGameInfo& info = *m_pGameInfo;
    const ScoutRecord* scout = TeamScout(team);
    PositionTable count{};
    PositionTable sum{};
    std::int64_t payroll = 0;
    for (int i = 0; i < m_playerCount; ++i) {
        const PlayerRecord& p = m_pPlayers[i];
        if (!OnTeam(p, team)) continue;
        // The payroll counts every player of the team, injured reserve included, before the filter
        // below.
        payroll += p[pl::kCapCharge];
        if (p[pl::kRosterStatus] == kRosterInjuredReserve || !IsPosition(p[pl::kPosition])) continue;
        ++count[p[pl::kPosition]];
        sum[p[pl::kPosition]] += PlayerValueBy(scout, team, i, 0);
    }
    // Only the current-season dead money entry is added.
    payroll += info[gi::kDeadMoney + 2 * team];

    PositionTable average{};
    for (int position = kPosQB; position <= kPosS; ++position) {
        // A position with no players keeps an average of 0 plus any bonus, which makes it the
        // likeliest to be chosen.
        if (count[position] > 0) average[position] = sum[position] / count[position];
    }
    average[kPosQB] += kQuarterbackAverageBonus;
    average[kPosP] += kKickerAverageBonus;
    average[kPosK] += kKickerAverageBonus;
    // Ties go to the lowest position code, and the safety position stays chosen only if every
    // average were 999 or more.
    int weakest = kPosS;
    int lowestAverage = kUpgradeRunningMinimum;
    for (int position = kPosQB; position <= kPosS; ++position) {
        if (average[position] < lowestAverage) {
            weakest = position;
            lowestAverage = average[position];
        }
    }

    // The least valuable incumbent and the most valuable free agent at that position.
    int incumbent = kNone;
    int incumbentValue = kUpgradeRunningMinimum;
    int candidate = kNone;
    int candidateValue = 0;
    for (int i = 0; i < m_playerCount; ++i) {
        const PlayerRecord& p = m_pPlayers[i];
        if (p[pl::kPosition] != weakest) continue;
        // The team's injured reserve players are neither incumbents nor candidates, since they are
        // not free agents.
        if (OnTeam(p, team) && p[pl::kRosterStatus] != kRosterInjuredReserve) {
            const int value = PlayerValueBy(scout, team, i, 0);
            if (value < incumbentValue) {
                incumbent = i;
                incumbentValue = value;
            }
        } else if (IsFreeAgent(p)) {
            const int value = PlayerValueBy(scout, team, i, 0);
            if (value > candidateValue) {
                candidate = i;
                candidateValue = value;
            }
        }
    }
    // Example: an incumbent worth 410 can only be replaced by a free agent worth 430 or more.
    if (incumbent == kNone || candidate == kNone || candidateValue < incumbentValue + kUpgradeMargin) return;
    if (ScoutedRatingBy(scout, team, candidate) > ScoutedRatingBy(scout, team, incumbent)) return;

    PlayerRecord& newcomer = m_pPlayers[candidate];
    const Contract contract = DiscountedAskingContract(*this, newcomer);
    // When the contract breaks the cap nothing changes and nobody is released.
    if (OverCap(info, contract, payroll)) return;

    // The number is picked before the newcomer's team field changes, so his current number is not
    // counted as taken by his new team.
    ReleasePlayer(info, m_pPlayers[incumbent], team);
    WriteContract(info, newcomer, team, contract);
    newcomer[pl::kUniform] = PickUniformNumber(weakest, team);
    newcomer[pl::kTeam] = team + 1;
    LogPlayerTransaction(info, newcomer, kTransSignedFreeAgent, team);
}

int CLeagueLogic::SignFreeAgent(int team, int player, int ignoreCap) {
    CGameInfo& info = *m_pGameInfo;
    // Unlike UpgradeWeakestPosition, this payroll leaves injured reserve players out. It returns 1
    // when the cap blocks the signing and 0 after signing; a nonzero ignoreCap skips the check.
    std::int64_t payroll = info[gi::kDeadMoney + 2 * team];
    for (int i = 0; i < m_playerCount; ++i) {
        const PlayerRecord& p = m_pPlayers[i];
        if (OnTeam(p, team) && p[pl::kRosterStatus] != kRosterInjuredReserve) payroll += p[pl::kCapCharge];
    }
    PlayerRecord& p = m_pPlayers[player];
    const Contract contract = DiscountedAskingContract(*this, p);
    if (ignoreCap == 0 && OverCap(info, contract, payroll)) return 1;

    WriteContract(info, p, team, contract);
    // A player who is not a free agent only gets the new contract; his team, his number and the
    // log change only when he comes from free agency.
    if (IsFreeAgent(p)) {
        p[pl::kUniform] = PickUniformNumber(p[pl::kPosition], team);
        p[pl::kTeam] = team + 1;
        LogPlayerTransaction(info, p, kTransSignedFreeAgent, team);
    }
    return 0;
}

int CLeagueLogic::PickUniformNumber(int position, int team) {
    constexpr int kNumbers = 100;
    std::array<bool, kNumbers> taken{};
    for (int i = 0; i < m_playerCount; ++i) {
        const PlayerRecord& p = m_pPlayers[i];
        const int number = p[pl::kUniform];
        // Numbers outside 0 to 99 are ignored, and every number held by a player of the team
        // counts as taken.
        if (OnTeam(p, team) && number >= 0 && number < kNumbers)
            taken[static_cast<std::size_t>(number)] = true;
    }

    const UniformPreference& pref = PreferenceOf(position);
    std::vector<int> free;
    auto collect = [&](int firstDecade, int endDecade) {
        for (int d = firstDecade; d < endDecade; ++d) {
            for (int n = pref.decades[d] * 10; n < pref.decades[d] * 10 + 10; ++n) {
                if (!taken[static_cast<std::size_t>(n)]) free.push_back(n);
            }
        }
    };
    // Free numbers come in three tiers: the preferred decades, then the next decade in the list,
    // then all the rest; a tier is used only when every earlier tier had nothing free.
    collect(0, pref.preferred);
    if (free.empty()) collect(pref.preferred, pref.preferred + 1);
    if (free.empty()) collect(pref.preferred + 1, 10);
    // When all 100 numbers are taken the player gets 0.
    if (free.empty()) return 0;
    // The draw runs from 1 to the number of free numbers, and subtracting 1 turns it into an
    // index.
    const int pick = RandomInRange(1, static_cast<int>(free.size()));
    return free[static_cast<std::size_t>(pick - 1)];
}
