// The league's records: fixed blocks of 32-bit ints addressed by field number, as the files store them.
#pragma once

#include <array>
#include <cstdint>

// ---------------------------------------------------------------------------------------------
// Team codes, positions and other shared codes.

// Position codes of PlayerRecord int 4.
// clang-format off
enum PlayerPosition : int {
    kPosQB = 1, kPosRB, kPosFB, kPosTE, kPosWR, kPosC, kPosG, kPosT, kPosP, kPosK,
    kPosDE, kPosDT, kPosLB, kPosCB, kPosS,
};
inline constexpr int kPositionCount = 15;

inline constexpr int kMaxTeams = 42;           // per-team arrays always have 42 entries
inline constexpr int kTeamCodeDraftPool = 49;  // PlayerRecord team code of an undrafted prospect
inline constexpr int kTeamCodeFreeAgent = 99;  // PlayerRecord team code of a free agent
inline constexpr int kNoTeam = 99;             // team index "none" in staff, transactions and picks
inline constexpr int kMaxPlayerId = 32766;     // ids run 1..32,766, then start again at 1

// ---------------------------------------------------------------------------------------------
// PlayerRecord: one player, 160 ints.

inline constexpr int kPlayerInts = 160;
using PlayerRecord = std::array<std::int32_t, kPlayerInts>;

namespace pl {
enum Field : int {
    kId = 0, kUniform = 1, kLastName = 2, kFirstName = 3, kPosition = 4, kHeight = 5, kWeight = 6,
    kTeam = 7, kBirthYear = 8, kExperience = 9, kCollege = 10, kDraftCode = 11, kCapCharge = 12,
    kCertainty = 13,
    // The 34 attribute ratings, ints 14-47.
    kPassScreen = 14, kPassShort = 15, kPassMedium = 16, kPassLong = 17, kPassVeryLong = 18,
    kQbThirdDown = 19, kScramble = 20, kAvoidInterceptions = 21, kPassDistance = 22, kQbLongGain = 23,
    kBreakaway = 24, kShortDistance = 25, kRbThirdDown = 26, kYardsPerCarry = 27, kRushSpread = 28,
    kPassCatching = 29, kYardsPerCatch = 30, kCatchFrequency = 31, kRecThirdDown = 32,
    kPuntReturns = 33, kKickReturns = 34, kFumbles = 35, kPuntDistance = 36, kPuntsReturned = 37,
    kPuntsInside20 = 38, kKickoffDistance = 39, kDeepKickoffs = 40, kFieldGoals = 41, kFgDistance = 42,
    kRunBlocking = 43, kPassBlocking = 44, kRunDefense = 45, kPassRush = 46, kPassDefense = 47,
    // Career statistics, ints 48-92 (53, 61, 66, 88 hold the high parts of the long totals in the file).
    kCarGames = 48, kCarStarts = 49, kCarPassAtt = 50, kCarPassComp = 51, kCarPassYds = 52,
    kCarPassYdsHigh = 53, kCarLongPass = 54, kCarPassTd = 55, kCarIntsThrown = 56, kCarSacked = 57,
    kCarSackYds = 58, kCarRushes = 59, kCarRushYds = 60, kCarRushYdsHigh = 61, kCarLongRun = 62,
    kCarRushTd = 63, kCarRec = 64, kCarRecYds = 65, kCarRecYdsHigh = 66, kCarLongRec = 67, kCarRecTd = 68,
    kCarPuntRet = 69, kCarPuntRetYds = 70, kCarPuntRetTd = 71, kCarKickRet = 72, kCarKickRetYds = 73,
    kCarKickRetTd = 74, kCarFumbles = 75, kCarFumRec = 76, kCarOtherTd = 77, kCarSacks = 78,
    kCarDefInts = 79, kCarIntTd = 80, kCarFgMade = 81, kCarFgAtt = 82, kCarLongFg = 83, kCarXpMade = 84,
    kCarXpAtt = 85, kCarPunts = 86, kCarPuntYds = 87, kCarPuntYdsHigh = 88, kCarLongPunt = 89,
    kCarPuntsIn20 = 90, kCarTackles = 91, kCarAssists = 92,
    // Season statistics, ints 93-129 and 148-151.
    kSeaPassAtt = 93, kSeaPassComp = 94, kSeaPassYds = 95, kSeaLongPass = 96, kSeaPassTd = 97,
    kSeaIntsThrown = 98, kSeaSacked = 99, kSeaSackYds = 100, kSeaRushes = 101, kSeaRushYds = 102,
    kSeaLongRun = 103, kSeaRushTd = 104, kSeaRec = 105, kSeaRecYds = 106, kSeaLongRec = 107,
    kSeaRecTd = 108, kSeaPuntRet = 109, kSeaPuntRetYds = 110, kSeaPuntRetTd = 111, kSeaKickRet = 112,
    kSeaKickRetYds = 113, kSeaKickRetTd = 114, kSeaFumbles = 115, kSeaFumRec = 116, kSeaOtherTd = 117,
    kSeaSacks = 118, kSeaDefInts = 119, kSeaIntTd = 120, kSeaFgMade = 121, kSeaFgAtt = 122,
    kSeaLongFg = 123, kSeaXpMade = 124, kSeaXpAtt = 125, kSeaPunts = 126, kSeaPuntYds = 127,
    kSeaLongPunt = 128, kSeaPuntsIn20 = 129,
    kPotential = 130, kDemandPercent = 131, kInjuryWeeks = 132, kInjuryType = 133, kContractYears = 134,
    kBonus = 135, kSalary = 136,  // 136-142: this season's salary and the following contract years
    kUnused143 = 143, kOverall = 144, kAwards = 145, kScoutAccuracy = 146, kScoutErrorDraw = 147,
    kSeaTackles = 148, kSeaAssists = 149, kSeaGames = 150, kSeaStarts = 151,
    kContractStatus = 152, kRosterStatus = 153, kGrudge = 154, kAllTimeGames = 155, kAllTimeStarts = 156,
    kCareerPoints = 157, kStar = 158, kSuspendedBefore = 159,
};
inline constexpr int kAttrFirst = 14;
inline constexpr int kAttrCount = 34;
inline constexpr int kCareerFirst = 48;
inline constexpr int kCareerLast = 92;
inline constexpr int kSeasonFirst = 93;
inline constexpr int kSeasonLast = 129;
inline constexpr int kSalaryYears = 7;  // ints 136-142
}  // namespace pl

