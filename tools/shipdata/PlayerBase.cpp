// The shipped player base: rosters, identities, attributes, drafts, careers, cap charges and uniform numbers.
#include "tools/shipdata/PlayerBase.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>

#include "league/PlayerTables.h"
#include "league/ShippedData.h"
#include "platform/Crt.h"
#include "platform/Files.h"
#include "shell/GridletView.h"
#include "shell/NameBlocks.h"
#include "tools/shipdata/PlayerCareers.h"
#include "tools/shipdata/Variation.h"

namespace fs = std::filesystem;
namespace pr = shipped::player_rules;

namespace shipdata {

// ---- name lists ---------------------------------------------------------------------------------------

namespace {

std::vector<std::string> ReadList(const fs::path& path) {
    std::vector<std::uint8_t> bytes;
    if (sys::ReadFileBytes(path, bytes) != sys::ReadStatus::Ok)
        throw std::runtime_error("cannot read " + path.string());
    return ParseNameList(std::string(bytes.begin(), bytes.end()));
}

std::string ById(const std::vector<std::string>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)] : "?";
}

}  // namespace

std::array<int, 6> NameLists::Counts() const {
    std::array<int, 6> counts{};
    for (std::size_t b = 0; b < first.size(); ++b) counts[b] = static_cast<int>(first[b].size());
    for (std::size_t b = 0; b < last.size(); ++b) counts[first.size() + b] = static_cast<int>(last[b].size());
    return counts;
}

std::string NameLists::FirstName(int id) const {
    for (std::size_t b = 0; b < kFirstNameBlocks.size(); ++b)
        if (id >= kFirstNameBlocks[b].base && id < kFirstNameBlocks[b].base + kFirstNameBlocks[b].maxCount)
            return ById(first[b], id - kFirstNameBlocks[b].base);
    return "?";
}

std::string NameLists::LastName(int id) const {
    for (std::size_t b = 0; b < kLastNameBlocks.size(); ++b)
        if (id >= kLastNameBlocks[b].base && id < kLastNameBlocks[b].base + kLastNameBlocks[b].maxCount)
            return ById(last[b], id - kLastNameBlocks[b].base);
    return "?";
}

std::string NameLists::College(int id) const {
    return ById(colleges, id - 1);
}

NameLists ReadNameLists(const fs::path& dataFolder) {
    NameLists lists;
    const char* firstFiles[] = {"first-1-common.txt", "first-2-uncommon.txt", "first-3-newer.txt",
                                "first-4-abroad.txt"};
    const char* lastFiles[] = {"last-1-common.txt", "last-2-more.txt"};
    for (std::size_t b = 0; b < lists.first.size(); ++b) {
        lists.first[b] = ReadList(dataFolder / "names" / firstFiles[b]);
        if (!CheckNameList(lists.first[b], kFirstNameBlocks[b].maxCount).empty())
            throw std::runtime_error(std::string("the first-name list ") + firstFiles[b] +
                                     " breaks its rules");
    }
    for (std::size_t b = 0; b < lists.last.size(); ++b) {
        lists.last[b] = ReadList(dataFolder / "names" / lastFiles[b]);
        if (!CheckNameList(lists.last[b], kLastNameBlocks[b].maxCount).empty())
            throw std::runtime_error(std::string("the last-name list ") + lastFiles[b] + " breaks its rules");
    }
    lists.colleges = ReadList(dataFolder / "colleges.txt");
    if (static_cast<int>(lists.colleges.size()) != kCollegeCount)
        throw std::runtime_error("the college list must hold 251 names");
    return lists;
}

// ---- the rosters --------------------------------------------------------------------------------------

