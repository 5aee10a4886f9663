// CScoreboardDlg: the dialog in which one game between two teams is played, with the game's
// state, the players' game lines, the name tables, the two text files and the league logic object
// that supplies the draws. Every engine operation is a method of this class.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/GameState.h"
#include "engine/PlayGame.h"
#include "league/LeagueLogic.h"
#include "league/MainClass.h"
#include "platform/Dialog.h"

namespace sys {
class NameLibrary;
}

class CScoreboardDlg : public ui::Dialog {
public:
    enum { IDD = kScoreboardTemplateId };
    // Controls of template 175.
    static constexpr int kPauseId = 1801;
    static constexpr int kExitId = 1610;
    static constexpr int kSpeedId = 1557;
    static constexpr int kVisitorCityId = 1548;
    static constexpr int kHomeCityId = 1549;
    static constexpr int kPlayTextId = 1547;
    // The 41 icon places of the board.
    static constexpr std::array<int, 5> kClockIcons = {1571, 1581, 1582, 1583, 1584};
    static constexpr std::array<int, 3> kVisitorScoreIcons = {1566, 1564, 1565};
    static constexpr std::array<int, 3> kHomeScoreIcons = {1569, 1567, 1568};
    static constexpr int kVisitorPossessionIcon = 1590;
    static constexpr int kHomePossessionIcon = 1591;
    static constexpr int kVisitorTimeoutsIcon = 1576;
    static constexpr int kPeriodIcon = 1570;
    static constexpr int kHomeTimeoutsIcon = 1579;
    static constexpr int kDownIcon = 1585;
    static constexpr std::array<int, 2> kToGoIcons = {1578, 1580};
    static constexpr std::array<int, 4> kBallOnIcons = {1586, 1587, 1588, 1589};
    static constexpr int kFirstStatIcon = 1592;  // 1592-1609: three statistics rows, visitor then home
    static constexpr int kLastStatIcon = 1609;
    static constexpr int kTimerId = kScoreboardTimerId;

    // Texts in the name tables are cut to one character less than their field.
    static constexpr std::size_t kMaxNameChars = 23;   // first and last names (char[24])
    static constexpr std::size_t kMaxTeamChars = 19;   // city, label, nickname (char[20])
    static constexpr std::size_t kMaxAbbrevChars = 3;  // abbreviation (char[4])

    CScoreboardDlg();
    ~CScoreboardDlg() override;

    // ---- game state and lines --------------------------------------------------------------------
    GamePlayerLine& Line(int i) { return m_lines[static_cast<std::size_t>(i)]; }
    const GamePlayerLine& Line(int i) const { return m_lines[static_cast<std::size_t>(i)]; }
    // The side in possession (int 261) and the other side.
    int Offense() const { return m_state[gs::kPossession]; }
    int Defense() const { return 1 - m_state[gs::kPossession]; }
    // The line index in a DepthChart slot of a side.
    int DepthLine(int side, int slot) const { return m_state.Depth(side, slot); }
    // A side's DepthChart slots 0-83 as one array whose range is tested once, for the unit builders
    // that read many slots a snap.
    const std::int32_t* DepthSlots(int side) { return &m_state.Depth(side, 0); }
    // A player may play while his injury weeks (line int 4) are below the injury limit (int 267).
    bool IsAble(int line) const { return Line(line)[gl::kInjury] < m_state[gs::kInjuryLimit]; }
    bool IsPlaced(int line) const { return Line(line)[gl::kWork] != 0; }
    // The league record of the player on a line.
    PlayerRecord& PlayerOf(int line) { return m_pPlayers[Line(line)[gl::kPlayer]]; }
    const PlayerRecord& PlayerOf(int line) const { return m_pPlayers[Line(line)[gl::kPlayer]]; }
    // One uniform draw lo..hi through the league logic object.
    int Draw(int lo, int hi) { return m_leagueLogic.RandomInRange(lo, hi); }
    // The game plan of a side's franchise.
    const std::int32_t* GamePlanOf(int side) const { return m_pTeamPrefs->GamePlan(m_teamIndex[side]); }

