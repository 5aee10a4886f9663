// CGridletView: generation of a new league's players and staff, and their potentials, first contracts and
// stars.
#include <algorithm>
#include <array>

#include "league/PlayerTables.h"
#include "shell/GridletView.h"

// =====================================================================================================
// Players of a new league: names, colleges, size, overall rating, generated free agents.

namespace {

// m_nameCounts: first-name blocks 1-4, then last-name blocks 1-2.
enum NameCount : int { kFirst1 = 0, kFirst2, kFirst3, kFirst4, kLast1, kLast2 };

// Generated free agents by position: the position goes up by one for each threshold that
// k x 1000 / n exceeds.
constexpr int kFreeAgentShares[14] = {65, 150, 210, 270, 375, 430, 510, 590, 625, 660, 730, 800, 870, 940};

// Colleges for the first draw below 879: the second draw picks a band, the id is base + rand(0, width).
struct CollegeBand {
    // The highest second draw that still falls in this band. The loop takes the first band whose
    // lastDraw is at least the draw, so b = 300 passes 110 and 250 and lands in the band of 376.
    int lastDraw;
    // The lowest college id of the band; the bases are not in ascending order, only the lastDraw
    // values are.
    int base;
    // Added to the base through RandomInRange(0, width), so the band {376, 21, 12} yields 21 plus
    // up to 12.
    int width;
};
// Sorted by lastDraw. The last band ends at 999, the top of the second draw, so a first draw below
// 879 always returns from the loop.
constexpr CollegeBand kCollegeBands[] = {
    {110, 1, 9},   {250, 10, 11}, {376, 21, 12}, {480, 33, 8},  {495, 41, 6},  {513, 54, 12}, {660, 66, 10},
    {738, 88, 16}, {786, 47, 7},  {933, 76, 12}, {955, 104, 6}, {991, 110, 1}, {999, 111, 2},
};

}  // namespace

// Draws 0..999: the 594 draws below 594 take an id from the first last-name block (1 up to its
// count), the rest from the second block, whose ids are offset by 1000; with a second block of 300
// names that gives 1001..1300.
int CGridletView::RandomLastNameId() {
    CLeagueLogic& lg = m_leagueLogic;
    const int c = lg.RandomInRange(0, 999);
    if (c < 594) return lg.RandomInRange(1, m_nameCounts[kLast1]);
    return lg.RandomInRange(1001, 1000 + m_nameCounts[kLast2]);
}

// Position and year matter only for kickers from 2016 on. Their five lowest draws of 0..1999 go to
// the fourth block (ids from 3001), and that check runs before the common block would take them.
int CGridletView::RandomFirstNameId(int position, int year) {
    CLeagueLogic& lg = m_leagueLogic;
    const int c = lg.RandomInRange(0, 1999);
    if (position == kPosK && year >= 2016 && c < 5)
        return lg.RandomInRange(3001, 3000 + m_nameCounts[kFirst4]);
    // The draw 1996 lies between the common block (below 1996) and the rare blocks above it; it
    // joins the common block so that the rare blocks keep their odds.
    if (c <= 1996) return lg.RandomInRange(1, m_nameCounts[kFirst1]);
    // A single draw of the 2000, 1999, picks the second block, whose ids start at 1001.
    if (c == 1999) return lg.RandomInRange(1001, 1000 + m_nameCounts[kFirst2]);
    return lg.RandomInRange(2001, 2000 + m_nameCounts[kFirst3]);  // 1997, 1998
}

// Two independent draws: the first chooses between the band table and the rare ids, the second
// chooses the band. Rare ids by first draw: 879..994 give 112 plus up to 121, 995..996 give 250,
// 997..998 give 251 and 999 gives 234 plus up to 15.
int CGridletView::RandomCollegeId() {
    CLeagueLogic& lg = m_leagueLogic;
    const int a = lg.RandomInRange(0, 999);
    const int b = lg.RandomInRange(0, 999);
    if (a < 879) {
        for (const CollegeBand& band : kCollegeBands)
            if (b <= band.lastDraw) return band.base + lg.RandomInRange(0, band.width);
    }
    if (a <= 994) return 112 + lg.RandomInRange(0, 121);
    if (a <= 996) return 250;
    if (a <= 998) return 251;
    return 234 + lg.RandomInRange(0, 15);
}

