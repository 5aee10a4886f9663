// Constructors and small operations of the league records.
#include "league/MainClass.h"

// Pins each record's size to the int counts the files store, so that a layout change fails to
// compile. The constructors zero every block, and a new CGameInfo starts in 1998 with 30 teams.
// LogTransaction fills the first free transaction row.
static_assert(sizeof(PlayerRecord) == 160 * 4);
static_assert(sizeof(CGameInfo) == 14241 * 4);
static_assert(sizeof(ScoutRecord) == 15 * 4 && sizeof(CoachRecord) == 20 * 4);
static_assert(sizeof(CTeamPrefs) == 4956 * 4);
static_assert(sizeof(CSchedule) == 10080 * 4);
static_assert(sizeof(StadiumRecord) == 30 * 4 && sizeof(TeamStatRecord) == 31 * 4);
// Four ints then the 36 name bytes, with no padding between or after.
static_assert(sizeof(CGenMgr) == 4 * 4 + 36);
static_assert(sizeof(HonorRecord) == 3 * 4 && sizeof(SeasonHistoryRecord) == 16 * 4);
static_assert(sizeof(FranchisePlayerTotals) == 21 * 4 && sizeof(HallOfFameEntry) == 5 * 4);
static_assert(sizeof(StandingsRow) == 21 * 4);
// The game records end on the block's last int: 14,187 + 9 x 6 = 14,241.
static_assert(gi::kGameRecords + gi::kGameRecordCount * gi::kGameRecordInts == kGameInfoInts);

CGameInfo::CGameInfo() {
    v.fill(0);
    v[gi::kYear] = 1998;
    v[gi::kTeamCount] = 30;
}

bool CGameInfo::LogTransaction(int lastName, int firstName, int type, int team, int otherTeam, int position) {
    for (int i = 0; i < gi::kTransactionCount; ++i) {
        std::int32_t* e = Transaction(i);
        // The search takes the first row whose type is free, even a gap between used rows.
        if (e[tr::kType] != kTransFree) continue;
        e[tr::kLastName] = lastName;
        e[tr::kFirstName] = firstName;
        e[tr::kType] = type;
        e[tr::kTeam] = team;
        e[tr::kOtherTeam] = otherTeam;
        e[tr::kPosition] = position;
        return true;
    }
    return false;
}

CTeamPrefs::CTeamPrefs() {
    v.fill(0);
}
CSchedule::CSchedule() {
    v.fill(0);
}
CGenMgr::CGenMgr() {
    v.fill(0);
    name.fill(0);
}