    // ---- play-by-play text (Score2.cpp) ---------------------------------------------------------------
    void WriteSituationLine();
    std::string FormatScoreTime() const;
    std::string FormatClock() const;
    std::string FormatFieldPosition(int spot) const;
    // "VIS30", "HOM05", "HOM50": the half a spot lies in and the yards from that half's goal line.
    void AppendFieldPosition(std::string& out, int spot) const;
    void MarkStarters();
    void MarkPlayersOnField();
    // Takes the placed mark (line int 48) off every line of a side, as each unit's build begins.
    void ClearPlacedMarks(int side);
    // Writes the line buffer to the game log when it is written, then empties the buffer.
    void WriteLogLine();
    // Writes a text to the box score when it is written.
    void WriteBoxLine(std::string_view text);

    // ---- clock and restarts (Score2.cpp) ----------------------------------------------------------------
    void RunClock(int seconds);
    void AnnounceTimeout();
    void SetUpSafetyKick();
    void SetUpKickoffAfterFieldGoal();
    void RunTryAfterTouchdown();  // TryAfterTouchdown.cpp

    // ---- substitution and lineup (Score2.cpp), play calling (Score3.cpp), defence and units (Score4.cpp) --
    void SetSubstitutionPolicy();
    void RotateQuarterbacks();
    void CallOffensivePlay();
    void ChooseRunType();
    void ChoosePassDepth();
    void SetOffenseLineup();
    int FindSubstituteBack();
    int FindSubstituteReceiver();
    int FindSubstituteReturner();
    int FindSubstituteLineman();
    int FindSubstitutePunter();
    int FindSubstituteKicker();
    int FindSubstituteDefensiveLineman();
    int FindSubstituteLinebacker();
    int FindSubstituteDefensiveBack();
    void ChooseDefensiveFormation();
    void ReadOffenseTendencies();
    void VaryDefensiveKey();
    void SetDefense43();
    void SetDefense34();
    void SetDefenseNickel();
    void SetDefenseGoalLine();
    void SetOffensePersonnel();
    void SetDefensePersonnel();
    void SetPuntUnit();
    void SetKickingUnit();
    void SetKickoffUnit();
    void SetKickReturnUnit();
    void SetPuntReturnUnit();

    // ---- kicking plays (KickingGame.cpp) and penalties (Score3.cpp) ------------------------------------
    void RunKickoff();
    void RunOnsideKick();
    void RunPunt();
    // A foul that replaces the punt, drawn before the kick; true when one did (the penalty is the snap).
    bool ReplacePuntByFoul(int punting, int receiving);
    void RunFieldGoal();
    void EnforcePenalty(int side, int code);

    // ---- running plays (Score5.cpp, NarrateRun.cpp) --------------------------------------------------
    void ResolveRun();
    void NarrateRun();

    // ---- passing plays (Score6.cpp, NarratePass.cpp) -------------------------------------------------
    void ResolvePass();
    void NarratePass();

    // ---- injuries, statistics, MVP (PostGame.cpp), box score (BoxScore.cpp) ----------------------------
    void CheckPlayInjury();
    void SetInjuryLengths();
    void BookGameStatistics();
    void ChooseGameMvp();
    void WriteBoxScore();