// A triangular draw within 6 % of the position's base height in inches, truncated at both ends (a
// base of 75 gives 70..79). It is then stored as feet x 100 + inches, so 74 inches becomes 602.
int CGridletView::RandomHeight(int position) {
    const int h = playergen::kBaseHeight[playergen::PositionRow(position)];
    const int inches = m_leagueLogic.RandomTriangular(static_cast<int>(h * 0.94), static_cast<int>(h * 1.06));
    return inches / 12 * 100 + inches % 12;
}

// Within 16 % of the base weight either way: a base of 250 gives 210..290.
int CGridletView::RandomWeight(int position) {
    const int w = playergen::kBaseWeight[playergen::PositionRow(position)];
    return m_leagueLogic.RandomTriangular(static_cast<int>(w * 0.84), static_cast<int>(w * 1.16));
}

// The rating is the player's attributes weighted by his position row's weights, summed and divided
// by 100 with integer truncation.
int CGridletView::ComputeOverallRating(int i) {
    // The table is the same for every call: built once, and copied into the view's member whenever
    // the member differs from it.
    static const auto kWeights = [] {
        std::array<std::array<int, pl::kAttrCount>, 16> table{};
        playergen::PositionWeights built;
        playergen::BuildPositionWeights(built);
        for (std::size_t r = 0; r < table.size(); ++r)
            std::copy_n(built[r], pl::kAttrCount, table[r].begin());
        return table;
    }();
    const PlayerRecord& p = m_pPlayers[i];
    const auto row = static_cast<std::size_t>(playergen::PositionRow(p[pl::kPosition]));
    // Only the player's own row is compared. A change in another row stays in the member until a
    // player of that row is rated, and then every row is restored.
    if (!std::equal(kWeights[row].begin(), kWeights[row].end(), m_positionWeights[row]))
        for (std::size_t r = 0; r < kWeights.size(); ++r)
            std::copy_n(kWeights[r].begin(), pl::kAttrCount, m_positionWeights[r]);
    const int* weights = m_positionWeights[row];
    int sum = 0;
    for (int j = 0; j < pl::kAttrCount; ++j) sum += weights[j] * p[pl::kAttrFirst + j];
    return sum / 100;
}

// Clears the whole record first, so every field not set here, attributes included, starts at 0 for
// the caller to fill. The random draws happen in the order of the assignments below.
void CGridletView::StartNewPlayer(PlayerRecord& p, int id, int position, int teamCode, int birthFirst,
                                  int birthLast) {
    CLeagueLogic& lg = m_leagueLogic;
    const int year = (*m_pGameInfo)[gi::kYear];
    p.fill(0);  // ints 48-159 stay 0
    p[pl::kId] = id;
    p[pl::kPosition] = position;
    p[pl::kHeight] = RandomHeight(position);
    p[pl::kWeight] = RandomWeight(position);
    p[pl::kLastName] = RandomLastNameId();
    p[pl::kFirstName] = RandomFirstNameId(position, year);
    p[pl::kTeam] = teamCode;
    // CreateFreeAgents passes year - 34 and year - 20, so free agents are 20 to 34 years old.
    p[pl::kBirthYear] = lg.RandomTriangular(birthFirst, birthLast);
    p[pl::kExperience] = 1;
    p[pl::kCollege] = RandomCollegeId();
}

