// The rollover's staff pass: employed head coaches and lead scouts age a year, the unemployed make
// way for a fresh pool, and every team whose man fell short hires a new one at random.
#include <algorithm>
#include <memory>

#include "shell/GridletView.h"

namespace {

// What differs between the coaches' and the scouts' pass.
struct StaffRules {
    int poolExtra;  // the pool holds rand(2 x teams .. 2 x teams + poolExtra) men
    int agedLast;   // ints 4 .. agedLast age with their man
    int ageField;
    int oldLoss;       // above 59 each aged rating loses rand(0 .. oldLoss)
    int fiftiesSwing;  // 50..59: loses rand(-fiftiesSwing .. fiftiesSwing)
    int fortiesGain;   // 40..49: loses rand(-fortiesGain .. 1)
    int youngGain;     // below 40: loses rand(-youngGain .. 1)
    int keepAbove;     // a man is kept when his aged ratings sum above this
    int transaction;
};
constexpr StaffRules kCoachRules = {10,  staff::kAvoidInjuries, staff::kCoachAge, 8, 3, 3, 5,
                                    539, kTransHeadCoach};
constexpr StaffRules kScoutRules = {12,  staff::kSkillYoung, staff::kScoutAge, 7, 2, 2, 4,
                                    389, kTransLeadScout};
constexpr int kHumanKeepsBelowAge = 75;
constexpr int kMaxRating = 99;
constexpr int kFirstUnemployedCode = 50;  // staff team indexes from here on mean "no team"

template <class Record>
void AgeMan(CLeagueLogic& lg, Record& r, const StaffRules& rules) {
    const int age = r[rules.ageField];
    for (int f = staff::kSkillFirst; f <= rules.agedLast; ++f) {
        int change;
        if (age > 59)
            change = -lg.RandomInRange(0, rules.oldLoss);
        else if (age >= 50)
            change = -lg.RandomInRange(-rules.fiftiesSwing, rules.fiftiesSwing);
        else if (age >= 40)
            change = -lg.RandomInRange(-rules.fortiesGain, 1);
        else
            change = -lg.RandomInRange(-rules.youngGain, 1);
        r[f] = std::clamp(r[f] + change, 0, kMaxRating);
    }
    r[rules.ageField] = age + 1;
    r[staff::kSalary] =
        static_cast<int>(static_cast<long long>(r[staff::kSalary]) * lg.RandomInRange(100, 106) / 100);
}

// One pass over the coaches or the scouts; true when the human team's man falls short.
template <class Record, class Generate, class Hire>
bool RollOverStaffArray(CGridletView& v, std::unique_ptr<Record[]>& records, int& count,
                        const StaffRules& rules, Generate generate, Hire hire) {
    CLeagueLogic& lg = v.m_leagueLogic;
    CGameInfo& info = *v.m_pGameInfo;
    const int teams = info[gi::kTeamCount];
    const int human = info[gi::kHumanTeam];

    // The new array holds the drawn pool size, and never fewer records than the employed men.
    const int drawn = lg.RandomInRange(2 * teams, 2 * teams + rules.poolExtra);
    const int employed =
        static_cast<int>(std::count_if(records.get(), records.get() + count, [](const Record& r) {
            return r[staff::kTeam] < kFirstUnemployedCode;
        }));
    const int n = std::max(drawn, employed);
    auto fresh = std::make_unique<Record[]>(static_cast<std::size_t>(n));
    int kept = 0;
    for (int k = 0; k < count; ++k) {
        if (records[k][staff::kTeam] >= kFirstUnemployedCode) continue;
        Record& r = fresh[kept++];
        r = records[k];
        AgeMan(lg, r, rules);
    }
    records = std::move(fresh);
    count = n;
    generate(kept, n - kept);

    bool humanFlag = false;
    for (int t = 0; t < teams; ++t) {
        int sum = 0;
        bool keep = false;
        for (int k = 0; k < count; ++k) {
            const Record& r = records[k];
            if (r[staff::kTeam] != t) continue;
            for (int f = staff::kSkillFirst; f <= rules.agedLast; ++f) sum += r[f];
            if (sum > rules.keepAbove || (t == human && r[rules.ageField] < kHumanKeepsBelowAge)) keep = true;
            if (sum <= rules.keepAbove && t == human) humanFlag = true;
        }
        if (keep) continue;
        for (int k = 0; k < count; ++k)
            if (records[k][staff::kTeam] == t) records[k][staff::kTeam] = kNoTeam;
        hire(t);
        for (int k = 0; k < count; ++k) {
            const Record& r = records[k];
            if (r[staff::kTeam] != t) continue;
            info.LogTransaction(r[staff::kLastName], r[staff::kFirstName], rules.transaction, t, 0, 0);
            break;
        }
    }
    return humanFlag;
}

}  // namespace

CGridletView::StaffRetireFlags CGridletView::RollOverStaff() {
    StaffRetireFlags flags;
    flags.headCoach = RollOverStaffArray(
        *this, m_pCoaches, m_coachCount, kCoachRules, [this](int first, int n) { GenerateCoaches(first, n); },
        [this](int team) { AssignRandomCoach(team); });
    flags.leadScout = RollOverStaffArray(
        *this, m_pScouts, m_scoutCount, kScoutRules, [this](int first, int n) { GenerateScouts(first, n); },
        [this](int team) { AssignRandomScout(team); });
    PointLeagueLogic(m_leagueLogic);  // the scouts moved to a new array
    return flags;
}
