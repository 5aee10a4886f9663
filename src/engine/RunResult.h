// The outcome of the latest running play: GameState ints 307-323, as the run resolver writes them
// and the narration reads them.
#pragma once

namespace rr {
enum Field : int {
    kYards = 307,  // whole yards, negative for a loss; cut to the goal line on a score or safety
    kTouchdown = 308,
    kCarrier = 309,  // offensive slot: 0 quarterback (kneel-down), 1 running back, 2 fullback, 4 WR, 5 SE
    kFumble = 310,
    kTackler = 311,      // defensive slot 0-10
    kFumbleLost = 312,   // 1 when the defence recovered
    kReturnYards = 313,  // fumble return yards, 0 or more
    kReturnTouchdown = 314,
    kReturnTackler = 315,  // slot of the side that did not recover; only after return yards without a score
    kPenalty = 316,        // PenaltyCode, 0 when none
    kRecoverer = 317,      // slot of the recovering side
    kEndSpot = 318,        // ball spot where the run ended (the 1-yard line after an escape)
    kPenalizedSide = 319,  // 0 home, 1 visitor
    kOutOfBounds = 320,
    kSafety = 321,
    kSecondTackler = 322,  // defensive slot 0-10
    kAssist = 323,         // 1 when the second tackler assisted
};
inline constexpr int kFirst = kYards;
inline constexpr int kLast = kAssist;
}  // namespace rr

// Run types (GameState int 275): the holes from left end to right end, then the kneel-down.
enum RunType : int {
    kRunLeftEnd = 0,
    kRunLeftTackle = 1,
    kRunLeftGuard = 2,
    kRunMiddle = 3,
    kRunRightGuard = 4,
    kRunRightTackle = 5,
    kRunRightEnd = 6,
    kRunKneel = 7,
};
inline constexpr int kRunTypes = 7;  // the called holes 0-6

// Run fouls whose codes lie in this range are enforced after the run, which stands; every other
// code cancels the run.
inline constexpr int kFirstRunStandingFoul = 15;
inline constexpr int kLastRunStandingFoul = 19;
