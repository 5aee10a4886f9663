// After the snap and after the game: injuries on the play and their lengths, the statistics and
// record books of regular-season games, and the game's most valuable player.
#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "engine/Scoreboard.h"

namespace {

// A line that no player fills is all zeros; its position 0 tells it apart from any real player.
bool IsEmptyLine(const GamePlayerLine& g) {
    return g[gl::kPosition] == 0;
}

// ---- injuries -------------------------------------------------------------------------------------

// The weeks a player on the field counts in the injury odds: a player already hurt or ejected in
// this game (and still out there for want of a substitute) counts as 4.
int InjuryWeight(int carried) {
    return carried > 1000 ? 4 : carried;
}

inline constexpr int kRatingFloor = 360;  // serious injuries never take an attribute below this

// One severity band of the injury after the game, by the draw b of 0-999.
struct InjuryBand {
    int upToB;  // the band holds b up to this value
    int weeksLo, weeksHi;
    int typeLo, typeHi;
    int rareDrawHi;  // 0: none; else a draw 0..rareDrawHi that, at 30, gives the rare types
    int rareLo, rareHi;
    int lossHi;  // 0: no rating loss; else each attribute above 360 loses 0..lossHi
};
constexpr std::array<InjuryBand, 5> kInjuryBands = {{
    {824, 1, 3, 1, 10, 0, 0, 0, 0},
    {946, 4, 6, 11, 20, 0, 0, 0, 0},
    {989, 7, 12, 21, 30, 0, 0, 0, 39},
    {997, 13, 20, 31, 39, 49, 40, 40, 59},
    {999, 21, 45, 41, 48, 39, 49, 50, 79},
}};
constexpr int kOnlyThisGameUpTo = 340;  // b 0-340: hurt only for this game

// ---- record books ---------------------------------------------------------------------------------

// Line int -> season int and career int of the totals that a game adds to; the longest plays
// (ints 10, 17, 21, 37, 42) and the games, starts, tackles and assists are booked apart.
struct StatPair {
    int line, season, career;
};
constexpr std::array<StatPair, 32> kStatPairs = {{
    {gl::kPassAtt, pl::kSeaPassAtt, pl::kCarPassAtt},
    {gl::kPassComp, pl::kSeaPassComp, pl::kCarPassComp},
    {gl::kPassYds, pl::kSeaPassYds, pl::kCarPassYds},
    {gl::kPassTd, pl::kSeaPassTd, pl::kCarPassTd},
    {gl::kIntsThrown, pl::kSeaIntsThrown, pl::kCarIntsThrown},
    {gl::kSacked, pl::kSeaSacked, pl::kCarSacked},
    {gl::kSackYds, pl::kSeaSackYds, pl::kCarSackYds},
    {gl::kRushes, pl::kSeaRushes, pl::kCarRushes},
    {gl::kRushYds, pl::kSeaRushYds, pl::kCarRushYds},
    {gl::kRushTd, pl::kSeaRushTd, pl::kCarRushTd},
    {gl::kRec, pl::kSeaRec, pl::kCarRec},
    {gl::kRecYds, pl::kSeaRecYds, pl::kCarRecYds},
    {gl::kRecTd, pl::kSeaRecTd, pl::kCarRecTd},
    {gl::kPuntRet, pl::kSeaPuntRet, pl::kCarPuntRet},
    {gl::kPuntRetYds, pl::kSeaPuntRetYds, pl::kCarPuntRetYds},
    {gl::kPuntRetTd, pl::kSeaPuntRetTd, pl::kCarPuntRetTd},
    {gl::kKickRet, pl::kSeaKickRet, pl::kCarKickRet},
    {gl::kKickRetYds, pl::kSeaKickRetYds, pl::kCarKickRetYds},
    {gl::kKickRetTd, pl::kSeaKickRetTd, pl::kCarKickRetTd},
    {gl::kFumbles, pl::kSeaFumbles, pl::kCarFumbles},
    {gl::kFumRec, pl::kSeaFumRec, pl::kCarFumRec},
    {gl::kOtherTd, pl::kSeaOtherTd, pl::kCarOtherTd},
    {gl::kSacksTimes10, pl::kSeaSacks, pl::kCarSacks},
    {gl::kDefInts, pl::kSeaDefInts, pl::kCarDefInts},
    {gl::kIntTd, pl::kSeaIntTd, pl::kCarIntTd},
    {gl::kFgMade, pl::kSeaFgMade, pl::kCarFgMade},
    {gl::kFgAtt, pl::kSeaFgAtt, pl::kCarFgAtt},
    {gl::kXpMade, pl::kSeaXpMade, pl::kCarXpMade},
    {gl::kXpAtt, pl::kSeaXpAtt, pl::kCarXpAtt},
    {gl::kPunts, pl::kSeaPunts, pl::kCarPunts},
    {gl::kPuntYds, pl::kSeaPuntYds, pl::kCarPuntYds},
    {gl::kPuntsIn20, pl::kSeaPuntsIn20, pl::kCarPuntsIn20},
}};

// A longest play counts only from a game in which the player had at least one such play.
struct LongestPlay {
    int lineLongest, lineCount, season, career;
};
constexpr std::array<LongestPlay, 5> kLongestPlays = {{
    {gl::kLongPass, gl::kPassComp, pl::kSeaLongPass, pl::kCarLongPass},
    {gl::kLongRun, gl::kRushes, pl::kSeaLongRun, pl::kCarLongRun},
    {gl::kLongRec, gl::kRec, pl::kSeaLongRec, pl::kCarLongRec},
    {gl::kLongFg, gl::kFgMade, pl::kSeaLongFg, pl::kCarLongFg},
    {gl::kLongPunt, gl::kPunts, pl::kSeaLongPunt, pl::kCarLongPunt},
}};

// Single-game record rows 0-8 against line ints.
constexpr std::array<int, gi::kGameRecordCount> kGameRecordLineInts = {
    gl::kPassAtt, gl::kPassComp, gl::kPassYds, gl::kRushes,       gl::kRushYds,
    gl::kRec,     gl::kRecYds,   gl::kTackles, gl::kSacksTimes10,
};
// Career record rows 0-13 against career totals.
constexpr std::array<int, gi::kCareerRecordCount> kCareerRecordInts = {
    pl::kCarStarts,  pl::kCarPassComp, pl::kCarPassYds, pl::kCarPassTd, pl::kCarRushes,
    pl::kCarRushYds, pl::kCarRushTd,   pl::kCarRec,     pl::kCarRecYds, pl::kCarRecTd,
    pl::kCarDefInts, pl::kCarTackles,  pl::kCarSacks,   pl::kCarFgMade,
};
// Single-season record rows against season totals; rows 3 (quarterback rating) and 7 (yards per
// carry) are the rate records of the last regular-season week.
struct SeasonRecordRow {
    int row, season;
};
constexpr std::array<SeasonRecordRow, 13> kSeasonRecordRows = {{
    {0, pl::kSeaPassComp},
    {1, pl::kSeaPassYds},
    {2, pl::kSeaPassTd},
    {4, pl::kSeaRushes},
    {5, pl::kSeaRushYds},
    {6, pl::kSeaRushTd},
    {8, pl::kSeaRec},
    {9, pl::kSeaRecYds},
    {10, pl::kSeaRecTd},
    {11, pl::kSeaDefInts},
    {12, pl::kSeaTackles},
    {13, pl::kSeaSacks},
    {14, pl::kSeaFgMade},
}};
constexpr int kQbRatingRow = 3;
constexpr int kYardsPerCarryRow = 7;
constexpr int kRateRecordMinimum = 160;  // season rushes or pass attempts to qualify
constexpr int kFirstRegularWeek = 6;
constexpr int kLastRegularWeek = 22;

// Franchise totals int -> line int.
constexpr std::array<std::pair<int, int>, 14> kFranchiseSums = {{
    {ft::kStarts, gl::kStarted},
    {ft::kPassComp, gl::kPassComp},
    {ft::kPassYds, gl::kPassYds},
    {ft::kPassTd, gl::kPassTd},
    {ft::kRushes, gl::kRushes},
    {ft::kRushYds, gl::kRushYds},
    {ft::kRushTd, gl::kRushTd},
    {ft::kRec, gl::kRec},
    {ft::kRecYds, gl::kRecYds},
    {ft::kRecTd, gl::kRecTd},
    {ft::kInterceptions, gl::kDefInts},
    {ft::kTackles, gl::kTackles},
    {ft::kSacks, gl::kSacksTimes10},
    {ft::kFieldGoals, gl::kFgMade},
}};

int ClampRatingPart(int v) {
    return std::clamp(v, 0, 2375);
}

// The standard passer rating times 10 (a perfect season gives 1583) from season totals.
int PasserRatingTimes10(int attempts, int completions, int yards, int touchdowns, int interceptions) {
    if (attempts <= 0) return 0;
    const int c = completions * 10000 / attempts;
    const int y = yards * 100 / attempts;
    const int d = touchdowns * 10000 / attempts;
    const int n = interceptions * 10000 / attempts;
    const int part1 = ClampRatingPart((c - 3000) / 2);
    const int part2 = ClampRatingPart(static_cast<int>((y - 300) * 2.5));
    const int part3 = ClampRatingPart(static_cast<int>(2375 - n * 2.5));
    const int part4 = ClampRatingPart(d * 2);
    return (part1 + part2 + part3 + part4) / 6;
}

}  // namespace

