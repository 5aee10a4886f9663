// The outcome block of a passing snap: GameState ints 324-356 with their names.
#pragma once

namespace pr {
// Offensive players are named by their slot (0 quarterback, 1 running back, 2 fullback, 3 tight
// end, 4 wide receiver, 5 split end, 6-10 the line from left tackle to right tackle), defenders by
// their slot 0-10 in the formation's lineup.
enum Field : int {
    kCompleted = 324,
    kLength = 325,     // pass length with the run after the catch; 100 when the receiver breaks free
    kTouchdown = 326,  // offensive touchdown (completion or scramble)
    kReceiver = 327,   // intended receiver: offensive slot 1-5
    kCover = 328,      // covering defender: tackles the receiver or the scrambler
    kFumble = 329,
    kDefenseRecovered = 330,  // 1 the defence recovered the fumble, 0 the offence did
    kFumbleReturn = 331,      // fumble return yards
    kFumbleTouchdown = 332,
    kFumbleTackler = 333,  // slot of the side that lost the ball
    kRecoverer = 334,      // slot of the recovering side
    kInterception = 335,
    kInterceptor = 336,
    kInterceptionReturn = 337,
    kInterceptionTouchdown = 338,
    kInterceptionTackler = 339,  // offensive slot
    kActionSpot = 340,           // where the catch, interception, sack or scramble ended
    kPenalty = 341,              // PenaltyCode of a foul on the snap, 0 none
    kPenaltySide = 342,          // penalized side of that foul or of the return foul
    kReturnFoulSpot = 343,
    kReturnFoul = 344,  // 70 when holding was called on the interception return
    kScramble = 345,
    kScrambleYards = 346,  // a loss is negative
    kSack = 347,
    kSackYards = 348,  // yards lost
    kSafety = 349,
    kSacker = 350,
    kOutOfBounds = 351,  // the receiver went out of bounds after the catch
    kTouchback = 352,    // intercepted in the end zone
    kSharedSack = 353,
    kSecondSacker = 354,
    kSecondDefender = 355,  // second defender near the receiver
    kAssist = 356,          // 1 the second defender assists the tackle
};
inline constexpr int kFirst = 324;
inline constexpr int kLast = 356;
inline constexpr int kLastCleared = 354;  // 324-354 start every snap at 0; 355 and 356 are always set

// The holding foul on an interception return (int 344).
inline constexpr int kReturnHolding = 70;
}  // namespace pr