    // ---- the game's course and the board (Scoreboard.cpp) -------------------------------------------------
    void AdvancePeriod();
    void PlayPeriod();
    void RunPlay();
    void RefreshScoreboard();
    // The file name of a game-log or box-score number: 8 digits with leading zeros; empty for a
    // number that does not fit in 8 digits (no such file is written, so no other game's is overwritten).
    static std::string FileNumberName(int number);

protected:
    bool OnInitDialog() override;
    void OnCancel() override;
    // Enter: the board has no OK button, so Enter must not end a game in progress; on a finished
    // board it closes like Cancel.
    void OnOK() override;
    void OnTimer(int id) override;

public:
    // ---- shared by the plays' narration (Score2.cpp) -------------------------------------------------
    // "ABC NN Last": a side's abbreviation, the line's uniform number and last name, as the play by
    // play names a player; appended to a text, or as a text of its own.
    void AppendPlayerTag(std::string& out, int side, int line) const;
    // The line's uniform number and last name ("84 Smith"), when the game keeps text.
    void AppendUniformName(std::string& out, int line) const;
    std::string PlayerTag(int side, int line) const;
    // "First Last" of a line, as the box score names a player.
    void AppendFullName(std::string& out, int line) const;
    std::string FullName(int line) const;
    // The decimal digits of a number (a minus sign first when negative), as std::to_string writes
    // them, without a string of their own.
    static void AppendNumber(std::string& out, int value) {
        char digits[kMaxNumberChars];
        out.append(digits, static_cast<std::size_t>(PutNumber(digits, value) - digits));
    }
    // The same digits written at p, which has room for kMaxNumberChars; returns their end. The play
    // by play and the box score write thousands of numbers a game, nearly all below 100: those are
    // written here, inline, and only the others go through std::to_chars.
    static constexpr std::size_t kMaxNumberChars = 11;  // "-2147483648"
    static char* PutNumber(char* p, int value) {
        const auto v = static_cast<unsigned>(value);
        if (v >= 100) return PutLongNumber(p, value);
        if (v >= 10) *p++ = static_cast<char>('0' + v / 10);
        *p++ = static_cast<char>('0' + v % 10);
        return p;
    }
    static char* PutLongNumber(char* p, int value);
    // "1 yard", "7 yards", "-2 yards".
    static void AppendYards(std::string& out, int yards);
    static std::string YardsText(int yards);
    // The tackle of a play: "ABC NN Last", then ", assisted by " and the second tackler when assisted.
    std::string TackleText(int side, int tackler, bool assisted, int second) const;
    void AppendTackle(std::string& out, int side, int tackler, bool assisted, int second) const;
    // Running or passing out of bounds stops the clock: the last 2 minutes of the second quarter and
    // the last 5 of the fourth.
    bool OutOfBoundsStopsClock() const;
    // Fourth down failed: the ball goes over with its line, first and ten (or goal) for the other side.
    void TurnOverOnDowns();
    // Adds points to a side's score and to its points of the current period.
    void ScoreTouchdownOrSafety(int side, int points);
    // After a first down or a change of possession: first and goal when the line to gain would lie
    // beyond the goal line.
    void SetGoalToGo();

    // ---- further declarations of each file ------------------------------------------------------------
    // Score2.cpp (text, clock, restarts, policy):

    // Score3.cpp (play calling, penalty enforcement):
    // Makes the call a pass of the given depth and counts it, as a chart or a fourth-down rule does.
    void CallPass(int depth);

    // Score4.cpp (defence, special-teams units):
    struct DefensePosition;
    // Fills ints 216-226 for the side without the ball from a front's table, one draw per row.
    void BuildDefensiveLineup(int front, const DefensePosition* table, int rows);
    // The player of the first of three slots whose string the draw d reaches (first string below t,
    // second below t + second-string share, else the third) and who is able (and not placed when
    // testPlaced); -1 when none qualifies. Used by the offence's lineup too (defined below the class).
    int PickString(const std::array<int, 3>& strings, int d, int t, bool testPlaced);
    // PickString for the rows of one lineup: what the picks read besides the draw and the lines'
    // marks (the side's depth chart, the injury limit, the second-string share) is read once per
    // lineup, as none of it changes while the lineup is built.
    struct StringPicker {
        const GamePlayerLine* lines;
        const std::int32_t* depth;
        int injuryLimit;
        int secondShare;
        int Pick(const std::array<int, 3>& strings, int d, int t, bool testPlaced) const;
    };
    StringPicker StringPickerFor(int side);
    // A coach's rating (CoachRecord int field) for a side: the last coach naming its franchise, else 1.
    int CoachRating(int side, int field) const;

