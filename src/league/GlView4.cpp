// CLeagueLogic: the standings with division and league ranks and playoff marks, the power ratings and
// the team strengths.
#include <algorithm>
#include <cstdint>

#include "league/LeagueLogic.h"
#include "league/StandingsShared.h"

using standings::TeamList;

namespace {

// ---- standings -----------------------------------------------------------------------------------

constexpr int kConferences = 2;
constexpr int kDivisionsPerConference = 3;
constexpr int kDivisions = kConferences * kDivisionsPerConference;
constexpr int kFirstDivisionRank = 1;
constexpr int kFirstRunnerUpRank = 2;

constexpr int kRegularSeasonGames = 16;
constexpr int kPointsPerWin = 10;
constexpr int kPointsPerTie = 5;
constexpr int kFirstMarkedWeek = 7;
constexpr int kWildCardsPerConference = 3;

int DivisionId(int conference, int division) {
    return (conference - 1) * kDivisionsPerConference + division - 1;
}

// Winning percentage x 1000, rounded to the nearest.
int RoundedPercentage(int wins, int losses, int ties) {
    const int n = wins + losses + ties;
    return n == 0 ? 0 : (wins * 1000 + ties * 500 + n / 2) / n;
}

int GamesPlayed(const StandingsRow& row) {
    return row[sr::kWins] + row[sr::kLosses] + row[sr::kTies];
}

int StandingsPoints(const StandingsRow& row) {
    return row[sr::kWins] * kPointsPerWin + row[sr::kTies] * kPointsPerTie;
}

int BestPossiblePoints(const StandingsRow& row) {
    return StandingsPoints(row) + kPointsPerWin * (kRegularSeasonGames - GamesPlayed(row));
}

bool PlayedAllGames(const StandingsRow& row) {
    return GamesPlayed(row) >= kRegularSeasonGames;
}

void AddResult(StandingsRow& row, int firstField, const standings::Record& game) {
    row[static_cast<std::size_t>(firstField)] += game.wins;
    row[static_cast<std::size_t>(firstField + 1)] += game.losses;
    row[static_cast<std::size_t>(firstField + 2)] += game.ties;
}

// The records and the net points over the played counted games.
void TallyRecords(CLeagueLogic& lg, int teams) {
    const standings::SlotRange range = standings::CountedSlots(lg);
    for (int t = 0; t < teams; ++t) {
        StandingsRow& row = lg.m_standings[t];
        row.fill(0);
        for (int s = range.first; s < range.end; ++s) {
            const std::int32_t* slot = lg.m_pSchedule->Slot(t, s);
            if (!standings::Played(slot)) continue;
            standings::Record game;
            game.Add(slot);
            const int net = slot[ss::kOwnScore] - slot[ss::kOppScore];
            AddResult(row, sr::kWins, game);
            row[sr::kNetPoints] += net;
            if (slot[ss::kDivisionGame] == 1) {
                AddResult(row, sr::kDivWins, game);
                row[sr::kDivNetPoints] += net;
            }
            if (slot[ss::kConferenceGame] == 1) {
                AddResult(row, sr::kConfWins, game);
                row[sr::kConfNetPoints] += net;
            }
        }
        row[sr::kPct] = RoundedPercentage(row[sr::kWins], row[sr::kLosses], row[sr::kTies]);
        row[sr::kDivPct] = RoundedPercentage(row[sr::kDivWins], row[sr::kDivLosses], row[sr::kDivTies]);
        row[sr::kConfPct] = RoundedPercentage(row[sr::kConfWins], row[sr::kConfLosses], row[sr::kConfTies]);
    }
}

// The mean winning percentage of the opponents played. An opponent code outside the
// league's arrays adds nothing.
void ScheduleStrengths(CLeagueLogic& lg, int teams) {
    const standings::SlotRange range = standings::CountedSlots(lg);
    for (int t = 0; t < teams; ++t) {
        int sum = 0;
        int count = 0;
        for (int s = range.first; s < range.end; ++s) {
            const std::int32_t* slot = lg.m_pSchedule->Slot(t, s);
            const int opponent = standings::Opponent(slot);
            if (!standings::Played(slot) || opponent < 0 || opponent >= kMaxTeams) continue;
            sum += lg.m_standings[opponent][sr::kPct];
            ++count;
        }
        if (count > 0) lg.m_standings[t][sr::kScheduleStrength] = sum / count;
    }
}

// Every division of 5, 6 or 7 teams gets its order; a division of another size
// cannot be ranked by these rules and stays unranked.
void RankDivisions(CLeagueLogic& lg, int teams) {
    for (int conference = 1; conference <= kConferences; ++conference) {
        for (int division = 1; division <= kDivisionsPerConference; ++division) {
            int members[kMaxTeams];
            int size = 0;
            for (int t = 0; t < teams; ++t) {
                if (lg.m_conference[t] == conference && lg.m_division[t] == division) members[size++] = t;
            }
            const int* m = members;
            switch (size) {
                case 5:
                    lg.RankDivision5(m[0], m[1], m[2], m[3], m[4]);
                    break;
                case 6:
                    lg.RankDivision6(m[0], m[1], m[2], m[3], m[4], m[5]);
                    break;
                case 7:
                    lg.RankDivision7(m[0], m[1], m[2], m[3], m[4], m[5], m[6]);
                    break;
                default:
                    break;
            }
        }
    }
}

// The shared body of RankDivision5-7: ranks 1 .. K - 1 by the division tie-break of the teams
// still unranked, the last team K.
void RankDivisionList(CLeagueLogic& lg, const TeamList& division) {
    for (int rank = 1; rank < division.count; ++rank) {
        TeamList unranked;
        for (int t : division) {
            if (lg.m_standings[t][sr::kRanked] == 0) unranked.Add(t);
        }
        const int best = standings::DivisionBest(lg, unranked);
        if (best == standings::kUndecided) return;
        lg.m_standings[best][sr::kDivisionRank] = rank;
        lg.m_standings[best][sr::kRanked] = 1;
    }
    for (int t : division) {
        if (lg.m_standings[t][sr::kRanked] == 0) {
            lg.m_standings[t][sr::kDivisionRank] = division.count;
            lg.m_standings[t][sr::kRanked] = 1;
        }
    }
}

// The team of division id `id` with the given division rank and no league rank yet, or kUndecided.
int UnseededTeamAt(const CLeagueLogic& lg, int teams, int id, int divisionRank) {
    for (int t = 0; t < teams; ++t) {
        const StandingsRow& row = lg.m_standings[t];
        if (row[sr::kDivisionId] == id && row[sr::kDivisionRank] == divisionRank &&
            row[sr::kLeagueRank] == 0) {
            return t;
        }
    }
    return standings::kUndecided;
}

// Division ids, then the league order: the division leaders first, then rank by rank
// the best of each division's next team, so that no team passes one of its own division that
// finished above it.
void RankLeague(CLeagueLogic& lg, int teams) {
    for (int t = 0; t < teams; ++t) {
        lg.m_standings[t][sr::kDivisionId] = DivisionId(lg.m_conference[t], lg.m_division[t]);
    }
    int nextRank = 1;
    for (;;) {
        TeamList leaders;
        for (int id = 0; id < kDivisions; ++id) {
            const int leader = UnseededTeamAt(lg, teams, id, kFirstDivisionRank);
            if (leader != standings::kUndecided) leaders.Add(leader);
        }
        const int best = standings::SeedBest(lg, leaders);
        if (best == standings::kUndecided) break;
        lg.m_standings[best][sr::kLeagueRank] = nextRank++;
    }

    int divisionCounter[kDivisions];
    std::fill(std::begin(divisionCounter), std::end(divisionCounter), kFirstRunnerUpRank);
    for (; nextRank <= teams; ++nextRank) {
        TeamList candidates;
        for (int id = 0; id < kDivisions; ++id) {
            const int candidate = UnseededTeamAt(lg, teams, id, divisionCounter[id]);
            if (candidate != standings::kUndecided) candidates.Add(candidate);
        }
        const int best = standings::SeedBest(lg, candidates);
        if (best == standings::kUndecided) break;  // only when a division could not be ranked
        lg.m_standings[best][sr::kLeagueRank] = nextRank;
        ++divisionCounter[lg.m_standings[best][sr::kDivisionId]];
    }
}

// The working values give way to the final ones.
void FinalValues(CLeagueLogic& lg, int teams) {
    const standings::SlotRange range = standings::CountedSlots(lg);
    for (int t = 0; t < teams; ++t) {
        StandingsRow& row = lg.m_standings[t];
        row[sr::kStatus] = kStatusNoMark;
        row[sr::kInPlayoffPosition] = 0;
        row[sr::kPointsFor] = 0;
        row[sr::kPointsAgainst] = 0;
        for (int s = range.first; s < range.end; ++s) {
            const std::int32_t* slot = lg.m_pSchedule->Slot(t, s);
            row[sr::kPointsFor] += slot[ss::kOwnScore];
            row[sr::kPointsAgainst] += slot[ss::kOppScore];
        }
    }
}

bool IsLeader(const StandingsRow& row) {
    return row[sr::kDivisionRank] == kFirstDivisionRank;
}
bool InPlayoffPosition(const StandingsRow& row) {
    return row[sr::kInPlayoffPosition] == 1;
}

// True when some team that `rival` accepts can still reach `points`.
template <class Rival>
bool SomeoneCanReach(const CLeagueLogic& lg, int teams, int points, Rival rival) {
    for (int t = 0; t < teams; ++t) {
        if (rival(t) && BestPossiblePoints(lg.m_standings[t]) >= points) return true;
    }
    return false;
}

// Division leaders and wild cards, elimination and clinching.
void MarkPlayoffs(CLeagueLogic& lg, int teams) {
    auto row = [&lg](int t) -> StandingsRow& { return lg.m_standings[t]; };
    for (int t = 0; t < teams; ++t) {
        if (IsLeader(row(t))) row(t)[sr::kInPlayoffPosition] = 1;
    }

    int cutLine[kConferences + 1] = {};
    bool hasCutLine[kConferences + 1] = {};
    for (int conference = 1; conference <= kConferences; ++conference) {
        for (int k = 0; k < kWildCardsPerConference; ++k) {
            int wildCard = standings::kUndecided;
            for (int t = 0; t < teams; ++t) {
                const StandingsRow& r = row(t);
                if (lg.m_conference[t] != conference || InPlayoffPosition(r) || r[sr::kLeagueRank] <= 0)
                    continue;
                if (wildCard == standings::kUndecided ||
                    r[sr::kLeagueRank] < row(wildCard)[sr::kLeagueRank]) {
                    wildCard = t;
                }
            }
            if (wildCard == standings::kUndecided) break;
            row(wildCard)[sr::kInPlayoffPosition] = 1;
            cutLine[conference] = StandingsPoints(row(wildCard));
            hasCutLine[conference] = true;
        }
    }

    for (int t = 0; t < teams; ++t) {
        StandingsRow& r = row(t);
        if (InPlayoffPosition(r)) continue;
        const int conference = lg.m_conference[t];
        const bool belowCut = conference >= 1 && conference <= kConferences && hasCutLine[conference] &&
                              BestPossiblePoints(r) < cutLine[conference];
        if (belowCut || PlayedAllGames(r)) r[sr::kStatus] = kStatusEliminated;
    }

    for (int t = 0; t < teams; ++t) {
        StandingsRow& r = row(t);
        if (!InPlayoffPosition(r)) continue;
        const int points = StandingsPoints(r);
        bool caught;
        if (IsLeader(r)) {
            caught = SomeoneCanReach(lg, teams, points, [&](int u) {
                return u != t && lg.m_conference[u] == lg.m_conference[t] &&
                       lg.m_division[u] == lg.m_division[t];
            });
            r[sr::kStatus] = !caught || PlayedAllGames(r) ? kStatusDivisionClinched : kStatusDivisionLeader;
        } else {
            caught = SomeoneCanReach(lg, teams, points, [&](int u) {
                return lg.m_conference[u] == lg.m_conference[t] && !InPlayoffPosition(row(u));
            });
            r[sr::kStatus] = !caught || PlayedAllGames(r) ? kStatusWildCardClinched : kStatusWildCard;
        }
    }
}

}  // namespace

