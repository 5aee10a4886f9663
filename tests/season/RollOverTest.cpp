// The year-end rollover on small leagues without players: draft order and rank codes, joining teams,
// finances, the television contract and the league's closing, the GM's retirement, his records
// entered once, damaged templates.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "fixtures/FileBytes.h"
#include "fixtures/ShippedLeagueFixture.h"
#include "league/LeagueCheck.h"
#include "league/SaveFormat.h"
#include "platform/Crt.h"
#include "platform/Host.h"
#include "season/RollOver.h"
#include "season/RollOverFixture.h"

namespace {

using rollover_test::DraftRow;
using rollover_test::SmallLeague;

// Every draw gives the middle of its range: 4..35 gives 20, 36..100 gives 68, 4..7 gives 6.
struct MiddleDraws {
    sys::ScopedRandSource source{[] { return 16384; }};
};

void ExpectRoundsAlike(CGridletView& v, int teams) {
    CGameInfo& info = *v.m_pGameInfo;
    for (int r = 1; r < gi::kDraftRounds; ++r)
        for (int s = 0; s < teams; ++s)
            EXPECT_EQ(info.DraftOrder(r, s), info.DraftOrder(0, s)) << r << " " << s;
}

// The teams of the slots hold strictly better ranks slot by slot.
void ExpectWorstFirst(const CGridletView& v, const std::vector<int>& teams) {
    for (std::size_t s = 1; s < teams.size(); ++s)
        EXPECT_GT(v.m_standings[teams[s - 1]][sr::kLeagueRank], v.m_standings[teams[s]][sr::kLeagueRank])
            << s;
}

TEST(RollOverTest, WithoutJoiningTeamsTheFinalistsDraftLast) {
    SmallLeague league(turf::fixture::FranchiseTable(), 1999, 4, 9);
    league.Roll();
    CGridletView& v = league.view;
    EXPECT_EQ((*v.m_pGameInfo)[gi::kStage], kStageOffSeason);
    EXPECT_EQ(v.m_standings[4][sr::kLeagueRank], rollover::kRankChampion);
    EXPECT_EQ(v.m_standings[9][sr::kLeagueRank], rollover::kRankRunnerUp);
    const std::vector<int> order = DraftRow(v, 30);
    EXPECT_EQ(order[29], 4);
    EXPECT_EQ(order[28], 9);
    ExpectWorstFirst(v, std::vector<int>(order.begin(), order.begin() + 28));
    ExpectRoundsAlike(v, 30);
    EXPECT_EQ(league.evaluations, 1);
}

TEST(RollOverTest, FinalistsDraftLastInAFortyTeamLeague) {
    SmallLeague league(rollover_test::WideFranchiseTable(40, 2001), 2001, 3, 7);
    league.Roll();
    CGridletView& v = league.view;
    const std::vector<int> order = DraftRow(v, 40);
    EXPECT_EQ(order[39], 3);
    EXPECT_EQ(order[38], 7);
    ExpectWorstFirst(v, std::vector<int>(order.begin(), order.begin() + 38));
    std::vector<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    for (int t = 0; t < 40; ++t) EXPECT_EQ(sorted[static_cast<std::size_t>(t)], t);
}

TEST(RollOverTest, TwoTeamsJoin) {
    SmallLeague league(turf::fixture::FranchiseTable(), 2001);
    league.Roll();
    CGridletView& v = league.view;
    CGameInfo& info = *v.m_pGameInfo;
    EXPECT_EQ(info[gi::kTeamCount], 32);
    EXPECT_EQ(v.m_teamCount, 32);
    EXPECT_EQ(info[gi::kStage], kStageOffSeasonExpansion);
    // The later franchise joins second and picks first.
    EXPECT_EQ(v.m_standings[30][sr::kLeagueRank], -1);
    EXPECT_EQ(v.m_standings[31][sr::kLeagueRank], -2);
    const std::vector<int> order = DraftRow(v, 32);
    EXPECT_EQ(order[0], 31);
    EXPECT_EQ(order[1], 30);
    for (int r = 0; r < gi::kDraftRounds; ++r) {
        EXPECT_EQ(info.PickOwner(r, 30), 30);
        EXPECT_EQ(info.PickOwner(r, 31), 31);
    }
    // Both take the sixth place of their five-team divisions: team 30's key is 26.
    EXPECT_EQ(v.m_standings[30][sr::kDivisionRank], 6);
    EXPECT_EQ(v.m_standings[31][sr::kDivisionRank], 6);
    EXPECT_EQ(rollover::ScheduleKey(v.m_standings[30], 2002), 26);
    // Team 30 plays the template row of key 26, its opponents named by their keys.
    const std::vector<int> keys = rollover_test::LeagueKeys(league.view);  // the same set, a year on
    const shipped::ScheduleRows rows = rollover_test::CircleTemplate(keys);
    const auto& row = rows[static_cast<std::size_t>(std::find(keys.begin(), keys.end(), 26) - keys.begin())];
    for (int s = 0; s < kSeasonSlots; ++s) {
        const std::int32_t* slot = v.m_pSchedule->Slot(30, s);
        EXPECT_EQ(slot[ss::kWeek], shipped::SlotWord(row, s, 0));
        EXPECT_EQ(rollover::ScheduleKey(v.m_standings[slot[ss::kOpponent] - 1], 2002),
                  shipped::SlotWord(row, s, 4));
    }
    // They played no home game: their stadiums keep last season's attendance.
    EXPECT_EQ(v.m_pStadiums[30][sd::kLastAttendance], 530);
    EXPECT_EQ(v.m_eMail.subject, "New Season");
    EXPECT_NE(v.m_eMail.body.find("by 2 teams this season.\r\n\r\nPlease welcome the following teams:\r\n\r\n"
                                  "  City31 Nick31\r\n  City30 Nick30\r\n"),
              std::string::npos);
    EXPECT_NE(v.m_eMail.body.find("more than 3 players"), std::string::npos);
}

TEST(RollOverTest, OneTeamsSeasonFinances) {
    SmallLeague league(turf::fixture::FranchiseTable(), 2001);
    CGridletView& v = league.view;
    CGameInfo& info = *v.m_pGameInfo;
    const int t = 5;
    auto played = [&](std::int32_t* slot, int away, int attendance) {
        slot[ss::kRating] = 40;
        slot[ss::kAway] = away;
        slot[ss::kAttendance] = attendance;
    };
    played(v.m_pSchedule->Slot(t, 4), 0, 600);
    played(v.m_pSchedule->Slot(t, 5), 1, 900);  // away: not the team's gate
    played(v.m_pSchedule->Slot(t, 6), 0, 700);
    played(v.m_pSchedule->PlayoffSlot(t, 0), 0, 800);
    StadiumRecord& s = v.m_pStadiums[t];  // cost factor 45, income 600, opened 1990, loyalty 60
    s[sd::kPlanState] = 1;
    s[sd::kPlanKind] = 1;
    s[sd::kPlanMoney] = 100;
    v.m_pScouts = std::make_unique<ScoutRecord[]>(2);
    v.m_scoutCount = 2;
    v.m_pScouts[0] = {1, 1, t, 30};
    v.m_pScouts[1] = {2, 2, t, 35};
    v.m_pCoaches = std::make_unique<CoachRecord[]>(1);
    v.m_coachCount = 1;
    v.m_pCoaches[0] = {3, 3, t, 50, 60, 60, 60, 60, 60, 60, 60, 60, 60};
    info.Finance(kFinTickets, t) = 3000;
    info.Finance(kFinSuites, t) = 400;
    info.Finance(kFinContracts, t) = 2500;
    info.Finance(kFinBonuses, t) = 300;
    league.Roll();

    const struct {
        int block, value;
    } expected[] = {
        {kFinParking, 2100 * 45 / 900},                          // 105
        {kFinConcessions, 2100 * 62 * 45 / 30000},               // 195
        {kFinAdvertising, (1990 - 2001 + 200) * 45 * 60 / 300},  // 1,701
        {kFinTelevision, 515 * 4},
        {kFinStadiumPayment, 333},
        {kFinMaintenance, (2001 - 1990 + 100) * 45 / 8},  // 624
        {kFinScouting, 35},                               // the last scout of the team
        {kFinCoaching, 50},
        {kFinTraining, 9 * 60 * 45 / 20},  // 1,215
    };
    for (const auto& e : expected) EXPECT_EQ(info.Finance(e.block, t), e.value) << e.block;
    EXPECT_EQ(info[gi::kProfitThisSeason + t],
              2060 + 3000 + 400 + 195 + 105 + 1701 - 2500 - 300 - 1215 - 35 - 50 - 624 - 333);
    EXPECT_EQ(s[sd::kLastAttendance], 700);
}

TEST(RollOverTest, FirstSeasonReviewBonus) {
    for (int planApproved : {0, 1}) {
        SmallLeague league(turf::fixture::FranchiseTable(), 1998);
        league.view.m_pStadiums[0][sd::kPlanState] = planApproved;
        league.Roll();
        // The best cost factor 69 against the human's 40, less 14 for an approved plan, and a fifth
        // of the fans' 40 missing points of loyalty.
        EXPECT_EQ((*league.view.m_pGameInfo)[gi::kReviewBonus], 29 - 14 * planApproved + 8);
    }
}

TEST(RollOverTest, TelevisionContractWithOneYearLeft) {
    MiddleDraws draws;
    SmallLeague league(turf::fixture::FranchiseTable(), 2002);
    CGameInfo& info = *league.view.m_pGameInfo;
    info[gi::kTvSeasonsLeft] = 1;
    league.Roll();
    EXPECT_EQ(info[gi::kTvSeasonsLeft], 0);
    EXPECT_EQ(info[gi::kSalaryCap], 515 + 20);
    EXPECT_EQ(info[gi::kMinSalary], 16 + 1);
    EXPECT_EQ(league.view.m_eMail.body.find("television"), std::string::npos);

    league.Roll();
    EXPECT_EQ(info[gi::kTvSeasonsLeft], 5);
    EXPECT_EQ(info[gi::kSalaryCap], 535 + 68);
    EXPECT_NE(league.view.m_eMail.body.find("We've signed a new 6-year television contract!"),
              std::string::npos);
    EXPECT_NE(league.view.m_eMail.body.find("risen $6,800,000 to $60,300,000."), std::string::npos);
}

TEST(RollOverTest, TheCapCrossingTheStrikeLineWarnsAndTheNextRolloverClosesTheLeague) {
    MiddleDraws draws;
    SmallLeague league(turf::fixture::FranchiseTable(), 2002);
    CGridletView& v = league.view;
    CGameInfo& info = *v.m_pGameInfo;
    info[gi::kSalaryCap] = 3990;
    league.Roll();
    EXPECT_EQ(info[gi::kSalaryCap], 4010);
    EXPECT_EQ(v.m_eMail.subject, "Last Season");
    EXPECT_NE(v.m_eMail.body.find("Serious labor problems"), std::string::npos);
    EXPECT_EQ(info[gi::kStage], kStageOffSeason);

    // Twenty seasons of 60: closing the league enters the career.
    auto history = std::make_unique<SeasonHistoryRecord[]>(20);
    for (int r = 0; r < 20; ++r) history[r].fill(0), history[r][sh::kEvaluation] = 60;
    v.m_pSeasonHistory = std::move(history);
    v.m_seasonHistoryCount = 20;
    league.Roll();
    EXPECT_EQ(info[gi::kYear], 2004);
    EXPECT_EQ(info[gi::kWeek], 1);
    EXPECT_EQ(info[gi::kStage], kStageLeagueClosed);
    EXPECT_EQ(v.m_eMail.subject, "League Closed");
    EXPECT_EQ(v.m_eMailWaiting, 1);
    EXPECT_EQ(v.m_seasonHistoryCount, 21);  // the rollover's later steps ran
    EXPECT_EQ(v.m_gmRecords[5].rating, (19 * 60 + v.m_pSeasonHistory[1][sh::kEvaluation]) / 20);
}

// Load holds a league's year so that every season ahead still fits the files (LatestYear): it counts
// those seasons by the slowest rise of the cap, up to the End Season that closes the league. At the
// bottom of every draw the rollover raises the cap by exactly that, and closes the league exactly
// when the count says.
TEST(RollOverTest, TheSeasonsLoadCountsAheadAreTheEndSeasonsOfTheSlowestCap) {
    static_assert(rollover::kClosingCap == kClosingSalaryCap);
    sys::ScopedRandSource lowest{[] { return 0; }};
    SmallLeague league(turf::fixture::FranchiseTable(), 2002);
    CGameInfo& info = *league.view.m_pGameInfo;
    info[gi::kSalaryCap] = 3995;
    std::int64_t ahead = SeasonsAhead(info[gi::kStage], info[gi::kSalaryCap]);
    EXPECT_EQ(ahead, 3);
    for (int cap : {3995 + kLeastCapRise, 3995 + 2 * kLeastCapRise}) {
        league.Roll();
        EXPECT_EQ(info[gi::kSalaryCap], cap);
        EXPECT_EQ(info[gi::kStage], kStageOffSeason);
        EXPECT_EQ(SeasonsAhead(info[gi::kStage], info[gi::kSalaryCap]), --ahead);
        info[gi::kStage] = kStageSeasonComplete;
        info[gi::kWeek] = 27;
    }
    league.Roll();
    EXPECT_EQ(info[gi::kStage], kStageLeagueClosed);
    EXPECT_EQ(SeasonsAhead(info[gi::kStage], info[gi::kSalaryCap]), 0);
}

// The End Season's auto-save checks the league by Load's rules first, as Save does: this league
// breaks them (its one player has no id), so it is not saved over the previous save, and the GM is
// told; the rollover itself stands.
TEST(RollOverTest, TheAutoSaveOfALeagueLoadWouldRefuseKeepsThePreviousSave) {
    SmallLeague league(turf::fixture::FranchiseTable(), 2002);
    CGridletView& v = league.view;
    v.m_optAutoSave = 1;
    v.m_hasSaveEntry = 1;
    v.m_savePath = v.m_universeFolder / "00000004";
    const std::vector<std::uint8_t> previous = {'o', 'l', 'd'};
    for (SaveFile f : kSaveOrder) turf::fixture::WriteBytes(SaveFilePath(v.m_savePath, f), previous);
    league.host.OnMessage(std::string(kSaveRefusedText), ui::IdOk);
    league.Roll();
    EXPECT_FALSE(CheckLeagueArrays(v).empty());
    EXPECT_EQ((*v.m_pGameInfo)[gi::kStage], kStageOffSeason);
    ASSERT_EQ(league.host.MessageCount(kSaveRefusedText), 1);
    EXPECT_EQ(league.host.Messages().back().caption, "Game Save Error");
    for (SaveFile f : kSaveOrder) {
        EXPECT_EQ(turf::test::ReadBytes(SaveFilePath(v.m_savePath, f)), previous);
        EXPECT_FALSE(std::filesystem::exists(SaveTempPath(v.m_savePath, f)));
    }
}

TEST(RollOverTest, TheGMRetires) {
    SmallLeague league(turf::fixture::FranchiseTable(), 2002);
    CGridletView& v = league.view;
    auto history = std::make_unique<SeasonHistoryRecord[]>(20);
    for (int r = 0; r < 20; ++r) history[r].fill(0), history[r][sh::kEvaluation] = 60;
    history[0][sh::kChampion] = 0;
    v.m_pSeasonHistory = std::move(history);
    v.m_seasonHistoryCount = 20;
    v.m_eMail.subject = "Old News";
    v.m_eMailWaiting = 1;
    const CSchedule schedule = *v.m_pSchedule;
    league.Roll(true);
    const CGameInfo& info = *v.m_pGameInfo;
    EXPECT_EQ(info[gi::kStage], kStageRetired);
    EXPECT_EQ(info[gi::kYear], 2002);
    EXPECT_EQ(info[gi::kWeek], 27);
    EXPECT_EQ(v.m_eMailWaiting, 0);
    EXPECT_EQ(v.m_eMail.subject, "Old News");
    EXPECT_EQ(v.m_honorCount, kHonorsPerSeason);
    EXPECT_EQ(v.m_seasonHistoryCount, 20);
    EXPECT_EQ(v.m_pSchedule->v, schedule.v);
    // The season's record and one career record.
    EXPECT_EQ(v.m_gmRecords[0].rating, v.m_pSeasonHistory[0][sh::kEvaluation]);
    int careers = 0;
    for (int r = 5; r < 10; ++r) careers += v.m_gmRecords[static_cast<std::size_t>(r)].name == "Small League";
    EXPECT_EQ(careers, 1);
}

// Twenty seasons of 60 for the league's GM, the last one won by team 0.
void GiveTwentySeasons(SmallLeague& league) {
    auto history = std::make_unique<SeasonHistoryRecord[]>(20);
    for (int r = 0; r < 20; ++r) history[r].fill(0), history[r][sh::kEvaluation] = 60;
    history[0][sh::kChampion] = 0;
    league.view.m_pSeasonHistory = std::move(history);
    league.view.m_seasonHistoryCount = 20;
}

// The GM-record rows as "name rating year level team date".
std::vector<std::string> RecordRows(const CGridletView& v) {
    std::vector<std::string> rows;
    for (const GMRecordEntry& r : v.m_gmRecords)
        rows.push_back(r.name + " " + std::to_string(r.rating) + " " + std::to_string(r.year) + " " +
                       std::to_string(r.level) + " " + std::to_string(r.team) + " " + r.date);
    return rows;
}

// End Season run again on the same completed season, with the GM records a first run wrote (a run
// cut after it rewrote gridlet.ggr, say), finds the season's row and the career's row it would enter
// and enters neither a second time; a later season of the same GM gets rows of its own.
TEST(RollOverTest, TheSameSeasonAndCareerAreRecordedOnce) {
    SmallLeague first(turf::fixture::FranchiseTable(), 2002);
    GiveTwentySeasons(first);
    first.Roll(true);
    const std::vector<std::string> recorded = RecordRows(first.view);
    ASSERT_NE(recorded[0].find("Small League"), std::string::npos);
    ASSERT_NE(recorded[5].find("Small League"), std::string::npos);

    for (const int year : {2002, 2003}) {
        SCOPED_TRACE(year);
        SmallLeague again(turf::fixture::FranchiseTable(), year);
        GiveTwentySeasons(again);
        std::filesystem::copy_file(first.view.m_gmRecordsPath, again.view.m_gmRecordsPath);
        ASSERT_EQ(again.view.ReadGMRecordsFile(), sys::ReadStatus::Ok);
        again.Roll(true);
        const std::vector<std::string> rows = RecordRows(again.view);
        EXPECT_EQ(rows[0], recorded[0]);
        EXPECT_EQ(rows[5], recorded[5]);
        const int seasons = std::count_if(rows.begin(), rows.begin() + 5, [](const std::string& r) {
            return r.rfind("Small League", 0) == 0;
        });
        const int careers = std::count_if(rows.begin() + 5, rows.end(), [](const std::string& r) {
            return r.rfind("Small League", 0) == 0;
        });
        EXPECT_EQ(seasons, year == 2002 ? 1 : 2);
        EXPECT_EQ(careers, year == 2002 ? 1 : 2);
    }
}

TEST(RollOverTest, ADamagedTemplateEndsTheProgramBeforeTheReview) {
    const struct {
        const char* name;
        std::function<void(const std::filesystem::path&, std::vector<int>)> write;
        const char* message;
    } cases[] = {
        {"missing",
         [](const std::filesystem::path& file, std::vector<int>) { std::filesystem::remove(file); },
         "A schedule data file is missing"},
        {"short",
         [](const std::filesystem::path& file, std::vector<int>) {
             std::filesystem::resize_file(file, std::filesystem::file_size(file) - 200);
         },
         "The schedule database has been corrupted"},
        {"a key of no team",
         [](const std::filesystem::path& file, std::vector<int> keys) {
             keys.back() += 1;
             rollover_test::WriteTemplate(file, rollover_test::CircleTemplate(keys));
         },
         "The schedule database has been corrupted"},
    };
    for (const auto& c : cases) {
        SmallLeague league(turf::fixture::FranchiseTable(), 2002);
        CGridletView& v = league.view;
        c.write(v.m_installFolder / "sch30.gdt", rollover_test::LeagueKeys(v));
        league.host.OnMessage(c.message, ui::IdOk);
        EXPECT_THROW(league.Roll(), ui::ProgramExit) << c.name;
        ASSERT_FALSE(league.host.Messages().empty());
        EXPECT_EQ(league.host.Messages().back().caption, "Please Reinstall Game");
        EXPECT_EQ(league.evaluations, 0) << c.name;
        EXPECT_FALSE(std::filesystem::exists(v.m_gmRecordsPath)) << c.name;
    }
}

}  // namespace