    // Score5.cpp (running plays):
    // Everything a running play's draws choose from, once the ball carrier is known: the ratings
    // after the out-of-position losses, the tackle weights scaled by strength, the key level, the
    // talent values, and the mean and band of the gain for each tackler the draw may name.
    struct RunChances {
        int runType = 0;                // the call (int 275), 7 for a kneel-down
        int tableType = 0;              // the row of the blocking, tackle and gain tables: 3 for a kneel-down
        int carrier = 1;                // offensive slot
        std::array<int, 11> defense{};  // run-defence ratings by defensive slot
        std::array<int, 7> blockers{};  // run-blocking ratings: LT, LG, C, RG, RT, FB, TE
        int blocking = 0;               // weighted blocking value (500 for a kneel-down)
        int weightedDefense = 0;        // D, at least 1
        std::array<int, 11> tackleWeights{};  // scaled by each defender's strength
        int tackleTotal = 0;
        int keyLevel = 0;  // the key adjusted for the front, at least 0
        int keyBonus = 0;
        int homeRunChance = 0;  // per mille; never drawn on a kneel-down
        int talent = 0;         // before the tackler's term
        int shortValue = 0;     // low-outcome adjustment of the gain draw
        int breakaway = 0;      // high-outcome adjustment
        int spread = 0;
        int fumbleValue = 0;             // the carrier's fumble rating after the centre's loss
        int fumbleLimit = 0;             // a draw f with 100 < f < fumbleLimit fumbles (not on a kneel-down)
        std::array<int, 11> gainMean{};  // tenths of a yard, by the tackler's defensive slot
        std::array<int, 11> gainBand{};
    };
    RunChances ComputeRunChances(int carrier) const;
    // The ball carrier's draws: offensive slot 0, 1, 2, 4 or 5.
    int ChooseRunCarrier();
    // The foul draw of a run that ended normally (sets ints 316, 319 and, for holding, 259).
    void DrawRunPenalty(bool kneel);

private:
    // The steps of the longer plays, grouped by the function that runs them, in the order it runs them.
    // CallOffensivePlay (Score3.cpp):
    struct PlayCallSituation;
    PlayCallSituation ReadPlayCallSituation();
    void ApplyFourthQuarterClockRules(PlayCallSituation& s);
    void ApplyUrgencyRules(PlayCallSituation& s);
    void ApplyEndOfHalfRules(PlayCallSituation& s);
    bool CallFieldGoalWatchPlay(PlayCallSituation& s);
    bool CallUrgentPass(const PlayCallSituation& s, int r);
    bool CallClockRun(const PlayCallSituation& s, int r);
    bool CallFourthDownKick(const PlayCallSituation& s, int r);
    bool CallBackedUpRun(const PlayCallSituation& s);
    void CallByGamePlan(const PlayCallSituation& s, int r);
    void CallKick(int playType);  // a punt or a field goal
    // EnforcePenalty (Score3.cpp):
    void WritePenaltyLine(int side, int code, std::string_view name, bool safety);
    void ScorePenaltySafety(int code, int yards);
    void EnforceOffensiveFoul(std::uint8_t rules, int yards, int spot);
    void EnforceDefensiveFoul(std::uint8_t rules, int yards, int spot);
    void CountPenalty(int foulingSide, int yards);  // the fouling side's penalties and penalty yards
    // ComputeRunChances (Score5.cpp):
    void RateRunDefense(RunChances& c, int front, int home) const;
    void RateRunBlockers(RunChances& c, int home) const;
    std::array<int, 5> RateRunCarrier(RunChances& c, int home) const;
    void SetRunKeyLevel(RunChances& c, int front) const;
    void SetRunGainBands(RunChances& c, bool kneel) const;
    // NarrateRun (NarrateRun.cpp):
    struct RunOutcome;
    RunOutcome ReadRunOutcome() const;
    void RunClockAfterRun(const RunOutcome& s);
    void NarrateRunLine(const RunOutcome& s);
    int NarrateRunFumble(const RunOutcome& s);
    void CountRunTeamStatistics(const RunOutcome& s, int gain);
    void CountRunPlayerLines(const RunOutcome& s);
    void MoveRunDownAndDistance(const RunOutcome& s, int gain);
    void ScoreRunPlay(const RunOutcome& s);
    // NarratePass (NarratePass.cpp):
    struct PassOutcome;
    PassOutcome ReadPassOutcome() const;
    void RunClockAfterPass(const PassOutcome& s);
    int NarrateSack(const PassOutcome& s);
    int NarrateScramble(const PassOutcome& s);
    void NarrateIncompletion(const PassOutcome& s);
    void NarrateInterception(const PassOutcome& s);
    int NarrateCompletion(const PassOutcome& s);
    int NarratePassFumble(const PassOutcome& s, int gain, int recovering, int recoverer);
    void CountPassTeamStatistics(const PassOutcome& s, int gain, bool foul);
    void CountQuarterbackPlay(const PassOutcome& s, bool foul);
    void CountPassDefenseLines(const PassOutcome& s, int recovering, int recoverer);
    void MovePassDownAndDistance(const PassOutcome& s, int gain, bool foul);
    void ScorePassPlay(const PassOutcome& s, int recoverer);

public:
    // Score6.cpp (passing plays):
    // Everything a passing snap is drawn with. The first group comes from the 22 players and the
    // call alone; the second also from the picked receiver, covering defender and pass rusher.
    struct PassChances {
        // Defenders by slot 0-10: ratings after the out-of-position losses, the table weights
        // scaled by each rating against the unit's strength, and the interceptor weights.
        std::array<int, 11> coverage{}, rush{};
        std::array<int, 11> coverageWeight{}, rushWeight{}, interceptWeight{};
        std::array<int, 5> blocking{};        // offensive slots 6-10
        std::array<int, 5> receiverWeight{};  // offensive slots 1-5
        int coverageStrength = 0, rushStrength = 0, protection = 0;
        // The quarterback's effective ratings, PlayerRecord ints 14-28 (index int - 14) and 35.
        std::array<int, 15> qb{};
        int qbBallSecurity = 0;
        int keyLevel = 0;  // the key level as the pass rush feels it: nickel +1, goal line -1
        int pressure = 0, breakaway = 0;
        // The intended receiver's effective ratings: catching, yards per catch, third down, security.
        int catching = 0, yardsPerCatch = 0, thirdDown = 0, ballSecurity = 0;
        int accuracy = 0, protectionMargin = 0;
        int completion = 0, interception = 0, sack = 0, scrambleBand = 0;  // per mille
        int sackAtSnap = 0;           // the sack chance as the outcome draw weighs it (x 112 / 100)
        int interceptionAtThrow = 0;  // the interception chance of a thrown ball (x 86 / 100)
        int lengthMean = 0, lengthBand = 0, lowAdjustment = 50, highAdjustment = 50;  // tenths
        int scrambleMean = 0, scrambleSpread = 0;
        int qbSecurity = 0, receiverSecurity = 0;
        int sackFumble = 0, scrambleFumble = 0, catchFumble = 0;  // per mille
    };
    // The chances of a pass to the receiver in offensive slot `receiver` (1-5), covered by defensive
    // slot `cover` with the rusher in slot `sacker`; takes no draw and changes nothing.
    PassChances ComputePassChances(int receiver, int cover, int sacker) const;
    // The two halves of it: what is known before the picks, and what follows from them (once for
    // a PassChances that TakePassRatings filled).
    void TakePassRatings(PassChances& c) const;
    void SetPassOdds(PassChances& c, int receiver, int cover, int sacker) const;
    // The foul that a penalty draw r (0-9999) of a passing snap calls under both teams' game plans.
    struct PassFoul {
        int code = 0;  // 0: no foul
        int side = 0;  // penalized side
    };
    PassFoul PassFoulFor(int r) const;
    enum class PassFumbleKind { Sack, Scramble, Catch };

private:
    void DrawPassPenalty();
    void ResolveSack(const PassChances& c);
    void ResolveScramble(const PassChances& c);
    void ResolveInterception();
    void ResolveCompletion(const PassChances& c);
    void ResolvePassFumble(PassFumbleKind kind);

public:
    // KickingGame.cpp (kickoffs, returns, punts, field goals):
    // The onside rule that decides the coming kickoff: 1-3 a rule that holds without a draw, 4 when
    // the 0-99 draw decides, 0 when the kick cannot be onside (a tie, a lead, or not the 4th quarter).
    int OnsideKickRule() const;
    // The chance in per mille that a field goal from `distance` yards is good, for the kicker's
    // accuracy (PlayerRecord int 41) and distance (int 42) ratings; the kick is good below chance + 7.
    static int FieldGoalChance(int distance, int accuracyRating, int distanceRating);
    // The mean punt distance from a spot: 36 yards plus the punter's distance term, shortened by his
    // aim when the expected landing spot lies inside the receiving side's 10.
    static int PuntMeanDistance(int spot, int puntingSide, int distanceRating, int aimRating);
    // The foul that a return draw x gives (0: none) with the receiving and kicking franchises'
    // kick-play penalty weights.
    static int KickoffReturnFoul(int x, int receivingWeight, int kickingWeight);
    static int PuntReturnFoul(int x, int receivingWeight, int kickingWeight);
    // The return of a kickoff or a punt that came down on the field or in the receiving end zone.
    struct KickReturnRules;
    void ReturnKick(const KickReturnRules& rules);

private:
    // OnInitDialog (Scoreboard.cpp):
    void NameGameFiles();
    void ClearGameCounts();
    void SetOpeningSituation();
    void OpenGameFiles();
    void TossCoin();
    void PlaySilentGame();
    // BookGameStatistics (PostGame.cpp):
    void BookTeamTotals();
    void BookPlayerTotals(int line);
    void BookPlayerRecords(int line);
    void BookFranchiseTotals();
    // ReturnKick (KickingGame.cpp):
    struct KickReturn;
    KickReturn PickReturner(const KickReturnRules& rules);
    void DrawReturnYards(const KickReturnRules& rules, KickReturn& k);
    void DrawReturnEnd(const KickReturnRules& rules, KickReturn& k);
    void NarrateReturnLine(KickReturn& k);
    void NarrateReturnFumble(const KickReturnRules& rules, KickReturn& k);
    void EnforceReturnFoul(const KickReturn& k);
    void CountReturnStatistics(const KickReturnRules& rules, const KickReturn& k);
    bool RunClockAfterReturn(const KickReturnRules& rules, const KickReturn& k);
    void ScoreReturnTouchdown(const KickReturnRules& rules, const KickReturn& k);

public:
    // PostGame.cpp and BoxScore.cpp (injuries, statistics, MVP, box score):