// Fills records first .. first + count - 1 in place. Ids come from the allocator, positions from
// each record's share of the count, and attributes from the free-agent base with no randomisation
// here.
void CGridletView::CreateFreeAgents(int first, int count) {
    CLeagueLogic& lg = m_leagueLogic;
    CGameInfo& info = *m_pGameInfo;
    const int year = info[gi::kYear];
    const int minSalary = info[gi::kMinSalary];
    playergen::PlayerIdAllocator ids(m_pPlayers.get(), m_playerCount, first, count);
    for (int k = 0; k < count; ++k) {
        PlayerRecord& p = m_pPlayers[first + k];
        // With count = 100, k = 10 gives 10 x 1000 / 100 = 100, which exceeds only 65: one step
        // above the first position. k = 99 gives 990, which exceeds all 14 thresholds.
        const int position = playergen::PositionByShare(k, count, kFreeAgentShares);
        StartNewPlayer(p, ids.Take(info), position, kTeamCodeFreeAgent, year - 34, year - 20);
        p[pl::kCapCharge] = lg.RandomInRange(minSalary, 2 * minSalary);
        const auto base = playergen::BaseAttributes(position, playergen::BaseKind::kFreeAgent);
        std::copy(base.begin(), base.end(), p.begin() + pl::kAttrFirst);
    }
}

// For each player in [start, end), attributes below 356 move up to 40 either way with a floor of
// 300. Higher ones move by half the certainty-based spread and stay within 360..600.
void CGridletView::RandomizeAttributes(int start, int end) {
    CLeagueLogic& lg = m_leagueLogic;
    for (int i = start; i < end; ++i) {
        PlayerRecord& p = m_pPlayers[i];
        // The spread narrows with the certainty: 39 points either way at 0, 6 at 100.
        const int spread = static_cast<int>((118 - p[pl::kCertainty]) / 1.5);
        const int half = spread / 2;
        for (int f = pl::kAttrFirst; f < pl::kAttrFirst + pl::kAttrCount; ++f) {
            const int v = p[f];
            if (v < 356)
                p[f] = lg.RandomInRange(std::max(v - 40, 300), v + 40);
            else
                p[f] = lg.RandomInRange(std::max(v - half, 360), std::min(v + half, 600));
        }
        // Redrawn for every player in the range, whatever it held before.
        p[pl::kDemandPercent] = lg.RandomInRange(70, 100);
    }
}

// =====================================================================================================
// Scouts and coaches.

namespace {

// Staff skills: the two-sided draw around 50, from a younger or an older range.
int StaffSkill(CLeagueLogic& lg, int lo, int hi) {
    // Every staff skill shares the same last four arguments; only the lo..hi range changes with
    // age.
    return lg.RandomTwoSided(lo, hi, 50, 50, 13, 13);
}

// The age from which skills come from the higher range: scouts 25..99 instead of 0..74, coaches
// 20..99 instead of 0..79.
constexpr int kStaffOlderAge = 50;
constexpr int kScoutMinSalary = 100;
constexpr int kCoachMinSalary = 150;

// How many random draws a vacancy gets before it is left open; far more than a league with one
// unemployed record among its staff ever needs.
constexpr int kHireDrawsPerRecord = 1000;

// Gives the team one unemployed record, drawn at random; false when nobody is unemployed.
template <class Record>
bool HireRandomStaff(CLeagueLogic& lg, Record* records, int count, int team) {
    // Checked before drawing, so a staff list with no free record returns false without using any
    // random numbers.
    const bool anyFree =
        std::any_of(records, records + count, [](const Record& r) { return r[staff::kTeam] == kNoTeam; });
    if (!anyFree) return false;
    // Held in long long so that count x 1000 cannot overflow an int.
    const long long maxDraws = static_cast<long long>(count) * kHireDrawsPerRecord;
    for (long long draw = 0; draw < maxDraws; ++draw) {
        // A free record was found above, so count is at least 1 and count - 1 is a valid top
        // index.
        Record& r = records[lg.RandomInRange(0, count - 1)];
        if (r[staff::kTeam] != kNoTeam) continue;
        r[staff::kTeam] = team;
        return true;
    }
    // Reached only when every draw hit a taken record. With 1 free record among 50, that means
    // 50,000 misses at odds of 1 in 50 each.
    return false;
}

}  // namespace