// PlayerRecord int 152.
enum ContractStatus : int { kContractSigned = 0, kContractExpired = 1, kContractFranchise = 2, kContractExposed = 5 };
// PlayerRecord int 153.
enum RosterStatus : int { kRosterActive = 0, kRosterInjuredReserve = 1, kRosterInactive = 2, kRosterSuspended = 3 };

// ---------------------------------------------------------------------------------------------
// Staff.

inline constexpr int kScoutInts = 15;
inline constexpr int kCoachInts = 20;
using ScoutRecord = std::array<std::int32_t, kScoutInts>;
using CoachRecord = std::array<std::int32_t, kCoachInts>;

namespace staff {
enum Field : int {
    kLastName = 0, kFirstName = 1, kTeam = 2, kSalary = 3,
    // Judging skills by position group, ints 4-11, and young talent, int 12.
    kSkillQB = 4, kSkillRB = 5, kSkillReceivers = 6, kSkillLine = 7, kSkillKickers = 8,
    kSkillDefLine = 9, kSkillLB = 10, kSkillSecondary = 11, kSkillYoung = 12,
    // ScoutRecord only.
    kScoutAcceptance = 13, kScoutAge = 14,
    // CoachRecord only.
    kMotivation = 13, kDiscipline = 14, kOffensePlayCalling = 15, kDefensePlayCalling = 16,
    kAvoidInjuries = 17, kCoachAcceptance = 18, kCoachAge = 19,
};
inline constexpr int kSkillFirst = 4;
inline constexpr int kSkillGroups = 8;
}  // namespace staff

// ---------------------------------------------------------------------------------------------
// CGameInfo: the league object, 14,241 ints.