    // ScoreboardDisplay.cpp (the board):
    // The icon table by meaning: the resource ids of the board's pictures (39 entries over 37
    // pictures; the blank serves all three digit sets).
    static constexpr int kBlankIcon = 203;
    static constexpr std::array<int, 11> kScoreDigitIcons = {183, 185, 187, 189, 191,       193,
                                                             195, 197, 199, 201, kBlankIcon};  // 0-9, blank
    static constexpr std::array<int, 10> kSituationDigitIcons = {204, 220, 221, 207, 208,
                                                                 209, 210, 211, 212, 213};  // 0-9
    static constexpr int kColonIcon = 214;
    static constexpr int kLeftChevronIcon = 215;
    static constexpr int kRightChevronIcon = 216;
    static constexpr int kOvertimeIcon = 217;
    static constexpr int kBallIcon = 218;  // the possession marker
    static constexpr std::array<int, 11> kStatDigitIcons = {219, 205, 206, 222, 223,       224,
                                                            225, 226, 227, 228, kBlankIcon};  // 0-9, blank
    static constexpr int kMinusIcon = 229;
    static constexpr int kFirstPlaceId = 1564;  // the icon places lie among the ids 1564-1609
    static constexpr int kPlaceIdSpan = kLastStatIcon - kFirstPlaceId + 1;

