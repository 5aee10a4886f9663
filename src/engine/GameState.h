// The state of one game: GameState ints 1-495 with their names, the per-player game lines and the
// play text of the latest snap.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// Side 0 is the home team and side 1 the visitor in every engine table.
inline constexpr int kHome = 0;
inline constexpr int kVisitor = 1;
inline constexpr int kLinesPerSide = 46;
inline constexpr int kGameLines = 2 * kLinesPerSide;  // 92: lines 0-45 home, 46-91 visitor

// The first line of a side: 0 for home, 46 for the visitor.
constexpr int FirstLine(int side) {
    return kLinesPerSide * side;
}

// ---------------------------------------------------------------------------------------------
// GameState: ints numbered 1-495 (there is no int 0).

namespace gs {
enum Field : int {
    // GameTeamStats: one side's 18 team statistics, home at 1-18, the visitor at 19-36 (kTeamStats + 18 x
    // side).
    kTeamStats = 1,
    kDepthChart = 37,  // home DepthChart slot s at 37 + s, the visitor's at 121 + s (37 + 84 x side + s)
    kOnField = 205,    // 205-215 the offence by unit order, 216-226 the defence
    kOffenseOnField = 205,
    kDefenseOnField = 216,
    kPeriod = 227,
    kPeriodPoints =
        228,          // home points of period p at 228 + p, the visitor's at 239 + p (228 + 11 x side + p)
    kScore = 250,     // 250 home, 251 visitor
    kTimeouts = 252,  // 252 home, 253 visitor
    kMinutes = 254,
    kSeconds = 255,
    kDown = 256,
    kToGo = 257,
    kBallSpot = 258,  // 0-100: yards from the visitor's goal line; home attacks toward 0
    kFoulSpot = 259,
    kFormationAtBuild = 260,
    kPossession = 261,
    kTossSide = 262,
    kFirstStringShare = 263,
    kSecondStringShare = 264,
    kInjuryLimit = 267,
    kQbFlags = 268,     // 268-270 home, 271-273 visitor: the quarterback of depth slot 0, 1, 2 is out
    kPassCall = 274,    // 1 a pass, 0 a run
    kCallDetail = 275,  // run type 0-6 (7 a kneel-down) or pass depth 0-4
    kPlayType = 276,    // 0 scrimmage, 1 punt, 2 field goal, 3 kickoff
    kKickoffPending = 277,
    kRunCalls = 278,     // 278-284 home by run type, 285-291 visitor (278 + 7 x side + type)
    kPassCalls = 292,    // 292-296 home by depth, 297-301 visitor (292 + 5 x side + depth)
    kPlaysCalled = 302,  // 302 home, 303 visitor
    kKeyLevel = 304,
    kFormation = 305,  // 1 4-3, 2 3-4, 3 nickel, 4 goal line
    kUntimedDown = 306,
    kRunResult = 307,   // 307-323
    kPassResult = 324,  // 324-356
    kHurryUp = 358,
    kTimeoutRequest = 359,  // 359 home, 360 visitor
    kAnnouncement = 361,    // 0 none, 1 home timeout, 2 visitor timeout, 3 two-minute warning
    kSeparator = 362,       // 0 none, 1 a "--" line, 2 a possession line
    kPlayTextFirst = 363,   // 363-487: the play text's place in the original layout (kept in PlayText here)
    kDriverState = 488,
    kStopRequested = 489,
    kCloseWhenDone = 490,
    kFinished = 491,
    kTimerInterval = 492,
    kMvp = 493,
    kAttendance = 494,
    kPaused = 495,
};
inline constexpr int kFirst = 1;
inline constexpr int kLast = 495;
}  // namespace gs

// Items of GameTeamStats (int kTeamStats + 18 x side + item - 1).
namespace ts18 {
enum Item : int {
    kRushes = 1,
    kRushYds = 2,
    kPassAtt = 3,
    kPassComp = 4,
    kPassYds = 5,
    kFumblesLost = 6,
    kIntsThrown = 7,
    kThirdConv = 8,
    kThirdAtt = 9,
    kTouchdowns = 10,
    kSpare = 11,
    kPenalties = 12,
    kPenaltyYds = 13,
    kFirstDowns = 14,
    kFumbles = 15,
    kSacked = 16,
    kSackYds = 17,
    kPossessionTime = 18,
};
inline constexpr int kItems = 18;
}  // namespace ts18

// GameDriverState (int 488).
enum GameDriverState : int {
    kDriverPeriodStart = 0,
    kDriverPlay = 1,
    kDriverPeriodOver = 2,
    kDriverGameOver = 3,
    kDriverFinish = 4,
};

// Defensive fronts (int 305).
enum DefensiveFront : int { kFront43 = 1, kFront34 = 2, kFrontNickel = 3, kFrontGoalLine = 4 };