// ---- injuries -------------------------------------------------------------------------------------

void CScoreboardDlg::CheckPlayInjury() {
    // The weights of the two units: 2 x the weeks they carry + 33, so 33 in 10,000 a unit when
    // nobody carries anything.
    std::array<int, 22> value{};
    std::array<int, 2> weight{};
    for (int unit = 0; unit < 2; ++unit) {
        int sum = 0;
        for (int k = 0; k < 11; ++k) {
            const int v = InjuryWeight(Line(m_state[gs::kOnField + 11 * unit + k])[gl::kInjury]);
            value[static_cast<std::size_t>(11 * unit + k)] = v;
            sum += v;
        }
        weight[static_cast<std::size_t>(unit)] = 2 * sum + 33;
    }
    const int z = Draw(0, 9999);
    int unit;
    if (z < weight[0])
        unit = 0;
    else if (z < weight[0] + weight[1])
        unit = 1;
    else
        return;

    // The victim: bands of (2 x weeks + 3) x 999 / W each, consecutive from 0; the truncation
    // leaves the top short of 999, and a draw up there picks any of the eleven.
    const int w = weight[static_cast<std::size_t>(unit)];
    const int y = Draw(0, 999);
    int slot = -1;
    int start = 0;
    for (int k = 0; k < 11; ++k) {
        const int width = (2 * value[static_cast<std::size_t>(11 * unit + k)] + 3) * 999 / w;
        if (y >= start && y < start + width) {
            slot = k;
            break;
        }
        start += width;
    }
    if (slot < 0) slot = Draw(0, 10);
    const int victim = m_state[gs::kOnField + 11 * unit + slot];
    const int side = victim >= kLinesPerSide ? kVisitor : kHome;

    m_line.clear();
    AppendPlayerTag(m_line, side, victim);
    m_line += " was injured on the play.\r\n";
    m_playText.Append(m_line);
    WriteLogLine();
    Line(victim)[gl::kInjury] = kHurtInGame;
}

