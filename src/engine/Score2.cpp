// The common pieces of a game: the play-by-play text pieces and the game-log and box-score lines,
// who played, the clock with timeouts and the two-minute warning, the restarts after a safety and a
// field goal, the substitution policy and quarterback rotation, and the offence on the field (the
// offensive lineup and the substitute searches that every unit builder falls back on).
#include <array>
#include <bit>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/Field.h"
#include "engine/Scoreboard.h"

namespace {

// RunResult ints that the clock reads: the foul of a running play and the side it is charged to.
constexpr int kRunPenaltyCode = gs::kRunResult + 9;     // 316: 0 when there was no foul
constexpr int kRunPenalizedSide = gs::kRunResult + 12;  // 319: 0 home, 1 visitor

// Writes a number with at least two digits at p: 7 as "07", 10 as "10"; returns the end.
char* PutTwoDigits(char* p, int value) {
    if (value >= 0 && value < 10) *p++ = '0';
    return CScoreboardDlg::PutNumber(p, value);
}

void AppendTwoDigits(std::string& out, int value) {
    char digits[CScoreboardDlg::kMaxNumberChars + 1];
    out.append(digits, static_cast<std::size_t>(PutTwoDigits(digits, value) - digits));
}

// "(mm:ss) " at p, which has room for kClockChars; returns the end.
constexpr std::size_t kClockChars = 2 * (CScoreboardDlg::kMaxNumberChars + 1) + 4;
char* PutClock(char* p, int minutes, int seconds) {
    *p++ = '(';
    p = PutTwoDigits(p, minutes);
    *p++ = ':';
    p = PutTwoDigits(p, seconds);
    *p++ = ')';
    *p++ = ' ';
    return p;
}

// A spot as the play by play names it: the visitor's half and the yards from the visitor's goal line
// below midfield, the home half and the yards from the home goal line from midfield on (VIS30,
// HOM05, HOM50). A spot behind a goal line counts as on it, so the yards always have two digits.
struct FieldPosition {
    int half;  // kHome or kVisitor
    int yards;
};
FieldPosition PositionOf(int spot) {
    spot = field::ClampToField(spot);
    if (spot < field::kMidfield) return {kVisitor, spot};
    return {kHome, field::kHomeGoal - spot};
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Text pieces and lines

std::string CScoreboardDlg::FormatClock() const {
    char text[kClockChars];
    return std::string(text, PutClock(text, m_state[gs::kMinutes], m_state[gs::kSeconds]));
}

std::string CScoreboardDlg::FormatFieldPosition(int spot) const {
    std::string text;
    AppendFieldPosition(text, spot);
    return text;
}

void CScoreboardDlg::AppendFieldPosition(std::string& out, int spot) const {
    if (!m_keepText) return;
    const FieldPosition at = PositionOf(spot);
    out += m_abbreviation[static_cast<std::size_t>(at.half)];
    AppendTwoDigits(out, at.yards);
}

// The period and the clock after the scoring play: "1Q: 12:34 ", "OT: 03:07 ".
std::string CScoreboardDlg::FormatScoreTime() const {
    const int period = m_state[gs::kPeriod];
    std::string text;
    if (period <= 4) {
        text += static_cast<char>('0' + period);
        text += 'Q';
    } else {
        text += "OT";
    }
    text += ": ";
    AppendTwoDigits(text, m_state[gs::kMinutes]);
    text += ':';
    AppendTwoDigits(text, m_state[gs::kSeconds]);
    text += ' ';
    return text;
}

// The line buffer becomes the prefix of the coming snap's line: "3-04-VIS45 (02:13)   ". Written
// every snap, it is put together in two pieces around the abbreviation, one append each.
void CScoreboardDlg::WriteSituationLine() {
    m_line.clear();
    if (!m_keepText) return;
    const FieldPosition at = PositionOf(m_state[gs::kBallSpot]);
    char text[2 * kMaxNumberChars + kClockChars + 8];
    char* p = PutNumber(text, m_state[gs::kDown]);
    *p++ = '-';
    p = PutTwoDigits(p, m_state[gs::kToGo]);
    *p++ = '-';
    m_line.append(text, static_cast<std::size_t>(p - text));
    m_line += m_abbreviation[static_cast<std::size_t>(at.half)];
    p = PutTwoDigits(text, at.yards);
    *p++ = ' ';
    p = PutClock(p, m_state[gs::kMinutes], m_state[gs::kSeconds]);
    *p++ = ' ';
    *p++ = ' ';
    m_line.append(text, static_cast<std::size_t>(p - text));
}

void CScoreboardDlg::WriteLogLine() {
    if (m_writeGameLog == 1 && m_gameLogFile) m_leagueLogic.PutString(m_line, m_gameLogFile);
    m_line.clear();
}

void CScoreboardDlg::WriteBoxLine(std::string_view text) {
    if (m_writeBoxScore == 1 && m_boxScoreFile) m_leagueLogic.PutString(text, m_boxScoreFile);
}

// ---------------------------------------------------------------------------------------------
// Who played

namespace {
// First-string slots of the starters of every side: the offence, the ends, the outside linebackers
// and the secondary; then the middle of the 4-3 (both tackles, the middle linebacker) and of the 3-4
// (the nose tackle, both inside linebackers).
constexpr std::array<int, 19> kStarterSlots = {
    dc::kQB, dc::kRB,  dc::kFB,  dc::kTE,  dc::kSE,  dc::kWR,  dc::kLT,  dc::kLG, dc::kC,  dc::kRG,
    dc::kRT, dc::kLDE, dc::kRDE, dc::kLLB, dc::kRLB, dc::kLCB, dc::kRCB, dc::kSS, dc::kFS,
};
constexpr std::array<int, 3> kStarterSlots43 = {dc::kLDT, dc::kRDT, dc::kMLB};
constexpr std::array<int, 3> kStarterSlots34 = {dc::kNT, dc::kLILB, dc::kRILB};
}  // namespace

void CScoreboardDlg::MarkStarters() {
    for (int side = 0; side < 2; ++side) {
        auto mark = [&](int slot) {
            GamePlayerLine& g = Line(DepthLine(side, slot));
            g[gl::kPlayed] = 1;
            g[gl::kStarted] = 1;
        };
        for (int slot : kStarterSlots) mark(slot);
        const int front = DepthLine(side, dc::kFront);
        if (front == 0)
            for (int slot : kStarterSlots43) mark(slot);
        else if (front == 1)
            for (int slot : kStarterSlots34) mark(slot);
    }
}

void CScoreboardDlg::MarkPlayersOnField() {
    // Twice a snap: unrolled, so that the 22 ints are read without a range test each.
#pragma GCC unroll 22
    for (int n = gs::kOnField; n < gs::kOnField + 22; ++n) Line(m_state[n])[gl::kPlayed] = 1;
}

// ---------------------------------------------------------------------------------------------
// The clock

// Takes the time of one play off the clock: the nominal seconds become the time actually run off
// after the hurry-up, a timeout, the two-minute warning and the end of the period; the time is
// booked as the offence's possession.
void CScoreboardDlg::RunClock(int seconds) {
    GameState& st = m_state;
    int n = seconds;
    int runoff = 60;       // the time a timeout lets run
    bool warning = false;  // the two-minute warning stops the clock
    bool timeout = false;  // a timeout stops the clock

    if (st[gs::kHurryUp] == 1 && n > 15) n = Draw(16, 28);
    // A side without timeouts cannot stop the clock; nor can the offence on fourth down in the
    // second quarter.
    if (st.Timeouts(kHome) == 0) st[gs::kTimeoutRequest + kHome] = 0;
    if (st.Timeouts(kVisitor) == 0) st[gs::kTimeoutRequest + kVisitor] = 0;
    if (st[gs::kPeriod] == 2 && st[gs::kDown] == 4) st[gs::kTimeoutRequest + Offense()] = 0;
    const bool requested = st[gs::kTimeoutRequest + kHome] != 0 || st[gs::kTimeoutRequest + kVisitor] != 0;
    if (requested && n > 15) {
        runoff = Draw(8, 13);
        timeout = true;
    }

    const int period = st[gs::kPeriod];
    const int left = st[gs::kSeconds];  // seconds above 2:00
    if ((period == 2 || period == 4) && st[gs::kMinutes] == 2 && left > 0) {
        if (n >= left) warning = true;
        if (runoff >= left) timeout = false;
        // A timeout that stops the clock above 2:00 postpones the warning to the next play.
        if (timeout && warning) warning = false;
    }
    if (warning) {
        st[gs::kAnnouncement] = 3;
        if (left > 7) {
            n = left;
        } else {
            n = Draw(6, 9);
            if (n < left) n = left;
        }
    }
    if (timeout) n = runoff;

    const int rest = st[gs::kSeconds] - n;
    if (st[gs::kMinutes] == 0 && rest < 0) n = st[gs::kSeconds];
    if (rest < 0) {
        st[gs::kMinutes] -= 1;
        st[gs::kSeconds] = rest + 60;
        if (st[gs::kMinutes] < 0) {
            st[gs::kMinutes] = 0;
            st[gs::kSeconds] = 0;
        }
    } else {
        st[gs::kSeconds] = rest;
    }

    // Time has run out: one untimed down follows a scrimmage run with a foul against the defence,
    // and no timeout is charged on a play that ends the period.
    st[gs::kUntimedDown] = 0;
    if (st[gs::kMinutes] == 0 && st[gs::kSeconds] == 0) {
        if (st[gs::kPlayType] == kPlayScrimmage && st[gs::kPassCall] == 0 && st[kRunPenaltyCode] > 0 &&
            st[kRunPenalizedSide] != Offense())
            st[gs::kUntimedDown] = 1;
        timeout = false;
    }

    if (timeout) {
        // When both sides asked, both are charged and the visitor's announcement is kept.
        if (st[gs::kTimeoutRequest + kHome] != 0) {
            st[gs::kAnnouncement] = 1;
            st.Timeouts(kHome) -= 1;
        }
        if (st[gs::kTimeoutRequest + kVisitor] != 0) {
            st[gs::kAnnouncement] = 2;
            st.Timeouts(kVisitor) -= 1;
        }
    }
    st.TeamStat(Offense(), ts18::kPossessionTime) += n;
}

// After a snap: the timeout or the two-minute warning that the clock recorded goes under the play
// text and into the game log.
void CScoreboardDlg::AnnounceTimeout() {
    const int announcement = m_state[gs::kAnnouncement];
    if (announcement <= 0) return;
    m_state[gs::kAnnouncement] = 0;
    if (announcement == 1 || announcement == 2) {
        m_line = m_abbreviation[static_cast<std::size_t>(announcement - 1)];
        m_line += " called time out.\r\n";
    } else {
        m_line = "Offical time out for the two-minute warning.\r\n";
    }
    m_playText.Append(m_line);
    WriteLogLine();
}

// ---------------------------------------------------------------------------------------------
// Restarts: the side in possession kicks next.

// After a safety the side that gave it up kicks from its own 20.
void CScoreboardDlg::SetUpSafetyKick() {
    m_state[gs::kBallSpot] = field::SpotFromOwnGoal(Offense(), 20);
    m_state[gs::kDown] = 1;
    m_state[gs::kToGo] = 10;
    m_state[gs::kKickoffPending] = 1;
}

// After a good field goal the scoring side kicks off from its own 30.
void CScoreboardDlg::SetUpKickoffAfterFieldGoal() {
    m_state[gs::kBallSpot] = field::SpotFromOwnGoal(Offense(), 30);
    m_state[gs::kDown] = 1;
    m_state[gs::kToGo] = 10;
    m_state[gs::kKickoffPending] = 1;
}

// ---------------------------------------------------------------------------------------------
// Substitution policy and quarterback rotation

namespace {

// What the policy sets: the first-string share of snaps, the share added for the second string,
// and the injury weeks from which a player sits.
struct SubstitutionPolicy {
    int firstShare, secondShare, injuryLimit;
};
// By row: exhibition; a blowout; late with a wide margin; the last three minutes with a margin
// above 16; the playoffs; the regular season.
constexpr std::array<SubstitutionPolicy, 6> kPolicies = {{
    {45, 45, 3},
    {0, 60, 1},
    {10, 55, 1},
    {5, 55, 1},
    {95, 25, 6},
    {85, 35, 4},
}};

// One voluntary quarterback change: it acts when the first-string share lies in the band, the
// period and the minutes left, the scores of the side with the ball and of the other side meet the
// bounds and the draw is below rBelow (100: always).
struct RotationRule {
    int shareLo, shareHi;
    int periodAbove;
    int minutesBelow;
    int ownBelow, oppAbove;
    int rBelow;
};
constexpr int kAny = INT_MAX;
constexpr int kNone = INT_MIN;
// The starter plays and the backup is able: rest the starter.
constexpr std::array<RotationRule, 6> kRestStarter = {{
    {kNone, 9, 0, kAny, kAny, kNone, 75},
    {10, 10, 0, kAny, kAny, kNone, 25},
    {45, 45, 2, kAny, kAny, kNone, 50},
    {85, 85, 2, kAny, 7, 16, 5},
    {85, 85, 2, 8, 13, 27, 5},
    {85, 85, 3, kAny, 10, 19, 5},
}};
// The starter plays, the backup cannot and the third quarterback can: rest the starter.
constexpr std::array<RotationRule, 3> kThirdForStarter = {{
    {kNone, 9, 0, kAny, kAny, kNone, 100},
    {10, 10, 0, kAny, kAny, kNone, 20},
    {45, 45, 2, kAny, kAny, kNone, 15},
}};
// The starter is out, the backup plays and the third quarterback is able: rest the backup.
constexpr std::array<RotationRule, 3> kThirdForBackup = {{
    {kNone, 9, 0, kAny, kAny, kNone, 25},
    {10, 10, 0, kAny, kAny, kNone, 10},
    {45, 45, 3, kAny, kAny, kNone, 15},
}};

template <std::size_t N>
bool AnyRuleActs(const std::array<RotationRule, N>& rules, int share, int period, int minutes, int own,
                 int opp, int r) {
    for (const RotationRule& rule : rules) {
        if (share >= rule.shareLo && share <= rule.shareHi && period > rule.periodAbove &&
            minutes < rule.minutesBelow && own < rule.ownBelow && opp > rule.oppAbove && r < rule.rBelow)
            return true;
    }
    return false;
}

}  // namespace

void CScoreboardDlg::SetSubstitutionPolicy() {
    const int week = (*m_pGameInfo)[gi::kWeek];
    const int margin = std::abs(m_state.Score(kHome) - m_state.Score(kVisitor));
    const bool late = m_state[gs::kPeriod] > 3;
    const bool holds[kPolicies.size()] = {
        week<6, margin> 34,
        late && margin > 25,
        late && m_state[gs::kMinutes] < 3 && margin > 16,
        week > 22,
        true,
    };
    std::size_t row = 0;
    while (!holds[row]) ++row;
    m_state[gs::kFirstStringShare] = kPolicies[row].firstShare;
    m_state[gs::kSecondStringShare] = kPolicies[row].secondShare;
    m_state[gs::kInjuryLimit] = kPolicies[row].injuryLimit;
}

// The side with the ball takes a hurt quarterback out, brings one back when the third is hurt too,
// and, on the first snap of a series only, may rest the starter or the backup by the policy.
// A quarterback whose injury weeks equal the limit counts as neither hurt nor able.
void CScoreboardDlg::RotateQuarterbacks() {
    const int s = Offense();
    const int limit = m_state[gs::kInjuryLimit];
    auto weeks = [&](int k) { return Line(DepthLine(s, dc::kQB + k))[gl::kInjury]; };
    auto hurt = [&](int k) { return weeks(k) > limit; };
    auto able = [&](int k) { return weeks(k) < limit; };
    std::int32_t& flag1 = m_state.QbFlag(s, 0);
    std::int32_t& flag2 = m_state.QbFlag(s, 1);
    std::int32_t& flag3 = m_state.QbFlag(s, 2);

    if (flag1 == 0 && hurt(0)) {
        flag1 = 1;
        return;
    }
    if (flag2 == 0 && hurt(1)) {
        flag2 = 1;
        return;
    }
    if (flag3 == 0 && hurt(2)) {
        if (able(1)) {
            flag3 = 1;
            flag2 = 0;
            return;
        }
        if (able(0)) {
            flag3 = 1;
            flag1 = 0;
            return;
        }
    }
    if ((flag1 != 0) + (flag2 != 0) + (flag3 != 0) == 2) return;
    if (m_state[gs::kSeparator] == 0) return;  // voluntary changes only on the first snap of a series

    const int r = Draw(0, 99);
    const int share = m_state[gs::kFirstStringShare];
    const int period = m_state[gs::kPeriod];
    const int minutes = m_state[gs::kMinutes];
    const int own = m_state.Score(s);
    const int opp = m_state.Score(1 - s);
    if (flag1 == 0) {
        if (able(1)) {
            if (AnyRuleActs(kRestStarter, share, period, minutes, own, opp, r)) flag1 = 1;
        } else {
            flag2 = 1;
            if (able(2) && AnyRuleActs(kThirdForStarter, share, period, minutes, own, opp, r)) flag1 = 1;
        }
    } else if (flag2 == 0 && able(2)) {
        if (AnyRuleActs(kThirdForBackup, share, period, minutes, own, opp, r)) flag2 = 1;
    }
}

// ---------------------------------------------------------------------------------------------
// The offence on the field

namespace {

// Position groups of the substitute searches, as bit sets over the position codes 1-15.
constexpr unsigned Group(std::initializer_list<int> positions) {
    unsigned bits = 0;
    for (int p : positions) bits |= 1u << p;
    return bits;
}

// One row of the offensive lineup: the on-field int, the depth chart's first slot, the offset of
// the first-string threshold from the first-string share, whether the candidates are tested for the
// placed mark, and the search when none of the three qualifies.
struct OffensePosition {
    int onField;
    int firstSlot;
    int offset;
    bool testPlaced;
    int (CScoreboardDlg::*search)();
};

// The order in which the ten positions after the quarterback are filled, each with its own draw.
// The running back's threshold depends on his endurance and is computed apart (offset unused).
const std::array<OffensePosition, 10> kOffensePositions = {{
    {206, dc::kRB, 0, true, &CScoreboardDlg::FindSubstituteBack},
    {210, dc::kSE, -5, true, &CScoreboardDlg::FindSubstituteReceiver},
    {209, dc::kWR, -5, true, &CScoreboardDlg::FindSubstituteReceiver},
    {207, dc::kFB, -10, true, &CScoreboardDlg::FindSubstituteBack},
    {208, dc::kTE, -10, true, &CScoreboardDlg::FindSubstituteReceiver},
    {211, dc::kLT, 13, true, &CScoreboardDlg::FindSubstituteLineman},
    {215, dc::kRT, 13, true, &CScoreboardDlg::FindSubstituteLineman},
    {212, dc::kLG, 13, true, &CScoreboardDlg::FindSubstituteLineman},
    {214, dc::kRG, 13, true, &CScoreboardDlg::FindSubstituteLineman},
    {213, dc::kC, 13, true, &CScoreboardDlg::FindSubstituteLineman},
}};

}  // namespace

// The passes of a substitute search over the current side's lines, in index order; the first
// pass that finds a line wins, and when none does the player of a fixed depth slot is taken.
//   1: the group, in no depth chart, not placed, able
//   2: the group, not placed, able
//   3: the fallback group, not placed, able
//   4: the group, not placed, hurt or not
struct CScoreboardDlg::SubstituteSearch {
    unsigned group;
    bool pass1, pass2;
    unsigned fallbackGroup;  // 0: no third pass
    bool pass4;
    int lastResortSlot;
};

namespace {
// Whether two copies of a side's 46 position codes agree, compared as six 8-byte words (the last
// overlaps the fifth): the test runs at every substitute search.
bool SamePositions(const std::uint8_t* a, const std::uint8_t* b) {
    static_assert(kLinesPerSide == 46);
    std::uint64_t differ = 0;
    for (std::size_t at : {0, 8, 16, 24, 32, 38}) {
        std::uint64_t x, y;
        std::memcpy(&x, a + at, sizeof x);
        std::memcpy(&y, b + at, sizeof y);
        differ |= x ^ y;
    }
    return differ == 0;
}
}  // namespace

const std::array<std::uint64_t, 16>& CScoreboardDlg::LinesByPosition(int side) {
    const std::size_t first = static_cast<std::size_t>(FirstLine(side));
    const std::uint8_t* from = m_positionOf.data() + first;
    std::uint8_t* source = m_linesByPositionSource.data() + first;
    auto& lines = m_linesByPosition[static_cast<std::size_t>(side)];
    if (!SamePositions(from, source)) {
        lines.fill(0);
        for (int k = 0; k < kLinesPerSide; ++k) lines[from[k]] |= std::uint64_t{1} << k;
        lines[0] = 0;  // code 0 stands for a position outside 1-15, which no group holds
        std::memcpy(source, from, kLinesPerSide);
    }
    return lines;
}

CScoreboardDlg::LineMarks CScoreboardDlg::ReadLineMarks(int side, std::uint64_t lines, bool readFree) const {
    // One walk without a branch on the marks: they vary from snap to snap, and a mispredicted
    // branch costs more than reading every line.
    const GamePlayerLine* g = &m_lines[static_cast<std::size_t>(FirstLine(side))];
    const int limit = m_state[gs::kInjuryLimit];
    LineMarks m;
    for (; lines != 0; lines &= lines - 1) {
        const int k = std::countr_zero(lines);
        if (readFree) m.free |= std::uint64_t{g[k][gl::kWork] == 0} << k;
        m.able |= std::uint64_t{g[k][gl::kInjury] < limit} << k;
        m.spare |= std::uint64_t{g[k][gl::kInDepthChart] == 0} << k;
    }
    return m;
}

CScoreboardDlg::LineMarks CScoreboardDlg::ReadSideMarks(int side) const {
    // The same reads over a fixed count, unrolled whole.
    const GamePlayerLine* g = &m_lines[static_cast<std::size_t>(FirstLine(side))];
    const int limit = m_state[gs::kInjuryLimit];
    LineMarks m;
#pragma GCC unroll 46
    for (int k = 0; k < kLinesPerSide; ++k) {
        m.able |= std::uint64_t{g[k][gl::kInjury] < limit} << k;
        m.spare |= std::uint64_t{g[k][gl::kInDepthChart] == 0} << k;
    }
    return m;
}

int CScoreboardDlg::FindSubstitute(const SubstituteSearch& search) {
    const int side = Offense();
    const int first = FirstLine(side);
    // The lines of the group and of the fallback group, as bits from the side's first line.
    const std::array<std::uint64_t, 16>& byPosition = LinesByPosition(side);
    auto linesOf = [&](unsigned group) {
        std::uint64_t lines = 0;
        for (; group != 0; group &= group - 1)
            lines |= byPosition[static_cast<std::size_t>(std::countr_zero(group))];
        return lines;
    };
    const std::uint64_t groupLines = linesOf(search.group);
    const std::uint64_t fallbackLines = linesOf(search.fallbackGroup);
    const LineMarks marks = m_unitMarks.side == side
                                ? LineMarks{~m_unitMarks.placed, m_unitMarks.able, m_unitMarks.spare}
                                : ReadLineMarks(side, groupLines | fallbackLines, true);
    // Each pass takes the first line, in index order, of its set; the earliest pass with a line wins.
    const std::uint64_t passes[4] = {
        groupLines & marks.free & marks.able & marks.spare,
        groupLines & marks.free & marks.able,
        fallbackLines & marks.free & marks.able,
        groupLines & marks.free,
    };
    const bool runs[4] = {search.pass1, search.pass2, search.fallbackGroup != 0, search.pass4};
    for (int pass = 0; pass < 4; ++pass)
        if (runs[pass] && passes[pass] != 0) return first + std::countr_zero(passes[pass]);
    return DepthLine(side, search.lastResortSlot);
}

namespace {
constexpr unsigned kBacks = Group({kPosRB, kPosFB});
constexpr unsigned kReceivers = Group({kPosTE, kPosWR});
constexpr unsigned kReturners = Group({kPosWR, kPosCB});
constexpr unsigned kLinemen = Group({kPosC, kPosG, kPosT});
constexpr unsigned kDefensiveLinemen = Group({kPosDE, kPosDT});
constexpr unsigned kDefensiveBacks = Group({kPosCB, kPosS});
}  // namespace

int CScoreboardDlg::FindSubstituteBack() {
    return FindSubstitute({kBacks, true, true, kReceivers, true, 8});
}
int CScoreboardDlg::FindSubstituteReceiver() {
    return FindSubstitute({kReceivers, true, true, kBacks, true, 17});
}
int CScoreboardDlg::FindSubstituteReturner() {
    return FindSubstitute({kReturners, true, true, kReturners, true, 77});
}
int CScoreboardDlg::FindSubstituteLineman() {
    return FindSubstitute({kLinemen, true, false, 0, true, 29});
}
int CScoreboardDlg::FindSubstitutePunter() {
    return FindSubstitute({Group({kPosP}), true, false, Group({kPosK}), false, 33});
}
int CScoreboardDlg::FindSubstituteKicker() {
    return FindSubstitute({Group({kPosK}), true, false, Group({kPosP}), false, 34});
}
int CScoreboardDlg::FindSubstituteDefensiveLineman() {
    return FindSubstitute({kDefensiveLinemen, true, false, 0, true, 44});
}
int CScoreboardDlg::FindSubstituteLinebacker() {
    return FindSubstitute({Group({kPosLB}), true, false, 0, true, 68});
}
int CScoreboardDlg::FindSubstituteDefensiveBack() {
    return FindSubstitute({kDefensiveBacks, true, false, 0, true, 74});
}

// Every unit built clears the marks of a whole side first, and the marks lie a line's record
// apart: the loop is unrolled whole.
void CScoreboardDlg::ClearPlacedMarks(int side) {
    GamePlayerLine* lines = &m_lines[static_cast<std::size_t>(FirstLine(side))];
#pragma GCC unroll 46
    for (int k = 0; k < kLinesPerSide; ++k) lines[k][gl::kWork] = 0;
}

void CScoreboardDlg::SetOffenseLineup() {
    const int side = Offense();
    for (int k = 0; k < 11; ++k) m_state[gs::kOffenseOnField + k] = 0;
    ClearPlacedMarks(side);

    // The quarterback goes by the rotation's flags alone. He gets the placed mark, so that a depth
    // chart naming him at another position as well cannot put him on the field twice.
    int qbSlot = 2;
    if (m_state.QbFlag(side, 0) == 0)
        qbSlot = 0;
    else if (m_state.QbFlag(side, 1) == 0)
        qbSlot = 1;
    const std::int32_t* depth = DepthSlots(side);
    const int qb = depth[dc::kQB + qbSlot];
    m_state[gs::kOffenseOnField] = qb;
    Line(qb)[gl::kWork] = 1;

    const int share1 = m_state[gs::kFirstStringShare];
    const StringPicker picker = StringPickerFor(side);
    for (const OffensePosition& pos : kOffensePositions) {
        const int d = Draw(0, 99);
        int t = share1 + pos.offset;
        if (pos.firstSlot == dc::kRB) {
            // An enduring starter carries more than his share, a tiring one less, but in the
            // regular season and the playoffs never below 40.
            const int e = (PlayerOf(depth[dc::kRB])[pl::kRunBlocking] - 375) / 5;
            if (e > 36) {
                t = share1 + e - 36;
            } else {
                t = static_cast<int>(share1 - (36 - e) / 1.5);
                if (t < 40 && share1 > 40) t = 40;
            }
        }
        int chosen = picker.Pick({pos.firstSlot, pos.firstSlot + 1, pos.firstSlot + 2}, d, t, pos.testPlaced);
        if (chosen < 0) chosen = (this->*pos.search)();
        m_state[pos.onField] = chosen;
        Line(chosen)[gl::kWork] = 1;
    }
}

// ---- names, yards and the common endings of a play's lines --------------------------------------------

char* CScoreboardDlg::PutLongNumber(char* p, int value) {
    return std::to_chars(p, p + kMaxNumberChars, value).ptr;
}

// A tag is written several times a snap: the number and the spaces around it go in one append.
void CScoreboardDlg::AppendPlayerTag(std::string& out, int side, int line) const {
    if (!m_keepText) return;
    out += m_abbreviation[static_cast<std::size_t>(side)];
    char text[kMaxNumberChars + 2];
    text[0] = ' ';
    char* p = PutNumber(text + 1, Line(line)[gl::kUniform]);
    *p++ = ' ';
    out.append(text, static_cast<std::size_t>(p - text));
    out += m_lastNames[static_cast<std::size_t>(line)];
}

void CScoreboardDlg::AppendUniformName(std::string& out, int line) const {
    if (!m_keepText) return;
    char text[kMaxNumberChars + 1];
    char* p = PutNumber(text, Line(line)[gl::kUniform]);
    *p++ = ' ';
    out.append(text, static_cast<std::size_t>(p - text));
    out += m_lastNames[static_cast<std::size_t>(line)];
}

std::string CScoreboardDlg::PlayerTag(int side, int line) const {
    std::string tag;
    AppendPlayerTag(tag, side, line);
    return tag;
}

void CScoreboardDlg::AppendFullName(std::string& out, int line) const {
    if (!m_keepText) return;
    out += m_firstNames[static_cast<std::size_t>(line)];
    out += ' ';
    out += m_lastNames[static_cast<std::size_t>(line)];
}

std::string CScoreboardDlg::FullName(int line) const {
    std::string name;
    AppendFullName(name, line);
    return name;
}

void CScoreboardDlg::AppendYards(std::string& out, int yards) {
    AppendNumber(out, yards);
    out += yards == 1 ? " yard" : " yards";
}

std::string CScoreboardDlg::YardsText(int yards) {
    std::string text;
    AppendYards(text, yards);
    return text;
}

std::string CScoreboardDlg::TackleText(int side, int tackler, bool assisted, int second) const {
    std::string text;
    AppendTackle(text, side, tackler, assisted, second);
    return text;
}

void CScoreboardDlg::AppendTackle(std::string& out, int side, int tackler, bool assisted, int second) const {
    AppendPlayerTag(out, side, tackler);
    if (assisted) {
        out += ", assisted by ";
        AppendPlayerTag(out, side, second);
    }
}

bool CScoreboardDlg::OutOfBoundsStopsClock() const {
    const int period = m_state[gs::kPeriod];
    return (period == 2 && m_state[gs::kMinutes] < 2) || (period == 4 && m_state[gs::kMinutes] < 5);
}

void CScoreboardDlg::TurnOverOnDowns() {
    m_line = "The ball goes over on downs.\r\n";
    m_playText.Append(m_line);
    WriteLogLine();
    m_state[gs::kPossession] = 1 - m_state[gs::kPossession];
    m_state[gs::kDown] = 1;
    m_state[gs::kToGo] = 10;
    m_state[gs::kSeparator] = 2;
    SetGoalToGo();
}