inline constexpr int kGameInfoInts = 14241;

namespace gi {
enum Field : int {
    kYear = 0, kStage = 1, kWeek = 2, kTvSeasonsLeft = 3, kReviewBonus = 4, kHumanTeam = 5, kTeamCount = 6,
    kNextPlayerId = 7, kExpansion = 8, kReserved9 = 9, kDifficulty = 10,
    kReservedPerTeam = 11,  // 11-52
    kSalaryCap = 53, kMinSalary = 54,
    kDeadMoney = 55,         // 55 + 2t this season, 56 + 2t later seasons
    kTradeFrustration = 139, // 139 + t
    kFinance = 181,          // 14 blocks of 84: 181 + 84k + 2t this season, + 1 last season
    kProfitThisSeason = 1357, kProfitLastSeason = 1399,
    kPickOwner = 1441,       // 1441 + 44r + t
    kDraftOrder = 1749,      // 1749 + 44r + s
    kTransactions = 2057,    // 2,000 rows of 6
    kCareerRecords = 14057,  // 14 rows of 5
    kSeasonRecords = 14127,  // 15 rows of 4
    kGameRecords = 14187,    // 9 rows of 6
};
inline constexpr int kFinanceBlocks = 14;
inline constexpr int kFinanceBlockInts = 84;
inline constexpr int kDraftRounds = 7;
inline constexpr int kPickColumns = 44;
inline constexpr int kTransactionCount = 2000;
inline constexpr int kTransactionInts = 6;
inline constexpr int kCareerRecordCount = 14;
inline constexpr int kCareerRecordInts = 5;
inline constexpr int kSeasonRecordCount = 15;
inline constexpr int kSeasonRecordInts = 4;
inline constexpr int kGameRecordCount = 9;
inline constexpr int kGameRecordInts = 6;
}  // namespace gi

// FinanceTable blocks: 0-2 and 5-7 revenue, 3, 4 and 8-12 costs, 13 the franchise value.
enum FinanceBlock : int {
    kFinTelevision = 0, kFinTickets, kFinSuites, kFinContracts, kFinBonuses, kFinConcessions, kFinParking,
    kFinAdvertising, kFinTraining, kFinCoaching, kFinScouting, kFinMaintenance, kFinStadiumPayment,
    kFinFranchiseValue,
};

// CGameInfo int 1.
enum SeasonStage : int {
    kStageExhibition = 0, kStageRegular = 1, kStageAfterDeadline = 2, kStageSeasonComplete = 3,
    kStageOffSeason = 4, kStageFreeAgency = 5, kStageDraftUnderWay = 6, kStageDraftComplete = 7,
    kStageOffSeasonExpansion = 8, kStageDraftMayBegin = 9, kStageLeagueClosed = 10, kStageRetired = 11,
};

// TransactionEntry int 2.
enum TransactionType : int {
    kTransFree = 0, kTransSignedFreeAgent = 1, kTransResigned = 2, kTransReleased = 3, kTransTraded = 4,
    kTransPickTraded = 5, kTransRetired = 6, kTransFranchiseDesignated = 7, kTransNewContract = 8,
    kTransInjuredReserve = 9, kTransSuspended = 10, kTransHeadCoach = 11, kTransLeadScout = 12,
    kTransFranchiseContract = 13, kTransFranchiseReleased = 14, kTransUnrestricted = 15,
};

namespace tr {
enum Field : int { kLastName = 0, kFirstName = 1, kType = 2, kTeam = 3, kOtherTeam = 4, kPosition = 5 };
}

struct CGameInfo {
    std::array<std::int32_t, kGameInfoInts> v;

    CGameInfo();
    std::int32_t& operator[](int i) { return v[static_cast<std::size_t>(i)]; }
    std::int32_t operator[](int i) const { return v[static_cast<std::size_t>(i)]; }

