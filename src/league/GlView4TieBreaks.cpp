// CLeagueLogic: the division and seeding tie-breaks that pick the best of teams level in the standings.
#include <span>

#include "league/LeagueLogic.h"
#include "league/StandingsShared.h"

namespace standings {
namespace {

// The comparisons the tie-breaks make; higher is better in each.
enum class Step {
    kPct,
    kHeadToHead,  // two teams: the balance of the first against the second; lists: the percentage
    kDivPct,
    kConfPct,
    kCommonOpponents,
    kDivNet,
    kConfNet,
    kNet,
    kScheduleStrength,
    kTouchdowns,
};

constexpr Step kDivisionSteps[] = {Step::kPct,     Step::kHeadToHead,       Step::kDivPct,
                                   Step::kConfPct, Step::kCommonOpponents,  Step::kDivNet,
                                   Step::kNet,     Step::kScheduleStrength, Step::kTouchdowns};
constexpr Step kSeedPctStep[] = {Step::kPct};
constexpr Step kSeedCrossConferenceSteps[] = {Step::kScheduleStrength};
constexpr Step kSeedConferenceSteps[] = {Step::kHeadToHead, Step::kConfPct, Step::kCommonOpponents,
                                         Step::kConfNet,    Step::kNet,     Step::kScheduleStrength,
                                         Step::kTouchdowns};

// Common-opponent games a team needs before that comparison counts: one in the two-team division
// tie-break, four everywhere else.
constexpr int kCommonGamesDivisionPair = 1;
constexpr int kCommonGames = 4;

// In a comparison of a list, a value below this never leads.
constexpr int kValueFloor = -999;

enum class Family { kDivision, kSeed };

int Percentage(const Record& r) {
    const int n = r.Games();
    return n == 0 ? 0 : (r.wins * 1000 + r.ties * 500) / n;
}

// The team's played counted games against the opponents the predicate accepts.
template <class Accept>
Record PlayedRecord(const CLeagueLogic& lg, int team, Accept accept) {
    Record record;
    const SlotRange range = CountedSlots(lg);
    for (int s = range.first; s < range.end; ++s) {
        const std::int32_t* slot = lg.m_pSchedule->Slot(team, s);
        if (Played(slot) && accept(Opponent(slot))) record.Add(slot);
    }
    return record;
}

bool HasMet(const CLeagueLogic& lg, int team, int opponent) {
    return PlayedRecord(lg, team, [opponent](int o) { return o == opponent; }).Games() > 0;
}

// +1 for each of a's counted games against b with the higher score, -1 for each with the lower.
// A game not yet played holds 0 to 0 and adds nothing.
int HeadToHeadBalance(const CLeagueLogic& lg, int a, int b) {
    int balance = 0;
    const SlotRange range = CountedSlots(lg);
    for (int s = range.first; s < range.end; ++s) {
        const std::int32_t* slot = lg.m_pSchedule->Slot(a, s);
        if (Opponent(slot) != b) continue;
        if (slot[ss::kOwnScore] > slot[ss::kOppScore]) ++balance;
        if (slot[ss::kOwnScore] < slot[ss::kOppScore]) --balance;
    }
    return balance;
}

Record HeadToHeadRecord(const CLeagueLogic& lg, int team, const TeamList& list) {
    return PlayedRecord(lg, team, [&](int o) { return o != team && list.Contains(o); });
}

// The team's games against opponents that every other team of the list has also met; each of
// its games counts once however often the others met that opponent.
Record CommonOpponentRecord(const CLeagueLogic& lg, int team, const TeamList& list) {
    return PlayedRecord(lg, team, [&](int o) {
        for (int other : list) {
            if (other != team && !HasMet(lg, other, o)) return false;
        }
        return true;
    });
}

int RowValue(const CLeagueLogic& lg, Step step, int team) {
    const StandingsRow& row = lg.m_standings[team];
    switch (step) {
        case Step::kPct:
            return row[sr::kPct];
        case Step::kDivPct:
            return row[sr::kDivPct];
        case Step::kConfPct:
            return row[sr::kConfPct];
        case Step::kDivNet:
            return row[sr::kDivNetPoints];
        case Step::kConfNet:
            return row[sr::kConfNetPoints];
        case Step::kNet:
            return row[sr::kNetPoints];
        case Step::kScheduleStrength:
            return row[sr::kScheduleStrength];
        case Step::kTouchdowns: {
            const TeamStatRecord& stats = lg.m_pTeamStats[team];
            return stats[ts::kTouchdowns] - stats[ts::kOppTouchdowns];
        }
        case Step::kHeadToHead:
        case Step::kCommonOpponents:
            break;  // computed from the schedule by the callers
    }
    return 0;
}

// ---- two teams: the first step in which they differ decides --------------------------------------

struct PairValues {
    int a;
    int b;
};

PairValues ValuesOfPair(const CLeagueLogic& lg, Step step, int a, int b, int commonGames) {
    switch (step) {
        case Step::kHeadToHead:
            return {HeadToHeadBalance(lg, a, b), 0};
        case Step::kCommonOpponents: {
            const TeamList pair{a, b};
            const Record ra = CommonOpponentRecord(lg, a, pair);
            const Record rb = CommonOpponentRecord(lg, b, pair);
            if (ra.Games() < commonGames || rb.Games() < commonGames) return {0, 0};
            return {Percentage(ra), Percentage(rb)};
        }
        default:
            return {RowValue(lg, step, a), RowValue(lg, step, b)};
    }
}

int FirstDifference(const CLeagueLogic& lg, int a, int b, std::span<const Step> steps, int commonGames) {
    for (Step step : steps) {
        const PairValues v = ValuesOfPair(lg, step, a, b, commonGames);
        if (v.a > v.b) return a;
        if (v.b > v.a) return b;
    }
    return kUndecided;
}

// ---- three or more teams: leaders and restarts ---------------------------------------------------

// Fills values in list order; false when the step is passed over.
bool ValuesOfList(const CLeagueLogic& lg, Step step, const TeamList& list, int* values) {
    for (int i = 0; i < list.count; ++i) {
        const int team = list[i];
        switch (step) {
            case Step::kHeadToHead:
                values[i] = Percentage(HeadToHeadRecord(lg, team, list));
                break;
            case Step::kCommonOpponents: {
                const Record r = CommonOpponentRecord(lg, team, list);
                if (r.Games() < kCommonGames) return false;
                values[i] = Percentage(r);
                break;
            }
            default:
                values[i] = RowValue(lg, step, team);
                break;
        }
    }
    return true;
}

// The teams sharing the highest value, in list order.
TeamList Leaders(const TeamList& list, const int* values) {
    int best = kValueFloor;
    for (int i = 0; i < list.count; ++i) best = std::max(best, values[i]);
    TeamList leaders;
    for (int i = 0; i < list.count; ++i) {
        if (values[i] == best) leaders.Add(list[i]);
    }
    return leaders;
}

// The best of a list by the family's rules (FamilyRules, below the list procedures).
int Best(CLeagueLogic& lg, Family family, const TeamList& list);

// Runs the steps in order: one leader is the result; fewer leaders than teams start the family's
// procedure for that many teams afresh; a step that leaves every team level passes to the next.
int LeaderSteps(CLeagueLogic& lg, const TeamList& list, std::span<const Step> steps, Family family) {
    int values[kMaxTeams];
    for (Step step : steps) {
        if (!ValuesOfList(lg, step, list, values)) continue;
        const TeamList leaders = Leaders(list, values);
        if (leaders.count == 1) return leaders[0];
        if (leaders.count >= 2 && leaders.count < list.count) return Best(lg, family, leaders);
    }
    return kUndecided;
}

int PickAtRandom(CLeagueLogic& lg, const TeamList& list) {
    return list[lg.RandomInRange(0, list.count - 1)];
}

int DivisionList(CLeagueLogic& lg, const TeamList& list) {
    const int best = LeaderSteps(lg, list, kDivisionSteps, Family::kDivision);
    return best != kUndecided ? best : PickAtRandom(lg, list);
}

constexpr int kFirstConference = 1;
constexpr int kSideDecidedSecondFirst = 6;  // a list of six finds the second conference's best first

int SeedList(CLeagueLogic& lg, const TeamList& list) {
    int best = LeaderSteps(lg, list, kSeedPctStep, Family::kSeed);
    if (best != kUndecided) return best;

    TeamList first;
    TeamList second;
    for (int team : list) {
        if (lg.m_conference[team] == kFirstConference) {
            first.Add(team);
        } else {
            second.Add(team);
        }
    }
    if (first.count > 0 && second.count > 0) {
        int bestFirst;
        int bestSecond;
        if (list.count == kSideDecidedSecondFirst) {
            bestSecond = SeedBest(lg, second);
            bestFirst = SeedBest(lg, first);
        } else {
            bestFirst = SeedBest(lg, first);
            bestSecond = SeedBest(lg, second);
        }
        return lg.SeedTieBreak2(bestFirst, bestSecond);
    }

    // Teams of one conference go on with the conference steps.
    best = LeaderSteps(lg, list, kSeedConferenceSteps, Family::kSeed);
    return best != kUndecided ? best : PickAtRandom(lg, list);
}

// What a family does with a list by its size: none is undecided, one is that team, two go to the
// family's two-team tie-break, more to its list procedure.
struct FamilyRules {
    int (CLeagueLogic::*pair)(int, int);
    int (*list)(CLeagueLogic&, const TeamList&);
};
constexpr FamilyRules kDivisionRules = {&CLeagueLogic::DivisionTieBreak2, DivisionList};
constexpr FamilyRules kSeedRules = {&CLeagueLogic::SeedTieBreak2, SeedList};

int Best(CLeagueLogic& lg, Family family, const TeamList& list) {
    const FamilyRules& rules = family == Family::kDivision ? kDivisionRules : kSeedRules;
    switch (list.count) {
        case 0:
            return kUndecided;
        case 1:
            return list[0];
        case 2:
            return (lg.*rules.pair)(list[0], list[1]);
        default:
            return rules.list(lg, list);
    }
}

}  // namespace

int DivisionBest(CLeagueLogic& lg, const TeamList& list) {
    return Best(lg, Family::kDivision, list);
}

int SeedBest(CLeagueLogic& lg, const TeamList& list) {
    return Best(lg, Family::kSeed, list);
}

}  // namespace standings

int CLeagueLogic::DivisionTieBreak2(int a, int b) {
    const int best = standings::FirstDifference(*this, a, b, standings::kDivisionSteps,
                                                standings::kCommonGamesDivisionPair);
    if (best != standings::kUndecided) return best;
    return RandomInRange(0, 1) == 0 ? a : b;
}

int CLeagueLogic::SeedTieBreak2(int a, int b) {
    using namespace standings;
    int best = FirstDifference(*this, a, b, kSeedPctStep, kCommonGames);
    if (best != kUndecided) return best;
    const bool sameConference = m_conference[a] == m_conference[b];
    best = sameConference ? FirstDifference(*this, a, b, kSeedConferenceSteps, kCommonGames)
                          : FirstDifference(*this, a, b, kSeedCrossConferenceSteps, kCommonGames);
    if (best != kUndecided) return best;
    return RandomInRange(0, 1) == 0 ? a : b;
}
