// A passing snap played in full: the outcome, the clock, the narration, the ball, the downs, the
// scores and the game statistics.
#include "engine/Field.h"
#include "engine/PassResult.h"
#include "engine/Scoreboard.h"

namespace {

// Personal fouls show as an incomplete pass, count as one and are enforced afterwards.
bool IsPersonalFoul(int code) {
    // Any other positive foul code is enforced in NarratePass before the play is narrated, and the
    // snap can end there.
    return code == 15 || code == 16 || code == 18 || code == 19;
}

// The first flag makes the first value the record even when it is lower than the stored one. For
// example, a first scramble of -3 replaces the initial 0 with -3; after that, only larger values
// replace it.
void Longest(std::int32_t& longest, int value, bool first) {
    if (first || value > longest) longest = value;
}

// The line index of the player in a slot of the offence's or the defence's lineup.
int OffenseAt(const GameState& st, int slot) {
    // The slot is an offset from the lineup's base entry in the game state, and the value read
    // there is the line index that Line() and the name helpers take.
    return st[gs::kOffenseOnField + slot];
}
int DefenseAt(const GameState& st, int slot) {
    return st[gs::kDefenseOnField + slot];
}

// A play line as the play text shows it: without the situation prefix.
std::string_view WithoutSituation(const std::string& line) {
    // The min keeps substr's position within the string, so a line shorter than the prefix gives
    // an empty view instead of throwing std::out_of_range.
    return std::string_view(line).substr(std::min<std::size_t>(21, line.size()));
}

}  // namespace

// The outcome of the snap as the resolver left it, read once before the narration.
struct CScoreboardDlg::PassOutcome {
    // The snap sides are kept because Offense() reads the possession as it stands, and
    // MovePassDownAndDistance flips it after a defensive recovery or an interception.
    int o = 0, d = 0;  // the sides at the snap
    bool completed = false;
    int length = 0;
    bool touchdown = false, fumble = false, defenseRecovered = false;
    int fumbleReturn = 0;
    bool intercepted = false, scramble = false;
    int scrambleYards = 0;
    bool sack = false, safety = false;
    int code = 0;  // the foul on the snap
    int qb = 0;    // line index of the quarterback
};

// Steps run in this order. The clock and the statistics read the down and the distance at the
// snap, so they run before MovePassDownAndDistance changes them. The scoring runs last, so the try
// or the safety kick follows the final possession.
void CScoreboardDlg::NarratePass() {
    GameState& st = m_state;
    ResolvePass();
    // The outcome is copied once here, so later writes to the game state, such as a penalty
    // enforcement, do not change what the narration and the statistics see.
    const PassOutcome s = ReadPassOutcome();
    RunClockAfterPass(s);
    m_playText.Clear();

    int gain = 0;
    bool foul = false;
    if (s.code > 0 && !IsPersonalFoul(s.code)) {
        // If the enforcement leaves any down other than 5, the snap ends here with nothing
        // narrated or counted. A down of 5 means the foul used up fourth down, so the play
        // continues with foul set.
        EnforcePenalty(st[pr::kPenaltySide], s.code);
        if (st[gs::kDown] != 5) return;
        foul = true;  // the foul cost the fourth down: the ball goes over below
    }

    // The play lines; each goes to the play text without the situation prefix.
    if (s.sack) {
        // A sack gives a negative gain; with foul set, a sack or a scramble is still narrated,
        // while an incompletion or a completion is not.
        gain = NarrateSack(s);
    } else if (s.scramble) {
        gain = NarrateScramble(s);
    } else if (!s.completed && !s.intercepted && !foul) {
        NarrateIncompletion(s);
    } else if (s.intercepted) {
        NarrateInterception(s);
    } else if (s.completed && !foul) {
        gain = NarrateCompletion(s);
    }
    // The recovering side picks which lineup the recoverer slot indexes. Both values are computed
    // on every snap but only matter after a fumble, for the defence lines and a fumble-return
    // score.
    const int recovering = s.defenseRecovered ? s.d : s.o;
    const int recoverer =
        st[(recovering == s.o ? gs::kOffenseOnField : gs::kDefenseOnField) + st[pr::kRecoverer]];
    if (s.fumble) gain = NarratePassFumble(s, gain, recovering, recoverer);

    CountPassTeamStatistics(s, gain, foul);
    CountQuarterbackPlay(s, foul);
    CountPassDefenseLines(s, recovering, recoverer);
    MovePassDownAndDistance(s, gain, foul);

    // Personal fouls are enforced only after the statistics and the downs, so the incomplete pass
    // has already counted as an attempt and advanced the down.
    if (IsPersonalFoul(s.code)) EnforcePenalty(st[pr::kPenaltySide], s.code);

    // A down of 5 means fourth down failed. The ball is not turned over here when the defence
    // already has it from a recovery or an interception, or after a safety, which is followed by a
    // kick instead.
    if (st[gs::kDown] == 5 && !s.defenseRecovered && !s.intercepted && !s.safety) {
        TurnOverOnDowns();
    }

    ScorePassPlay(s, recoverer);
}