    // What the board shows for a state: the picture of each icon place (0 for an id in the span
    // that is no place) and the play text, which views the text handed in.
    struct BoardFace {
        std::array<int, kPlaceIdSpan> icons{};
        std::string_view playText;
        int Icon(int placeId) const { return icons[static_cast<std::size_t>(placeId - kFirstPlaceId)]; }
        int& Icon(int placeId) { return icons[static_cast<std::size_t>(placeId - kFirstPlaceId)]; }
    };
    static BoardFace ComputeBoardFace(const GameState& state, std::string_view playText);
    // The board before the first tick.
    static BoardFace StartingBoardFace();
    // The timer interval of a speed-slider position: 100 ms at 10, else 5,000 - 500 x position.
    static int SpeedInterval(int sliderPos);
    // Watch mode's board set-up, after the timer has started: slider, cities, caption, icons.
    void SetUpBoard();
    // The message map of the board's buttons and play window.
    void BindDisplayHandlers();
    void OnPause();
    void OnExit();
    void OnClose() override;
    void OnPlayTextFocus();
    void DoDataExchange(ui::DataExchange& dx) override;

    // ---- members, in the documented order -----------------------------------------------------------------
    PlayerRecord* m_pPlayers = nullptr;
    CoachRecord* m_pCoaches = nullptr;
    CGameInfo* m_pGameInfo = nullptr;
    CTeamPrefs* m_pTeamPrefs = nullptr;
    TeamStatRecord* m_pTeamStats = nullptr;  // 42 entries
    FranchisePlayerTotals* m_pFranchiseTotals = nullptr;
    int m_coachCount = 0;
    int m_franchiseTotalsCount = 0;
    int m_writeGameLog = 0;   // 1: write the .glg file; falls to 0 when it cannot be created
    int m_writeBoxScore = 0;  // 1: write the .gbx file; likewise
    int m_watch = 0;          // nonzero: show the game play by play
    int m_gameLogNumber = 0;
    int m_boxScoreNumber = 0;
    std::filesystem::path m_folder;  // the universe folder
    std::filesystem::path m_gameLogPath;
    std::filesystem::path m_boxScorePath;
    std::string m_gameLogName;   // the 8-digit number text of the game log
    std::string m_boxScoreName;  // likewise of the box score
    // The text line being built: every game-log and box-score line is assembled here and written
    // from here. It grows as needed, so no line is ever cut.
    std::string m_line;
    // False in a silent game that writes neither file: nothing reads its text, so the names, numbers
    // and spots are left out of the lines. The draws and every number of the game stay as they are.
    // (The play text is kept in a watched game alone, see PlayGame.)
    bool m_keepText = true;
    std::FILE* m_gameLogFile = nullptr;
    std::FILE* m_boxScoreFile = nullptr;
    std::array<std::unique_ptr<char[]>, 2> m_fileBuffers;  // of the two files, see OpenGameFiles
    std::array<std::string, kGameLines> m_firstNames;      // by line index, at most 23 characters
    std::array<std::string, kGameLines> m_lastNames;
    std::array<std::string, 2> m_city;  // by side, at most 19 characters
    std::array<std::string, 2> m_teamLabel;
    std::array<std::string, 2> m_nickname;
    std::array<std::string, 2> m_abbreviation;  // three letters
    std::array<int, 2> m_teamIndex = {0, 0};    // league team index of home and visitor
    std::array<GamePlayerLine, kGameLines> m_lines{};
    GameState m_state;
    PlayText m_playText;  // the text of the latest snap, shown under the board
    CLeagueLogic m_leagueLogic;
    int m_snaps = 0;  // snaps run so far, kickoffs included (a count for tools and benchmarks)
    // The period a silent game played last: its period counter runs one ahead of it, except after
    // a playoff overtime past the fourth, where the counter is held at 8.
    int m_lastPeriodPlayed = 0;
    // Punts and field-goal attempts replaced by fouls since the last kick made; past a bound the
    // foul is declined, so that no game plan can keep the down from being played.
    int m_kickFoulsInRow = 0;
    // A byte copy of every line's position (int 2, 0 outside 1-15) for the substitute searches,
    // which walk a side's lines many times a snap: 92 bytes stay in the cache where the lines'
    // 196-byte records do not. Positions never change during a game; the copy is noted when the
    // lines are filled and when the game starts, and again by whoever changes a position.
    std::array<std::uint8_t, kGameLines> m_positionOf{};
    void NoteLinePositions();