namespace {

// Two fixed seeds: one for the game's own draws (names, colleges, sizes, uniform numbers), one for the
// tool's stream (everything else).
constexpr std::uint32_t kGameDrawSeed = 1998;
constexpr std::uint64_t kToolSeed = 0x5475726677726967ull;

// A roster's places per position, best first: the lineup's starters, the players who rotate in
// (third receiver, nickel back, pass rushers), reserves and the young depth at the end.
const std::vector<Role>& RolesOf(int position) {
    using enum Role;
    static const std::array<std::vector<Role>, 16> kRoles = {{
        {},
        {kStarter, kBackup, kDepth},                                         // QB
        {kStarter, kRotation, kBackup, kDepth},                              // RB
        {kStarter, kBackup},                                                 // FB
        {kStarter, kRotation, kDepth},                                       // TE
        {kStarter, kStarter, kRotation, kBackup, kDepth},                    // WR
        {kStarter, kBackup},                                                 // C
        {kStarter, kStarter, kBackup, kDepth},                               // G
        {kStarter, kStarter, kBackup, kDepth},                               // T
        {kStarter},                                                          // P
        {kStarter},                                                          // K
        {kStarter, kStarter, kRotation, kDepth},                             // DE
        {kStarter, kStarter, kRotation, kDepth},                             // DT
        {kStarter, kStarter, kStarter, kRotation, kBackup, kDepth, kDepth},  // LB
        {kStarter, kStarter, kRotation, kBackup, kDepth},                    // CB
        {kStarter, kStarter, kBackup, kDepth},                               // S
    }};
    return kRoles[static_cast<std::size_t>(position)];
}

// The rating a role plays at (the file's scale, before New Game spreads and normalises it), how
// widely it varies, and how much of the team's strength it shares.
struct RoleTalent {
    double mean, spread, teamShare;
};
constexpr RoleTalent TalentOf(Role role) {
    switch (role) {
        case Role::kStarter:
            return {515, 34, 1.0};
        case Role::kRotation:
            return {484, 26, 0.5};
        case Role::kBackup:
            return {463, 26, 0.5};
        case Role::kDepth:
            return {436, 24, 0.25};
    }
    return {436, 24, 0.25};
}
constexpr int kLowestRating = 395, kHighestRating = 590;
constexpr double kStarChance = 0.10;
constexpr double kStarBonus = 34;
constexpr double kTeamStrengthSpread = 30;  // a team's strength, either way
constexpr double kUnitSpread = 12;          // its offence or defence against the whole

// Seasons before the first season, weighted per role (index = seasons).
const std::vector<int>& ExperienceWeights(Role role, int position) {
    static const std::vector<int> kStarter = {4, 8, 11, 12, 12, 11, 10, 9, 7, 6, 4, 3, 2, 1};
    static const std::vector<int> kKicker = {4, 6, 7, 8, 8, 8, 8, 8, 7, 7, 6, 5, 5, 4, 3, 3, 2, 1};
    static const std::vector<int> kPasser = {0, 6, 8, 9, 10, 10, 9, 9, 8, 7, 6, 5, 4, 4, 3, 2, 1};
    static const std::vector<int> kRotation = {12, 15, 15, 14, 12, 10, 8, 6, 4, 3, 1};
    static const std::vector<int> kBackup = {18, 17, 15, 12, 10, 8, 7, 5, 4, 2, 2};
    static const std::vector<int> kDepth = {45, 25, 15, 8, 4, 3};
    if (position == kPosP || position == kPosK) return kKicker;
    if (position == kPosQB && role == Role::kStarter)
        return kPasser;  // a passer lasts, and rarely starts at once
    switch (role) {
        case Role::kStarter:
            return kStarter;
        case Role::kRotation:
            return kRotation;
        case Role::kBackup:
            return kBackup;
        case Role::kDepth:
            return kDepth;
    }
    return kDepth;
}

int Weighted(Dice& d, const std::vector<int>& weights) {
    int total = 0;
    for (int w : weights) total += w;
    int draw = d.Range(0, total - 1);
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (draw < weights[i]) return static_cast<int>(i);
        draw -= weights[i];
    }
    return 0;
}

// The years a position's players last: beyond them the rating falls.
constexpr int kPrimeSeasons[16] = {0, 12, 8, 8, 9, 9, 11, 11, 11, 13, 15, 9, 9, 9, 10, 10};
constexpr int kDeclinePerSeason = 7;

// Age in the year of his first season: a drafted player comes out of college at 21 to 25, one who
// signed undrafted a little later.
const std::vector<int>& RookieAgeWeights(bool drafted) {
    static const std::vector<int> kDrafted = {0, 8, 40, 40, 10, 2};       // 20..25
    static const std::vector<int> kUndrafted = {0, 0, 25, 45, 20, 8, 2};  // 20..26
    return drafted ? kDrafted : kUndrafted;
}
constexpr int kRookieAgeBase = 20;

