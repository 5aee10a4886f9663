// A running snap played in full: the outcome, the clock, the narration, the ball, the downs, the
// scores and the game statistics.
#include "engine/Field.h"
#include "engine/RunResult.h"
#include "engine/Scoreboard.h"

namespace {

constexpr std::string_view kRunPhrases[] = {
    "around left end for ", "off left tackle for ",  "off left guard for ",   "up the middle for ",
    "off right guard for ", "off right tackle for ", "around right end for ", "and dropped to one knee for ",
};

}  // namespace

void CScoreboardDlg::ScoreTouchdownOrSafety(int side, int points) {
    m_state.Score(side) += points;
    m_state.PeriodPoints(side, m_state[gs::kPeriod]) += points;
}

// The outcome of the run as the resolver left it, with the players it names, read once before
// the narration.
struct CScoreboardDlg::RunOutcome {
    int o = 0, d = 0;  // the sides at the snap
    int yards = 0;
    bool touchdown = false, fumble = false, lost = false;
    int returnYards = 0;
    bool returnTouchdown = false, safety = false;
    int code = 0;                              // the foul on the snap
    int carrier = 0, tackler = 0, second = 0;  // line indexes
    // After a fumble: the side that recovered and its man (the offence's own recovery included).
    int recovering = 0, recoverer = 0;
};

void CScoreboardDlg::NarrateRun() {
    GameState& st = m_state;
    ResolveRun();
    const RunOutcome s = ReadRunOutcome();
    RunClockAfterRun(s);
    m_playText.Clear();

    if (s.code > 0 && (s.code < kFirstRunStandingFoul || s.code > kLastRunStandingFoul)) {
        EnforcePenalty(st[rr::kPenalizedSide], s.code);  // the foul cancels the run
        return;
    }

    NarrateRunLine(s);
    int gain;
    if (s.fumble) {
        gain = NarrateRunFumble(s);
    } else {
        st[gs::kBallSpot] = field::Advance(st[gs::kBallSpot], s.o, s.yards);
        gain = s.yards;
    }

    CountRunTeamStatistics(s, gain);
    CountRunPlayerLines(s);
    MoveRunDownAndDistance(s, gain);

    // A foul that lets the run stand is enforced once the run has counted.
    if (s.code >= kFirstRunStandingFoul && s.code <= kLastRunStandingFoul)
        EnforcePenalty(st[rr::kPenalizedSide], s.code);

    if (st[gs::kDown] == 5 && !s.lost && !s.safety) {
        TurnOverOnDowns();
    }

    ScoreRunPlay(s);
}

CScoreboardDlg::RunOutcome CScoreboardDlg::ReadRunOutcome() const {
    const GameState& st = m_state;
    RunOutcome s;
    s.o = Offense();
    s.d = Defense();
    s.yards = st[rr::kYards];
    s.touchdown = st[rr::kTouchdown] == 1;
    s.fumble = st[rr::kFumble] == 1;
    s.lost = st[rr::kFumbleLost] == 1;
    s.returnYards = st[rr::kReturnYards];
    s.returnTouchdown = st[rr::kReturnTouchdown] == 1;
    s.safety = st[rr::kSafety] == 1;
    s.code = st[rr::kPenalty];
    s.carrier = st[gs::kOffenseOnField + st[rr::kCarrier]];
    s.tackler = st[gs::kDefenseOnField + st[rr::kTackler]];
    s.second = st[gs::kDefenseOnField + st[rr::kSecondTackler]];
    s.recovering = s.lost ? s.d : s.o;
    s.recoverer = st[(s.recovering == s.o ? gs::kOffenseOnField : gs::kDefenseOnField) + st[rr::kRecoverer]];
    return s;
}

void CScoreboardDlg::RunClockAfterRun(const RunOutcome& s) {
    const GameState& st = m_state;
    // An offensive touchdown always reaches the line to gain, even on fourth down.
    const bool fourthDownFailure =
        st[gs::kDown] == 4 && !s.lost && !s.touchdown && s.yards + s.returnYards < st[gs::kToGo];
    int seconds;
    if (s.touchdown || s.lost || s.code > 0 || s.safety || fourthDownFailure) {
        seconds = Draw(6, 10);
    } else if (st[rr::kOutOfBounds] == 1) {
        seconds = OutOfBoundsStopsClock() ? Draw(6, 9) : Draw(22, 47);
    } else {
        seconds = Draw(23, 49);
    }
    RunClock(seconds);
}

// The run line: one game-log line, two play-text lines when the runner is tackled.
void CScoreboardDlg::NarrateRunLine(const RunOutcome& s) {
    const GameState& st = m_state;
    const int type = st[gs::kCallDetail];
    const int carrierSlot = st[rr::kCarrier];
    AppendPlayerTag(m_line, s.o, s.carrier);
    m_line += " ran ";
    if ((type == kRunLeftEnd || type == kRunRightEnd) && (carrierSlot == 4 || carrierSlot == 5))
        m_line += "a reverse ";
    m_line += kRunPhrases[type >= 0 && type <= kRunKneel ? type : kRunMiddle];
    AppendYards(m_line, s.yards);
    m_playText.Set(m_line.size() > 21 ? std::string_view(m_line).substr(21) : std::string_view());
    if (s.touchdown) {
        m_line += " and a touchdown";
        m_playText.Append(" and a touchdown!\r\n");
    } else {
        const std::string_view ending =
            s.safety ? " and a safety" : (st[rr::kOutOfBounds] == 1 ? " (OOB)" : "");
        m_line += ending;
        m_playText.Append(ending);
        m_playText.Append(".\r\n");
        m_line += ". ";
        const std::size_t tackle = m_line.size();  // the play text's second line starts here
        m_line += "Tackled by ";
        AppendTackle(m_line, s.d, s.tackler, st[rr::kAssist] == 1, s.second);
        m_line += ".\r\n";
        m_playText.Append(std::string_view(m_line).substr(tackle));
        WriteLogLine();
        return;
    }
    m_line += ".\r\n";
    WriteLogLine();
}