    std::int32_t& Finance(int block, int team, bool lastSeason = false) {
        return (*this)[gi::kFinance + gi::kFinanceBlockInts * block + 2 * team + (lastSeason ? 1 : 0)];
    }
    std::int32_t& PickOwner(int round, int team) { return (*this)[gi::kPickOwner + gi::kPickColumns * round + team]; }
    std::int32_t& DraftOrder(int round, int slot) { return (*this)[gi::kDraftOrder + gi::kPickColumns * round + slot]; }
    std::int32_t* Transaction(int i) { return &v[static_cast<std::size_t>(gi::kTransactions + gi::kTransactionInts * i)]; }
    std::int32_t* CareerRecord(int i) { return &v[static_cast<std::size_t>(gi::kCareerRecords + gi::kCareerRecordInts * i)]; }
    std::int32_t* SeasonRecord(int i) { return &v[static_cast<std::size_t>(gi::kSeasonRecords + gi::kSeasonRecordInts * i)]; }
    std::int32_t* GameRecord(int i) { return &v[static_cast<std::size_t>(gi::kGameRecords + gi::kGameRecordInts * i)]; }

    // Logs a transaction in the first free entry; returns false (and logs nothing) when all are used.
    bool LogTransaction(int lastName, int firstName, int type, int team, int otherTeam, int position);
};

// ---------------------------------------------------------------------------------------------
// CTeamPrefs: 42 game plans of 34 ints, then 42 depth charts of 84 ints.

inline constexpr int kGamePlanInts = 34;
inline constexpr int kDepthChartInts = 84;
inline constexpr int kTeamPrefsInts = kMaxTeams * kGamePlanInts + kMaxTeams * kDepthChartInts;  // 4,956

namespace gp {
enum Field : int {
    kRunPercent = 0,  // 0-15: 4 downs x 4 distance bands (1-2, 3-7, 8-10, 11+ yards to go)
    kFourthDownWillingness = 16,
    kPassMix = 17,    // 17-21: screen, 1-10, 11-20, 21-30, 31+ yards
    kRunMix = 22,     // 22-28: LE, LT, LG, C, RG, RT, RE
    kRedZoneRunWillingness = 29,
    kPenaltyGeneral = 30, kPenaltyOffense = 31, kPenaltyDefense = 32, kPenaltyKicking = 33,
};
}  // namespace gp

namespace dc {
// First slot of each position; most positions hold three strings.
enum Slot : int {
    kQB = 0, kRB = 3, kFB = 6, kTE = 9, kSE = 12, kWR = 15, kLT = 18, kLG = 21, kC = 24, kRG = 27, kRT = 30,
    kP = 33, kK = 34, kPR = 35, kKR = 38,
    kFront = 41,  // 0 the 4-3, 1 the 3-4 (a flag, not a player)
    kLDE = 42, kLDT = 45, kRDT = 48, kNT = 51, kRDE = 54, kMLB = 57, kLILB = 60, kRILB = 63, kLLB = 66,
    kRLB = 69, kLCB = 72, kRCB = 75, kSS = 78, kFS = 81,
};
inline constexpr int kOffenseSlots = 41;  // 0-40
inline constexpr int kDefenseFirst = 42;  // 42-83
}  // namespace dc

struct CTeamPrefs {
    std::array<std::int32_t, kTeamPrefsInts> v;

    CTeamPrefs();
    std::int32_t* GamePlan(int team) { return &v[static_cast<std::size_t>(kGamePlanInts * team)]; }
    std::int32_t* DepthChart(int team) {
        return &v[static_cast<std::size_t>(kMaxTeams * kGamePlanInts + kDepthChartInts * team)];
    }
    const std::int32_t* GamePlan(int team) const { return &v[static_cast<std::size_t>(kGamePlanInts * team)]; }
    const std::int32_t* DepthChart(int team) const {
        return &v[static_cast<std::size_t>(kMaxTeams * kGamePlanInts + kDepthChartInts * team)];
    }
};

// ---------------------------------------------------------------------------------------------
// CSchedule: per team 20 slots (4 exhibition, 16 regular season), then per team 4 playoff slots.

inline constexpr int kSlotInts = 10;
inline constexpr int kSeasonSlots = 20;
inline constexpr int kExhibitionSlots = 4;
inline constexpr int kPlayoffSlots = 4;
inline constexpr int kPlayoffBase = kMaxTeams * kSeasonSlots * kSlotInts;                   // 8,400
inline constexpr int kScheduleInts = kPlayoffBase + kMaxTeams * kPlayoffSlots * kSlotInts;  // 10,080