void CLeagueLogic::ComputeStandings() {
    const int teams = standings::TeamCount(*this);
    TallyRecords(*this, teams);
    ScheduleStrengths(*this, teams);
    RankDivisions(*this, teams);
    RankLeague(*this, teams);
    FinalValues(*this, teams);
    if (m_regularSeason == 1 && (*m_pGameInfo)[gi::kWeek] >= kFirstMarkedWeek) MarkPlayoffs(*this, teams);
}

void CLeagueLogic::RankDivision5(int t1, int t2, int t3, int t4, int t5) {
    RankDivisionList(*this, {t1, t2, t3, t4, t5});
}

void CLeagueLogic::RankDivision6(int t1, int t2, int t3, int t4, int t5, int t6) {
    RankDivisionList(*this, {t1, t2, t3, t4, t5, t6});
}

void CLeagueLogic::RankDivision7(int t1, int t2, int t3, int t4, int t5, int t6, int t7) {
    RankDivisionList(*this, {t1, t2, t3, t4, t5, t6, t7});
}

// ---- power ratings -----------------------------------------------------------------------------------

namespace {

// A cell of the power matrix: weight x 10000 + level x 1000 + rating.
constexpr int kWeightUnit = 10000;
constexpr int kLevelUnit = 1000;
constexpr int kEvenRating = 152;
constexpr int kTopRating = 303;
constexpr int kFarthestLevel = 7;  // chains through up to seven intermediate teams
constexpr int kInwardLastLevel = 2;
constexpr int kFadeDivisor = 30;
constexpr int kRatingColumn = 42;

int Rating(int cell) {
    return cell % kLevelUnit;
}
int Level(int cell) {
    return cell % kWeightUnit / kLevelUnit;
}
int Weight(int cell) {
    return cell / kWeightUnit;
}
bool IsSetAt(int cell, int level) {
    return cell != 0 && Level(cell) == level;
}

int MakeCell(std::int64_t weight, int level, std::int64_t rating) {
    return static_cast<int>(weight * kWeightUnit + level * kLevelUnit + rating);
}

// The opponents of every team's played regular-season games, in schedule order.
struct GameLists {
    int opponent[kMaxTeams][kRegularSeasonGames] = {};
    int count[kMaxTeams] = {};
};

// The mean of two meetings; an odd sum goes up above the top rating and down at or below it.
int MergeMeetings(int cell, int rating) {
    const int sum = cell + rating;
    return sum / 2 + (sum % 2 == 1 && sum > kTopRating ? 1 : 0);
}

void DirectResults(CLeagueLogic& lg, int teams, GameLists& lists) {
    for (int t = 0; t < teams; ++t) {
        for (int s = kExhibitionSlots; s < kSeasonSlots; ++s) {
            const std::int32_t* slot = lg.m_pSchedule->Slot(t, s);
            const int rating = slot[ss::kRating];
            const int o = standings::Opponent(slot);
            if (rating <= 0 || o < 0 || o >= kMaxTeams) continue;
            lists.opponent[t][lists.count[t]++] = o;
            int& cell = lg.m_powerMatrix[t][o];
            cell = cell == 0 ? rating : MergeMeetings(cell, rating);
        }
    }
}

// A game i places back moves i/30 of its distance toward the even rating, rounded to the nearest.
void FadeOlderGames(CLeagueLogic& lg, int teams, const GameLists& lists) {
    for (int t = 0; t < teams; ++t) {
        for (int i = 0; i < lists.count[t]; ++i) {
            int& cell = lg.m_powerMatrix[t][lists.opponent[t][lists.count[t] - 1 - i]];
            int adj = (cell - kEvenRating) * i;
            adj =
                adj >= 1 ? (adj + kFadeDivisor / 2) / kFadeDivisor : (adj - kFadeDivisor / 2) / kFadeDivisor;
            cell -= adj;
        }
    }
}

// Calls visit(q, c, o, v) for every set cell v = [q][c] at `level` and every game of c against an
// opponent o other than q.
template <class Visit>
void ForEachChain(CLeagueLogic& lg, int teams, const GameLists& lists, int level, Visit visit) {
    for (int q = 0; q < teams; ++q) {
        for (int c = 0; c < teams; ++c) {
            const int v = lg.m_powerMatrix[q][c];
            if (!IsSetAt(v, level)) continue;
            for (int i = 0; i < lists.count[c]; ++i) {
                const int o = lists.opponent[c][i];
                if (o != q) visit(q, c, o, v);
            }
        }
    }
}

// Relations one level further out: new ones from q's relation to c and c's result against o,
// existing ones at that level merged with both.
void OutwardPass(CLeagueLogic& lg, int teams, const GameLists& lists, int p) {
    ForEachChain(lg, teams, lists, p, [&](int q, int c, int o, int v) {
        int& w = lg.m_powerMatrix[q][o];
        const int x = lg.m_powerMatrix[c][o];
        if (IsSetAt(w, p + 1)) {
            const std::int64_t d = std::int64_t{Weight(w)} + Weight(v) + 3;
            const std::int64_t sum = (std::int64_t{Weight(v)} + 1) * Rating(v) +
                                     (std::int64_t{Weight(w)} + 1) * Rating(w) + Rating(x) + d / 2;
            w = MakeCell(d - 2, p + 1, sum / d);
        } else if (w == 0) {
            w = MakeCell(0, p + 1, std::clamp(Rating(v) + Rating(x) - kEvenRating, 1, kTopRating));
        }
    });
}

// The farther relation through c and c's result against o refine q's nearer relation to o.
void InwardPass(CLeagueLogic& lg, int teams, const GameLists& lists, int p) {
    ForEachChain(lg, teams, lists, p, [&](int q, int c, int o, int v) {
        int& w = lg.m_powerMatrix[q][o];
        if (!IsSetAt(w, p - 1)) return;
        const int x = lg.m_powerMatrix[c][o];
        const std::int64_t weight = Weight(w);
        const std::int64_t d = weight + 3;
        const std::int64_t sum = Rating(v) + Rating(x) + (weight + 1) * Rating(w) + d / 2;
        w = MakeCell(weight + 1, p - 1, sum / d);
    });
}

// A team's rating counts the teams it stands above less those it stands below, scaled to 0..100.
void Ratings(CLeagueLogic& lg, int teams) {
    for (int t = 0; t < teams; ++t) {
        int count = 0;
        for (int u = 0; u < teams; ++u) {
            const int cell = lg.m_powerMatrix[t][u];
            if (cell == 0) continue;
            if (Rating(cell) > kEvenRating) ++count;
            if (Rating(cell) < kEvenRating) --count;
        }
        lg.m_powerMatrix[t][kRatingColumn] = (count + teams) * 100 / (2 * teams);
    }
}

}  // namespace