CScoreboardDlg::PassOutcome CScoreboardDlg::ReadPassOutcome() const {
    const GameState& st = m_state;
    PassOutcome s;
    s.o = Offense();
    s.d = Defense();
    // Each flag is true only when the stored value is exactly 1.
    s.completed = st[pr::kCompleted] == 1;
    s.length = st[pr::kLength];
    s.touchdown = st[pr::kTouchdown] == 1;
    s.fumble = st[pr::kFumble] == 1;
    s.defenseRecovered = st[pr::kDefenseRecovered] == 1;
    s.fumbleReturn = st[pr::kFumbleReturn];
    s.intercepted = st[pr::kInterception] == 1;
    s.scramble = st[pr::kScramble] == 1;
    s.scrambleYards = st[pr::kScrambleYards];
    s.sack = st[pr::kSack] == 1;
    s.safety = st[pr::kSafety] == 1;
    s.code = st[pr::kPenalty];
    // Offence lineup slot 0 is taken as the quarterback for every line and statistic of the pass.
    s.qb = OffenseAt(st, 0);
    return s;
}

void CScoreboardDlg::RunClockAfterPass(const PassOutcome& s) {
    const GameState& st = m_state;
    // An offensive touchdown always reaches the line to gain, even on fourth down.
    const bool fourthDownFailure = st[gs::kDown] == 4 && !s.defenseRecovered && !s.touchdown &&
                                   (s.length + s.fumbleReturn < st[gs::kToGo] ||
                                    (s.scramble && s.scrambleYards + s.fumbleReturn < st[gs::kToGo]));
    int seconds;
    if ((!s.completed && !s.scramble && !s.sack) || s.touchdown || s.defenseRecovered || s.code > 0 ||
        s.safety || s.intercepted || fourthDownFailure) {
        // Every stopped-clock case draws a short run-off. Interceptions and scrambles draw from a
        // slightly later range, 7 to 11 seconds, than the rest, which draw 5 to 9. Example: fourth
        // and 5 with a 3-yard completion and no fumble is a fourth-down failure, so it draws 5 to
        // 9.
        seconds = s.intercepted || s.scramble ? Draw(7, 11) : Draw(5, 9);
    } else if (st[pr::kOutOfBounds] == 1) {
        // Out of bounds gives a short run-off only when OutOfBoundsStopsClock says so; otherwise
        // the clock keeps most of a normal play.
        seconds = OutOfBoundsStopsClock() ? Draw(6, 10) : Draw(22, 47);
    } else {
        seconds = Draw(25, 50);
    }
    RunClock(seconds);
}

int CScoreboardDlg::NarrateSack(const PassOutcome& s) {
    const GameState& st = m_state;
    // The gain counts the fumble return against the sack. Example: a 7-yard sack with no return
    // gives -7; with a 3-yard return it gives -4.
    const int gain = s.fumbleReturn - st[pr::kSackYards];
    AppendPlayerTag(m_line, s.o, s.qb);
    m_line += " sacked by ";
    AppendPlayerTag(m_line, s.d, DefenseAt(st, st[pr::kSacker]));
    if (st[pr::kSharedSack] == 1) {
        m_line += " and ";
        AppendPlayerTag(m_line, s.d, DefenseAt(st, st[pr::kSecondSacker]));
    }
    m_line += " for a loss of ";
    AppendYards(m_line, st[pr::kSackYards]);
    m_line += s.safety ? " and a safety.\r\n" : ".\r\n";
    m_playText.Append(WithoutSituation(m_line));
    WriteLogLine();
    return gain;
}