namespace ss {
enum Field : int {
    kWeek = 0,  // week of the game, or playoff round 1..4
    kAway = 1, kDivisionGame = 2, kConferenceGame = 3, kOpponent = 4, kOwnScore = 5, kOppScore = 6,
    kRating = 7,  // above 0 once the game is played
    kBet = 8, kAttendance = 9,
};
}  // namespace ss

struct CSchedule {
    std::array<std::int32_t, kScheduleInts> v;

    CSchedule();
    std::int32_t* Slot(int team, int slot) {
        return &v[static_cast<std::size_t>(kSeasonSlots * kSlotInts * team + kSlotInts * slot)];
    }
    const std::int32_t* Slot(int team, int slot) const {
        return &v[static_cast<std::size_t>(kSeasonSlots * kSlotInts * team + kSlotInts * slot)];
    }
    std::int32_t* PlayoffSlot(int team, int round) {
        return &v[static_cast<std::size_t>(kPlayoffBase + kPlayoffSlots * kSlotInts * team + kSlotInts * round)];
    }
    const std::int32_t* PlayoffSlot(int team, int round) const {
        return &v[static_cast<std::size_t>(kPlayoffBase + kPlayoffSlots * kSlotInts * team + kSlotInts * round)];
    }
};

// The schedule slots of a week's games: the exhibition slots 0-3 in weeks 1-5, the regular-season
// slots 4-19 in weeks 6-22 (a slot belongs to the week its week field names), and in weeks 23-26 the
// playoff slot whose round plus 22 is the week.
template <class Schedule, class F>
void ForEachSlotOfWeek(Schedule& schedule, int team, int week, F&& visit) {
    if (week >= 23) {
        for (int r = 0; r < kPlayoffSlots; ++r) {
            auto* slot = schedule.PlayoffSlot(team, r);
            if (slot[ss::kWeek] + 22 == week) visit(slot);
        }
        return;
    }
    const int first = week <= 5 ? 0 : kExhibitionSlots;
    const int last = week <= 5 ? kExhibitionSlots : kSeasonSlots;
    for (int s = first; s < last; ++s) {
        auto* slot = schedule.Slot(team, s);
        if (slot[ss::kWeek] == week) visit(slot);
    }
}

// clang-format on

// Lays the games of a week among the teams 0..teams-1 into a board's rows (the week board's and
// the betting board's), from the first row on and at most as many as there are rows: each row's
// played flag (1 when its slots hold a rating, so the scores are final), home team, visitor and
// both scores (0 while not played); a row's other fields are left as they are. Games come in the order of
// each game's lower team: a team's first slot of the week whose opponent is another of these teams not yet
// paired makes the game, so a schedule that does not mirror never plays a team twice in one week.
// Returns the number of rows laid.
template <class Schedule, class Row, std::size_t N>
int LayGamesOfWeek(const Schedule& schedule, int teams, int week, std::array<Row, N>& rows) {
    std::array<bool, 64> paired{};
    int games = 0;
    for (int t = 0; t < teams && t < 64 && games < static_cast<int>(N); ++t) {
        if (paired[static_cast<std::size_t>(t)]) continue;
        const std::int32_t* found = nullptr;
        ForEachSlotOfWeek(schedule, t, week, [&](const std::int32_t* slot) {
            const int opponent = slot[ss::kOpponent] - 1;
            if (!found && opponent >= 0 && opponent < teams && opponent != t &&
                !paired[static_cast<std::size_t>(opponent)])
                found = slot;
        });
        if (!found) continue;
        const int opponent = found[ss::kOpponent] - 1;
        const bool home = found[ss::kAway] == 0;
        Row& row = rows[static_cast<std::size_t>(games)];
        row.home = home ? t : opponent;
        row.visitor = home ? opponent : t;
        row.played = found[ss::kRating] > 0 ? 1 : 0;
        const int ownScore = row.played ? found[ss::kOwnScore] : 0;
        const int oppScore = row.played ? found[ss::kOppScore] : 0;
        row.homeScore = home ? ownScore : oppScore;
        row.visitorScore = home ? oppScore : ownScore;
        paired[static_cast<std::size_t>(t)] = paired[static_cast<std::size_t>(opponent)] = true;
        ++games;
    }
    return games;
}