// Shares of each draft year's players by round, best first (1-7), the rest undrafted.
constexpr double kRoundShares[8] = {0, 0.17, 0.14, 0.13, 0.11, 0.10, 0.08, 0.07};
constexpr double kKickerDraftPenalty = 90;  // teams draft kickers late, if at all

// One player while the base is built.
struct Draft {
    int team = 0;
    int position = 0;
    Role role = Role::kDepth;
    int rating = 0;
    double draftValue = 0;
    bool returner = false;
};

struct Builder {
    Builder(int season, int teamCount, const std::array<int, 6>& nameCounts)
        : firstSeason(season), teams(teamCount) {
        view.m_nameCounts = nameCounts;
    }

    int firstSeason;
    int teams;
    CGridletView view;
    Variation stream{kToolSeed};
    Dice dice{stream};
    std::vector<Draft> drafts;
    std::set<std::pair<int, int>> names;  // (first-name id, last-name id) already given
    int count = 0;

    PlayerRecord& Player(std::size_t i) { return view.m_pPlayers[static_cast<std::ptrdiff_t>(i)]; }

    void LayOutRosters();
    void GiveIdentity(std::size_t i);
    void GiveAttributes(std::size_t i);
    void ChooseReturners();
    void HoldDrafts();
    void GiveAge(std::size_t i);
    void PlayCareer(std::size_t i);
    void PayTeams();
    void GiveUniforms();
};

void Builder::LayOutRosters() {
    for (int t = 0; t < teams; ++t) {
        const double strength = dice.Bell(0, kTeamStrengthSpread);
        const double offence = strength + dice.Bell(0, kUnitSpread);
        const double defence = strength + dice.Bell(0, kUnitSpread);
        for (int position = kPosQB; position <= kPosS; ++position) {
            const std::vector<Role>& roles = RolesOf(position);
            if (static_cast<int>(roles.size()) != pr::kRosterTargets[static_cast<std::size_t>(position)])
                throw std::logic_error("the roster places disagree with the roster targets");
            const double unit = position >= kPosDE ? defence : position <= kPosT ? offence : strength / 2;
            for (Role role : roles) {
                const RoleTalent talent = TalentOf(role);
                double rating = dice.Bell(talent.mean + talent.teamShare * unit, talent.spread);
                if (role == Role::kStarter && dice.Chance(kStarChance)) rating += kStarBonus;
                drafts.push_back({t + 1, position, role, static_cast<int>(std::lround(rating)), 0, false});
            }
        }
    }
    count = static_cast<int>(drafts.size());
    view.m_pPlayers = std::make_unique<PlayerRecord[]>(drafts.size());
    view.m_playerCount = count;
    for (std::size_t i = 0; i < drafts.size(); ++i) {
        PlayerRecord& p = Player(i);
        p.fill(0);
        p[pl::kId] = static_cast<int>(i) + 1;
        p[pl::kPosition] = drafts[i].position;
        p[pl::kTeam] = drafts[i].team;
        // Seasons played; a veteran past his prime has lost some of his game.
        int seasons = Weighted(dice, ExperienceWeights(drafts[i].role, drafts[i].position));
        if (drafts[i].position == kPosQB && drafts[i].role == Role::kBackup && dice.Chance(0.5))
            seasons = dice.Range(5, 13);  // the veteran who has seen it all
        p[pl::kExperience] = seasons;
        const int prime = kPrimeSeasons[drafts[i].position];
        if (seasons > prime) drafts[i].rating -= kDeclinePerSeason * (seasons - prime);
        drafts[i].rating = std::clamp(drafts[i].rating, kLowestRating, kHighestRating);
    }
}

void Builder::GiveIdentity(std::size_t i) {
    PlayerRecord& p = Player(i);
    const int position = p[pl::kPosition];
    // Every player's name is his own.
    constexpr int kNameTries = 50;
    for (int k = 0; k < kNameTries; ++k) {
        p[pl::kFirstName] = view.RandomFirstNameId(position, firstSeason);
        p[pl::kLastName] = view.RandomLastNameId();
        if (names.insert({p[pl::kFirstName], p[pl::kLastName]}).second) break;
    }
    p[pl::kHeight] = view.RandomHeight(position);
    p[pl::kWeight] = view.RandomWeight(position);
    p[pl::kCollege] = view.RandomCollegeId();
}