void CLeagueLogic::ComputePowerRatings() {
    const int teams = standings::TeamCount(*this);
    GameLists lists;
    for (int t = 0; t < teams; ++t) {
        std::fill(m_powerMatrix[t], m_powerMatrix[t] + teams + 1, 0);
    }
    DirectResults(*this, teams, lists);
    FadeOlderGames(*this, teams, lists);
    for (int p = 0; p < kFarthestLevel; ++p) OutwardPass(*this, teams, lists, p);
    for (int p = kFarthestLevel - 1; p >= kInwardLastLevel; --p) InwardPass(*this, teams, lists, p);
    Ratings(*this, teams);
}

// ---- team strength -----------------------------------------------------------------------------------

namespace {

struct WeightedSlot {
    int slot;
    int weight;
};

// The depth-chart slots that make a team's strength, with their weights (the front's four below).
constexpr WeightedSlot kStrengthSlots[] = {
    {dc::kQB, 20},    {dc::kRB, 5},  {dc::kFB, 2},  {dc::kTE, 2},      {dc::kSE, 3},      {dc::kWR, 3},
    {dc::kWR + 1, 1}, {dc::kLT, 4},  {dc::kLG, 2},  {dc::kC, 2},       {dc::kRG, 2},      {dc::kRT, 4},
    {dc::kP, 1},      {dc::kK, 1},   {dc::kLDE, 6}, {dc::kRDE, 6},     {dc::kRDE + 1, 1}, {dc::kLLB, 3},
    {dc::kRLB, 3},    {dc::kLCB, 4}, {dc::kRCB, 4}, {dc::kRCB + 1, 2}, {dc::kSS, 3},      {dc::kFS, 3},
};
constexpr int kFrontSlotCount = 4;
constexpr int kFrontWeights[kFrontSlotCount] = {4, 4, 4, 1};
constexpr int kFront43Slots[kFrontSlotCount] = {dc::kLDT, dc::kRDT, dc::kMLB, dc::kRDT + 1};
constexpr int kFront34Slots[kFrontSlotCount] = {dc::kNT, dc::kLILB, dc::kRILB, dc::kNT + 1};
constexpr int kFront34 = 1;

constexpr int kZeroStrengthOverall = 450;  // an overall rating that counts as no strength
constexpr int kMinStrength = 1;
constexpr int kMaxStrength = 99;

// Blending by week: the depth chart alone early in the season, the results more and more later.
constexpr int kFirstBlendWeek = 8;
constexpr int kThreeQuarterWeek = 10;
constexpr int kNineTenthsWeek = 12;

}  // namespace

