// The kicking game: kickoffs and onside kicks, the return of kickoffs and punts, punts and
// field-goal attempts, each resolved and narrated in one operation.
#include <algorithm>
#include <string>
#include <string_view>

#include "engine/Field.h"
#include "engine/Scoreboard.h"

// The differences between a kickoff return and a punt return.
struct CScoreboardDlg::KickReturnRules {
    bool punt;
    int meanBase;  // return yards: RandomRightTail(meanBase + r / meanDivisor, 6 + r / 100)
    int meanDivisor;
    int minYardsOut;       // the return is drawn again while it would end closer to the own goal line
    bool onlyFromEndZone;  // ... and, on kickoffs, only when the ball came down in the end zone
    int tdDivisor;         // a return touchdown when x < r / tdDivisor + 1
    int fumbleFloor;       // a fumble when fumbleFloor < x < (200 - s) / fumbleDivisor + fumbleBase
    int fumbleDivisor;
    int fumbleBase;
    int recoveryTop;  // the fumble's recovery draw and its draw y are 0..recoveryTop
    int (*foul)(int x, int wr, int wk);
    int returnsInt, yardsInt, tdInt;  // the returner's GamePlayerLine ints
    const char* scoringWord;
};

using namespace std::string_view_literals;

namespace {

// clang-format off
constexpr CScoreboardDlg::KickReturnRules kKickoffReturn{
    false, 16, 20, 11, true, 17, 100, 5, 113, 1000, &CScoreboardDlg::KickoffReturnFoul,
    gl::kKickRet, gl::kKickRetYds, gl::kKickRetTd, " kickoff return."};
constexpr CScoreboardDlg::KickReturnRules kPuntReturn{
    true, 3, 40, 2, false, 20, 50, 3, 86, 999, &CScoreboardDlg::PuntReturnFoul,
    gl::kPuntRet, gl::kPuntRetYds, gl::kPuntRetTd, " punt return."};
// clang-format on

// Bounds of the kicking game's retries, far above any run of draws that sound game plans meet (a
// kickoff foul, the likeliest of them, is drawn at most about once in a hundred kicks), so they
// change no seeded game; they keep a damaged game plan from replaying a kick for ever.
constexpr int kMostKickReplays = 20;     // kickoffs or onside kicks replayed after fouls, in one kick
constexpr int kMostKickFoulsInRow = 20;  // punts and field goals in a row replaced by fouls
constexpr int kMostReturnDraws = 1000;   // draws of one return's yards

// The fouls of a return that the kicking side commits; every other return foul is the receiving side's.
constexpr bool IsKickingSideFoul(int code) {
    return code == 41 || code == 47 || code == 49 || code == 54;
}

int Limit(int v, int lo, int hi) {
    return std::clamp(v, lo, hi);
}

// The score line before a kickoff: the kicking side's city and score, then the receiving side's.
void SetScoreLine(CScoreboardDlg& dlg) {
    const int kicking = dlg.Offense();
    std::string& line = dlg.m_line;
    line = "\r\nScore: ";
    for (int side : {kicking, 1 - kicking}) {
        line += dlg.m_city[static_cast<std::size_t>(side)];
        line += ' ';
        CScoreboardDlg::AppendNumber(line, dlg.m_state.Score(side));
        line += side == kicking ? ", " : ".\r\n";
    }
}

// The line buffer without the situation prefix that the driver put in front of it.
std::string_view WithoutPrefix(const std::string& line) {
    constexpr std::size_t kPrefix = 21;
    return std::string_view(line).substr(std::min(kPrefix, line.size()));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Chances and bands

int CScoreboardDlg::FieldGoalChance(int distance, int accuracyRating, int distanceRating) {
    const int d = distance;
    int c0;
    if (d < 30)
        c0 = 1081 - 5 * d;
    else if (d < 50)
        c0 = 1531 - 20 * d;
    else if (d < 58)
        c0 = 726 - 5 * d;
    else if (d < 70)
        c0 = 50;
    else
        c0 = 0;
    if (d < 40) {
        const int g = Limit(accuracyRating - 380, 0, 220);
        int m = g / 2 - 55;
        if (m > 0) m *= 2;
        return std::min(c0 + m, 986);
    }
    const int k = Limit(distanceRating - 380, 1, 220);
    return Limit(c0 + 2 * k / 3 - 73, 50, 900);
}

int CScoreboardDlg::PuntMeanDistance(int spot, int puntingSide, int distanceRating, int aimRating) {
    int h = Limit(distanceRating - 380, 0, 220) / 22;
    const int a = Limit(aimRating - 380, 1, 220) / 22;
    const int expected = field::Advance(spot, puntingSide, 36 + h);
    const int fromGoal = field::YardsToGoal(expected, puntingSide);
    if (fromGoal < 10) h -= (10 - fromGoal) / (11 - a);
    return 36 + h;
}

int CScoreboardDlg::KickoffReturnFoul(int x, int wr, int wk) {
    const int k1 = 200 + 53 * wr / 50;
    const int k2 = k1 + 11 * wr / 50;
    int code = 0;
    if (x > 200 && x < k1) code = 52;
    if (x >= k1 && x < k2) code = 53;
    if (x == k2) code = 57;
    if (x == k2 + 1) code = 59;
    if (x == k2 + 2) code = 60;
    if (x == k2 + 3) code = 61;
    if (x > 300 && x < 300 + 3 * wk / 50) code = 54;
    return code;
}

int CScoreboardDlg::PuntReturnFoul(int x, int wr, int wk) {
    const int p1 = 200 + 67 * wr / 50;
    const int p2 = p1 + 4 * wr / 50;
    const int p3 = p2 + 6 * wr / 50;
    const int p4 = p3 + 31 * wr / 50;
    const int p5 = p4 + 2 * wr / 50;
    const int q = 400 + 14 * wk / 50;
    int code = 0;
    if (x > 200 && x < p1) code = 44;
    if (x >= p1 && x < p2) code = 45;
    if (x >= p2 && x < p3) code = 46;
    if (x >= p3 && x < p4) code = 50;
    if (x >= p4 && x < p5) code = 62;
    if (x == p5) code = 63;
    if (x == p5 + 1) code = 64;
    if (x >= 400 && x < q) code = 47;
    if (x == q || x == q + 1) code = 49;
    if (x == q + 2 || x == q + 3) code = 41;
    return code;
}

int CScoreboardDlg::OnsideKickRule() const {
    const int kicking = Offense();
    const int margin = m_state.Score(kicking) - m_state.Score(1 - kicking);
    if (m_state[gs::kPeriod] != 4 || margin >= 0) return 0;
    const int minutes = m_state[gs::kMinutes];
    if (margin < -14 && minutes < 7) return 1;
    if (margin < -7 && minutes < 4) return 2;
    const int timeouts = m_state[gs::kTimeouts + kicking];
    if (minutes < 1 || (minutes < 2 && timeouts == 0)) return 3;
    return 4;
}

// ---------------------------------------------------------------------------------------------
// Kickoffs

void CScoreboardDlg::RunKickoff() {
    // An offsides foul replays the whole kickoff five yards back, from the score line on; past
    // kMostKickReplays replays the foul is declined and the kick stands.
    for (int replays = 0;; ++replays) {
        const int kicking = Offense();
        const int receiving = Defense();
        const int period = m_state[gs::kPeriod];
        const bool clockOut = m_state[gs::kMinutes] == 0 && m_state[gs::kSeconds] == 0;
        if (((period == 2 || period == 4) && clockOut) ||
            (period > 4 && m_state.Score(0) != m_state.Score(1)))
            return;

        AnnounceTimeout();
        SetKickoffUnit();
        SetKickReturnUnit();
        MarkPlayersOnField();

        m_line.clear();
        m_playText.Clear();
        m_state[gs::kUntimedDown] = 0;
        m_state[gs::kTimeoutRequest] = 0;
        m_state[gs::kTimeoutRequest + 1] = 0;
        m_state[gs::kAnnouncement] = 0;
        m_state[gs::kSeparator] = 2;
        m_state[gs::kKickoffPending] = 0;
        // The play type of the snap before must not decide the clock of this one.
        m_state[gs::kPlayType] = kPlayKickoff;

        const int rule = OnsideKickRule();
        if (rule >= 1 && rule <= 3) {
            RunOnsideKick();
            return;
        }
        if (rule == 4 && Draw(0, 99) < 20) {
            RunOnsideKick();
            return;
        }

        const int w = GamePlanOf(kicking)[gp::kPenaltyKicking];
        if (Draw(0, 999) < 7 * w / 50 && replays < kMostKickReplays) {
            EnforcePenalty(kicking, 56);
            continue;
        }

        // The opening kickoff of the game has a bare line end in place of the score.
        if (period == 1 && m_state[gs::kMinutes] == 15)
            m_line = "\r\n";
        else
            SetScoreLine(*this);
        WriteLogLine();

        const int kicker = m_state[gs::kOffenseOnField];
        m_line.clear();
        AppendPlayerTag(m_line, kicking, kicker);
        m_line += " kicked off ";

        const PlayerRecord& k = PlayerOf(kicker);
        const int deepTerm = Limit(k[pl::kDeepKickoffs] - 360, 0, 240);
        const int distanceTerm = Limit(k[pl::kKickoffDistance] - 360, 0, 240) / 30;
        const int from = m_state[gs::kBallSpot];
        const int toGoal = field::YardsToGoal(from, kicking);
        int distance;
        bool touchback;
        if (Draw(0, 999) < deepTerm + 22) {
            distance = m_leagueLogic.RandomBell(75, 4, 1, 1);
            touchback = distance > toGoal;
        } else {
            distance = m_leagueLogic.RandomBell(62 + distanceTerm, 7, 2, 2);
            touchback = distance > toGoal + 9;
        }
        if (distance > toGoal + 9) distance = toGoal + 9;  // lands 9 yards deep at most

        AppendNumber(m_line, distance);
        m_line += " yards from the ";
        AppendFieldPosition(m_line, from);
        m_playText.Append(m_line);
        m_state[gs::kBallSpot] = field::Advance(from, kicking, distance);

        if (touchback) {
            m_line += ". Touchback.\r\n";
            m_playText.Append(". Touchback.\r\n");
            m_state[gs::kBallSpot] = field::SpotFromOwnGoal(receiving, 20);
            m_state[gs::kPossession] = receiving;
            WriteLogLine();
            return;
        }
        m_line += ".\r\n";
        m_playText.Append(".\r\n");
        WriteLogLine();
        ReturnKick(kKickoffReturn);
        return;
    }
}

void CScoreboardDlg::RunOnsideKick() {
    const int kicking = Offense();
    const int receiving = Defense();
    const int w = GamePlanOf(kicking)[gp::kPenaltyKicking];
    bool outOfBounds = false;
    int distance = 0;
    // Out of bounds is kicked again once; an illegal touch every time it is drawn, until
    // kMostKickReplays replays, after which the touch is declined and the kick stands.
    bool rekickedOutOfBounds = false;
    for (int replays = 0;; ++replays) {
        const int x = Draw(0, 999);
        distance = m_leagueLogic.RandomRightTail(12, 2);
        outOfBounds = x < 150 * w / 50;
        if (outOfBounds && !rekickedOutOfBounds) {
            rekickedOutOfBounds = true;
            EnforcePenalty(kicking, 40);
            continue;
        }
        if (!outOfBounds && x > 500 && x < 500 + 40 * w / 50 && replays < kMostKickReplays) {
            EnforcePenalty(kicking, 58);
            continue;
        }
        break;
    }
    bool kickingRecovers = false;
    if (!outOfBounds) kickingRecovers = Draw(0, 99) < 23 && distance > 9;

    SetScoreLine(*this);
    WriteLogLine();

    const int from = m_state[gs::kBallSpot];
    m_line.clear();
    AppendPlayerTag(m_line, kicking, m_state[gs::kOffenseOnField]);
    m_line += " kicked off (onside) ";
    AppendNumber(m_line, distance);
    m_line += " yards from the ";
    AppendFieldPosition(m_line, from);
    m_state[gs::kBallSpot] = field::ClampToField(field::Advance(from, kicking, distance));
    if (outOfBounds) {
        m_line += " and out of bounds. The ball changed possession.";
    } else {
        m_line += ". ";
        if (kickingRecovers)
            AppendPlayerTag(m_line, kicking, m_state[gs::kOffenseOnField + Draw(1, 10)]);
        else
            AppendPlayerTag(m_line, receiving, m_state[gs::kDefenseOnField + Draw(0, 10)]);
        m_line += " recovered the kick.";
    }
    m_line += "\r\n";
    m_playText.Append(m_line);
    WriteLogLine();
    if (!kickingRecovers) m_state[gs::kPossession] = receiving;
    RunClock(Draw(4, 8));
}

// ---------------------------------------------------------------------------------------------
// Kick returns

// The course of one return, filled in step by step as ReturnKick runs.
struct CScoreboardDlg::KickReturn {
    int kicking = 0, receiving = 0;
    int period = 0, minutes = 0;
    int caught = 0;  // the spot where the ball came down
    int returner = 0;
    int r = 0;  // the returner's return term, 0-200
    int s = 0;  // his fumble term, 0-200
    int yards = 0;
    int x = 0;  // the draw that decides the touchdown, the fumble and the foul
    bool returnTd = false;
    int end = 0;  // where the return ends
    bool fumble = false;
    int foul = 0;
    bool receivingFoul = false;
    int tackler = -1;
    // After a fumble.
    bool kickingRecovers = false, fumbleTd = false;
    int recoverer = -1, advance = 0, fumbleTackler = -1;
    int recovering = 0;
};

void CScoreboardDlg::ReturnKick(const KickReturnRules& rules) {
    KickReturn k = PickReturner(rules);
    DrawReturnYards(rules, k);
    DrawReturnEnd(rules, k);
    NarrateReturnLine(k);
    if (k.fumble) NarrateReturnFumble(rules, k);
    EnforceReturnFoul(k);
    if (!k.receivingFoul) CountReturnStatistics(rules, k);
    m_state[gs::kPossession] = k.fumble ? k.recovering : k.receiving;
    if (!RunClockAfterReturn(rules, k)) return;
    ScoreReturnTouchdown(rules, k);
}

// Returner and his terms.
CScoreboardDlg::KickReturn CScoreboardDlg::PickReturner(const KickReturnRules& rules) {
    KickReturn k;
    k.kicking = Offense();
    k.receiving = Defense();
    k.recovering = k.receiving;
    k.period = m_state[gs::kPeriod];
    k.minutes = m_state[gs::kMinutes];
    k.caught = m_state[gs::kBallSpot];
    k.returner = m_state[gs::kDefenseOnField + 10];
    if (!rules.punt && Draw(0, 99) >= 70) k.returner = m_state[gs::kDefenseOnField + 9];
    const PlayerRecord& ret = PlayerOf(k.returner);
    int rating = ret[pl::kPuntReturns] - 400;
    if (rules.punt)
        rating += Limit(PlayerOf(m_state[gs::kOffenseOnField])[pl::kPuntsReturned] - 400, 1, 200) / 2 - 50;
    k.r = Limit(rating, 0, 200);
    k.s = Limit(ret[pl::kFumbles] - 400, 0, 200);
    return k;
}

// Return yards, drawn again while the return would end too close to the own goal line; should
// kMostReturnDraws draws all fall short, the return ends as close as it may.
void CScoreboardDlg::DrawReturnYards(const KickReturnRules& rules, KickReturn& k) {
    const int caught = k.caught, receiving = k.receiving;
    const bool fromEndZone = field::YardsFromOwnGoal(caught, receiving) <= 0;
    auto tooShort = [&](int y) {
        return (!rules.onlyFromEndZone || fromEndZone) &&
               field::YardsFromOwnGoal(field::Advance(caught, receiving, y), receiving) < rules.minYardsOut;
    };
    for (int draws = 0;; ++draws) {
        k.yards = m_leagueLogic.RandomRightTail(rules.meanBase + k.r / rules.meanDivisor, 6 + k.r / 100);
        if (!tooShort(k.yards)) break;
        if (draws + 1 == kMostReturnDraws) {
            k.yards = rules.minYardsOut - field::YardsFromOwnGoal(caught, receiving);
            break;
        }
    }
}

// Touchdown and the end of the return; then fumble and foul from the same draw, which a return
// touchdown cancels both.
void CScoreboardDlg::DrawReturnEnd(const KickReturnRules& rules, KickReturn& k) {
    const int caught = k.caught, receiving = k.receiving;
    k.x = Draw(0, 999);
    k.returnTd = k.x < k.r / rules.tdDivisor + 1;
    if (k.returnTd || field::InTargetEndZone(field::Advance(caught, receiving, k.yards), receiving)) {
        k.returnTd = true;
        k.yards = field::YardsToGoal(caught, receiving);
    }
    k.end = field::Advance(caught, receiving, k.yards);
    if (field::YardsFromOwnGoal(k.end, receiving) < 1) {
        k.end = field::SpotFromOwnGoal(receiving, 1);
        k.yards = field::YardsFromOwnGoal(k.end, receiving) - field::YardsFromOwnGoal(caught, receiving);
    }
    if (!k.returnTd) {
        k.fumble = k.x > rules.fumbleFloor && k.x < (200 - k.s) / rules.fumbleDivisor + rules.fumbleBase;
        k.foul = rules.foul(k.x, GamePlanOf(receiving)[gp::kPenaltyKicking],
                            GamePlanOf(k.kicking)[gp::kPenaltyKicking]);
    }
    k.receivingFoul = k.foul != 0 && !IsKickingSideFoul(k.foul);
}

// The return line; a return that counts moves the ball and names its tackler.
void CScoreboardDlg::NarrateReturnLine(KickReturn& k) {
    m_line.clear();
    AppendPlayerTag(m_line, k.receiving, k.returner);
    m_line += " returned the ball ";
    AppendYards(m_line, k.yards);
    m_line += ' ';
    if (k.returnTd) {
        m_line += "for a touchdown!";
    } else {
        m_line += "to the ";
        AppendFieldPosition(m_line, k.end);
        m_line += '.';
    }
    m_playText.Append(m_line);
    m_playText.Append("\r\n");

    if (!k.receivingFoul) {
        m_state[gs::kBallSpot] = k.end;
        if (!k.returnTd) {
            int t = Draw(0, 10);
            if (t == 0 && k.yards < 40) t = 1;
            k.tackler = m_state[gs::kOffenseOnField + t];
            const std::size_t from = m_line.size() + 1;
            m_line += " Tackled by ";
            AppendPlayerTag(m_line, k.kicking, k.tackler);
            m_line += '.';
            m_playText.Append(std::string_view(m_line).substr(from));
            m_playText.Append("\r\n");
        }
    }
    m_line += "\r\n";
    WriteLogLine();
}

// Fumble: recovery, advance, recoverer and his tackler, and the fumble line.
void CScoreboardDlg::NarrateReturnFumble(const KickReturnRules& rules, KickReturn& k) {
    k.kickingRecovers = Draw(0, rules.recoveryTop) <= 456;
    k.recovering = k.kickingRecovers ? k.kicking : k.receiving;
    k.advance = m_leagueLogic.RandomRightTail(10, 5);
    int y = Draw(0, rules.recoveryTop);
    if (!k.kickingRecovers && (k.period == 2 || k.period > 3) && k.minutes < 2) y = 100;
    k.recoverer = k.kickingRecovers ? m_state[gs::kOffenseOnField + Draw(1, 10)]
                                    : m_state[gs::kDefenseOnField + Draw(0, 10)];
    const int start = k.end;
    const int recovering = k.recovering;
    if (y < 51)
        k.fumbleTd = true;
    else if (y < 700)
        k.advance = 0;
    if (k.advance < 0) k.advance = 0;
    if (k.fumbleTd || field::InTargetEndZone(field::Advance(start, recovering, k.advance), recovering)) {
        k.fumbleTd = true;
        k.advance = field::YardsToGoal(start, recovering);
    }
    m_state[gs::kBallSpot] = field::Advance(start, recovering, k.advance);
    if (k.advance != 0 && !k.fumbleTd) {
        const int t = Draw(0, 10);
        k.fumbleTackler =
            k.kickingRecovers ? m_state[gs::kDefenseOnField + t] : m_state[gs::kOffenseOnField + t];
    }

    m_line = "Ball was fumbled and recovered by ";
    AppendPlayerTag(m_line, recovering, k.recoverer);
    m_line += " for ";
    AppendYards(m_line, k.advance);
    if (k.fumbleTd) {
        m_line += " and a touchdown!\r\n";
        m_playText.Append(m_line);
    } else {
        m_line += " to the ";
        AppendFieldPosition(m_line, m_state[gs::kBallSpot]);
        const std::size_t upToSpot = m_line.size();
        if (k.fumbleTackler >= 0) {
            m_line += ". ";
            m_line += " Tackled by ";
            AppendPlayerTag(m_line, 1 - recovering, k.fumbleTackler);
        }
        m_line += ".\r\n";
        if (!rules.punt) {
            m_playText.Append(m_line);
        } else {
            // The punt's play text puts the tackler on a line of his own.
            const std::string_view line(m_line);
            m_playText.Append(line.substr(0, upToSpot));
            m_playText.Append(".\r\n");
            if (k.fumbleTackler >= 0) {
                const std::size_t from = upToSpot + 3;  // past ". " and the blank before "Tackled"
                m_playText.Append(line.substr(from, line.size() - 3 - from));
                m_playText.Append(".\r\n");
            }
        }
    }
    WriteLogLine();
}

// Fouls. The kicking side still has the ball, so a receiving-side foul is a defensive kick foul
// marched off from a spot along the return.
void CScoreboardDlg::EnforceReturnFoul(const KickReturn& k) {
    if (k.foul != 0 && !k.receivingFoul) {
        m_state[gs::kBallSpot] = k.end;
        EnforcePenalty(k.kicking, k.foul);
    } else if (k.receivingFoul) {
        const int along = Draw(0, std::max(k.yards, 0));
        m_state[gs::kBallSpot] = std::clamp(field::Advance(k.caught, k.receiving, along), 1, 99);
        EnforcePenalty(k.receiving, k.foul);
    }
}

// Statistics of a return that counts.
void CScoreboardDlg::CountReturnStatistics(const KickReturnRules& rules, const KickReturn& k) {
    GamePlayerLine& rl = Line(k.returner);
    rl[rules.returnsInt] += 1;
    rl[rules.yardsInt] += k.yards;
    if (k.returnTd) {
        rl[rules.tdInt] += 1;
        m_state.TeamStat(k.receiving, ts18::kTouchdowns) += 1;
    } else if (k.tackler >= 0) {
        Line(k.tackler)[gl::kTackles] += 1;
    }
    if (k.fumble) {
        rl[gl::kFumbles] += 1;
        Line(k.recoverer)[gl::kFumRec] += 1;
        m_state.TeamStat(k.receiving, ts18::kFumbles) += 1;
        if (k.kickingRecovers) m_state.TeamStat(k.receiving, ts18::kFumblesLost) += 1;
        if (k.fumbleTd) {
            Line(k.recoverer)[gl::kOtherTd] += 1;
            m_state.TeamStat(k.recovering, ts18::kTouchdowns) += 1;
        } else if (k.fumbleTackler >= 0) {
            Line(k.fumbleTackler)[gl::kTackles] += 1;
        }
    }
}

// Down, distance and the clock; false when a quiet kickoff return has ended the snap.
bool CScoreboardDlg::RunClockAfterReturn(const KickReturnRules& rules, const KickReturn& k) {
    if (!rules.punt) {
        const int period = k.period, minutes = k.minutes;
        const bool quiet =
            !k.returnTd && !(k.fumble && k.kickingRecovers) && !k.fumbleTd &&
            (period == 1 || period == 3 || (period == 2 && minutes >= 2) || (period == 4 && minutes >= 5));
        if (quiet) {
            RunClock(Draw(19, 37));
            return false;
        }
        RunClock(Draw(6, 10));
    } else {
        const int side = m_state[gs::kPossession];
        m_state[gs::kDown] = 1;
        m_state[gs::kToGo] = 10;
        const int toGoal = field::YardsToGoal(m_state[gs::kBallSpot], side);
        if (toGoal < 10) m_state[gs::kToGo] = toGoal;
        RunClock(Draw(7, 11));
    }
    return true;
}

// Scoring: the box line of a return or fumble-return touchdown, the points and the try.
void CScoreboardDlg::ScoreReturnTouchdown(const KickReturnRules& rules, const KickReturn& k) {
    if (!k.returnTd && !k.fumbleTd) return;
    const int scoring = m_state[gs::kPossession];
    m_line = FormatScoreTime();
    m_line += m_abbreviation[static_cast<std::size_t>(scoring)];
    m_line += " - ";
    if (k.returnTd) {
        AppendFullName(m_line, k.returner);
        m_line += ' ';
        AppendNumber(m_line, k.yards);
        m_line += rules.scoringWord;
    } else {
        AppendFullName(m_line, k.recoverer);
        m_line += ' ';
        AppendNumber(m_line, k.advance);
        m_line += " fumble return.";
    }
    m_line += "\r\n";
    WriteBoxLine(m_line);
    m_state.Score(scoring) += 6;
    m_state.PeriodPoints(scoring, m_state[gs::kPeriod]) += 6;
    RunTryAfterTouchdown();
}

// ---------------------------------------------------------------------------------------------
// Punts and field goals share the end of a change of possession and the blocked kick.

namespace {

// First and ten for the side now in possession, or first and goal inside the 10.
void FirstDownForPossession(CScoreboardDlg& dlg) {
    GameState& st = dlg.m_state;
    st[gs::kDown] = 1;
    st[gs::kToGo] = 10;
    const int toGoal = field::YardsToGoal(st[gs::kBallSpot], st[gs::kPossession]);
    if (toGoal < 10) st[gs::kToGo] = toGoal;
}

// What differs between a blocked punt and a blocked field goal.
struct BlockedKickRules {
    int flightMean;               // the ball flies back RandomBell(flightMean, 4, 3, 3) yards
    int blockerTop;               // the blocker is drawn 0..blockerTop among the defence
    int safetyClock[2];           // the kicking side covers it in its own end zone
    int coveredClock[2];          // the kicking side covers it on the field
    int lostClock[2];             // the other side recovers
    bool singularYard;            // "1 yard" on a punt, "1 yards" on a field goal
    std::string_view safetyText;  // box line after the defence's abbreviation
    std::string_view endZoneTouchdownText;
    std::string_view returnTouchdownText;
};
// clang-format off
constexpr BlockedKickRules kBlockedPunt{
    12, 9, {5, 9}, {5, 10}, {7, 10}, true, " - Safety, blocked punt covered in end zone.\r\n",
    "recovered blocked punt in end zone.", " blocked punt return."};
// A field goal blocked back into the kicker's own end zone is settled as a blocked punt is.
constexpr BlockedKickRules kBlockedFieldGoal{
    11, 10, {5, 8}, {5, 8}, {8, 11}, false, " - Safety, blocked field goal covered in end zone.\r\n",
    "recovered blocked field goal in end zone.", " blocked field goal return."};
// clang-format on

// Where a blocked kick comes down, and whether the kicking side covers it.
struct BlockedFlight {
    int back = 0;  // the spot the ball flew back to
    bool inEndZone = false;
    bool kickingCovers = false;
};

// The flight of the blocked ball and the block line.
BlockedFlight BlockKick(CScoreboardDlg& dlg, const BlockedKickRules& rules) {
    GameState& st = dlg.m_state;
    const int kicking = dlg.Offense();
    std::string& line = dlg.m_line;
    BlockedFlight b;
    const int flight = dlg.m_leagueLogic.RandomBell(rules.flightMean, 4, 3, 3);
    b.back = field::Advance(st[gs::kBallSpot], kicking, -flight);
    b.inEndZone = field::InOwnEndZone(b.back, kicking);
    b.kickingCovers = dlg.Draw(0, 3) == 0;
    const int blocker = st[gs::kDefenseOnField + dlg.Draw(0, rules.blockerTop)];
    line += "and it was blocked by ";
    dlg.AppendPlayerTag(line, dlg.Defense(), blocker);
    line += ".\r\n";
    dlg.m_playText.Append(WithoutPrefix(line));
    dlg.WriteLogLine();
    return b;
}

// The kicking side covers the ball: a safety in its own end zone, else the other side's ball there.
void CoverBlockedKick(CScoreboardDlg& dlg, const BlockedKickRules& rules, const BlockedFlight& b) {
    GameState& st = dlg.m_state;
    const int kicking = dlg.Offense();
    const int defending = dlg.Defense();
    std::string& line = dlg.m_line;
    const int recoverer = st[gs::kOffenseOnField + dlg.Draw(0, 1)];
    line.clear();
    dlg.AppendPlayerTag(line, kicking, recoverer);
    line += " recovered the ball ";
    if (b.inEndZone) {
        line += "in the end zone for a safety.\r\n";
        dlg.m_playText.Append(line);
        dlg.WriteLogLine();
        dlg.RunClock(dlg.Draw(rules.safetyClock[0], rules.safetyClock[1]));
        line = dlg.FormatScoreTime();
        line += dlg.m_abbreviation[static_cast<std::size_t>(defending)];
        line += rules.safetyText;
        dlg.WriteBoxLine(line);
        st.Score(defending) += 2;
        st.PeriodPoints(defending, st[gs::kPeriod]) += 2;
        dlg.SetUpSafetyKick();
        return;
    }
    line += "at the ";
    dlg.AppendFieldPosition(line, b.back);
    line += ".\r\n";
    st[gs::kBallSpot] = b.back;
    dlg.m_playText.Append(line);
    dlg.WriteLogLine();
    st[gs::kPossession] = defending;
    FirstDownForPossession(dlg);
    dlg.RunClock(dlg.Draw(rules.coveredClock[0], rules.coveredClock[1]));
}

// The box line, points and try of a blocked kick that the defence takes in for a touchdown.
void ScoreBlockedKickTouchdown(CScoreboardDlg& dlg, const BlockedKickRules& rules, const BlockedFlight& b,
                               int recoverer, int advance) {
    GameState& st = dlg.m_state;
    const int defending = st[gs::kPossession];
    std::string& line = dlg.m_line;
    line = dlg.FormatScoreTime();
    line += dlg.m_abbreviation[static_cast<std::size_t>(defending)];
    line += " - ";
    dlg.AppendFullName(line, recoverer);
    line += ' ';
    if (b.inEndZone) {
        line += rules.endZoneTouchdownText;
    } else {
        CScoreboardDlg::AppendNumber(line, advance);
        line += rules.returnTouchdownText;
    }
    line += "\r\n";
    dlg.WriteBoxLine(line);
    st.Score(defending) += 6;
    st.PeriodPoints(defending, st[gs::kPeriod]) += 6;
    st.TeamStat(defending, ts18::kTouchdowns) += 1;
    dlg.Line(recoverer)[gl::kOtherTd] += 1;
    dlg.RunTryAfterTouchdown();
}

// The defence recovers the ball: a touchdown in the kicking side's end zone, else a return.
void ReturnBlockedKick(CScoreboardDlg& dlg, const BlockedKickRules& rules, const BlockedFlight& b) {
    GameState& st = dlg.m_state;
    const int defending = dlg.Defense();
    std::string& line = dlg.m_line;
    const int recoverer = st[gs::kDefenseOnField + dlg.Draw(0, 9)];
    line.clear();
    dlg.AppendPlayerTag(line, defending, recoverer);
    line += " recovered the ball ";
    bool touchdown = b.inEndZone;
    int advance = 0;
    if (b.inEndZone) {
        line += "in the end zone for a touchdown.\r\n";
        st[gs::kBallSpot] = field::TargetGoal(defending);
    } else {
        line += "at the ";
        dlg.AppendFieldPosition(line, b.back);
        st[gs::kBallSpot] = b.back;
        advance = std::max(dlg.m_leagueLogic.RandomRightTail(0, 20), 0);
        if (field::InTargetEndZone(field::Advance(b.back, defending, advance), defending)) {
            touchdown = true;
            advance = field::YardsToGoal(b.back, defending);
        }
        if (advance == 0) {
            line += ".\r\n";
        } else {
            line += " and returned the ball ";
            CScoreboardDlg::AppendNumber(line, advance);
            line += advance == 1 && rules.singularYard ? " yard" : " yards";
            line += touchdown ? " for a touchdown!\r\n" : ".\r\n";
            st[gs::kBallSpot] = field::Advance(b.back, defending, advance);
        }
    }
    dlg.m_playText.Append(line);
    dlg.WriteLogLine();
    dlg.RunClock(dlg.Draw(rules.lostClock[0], rules.lostClock[1]));
    st[gs::kPossession] = defending;
    if (!touchdown) {
        FirstDownForPossession(dlg);
        return;
    }
    ScoreBlockedKickTouchdown(dlg, rules, b, recoverer, advance);
}

// A blocked punt or field-goal attempt, from the flight of the ball to the end of the snap. The line
// buffer holds the situation prefix and the kick line.
void RunBlockedKick(CScoreboardDlg& dlg, const BlockedKickRules& rules) {
    const BlockedFlight b = BlockKick(dlg, rules);
    if (b.kickingCovers)
        CoverBlockedKick(dlg, rules, b);
    else
        ReturnBlockedKick(dlg, rules, b);
}

}  // namespace

// Fouls that replace the kick: the penalty is the whole snap. After kMostKickFoulsInRow kicks in a
// row replaced so, the foul is declined and the ball is kicked. True when a foul replaced the punt.
bool CScoreboardDlg::ReplacePuntByFoul(int punting, int receiving) {
    const int wp = GamePlanOf(punting)[gp::kPenaltyKicking];
    const int wr = GamePlanOf(receiving)[gp::kPenaltyKicking];
    const int x = Draw(0, 999);
    const int a1 = 6 * wp / 50;
    const int a2 = a1 + 2 * wr / 50;
    const int a3 = a2 + 4 * wr / 50;
    const int a4 = a3 + 8 * wr / 50;
    if (x < std::max({a1, a2, a3, a4}) && m_kickFoulsInRow < kMostKickFoulsInRow) {
        ++m_kickFoulsInRow;
        if (x < a1)
            EnforcePenalty(punting, 48);
        else if (x < a2)
            EnforcePenalty(receiving, 42);
        else if (x < a3)
            EnforcePenalty(receiving, 43);
        else
            EnforcePenalty(receiving, 10);
        return true;
    }
    return false;
}

void CScoreboardDlg::RunPunt() {
    SetPuntUnit();
    SetPuntReturnUnit();
    m_playText.Clear();

    const int punting = Offense();
    const int receiving = Defense();
    if (ReplacePuntByFoul(punting, receiving)) return;
    m_kickFoulsInRow = 0;

    m_state[gs::kSeparator] = 2;
    const int b = Draw(0, 999);
    const int punter = m_state[gs::kOffenseOnField];
    AppendPlayerTag(m_line, punting, punter);
    m_line += " punted ";
    const PlayerRecord& p = PlayerOf(punter);
    const int mean =
        PuntMeanDistance(m_state[gs::kBallSpot], punting, p[pl::kPuntDistance], p[pl::kPuntsInside20]);
    const int from = m_state[gs::kBallSpot];

    if (b < 6) {
        RunBlockedKick(*this, kBlockedPunt);
        return;
    }

    // The kick: a touchback when it reaches the goal line, the distance cut to it.
    int distance = m_leagueLogic.RandomBell(mean, 8, 2, 2);
    const int toGoal = field::YardsToGoal(from, punting);
    const bool touchback = toGoal - distance < 1;
    if (touchback) distance = toGoal;
    AppendNumber(m_line, distance);
    m_line += " yards from the ";
    AppendFieldPosition(m_line, from);
    m_state[gs::kBallSpot] = field::Advance(from, punting, distance);

    GamePlayerLine& pl = Line(punter);
    pl[gl::kPunts] += 1;
    pl[gl::kPuntYds] += distance;
    pl[gl::kLongPunt] = std::max(pl[gl::kLongPunt], distance);
    const int left = field::YardsToGoal(m_state[gs::kBallSpot], punting);
    if (left >= 1 && left <= 19) pl[gl::kPuntsIn20] += 1;

    if (touchback) {
        m_line += ". Touchback.\r\n";
        m_playText.Append(WithoutPrefix(m_line));
        m_state[gs::kBallSpot] = field::SpotFromOwnGoal(receiving, 20);
        m_state[gs::kDown] = 1;
        m_state[gs::kToGo] = 10;
        m_state[gs::kPossession] = receiving;
        WriteLogLine();
        RunClock(Draw(5, 7));
        return;
    }
    m_line += ".\r\n";
    m_playText.Append(WithoutPrefix(m_line));
    WriteLogLine();

    const int c = Draw(0, 999);
    if (c >= 447) {
        ReturnKick(kPuntReturn);
        return;
    }
    const int spot = m_state[gs::kBallSpot];
    if (c < 243 && left > 5) {
        m_line.clear();
        AppendPlayerTag(m_line, receiving, m_state[gs::kDefenseOnField + 10]);
        m_line += " called for a fair catch at the ";
    } else if (c < 361) {
        m_line = "The ball was downed at the ";
    } else {
        m_line = "The ball was marked out of bounds at the ";
    }
    AppendFieldPosition(m_line, spot);
    m_line += ".\r\n";
    m_playText.Append(m_line);
    WriteLogLine();
    m_state[gs::kPossession] = receiving;
    FirstDownForPossession(*this);
    RunClock(Draw(7, 11));
}

void CScoreboardDlg::RunFieldGoal() {
    m_playText.Clear();
    const int kicking = Offense();
    const int defending = Defense();
    const int wk = GamePlanOf(kicking)[gp::kPenaltyKicking];
    const int wd = GamePlanOf(defending)[gp::kPenaltyKicking];

    // Fouls that replace the kick: the penalty is the whole snap. After kMostKickFoulsInRow kicks
    // in a row replaced so, the foul is declined and the ball is kicked.
    int x = Draw(0, 999);
    const int f1 = 5 * wk / 50;
    const int f2 = f1 + 2 * wd / 50;
    const int f3 = f2 + 11 * wk / 50;
    const int f4 = f3 + 4 * wd / 50;
    const int f5 = f4 + 8 * wd / 50;
    if (x < std::max({f1, f2, f3, f4, f5}) && m_kickFoulsInRow < kMostKickFoulsInRow) {
        ++m_kickFoulsInRow;
        if (x < f1)
            EnforcePenalty(kicking, 20);
        else if (x < f2)
            EnforcePenalty(defending, 42);
        else if (x < f3)
            EnforcePenalty(kicking, 1);
        else if (x < f4)
            EnforcePenalty(defending, 43);
        else
            EnforcePenalty(defending, 10);
        return;
    }
    m_kickFoulsInRow = 0;

    x = Draw(0, 999);
    const int from = m_state[gs::kBallSpot];
    const int d = field::YardsToGoal(from, kicking) + 17;
    const int kicker = m_state[gs::kOffenseOnField];
    AppendPlayerTag(m_line, kicking, kicker);
    m_line += " attempted a ";
    AppendNumber(m_line, d);
    m_line += " yard field goal ";
    Line(kicker)[gl::kFgAtt] += 1;
    m_state[gs::kSeparator] = 2;

    if (x < 6) {
        RunBlockedKick(*this, kBlockedFieldGoal);
        return;
    }
    RunClock(Draw(5, 8));
    const PlayerRecord& k = PlayerOf(kicker);
    if (x < FieldGoalChance(d, k[pl::kFieldGoals], k[pl::kFgDistance]) + 7) {
        m_line += "and succeeded.\r\n";
        m_playText.Append(WithoutPrefix(m_line));
        WriteLogLine();
        m_line = FormatScoreTime();
        m_line += m_abbreviation[static_cast<std::size_t>(kicking)];
        m_line += " - ";
        AppendFullName(m_line, kicker);
        m_line += ' ';
        AppendNumber(m_line, d);
        m_line += " field goal.\r\n";
        WriteBoxLine(m_line);
        GamePlayerLine& kl = Line(kicker);
        kl[gl::kFgMade] += 1;
        kl[gl::kLongFg] = std::max(kl[gl::kLongFg], d);
        m_state.Score(kicking) += 3;
        m_state.PeriodPoints(kicking, m_state[gs::kPeriod]) += 3;
        SetUpKickoffAfterFieldGoal();
        return;
    }
    const int m = Draw(0, 99);
    std::string_view miss;
    if (d < 40) {
        miss = m < 50 ? "and missed wide to the left."sv : "and missed wide to the right."sv;
    } else {
        const int shortBelow = d <= 55 ? 4 * d - 150 : 80;
        if (m < shortBelow)
            miss = "and missed short of the crossbar."sv;
        else
            miss = Draw(1, 2) == 1 ? "and missed wide to the left."sv : "and missed wide to the right."sv;
    }
    m_line += miss;
    m_line += "\r\n";
    m_playText.Append(WithoutPrefix(m_line));
    WriteLogLine();
    // The defence takes over at the spot of the kick, at least at its own 20, never off the field.
    m_state[gs::kDown] = 1;
    m_state[gs::kToGo] = 10;
    m_state[gs::kPossession] = defending;
    int spot = field::Advance(from, kicking, -7);
    if (field::YardsFromOwnGoal(spot, defending) < 20) spot = field::SpotFromOwnGoal(defending, 20);
    m_state[gs::kBallSpot] = std::clamp(spot, 1, 99);
}
