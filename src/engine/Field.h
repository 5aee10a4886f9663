// Field geometry: ball spots are yards from the visitor's goal line (0-100). The home team attacks
// toward 0 and defends the goal line at 100; the visitor attacks toward 100 and defends 0. Every
// conversion between "yards for a side" and spots goes through here, so a sign is decided once.
#pragma once

namespace field {

inline constexpr int kVisitorGoal = 0;
inline constexpr int kHomeGoal = 100;
inline constexpr int kMidfield = 50;

// The goal line that the side defends (its own end zone begins behind it).
constexpr int OwnGoal(int side) {
    return side == 0 ? kHomeGoal : kVisitorGoal;
}
// The goal line that the side attacks.
constexpr int TargetGoal(int side) {
    return side == 0 ? kVisitorGoal : kHomeGoal;
}

// Yards the side still has to go from the spot to score (negative beyond the goal line).
constexpr int YardsToGoal(int spot, int side) {
    return side == 0 ? spot : 100 - spot;
}
// Yards from the side's own goal line to the spot (negative in its own end zone).
constexpr int YardsFromOwnGoal(int spot, int side) {
    return 100 - YardsToGoal(spot, side);
}

// The spot `yards` further toward the side's target goal (a negative value moves back).
constexpr int Advance(int spot, int side, int yards) {
    return side == 0 ? spot - yards : spot + yards;
}

// The spot that lies `yards` from the side's target goal ("the opponent's 20" is 20).
constexpr int SpotFromTargetGoal(int side, int yards) {
    return side == 0 ? yards : 100 - yards;
}
// The spot of the side's own n-yard line ("its own 30" is 70 for home, 30 for the visitor).
constexpr int SpotFromOwnGoal(int side, int yards) {
    return side == 0 ? 100 - yards : yards;
}

// Past (or on) the target goal line: a touchdown spot for the side.
constexpr bool InTargetEndZone(int spot, int side) {
    return YardsToGoal(spot, side) <= 0;
}
// On or behind the side's own goal line.
constexpr bool InOwnEndZone(int spot, int side) {
    return YardsFromOwnGoal(spot, side) <= 0;
}

// First and goal: the line to gain lies at or beyond the goal line.
constexpr bool GoalToGo(int spot, int side, int toGo) {
    return YardsToGoal(spot, side) <= toGo;
}

constexpr int ClampToField(int spot) {
    return spot < 0 ? 0 : (spot > 100 ? 100 : spot);
}

}  // namespace field