    // Name-table setters that cut a text to its field.
    void SetFirstName(int line, std::string_view name) {
        m_firstNames[static_cast<std::size_t>(line)] = Cut(name, kMaxNameChars);
    }
    void SetLastName(int line, std::string_view name) {
        m_lastNames[static_cast<std::size_t>(line)] = Cut(name, kMaxNameChars);
    }
    void SetTeamTexts(int side, std::string_view city, std::string_view label, std::string_view nickname,
                      std::string_view abbreviation);

    static std::string Cut(std::string_view text, std::size_t maxChars) {
        return std::string(text.substr(0, maxChars));
    }

private:
    // The substitute searches share one walk over the side's lines (Score2.cpp).
    struct SubstituteSearch;
    int FindSubstitute(const SubstituteSearch& search);
    // The marks a search reads, as bits over one side's lines (bit k: line FirstLine(side) + k):
    // not placed (int 48 is 0), able, and in no depth chart (int 47 is 0).
    struct LineMarks {
        std::uint64_t free = 0, able = 0, spare = 0;
    };
    // The marks of the given lines of a side, read from the lines; the free bits only when
    // readFree (else they are left 0).
    LineMarks ReadLineMarks(int side, std::uint64_t lines, bool readFree) const;
    // The able and spare bits of all 46 lines of a side.
    LineMarks ReadSideMarks(int side) const;
    // A kickoff or kick-return unit runs ten searches in a row over most of its side's lines. While
    // one is built (UnitBuild), the able and spare bits of all the side's lines are read once, and
    // the free bits are the lines the builder has not placed yet: it cleared every placed mark of
    // the side first and places every player through PlaceInUnit.
    struct UnitMarks {
        int side = -1;  // the side whose unit is being built; -1 outside a build
        std::uint64_t placed = 0;
        std::uint64_t able = 0, spare = 0;
    };
    UnitMarks m_unitMarks;
    class UnitBuild;
    // Puts a line on the field at an on-field int and gives it the placed mark (int 48).
    void PlaceInUnit(int onField, int line) {
        m_state[onField] = line;
        Line(line)[gl::kWork] = 1;
        const auto k = static_cast<unsigned>(line - FirstLine(m_unitMarks.side));
        if (m_unitMarks.side >= 0 && k < kLinesPerSide) m_unitMarks.placed |= std::uint64_t{1} << k;
    }
    // Per side, the lines of each position code 1-15 as bits (bit k: line FirstLine(side) + k), so
    // that a search visits only the lines of its groups. Built from m_positionOf and built again
    // when a side's part of that copy differs from the one they were built from (Score2.cpp).
    const std::array<std::uint64_t, 16>& LinesByPosition(int side);
    std::array<std::array<std::uint64_t, 16>, 2> m_linesByPosition{};
    std::array<std::uint8_t, kGameLines> m_linesByPositionSource{};
    // The play-calling ratings of the sides' coaches, looked up once a game: no coach changes
    // while a game is played (Score4.cpp). field: staff::kOffensePlayCalling or kDefensePlayCalling.
    int PlayCallingRating(int side, int field);
    std::array<std::array<int, 2>, 2> m_playCalling{};  // by side: offence, defence
    bool m_playCallingKnown = false;
};