// The fumble line; returns the gain that counts for the downs.
int CScoreboardDlg::NarrateRunFumble(const RunOutcome& s) {
    const int gain = s.lost ? 0 : s.yards + s.returnYards;
    m_line = "Ball was fumbled and recovered by " + PlayerTag(s.recovering, s.recoverer) + " for " +
             YardsText(s.returnYards);
    if (s.returnTouchdown) {
        m_line += " and a touchdown!";
        m_playText.Append(m_line + "\r\n");
    } else {
        m_line += " to the " + FormatFieldPosition(m_state[gs::kBallSpot]);
        m_playText.Append(m_line + ".\r\n");
        m_line += ".";
    }
    m_line += "\r\n";
    WriteLogLine();
    return gain;
}

// Team statistics of the offence (and of the side that returned a fumble for a score).
void CScoreboardDlg::CountRunTeamStatistics(const RunOutcome& s, int gain) {
    GameState& st = m_state;
    const int o = s.o;
    st.TeamStat(o, ts18::kRushes) += 1;
    st.TeamStat(o, ts18::kRushYds) += s.yards;
    if (st[gs::kDown] == 3) {
        st.TeamStat(o, ts18::kThirdAtt) += 1;
        if (gain >= st[gs::kToGo] && !s.lost) st.TeamStat(o, ts18::kThirdConv) += 1;
    }
    if (s.touchdown) st.TeamStat(o, ts18::kTouchdowns) += 1;
    if (s.fumble) {
        st.TeamStat(o, ts18::kFumbles) += 1;
        if (s.lost) st.TeamStat(o, ts18::kFumblesLost) += 1;
        if (s.returnTouchdown) st.TeamStat(s.lost ? s.d : o, ts18::kTouchdowns) += 1;
    }
}

// The game lines of the carrier, the tacklers and a fumble's recovery and return.
void CScoreboardDlg::CountRunPlayerLines(const RunOutcome& s) {
    GameState& st = m_state;
    GamePlayerLine& c = Line(s.carrier);
    const bool firstRush = c[gl::kRushes] == 0;
    c[gl::kRushes] += 1;
    c[gl::kRushYds] += s.yards;
    if (firstRush || s.yards > c[gl::kLongRun]) c[gl::kLongRun] = s.yards;
    if (s.touchdown) {
        c[gl::kRushTd] += 1;
    } else {
        Line(s.tackler)[gl::kTackles] += 1;
        if (st[rr::kAssist] == 1) Line(s.second)[gl::kAssists] += 1;
        if (s.fumble) {
            c[gl::kFumbles] += 1;
            Line(s.recoverer)[gl::kFumRec] += 1;
            if (s.returnTouchdown) {
                Line(s.recoverer)[gl::kOtherTd] += 1;
            } else if (s.returnYards != 0) {
                const int other = 1 - s.recovering;
                const int returnTackler =
                    st[(other == s.o ? gs::kOffenseOnField : gs::kDefenseOnField) + st[rr::kReturnTackler]];
                Line(returnTackler)[gl::kTackles] += 1;
            }
            if (s.lost) st[gs::kSeparator] = 2;
        }
    }
}

void CScoreboardDlg::MoveRunDownAndDistance(const RunOutcome& s, int gain) {
    GameState& st = m_state;
    if (gain >= st[gs::kToGo] || s.lost || s.touchdown) {
        st[gs::kDown] = 1;
        st[gs::kToGo] = 10;
        if (s.lost) {
            st[gs::kPossession] = 1 - st[gs::kPossession];
            st[gs::kSeparator] = 2;
        } else {
            st.TeamStat(s.o, ts18::kFirstDowns) += 1;
            st[gs::kSeparator] = 1;
        }
        SetGoalToGo();
    } else {
        st[gs::kToGo] -= gain;
        st[gs::kDown] += 1;
    }
}

// The scoring lines and points of a touchdown (with its try) or a safety.
void CScoreboardDlg::ScoreRunPlay(const RunOutcome& s) {
    if (s.touchdown) {
        m_line = FormatScoreTime() + m_abbreviation[static_cast<std::size_t>(s.o)] + " - " +
                 FullName(s.carrier) + " " + std::to_string(s.yards) + " run.\r\n";
        WriteBoxLine(m_line);
        m_line.clear();
    }
    if (s.returnTouchdown) {
        m_line = FormatScoreTime() + m_abbreviation[static_cast<std::size_t>(Offense())] + " - " +
                 FullName(s.recoverer) + " " + std::to_string(s.returnYards) + " fumble return.\r\n";
        WriteBoxLine(m_line);
        m_line.clear();
    }
    if (s.touchdown || s.returnTouchdown) {
        ScoreTouchdownOrSafety(Offense(), 6);
        RunTryAfterTouchdown();
    }
    if (s.safety) {
        m_line = FormatScoreTime() + m_abbreviation[static_cast<std::size_t>(s.d)] +
                 " - Safety: " + FullName(s.tackler) + " tackled ball carrier in end zone.\r\n";
        WriteBoxLine(m_line);
        m_line.clear();
        ScoreTouchdownOrSafety(s.d, 2);
        SetUpSafetyKick();
    }
}

void CScoreboardDlg::SetGoalToGo() {
    const int toGoal = field::YardsToGoal(m_state[gs::kBallSpot], Offense());
    if (toGoal < 10) m_state[gs::kToGo] = toGoal;
}