void CScoreboardDlg::SetInjuryLengths() {
    for (int i = 0; i < kGameLines; ++i) {
        if (Line(i)[gl::kInjury] != kHurtInGame) continue;
        PlayerRecord& p = PlayerOf(i);
        const int b = Draw(0, 999);
        if (b <= kOnlyThisGameUpTo) continue;
        const InjuryBand* band = &kInjuryBands.back();
        for (const InjuryBand& candidate : kInjuryBands) {
            if (b <= candidate.upToB) {
                band = &candidate;
                break;
            }
        }
        const int weeks = Draw(band->weeksLo, band->weeksHi);
        int type;
        if (band->rareDrawHi != 0 && Draw(0, band->rareDrawHi) == 30)
            type = band->rareLo == band->rareHi ? band->rareLo : Draw(band->rareLo, band->rareHi);
        else
            type = Draw(band->typeLo, band->typeHi);
        // A player still out longer from an older injury keeps those weeks and their type: a new
        // hurt never shortens his absence. The draws are taken all the same.
        if (weeks >= p[pl::kInjuryWeeks]) {
            p[pl::kInjuryWeeks] = weeks;
            p[pl::kInjuryType] = type;
        }
        if (band->lossHi == 0) continue;
        for (int a = pl::kAttrFirst; a < pl::kAttrFirst + pl::kAttrCount; ++a) {
            if (p[a] <= kRatingFloor) continue;
            p[a] = std::max(p[a] - Draw(0, band->lossHi), kRatingFloor);
        }
    }
}

