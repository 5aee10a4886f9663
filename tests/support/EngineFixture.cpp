// The engine's test league, scoreboard and draw tools.
#include "support/EngineFixture.h"

#include <map>
#include <stdexcept>
#include <string>

#include "res/DialogTemplates.h"

namespace engine_fixture {
namespace {

// Depth-chart positions: first slot and the position code whose players fill the three strings.
// Where two slots draw on one position (tackles, guards, ends, tackles, linebackers, corners) the
// left takes the position's players 0, 2, 4, ... and the right 1, 3, 5, ..., wrapping round.
struct SlotFill {
    int firstSlot;
    int position;
    int start;  // index of the first string in the position's list
    int step;
};
// Each row fills three consecutive strings by rank (start + step x string) mod count; for example,
// with four players at a position, a right slot with start 1 and step 2 takes ranks 1, 3 and 1.
constexpr SlotFill kSlotFills[] = {
    {dc::kQB, kPosQB, 0, 1},  {dc::kRB, kPosRB, 0, 1},   {dc::kFB, kPosFB, 0, 1},   {dc::kTE, kPosTE, 0, 1},
    {dc::kSE, kPosWR, 0, 2},  {dc::kWR, kPosWR, 1, 2},   {dc::kLT, kPosT, 0, 2},    {dc::kRT, kPosT, 1, 2},
    {dc::kLG, kPosG, 0, 2},   {dc::kRG, kPosG, 1, 2},    {dc::kC, kPosC, 0, 1},     {dc::kLDE, kPosDE, 0, 2},
    {dc::kRDE, kPosDE, 1, 2}, {dc::kLDT, kPosDT, 0, 2},  {dc::kRDT, kPosDT, 1, 2},  {dc::kNT, kPosDT, 2, 1},
    {dc::kMLB, kPosLB, 0, 1}, {dc::kLILB, kPosLB, 1, 2}, {dc::kRILB, kPosLB, 2, 2}, {dc::kLLB, kPosLB, 3, 1},
    {dc::kRLB, kPosLB, 4, 1}, {dc::kLCB, kPosCB, 0, 2},  {dc::kRCB, kPosCB, 1, 2},  {dc::kSS, kPosS, 0, 1},
    {dc::kFS, kPosS, 1, 1},
};

}  // namespace

EngineLeague::EngineLeague(bool reference) {
    std::vector<sys::NameLibrary::Entry> first, last;
    for (int team = 0; team < 2; ++team) {
        std::map<int, int> rankOf;
        for (const auto& [position, count] : kRoster) {
            for (int r = 0; r < count; ++r) {
                PlayerRecord p{};
                // The modulo restarts the count for each team, so team 0's ids run from 1 and team
                // 1's from 101, with the same id serving as both name keys.
                const int id = 100 * team + static_cast<int>(players.size()) % kPlayersPerTeam + 1;
                p[pl::kId] = id;
                p[pl::kUniform] = (position * 7 + r) % 100;
                p[pl::kLastName] = id;
                p[pl::kFirstName] = id;
                p[pl::kPosition] = position;
                p[pl::kTeam] = team + 1;
                p[pl::kExperience] = 3;
                // A reference league gives every player of a team the same rating, 495 at home and
                // 505 for the visitor; otherwise the rating falls by 30 per rank, 560, 530, 500.
                const int rating = reference ? (team == 0 ? 495 : 505) : 560 - 30 * r;
                for (int a = pl::kAttrFirst; a < pl::kAttrFirst + pl::kAttrCount; ++a) p[a] = rating;
                p[pl::kOverall] = rating;
                players.push_back(p);
                first.push_back({id, "First" + std::to_string(id)});
                last.push_back({id, "Last" + std::to_string(id)});
            }
        }
        std::int32_t* plan = prefs.GamePlan(team);
        for (int k = 0; k < kGamePlanInts; ++k) plan[k] = 50;
        std::int32_t* chart = prefs.DepthChart(team);
        for (const SlotFill& f : kSlotFills) {
            for (int string = 0; string < 3; ++string) {
                int count = 0;
                for (const auto& [position, n] : kRoster)
                    if (position == f.position) count = n;
                // The count is looked up fresh from kRoster for each string, and the modulo wraps
                // the rank when a position has too few players.
                const int rank = (f.start + f.step * string) % count;
                chart[f.firstSlot + string] =
                    players[static_cast<std::size_t>(PlayerIndex(team, f.position, rank))][pl::kId];
            }
        }
        chart[dc::kP] = players[static_cast<std::size_t>(PlayerIndex(team, kPosP))][pl::kId];
        chart[dc::kK] = players[static_cast<std::size_t>(PlayerIndex(team, kPosK))][pl::kId];
        const int returners[] = {PlayerIndex(team, kPosWR, 4), PlayerIndex(team, kPosCB, 2),
                                 PlayerIndex(team, kPosRB, 2)};
        for (int s = 0; s < 3; ++s) {
            chart[dc::kPR + s] = players[static_cast<std::size_t>(returners[s])][pl::kId];
            // The kick-return strings use the same three players rotated by one, so the first kick
            // returner is the rank-2 corner while the first punt returner is the rank-4 receiver.
            chart[dc::kKR + s] = players[static_cast<std::size_t>(returners[(s + 1) % 3])][pl::kId];
        }
        chart[dc::kFront] = team == kHomeTeam ? 0 : 1;  // home a 4-3, visitor a 3-4

        CoachRecord coach{};
        coach[staff::kTeam] = team;
        // Every coaching skill up to, but not including, the age field is set to a neutral 50.
        for (int k = staff::kSkillFirst; k < staff::kCoachAge; ++k) coach[k] = 50;
        coach[staff::kCoachAge] = 50;
        coaches.push_back(coach);
    }
    info[gi::kWeek] = 10;
    info[gi::kTeamCount] = 2;
    // The name libraries are built in memory from the id-to-name entries, so no files are needed.
    firstNames.LoadBytes(sys::EncodeNameLibrary(first));
    lastNames.LoadBytes(sys::EncodeNameLibrary(last));
}

int EngineLeague::PlayerIndex(int team, int position, int rank) const {
    int index = kPlayersPerTeam * team;
    for (const auto& [p, count] : kRoster) {
        if (p == position) {
            // Out-of-range ranks and unknown positions throw rather than returning an index into
            // the other team's players.
            if (rank < 0 || rank >= count) throw std::out_of_range("no such fixture player");
            return index + rank;
        }
        index += count;
    }
    throw std::out_of_range("no such fixture position");
}

int EngineLeague::LineOf(int team, int position, int rank) const {
    return PlayerIndex(team, position, rank);  // array order is line order; the visitor starts at 46
}

GameSetup EngineLeague::Setup() {
    GameSetup s;
    // The setup holds pointers into this league's members, so the league must outlive the setup,
    // and players must not grow while the setup is in use.
    s.players = players.data();
    s.playerCount = static_cast<int>(players.size());
    s.coaches = coaches.data();
    s.coachCount = static_cast<int>(coaches.size());
    s.gameInfo = &info;
    s.teamPrefs = &prefs;
    s.teamStats = teamStats.data();
    s.home = kHomeTeam;
    s.visitor = kVisitorTeam;
    s.teams = {GameTeamTexts{"Homeville", "Homeville", "Hosts", "HOM"},
               GameTeamTexts{"Visitown", "Visitown", "Guests", "VIS"}};
    s.attendance = 623;
    s.firstNames = &firstNames;
    s.lastNames = &lastNames;
    return s;
}

std::unique_ptr<CScoreboardDlg> MakeScoreboard(EngineLeague& league, int week) {
    league.info[gi::kWeek] = week;
    return MakeScoreboard(league.Setup());
}

std::unique_ptr<CScoreboardDlg> MakeScoreboard(const GameSetup& setup) {
    // Registration runs on every call so a scoreboard can be built without relying on any other
    // set-up.
    res::RegisterDialogTemplates();
    const int week = (*setup.gameInfo)[gi::kWeek];
    auto dlg = std::make_unique<CScoreboardDlg>();
    FillScoreboard(*dlg, setup);
    GameState& st = dlg->m_state;
    for (int i = 0; i < kGameLines; ++i) {
        GamePlayerLine& g = dlg->Line(i);
        // Line ints from kFirstCleared onward are zeroed; a line is then flagged as in the depth
        // chart when any depth-chart entry in the state names its index.
        for (int k = gl::kFirstCleared; k < kGameLineInts; ++k) g[k] = 0;
        for (int n = gs::kDepthChart; n < gs::kOnField; ++n)
            if (st[n] == i) g[gl::kInDepthChart] = 1;
    }
    // The game starts at period 1 with 15:00 on the clock, first and 10 at spot 70, home in
    // possession, and three timeouts each.
    st[gs::kPeriod] = 1;
    st[gs::kMinutes] = 15;
    st[gs::kSeconds] = 0;
    st[gs::kDown] = 1;
    st[gs::kToGo] = 10;
    st[gs::kBallSpot] = 70;
    st[gs::kPossession] = kHome;
    st.Timeouts(kHome) = 3;
    st.Timeouts(kVisitor) = 3;
    // The substitution policy of the week with the score level.
    const bool exhibition = week<6, playoffs = week> 22;
    st[gs::kFirstStringShare] = exhibition ? 45 : playoffs ? 95 : 85;
    st[gs::kSecondStringShare] = exhibition ? 45 : playoffs ? 25 : 35;
    st[gs::kInjuryLimit] = exhibition ? 3 : playoffs ? 6 : 4;
    return dlg;
}

// The constructor saves whatever trace was installed and puts its own entries in place; the
// destructor restores the saved one, so nested traces must end in reverse order.
DrawTrace::DrawTrace() : previous_(CLeagueLogic::s_drawTrace) {
    CLeagueLogic::s_drawTrace = &entries_;
}
DrawTrace::~DrawTrace() {
    CLeagueLogic::s_drawTrace = previous_;
}

std::vector<std::string> DrawTrace::Ranges() const {
    std::vector<std::string> out;
    for (const DrawTraceEntry& e : entries_)
        if (e.kind == DrawKind::InRange)
            out.push_back(std::to_string(e.args[0]) + "-" + std::to_string(e.args[1]));
    return out;
}

int RawFor(int lo, int hi, int want) {
    if (want < lo || want > hi) throw std::out_of_range("wanted draw outside its range");
    // n is computed in long long so a range as wide as int cannot overflow.
    const long long n = static_cast<long long>(hi) - lo + 1;
    // The smallest raw r with lo + r x n / 32767 >= want.
    const long long r = ((static_cast<long long>(want) - lo) * sys::kRandMax + n - 1) / n;
    return static_cast<int>(r);
}

ScriptedDraws::ScriptedDraws(std::initializer_list<WantedDraw> wanted, int rest)
    : rest_(rest), source_([this] { return Next(); }) {
    for (const WantedDraw& w : wanted) raws_.push_back(RawFor(w.lo, w.hi, w.value));
}

ScriptedDraws::ScriptedDraws(std::vector<int> raws, int rest)
    : raws_(std::move(raws)), rest_(rest), source_([this] { return Next(); }) {}

int ScriptedDraws::Next() {
    if (next_ < raws_.size()) return raws_[next_++];
    // next_ keeps counting past the script, so it records every draw taken, even after rest_ is
    // being returned.
    ++next_;
    return rest_;
}

}  // namespace engine_fixture