// ---------------------------------------------------------------------------------------------
// Stadiums and team statistics: 42 records each.

inline constexpr int kStadiumInts = 30;
using StadiumRecord = std::array<std::int32_t, kStadiumInts>;

namespace sd {
enum Field : int {
    kType = 0,
    kYearOpened = 1,
    kCapacity = 2,
    kLuxuryBoxes = 3,
    kClubSeats = 4,
    kVrBoxes = 5,
    kFanLoyalty = 6,
    kPublicSupport = 7,
    kPlanSupport = 8,
    kCompetition = 9,
    kCostFactor = 10,
    kFamilyIncome = 11,
    kPriceUpperDeck = 12,
    kPriceEndZone = 13,
    kPriceMezzanine = 14,
    kPriceSidelines = 15,
    kPriceClubSeat = 16,
    kPriceLuxuryBox = 17,
    kPriceVrBox = 18,
    kSeatLicence = 19,
    kPlanState = 20,
    kPlanCompletionYear = 21,
    kPlanKind = 22,
    kPlanCapacity = 23,
    kPlanLuxuryBoxes = 24,
    kPlanClubSeats = 25,
    kPlanVrBoxes = 26,
    kPlanType = 27,
    kPlanMoney = 28,
    kLastAttendance = 29,
};
}  // namespace sd

inline constexpr int kTeamStatInts = 31;
using TeamStatRecord = std::array<std::int32_t, kTeamStatInts>;

namespace ts {
enum Field : int {
    kGames = 0,
    kRushes = 1,
    kRushYds = 2,
    kPassAtt = 3,
    kPassComp = 4,
    kPassYds = 5,
    kFumblesLost = 6,
    kIntsThrown = 7,
    kThirdConv = 8,
    kThirdAtt = 9,
    kTouchdowns = 10,
    kLatestPoints = 11,
    kPenalties = 12,
    kPenaltyYds = 13,
    kOpponent = 14,  // 14-26: the same thirteen for the opponents
    kOppTouchdowns = 23,
    kOppLatestPoints = 24,
    kAllTimeWins = 27,
    kPlayoffAppearances = 28,
    kBowlAppearances = 29,
    kChampionships = 30,
};
}  // namespace ts

// ---------------------------------------------------------------------------------------------
// CGenMgr: the human GM's betting record and name.

namespace gm {
enum Field : int { kBetsMade = 0, kBetsWon = 1, kNetWinnings = 2, kNameLength = 3 };
}
inline constexpr int kGenMgrNameBytes = 36;

struct CGenMgr {
    std::array<std::int32_t, 4> v;
    std::array<char, kGenMgrNameBytes> name;  // terminated after the length: at most 35 characters

    CGenMgr();
    std::int32_t& operator[](int i) { return v[static_cast<std::size_t>(i)]; }
};

// ---------------------------------------------------------------------------------------------
// History arrays.

inline constexpr int kHonorInts = 3;
inline constexpr int kHonorsPerSeason = 55;
using HonorRecord = std::array<std::int32_t, kHonorInts>;
namespace hr {
enum Field : int { kPlayerId = 0, kYear = 1, kAward = 2 };
}
// HonorRecord int 2.
enum AwardCode : int {
    kAwardFirstTeam = 0,    // + position code - 1
    kAwardSecondTeam = 15,  // + position code - 1
    kAwardOffensivePlayer = 30,
    kAwardDefensivePlayer = 31,
    kAwardOffensiveRookie = 32,
    kAwardDefensiveRookie = 33,
    kAwardChampionshipMvp = 34,
};

