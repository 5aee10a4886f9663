// Fixtures of the year-end rollover's tests.
#include "season/RollOverFixture.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "fixtures/ShippedLeagueFixture.h"
#include "info/Oskerby.h"
#include "res/DialogTemplates.h"
#include "shell/GridletViewStartup.h"

namespace rollover_test {

namespace fs = std::filesystem;

// Rows follow the order of keys, so a row's index is its key's position. Each slot pairs the
// circle's ends inward and writes every game into both teams' rows. With an odd count one index
// would get no game in a slot, so the count is expected to be even.
shipped::ScheduleRows CircleTemplate(const std::vector<int>& keys) {
    const int n = static_cast<int>(keys.size());
    shipped::ScheduleRows rows(keys.size(), shipped::ScheduleRow{});
    std::vector<int> circle(keys.size());
    for (int i = 0; i < n; ++i) circle[static_cast<std::size_t>(i)] = i;
    for (int s = 0; s < kSeasonSlots; ++s) {
        // Week numbers skip one after the exhibition slots: slot s gives week s + 1 before
        // kExhibitionSlots and s + 2 from there on.
        const int week = s < kExhibitionSlots ? s + 1 : s + 2;
        for (int i = 0; i < n / 2; ++i) {
            int home = circle[static_cast<std::size_t>(i)],
                away = circle[static_cast<std::size_t>(n - 1 - i)];
            // Sides alternate by slot and pair. The fixed index circle[0] is home in slot 0 and
            // away in slot 1, so that team does not stay home every week.
            if ((s + i) % 2) std::swap(home, away);
            // Word 0 is the week, word 1 the away flag and word 4 the opponent's key, not its
            // index.
            auto put = [&](int row, int other, int awayFlag) {
                shipped::ScheduleRow& r = rows[static_cast<std::size_t>(row)];
                shipped::SlotWord(r, s, 0) = week;
                shipped::SlotWord(r, s, 1) = awayFlag;
                shipped::SlotWord(r, s, 4) = keys[static_cast<std::size_t>(other)];
            };
            put(home, away, 0);
            put(away, home, 1);
        }
        // This keeps circle[0] fixed and turns the rest right by one. {0,1,2,3} becomes {0,3,1,2},
        // so slot 0's pairs 0-3 and 1-2 become 0-2 and 3-1 in slot 1.
        std::rotate(circle.begin() + 1, circle.end() - 1, circle.end());
    }
    return rows;
}

void WriteTemplate(const fs::path& file, const shipped::ScheduleRows& rows) {
    const std::vector<int> words = shipped::WordsFromRows(rows);
    turf::fixture::WriteBytes(file, shipped::EncodeWordFile(shipped::kScheduleMagic, words));
}

// Conference and division come from the view's per-team arrays. The current teams of each of six
// divisions are counted, and each division gets places 1 through its size, keyed for next year.
std::vector<int> LeagueKeys(const CGridletView& view) {
    const CGameInfo& info = *view.m_pGameInfo;
    const int year = info[gi::kYear];
    int teams = info[gi::kTeamCount];
    auto divisionOf = [&view](int t) {
        const auto i = static_cast<std::size_t>(t);
        // Conferences 1-2 and divisions 1-3 map to 0-5: conference 2, division 1 gives 3.
        return (view.m_conference[i] - 1) * 3 + view.m_division[i] - 1;
    };
    int size[6] = {};
    for (int t = 0; t < teams; ++t) ++size[divisionOf(t)];
    std::vector<int> keys;
    for (int d = 0; d < 6; ++d)
        for (int p = 1; p <= size[d]; ++p) keys.push_back(shipped::TeamKey(d, p, year + 1));
    // Franchises entering next year join only when expansion is 1. Each raises the count, and its
    // place follows that count: with 30 teams the joiners make 31 and 32, giving places 30 / 6 + 1
    // = 6 and 31 / 6 + 1 = 6.
    for (int t = 0; t < kMaxTeams; ++t) {
        if (view.m_entryYear[static_cast<std::size_t>(t)] != year + 1 || info[gi::kExpansion] != 1) continue;
        ++teams;
        keys.push_back(shipped::TeamKey(divisionOf(t), (teams - 1) / 6 + 1, year + 1));
    }
    // Sorted so that positions match CircleTemplate's rows, which follow key order.
    std::sort(keys.begin(), keys.end());
    return keys;
}

// For t = 10: abbreviation "C01", conference 4 / 3 + 1 = 2, division 2, so LeagueKeys' division
// index is 4 = t % 6. With teams 40 and firstYear 2001, franchise 40 enters in 2006 and franchise
// 41 in 2007.
std::vector<TeamNameEntry> WideFranchiseTable(int teams, int firstYear) {
    std::vector<TeamNameEntry> table;
    for (int t = 0; t < kMaxTeams; ++t) {
        TeamNameEntry e;
        e.city = "City" + std::to_string(t);
        e.nickname = "Nick" + std::to_string(t);
        e.abbreviation = "C" + std::to_string(t % 10) + std::to_string(t / 10);
        e.conference = t % 6 / 3 + 1;
        e.division = t % 3 + 1;
        e.entryYear = t < teams ? firstYear : firstYear + 5 + (t - teams);
        table.push_back(e);
    }
    return table;
}

SmallLeague::SmallLeague(const std::vector<TeamNameEntry>& table, int year, int champion, int runnerUp) {
    res::RegisterDialogTemplates();
    const fs::path install = folder.path() / "install", universe = folder.path() / "universe";
    fs::create_directories(install);
    fs::create_directories(universe);
    view.m_installFolder = install;
    view.m_universeFolder = universe;
    view.m_gmRecordsPath = universe / "gridlet.ggr";
    SetTeamNameTable(view, table);
    const int teams = FirstSeasonTeamCount(table);
    view.m_teamCount = teams;
    view.m_humanTeam = 0;
    view.m_gameActive = 1;
    view.m_optAutoSave = 0;
    view.m_taskListHidden = 1;
    view.m_gmName = "Small League";

    view.m_pGameInfo = std::make_unique<CGameInfo>();
    CGameInfo& info = *view.m_pGameInfo;
    info[gi::kYear] = year;
    info[gi::kStage] = kStageSeasonComplete;
    info[gi::kWeek] = 27;
    info[gi::kHumanTeam] = 0;
    info[gi::kTeamCount] = teams;
    info[gi::kExpansion] = 1;
    info[gi::kDifficulty] = 1;
    info[gi::kSalaryCap] = 515;
    info[gi::kMinSalary] = 16;
    info[gi::kTvSeasonsLeft] = 2;
    view.m_pPlayers = std::make_unique<PlayerRecord[]>(1);
    view.m_pTeamPrefs = std::make_unique<CTeamPrefs>();
    view.m_pSchedule = std::make_unique<CSchedule>();
    view.m_pTeamStats = std::make_unique<TeamStatRecord[]>(kMaxTeams);
    view.m_pStadiums = std::make_unique<StadiumRecord[]>(kMaxTeams);
    // The cost factor (40 + t) and last attendance (500 + t) differ per team, so tests can tell
    // the stadiums apart: team 5 has cost factor 45.
    for (int t = 0; t < kMaxTeams; ++t) {
        view.m_pTeamStats[t].fill(0);
        StadiumRecord& s = view.m_pStadiums[t];
        s.fill(0);
        s[sd::kYearOpened] = 1990;
        s[sd::kCapacity] = 700;
        s[sd::kFanLoyalty] = 60;
        s[sd::kCompetition] = 20;
        s[sd::kCostFactor] = 40 + t;
        s[sd::kFamilyIncome] = 600;
        s[sd::kLastAttendance] = 500 + t;
    }
    view.m_pHonors = std::make_unique<HonorRecord[]>(kHonorsPerSeason);
    for (int i = 0; i < kHonorsPerSeason; ++i) view.m_pHonors[i] = {i + 1, year, i % 35};
    view.m_honorCount = kHonorsPerSeason;
    view.m_pSeasonHistory = std::make_unique<SeasonHistoryRecord[]>(1);
    view.m_pSeasonHistory[0].fill(0);
    view.m_pSeasonHistory[0][sh::kYear] = year;
    view.m_pSeasonHistory[0][sh::kChampion] = champion;
    view.m_seasonHistoryCount = 1;
    view.m_pGenMgr = std::make_unique<CGenMgr>();
    std::strcpy(view.m_pGenMgr->name.data(), "Small League");
    (*view.m_pGenMgr)[gm::kNameLength] = 12;
    // Opponents are stored one-based, so team 0 appears as 1. Only the runner-up's final slot
    // carries the away flag.
    std::int32_t* final = view.m_pSchedule->PlayoffSlot(champion, 3);
    final[ss::kWeek] = 4;
    final[ss::kOpponent] = runnerUp + 1;
    std::int32_t* lost = view.m_pSchedule->PlayoffSlot(runnerUp, 3);
    lost[ss::kWeek] = 4;
    lost[ss::kAway] = 1;
    lost[ss::kOpponent] = champion + 1;
    // Called last because LeagueKeys reads the team table, year and expansion flag set above.
    WriteTemplate();
}

// The file name comes from the key count, which already includes next year's joining teams.
void SmallLeague::WriteTemplate() {
    const std::vector<int> keys = LeagueKeys(view);
    rollover_test::WriteTemplate(
        view.m_installFolder / shipped::TemplateFileName(static_cast<int>(keys.size())),
        CircleTemplate(keys));
}

void SmallLeague::Roll(bool retire) {
    // The handler must be registered before RollOverSeason, which opens the evaluation dialog
    // during the call, and each showing raises evaluations. Retire sets the dialog's flag and ends
    // it with OK directly instead of clicking.
    ui::ScopedHost scoped(host);
    host.OnDialog(COskerbyDlg::IDD, [this, retire](ui::Dialog& d) {
        ++evaluations;
        if (retire) {
            static_cast<COskerbyDlg&>(d).m_retire = 1;
            d.EndDialog(ui::IdOk);
        } else {
            d.Click(ui::IdOk);
        }
    });
    view.RollOverSeason();
}

std::vector<int> DraftRow(const CGridletView& view, int teams) {
    std::vector<int> row;
    // Only round 0 is read. The const_cast lets DraftOrder be called through the const view.
    for (int s = 0; s < teams; ++s) row.push_back(const_cast<CGameInfo&>(*view.m_pGameInfo).DraftOrder(0, s));
    return row;
}

}  // namespace rollover_test