// Play types (int 276).
enum PlayType : int { kPlayScrimmage = 0, kPlayPunt = 1, kPlayFieldGoal = 2, kPlayKickoff = 3 };

class GameState {
public:
    std::int32_t& operator[](int n) { return v_[Check(n)]; }
    std::int32_t operator[](int n) const { return v_[Check(n)]; }

    // Shorthands for the per-side blocks.
    std::int32_t& TeamStat(int side, int item) {
        return (*this)[gs::kTeamStats + ts18::kItems * side + item - 1];
    }
    std::int32_t TeamStat(int side, int item) const {
        return (*this)[gs::kTeamStats + ts18::kItems * side + item - 1];
    }
    // The line index in DepthChart slot s of a side (the front flag for slot 41).
    std::int32_t& Depth(int side, int slot) { return (*this)[gs::kDepthChart + 84 * side + slot]; }
    std::int32_t Depth(int side, int slot) const { return (*this)[gs::kDepthChart + 84 * side + slot]; }
    std::int32_t& Score(int side) { return (*this)[gs::kScore + side]; }
    std::int32_t Score(int side) const { return (*this)[gs::kScore + side]; }
    std::int32_t& PeriodPoints(int side, int period) {
        return (*this)[gs::kPeriodPoints + 11 * side + period];
    }
    std::int32_t& Timeouts(int side) { return (*this)[gs::kTimeouts + side]; }
    std::int32_t& QbFlag(int side, int k) { return (*this)[gs::kQbFlags + 3 * side + k]; }
    std::int32_t QbFlag(int side, int k) const { return (*this)[gs::kQbFlags + 3 * side + k]; }

    void Clear() { v_.fill(0); }

private:
    static int Check(int n) {
        if (n < gs::kFirst || n > gs::kLast) [[unlikely]]
            throw std::out_of_range("GameState int " + std::to_string(n) + " is outside 1-495");
        return n;
    }
    std::array<std::int32_t, gs::kLast + 1> v_{};  // index 0 unused
};

// ---------------------------------------------------------------------------------------------
// GamePlayerLine: 49 ints per player; the driver fills ints 0-4, the engine the rest.

inline constexpr int kGameLineInts = 49;
using GamePlayerLine = std::array<std::int32_t, kGameLineInts>;

namespace gl {
enum Field : int {
    kPlayer = 0,
    kUniform = 1,
    kPosition = 2,
    kExperience = 3,
    kInjury = 4,  // injury weeks carried; kHurtInGame once hurt in this game, kEjected once ejected
    kPlayed = 5,
    kStarted = 6,
    kPassAtt = 7,
    kPassComp = 8,
    kPassYds = 9,
    kLongPass = 10,
    kPassTd = 11,
    kIntsThrown = 12,
    kSacked = 13,
    kSackYds = 14,
    kRushes = 15,
    kRushYds = 16,
    kLongRun = 17,
    kRushTd = 18,
    kRec = 19,
    kRecYds = 20,
    kLongRec = 21,
    kRecTd = 22,
    kPuntRet = 23,
    kPuntRetYds = 24,
    kPuntRetTd = 25,
    kKickRet = 26,
    kKickRetYds = 27,
    kKickRetTd = 28,
    kFumbles = 29,
    kFumRec = 30,
    kOtherTd = 31,
    kSacksTimes10 = 32,
    kDefInts = 33,
    kIntTd = 34,
    kFgMade = 35,
    kFgAtt = 36,
    kLongFg = 37,
    kXpMade = 38,
    kXpAtt = 39,
    kPunts = 40,
    kPuntYds = 41,
    kLongPunt = 42,
    kPuntsIn20 = 43,
    kTackles = 44,
    kAssists = 45,
    kSpare = 46,
    kInDepthChart = 47,  // 1 when either depth chart holds the line; only lines with 0 are spare substitutes
    kWork = 48,  // the placed mark while a unit is built; also the box score's printed mark and the MVP score
};
inline constexpr int kFirstCleared = 5;  // ints 5-48 start every game at 0
}  // namespace gl

inline constexpr int kHurtInGame = 9999;
inline constexpr int kEjected = 8888;

// ---------------------------------------------------------------------------------------------
// The play text of the latest snap: at most 499 characters; what goes beyond is dropped.

class PlayText {
public:
    static constexpr std::size_t kMaxChars = 499;

    void Clear() { text_.clear(); }
    void Set(std::string_view text) {
        text_.clear();
        Append(text);
    }
    void Append(std::string_view text) {
        if (keep_ && text_.size() < kMaxChars) text_.append(text.substr(0, kMaxChars - text_.size()));
    }
    const std::string& Text() const { return text_; }
    // A game that nobody watches keeps no play text: the texts handed in are dropped.
    void Keep(bool keep) { keep_ = keep; }

private:
    std::string text_;
    bool keep_ = true;
};