// A scramble or a quarterback draw (the draw only picks the words).
int CScoreboardDlg::NarrateScramble(const PassOutcome& s) {
    const GameState& st = m_state;
    const int gain = s.scrambleYards + s.fumbleReturn;
    const int r = Draw(0, 99);
    AppendPlayerTag(m_line, s.o, s.qb);
    // A negative scramble is always worded as a draw. Otherwise an r of 50 or more picks the draw
    // wording, and the yards counted are the same either way.
    m_line += s.scrambleYards < 0 || r >= 50 ? " ran a draw for " : " scrambled for ";
    AppendYards(m_line, s.scrambleYards);
    if (s.safety) m_line += " and a safety";
    if (s.touchdown) m_line += " and a touchdown";
    if (!s.safety && !s.touchdown) m_line += ".";
    m_playText.Append(WithoutSituation(m_line));
    m_playText.Append("\r\n");
    if (!s.touchdown) {
        m_line += ' ';
        // Only the text from this offset on goes to the play text, so its second line begins with
        // "Tackled by" and not with the rest of the log line.
        const std::size_t tackle = m_line.size();  // the play text's second line starts here
        m_line += "Tackled by ";
        AppendTackle(m_line, s.d, DefenseAt(st, st[pr::kCover]), st[pr::kAssist] == 1,
                     DefenseAt(st, st[pr::kSecondDefender]));
        m_playText.Append(std::string_view(m_line).substr(tackle));
    }
    m_line += ".\r\n";
    m_playText.Append(".\r\n");
    WriteLogLine();
    return gain;
}

void CScoreboardDlg::NarrateIncompletion(const PassOutcome& s) {
    // The receiver slot indexes the offence's lineup.
    const int receiver = OffenseAt(m_state, m_state[pr::kReceiver]);
    AppendPlayerTag(m_line, s.o, s.qb);
    m_line += " pass fell incomplete, intended for ";
    AppendUniformName(m_line, receiver);
    m_line += ".\r\n";
    m_playText.Append(WithoutSituation(m_line));
    WriteLogLine();
}

void CScoreboardDlg::NarrateInterception(const PassOutcome& s) {
    GameState& st = m_state;
    AppendPlayerTag(m_line, s.o, s.qb);
    m_line += " pass was intercepted by ";
    AppendPlayerTag(m_line, s.d, DefenseAt(st, st[pr::kInterceptor]));
    // On a touchback no return line is written; otherwise the second log line replaces m_line
    // outright, so it carries no situation prefix and is appended to the play text whole.
    if (st[pr::kTouchback] == 1) {
        m_line += " in the end zone. Touchback";
    } else {
        m_line += " at the ";
        AppendFieldPosition(m_line, st[pr::kActionSpot]);
    }
    m_line += ".\r\n";
    m_playText.Append(WithoutSituation(m_line));
    WriteLogLine();
    if (st[pr::kTouchback] == 0) {
        m_line = "The interception was returned " + YardsText(st[pr::kInterceptionReturn]);
        m_line +=
            st[pr::kInterceptionTouchdown] == 1
                ? std::string(" for a touchdown!\r\n")
                : ". Tackled by " + PlayerTag(s.o, OffenseAt(st, st[pr::kInterceptionTackler])) + ".\r\n";
        m_playText.Append(m_line);
        WriteLogLine();
    }
    // Holding on the return is a foul of the intercepting side during a change of possession,
    // enforced like a foul of the receiving team on a kick, from where it was called.
    if (st[pr::kReturnFoul] == pr::kReturnHolding) {
        // The ball spot is set to the foul spot before EnforcePenalty runs, so the enforcement
        // begins from where the holding was called.
        st[gs::kBallSpot] = st[pr::kReturnFoulSpot];
        EnforcePenalty(st[pr::kPenaltySide], pr::kReturnHolding);
    }
}

