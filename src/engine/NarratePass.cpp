// A passing snap played in full: the outcome, the clock, the narration, the ball, the downs, the
// scores and the game statistics.
#include "engine/Field.h"
#include "engine/PassResult.h"
#include "engine/Scoreboard.h"

namespace {

// Personal fouls show as an incomplete pass, count as one and are enforced afterwards.
bool IsPersonalFoul(int code) { return code == 15 || code == 16 || code == 18 || code == 19; }

void Longest(std::int32_t& longest, int value, bool first) {
    if (first || value > longest) longest = value;
}

}  // namespace

void CScoreboardDlg::NarratePass() {
    GameState& st = m_state;
    ResolvePass();
    const int o = Offense(), d = Defense();
    auto off = [&](int slot) { return st[gs::kOffenseOnField + slot]; };
    auto def = [&](int slot) { return st[gs::kDefenseOnField + slot]; };
    const bool completed = st[pr::kCompleted] == 1;
    const int length = st[pr::kLength];
    const bool touchdown = st[pr::kTouchdown] == 1;
    const bool fumble = st[pr::kFumble] == 1;
    const bool defenseRecovered = st[pr::kDefenseRecovered] == 1;
    const int fumbleReturn = st[pr::kFumbleReturn];
    const bool intercepted = st[pr::kInterception] == 1;
    const bool scramble = st[pr::kScramble] == 1;
    const int scrambleYards = st[pr::kScrambleYards];
    const bool sack = st[pr::kSack] == 1;
    const bool safety = st[pr::kSafety] == 1;
    const int code = st[pr::kPenalty];
    const int qb = off(0);

    // An offensive touchdown always reaches the line to gain, even on fourth down.
    const bool fourthDownFailure = st[gs::kDown] == 4 && !defenseRecovered && !touchdown &&
                                   (length + fumbleReturn < st[gs::kToGo] ||
                                    (scramble && scrambleYards + fumbleReturn < st[gs::kToGo]));
    int seconds;
    if ((!completed && !scramble && !sack) || touchdown || defenseRecovered || code > 0 || safety || intercepted ||
        fourthDownFailure) {
        seconds = intercepted || scramble ? Draw(7, 11) : Draw(5, 9);
    } else if (st[pr::kOutOfBounds] == 1) {
        seconds = OutOfBoundsStopsClock() ? Draw(6, 10) : Draw(22, 47);
    } else {
        seconds = Draw(25, 50);
    }
    RunClock(seconds);
    m_playText.Clear();

    int gain = 0;
    bool foul = false;
    if (code > 0 && !IsPersonalFoul(code)) {
        EnforcePenalty(st[pr::kPenaltySide], code);
        if (st[gs::kDown] != 5) return;
        foul = true;  // the foul cost the fourth down: the ball goes over below
    }

    // The play lines; each goes to the play text without the situation prefix.
    auto playLine = [&] { return std::string_view(m_line).substr(std::min<std::size_t>(21, m_line.size())); };
    if (sack) {
        gain = fumbleReturn - st[pr::kSackYards];
        m_line += PlayerTag(o, qb) + " sacked by " + PlayerTag(d, def(st[pr::kSacker]));
        if (st[pr::kSharedSack] == 1) m_line += " and " + PlayerTag(d, def(st[pr::kSecondSacker]));
        m_line += " for a loss of " + YardsText(st[pr::kSackYards]) + (safety ? " and a safety.\r\n" : ".\r\n");
        m_playText.Append(playLine());
        WriteLogLine();
    } else if (scramble) {
        gain = scrambleYards + fumbleReturn;
        const int r = Draw(0, 99);
        m_line += PlayerTag(o, qb) + (scrambleYards < 0 || r >= 50 ? " ran a draw for " : " scrambled for ") +
                  YardsText(scrambleYards);
        if (safety) m_line += " and a safety";
        if (touchdown) m_line += " and a touchdown";
        if (!safety && !touchdown) m_line += ".";
        m_playText.Append(playLine());
        m_playText.Append("\r\n");
        if (!touchdown) {
            const std::string tackle = TackleText(d, def(st[pr::kCover]), st[pr::kAssist] == 1, def(st[pr::kSecondDefender]));
            m_line += " Tackled by " + tackle;
            m_playText.Append("Tackled by " + tackle);
        }
        m_line += ".\r\n";
        m_playText.Append(".\r\n");
        WriteLogLine();
    } else if (!completed && !intercepted && !foul) {
        const int receiver = off(st[pr::kReceiver]);
        m_line += PlayerTag(o, qb) + " pass fell incomplete, intended for " + std::to_string(Line(receiver)[gl::kUniform]) +
                  " " + m_lastNames[static_cast<std::size_t>(receiver)] + ".\r\n";
        m_playText.Append(playLine());
        WriteLogLine();
    } else if (intercepted) {
        m_line += PlayerTag(o, qb) + " pass was intercepted by " + PlayerTag(d, def(st[pr::kInterceptor]));
        m_line += st[pr::kTouchback] == 1 ? std::string(" in the end zone. Touchback")
                                           : " at the " + FormatFieldPosition(st[pr::kActionSpot]);
        m_line += ".\r\n";
        m_playText.Append(playLine());
        WriteLogLine();
        if (st[pr::kTouchback] == 0) {
            m_line = "The interception was returned " + YardsText(st[pr::kInterceptionReturn]);
            m_line += st[pr::kInterceptionTouchdown] == 1
                          ? std::string(" for a touchdown!\r\n")
                          : ". Tackled by " + PlayerTag(o, off(st[pr::kInterceptionTackler])) + ".\r\n";
            m_playText.Append(m_line);
            WriteLogLine();
        }
        // Holding on the return is a foul of the intercepting side during a change of possession,
        // enforced like a foul of the receiving team on a kick, from where it was called.
        if (st[pr::kReturnFoul] == pr::kReturnHolding) {
            st[gs::kBallSpot] = st[pr::kReturnFoulSpot];
            EnforcePenalty(st[pr::kPenaltySide], pr::kReturnHolding);
        }
    } else if (completed && !foul) {
        gain = length;
        const int receiver = off(st[pr::kReceiver]);
        m_line += PlayerTag(o, qb) + " pass completed to " + std::to_string(Line(receiver)[gl::kUniform]) + " " +
                  m_lastNames[static_cast<std::size_t>(receiver)] + " for " + YardsText(length);
        m_playText.Append(playLine());
        if (touchdown) {
            m_line += " and a touchdown!\r\n";
            m_playText.Append(" and a touchdown!\r\n");
        } else {
            if (st[pr::kOutOfBounds] == 1) m_line += " (OOB)";
            m_playText.Append(".\r\n");
            const std::string tackle = TackleText(d, def(st[pr::kCover]), st[pr::kAssist] == 1, def(st[pr::kSecondDefender]));
            m_line += ". Tackled by " + tackle + ".\r\n";
            m_playText.Append("Tackled by " + tackle + ".\r\n");
        }
        WriteLogLine();
    }
    const int recovering = defenseRecovered ? d : o;
    const int recoverer = st[(recovering == o ? gs::kOffenseOnField : gs::kDefenseOnField) + st[pr::kRecoverer]];
    if (fumble) {
        if (!scramble && !sack) gain = defenseRecovered ? 0 : length + fumbleReturn;
        m_line = "Ball was fumbled and recovered by " + PlayerTag(recovering, recoverer) + " for " + YardsText(fumbleReturn);
        m_line += st[pr::kFumbleTouchdown] == 1 ? std::string(" and a touchdown!")
                                                 : " to the " + FormatFieldPosition(st[gs::kBallSpot]) + ".";
        m_line += "\r\n";
        m_playText.Append(m_line);
        WriteLogLine();
    }

    // Team statistics.
    if (scramble) {
        st.TeamStat(o, ts18::kRushes) += 1;
        st.TeamStat(o, ts18::kRushYds) += scrambleYards;
    }
    if (st[gs::kDown] == 3 && !foul) {
        st.TeamStat(o, ts18::kThirdAtt) += 1;
        if (gain >= st[gs::kToGo] && !defenseRecovered) st.TeamStat(o, ts18::kThirdConv) += 1;
    }
    if (touchdown) st.TeamStat(o, ts18::kTouchdowns) += 1;
    if (fumble) {
        st.TeamStat(o, ts18::kFumbles) += 1;
        if (defenseRecovered) {
            st.TeamStat(o, ts18::kFumblesLost) += 1;
            if (st[pr::kFumbleTouchdown] == 1) st.TeamStat(d, ts18::kTouchdowns) += 1;
        } else if (st[pr::kFumbleTouchdown] == 1) {
            st.TeamStat(o, ts18::kTouchdowns) += 1;
        }
    }
    if (sack) {
        st.TeamStat(o, ts18::kSacked) += 1;
        st.TeamStat(o, ts18::kSackYds) += st[pr::kSackYards];
    }
    if (!scramble && !sack && !foul) {
        st.TeamStat(o, ts18::kPassAtt) += 1;
        if (completed) {
            st.TeamStat(o, ts18::kPassComp) += 1;
            st.TeamStat(o, ts18::kPassYds) += length;
        }
        if (intercepted) st.TeamStat(o, ts18::kIntsThrown) += 1;
    }

    // The players' game lines.
    GamePlayerLine& q = Line(qb);
    if (scramble) {
        const bool first = q[gl::kRushes] == 0;
        q[gl::kRushes] += 1;
        q[gl::kRushYds] += scrambleYards;
        Longest(q[gl::kLongRun], scrambleYards, first);
        if (touchdown) q[gl::kRushTd] += 1;
        if (fumble) q[gl::kFumbles] += 1;
    }
    if (sack) {
        q[gl::kSacked] += 1;
        q[gl::kSackYds] += st[pr::kSackYards];
        if (fumble) q[gl::kFumbles] += 1;
        if (st[pr::kSharedSack] == 1) {
            Line(def(st[pr::kSacker]))[gl::kSacksTimes10] += 5;
            Line(def(st[pr::kSecondSacker]))[gl::kSacksTimes10] += 5;
        } else {
            Line(def(st[pr::kSacker]))[gl::kSacksTimes10] += 10;
        }
    }
    if (!scramble && !sack && !foul) {
        q[gl::kPassAtt] += 1;
        if (completed) {
            GamePlayerLine& r = Line(off(st[pr::kReceiver]));
            const bool firstPass = q[gl::kPassComp] == 0, firstCatch = r[gl::kRec] == 0;
            q[gl::kPassComp] += 1;
            q[gl::kPassYds] += length;
            r[gl::kRec] += 1;
            r[gl::kRecYds] += length;
            Longest(q[gl::kLongPass], length, firstPass);
            Longest(r[gl::kLongRec], length, firstCatch);
            if (touchdown) {
                q[gl::kPassTd] += 1;
                r[gl::kRecTd] += 1;
            }
            if (fumble) r[gl::kFumbles] += 1;
        }
        if (intercepted) q[gl::kIntsThrown] += 1;
    }
    if (fumble) {
        Line(recoverer)[gl::kFumRec] += 1;
        if (st[pr::kFumbleTouchdown] == 1) {
            Line(recoverer)[gl::kOtherTd] += 1;
        } else if (fumbleReturn != 0) {
            const int losing = 1 - recovering;
            Line(st[(losing == o ? gs::kOffenseOnField : gs::kDefenseOnField) + st[pr::kFumbleTackler]])[gl::kTackles] += 1;
        }
        if (defenseRecovered) st[gs::kSeparator] = 2;
    }
    if (!fumble && !sack && !touchdown && !intercepted && code == 0 && (completed || scramble)) {
        Line(def(st[pr::kCover]))[gl::kTackles] += 1;
        if (st[pr::kAssist] == 1) Line(def(st[pr::kSecondDefender]))[gl::kAssists] += 1;
    }
    if (intercepted) {
        GamePlayerLine& i = Line(def(st[pr::kInterceptor]));
        i[gl::kDefInts] += 1;
        if (st[pr::kInterceptionTouchdown] == 1) i[gl::kIntTd] += 1;
        else Line(off(st[pr::kInterceptionTackler]))[gl::kTackles] += 1;
    }

    // Down and distance.
    if (gain < st[gs::kToGo] && !defenseRecovered && !intercepted && !touchdown) {
        st[gs::kToGo] -= gain;
        if (!foul) st[gs::kDown] += 1;
    } else {
        st[gs::kDown] = 1;
        st[gs::kToGo] = 10;
        if (!defenseRecovered && !intercepted) {
            st.TeamStat(o, ts18::kFirstDowns) += 1;
            st[gs::kSeparator] = 1;
        } else {
            st[gs::kPossession] = 1 - st[gs::kPossession];
            st[gs::kSeparator] = 2;
        }
        SetGoalToGo();
    }

    if (IsPersonalFoul(code)) EnforcePenalty(st[pr::kPenaltySide], code);

    if (st[gs::kDown] == 5 && !defenseRecovered && !intercepted && !safety) {
        TurnOverOnDowns();
    }

    // Scoring lines and points.
    const int now = Offense();
    auto scoringLine = [&](const std::string& text) {
        WriteBoxLine(FormatScoreTime() + m_abbreviation[static_cast<std::size_t>(now)] + " - " + text);
        m_line.clear();
    };
    if (touchdown && !scramble) {
        scoringLine(FullName(off(st[pr::kReceiver])) + " " + std::to_string(length) + " pass from " + FullName(qb) + ".\r\n");
    } else if (touchdown) {
        scoringLine(FullName(qb) + " " + std::to_string(scrambleYards) + " run.\r\n");
    }
    if (st[pr::kFumbleTouchdown] == 1) scoringLine(FullName(recoverer) + " " + std::to_string(fumbleReturn) + " fumble return.\r\n");
    if (st[pr::kInterceptionTouchdown] == 1)
        scoringLine(FullName(def(st[pr::kInterceptor])) + " " + std::to_string(st[pr::kInterceptionReturn]) +
                    " interception return.\r\n");
    if (touchdown || st[pr::kFumbleTouchdown] == 1 || st[pr::kInterceptionTouchdown] == 1) {
        ScoreTouchdownOrSafety(now, 6);
        RunTryAfterTouchdown();
    }
    if (safety) {
        const std::string who = sack ? FullName(def(st[pr::kSacker])) + " sacked quarterback in end zone.\r\n"
                                     : FullName(def(st[pr::kCover])) + " tackled ball carrier in end zone.\r\n";
        WriteBoxLine(FormatScoreTime() + m_abbreviation[static_cast<std::size_t>(d)] + " - Safety: " + who);
        m_line.clear();
        ScoreTouchdownOrSafety(d, 2);
        SetUpSafetyKick();
    }
}