// ---- statistics and record books --------------------------------------------------------------------

void CScoreboardDlg::BookGameStatistics() {
    const CGameInfo& info = *m_pGameInfo;
    const int week = info[gi::kWeek];
    if (week < kFirstRegularWeek || week > kLastRegularWeek) return;
    BookTeamTotals();
    for (int i = 0; i < kGameLines; ++i) {
        if (IsEmptyLine(Line(i))) continue;
        BookPlayerTotals(i);
        BookPlayerRecords(i);
    }
    BookFranchiseTotals();
}

// Team totals: each side's items 1-13 to its own totals and to the other team's opponent totals;
// ints 11 and 24 keep only the latest game's points for and against.
void CScoreboardDlg::BookTeamTotals() {
    for (int side = 0; side < 2; ++side) {
        TeamStatRecord& own = m_pTeamStats[m_teamIndex[static_cast<std::size_t>(side)]];
        TeamStatRecord& other = m_pTeamStats[m_teamIndex[static_cast<std::size_t>(1 - side)]];
        own[ts::kGames] += 1;
        for (int j = 1; j <= 13; ++j) {
            own[j] += m_state.TeamStat(side, j);
            other[ts::kOpponent - 1 + j] += m_state.TeamStat(side, j);
        }
        own[ts::kLatestPoints] = m_state.Score(side);
        other[ts::kOppLatestPoints] = m_state.Score(side);
    }
}

// A line's game to its player's season and career totals and longest plays.
void CScoreboardDlg::BookPlayerTotals(int i) {
    const GamePlayerLine& g = Line(i);
    PlayerRecord& p = PlayerOf(i);
    p[pl::kSeaGames] += g[gl::kPlayed];
    p[pl::kSeaStarts] += g[gl::kStarted];
    p[pl::kSeaTackles] += g[gl::kTackles];
    p[pl::kSeaAssists] += g[gl::kAssists];
    p[pl::kCarGames] += g[gl::kPlayed];
    p[pl::kCarStarts] += g[gl::kStarted];
    p[pl::kCarTackles] += g[gl::kTackles];
    p[pl::kCarAssists] += g[gl::kAssists];
    for (const StatPair& s : kStatPairs) {
        p[s.season] += g[s.line];
        p[s.career] += g[s.line];
    }
    for (const LongestPlay& l : kLongestPlays) {
        if (g[l.lineCount] <= 0) continue;
        p[l.season] = std::max(p[l.season], g[l.lineLongest]);
        p[l.career] = std::max(p[l.career], g[l.lineLongest]);
    }
}