// Names are drawn with kPosQB and 1998, so the kicker block never applies to staff. Ages are
// 30..70, and the skill fields run from kSkillQB through kSkillYoung.
void CGridletView::GenerateScouts(int first, int count) {
    CLeagueLogic& lg = m_leagueLogic;
    const int minSalary = (*m_pGameInfo)[gi::kMinSalary];
    for (int k = first; k < first + count; ++k) {
        ScoutRecord& s = m_pScouts[k];
        s[staff::kTeam] = kNoTeam;
        s[staff::kLastName] = RandomLastNameId();
        s[staff::kFirstName] = RandomFirstNameId(kPosQB, 1998);
        s[staff::kScoutAge] = lg.RandomInRange(30, 70);
        const bool older = s[staff::kScoutAge] >= kStaffOlderAge;
        int sum = 0;
        for (int f = staff::kSkillQB; f <= staff::kSkillYoung; ++f) {
            s[f] = older ? StaffSkill(lg, 25, 99) : StaffSkill(lg, 0, 74);
            sum += s[f];
        }
        s[staff::kScoutAcceptance] = lg.RandomInRange(87, 100);
        // The sum plus ten extra weighted skills, over 19. With a sum of 450 and those six skills
        // at 50, (450 + 500) / 19 = 50.
        const int worth = (sum + 3 * s[staff::kSkillYoung] + 3 * s[staff::kSkillQB] + s[staff::kSkillRB] +
                           s[staff::kSkillLine] + s[staff::kSkillDefLine] + s[staff::kSkillLB]) /
                          19;
        // With worth 50 and a minimum salary of 100, 5000 / 3.1 and 5000 / 2.05 truncate to a
        // range of 1612..2439.
        const int salary = lg.RandomInRange(static_cast<int>(worth * minSalary / 3.1),
                                            static_cast<int>(worth * minSalary / 2.05));
        s[staff::kSalary] = std::max(salary, kScoutMinSalary);
    }
}

// Coaches are aged 35..65, with skill fields from kSkillQB through kAvoidInjuries; the salary
// floor is 150 instead of the scouts' 100.
void CGridletView::GenerateCoaches(int first, int count) {
    CLeagueLogic& lg = m_leagueLogic;
    const int minSalary = (*m_pGameInfo)[gi::kMinSalary];
    for (int k = first; k < first + count; ++k) {
        CoachRecord& c = m_pCoaches[k];
        c[staff::kTeam] = kNoTeam;
        c[staff::kLastName] = RandomLastNameId();
        c[staff::kFirstName] = RandomFirstNameId(kPosQB, 1998);
        c[staff::kCoachAge] = lg.RandomInRange(35, 65);
        const bool older = c[staff::kCoachAge] >= kStaffOlderAge;
        int sum = 0;
        for (int f = staff::kSkillQB; f <= staff::kAvoidInjuries; ++f) {
            c[f] = older ? StaffSkill(lg, 20, 99) : StaffSkill(lg, 0, 79);
            sum += c[f];
        }
        c[staff::kCoachAcceptance] = lg.RandomInRange(84, 100);
        // The division by 50 comes before the multiplication, so worth is always a whole multiple
        // of the minimum salary. A weighted total of 1240 gives 24 x minSalary, and a total below
        // 50 gives 0.
        const int worth =
            (sum + 5 * c[staff::kSkillYoung] + 5 * c[staff::kSkillQB] + 2 * c[staff::kSkillRB] +
             2 * c[staff::kSkillDefLine] + c[staff::kSkillLine] + c[staff::kSkillLB] + c[staff::kMotivation] +
             c[staff::kOffensePlayCalling] + c[staff::kDefensePlayCalling] + c[staff::kAvoidInjuries]) /
            50 * minSalary;
        // With worth 2400 the salary is drawn from 1600..2400, then raised to at least 150.
        const int salary = lg.RandomInRange(static_cast<int>(worth / 1.5), worth);
        c[staff::kSalary] = std::max(salary, kCoachMinSalary);
    }
}

