// Career statistics of the shipped players: each past season's games, starts and production by position.
#include "tools/shipdata/PlayerCareers.h"

#include <algorithm>
#include <cmath>

namespace shipdata {

double Dice::Uniform(double lo, double hi) {
    constexpr double kUnit = 1.0 / 9007199254740992.0;  // 2^-53
    return lo + (hi - lo) * static_cast<double>(v_.Next() >> 11) * kUnit;
}

// Rounds at random so the expected result equals `mean`: 2.3 gives 2, plus 1 when the draw falls
// below 0.3. A mean of zero or less returns 0 without drawing, so the number of draws taken
// depends on the mean.
int Dice::Round(double mean) {
    if (mean <= 0) return 0;
    const double floor = std::floor(mean);
    return static_cast<int>(floor) + (Uniform(0, 1) < mean - floor ? 1 : 0);
}

// Averages three uniform draws on [-1, 1], which gives a value peaked at `mean` and never further
// than `spread` from it: Bell(8.8, 2.5) always lies between 6.3 and 11.3.
double Dice::Bell(double mean, double spread) {
    return mean + spread * (Uniform(-1, 1) + Uniform(-1, 1) + Uniform(-1, 1)) / 3.0;
}

namespace {

constexpr int kSeasonGames = 16;
// BuildCareer stores each yardage total divided by this in the field after it: a total of 70000
// gives 2.
constexpr int kSplitFactor = 32768;

// One season's line, booked into the career totals afterwards.
struct SeasonLine {
    int games = 0, starts = 0;
    int passAtt = 0, passComp = 0, passYds = 0, longPass = 0, passTd = 0, intsThrown = 0;
    int sacked = 0, sackYds = 0;
    int rushes = 0, rushYds = 0, longRun = 0, rushTd = 0;
    int rec = 0, recYds = 0, longRec = 0, recTd = 0;
    int puntRet = 0, puntRetYds = 0, puntRetTd = 0, kickRet = 0, kickRetYds = 0, kickRetTd = 0;
    int fumbles = 0, fumRec = 0, otherTd = 0;
    // `sacks` counts tenths of a sack, since Defense multiplies by 10 before rounding.
    int sacks = 0, defInts = 0, intTd = 0;
    int fgMade = 0, fgAtt = 0, longFg = 0, xpMade = 0, xpAtt = 0;
    int punts = 0, puntYds = 0, longPunt = 0, puntsIn20 = 0;
};

// How a season went for him: a starter's or a reserve's, and the games he missed.
enum class SeasonRole { kStarter, kRotation, kBackup, kDepth };

// A season inside the starting window is a starter's season, but only when the window is set
// (firstStartingSeason above zero). Outside it, an outline role of kStarter plays as rotation. The
// return after the switch covers values outside the enum.
SeasonRole RoleInSeason(const CareerOutline& o, int season) {
    if (o.firstStartingSeason > 0 && season >= o.firstStartingSeason && season <= o.lastStartingSeason)
        return SeasonRole::kStarter;
    switch (o.role) {
        case Role::kStarter:
        case Role::kRotation:
            return SeasonRole::kRotation;
        case Role::kBackup:
            return SeasonRole::kBackup;
        case Role::kDepth:
            return SeasonRole::kDepth;
    }
    return SeasonRole::kDepth;
}

bool IsKicker(int position) {
    return position == kPosP || position == kPosK;
}

// Games and starts: starters miss games to injury now and then; reserves play on special teams,
// quarterbacks only when called on.
void GamesAndStarts(Dice& d, int position, SeasonRole role, SeasonLine& s) {
    // Games missed: 68% of seasons none, 22% a draw from 1-4, 8% from 5-10, and the remaining 2%
    // from 11 up to a full season.
    auto missed = [&] {
        const double r = d.Uniform(0, 1);
        if (r < 0.68) return 0;
        if (r < 0.90) return d.Range(1, 4);
        if (r < 0.98) return d.Range(5, 10);
        return d.Range(11, kSeasonGames);
    };
    if (IsKicker(position)) {
        // Kickers and punters play every game in 94% of seasons and are never credited with
        // starts.
        s.games = kSeasonGames - (d.Chance(0.06) ? d.Range(1, 8) : 0);
        s.starts = 0;  // the lineup's starters are the eleven on each side
        return;
    }
    const bool passer = position == kPosQB;
    switch (role) {
        case SeasonRole::kStarter:
            s.games = kSeasonGames - missed();
            // A starter is kept out of up to three of his games in 12% of seasons. max(0) stops a
            // season of two games from giving negative starts.
            s.starts = std::max(0, s.games - (d.Chance(0.12) ? d.Range(1, 3) : 0));
            break;
        case SeasonRole::kRotation:
            s.games = std::max(0, d.Range(11, kSeasonGames) - (d.Chance(0.2) ? d.Range(1, 6) : 0));
            s.starts = std::min(s.games, d.Chance(0.5) ? d.Range(0, 6) : 0);
            break;
        case SeasonRole::kBackup:
            // Backup and depth quarterbacks get far fewer games than other reserves, because they
            // play only when called on.
            s.games = passer ? d.Range(0, 7) : d.Range(6, kSeasonGames);
            s.starts = std::min(s.games, d.Chance(0.25) ? d.Range(1, 4) : 0);
            break;
        case SeasonRole::kDepth:
            s.games = passer ? d.Range(0, 2) : d.Range(0, 12);
            s.starts = std::min(s.games, d.Chance(0.06) ? 1 : 0);
            break;
    }
}

// The longest of `count` plays worth `yards` in all: a long one in a busy season, never shorter
// than the average and never longer than the total or 99 yards.
int Longest(Dice& d, int count, int yards, int busy, int shortLo, int shortHi, int longLo, int longHi) {
    // The draw picks the long or the short range by whether `count` reaches `busy`. The result is
    // then raised to the rounded-up average and capped by the total and by 99. Example: 10 carries
    // for 50 yards, not busy, a draw of 4: the average of 5 lifts it to 5.
    if (count <= 0 || yards <= 0) return 0;
    int longest = count >= busy ? d.Range(longLo, longHi) : d.Range(shortLo, shortHi);
    longest = std::max(longest, (yards + count - 1) / count);
    return std::min({longest, yards, 99});
}

// Quality `f` raises completion rate, yards per attempt and touchdown rate, and lowers the
// interception range. Each count is capped by the one it depends on: completions by attempts,
// yards by 99 per completion, interceptions by incompletions. Fumbles are added to, because
// Rushing, Receiving and Returns add to the same total.
void Passing(Dice& d, double f, SeasonLine& s) {
    const int relief = s.games - s.starts;
    s.passAtt = d.Round(s.starts * d.Uniform(26, 36) + relief * d.Uniform(0, 4));
    if (s.passAtt == 0) return;
    // With f = 1 the completion rate centres on 0.62 and stays within 0.58-0.66. The clamp binds
    // only for quality well outside 0..1.
    const double pct = std::clamp(d.Bell(0.53 + 0.09 * f, 0.04), 0.35, 0.72);
    s.passComp = std::min(s.passAtt, d.Round(s.passAtt * pct));
    const double perAttempt = std::max(3.0, d.Bell(5.9 + 1.5 * f, 0.6));
    s.passYds = std::min(99 * s.passComp, d.Round(s.passAtt * perAttempt));
    s.longPass = Longest(d, s.passComp, s.passYds, 60, 8, 45, 42, 92);
    s.passTd = std::min(s.passComp, d.Round(s.passAtt * d.Uniform(0.026, 0.034 + 0.02 * f)));
    s.intsThrown = std::min(s.passAtt - s.passComp, d.Round(s.passAtt * d.Uniform(0.026, 0.048 - 0.012 * f)));
    s.sacked = d.Round(s.passAtt * d.Uniform(0.045, 0.085));
    s.sackYds = d.Round(s.sacked * d.Uniform(5.5, 7.5));
    s.fumbles += d.Round(s.sacked * d.Uniform(0.12, 0.25));
}

void Rushing(Dice& d, int rushes, double perCarry, double tdRate, SeasonLine& s) {
    s.rushes = std::max(0, rushes);
    if (s.rushes == 0) return;
    // The clamp holds yards between 0 and 99 per carry, even when a low Bell draw makes `perCarry`
    // negative.
    s.rushYds = std::clamp(d.Round(s.rushes * perCarry), 0, 99 * s.rushes);
    s.longRun = Longest(d, s.rushes, s.rushYds, 120, 3, 24, 24, 85);
    s.rushTd = std::min(s.rushes, d.Round(s.rushes * tdRate));
    s.fumbles += d.Round(s.rushes * d.Uniform(0.006, 0.016));
}

void Receiving(Dice& d, int catches, double perCatch, double tdRate, SeasonLine& s) {
    s.rec = std::max(0, catches);
    if (s.rec == 0) return;
    s.recYds = std::clamp(d.Round(s.rec * perCatch), 0, 99 * s.rec);
    s.longRec = Longest(d, s.rec, s.recYds, 35, 6, 30, 30, 88);
    s.recTd = std::min(s.rec, d.Round(s.rec * tdRate));
    s.fumbles += d.Round(s.rec * d.Uniform(0.004, 0.012));
}

// Both kinds of return scale with games played. The caps keep the average at 100 yards per punt
// return and 110 per kick return at most. Touchdown rates are fixed and do not depend on quality.
void Returns(Dice& d, SeasonLine& s) {
    const int games = s.games;
    s.puntRet = d.Round(games * d.Uniform(0.8, 2.6));
    s.puntRetYds = std::min(100 * s.puntRet, d.Round(s.puntRet * d.Bell(8.8, 2.5)));
    s.puntRetTd = std::min(s.puntRet, d.Round(s.puntRet * 0.008));
    s.kickRet = d.Round(games * d.Uniform(1.0, 3.0));
    s.kickRetYds = std::min(110 * s.kickRet, d.Round(s.kickRet * d.Bell(21.5, 2.5)));
    s.kickRetTd = std::min(s.kickRet, d.Round(s.kickRet * 0.004));
    s.fumbles += d.Round((s.puntRet + s.kickRet) * d.Uniform(0.01, 0.025));
}

void Punting(Dice& d, double f, SeasonLine& s) {
    s.punts = d.Round(s.games * d.Uniform(4.0, 6.0));
    if (s.punts == 0) return;
    s.puntYds = d.Round(s.punts * d.Bell(40.5 + 4.5 * f, 1.5));
    // The longest punt is at least the rounded-up average and at most 99. Example: 20 punts for
    // 860 yards gives an average of 43, so the 54-72 draw decides it.
    s.longPunt = std::min(99, std::max(d.Range(54, 72), (s.puntYds + s.punts - 1) / s.punts));
    s.puntsIn20 = std::min(s.punts, d.Round(s.punts * d.Uniform(0.15, 0.22 + 0.1 * f)));
}

void PlaceKicking(Dice& d, double f, SeasonLine& s) {
    s.fgAtt = d.Round(s.games * d.Uniform(1.35, 2.1));
    const double pct = std::clamp(d.Bell(0.70 + 0.14 * f, 0.05), 0.5, 0.97);
    s.fgMade = std::min(s.fgAtt, d.Round(s.fgAtt * pct));
    // Example: f = 0.5 and a draw of 40 gives 44. With only 3 field goals made it drops by 10 to
    // 34, never going below 19. A kicker with no field goals made has no long.
    s.longFg = s.fgMade == 0 ? 0 : std::max(19, d.Range(40, 50) + d.Round(8 * f) - (s.fgMade < 5 ? 10 : 0));
    s.xpAtt = d.Round(s.games * d.Uniform(1.9, 3.2));
    s.xpMade = std::min(s.xpAtt, d.Round(s.xpAtt * d.Uniform(0.95, 1.0)));
}

// A defender's season: sacks (in tenths) and interceptions by the downs he plays.
struct DefenseRates {
    double sacksPerStart, sacksPerRelief;  // whole sacks
    double intsPerStart, intsPerRelief;
};
// Rows are indexed by position minus kPosDE, so Defense must only get these five positions,
// numbered consecutively from kPosDE in this order.
constexpr DefenseRates kDefenseRates[] = {
    {0.42, 0.10, 0.008, 0.0},  // DE
    {0.22, 0.06, 0.005, 0.0},  // DT
    {0.13, 0.03, 0.05, 0.01},  // LB
    {0.02, 0.0, 0.21, 0.04},   // CB
    {0.05, 0.01, 0.17, 0.03},  // S
};

void Defense(Dice& d, int position, double f, SeasonLine& s) {
    const DefenseRates& r = kDefenseRates[position - kPosDE];
    const int relief = s.games - s.starts;
    const double skill = 0.5 + f;
    s.sacks =
        d.Round(10 * skill * (s.starts * r.sacksPerStart * d.Uniform(0.6, 1.4) + relief * r.sacksPerRelief));
    s.defInts = d.Round(skill * (s.starts * r.intsPerStart * d.Uniform(0.6, 1.4) + relief * r.intsPerRelief));
    s.intTd = std::min(s.defInts, d.Round(s.defInts * 0.09));
    s.fumRec += d.Round(s.games * d.Uniform(0.02, 0.07));
    s.otherTd += d.Round(s.fumRec * 0.06);
}

SeasonLine PlaySeason(const CareerOutline& o, int season, Dice& d) {
    SeasonLine s;
    const SeasonRole role = RoleInSeason(o, season);
    GamesAndStarts(d, o.position, role, s);
    // Chance is evaluated before the kicker test, so every player takes this draw and the sequence
    // of later draws stays the same for all positions. Swapping the operands would change all the
    // data that follows.
    if (d.Chance(0.02) && !IsKicker(o.position)) s.games = s.starts = 0;  // a season lost to injury
    if (s.games == 0) return s;
    const int relief = s.games - s.starts;
    const double f = o.quality;
    // Every draw is taken in a statement of its own: the order in which a call's arguments are
    // evaluated is the compiler's choice, and the data must not depend on the compiler. The order is
    // the one the data was first made with (each call's last argument first).
    // A season's carries or catches: so many per start and per relief appearance.
    auto load = [&](double startLo, double startHi, double scale, double reliefLo, double reliefHi) {
        const double perStart = d.Uniform(startLo, startHi);
        const double perRelief = d.Uniform(reliefLo, reliefHi);
        // Example: 10 starts at 3.0 per start with scale 1, plus 2 relief games at 0.5, gives a
        // rounded 31.
        return d.Round(s.starts * perStart * scale + relief * perRelief);
    };

    switch (o.position) {
        case kPosQB: {
            Passing(d, f, s);
            // The rates are drawn before load's two draws, matching the last-argument-first order
            // described above.
            const double tdRate = d.Uniform(0.01, 0.04);
            const double perCarry = d.Uniform(1.8, 5.2);
            Rushing(d, load(1.2, 3.6, 1.0, 0, 0.6), perCarry, tdRate, s);
            s.fumbles += d.Round(s.starts * d.Uniform(0.05, 0.2));
            break;
        }
        case kPosRB: {
            double tdRate = d.Uniform(0.018, 0.045);
            double perPlay = d.Bell(3.4 + 1.1 * f, 0.4);
            Rushing(d, load(13, 21, 0.85 + 0.3 * f, 0.5, 4.5), perPlay, tdRate, s);
            tdRate = d.Uniform(0.01, 0.05);
            perPlay = d.Bell(8.0, 1.5);
            Receiving(d, load(1.2, 3.6, 1.0, 0.1, 1.0), perPlay, tdRate, s);
            break;
        }
        case kPosFB: {
            double tdRate = d.Uniform(0.02, 0.06);
            double perPlay = d.Bell(3.7, 0.5);
            Rushing(d, load(1.5, 4.5, 1.0, 0, 0.6), perPlay, tdRate, s);
            tdRate = d.Uniform(0.01, 0.05);
            perPlay = d.Bell(7.5, 1.5);
            Receiving(d, load(0.8, 2.2, 1.0, 0, 0.4), perPlay, tdRate, s);
            break;
        }
        case kPosTE: {
            const double tdRate = d.Uniform(0.05, 0.09);
            const double perCatch = d.Bell(10.8, 1.6);
            Receiving(d, load(1.8, 4.2, 0.8 + 0.4 * f, 0.1, 0.9), perCatch, tdRate, s);
            break;
        }
        case kPosWR: {
            const double tdRate = d.Uniform(0.055, 0.10);
            const double perCatch = d.Bell(11.8 + 3.0 * f, 1.4);
            Receiving(d, load(2.8, 5.2, 0.8 + 0.4 * f, 0.3, 1.8), perCatch, tdRate, s);
            const double perCarry = d.Uniform(3.5, 10);
            // Receivers carry the ball from 0 to 0.15 times per game, at a fixed touchdown rate of
            // 0.02.
            Rushing(d, d.Round(s.games * d.Uniform(0, 0.15)), perCarry, 0.02, s);
            break;
        }
        case kPosP:
            Punting(d, f, s);
            break;
        case kPosK:
            PlaceKicking(d, f, s);
            break;
        case kPosDE:
        case kPosDT:
        case kPosLB:
        case kPosCB:
        case kPosS:
            Defense(d, o.position, f, s);
            break;
        default:  // the offensive line: games and starts only
            break;
    }
    // Returners return in every reserve season, but only in 30% of starter seasons. The two
    // conditions exclude each other, so Returns runs at most once a season. The chance is drawn
    // only for a returner in a starter's season.
    if (o.returner && role != SeasonRole::kStarter) Returns(d, s);
    if (o.returner && role == SeasonRole::kStarter && d.Chance(0.3)) Returns(d, s);
    // He recovers 10-35% of his own fumbles. This comes after every position's fumbles are in, and
    // adds to a defender's loose-ball recoveries.
    s.fumRec += d.Round(s.fumbles * d.Uniform(0.1, 0.35));
    return s;
}

// Counts are summed into the record, and the long plays keep the best season. This depends on
// BuildCareer having zeroed the fields first.
void Book(const SeasonLine& s, PlayerRecord& p) {
    auto add = [&](int field, int value) { p[field] += value; };
    auto best = [&](int field, int value) { p[field] = std::max(p[field], value); };
    add(pl::kCarGames, s.games);
    add(pl::kCarStarts, s.starts);
    add(pl::kCarPassAtt, s.passAtt);
    add(pl::kCarPassComp, s.passComp);
    add(pl::kCarPassYds, s.passYds);
    best(pl::kCarLongPass, s.longPass);
    add(pl::kCarPassTd, s.passTd);
    add(pl::kCarIntsThrown, s.intsThrown);
    add(pl::kCarSacked, s.sacked);
    add(pl::kCarSackYds, s.sackYds);
    add(pl::kCarRushes, s.rushes);
    add(pl::kCarRushYds, s.rushYds);
    best(pl::kCarLongRun, s.longRun);
    add(pl::kCarRushTd, s.rushTd);
    add(pl::kCarRec, s.rec);
    add(pl::kCarRecYds, s.recYds);
    best(pl::kCarLongRec, s.longRec);
    add(pl::kCarRecTd, s.recTd);
    add(pl::kCarPuntRet, s.puntRet);
    add(pl::kCarPuntRetYds, s.puntRetYds);
    add(pl::kCarPuntRetTd, s.puntRetTd);
    add(pl::kCarKickRet, s.kickRet);
    add(pl::kCarKickRetYds, s.kickRetYds);
    add(pl::kCarKickRetTd, s.kickRetTd);
    add(pl::kCarFumbles, s.fumbles);
    add(pl::kCarFumRec, s.fumRec);
    add(pl::kCarOtherTd, s.otherTd);
    add(pl::kCarSacks, s.sacks);
    add(pl::kCarDefInts, s.defInts);
    add(pl::kCarIntTd, s.intTd);
    add(pl::kCarFgMade, s.fgMade);
    add(pl::kCarFgAtt, s.fgAtt);
    best(pl::kCarLongFg, s.longFg);
    add(pl::kCarXpMade, s.xpMade);
    add(pl::kCarXpAtt, s.xpAtt);
    add(pl::kCarPunts, s.punts);
    add(pl::kCarPuntYds, s.puntYds);
    best(pl::kCarLongPunt, s.longPunt);
    add(pl::kCarPuntsIn20, s.puntsIn20);
}

}  // namespace

// Seasons are played from 1 in order from a single Dice, so the career depends on the dice's state
// on entry as well as on the outline. With zero seasons every career field stays 0.
void BuildCareer(const CareerOutline& outline, Dice& dice, PlayerRecord& p) {
    std::fill(p.begin() + pl::kCareerFirst, p.begin() + pl::kCarPuntsIn20 + 1, 0);
    for (int season = 1; season <= outline.seasons; ++season) Book(PlaySeason(outline, season, dice), p);
    // The yardage totals themselves are left whole; only the field after each one receives the
    // quotient.
    for (int field : {pl::kCarPassYds, pl::kCarRushYds, pl::kCarRecYds, pl::kCarPuntYds})
        p[field + 1] = p[field] / kSplitFactor;
}

}  // namespace shipdata