void Builder::GiveAttributes(std::size_t i) {
    PlayerRecord& p = Player(i);
    const int position = p[pl::kPosition];
    const int rating = drafts[i].rating;
    playergen::PositionWeights weights;
    playergen::BuildPositionWeights(weights);
    const int* row = weights[position];
    const auto base = playergen::BaseAttributes(position, playergen::BaseKind::kFreeAgent);

    // The attributes his rating weighs follow his rating, each with a flair of its own; the others
    // sit about the generated players' values, or at the fillers of attributes outside his position.
    constexpr double kStyleSpread = 30;
    constexpr int kNeutralSpread = 40;
    constexpr int kFillerTop = 355;
    for (int j = 0; j < pl::kAttrCount; ++j) {
        const int b = base[static_cast<std::size_t>(j)];
        int v;
        if (row[j] > 0)
            v = static_cast<int>(std::lround(dice.Bell(rating, kStyleSpread)));
        else if (b > kFillerTop)
            v = b + dice.Range(-kNeutralSpread, kNeutralSpread);
        else
            v = b;
        p[pl::kAttrFirst + j] =
            row[j] > 0 || b > kFillerTop ? std::clamp(v, pr::kRatedAttributeMin, pr::kAttributeMax) : v;
    }
    // Bring the weighted sum to the rating.
    constexpr int kPasses = 3;
    for (int pass = 0; pass < kPasses; ++pass) {
        const int shift = rating - view.ComputeOverallRating(static_cast<int>(i));
        if (shift == 0) break;
        for (int j = 0; j < pl::kAttrCount; ++j)
            if (row[j] > 0)
                p[pl::kAttrFirst + j] =
                    std::clamp(p[pl::kAttrFirst + j] + shift, pr::kRatedAttributeMin, pr::kAttributeMax);
    }
}

// Each team's return men: the reserves with the best return ratings.
void Builder::ChooseReturners() {
    for (int t = 1; t <= teams; ++t) {
        for (int field : {pl::kPuntReturns, pl::kKickReturns}) {
            int best = -1;
            for (std::size_t i = 0; i < drafts.size(); ++i) {
                const Draft& d = drafts[i];
                const bool candidate = d.team == t && d.role != Role::kStarter &&
                                       (d.position == kPosRB || d.position == kPosWR || d.position == kPosCB);
                if (candidate &&
                    (best < 0 || Player(i)[field] > Player(static_cast<std::size_t>(best))[field]))
                    best = static_cast<int>(i);
            }
            if (best >= 0) drafts[static_cast<std::size_t>(best)].returner = true;
        }
    }
    for (Draft& d : drafts)
        if (!d.returner && d.role != Role::kStarter &&
            (d.position == kPosWR || d.position == kPosCB || d.position == kPosRB) && dice.Chance(0.15))
            d.returner = true;  // returned kicks for some team in years past
}

// Each draft year's players by how good they looked coming out: the best went in the first round, in
// pick order; no round holds more players than the league has teams; about a fifth went undrafted.
void Builder::HoldDrafts() {
    std::map<int, std::vector<std::size_t>> byYear;
    for (std::size_t i = 0; i < drafts.size(); ++i) {
        const PlayerRecord& p = Player(i);
        const int seasons = p[pl::kExperience];
        double value = drafts[i].rating + dice.Bell(0, 45) - 6.0 * std::min(seasons, 4);
        if (p[pl::kPosition] == kPosP || p[pl::kPosition] == kPosK) value -= kKickerDraftPenalty;
        drafts[i].draftValue = value;
        byYear[firstSeason - seasons].push_back(i);
    }
    for (auto& [year, group] : byYear) {
        std::stable_sort(group.begin(), group.end(), [&](std::size_t a, std::size_t b) {
            return drafts[a].draftValue > drafts[b].draftValue;
        });
        const int n = static_cast<int>(group.size());
        std::array<int, pr::kDraftRounds + 1> taken{};
        std::vector<std::size_t> firstRound;
        int round = 1;
        double share = kRoundShares[1];
        for (int r = 0; r < n; ++r) {
            const double quantile = (r + 0.5) / n;
            while (round <= pr::kDraftRounds &&
                   (quantile > share || taken[static_cast<std::size_t>(round)] >= teams)) {
                ++round;
                if (round <= pr::kDraftRounds) share += kRoundShares[round];
            }
            PlayerRecord& p = Player(group[static_cast<std::size_t>(r)]);
            if (round > pr::kDraftRounds) {
                p[pl::kDraftCode] = 0;
                continue;
            }
            ++taken[static_cast<std::size_t>(round)];
            if (round == 1)
                firstRound.push_back(group[static_cast<std::size_t>(r)]);
            else
                p[pl::kDraftCode] = round;
        }
        // The first-rounders take distinct picks, the better prospect the earlier pick.
        std::vector<int> picks;
        for (int k = 1; k <= teams; ++k) picks.push_back(k);
        for (std::size_t k = picks.size(); k > 1; --k)
            std::swap(picks[k - 1], picks[static_cast<std::size_t>(dice.Range(0, static_cast<int>(k) - 1))]);
        picks.resize(firstRound.size());
        std::sort(picks.begin(), picks.end());
        for (std::size_t k = 0; k < firstRound.size(); ++k)
            Player(firstRound[k])[pl::kDraftCode] = pr::kFirstPickCode + picks[k];
    }
}