bool CGridletView::AssignRandomScout(int team) {
    return HireRandomStaff(m_leagueLogic, m_pScouts.get(), m_scoutCount, team);
}

bool CGridletView::AssignRandomCoach(int team) {
    return HireRandomStaff(m_leagueLogic, m_pCoaches.get(), m_coachCount, team);
}

// Looks for the human team's scout. With none, the players' accuracy fields are left untouched.
void CGridletView::AssignScoutAccuracy(int first, int count) {
    const int human = (*m_pGameInfo)[gi::kHumanTeam];
    const ScoutRecord* scout = nullptr;
    for (int k = 0; k < m_scoutCount; ++k)
        if (m_pScouts[k][staff::kTeam] == human) scout = &m_pScouts[k];
    if (scout == nullptr) return;

    CLeagueLogic& lg = m_leagueLogic;
    for (int i = first; i < first + count; ++i) {
        PlayerRecord& p = m_pPlayers[i];
        const int field = playergen::ScoutSkillField(p[pl::kPosition]);
        int skill = field < 0 ? 0 : (*scout)[field];
        // Players with under three years blend in the scout's young-player skill: a skill of 60
        // and a young skill of 80 give 70.
        if (p[pl::kExperience] < 3) skill = (skill + (*scout)[staff::kSkillYoung]) / 2;
        // Clamped after the draw: a skill of 95 draws from 85..105 and keeps at most 99.
        p[pl::kScoutAccuracy] = std::clamp(lg.RandomInRange(skill - 10, skill + 10), 0, 99);
        p[pl::kScoutErrorDraw] = lg.RandomInRange(0, 39);
    }
}

// =====================================================================================================
// Potential, first contracts and stars.

namespace {

// Beyond the last band of RookieYears (284), so undrafted rookies keep the tier's years. In the
// potential it gives 285 / 2.85 = 100, which is a base of 0.
constexpr int kUndraftedPick = 285;
// The cap on drafted pick numbers; the supplemental pick and codes above 100 are bounded by it.
constexpr int kLastPickEstimate = 255;

// Years of experience below which a player is still developing (Y), and up to which he holds his
// level (Z), by position.
constexpr int kYoungLimit[16] = {0, 6, 4, 4, 3, 3, 3, 3, 3, 3, 2, 4, 4, 4, 5, 5};
// Row 0 has 0 in both tables, so every row-0 player takes the declining branch, where potential is
// q - x x 10, floored at 1.
constexpr int kPeakLimit[16] = {0, 13, 9, 9, 10, 10, 12, 12, 12, 14, 16, 10, 10, 10, 11, 11};

// The rating as a 0..100 scale: 380 and below give 0, 620 and above 100.
int RatingScale(int rating) {
    // Rating 500 gives (500 - 380) / 2.4 = 50.
    return static_cast<int>((std::clamp(rating, 380, 620) - 380) / 2.4);
}

// First-contract length by tier.
int ContractYearsOfTier(CLeagueLogic& lg, int tier) {
    // Tiers 1..4 allow up to 2, 3, 5 and 7 years; the caller keeps the tier in 1..4, so index 0 is
    // not used.
    constexpr int kMaxYears[5] = {0, 2, 3, 5, 7};
    return lg.RandomInRange(1, kMaxYears[tier]);
}

// A rookie's first-contract length by his pick; an undrafted rookie keeps the tier's years.
int RookieYears(CLeagueLogic& lg, int pick, int tierYears) {
    if (pick < 10) return lg.RandomInRange(5, 6);
    if (pick <= 30) return lg.RandomInRange(4, 6);
    if (pick <= 89) return lg.RandomInRange(3, 5);
    if (pick <= 149) return lg.RandomInRange(3, 4);
    if (pick <= 284) return lg.RandomInRange(2, 4);
    return tierYears;
}

struct StarRule {
    int minExperience;
    int maxExperience;
    int minRating;
    int generalDrawTop;  // the general draw is rand(0, top) = 5
};
// 1 << 30 leaves experience without an upper limit.
constexpr StarRule kNewLeagueStars = {4, 1 << 30, 541, 10};
// At rollover only fourth-year players are considered, from a rating of 521 up. The general draw
// runs over 0..9 instead of the new league's 0..10.
constexpr StarRule kRolloverStars = {4, 4, 521, 9};
constexpr int kStarDraw = 5;

// P, K, TE, FB, S, C and G can never be marked as stars.
bool StarPosition(int position) {
    switch (position) {
        case kPosP:
        case kPosK:
        case kPosTE:
        case kPosFB:
        case kPosS:
        case kPosC:
        case kPosG:
            return false;
        default:
            return true;
    }
}

}  // namespace