// The game, career and single-season record books against a line and its player's new totals.
// Only a strictly greater value replaces a record: a tie keeps the older holder.
void CScoreboardDlg::BookPlayerRecords(int i) {
    CGameInfo& info = *m_pGameInfo;
    const int week = info[gi::kWeek];
    const int year = info[gi::kYear];
    const GamePlayerLine& g = Line(i);
    const PlayerRecord& p = PlayerOf(i);
    const int side = i >= kLinesPerSide ? kVisitor : kHome;

    // The three books share the layout of their first ints: last-name id, first-name id, value.
    auto replace = [&](std::int32_t* entry, int value) {
        entry[0] = p[pl::kLastName];
        entry[1] = p[pl::kFirstName];
        entry[2] = value;
    };
    for (int r = 0; r < gi::kGameRecordCount; ++r) {
        const int value = g[kGameRecordLineInts[static_cast<std::size_t>(r)]];
        std::int32_t* e = info.GameRecord(r);
        if (value <= e[rb::kGameValue]) continue;
        replace(e, value);
        e[rb::kGameYear] = year;
        e[rb::kGameTeam] = m_teamIndex[static_cast<std::size_t>(side)];
        e[rb::kGameOpponent] = m_teamIndex[static_cast<std::size_t>(1 - side)];
    }
    for (int r = 0; r < gi::kCareerRecordCount; ++r) {
        const int value = p[kCareerRecordInts[static_cast<std::size_t>(r)]];
        std::int32_t* e = info.CareerRecord(r);
        if (value <= e[rb::kCarValue]) continue;
        replace(e, value);
        e[rb::kCarYear] = year;
    }
    auto seasonRecord = [&](int row, int value) {
        std::int32_t* e = info.SeasonRecord(row);
        if (value <= e[rb::kSeaValue]) return;
        replace(e, value);
        e[rb::kSeaYear] = year;
    };
    for (const SeasonRecordRow& s : kSeasonRecordRows) seasonRecord(s.row, p[s.season]);
    if (week == kLastRegularWeek) {
        if (p[pl::kSeaRushes] >= kRateRecordMinimum)
            seasonRecord(kYardsPerCarryRow, p[pl::kSeaRushYds] * 10 / p[pl::kSeaRushes]);
        if (p[pl::kSeaPassAtt] >= kRateRecordMinimum)
            seasonRecord(kQbRatingRow,
                         PasserRatingTimes10(p[pl::kSeaPassAtt], p[pl::kSeaPassComp], p[pl::kSeaPassYds],
                                             p[pl::kSeaPassTd], p[pl::kSeaIntsThrown]));
    }
}

// The human franchise's totals of the players who have a row (rows are made before the game).
void CScoreboardDlg::BookFranchiseTotals() {
    const int human = (*m_pGameInfo)[gi::kHumanTeam];
    int side = -1;
    if (human == m_teamIndex[0])
        side = kHome;
    else if (human == m_teamIndex[1])
        side = kVisitor;
    if (side < 0 || !m_pFranchiseTotals) return;
    for (int i = FirstLine(side); i < FirstLine(side) + kLinesPerSide; ++i) {
        const GamePlayerLine& g = Line(i);
        if (IsEmptyLine(g)) continue;
        const PlayerRecord& p = PlayerOf(i);
        for (int r = 0; r < m_franchiseTotalsCount; ++r) {
            FranchisePlayerTotals& f = m_pFranchiseTotals[r];
            if (f[ft::kLastName] != p[pl::kLastName] || f[ft::kFirstName] != p[pl::kFirstName] ||
                f[ft::kCollege] != p[pl::kCollege] || f[ft::kWeight] != p[pl::kWeight])
                continue;
            for (const auto& [total, lineInt] : kFranchiseSums) f[total] += g[lineInt];
        }
    }
}

// ---- the game's most valuable player -------------------------------------------------------------------