// The build of a kickoff or kick-return unit, from its start to its end: it clears the placed marks
// of the side's lines and reads their other marks once for the unit's searches (see UnitMarks).
class CScoreboardDlg::UnitBuild {
public:
    UnitBuild(CScoreboardDlg& dlg, int side) : dlg_(dlg) {
        dlg_.ClearPlacedMarks(side);
        const LineMarks m = dlg_.ReadSideMarks(side);
        dlg_.m_unitMarks = {side, 0, m.able, m.spare};
    }
    ~UnitBuild() { dlg_.m_unitMarks = {}; }
    UnitBuild(const UnitBuild&) = delete;
    UnitBuild& operator=(const UnitBuild&) = delete;

private:
    CScoreboardDlg& dlg_;
};

inline int CScoreboardDlg::StringPicker::Pick(const std::array<int, 3>& strings, int d, int t,
                                              bool testPlaced) const {
    // The three strings are tested all at once and the choice made by selects, not branches: the
    // draw against the thresholds is a coin toss no branch predictor learns, and a mispredicted
    // branch costs more than reading the lines of all three.
    auto usable = [&](int line) {
        const GamePlayerLine& g = lines[static_cast<std::size_t>(line)];
        return (g[gl::kInjury] < injuryLimit) & !(testPlaced & (g[gl::kWork] != 0));
    };
    const int first = depth[strings[0]];
    const int second = depth[strings[1]];
    const int third = depth[strings[2]];
    const int takeFirst = (d < t) & usable(first);
    const int takeSecond = (d < t + secondShare) & usable(second);
    const int takeThird = usable(third);
    // The selects as masks, which the compiler cannot turn back into branches.
    int chosen = third | (takeThird - 1);  // -1 when the third cannot play
    chosen += (second - chosen) & -takeSecond;
    chosen += (first - chosen) & -takeFirst;
    return chosen;
}

inline CScoreboardDlg::StringPicker CScoreboardDlg::StringPickerFor(int side) {
    return {m_lines.data(), DepthSlots(side), m_state[gs::kInjuryLimit], m_state[gs::kSecondStringShare]};
}

inline int CScoreboardDlg::PickString(const std::array<int, 3>& strings, int d, int t, bool testPlaced) {
    return StringPickerFor(Offense()).Pick(strings, d, t, testPlaced);
}

// Fills a freshly built scoreboard as the game-day driver does before running it: pointers, flags,
// numbers, folder, team texts and indexes, the game lines of at most 46 active players a side in
// player-array order (home from line 0, visitor from line 46) with their names, and both depth
// charts as line indexes with the front flags.
void FillScoreboard(CScoreboardDlg& dlg, const GameSetup& setup);
