// The try after a touchdown: the extra-point kick or the two-point try by the chart of score
// differences, and the kickoff that follows.
#include "engine/Field.h"
#include "engine/PassResult.h"
#include "engine/RunResult.h"
#include "engine/Scoreboard.h"

namespace {

// Whether the scoring side goes for two at score difference d (its score minus the other's, the
// touchdown included) in the period.
bool GoesForTwo(int d, int period) {
    // These four differences go for two in every period. The lists below add more differences from
    // period 3 on and from period 4 on. For example, d = -10 goes for two only from period 4.
    if (d == 5 || d == 12 || d == -2 || d == 1) return true;
    if (period > 2 && (d == -18 || d == -26 || d == -25 || d == -17 || d == -12)) return true;
    if (period > 3 && (d == -10 || d == -13 || d == -5)) return true;
    return false;
}

}  // namespace

void CScoreboardDlg::RunTryAfterTouchdown() {
    GameState& st = m_state;
    const int side = Offense();
    // The touchdown just scored is already counted in the scoring side's total.
    const int d = st.Score(side) - st.Score(1 - side);
    const int period = st[gs::kPeriod];
    const bool lastPlay = st[gs::kMinutes] == 0 && st[gs::kSeconds] == 0;
    // There is no try in any period after 4. At 0:00 of period 4 there is a try only when the
    // score is tied or the scoring side trails by 1 or 2.
    const bool noTry = period > 4 || (period == 4 && lastPlay && d != 0 && d != -1 && d != -2);
    const std::string& abbreviation = m_abbreviation[static_cast<std::size_t>(side)];

    if (!noTry && !GoesForTwo(d, period)) {
        SetKickingUnit();
        MarkPlayersOnField();
        const int kicker = st[gs::kOffenseOnField];
        m_line = "Extra point by " + abbreviation + " " + std::to_string(Line(kicker)[gl::kUniform]) + " " +
                 m_lastNames[static_cast<std::size_t>(kicker)];
        std::string box = FormatScoreTime() + abbreviation + " - " + FullName(kicker) + " extra point";
        // The attempt is credited before the outcome is drawn, so misses and blocks also count as
        // attempts.
        Line(kicker)[gl::kXpAtt] += 1;
        // Out of 1000 draws, 0 to 985 are good (986 chances), 986 to 997 are missed, and 998 to
        // 999 are blocked.
        const int r = Draw(0, 999);
        if (r < 986) {
            m_line += " was good.\r\n";
            box += ".\r\n";
            ScoreTouchdownOrSafety(side, 1);
            Line(kicker)[gl::kXpMade] += 1;
        } else {
            m_line += r <= 997 ? " was missed.\r\n" : " was blocked.\r\n";
            box += " failed.\r\n";
        }
        m_playText.Append(m_line);
        WriteLogLine();
        WriteBoxLine(box);
    } else if (!noTry) {
        // Both conversion plays start 2 yards from the goal the scoring side attacks.
        st[gs::kBallSpot] = field::SpotFromTargetGoal(side, 2);
        std::string box;
        // The side runs when a draw of 0 to 99 is below its red-zone run willingness, so a
        // willingness of 40 runs 40 times in 100.
        if (Draw(0, 99) < GamePlanOf(side)[gp::kRedZoneRunWillingness]) {
            ChooseRunType();
            SetOffensePersonnel();
            SetDefensePersonnel();
            ResolveRun();
            MarkPlayersOnField();
            const int carrier = st[gs::kOffenseOnField + st[rr::kCarrier]];
            m_line = "Converstion Attempt: " + PlayerTag(side, carrier) + " run ";
            box = FormatScoreTime() + abbreviation + " - " + FullName(carrier) + " run for conversion";
            // A run of fewer than 2 yards fails, and the tackler is named.
            if (st[rr::kYards] < 2) {
                const int tackler = st[gs::kDefenseOnField + st[rr::kTackler]];
                m_line += "failed. Tackled by " + PlayerTag(1 - side, tackler) + ".\r\n";
                box += " failed.\r\n";
            } else {
                m_line += "succeeded.\r\n";
                box += ".\r\n";
                ScoreTouchdownOrSafety(side, 2);
            }
        } else {
            st[gs::kPlayType] = kPlayScrimmage;
            st[gs::kPassCall] = 1;
            // A draw above 22 sets call detail 1, which happens 77 times in 100.
            st[gs::kCallDetail] = Draw(0, 99) > 22 ? 1 : 0;
            SetOffensePersonnel();
            SetDefensePersonnel();
            ResolvePass();
            MarkPlayersOnField();
            const int passer = st[gs::kOffenseOnField];
            m_line = "Converstion Attempt: " + PlayerTag(side, passer);
            box = FormatScoreTime() + abbreviation + " - " + FullName(passer);
            // A pass converts only if it is complete for at least 2 yards with no interception and
            // no sack. Failing that, a scramble of 2 or more yards converts as a run.
            if (st[pr::kCompleted] == 1 && st[pr::kLength] >= 2 && st[pr::kInterception] == 0 &&
                st[pr::kSack] == 0) {
                const int receiver = st[gs::kOffenseOnField + st[pr::kReceiver]];
                m_line += " pass completed to " + std::to_string(Line(receiver)[gl::kUniform]) + " " +
                          m_lastNames[static_cast<std::size_t>(receiver)] + ".\r\n";
                box += " pass to " + FullName(receiver) + " for conversion\r\n";
                ScoreTouchdownOrSafety(side, 2);
            } else if (st[pr::kScramble] == 1 && st[pr::kScrambleYards] >= 2) {
                m_line += " run succeeded.\r\n";
                box += " run for conversion.\r\n";
                ScoreTouchdownOrSafety(side, 2);
            } else {
                m_line += " pass failed.\r\n";
                box += " pass for conversion failed.\r\n";
            }
        }
        m_playText.Append(m_line);
        WriteLogLine();
        WriteBoxLine(box);
    }

    // The scoring side kicks off from its own 30.
    st[gs::kDown] = 1;
    // The kickoff setup runs after every branch, including the case with no try.
    st[gs::kToGo] = 10;
    st[gs::kBallSpot] = field::SpotFromOwnGoal(side, 30);
    st[gs::kKickoffPending] = 1;
}