int CLeagueLogic::DepthChartStrength(int team) const {
    const std::int32_t* chart = m_pTeamPrefs->DepthChart(team);
    std::int64_t sum = 0;
    int totalWeight = 0;
    auto add = [&](int slot, int weight) {
        const int id = chart[slot];
        if (id == 0) return;
        for (int i = 0; i < m_playerCount; ++i) {
            if (m_pPlayers[i][pl::kId] == id) {
                sum += std::int64_t{m_pPlayers[i][pl::kOverall]} * weight;
                totalWeight += weight;
                return;
            }
        }
    };
    for (const WeightedSlot& s : kStrengthSlots) add(s.slot, s.weight);
    const int* front = chart[dc::kFront] == kFront34 ? kFront34Slots : kFront43Slots;
    for (int i = 0; i < kFrontSlotCount; ++i) add(front[i], kFrontWeights[i]);

    std::int64_t strength = 0;
    if (totalWeight >= 1) strength = (sum - std::int64_t{kZeroStrengthOverall} * totalWeight) / totalWeight;
    return static_cast<int>(std::clamp<std::int64_t>(strength, kMinStrength, kMaxStrength));
}

int CLeagueLogic::BlendTeamStrength(int power, int depth) const {
    const int week = (*m_pGameInfo)[gi::kWeek];
    if (week < kFirstBlendWeek) return depth;
    if (week < kThreeQuarterWeek) return (power + depth) / 2;
    if (week < kNineTenthsWeek) return (depth + 3 * power) / 4;
    return (depth + 9 * power) / 10;
}