void Builder::GiveAge(std::size_t i) {
    PlayerRecord& p = Player(i);
    const int rookieAge = kRookieAgeBase + Weighted(dice, RookieAgeWeights(p[pl::kDraftCode] != 0));
    p[pl::kBirthYear] = firstSeason - p[pl::kExperience] - rookieAge;
    // The longer his record, the surer the scouts are of him.
    constexpr int kCertaintyBase = 14, kCertaintyPerSeason = 7, kStarterCertainty = 8;
    const int seasons = std::min(p[pl::kExperience], 10);
    const int certainty = kCertaintyBase + kCertaintyPerSeason * seasons +
                          (drafts[i].role == Role::kStarter ? kStarterCertainty : 0) + dice.Range(-8, 8);
    p[pl::kCertainty] = std::clamp(certainty, 5, 95);
}

int DraftRoundOf(int code) {
    return code > pr::kFirstPickCode ? 1 : code;
}

void Builder::PlayCareer(std::size_t i) {
    PlayerRecord& p = Player(i);
    const Draft& d = drafts[i];
    CareerOutline o;
    o.position = d.position;
    o.seasons = p[pl::kExperience];
    o.role = d.role;
    o.quality = std::clamp((d.rating - 420) / 160.0, 0.0, 1.0);
    o.returner = d.returner;
    const int x = o.seasons;
    const bool kicker = d.position == kPosP || d.position == kPosK;
    if (x > 0) {
        if (d.role == Role::kStarter) {
            // The better the pick, the sooner he started.
            constexpr double kStartsAsRookie[8] = {0.12, 0.6, 0.35, 0.2, 0.12, 0.12, 0.12, 0.12};
            const int round = DraftRoundOf(p[pl::kDraftCode]);
            const bool atOnce = kicker || dice.Chance(kStartsAsRookie[round]);
            o.firstStartingSeason = atOnce ? 1 : std::min(x, dice.Range(2, std::max(2, std::min(x, 5))));
            o.lastStartingSeason = x;
        } else if (x >= 5 && dice.Chance(d.position == kPosQB ? 0.6 : 0.3)) {
            // A former starter who now backs up.
            o.firstStartingSeason = dice.Range(1, x - 3);
            o.lastStartingSeason = dice.Range(o.firstStartingSeason + 1, x - 1);
        }
    }
    BuildCareer(o, dice, p);
}

// ---- cap charges ----------------------------------------------------------------------------------------

// What a position earns against a quarterback on the open market.
constexpr double kMarketShare[16] = {0,    1.00, 0.50, 0.22, 0.34, 0.58, 0.36, 0.40,
                                     0.60, 0.16, 0.18, 0.72, 0.52, 0.48, 0.55, 0.38};
constexpr double kTopMarketPay = 640;  // a star quarterback's pay over the veteran floor
constexpr int kHighestPay = 1000;
// Each team spends most of the cap, some more than others.
constexpr int kLowestPayroll = 4520, kHighestPayroll = 4820;