// Code 150 gives 35 and codes above 100 give code - 100, so 112 gives 12. Codes 1..49 give 30 x
// code - 15, so 3 gives 75. Everything is then capped at 255, so 49 (1455) gives 255. Code 100 and
// codes 50..99 fall to undrafted.
int CGridletView::DraftPickNumber(int draftCode) {
    int pick;
    if (draftCode == 150)
        pick = 35;  // supplemental first-round pick
    else if (draftCode > 100)
        pick = draftCode - 100;
    else if (draftCode >= 1 && draftCode <= 49)
        pick = 30 * draftCode - 15;
    else
        return kUndraftedPick;  // 0, and the codes that do not occur, count as undrafted
    return std::min(pick, kLastPickEstimate);
}

// Example: q = 50 and pick 75 give e = 26, base 74, mid = 50 + 74 x 50 / 100 = 87 and lo = 44. hi
// is 104 (or 154 on the extra draw) and is capped at 99. A young player then draws 44..99, a peak
// player 50..87.
void CGridletView::AssignInitialPotential(int start, int end) {
    CLeagueLogic& lg = m_leagueLogic;
    for (int i = start; i < end; ++i) {
        PlayerRecord& p = m_pPlayers[i];
        const int q = RatingScale(ComputeOverallRating(i));
        const int e = static_cast<int>(DraftPickNumber(p[pl::kDraftCode]) / 2.85);
        const int base = 100 - e;

        int mid = q + base * (100 - q) / 100;
        int hi = base + 30;
        if (lg.RandomInRange(0, 10) == 1) hi += 50;
        int lo = base - 30;
        hi = std::min(hi, 99);
        lo = std::min(lo, 50);
        lo = std::min(lo, q);
        lo = std::max(lo, 1);
        // lo is at most q and hi at least q, so the young range always contains the current scale.
        hi = std::max(hi, q);

        const int row = playergen::PositionRow(p[pl::kPosition]);
        const int x = p[pl::kExperience];
        int potential;
        if (x < kYoungLimit[row]) {
            potential = lg.RandomInRange(lo, hi);
        } else if (x < kPeakLimit[row]) {
            // The peak range reaches at least 10 above q, and never beyond 99.
            if (mid - 10 < q) mid = q + 10;
            mid = std::min(mid, 99);
            potential = lg.RandomInRange(q, mid);
        } else {
            potential = std::max(q - (x - kPeakLimit[row]) * 10, 1);
        }
        p[pl::kPotential] = potential;
    }
}