int CScoreboardDlg::NarrateCompletion(const PassOutcome& s) {
    const GameState& st = m_state;
    const int gain = s.length;
    const int receiver = OffenseAt(st, st[pr::kReceiver]);
    AppendPlayerTag(m_line, s.o, s.qb);
    m_line += " pass completed to ";
    AppendUniformName(m_line, receiver);
    m_line += " for ";
    AppendYards(m_line, s.length);
    m_playText.Append(WithoutSituation(m_line));
    if (s.touchdown) {
        m_line += " and a touchdown!\r\n";
        m_playText.Append(" and a touchdown!\r\n");
    } else {
        // The out-of-bounds tag goes only into the log line; the play text's first line ends with
        // a plain period.
        if (st[pr::kOutOfBounds] == 1) m_line += " (OOB)";
        m_playText.Append(".\r\n");
        m_line += ". ";
        const std::size_t tackle = m_line.size();  // the play text's second line starts here
        m_line += "Tackled by ";
        AppendTackle(m_line, s.d, DefenseAt(st, st[pr::kCover]), st[pr::kAssist] == 1,
                     DefenseAt(st, st[pr::kSecondDefender]));
        m_line += ".\r\n";
        m_playText.Append(std::string_view(m_line).substr(tackle));
    }
    WriteLogLine();
    return gain;
}

// The fumble line; returns the gain as the fumble leaves it.
int CScoreboardDlg::NarratePassFumble(const PassOutcome& s, int gain, int recovering, int recoverer) {
    const GameState& st = m_state;
    // For a pass, the gain is recomputed. A defensive recovery leaves 0 for the downs; an own
    // recovery adds the return to the catch, so a 12-yard catch with a 2-yard return gives 14. For
    // sacks and scrambles, the return was already added, so their gain is kept.
    if (!s.scramble && !s.sack) gain = s.defenseRecovered ? 0 : s.length + s.fumbleReturn;
    m_line = "Ball was fumbled and recovered by " + PlayerTag(recovering, recoverer) + " for " +
             YardsText(s.fumbleReturn);
    m_line += st[pr::kFumbleTouchdown] == 1 ? std::string(" and a touchdown!")
                                            : " to the " + FormatFieldPosition(st[gs::kBallSpot]) + ".";
    m_line += "\r\n";
    m_playText.Append(m_line);
    WriteLogLine();
    return gain;
}

void CScoreboardDlg::CountPassTeamStatistics(const PassOutcome& s, int gain, bool foul) {
    GameState& st = m_state;
    const int o = s.o, d = s.d;
    if (s.scramble) {
        st.TeamStat(o, ts18::kRushes) += 1;
        st.TeamStat(o, ts18::kRushYds) += s.scrambleYards;
    }
    // Third-down attempts are not counted when a foul cost the fourth down. A conversion needs the
    // gain to reach the distance at the snap with no defensive recovery, which is why this runs
    // before the distance moves.
    if (st[gs::kDown] == 3 && !foul) {
        st.TeamStat(o, ts18::kThirdAtt) += 1;
        if (gain >= st[gs::kToGo] && !s.defenseRecovered) st.TeamStat(o, ts18::kThirdConv) += 1;
    }
    if (s.touchdown) st.TeamStat(o, ts18::kTouchdowns) += 1;
    if (s.fumble) {
        st.TeamStat(o, ts18::kFumbles) += 1;
        if (s.defenseRecovered) {
            st.TeamStat(o, ts18::kFumblesLost) += 1;
            // A fumble returned for a score credits the touchdown to whichever side recovered.
            if (st[pr::kFumbleTouchdown] == 1) st.TeamStat(d, ts18::kTouchdowns) += 1;
        } else if (st[pr::kFumbleTouchdown] == 1) {
            st.TeamStat(o, ts18::kTouchdowns) += 1;
        }
    }
    if (s.sack) {
        st.TeamStat(o, ts18::kSacked) += 1;
        st.TeamStat(o, ts18::kSackYds) += st[pr::kSackYards];
    }
    // Scrambles count as rushes and sacks as sacked passes, so neither adds a pass attempt.
    if (!s.scramble && !s.sack && !foul) {
        st.TeamStat(o, ts18::kPassAtt) += 1;
        if (s.completed) {
            st.TeamStat(o, ts18::kPassComp) += 1;
            st.TeamStat(o, ts18::kPassYds) += s.length;
        }
        if (s.intercepted) st.TeamStat(o, ts18::kIntsThrown) += 1;
    }
}