int VeteranFloor(int seasons) {
    return pr::kMinSalary + 2 * std::min(seasons, 10);
}

// A rookie contract by the pick: the first overall pick signs for most.
double RookieDeal(Dice& d, int draftCode, int teams) {
    const int round = DraftRoundOf(draftCode);
    switch (round) {
        case 0:
            return d.Uniform(16, 19.5);
        case 1:
            return 45 + (teams + 1 - (draftCode - pr::kFirstPickCode)) * 8.0;
        case 2:
            return d.Uniform(30, 42);
        case 3:
            return d.Uniform(24, 32);
        case 4:
            return d.Uniform(20, 27);
        default:
            return d.Uniform(16, 23);
    }
}

void Builder::PayTeams() {
    struct Pay {
        std::size_t index;
        double floor;  // what the player gets whatever the team spends
        double above;  // his market pay above the floor, scaled to the team's payroll
    };
    for (int t = 1; t <= teams; ++t) {
        std::vector<Pay> pays;
        double fixed = 0, market = 0;
        for (std::size_t i = 0; i < drafts.size(); ++i) {
            if (drafts[i].team != t) continue;
            const PlayerRecord& p = Player(i);
            const int x = p[pl::kExperience];
            const double quality = std::pow(std::clamp((drafts[i].rating - 430) / 150.0, 0.0, 1.3), 1.7);
            const bool extended = x == 3 && drafts[i].role == Role::kStarter && dice.Chance(0.4);
            Pay pay{i, 0, 0};
            if (x <= 3 && !extended) {
                pay.floor = RookieDeal(dice, p[pl::kDraftCode], teams) * (1 + 0.05 * x);
            } else {
                pay.floor = VeteranFloor(x);
                pay.above =
                    kMarketShare[drafts[i].position] * kTopMarketPay * quality * dice.Uniform(0.75, 1.25);
            }
            fixed += pay.floor;
            market += pay.above;
            pays.push_back(pay);
        }
        // Scale the market pay to the team's payroll; lower it until New Game's split of the charges
        // leaves the room every team keeps.
        const long long cap = static_cast<long long>(pr::kSalaryCapUnits) * pr::kCapChargesPerCapUnit;
        int payroll = dice.Range(kLowestPayroll, kHighestPayroll);
        for (;; payroll -= 20) {
            const double scale = market > 0 ? std::max(0.0, (payroll - fixed) / market) : 0;
            long long worst = 0;
            for (const Pay& pay : pays) {
                const int charge = std::clamp(static_cast<int>(std::lround(pay.floor + scale * pay.above)),
                                              pr::kMinSalary, kHighestPay);
                Player(pay.index)[pl::kCapCharge] = charge;
                worst += shipped::WorstFirstSeasonCapCharge(charge);
            }
            if (worst <= cap - pr::kMinCapRoom || payroll <= 0) break;
        }
    }
}

// Uniform numbers as a team hands them out: a free number of the position's decades, drawn at
// random. Nobody wears 0: players not yet given a number wear it while the numbers are handed out.
void Builder::GiveUniforms() {
    CLeagueLogic& lg = view.m_leagueLogic;
    view.PointLeagueLogic(lg);
    for (int i = 0; i < count; ++i) {
        PlayerRecord& p = Player(static_cast<std::size_t>(i));
        p[pl::kUniform] = lg.PickUniformNumber(p[pl::kPosition], p[pl::kTeam] - 1);
    }
}

}  // namespace

std::vector<PlayerRecord> BuildPlayerBase(int firstSeason, int teams, const std::array<int, 6>& nameCounts) {
    sys::Srand(kGameDrawSeed);
    auto b = std::make_unique<Builder>(firstSeason, teams, nameCounts);
    b->LayOutRosters();
    for (std::size_t i = 0; i < b->drafts.size(); ++i) {
        b->GiveIdentity(i);
        b->GiveAttributes(i);
    }
    b->ChooseReturners();
    b->HoldDrafts();
    for (std::size_t i = 0; i < b->drafts.size(); ++i) {
        b->GiveAge(i);
        b->PlayCareer(i);
    }
    b->PayTeams();
    b->GiveUniforms();
    return {b->view.m_pPlayers.get(), b->view.m_pPlayers.get() + b->count};
}

}  // namespace shipdata
