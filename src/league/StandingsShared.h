// Schedule reading and team lists shared by the standings computation and its tie-breaks.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>

#include "league/LeagueLogic.h"

namespace standings {

inline constexpr int kUndecided = -1;  // no team chosen

// A short list of team indexes in a fixed order.
struct TeamList {
    std::array<int, kMaxTeams> team{};
    int count = 0;

    TeamList() = default;
    TeamList(std::initializer_list<int> teams) {
        for (int t : teams) Add(t);
    }
    void Add(int t) {
        if (count < kMaxTeams) team[static_cast<std::size_t>(count++)] = t;
    }
    int operator[](int i) const { return team[static_cast<std::size_t>(i)]; }
    const int* begin() const { return team.data(); }
    const int* end() const { return team.data() + count; }
    bool Contains(int t) const { return std::find(begin(), end(), t) != end(); }
};

// The schedule slots that count: the regular season's 4-19, or the exhibition games 0-3.
struct SlotRange {
    int first;
    int end;
};
inline SlotRange CountedSlots(const CLeagueLogic& lg) {
    return lg.m_regularSeason == 1 ? SlotRange{kExhibitionSlots, kSeasonSlots}
                                   : SlotRange{0, kExhibitionSlots};
}

// The league's team count, held to the size of the per-team arrays.
inline int TeamCount(const CLeagueLogic& lg) {
    return std::clamp((*lg.m_pGameInfo)[gi::kTeamCount], 0, kMaxTeams);
}

inline bool Played(const std::int32_t* slot) {
    return slot[ss::kRating] > 0;
}
inline int Opponent(const std::int32_t* slot) {
    return slot[ss::kOpponent] - 1;
}

// Wins, losses and ties of a group of games.
struct Record {
    int wins = 0;
    int losses = 0;
    int ties = 0;

    void Add(const std::int32_t* slot) {
        if (slot[ss::kOwnScore] > slot[ss::kOppScore]) {
            ++wins;
        } else if (slot[ss::kOwnScore] < slot[ss::kOppScore]) {
            ++losses;
        } else {
            ++ties;
        }
    }
    int Games() const { return wins + losses + ties; }
};

// The best team of a list by the division tie-breaks (teams of one division) or the seeding
// tie-breaks (teams of different divisions). A list of one is that team; an empty list gives
// kUndecided.
int DivisionBest(CLeagueLogic& lg, const TeamList& list);
int SeedBest(CLeagueLogic& lg, const TeamList& list);

}  // namespace standings