// The game lines of the quarterback, the receiver and the sackers.
void CScoreboardDlg::CountQuarterbackPlay(const PassOutcome& s, bool foul) {
    const GameState& st = m_state;
    GamePlayerLine& q = Line(s.qb);
    if (s.scramble) {
        // These first flags are read before the counts grow, so Longest sees whether this is the
        // first rush or the first catch.
        const bool first = q[gl::kRushes] == 0;
        q[gl::kRushes] += 1;
        q[gl::kRushYds] += s.scrambleYards;
        Longest(q[gl::kLongRun], s.scrambleYards, first);
        if (s.touchdown) q[gl::kRushTd] += 1;
        if (s.fumble) q[gl::kFumbles] += 1;
    }
    if (s.sack) {
        q[gl::kSacked] += 1;
        q[gl::kSackYds] += st[pr::kSackYards];
        if (s.fumble) q[gl::kFumbles] += 1;
        if (st[pr::kSharedSack] == 1) {
            // A shared sack gives each sacker 5 and a solo sack gives 10, so each sharer gets half
            // a solo sack's credit.
            Line(DefenseAt(st, st[pr::kSacker]))[gl::kSacksTimes10] += 5;
            Line(DefenseAt(st, st[pr::kSecondSacker]))[gl::kSacksTimes10] += 5;
        } else {
            Line(DefenseAt(st, st[pr::kSacker]))[gl::kSacksTimes10] += 10;
        }
    }
    if (!s.scramble && !s.sack && !foul) {
        q[gl::kPassAtt] += 1;
        if (s.completed) {
            GamePlayerLine& r = Line(OffenseAt(st, st[pr::kReceiver]));
            // The longest pass is keyed on completions, not attempts, so the first completion sets
            // it even after earlier incompletions.
            const bool firstPass = q[gl::kPassComp] == 0, firstCatch = r[gl::kRec] == 0;
            q[gl::kPassComp] += 1;
            q[gl::kPassYds] += s.length;
            r[gl::kRec] += 1;
            r[gl::kRecYds] += s.length;
            Longest(q[gl::kLongPass], s.length, firstPass);
            Longest(r[gl::kLongRec], s.length, firstCatch);
            if (s.touchdown) {
                q[gl::kPassTd] += 1;
                r[gl::kRecTd] += 1;
            }
            if (s.fumble) r[gl::kFumbles] += 1;
        }
        if (s.intercepted) q[gl::kIntsThrown] += 1;
    }
}

// The game lines of the fumble's recovery and return, the tackle and the interception.
void CScoreboardDlg::CountPassDefenseLines(const PassOutcome& s, int recovering, int recoverer) {
    GameState& st = m_state;
    if (s.fumble) {
        Line(recoverer)[gl::kFumRec] += 1;
        if (st[pr::kFumbleTouchdown] == 1) {
            Line(recoverer)[gl::kOtherTd] += 1;
        } else if (s.fumbleReturn != 0) {
            // The return is stopped by the side that lost the ball, 1 minus the recovering side.
            // No tackle is credited when the return is 0 yards or ends in a score.
            const int losing = 1 - recovering;
            Line(st[(losing == s.o ? gs::kOffenseOnField : gs::kDefenseOnField) +
                    st[pr::kFumbleTackler]])[gl::kTackles] += 1;
        }
        if (s.defenseRecovered) st[gs::kSeparator] = 2;
    }
    // The tackle on a completion or a scramble is credited only when no foul code at all was
    // recorded, so personal fouls skip it too.
    if (!s.fumble && !s.sack && !s.touchdown && !s.intercepted && s.code == 0 &&
        (s.completed || s.scramble)) {
        Line(DefenseAt(st, st[pr::kCover]))[gl::kTackles] += 1;
        if (st[pr::kAssist] == 1) Line(DefenseAt(st, st[pr::kSecondDefender]))[gl::kAssists] += 1;
    }
    if (s.intercepted) {
        GamePlayerLine& i = Line(DefenseAt(st, st[pr::kInterceptor]));
        i[gl::kDefInts] += 1;
        if (st[pr::kInterceptionTouchdown] == 1)
            i[gl::kIntTd] += 1;
        else
            Line(OffenseAt(st, st[pr::kInterceptionTackler]))[gl::kTackles] += 1;
    }
}

