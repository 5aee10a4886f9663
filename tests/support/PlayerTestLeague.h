// A small league in a view for the tests of player and staff generation, values and contracts.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/Crt.h"
#include "shell/GridletView.h"

namespace testleague {

inline constexpr int kYear = 2000;
inline constexpr int kMinSalary = 16;
inline constexpr std::array<int, 6> kNameCounts = {900, 40, 60, 20, 800, 700};

// A view with name counts, a league object (year 2000, minimum salary 16, next id 1) and zeroed
// player, scout and coach arrays of the given sizes.
struct League {
    CGridletView view;

    explicit League(int players, int scouts = 0, int coaches = 0) {
        view.m_nameCounts = kNameCounts;
        view.m_pGameInfo = std::make_unique<CGameInfo>();
        CGameInfo& info = *view.m_pGameInfo;
        info[gi::kYear] = kYear;
        info[gi::kMinSalary] = kMinSalary;
        info[gi::kNextPlayerId] = 1;
        view.m_pPlayers = std::make_unique<PlayerRecord[]>(static_cast<std::size_t>(players));
        view.m_playerCount = players;
        view.m_pScouts = std::make_unique<ScoutRecord[]>(static_cast<std::size_t>(scouts));
        view.m_scoutCount = scouts;
        view.m_pCoaches = std::make_unique<CoachRecord[]>(static_cast<std::size_t>(coaches));
        view.m_coachCount = coaches;
    }

    PlayerRecord& Player(int i) { return view.m_pPlayers[i]; }
    CGameInfo& Info() { return *view.m_pGameInfo; }

    // The view's league logic object pointed at the league's arrays.
    CLeagueLogic& Logic() {
        CLeagueLogic& lg = view.m_leagueLogic;
        view.PointLeagueLogic(lg);
        return lg;
    }
};

// The smallest raw value of the generator that makes RandomInRange(lo, hi) give want.
inline int RawFor(int lo, int hi, int want) {
    for (int raw = 0; raw <= sys::kRandMax; ++raw) {
        long long v =
            lo + static_cast<long long>(raw) * (static_cast<long long>(hi) - lo + 1) / sys::kRandMax;
        if (v > hi) v = hi;
        if (v == want) return raw;
    }
    return -1;
}

// A scripted generator: the listed raw values first, then `rest` for every further draw.
class Script {
public:
    explicit Script(std::vector<int> raws, int rest = 0)
        : raws_(std::move(raws)), rest_(rest), source_([this] { return Next(); }) {}
    int Used() const { return static_cast<int>(next_); }

private:
    int Next() { return next_ < raws_.size() ? raws_[next_++] : (++next_, rest_); }
    std::vector<int> raws_;
    int rest_;
    std::size_t next_ = 0;
    sys::ScopedRandSource source_;  // last: it draws from the members above
};

// Height as feet x 100 + inches, in inches.
inline int HeightInches(int height) {
    return height / 100 * 12 + height % 100;
}

}  // namespace testleague