namespace {

// The score of one game line by the weights of its statistics.
int MvpScore(const GamePlayerLine& g) {
    int s = 0;
    s += 2 * g[gl::kRushYds] + 2 * g[gl::kRushes] + 35 * g[gl::kRushTd];
    s += 5 * g[gl::kRec] + 2 * g[gl::kRecYds] + 40 * g[gl::kRecTd];
    s += 60 * g[gl::kPuntRetTd] + 60 * g[gl::kKickRetTd];
    s += -35 * g[gl::kFumbles] + 10 * g[gl::kFumRec] + 60 * g[gl::kOtherTd];
    s += 2 * g[gl::kSacksTimes10] + 140 * g[gl::kDefInts] + 140 * g[gl::kIntTd];
    s += 80 * g[gl::kFgMade] - 40 * (g[gl::kFgAtt] - g[gl::kFgMade]);
    s += g[gl::kPuntYds] / 5 + 25 * g[gl::kPuntsIn20];
    s += 30 * g[gl::kTackles] + 15 * g[gl::kAssists];
    s += static_cast<int>(g[gl::kPassYds] / 1.6);
    s += 45 * g[gl::kPassTd] - 55 * g[gl::kIntsThrown];
    s += 9 * g[gl::kPassComp] - 9 * (g[gl::kPassAtt] - g[gl::kPassComp]);
    return s;
}

constexpr int kCareerPointsCap = 32767;
constexpr int kWinnersBonus = 100;

}  // namespace

void CScoreboardDlg::ChooseGameMvp() {
    const int homeScore = m_state.Score(kHome);
    const int visitorScore = m_state.Score(kVisitor);
    int best = -1;
    int bestScore = 0;
    for (int i = 0; i < kGameLines; ++i) {
        GamePlayerLine& g = Line(i);
        g[gl::kWork] = 0;
        // An empty line is nobody: it scores nothing, counts nowhere and cannot be chosen.
        if (IsEmptyLine(g)) continue;
        const int side = i >= kLinesPerSide ? kVisitor : kHome;
        PlayerRecord& p = PlayerOf(i);
        int score = MvpScore(g);
        const int pos = g[gl::kPosition];
        if ((pos == kPosC || pos == kPosG || pos == kPosT) && g[gl::kStarted] == 1) {
            score += m_state.TeamStat(side, ts18::kRushYds) + m_state.TeamStat(side, ts18::kRushes);
            score += 20 * (4 - m_state.TeamStat(side, ts18::kSacked));
            score += Draw(0, std::max(2, (p[pl::kRunBlocking] + p[pl::kPassBlocking]) / 42));
        }
        // Career points have a ceiling but no floor: a bad game lowers them.
        p[pl::kCareerPoints] = std::min(p[pl::kCareerPoints] + score / 10, kCareerPointsCap);
        p[pl::kAllTimeGames] += g[gl::kPlayed];
        p[pl::kAllTimeStarts] += g[gl::kStarted];
        const bool won = side == kHome ? homeScore > visitorScore : visitorScore > homeScore;
        if (won) score += kWinnersBonus;
        g[gl::kWork] = score;
        // Home lines come first, so a home player wins a tie with a visitor.
        if (score > bestScore) {
            best = i;
            bestScore = score;
        }
    }
    if (best < 0) best = 0;
    m_state[gs::kMvp] = Line(best)[gl::kPlayer];

    const int side = best >= kLinesPerSide ? kVisitor : kHome;
    m_line = "\r\nGame MVP: ";
    m_line += m_abbreviation[static_cast<std::size_t>(side)];
    m_line += ' ';
    AppendNumber(m_line, Line(best)[gl::kUniform]);
    m_line += ' ';
    m_line += m_firstNames[static_cast<std::size_t>(best)];
    m_line += ' ';
    m_line += m_lastNames[static_cast<std::size_t>(best)];
    m_line += "\r\n";
    m_playText.Set(m_line);
    WriteBoxLine(m_line);
    WriteLogLine();  // empties the line buffer
}