void CScoreboardDlg::MovePassDownAndDistance(const PassOutcome& s, int gain, bool foul) {
    GameState& st = m_state;
    if (gain < st[gs::kToGo] && !s.defenseRecovered && !s.intercepted && !s.touchdown) {
        // Short of the line to gain, the distance shrinks by the gain. Example: 10 to go with a
        // 4-yard gain leaves 6 to go on the next down. With a foul, the enforcement has already
        // set the down to 5, so it is not advanced again.
        st[gs::kToGo] -= gain;
        if (!foul) st[gs::kDown] += 1;
    } else {
        st[gs::kDown] = 1;
        st[gs::kToGo] = 10;
        if (!s.defenseRecovered && !s.intercepted) {
            st.TeamStat(s.o, ts18::kFirstDowns) += 1;
            st[gs::kSeparator] = 1;
        } else {
            // Possession is stored as 0 or 1, so 1 minus it hands the ball to the other side.
            st[gs::kPossession] = 1 - st[gs::kPossession];
            st[gs::kSeparator] = 2;
        }
        // After a new first down the distance is cut to the yards left to the goal when fewer than
        // 10 remain. Example: a ball 7 yards out gives 7 to go.
        SetGoalToGo();
    }
}

// The scoring lines and points of a touchdown (with its try) or a safety.
void CScoreboardDlg::ScorePassPlay(const PassOutcome& s, int recoverer) {
    const GameState& st = m_state;
    // Offense() is read after the downs have moved, so after a defensive recovery or an
    // interception it is the defence at the snap. That is why a return score is credited to the
    // side that made it.
    const int now = Offense();
    auto scoringLine = [&](const std::string& text) {
        WriteBoxLine(FormatScoreTime() + m_abbreviation[static_cast<std::size_t>(now)] + " - " + text);
        // m_line is cleared after each box line, so no scoring text is carried into the next log
        // line.
        m_line.clear();
    };
    if (s.touchdown && !s.scramble) {
        scoringLine(FullName(OffenseAt(st, st[pr::kReceiver])) + " " + std::to_string(s.length) +
                    " pass from " + FullName(s.qb) + ".\r\n");
    } else if (s.touchdown) {
        scoringLine(FullName(s.qb) + " " + std::to_string(s.scrambleYards) + " run.\r\n");
    }
    if (st[pr::kFumbleTouchdown] == 1)
        scoringLine(FullName(recoverer) + " " + std::to_string(s.fumbleReturn) + " fumble return.\r\n");
    if (st[pr::kInterceptionTouchdown] == 1)
        scoringLine(FullName(DefenseAt(st, st[pr::kInterceptor])) + " " +
                    std::to_string(st[pr::kInterceptionReturn]) + " interception return.\r\n");
    if (s.touchdown || st[pr::kFumbleTouchdown] == 1 || st[pr::kInterceptionTouchdown] == 1) {
        // Touchdown points go to the side holding the ball after the play, and the try follows at
        // once.
        ScoreTouchdownOrSafety(now, 6);
        RunTryAfterTouchdown();
    }
    if (s.safety) {
        const std::string who =
            s.sack ? FullName(DefenseAt(st, st[pr::kSacker])) + " sacked quarterback in end zone.\r\n"
                   : FullName(DefenseAt(st, st[pr::kCover])) + " tackled ball carrier in end zone.\r\n";
        WriteBoxLine(FormatScoreTime() + m_abbreviation[static_cast<std::size_t>(s.d)] + " - Safety: " + who);
        m_line.clear();
        ScoreTouchdownOrSafety(s.d, 2);
        // After the safety, the kick is set up instead of a turnover on downs, which the down-5
        // check in NarratePass skips when a safety occurs.
        SetUpSafetyKick();
    }
}