// Writes pl::kOverall, which MarkStars reads, so contracts must be assigned before stars are
// marked. A player with one season or fewer has 0 starts per season and always ends in tier 1.
void CGridletView::AssignInitialContracts(int start, int end) {
    CLeagueLogic& lg = m_leagueLogic;
    const int minSalary = (*m_pGameInfo)[gi::kMinSalary];
    for (int i = start; i < end; ++i) {
        PlayerRecord& p = m_pPlayers[i];
        const int pay = p[pl::kCapCharge];
        const int pick = DraftPickNumber(p[pl::kDraftCode]);
        const int x = p[pl::kExperience];
        const int position = p[pl::kPosition];

        const int rating = ComputeOverallRating(i);
        p[pl::kOverall] = rating;

        int tier = 1;
        if (pick < 4) ++tier;
        if (pick < 40) ++tier;
        if (pick < 40 && x < 4) ++tier;
        if (pick < 70 && x < 4) ++tier;
        if (position == kPosQB && x > 3) tier += 2;
        if ((position == kPosDE || position == kPosDT) && x > 3) ++tier;
        if (x > 3) ++tier;
        if (rating > 500) ++tier;
        const int startsPerSeason = x > 1 ? p[pl::kAllTimeStarts] / x : 0;
        if (startsPerSeason < 8) tier = 1;
        tier = std::min(tier, 4);

        int years = ContractYearsOfTier(lg, tier);
        if (x == 1) years = RookieYears(lg, pick, years);
        p[pl::kContractYears] = years;

        // The share is the bonus percentage of the pay. A pay of 1000 with share 40 gives a salary
        // of 600 and a bonus of 400, with the salary raised to at least the league minimum.
        const int bonusShare = lg.RandomInRange(40, 70);
        p[pl::kSalary] = std::max((100 - bonusShare) * pay / 100, minSalary);
        p[pl::kBonus] = pay * bonusShare / 100;
        // Season k draws (10k + 20) to (10k + 50) percent of the pay: 40-70 % in season 2, 90-120 % in 7.
        for (int k = 2; k <= years; ++k) {
            // Season k's salary goes to pl::kBonus + k, so a five-year contract fills kBonus + 2
            // through kBonus + 5.
            const int salary = lg.RandomInRange(pay * (10 * k + 20) / 100, pay * (10 * k + 50) / 100);
            p[pl::kBonus + k] = std::max(salary, minSalary);
        }

        // Zeroes everything from pl::kContractYears through pl::kUnused143 inclusive for free
        // agents. The cap charge below is then taken from whatever bonus and salary remain.
        if (p[pl::kTeam] == kTeamCodeFreeAgent)
            std::fill(p.begin() + pl::kContractYears, p.begin() + pl::kUnused143 + 1, 0);
        // The stored pay is replaced by the first season's bonus plus salary: 400 + 600 = 1000 in
        // the example above, or more when the salary was raised to the minimum.
        p[pl::kCapCharge] = p[pl::kBonus] + p[pl::kSalary];
    }
}

namespace {

// Only ever sets kStar, never clears it. A qualifying QB gets a one-in-four draw of 0..3 as well
// as the general draw, and both draws are always made.
void MarkStars(CLeagueLogic& lg, PlayerRecord* players, int start, int end, const StarRule& rule) {
    for (int i = start; i < end; ++i) {
        PlayerRecord& p = players[i];
        const int x = p[pl::kExperience];
        const bool qualifies = x >= rule.minExperience && x <= rule.maxExperience &&
                               p[pl::kOverall] >= rule.minRating && StarPosition(p[pl::kPosition]);
        if (!qualifies) continue;
        if (p[pl::kPosition] == kPosQB && lg.RandomInRange(0, 3) == 1) p[pl::kStar] = 1;
        if (lg.RandomInRange(0, rule.generalDrawTop) == kStarDraw) p[pl::kStar] = 1;
    }
}

}  // namespace

void CGridletView::MarkStarPlayers(int start, int end) {
    MarkStars(m_leagueLogic, m_pPlayers.get(), start, end, kNewLeagueStars);
}

void CGridletView::MarkNewStarPlayers(int start, int end) {
    MarkStars(m_leagueLogic, m_pPlayers.get(), start, end, kRolloverStars);
}