inline constexpr int kSeasonHistoryInts = 16;
using SeasonHistoryRecord = std::array<std::int32_t, kSeasonHistoryInts>;
namespace sh {
enum Field : int {
    kEvaluation = 0,
    kWins = 1,
    kLosses = 2,
    kTies = 3,
    kYear = 4,
    kChampion = 5,
    kFirstPickLastName = 6,
    kFirstPickFirstName = 7,
    kFirstPickCollege = 8,
    kFirstPickTeam = 9,
    kFirstPickPosition = 10,
    kScoreFranchise = 11,
    kScoreProfit = 12,
    kScorePerformance = 13,
    kScoreRoster = 14,
    kPlayoffProgress = 15,
};
}

inline constexpr int kFranchiseTotalsInts = 21;
using FranchisePlayerTotals = std::array<std::int32_t, kFranchiseTotalsInts>;
namespace ft {
enum Field : int {
    kLastName = 0,
    kFirstName = 1,
    kCollege = 2,
    kWeight = 3,
    kStarts = 4,
    kPassComp = 5,
    kPassYds = 6,
    kPassYdsHigh = 7,
    kPassTd = 8,
    kRushes = 9,
    kRushYds = 10,
    kRushYdsHigh = 11,
    kRushTd = 12,
    kRec = 13,
    kRecYds = 14,
    kRecYdsHigh = 15,
    kRecTd = 16,
    kInterceptions = 17,
    kTackles = 18,
    kSacks = 19,
    kFieldGoals = 20,
};
}

inline constexpr int kHallOfFameInts = 5;
using HallOfFameEntry = std::array<std::int32_t, kHallOfFameInts>;
namespace hf {
enum Field : int { kLastName = 0, kFirstName = 1, kPosition = 2, kInductionYear = 3, kVotePercent = 4 };
}

// Record books inside CGameInfo.
namespace rb {
enum CareerField : int {
    kCarLastName = 0,
    kCarFirstName = 1,
    kCarValue = 2,
    kCarValueHigh = 3,
    kCarYear = 4
};
enum SeasonField : int { kSeaLastName = 0, kSeaFirstName = 1, kSeaValue = 2, kSeaYear = 3 };
enum GameField : int {
    kGameLastName = 0,
    kGameFirstName = 1,
    kGameValue = 2,
    kGameYear = 3,
    kGameTeam = 4,
    kGameOpponent = 5
};
}  // namespace rb

// ---------------------------------------------------------------------------------------------
// StandingsRow: 21 ints per team, built by the standings computation.

inline constexpr int kStandingsInts = 21;
using StandingsRow = std::array<std::int32_t, kStandingsInts>;

namespace sr {
enum Field : int {
    kWins = 0,
    kLosses = 1,
    kTies = 2,
    kDivWins = 3,
    kDivLosses = 4,
    kDivTies = 5,
    kConfWins = 6,
    kConfLosses = 7,
    kConfTies = 8,
    kPct = 9,
    kDivPct = 10,
    kConfPct = 11,            // percentages x 1000, rounded
    kZero12 = 12,             // always 0
    kLeagueRank = 13,         // 1..team count; 0 while not yet ranked
    kDivisionId = 14,         // (conference - 1) x 3 + division - 1
    kDivisionRank = 15,       // 1..division size; 0 when the division was not ranked
    kStatus = 16,             // PlayoffStatus
    kInPlayoffPosition = 17,  // 1 = division leader or wild card
    kPointsFor = 18,
    kPointsAgainst = 19,
    kScheduleStrength = 20,  // mean winning percentage of the opponents played
    // Working values while the ranks are built (replaced before the computation returns).
    kRanked = 16,         // 1 = already ranked in its division
    kNetPoints = 17,      // own minus opponents' points over the played games
    kDivNetPoints = 18,   // the same over the played division games
    kConfNetPoints = 19,  // the same over the played conference games
};
}  // namespace sr

// StandingsRow int 16 once the standings are computed.
enum PlayoffStatus : int {
    kStatusDivisionLeader = 1,
    kStatusDivisionClinched = 2,
    kStatusWildCard = 6,
    kStatusNoMark = 9,
    kStatusWildCardClinched = 11,
    kStatusEliminated = 47,
};
