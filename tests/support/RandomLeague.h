// Test support: a seeded random league, int-for-int league comparison and scratch folders.
// Header-only, so that every suite can use it without compiling a support library.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>

#include "league/Encoding.h"

#include "shell/GridletView.h"

namespace turf::test {

// Row counts of each array FillRandomLeague makes; only teams and gmNameLength are clamped there,
// the other counts are used as given.
struct RandomLeagueSize {
    int teams = 30;  // CGameInfo int 6 (1..42)
    // Player ids run 1..players, and depth-chart slots and honors draw ids from 0..players.
    int players = 240;
    int scouts = 45;
    int coaches = 40;
    int honorSeasons = 2;  // 55 honor rows each
    int seasonHistory = 3;
    int franchiseTotals = 25;
    int hallOfFame = 4;
    int gmNameLength = 12;  // 0..35
};

// Replaces the view's league arrays with a random league drawn from its own generator (the game's
// generator is not touched), and sets m_teamCount and m_humanTeam. Plain word fields stay within
// -32,768..32,767; the split-pair fields (career yards of players and franchise totals, salary cap,
// dead money, finances, profits, career records) also take values above 32,767 and below -32,768,
// and the ints that carry their high parts hold those high parts, as a loaded league has them.
// The first player's four split fields hold 32,767, 32,768, -32,768 and -32,769.
void FillRandomLeague(CGridletView& view, std::uint32_t seed, const RandomLeagueSize& size = {});

// Int for int equality of two views' league arrays and counts; names the first difference.
::testing::AssertionResult LeaguesEqual(const CGridletView& a, const CGridletView& b);

// A fresh temporary folder, removed with its contents when the object dies.
class ScratchFolder {
public:
    // Creates a new uniquely named folder under the system temporary folder; throws when it
    // cannot.
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// ---- implementation ---------------------------------------------------------------------------------
namespace detail {

// Uniform draws from a std::mt19937 of its own, so a seed always yields the same league whatever
// the game's generator has done.
class Draw {
public:
    explicit Draw(std::uint32_t seed) : gen_(seed) {}
    // A value in lo..hi, both included.
    int operator()(int lo, int hi) {
        // The span is counted in 64 bits so that ranges as wide as a whole word, or wider, do not
        // overflow: for Word, hi - lo + 1 = 65,536 and the result is -32,768 plus a raw value mod
        // 65,536.
        const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo + 1);
        return static_cast<int>(lo + static_cast<std::int64_t>(gen_() % span));
    }
    int Word() { return (*this)(-32768, 32767); }
    // A value of a split-pair field: mostly ordinary, often past one word either way.
    int Split(int lo, int hi) {
        // Each case has one chance in four. Case 0 stays in 0..32,767, case 1 goes above 32,767
        // and case 2 below -32,768 when the range reaches there, falling back to lo..hi when it
        // does not; case 3 is the whole range. For yards (-60,000..400,000) case 1 gives
        // 32,768..400,000 and case 2 gives -60,000..-32,769.
        switch ((*this)(0, 3)) {
            case 0:
                return (*this)(std::max(lo, 0), std::min(hi, 32767));
            case 1:
                return hi > 32767 ? (*this)(32768, hi) : (*this)(lo, hi);
            case 2:
                return lo < -32768 ? (*this)(lo, -32769) : (*this)(lo, hi);
            default:
                return (*this)(lo, hi);
        }
    }
    // Picks one of the listed values with equal chance.
    template <std::size_t N>
    int OneOf(const int (&values)[N]) {
        return values[(*this)(0, static_cast<int>(N) - 1)];
    }

private:
    std::mt19937 gen_;
};

// Ranges of the money and yardage split fields; both reach past one word on each side.
inline constexpr int kMoneyLow = -2'000'000, kMoneyHigh = 2'000'000;
inline constexpr int kYardsLow = -60'000, kYardsHigh = 400'000;

// Sets field f to v and field f + 1 to the high part the file gives it.
template <class Record>
void SetSplit(Record& r, int f, int v) {
    // The value goes in f and the high part that EncodeSplitPair gives it in f + 1, the layout a
    // loaded league has.
    r[static_cast<std::size_t>(f)] = v;
    r[static_cast<std::size_t>(f + 1)] = EncodeSplitPair(v).high;
}

// A player's team code: one in ten a free agent, one in ten in the draft pool, otherwise a team
// counted from 1, unlike the 0-based team indices the league object and staff use.
inline int TeamCode(Draw& d, int teams) {
    switch (d(0, 9)) {
        case 0:
            return kTeamCodeFreeAgent;
        case 1:
            return kTeamCodeDraftPool;
        default:
            return d(1, teams);
    }
}

// Every field is drawn in a fixed order from the one generator, so adding, removing or moving a
// draw changes every later value of the same seed.
inline void FillPlayer(PlayerRecord& p, int index, int teams, Draw& d) {
    // Fields not drawn below stay zero.
    p.fill(0);
    p[pl::kId] = index + 1;
    p[pl::kUniform] = d(0, 99);
    p[pl::kLastName] = d(1, 9999);
    p[pl::kFirstName] = d(1, 3999);
    p[pl::kPosition] = d(kPosQB, kPosS);
    // Feet times 100 plus inches, 5 ft 0 in to 6 ft 11 in: draws of 6 and 2 give 602.
    p[pl::kHeight] = d(5, 6) * 100 + d(0, 11);
    p[pl::kWeight] = d(160, 345);
    p[pl::kTeam] = TeamCode(d, teams);
    p[pl::kBirthYear] = d(1960, 1985);
    p[pl::kExperience] = d(1, 20);
    p[pl::kCollege] = d(1, 251);
    const int draftCodes[] = {0, 2, 3, 4, 5, 6, 7, 101, 115, 132, 150};
    p[pl::kDraftCode] = d.OneOf(draftCodes);
    p[pl::kCapCharge] = d(0, 3000);
    p[pl::kCertainty] = d(0, 100);
    for (int i = pl::kAttrFirst; i < pl::kAttrFirst + pl::kAttrCount; ++i) p[i] = d(300, 625);
    for (int i = pl::kCareerFirst; i <= pl::kCareerLast; ++i) p[i] = d(0, 3000);
    for (int f : {pl::kCarPassYds, pl::kCarRushYds, pl::kCarRecYds, pl::kCarPuntYds})
        SetSplit(p, f, d.Split(kYardsLow, kYardsHigh));
    for (int i = pl::kSeasonFirst; i <= pl::kSeasonLast; ++i) p[i] = d(0, 999);
    p[pl::kPotential] = d(0, 100);
    p[pl::kDemandPercent] = d(70, 100);
    p[pl::kInjuryWeeks] = d(0, 20);
    // The injury type is drawn only for an injured player, so the number of draws per player
    // varies.
    p[pl::kInjuryType] = p[pl::kInjuryWeeks] ? d(1, 50) : 0;
    p[pl::kContractYears] = d(0, 7);
    p[pl::kBonus] = d(0, 500);
    for (int y = 0; y < pl::kSalaryYears; ++y) p[pl::kSalary + y] = d(0, 2500);
    p[pl::kOverall] = d(300, 625);
    p[pl::kAwards] = d(0, 20);
    p[pl::kScoutAccuracy] = d(0, 99);
    p[pl::kScoutErrorDraw] = d(0, 39);
    for (int i = pl::kSeaTackles; i <= pl::kSeaStarts; ++i) p[i] = d(0, 150);
    const int contractStatus[] = {kContractSigned, kContractExpired, kContractFranchise, kContractExposed};
    p[pl::kContractStatus] = d.OneOf(contractStatus);
    p[pl::kRosterStatus] = d(kRosterActive, kRosterSuspended);
    p[pl::kGrudge] = d(0, 5);
    p[pl::kAllTimeGames] = d(0, 350);
    p[pl::kAllTimeStarts] = d(0, 350);
    p[pl::kCareerPoints] = d(0, 32767);
    p[pl::kStar] = d(0, 1);
    p[pl::kSuspendedBefore] = d(0, 1);
}

inline void FillGameInfo(CGameInfo& g, int teams, int players, Draw& d) {
    g[gi::kYear] = d(1998, 2100);
    g[gi::kStage] = d(kStageExhibition, kStageRetired);
    g[gi::kWeek] = d(1, 27);
    g[gi::kTvSeasonsLeft] = d(0, 7);
    g[gi::kReviewBonus] = d(0, 20);
    // A 0-based team index; FillRandomLeague copies it to m_humanTeam at the end.
    g[gi::kHumanTeam] = d(0, teams - 1);
    g[gi::kTeamCount] = teams;
    // The next id follows the last player's id, held at kMaxPlayerId at most.
    g[gi::kNextPlayerId] = std::min(players + 1, kMaxPlayerId);
    g[gi::kExpansion] = d(0, 1);
    g[gi::kReserved9] = d.Word();  // reserved ints are carried as they are
    g[gi::kDifficulty] = d(0, 2);
    for (int t = 0; t < kMaxTeams; ++t) g[gi::kReservedPerTeam + t] = d.Word();
    // With a low bound of 100, Split's below-one-word case falls back to the whole range.
    g[gi::kSalaryCap] = d.Split(100, 4'000'000);
    g[gi::kMinSalary] = d(16, 200);
    for (int i = 0; i < 2 * kMaxTeams; ++i) g[gi::kDeadMoney + i] = d.Split(kMoneyLow, kMoneyHigh);
    for (int t = 0; t < kMaxTeams; ++t) g[gi::kTradeFrustration + t] = d(0, 300);
    for (int i = 0; i < gi::kFinanceBlocks * gi::kFinanceBlockInts; ++i)
        g[gi::kFinance + i] = d.Split(kMoneyLow, kMoneyHigh);
    for (int t = 0; t < kMaxTeams; ++t) {
        g[gi::kProfitThisSeason + t] = d.Split(kMoneyLow, kMoneyHigh);
        g[gi::kProfitLastSeason + t] = d.Split(kMoneyLow, kMoneyHigh);
    }
    // Pick columns beyond the team count get kNoTeam as owner and 0 as order.
    for (int r = 0; r < gi::kDraftRounds; ++r)
        for (int c = 0; c < gi::kPickColumns; ++c) {
            g.PickOwner(r, c) = c < teams ? d(0, teams - 1) : kNoTeam;
            g.DraftOrder(r, c) = c < teams ? d(0, teams - 1) : 0;
        }
    for (int i = 0; i < gi::kTransactionCount; ++i) {
        std::int32_t* e = g.Transaction(i);
        // About one entry in four is skipped and stays as the new league object has it.
        if (d(0, 3) == 0) continue;  // a free entry
        e[tr::kLastName] = d(1, 9999);
        e[tr::kFirstName] = d(1, 3999);
        e[tr::kType] = d(kTransSignedFreeAgent, kTransUnrestricted);
        e[tr::kTeam] = d(0, teams - 1);
        e[tr::kOtherTeam] = d(0, 1) ? d(0, teams - 1) : kNoTeam;
        e[tr::kPosition] = d(kPosQB, kPosS);
    }
    for (int i = 0; i < gi::kCareerRecordCount; ++i) {
        std::int32_t* r = g.CareerRecord(i);
        r[rb::kCarLastName] = d(1, 9999);
        r[rb::kCarFirstName] = d(1, 3999);
        // Set field by field rather than through SetSplit, as the high part goes to its own named
        // field.
        r[rb::kCarValue] = d.Split(kYardsLow, kYardsHigh);
        r[rb::kCarValueHigh] = EncodeSplitPair(r[rb::kCarValue]).high;
        r[rb::kCarYear] = d(1998, 2100);
    }
    for (int i = 0; i < gi::kSeasonRecordCount; ++i) {
        std::int32_t* r = g.SeasonRecord(i);
        r[rb::kSeaLastName] = d(1, 9999);
        r[rb::kSeaFirstName] = d(1, 3999);
        r[rb::kSeaValue] = d(0, 32767);
        r[rb::kSeaYear] = d(1998, 2100);
    }
    for (int i = 0; i < gi::kGameRecordCount; ++i) {
        std::int32_t* r = g.GameRecord(i);
        r[rb::kGameLastName] = d(1, 9999);
        r[rb::kGameFirstName] = d(1, 3999);
        r[rb::kGameValue] = d(0, 999);
        r[rb::kGameYear] = d(1998, 2100);
        r[rb::kGameTeam] = d(0, teams - 1);
        r[rb::kGameOpponent] = d(0, teams - 1);
    }
}

// Scouts and coaches: the team is a 0-based index, or kNoTeam one time in three, and every int
// from kSkillFirst to the record's end is a skill of 0..100.
template <class Record>
void FillStaff(Record& s, int teams, Draw& d) {
    s[staff::kLastName] = d(1, 9999);
    s[staff::kFirstName] = d(1, 3999);
    s[staff::kTeam] = d(0, 2) ? d(0, teams - 1) : kNoTeam;
    s[staff::kSalary] = d(10, 500);
    for (int i = staff::kSkillFirst; i < static_cast<int>(s.size()); ++i)
        s[static_cast<std::size_t>(i)] = d(0, 100);
}

// Rows are visited for all kMaxTeams teams, but only those of the league's teams are written;
// playoff slots get weeks 1, 2, 3, ... in slot order, and the opponent is a 1-based team code.
inline void FillSchedule(CSchedule& s, int teams, Draw& d) {
    for (int t = 0; t < kMaxTeams; ++t) {
        for (int slot = 0; slot < kSeasonSlots + kPlayoffSlots; ++slot) {
            const bool playoff = slot >= kSeasonSlots;
            std::int32_t* x = playoff ? s.PlayoffSlot(t, slot - kSeasonSlots) : s.Slot(t, slot);
            if (t >= teams) continue;
            x[ss::kWeek] = playoff ? slot - kSeasonSlots + 1 : d(1, 22);
            x[ss::kAway] = d(0, 1);
            x[ss::kDivisionGame] = d(0, 1);
            x[ss::kConferenceGame] = d(0, 1);
            x[ss::kOpponent] = d(1, teams);
            // Scores and rating are drawn only for a played game, so the draws per slot vary.
            const bool played = d(0, 1);
            x[ss::kOwnScore] = played ? d(0, 70) : 0;
            x[ss::kOppScore] = played ? d(0, 70) : 0;
            x[ss::kRating] = played ? d(1, 250) : 0;
            // One of five fixed bet codes, 0 among them.
            const int bets[] = {0, 2005, 2510, 10003, 20004};
            x[ss::kBet] = d.OneOf(bets);
            x[ss::kAttendance] = d(0, 800);
        }
    }
}

}  // namespace detail

// Arrays are filled in a fixed order (players, league object, scouts, coaches, preferences,
// stadiums, team statistics, schedule, honors, GM record, history, franchise totals, hall of
// fame); moving a block changes every value after it for the same seed.
inline void FillRandomLeague(CGridletView& view, std::uint32_t seed, const RandomLeagueSize& size) {
    using namespace detail;
    Draw d(seed);
    // The team count is held to 1..kMaxTeams.
    const int teams = std::clamp(size.teams, 1, kMaxTeams);
    view.FreeLeagueArrays();

    view.m_playerCount = size.players;
    view.m_pPlayers = std::make_unique<PlayerRecord[]>(static_cast<std::size_t>(size.players));
    for (int i = 0; i < size.players; ++i) FillPlayer(view.m_pPlayers[i], i, teams, d);
    // Set after the draws and without drawing, so these four values sit on both sides of each word
    // limit without shifting anything else.
    if (size.players > 0) {
        PlayerRecord& first = view.m_pPlayers[0];
        SetSplit(first, pl::kCarPassYds, 32767);
        SetSplit(first, pl::kCarRushYds, 32768);
        SetSplit(first, pl::kCarRecYds, -32768);
        SetSplit(first, pl::kCarPuntYds, -32769);
    }

    view.m_pGameInfo = std::make_unique<CGameInfo>();
    FillGameInfo(*view.m_pGameInfo, teams, size.players, d);

    view.m_scoutCount = size.scouts;
    view.m_pScouts = std::make_unique<ScoutRecord[]>(static_cast<std::size_t>(size.scouts));
    for (int i = 0; i < size.scouts; ++i) FillStaff(view.m_pScouts[i], teams, d);
    view.m_coachCount = size.coaches;
    view.m_pCoaches = std::make_unique<CoachRecord[]>(static_cast<std::size_t>(size.coaches));
    for (int i = 0; i < size.coaches; ++i) FillStaff(view.m_pCoaches[i], teams, d);

    view.m_pTeamPrefs = std::make_unique<CTeamPrefs>();
    // Only the league's teams get a game plan and depth chart; chart ints are 0..players, and the
    // front int is redrawn as 0 or 1.
    for (int t = 0; t < teams; ++t) {
        std::int32_t* plan = view.m_pTeamPrefs->GamePlan(t);
        for (int i = 0; i < kGamePlanInts; ++i) plan[i] = d(0, 100);
        std::int32_t* chart = view.m_pTeamPrefs->DepthChart(t);
        for (int i = 0; i < kDepthChartInts; ++i) chart[i] = d(0, size.players);
        chart[dc::kFront] = d(0, 1);
    }

    // Stadium and team-stat arrays always have kMaxTeams rows; rows past the league's teams stay
    // value-initialized, and LeaguesEqual counts them all.
    view.m_pStadiums = std::make_unique<StadiumRecord[]>(kMaxTeams);
    for (int t = 0; t < teams; ++t) {
        StadiumRecord& s = view.m_pStadiums[t];
        // Every int is drawn first, then the named fields are drawn again over it; both draws
        // count toward the sequence.
        for (auto& v : s) v = d(0, 1000);
        s[sd::kType] = d(1, 4);
        s[sd::kYearOpened] = d(1920, 2100);
        s[sd::kCostFactor] = d(1, 20);
        s[sd::kPlanState] = d(0, 2);
        s[sd::kPlanKind] = d(0, 2);
        s[sd::kPlanMoney] = d(0, 32767);
    }

    view.m_pTeamStats = std::make_unique<TeamStatRecord[]>(kMaxTeams);
    for (int t = 0; t < teams; ++t)
        for (auto& v : view.m_pTeamStats[t]) v = d(0, 6000);

    view.m_pSchedule = std::make_unique<CSchedule>();
    FillSchedule(*view.m_pSchedule, teams, d);

    // Honors come in blocks of kHonorsPerSeason rows, one block per season.
    view.m_honorCount = size.honorSeasons * kHonorsPerSeason;
    view.m_pHonors = std::make_unique<HonorRecord[]>(static_cast<std::size_t>(view.m_honorCount));
    for (int i = 0; i < view.m_honorCount; ++i) {
        HonorRecord& h = view.m_pHonors[i];
        h[hr::kPlayerId] = d(0, size.players);
        h[hr::kYear] = d(1998, 2100);
        // Within a block, row k below 50 gets award k mod 30 and row k from 50 on gets 30 + k -
        // 50: k = 35 gives 5, k = 52 gives 32.
        h[hr::kAward] =
            i % kHonorsPerSeason < 50 ? (i % kHonorsPerSeason) % 30 : 30 + i % kHonorsPerSeason - 50;
    }

    view.m_pGenMgr = std::make_unique<CGenMgr>();
    CGenMgr& gm = *view.m_pGenMgr;
    gm[gm::kBetsMade] = d(0, 500);
    // Bets won never exceed bets made.
    gm[gm::kBetsWon] = d(0, gm[gm::kBetsMade]);
    gm[gm::kNetWinnings] = d.Word();
    // The length leaves at least one byte of the name unused; each character is a lowercase
    // letter, or a space one time in five.
    const int nameLength = std::clamp(size.gmNameLength, 0, kGenMgrNameBytes - 1);
    gm[gm::kNameLength] = nameLength;
    for (int i = 0; i < nameLength; ++i)
        gm.name[static_cast<std::size_t>(i)] = static_cast<char>(d(0, 4) ? d('a', 'z') : ' ');

    // The count is set even when zero, and then no array is made; RowsEqual accepts a null array
    // with a count of zero.
    view.m_seasonHistoryCount = size.seasonHistory;
    if (size.seasonHistory > 0) {
        view.m_pSeasonHistory =
            std::make_unique<SeasonHistoryRecord[]>(static_cast<std::size_t>(size.seasonHistory));
        for (int i = 0; i < size.seasonHistory; ++i) {
            SeasonHistoryRecord& h = view.m_pSeasonHistory[i];
            for (auto& v : h) v = d(0, 999);
            // Named fields are drawn over the blanket 0..999 values.
            h[sh::kEvaluation] = d(5, 100);
            h[sh::kYear] = d(1998, 2100);
            h[sh::kChampion] = d(0, teams - 1);
            h[sh::kPlayoffProgress] = d(0, 5);
        }
    }

    view.m_franchiseTotalsCount = size.franchiseTotals;
    if (size.franchiseTotals > 0) {
        view.m_pFranchiseTotals =
            std::make_unique<FranchisePlayerTotals[]>(static_cast<std::size_t>(size.franchiseTotals));
        for (int i = 0; i < size.franchiseTotals; ++i) {
            FranchisePlayerTotals& f = view.m_pFranchiseTotals[i];
            for (auto& v : f) v = d(0, 2000);
            f[ft::kLastName] = d(1, 9999);
            f[ft::kFirstName] = d(1, 3999);
            f[ft::kCollege] = d(1, 251);
            f[ft::kWeight] = d(160, 345);
            // Three yardage totals get split values with their high parts.
            for (int s : {ft::kPassYds, ft::kRushYds, ft::kRecYds})
                SetSplit(f, s, d.Split(kYardsLow, kYardsHigh));
        }
    }

    view.m_hallOfFameCount = size.hallOfFame;
    if (size.hallOfFame > 0) {
        view.m_pHallOfFame = std::make_unique<HallOfFameEntry[]>(static_cast<std::size_t>(size.hallOfFame));
        for (int i = 0; i < size.hallOfFame; ++i) {
            HallOfFameEntry& h = view.m_pHallOfFame[i];
            h[hf::kLastName] = d(1, 9999);
            h[hf::kFirstName] = d(1, 3999);
            h[hf::kPosition] = d(kPosQB, kPosS);
            h[hf::kInductionYear] = d(2002, 2104);
            h[hf::kVotePercent] = d(50, 100);
        }
    }

    // The view's team count and human team are made to agree with the league object.
    view.m_teamCount = teams;
    view.m_humanTeam = (*view.m_pGameInfo)[gi::kHumanTeam];
}

// ---------------------------------------------------------------------------------------------------

namespace detail {

// Row-by-row record comparison, naming the first differing row and int; the row size of a is used
// for b too.
template <class Record>
::testing::AssertionResult RowsEqual(const char* what, const Record* a, int countA, const Record* b,
                                     int countB) {
    if (countA != countB)
        return ::testing::AssertionFailure() << what << ": count " << countA << " != " << countB;
    if (countA > 0 && (!a || !b)) return ::testing::AssertionFailure() << what << ": a block is missing";
    for (int r = 0; r < countA; ++r)
        for (std::size_t i = 0; i < a[r].size(); ++i)
            if (a[r][i] != b[r][i])
                return ::testing::AssertionFailure()
                       << what << " row " << r << " int " << i << ": " << a[r][i] << " != " << b[r][i];
    return ::testing::AssertionSuccess();
}

// Single-block comparison over the v member; two nulls are equal.
template <class Block>
::testing::AssertionResult BlocksEqual(const char* what, const Block* a, const Block* b) {
    if (!a || !b)
        return a == b ? ::testing::AssertionSuccess()
                      : ::testing::AssertionFailure() << what << ": a block is missing";
    for (std::size_t i = 0; i < a->v.size(); ++i)
        if (a->v[i] != b->v[i])
            return ::testing::AssertionFailure()
                   << what << " int " << i << ": " << a->v[i] << " != " << b->v[i];
    return ::testing::AssertionSuccess();
}

}  // namespace detail

// Returns the first failure in the listed order; stadiums and team statistics count as kMaxTeams
// rows when allocated and zero when not, and the GM record's ints and name are compared as wholes.
inline ::testing::AssertionResult LeaguesEqual(const CGridletView& a, const CGridletView& b) {
    using namespace detail;
    const ::testing::AssertionResult checks[] = {
        RowsEqual("players", a.m_pPlayers.get(), a.m_playerCount, b.m_pPlayers.get(), b.m_playerCount),
        BlocksEqual("league object", a.m_pGameInfo.get(), b.m_pGameInfo.get()),
        RowsEqual("scouts", a.m_pScouts.get(), a.m_scoutCount, b.m_pScouts.get(), b.m_scoutCount),
        RowsEqual("coaches", a.m_pCoaches.get(), a.m_coachCount, b.m_pCoaches.get(), b.m_coachCount),
        BlocksEqual("team preferences", a.m_pTeamPrefs.get(), b.m_pTeamPrefs.get()),
        RowsEqual("stadiums", a.m_pStadiums.get(), a.m_pStadiums ? kMaxTeams : 0, b.m_pStadiums.get(),
                  b.m_pStadiums ? kMaxTeams : 0),
        BlocksEqual("schedule", a.m_pSchedule.get(), b.m_pSchedule.get()),
        RowsEqual("honors", a.m_pHonors.get(), a.m_honorCount, b.m_pHonors.get(), b.m_honorCount),
        RowsEqual("season history", a.m_pSeasonHistory.get(), a.m_seasonHistoryCount,
                  b.m_pSeasonHistory.get(), b.m_seasonHistoryCount),
        RowsEqual("franchise totals", a.m_pFranchiseTotals.get(), a.m_franchiseTotalsCount,
                  b.m_pFranchiseTotals.get(), b.m_franchiseTotalsCount),
        RowsEqual("hall of fame", a.m_pHallOfFame.get(), a.m_hallOfFameCount, b.m_pHallOfFame.get(),
                  b.m_hallOfFameCount),
        RowsEqual("team statistics", a.m_pTeamStats.get(), a.m_pTeamStats ? kMaxTeams : 0,
                  b.m_pTeamStats.get(), b.m_pTeamStats ? kMaxTeams : 0),
    };
    for (const auto& c : checks)
        if (!c) return c;
    if (!a.m_pGenMgr || !b.m_pGenMgr)
        return a.m_pGenMgr == b.m_pGenMgr ? ::testing::AssertionSuccess()
                                          : ::testing::AssertionFailure() << "GM record: a block is missing";
    if (a.m_pGenMgr->v != b.m_pGenMgr->v) return ::testing::AssertionFailure() << "GM record ints differ";
    if (a.m_pGenMgr->name != b.m_pGenMgr->name) return ::testing::AssertionFailure() << "GM names differ";
    return ::testing::AssertionSuccess();
}

// mkdtemp replaces the XXXXXX in the string's own buffer, which then becomes the path; failure
// throws, so no object has an empty path.
inline ScratchFolder::ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "turf-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
    path_ = pattern;
}

// The error_code form keeps the destructor from throwing; a folder that cannot be removed is left
// behind.
inline ScratchFolder::~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace turf::test
