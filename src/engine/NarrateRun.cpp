// A running snap played in full: the outcome, the clock, the narration, the ball, the downs, the
// scores and the game statistics.
#include "engine/Field.h"
#include "engine/RunResult.h"
#include "engine/Scoreboard.h"

namespace {

constexpr std::string_view kRunPhrases[] = {
    "around left end for ", "off left tackle for ", "off left guard for ", "up the middle for ",
    "off right guard for ", "off right tackle for ", "around right end for ", "and dropped to one knee for ",
};

}  // namespace

void CScoreboardDlg::ScoreTouchdownOrSafety(int side, int points) {
    m_state.Score(side) += points;
    m_state.PeriodPoints(side, m_state[gs::kPeriod]) += points;
}

void CScoreboardDlg::NarrateRun() {
    GameState& st = m_state;
    ResolveRun();
    const int o = Offense(), d = Defense();
    const int yards = st[rr::kYards];
    const bool touchdown = st[rr::kTouchdown] == 1;
    const bool fumble = st[rr::kFumble] == 1;
    const bool lost = st[rr::kFumbleLost] == 1;
    const int returnYards = st[rr::kReturnYards];
    const bool returnTouchdown = st[rr::kReturnTouchdown] == 1;
    const bool safety = st[rr::kSafety] == 1;
    const int code = st[rr::kPenalty];
    const int carrier = st[gs::kOffenseOnField + st[rr::kCarrier]];
    const int tackler = st[gs::kDefenseOnField + st[rr::kTackler]];
    const int second = st[gs::kDefenseOnField + st[rr::kSecondTackler]];
    // After a fumble: the side that recovered and its man (the offence's own recovery included).
    const int recovering = lost ? d : o;
    const int recoverer = st[(recovering == o ? gs::kOffenseOnField : gs::kDefenseOnField) + st[rr::kRecoverer]];

    // An offensive touchdown always reaches the line to gain, even on fourth down.
    const bool fourthDownFailure =
        st[gs::kDown] == 4 && !lost && !touchdown && yards + returnYards < st[gs::kToGo];
    int seconds;
    if (touchdown || lost || code > 0 || safety || fourthDownFailure) {
        seconds = Draw(6, 10);
    } else if (st[rr::kOutOfBounds] == 1) {
        seconds = OutOfBoundsStopsClock() ? Draw(6, 9) : Draw(22, 47);
    } else {
        seconds = Draw(23, 49);
    }
    RunClock(seconds);
    m_playText.Clear();

    if (code > 0 && (code < kFirstRunStandingFoul || code > kLastRunStandingFoul)) {
        EnforcePenalty(st[rr::kPenalizedSide], code);  // the foul cancels the run
        return;
    }

    // The run line: one game-log line, two play-text lines when the runner is tackled.
    const int type = st[gs::kCallDetail];
    const int carrierSlot = st[rr::kCarrier];
    m_line += PlayerTag(o, carrier) + " ran ";
    if ((type == kRunLeftEnd || type == kRunRightEnd) && (carrierSlot == 4 || carrierSlot == 5)) m_line += "a reverse ";
    m_line += kRunPhrases[type >= 0 && type <= kRunKneel ? type : kRunMiddle];
    m_line += YardsText(yards);
    m_playText.Set(m_line.size() > 21 ? std::string_view(m_line).substr(21) : std::string_view());
    if (touchdown) {
        m_line += " and a touchdown";
        m_playText.Append(" and a touchdown!\r\n");
    } else {
        const std::string_view ending = safety ? " and a safety" : (st[rr::kOutOfBounds] == 1 ? " (OOB)" : "");
        m_line += ending;
        m_playText.Append(ending);
        m_playText.Append(".\r\n");
        const std::string tackle = TackleText(d, tackler, st[rr::kAssist] == 1, second);
        m_line += ". Tackled by " + tackle;
        m_playText.Append("Tackled by " + tackle + ".\r\n");
    }
    m_line += ".\r\n";
    WriteLogLine();

    int gain;
    if (fumble) {
        gain = lost ? 0 : yards + returnYards;
        m_line = "Ball was fumbled and recovered by " + PlayerTag(recovering, recoverer) + " for " + YardsText(returnYards);
        if (returnTouchdown) {
            m_line += " and a touchdown!";
            m_playText.Append(m_line + "\r\n");
        } else {
            m_line += " to the " + FormatFieldPosition(st[gs::kBallSpot]);
            m_playText.Append(m_line + ".\r\n");
            m_line += ".";
        }
        m_line += "\r\n";
        WriteLogLine();
    } else {
        st[gs::kBallSpot] = field::Advance(st[gs::kBallSpot], o, yards);
        gain = yards;
    }

    // Team statistics of the offence (and of the side that returned a fumble for a score).
    st.TeamStat(o, ts18::kRushes) += 1;
    st.TeamStat(o, ts18::kRushYds) += yards;
    if (st[gs::kDown] == 3) {
        st.TeamStat(o, ts18::kThirdAtt) += 1;
        if (gain >= st[gs::kToGo] && !lost) st.TeamStat(o, ts18::kThirdConv) += 1;
    }
    if (touchdown) st.TeamStat(o, ts18::kTouchdowns) += 1;
    if (fumble) {
        st.TeamStat(o, ts18::kFumbles) += 1;
        if (lost) st.TeamStat(o, ts18::kFumblesLost) += 1;
        if (returnTouchdown) st.TeamStat(lost ? d : o, ts18::kTouchdowns) += 1;
    }

    // The players' game lines.
    GamePlayerLine& c = Line(carrier);
    const bool firstRush = c[gl::kRushes] == 0;
    c[gl::kRushes] += 1;
    c[gl::kRushYds] += yards;
    if (firstRush || yards > c[gl::kLongRun]) c[gl::kLongRun] = yards;
    if (touchdown) {
        c[gl::kRushTd] += 1;
    } else {
        Line(tackler)[gl::kTackles] += 1;
        if (st[rr::kAssist] == 1) Line(second)[gl::kAssists] += 1;
        if (fumble) {
            c[gl::kFumbles] += 1;
            Line(recoverer)[gl::kFumRec] += 1;
            if (returnTouchdown) {
                Line(recoverer)[gl::kOtherTd] += 1;
            } else if (returnYards != 0) {
                const int other = 1 - recovering;
                const int returnTackler =
                    st[(other == o ? gs::kOffenseOnField : gs::kDefenseOnField) + st[rr::kReturnTackler]];
                Line(returnTackler)[gl::kTackles] += 1;
            }
            if (lost) st[gs::kSeparator] = 2;
        }
    }

    // Downs.
    if (gain >= st[gs::kToGo] || lost || touchdown) {
        st[gs::kDown] = 1;
        st[gs::kToGo] = 10;
        if (lost) {
            st[gs::kPossession] = 1 - st[gs::kPossession];
            st[gs::kSeparator] = 2;
        } else {
            st.TeamStat(o, ts18::kFirstDowns) += 1;
            st[gs::kSeparator] = 1;
        }
        SetGoalToGo();
    } else {
        st[gs::kToGo] -= gain;
        st[gs::kDown] += 1;
    }

    // A foul that lets the run stand is enforced once the run has counted.
    if (code >= kFirstRunStandingFoul && code <= kLastRunStandingFoul) EnforcePenalty(st[rr::kPenalizedSide], code);

    if (st[gs::kDown] == 5 && !lost && !safety) {
        TurnOverOnDowns();
    }

    if (touchdown) {
        m_line = FormatScoreTime() + m_abbreviation[static_cast<std::size_t>(o)] + " - " + FullName(carrier) + " " +
                 std::to_string(yards) + " run.\r\n";
        WriteBoxLine(m_line);
        m_line.clear();
    }
    if (returnTouchdown) {
        m_line = FormatScoreTime() + m_abbreviation[static_cast<std::size_t>(Offense())] + " - " + FullName(recoverer) +
                 " " + std::to_string(returnYards) + " fumble return.\r\n";
        WriteBoxLine(m_line);
        m_line.clear();
    }
    if (touchdown || returnTouchdown) {
        ScoreTouchdownOrSafety(Offense(), 6);
        RunTryAfterTouchdown();
    }
    if (safety) {
        m_line = FormatScoreTime() + m_abbreviation[static_cast<std::size_t>(d)] + " - Safety: " + FullName(tackler) +
                 " tackled ball carrier in end zone.\r\n";
        WriteBoxLine(m_line);
        m_line.clear();
        ScoreTouchdownOrSafety(d, 2);
        SetUpSafetyKick();
    }
}

void CScoreboardDlg::SetGoalToGo() {
    const int toGoal = field::YardsToGoal(m_state[gs::kBallSpot], Offense());
    if (toGoal < 10) m_state[gs::kToGo] = toGoal;
}
