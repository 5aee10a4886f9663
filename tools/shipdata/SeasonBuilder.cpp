// Season building: who plays whom (degree-constrained graphs), who is at home (balanced trails) and
// when (edge colouring with Kempe-chain repairs).
#include "tools/shipdata/SeasonBuilder.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <numeric>
#include <stdexcept>

#include "tools/shipdata/Variation.h"

namespace shipdata {

namespace {

constexpr int kDivisions = 6;
constexpr int kDivisionsPerConference = 3;
constexpr int kRegularWeeks = shipped::kLastRegularWeek - shipped::kFirstRegularWeek + 1;           // 17
constexpr int kExhibitionWeeks = shipped::kLastExhibitionWeek - shipped::kFirstExhibitionWeek + 1;  // 5
constexpr int kRegularGames = shipped::kRegularSlots;                                               // 16
constexpr int kExhibitionGames = kExhibitionSlots;                                                  // 4
constexpr int kMaxAttempts = 400;
// Two meetings of division rivals should lie at least this many weeks apart.
constexpr int kRematchGap = 4;
constexpr int kImproveRounds = 50;
constexpr int kRematchWeight = 100;
constexpr int kPlansCompared = 6;
// Regular-season weeks without byes: the first three and the last three.
constexpr int kFullWeeksAtEachEnd = 3;

struct Pair {
    int a, b;
};

// One game to place in a week: home, away, and for a division pair's meeting the other meeting.
struct Fixture {
    int home, away;
    int sibling = -1;
};

class League {
public:
    explicit League(const std::vector<int>& divisions) : division_(divisions) {
        for (int d : divisions) {
            if (d < 0 || d >= kDivisions) throw std::runtime_error("a division outside 0..5");
            ++size_[static_cast<std::size_t>(d)];
        }
    }
    int Teams() const { return static_cast<int>(division_.size()); }
    int Division(int v) const { return division_[static_cast<std::size_t>(v)]; }
    int Conference(int v) const { return Division(v) / kDivisionsPerConference; }
    int DivisionSize(int v) const { return size_[static_cast<std::size_t>(Division(v))]; }

private:
    std::vector<int> division_;
    std::array<int, kDivisions> size_{};
};

using Adjacency = std::vector<std::vector<char>>;

// A small deterministic perturbation of the tie-breaks for later attempts.
int Jitter(int attempt, int u, int v, int spread) {
    if (attempt == 0) return 0;
    Variation var(static_cast<std::uint64_t>(attempt) * 1000003u + static_cast<std::uint64_t>(u) * 1009u +
                  static_cast<std::uint64_t>(v));
    return var.Range(0, spread);
}

// Havel-Hakimi over parts (nodes of one part never meet): the node wanting the most games in the
// part that still wants the most takes partners from the parts that want the most, the partners
// wanting the most first, then by preference (lower first). Keeping the parts' totals level is what
// keeps the last games from being left inside one part. False when stuck.
template <class Part, class Allowed, class Prefer>
bool RealizeDegrees(std::vector<int> want, Part part, Allowed allowed, Prefer prefer, Adjacency& adj,
                    std::vector<Pair>& out) {
    const int n = static_cast<int>(want.size());
    auto partWant = [&](int v) {
        int sum = 0;
        for (int w = 0; w < n; ++w)
            if (part(w) == part(v)) sum += want[static_cast<std::size_t>(w)];
        return sum;
    };
    for (;;) {
        int u = -1;
        int uPart = 0;
        for (int v = 0; v < n; ++v) {
            if (want[static_cast<std::size_t>(v)] == 0) continue;
            const int pw = partWant(v);
            if (u < 0 || pw > uPart ||
                (pw == uPart && want[static_cast<std::size_t>(v)] > want[static_cast<std::size_t>(u)])) {
                u = v;
                uPart = pw;
            }
        }
        if (u < 0) return true;
        const int need = want[static_cast<std::size_t>(u)];
        std::vector<int> partners;
        std::vector<int> partnerPart(static_cast<std::size_t>(n), 0);
        for (int v = 0; v < n; ++v)
            if (v != u && want[static_cast<std::size_t>(v)] > 0 && part(v) != part(u) && allowed(u, v) &&
                !adj[static_cast<std::size_t>(u)][static_cast<std::size_t>(v)]) {
                partners.push_back(v);
                partnerPart[static_cast<std::size_t>(v)] = partWant(v);
            }
        if (static_cast<int>(partners.size()) < need) return false;
        std::stable_sort(partners.begin(), partners.end(), [&](int x, int y) {
            if (partnerPart[static_cast<std::size_t>(x)] != partnerPart[static_cast<std::size_t>(y)])
                return partnerPart[static_cast<std::size_t>(x)] > partnerPart[static_cast<std::size_t>(y)];
            if (want[static_cast<std::size_t>(x)] != want[static_cast<std::size_t>(y)])
                return want[static_cast<std::size_t>(x)] > want[static_cast<std::size_t>(y)];
            return prefer(u, x) < prefer(u, y);
        });
        for (int k = 0; k < need; ++k) {
            const int v = partners[static_cast<std::size_t>(k)];
            adj[static_cast<std::size_t>(u)][static_cast<std::size_t>(v)] = 1;
            adj[static_cast<std::size_t>(v)][static_cast<std::size_t>(u)] = 1;
            --want[static_cast<std::size_t>(v)];
            out.push_back({u, v});
        }
        want[static_cast<std::size_t>(u)] = 0;
    }
}

// Orients the pairs so that every node is at home in half of its games: with every degree even,
// a walk along unused pairs can only end where it began, so each node is left as often as entered.
std::vector<Fixture> OrientEvenly(int n, const std::vector<Pair>& pairs) {
    std::vector<std::vector<int>> incident(static_cast<std::size_t>(n));
    for (int e = 0; e < static_cast<int>(pairs.size()); ++e) {
        incident[static_cast<std::size_t>(pairs[static_cast<std::size_t>(e)].a)].push_back(e);
        incident[static_cast<std::size_t>(pairs[static_cast<std::size_t>(e)].b)].push_back(e);
    }
    for (const auto& list : incident)
        if (list.size() % 2 != 0)
            throw std::runtime_error("a team with an odd number of games cannot be balanced");

    std::vector<char> used(pairs.size(), 0);
    std::vector<std::size_t> next(static_cast<std::size_t>(n), 0);
    std::vector<Fixture> out;
    auto unusedAt = [&](int v) -> int {
        auto& list = incident[static_cast<std::size_t>(v)];
        std::size_t& k = next[static_cast<std::size_t>(v)];
        while (k < list.size() && used[static_cast<std::size_t>(list[k])]) ++k;
        return k < list.size() ? list[k] : -1;
    };
    for (int start = 0; start < n; ++start) {
        for (int e = unusedAt(start); e >= 0; e = unusedAt(start)) {
            int v = start;
            for (; e >= 0; e = unusedAt(v)) {
                used[static_cast<std::size_t>(e)] = 1;
                const Pair& p = pairs[static_cast<std::size_t>(e)];
                const int w = p.a == v ? p.b : p.a;
                out.push_back({v, w});
                v = w;
            }
        }
    }
    return out;
}

// Gives every fixture a colour (a week) so that no node plays twice in one colour.
class Colouring {
public:
    // `target` is the number of games each colour should get; the fuller colours leave fewer byes.
    Colouring(int nodes, const std::vector<int>& target, const std::vector<Fixture>& fixtures)
        : colours_(static_cast<int>(target.size())),
          target_(target),
          fixtures_(fixtures),
          colour_(fixtures.size(), -1),
          at_(static_cast<std::size_t>(nodes), std::vector<int>(target.size(), -1)),
          load_(target.size(), 0) {}

    // Colours the fixtures in this order; false when a fixture finds no colour even after repairs.
    bool Run(const std::vector<int>& order) {
        for (int f : order)
            if (!Place(f)) return false;
        return true;
    }
    int ColourOf(int f) const { return colour_[static_cast<std::size_t>(f)]; }

    // Moves division rematches apart and byes toward the weeks meant for them: recolours whole a/b
    // chains (which keeps every colour a matching) while that lowers the cost and leaves no week empty.
    void Improve() {
        for (int round = 0; round < kImproveRounds; ++round) {
            bool improved = false;
            for (int f = 0; f < static_cast<int>(fixtures_.size()); ++f) {
                const int a = colour_[static_cast<std::size_t>(f)];
                for (int b = 0; b < colours_; ++b) {
                    if (b == a) continue;
                    const std::vector<int> chain = Chain(f, a, b);
                    const int before = ChainCost(chain, a, b);
                    Swap(chain, a, b);
                    if (ChainCost(chain, a, b) < before && EveryColourUsed()) {
                        improved = true;
                        break;
                    }
                    Swap(chain, a, b);
                }
            }
            if (!improved) return;
        }
    }
    int Load(int c) const { return load_[static_cast<std::size_t>(c)]; }
    // Rematches weigh most; then every game a colour lacks against its target.
    int TotalCost() const {
        int total = 0;
        for (int f = 0; f < static_cast<int>(fixtures_.size()); ++f) total += kRematchWeight * RematchCost(f);
        for (int c = 0; c < colours_; ++c)
            total += std::max(0, target_[static_cast<std::size_t>(c)] - load_[static_cast<std::size_t>(c)]);
        return total;
    }

private:
    bool Free(int v, int c) const {
        return at_[static_cast<std::size_t>(v)][static_cast<std::size_t>(c)] < 0;
    }

    void Set(int f, int c) {
        const Fixture& x = fixtures_[static_cast<std::size_t>(f)];
        colour_[static_cast<std::size_t>(f)] = c;
        at_[static_cast<std::size_t>(x.home)][static_cast<std::size_t>(c)] = f;
        at_[static_cast<std::size_t>(x.away)][static_cast<std::size_t>(c)] = f;
        ++load_[static_cast<std::size_t>(c)];
    }
    void Clear(int f) {
        const Fixture& x = fixtures_[static_cast<std::size_t>(f)];
        const int c = colour_[static_cast<std::size_t>(f)];
        at_[static_cast<std::size_t>(x.home)][static_cast<std::size_t>(c)] = -1;
        at_[static_cast<std::size_t>(x.away)][static_cast<std::size_t>(c)] = -1;
        --load_[static_cast<std::size_t>(c)];
        colour_[static_cast<std::size_t>(f)] = -1;
    }

    // Lower is better: fill the lighter weeks first and keep division rematches apart.
    int Cost(int f, int c) const {
        int cost = load_[static_cast<std::size_t>(c)] - target_[static_cast<std::size_t>(c)];
        const int sibling = fixtures_[static_cast<std::size_t>(f)].sibling;
        if (sibling >= 0 && colour_[static_cast<std::size_t>(sibling)] >= 0) {
            const int gap = std::abs(c - colour_[static_cast<std::size_t>(sibling)]);
            if (gap < kRematchGap) cost += 100 * (kRematchGap - gap);
        }
        return cost;
    }

    bool Place(int f) {
        const Fixture& x = fixtures_[static_cast<std::size_t>(f)];
        int best = -1;
        for (int c = 0; c < colours_; ++c)
            if (Free(x.home, c) && Free(x.away, c) && (best < 0 || Cost(f, c) < Cost(f, best))) best = c;
        if (best >= 0) {
            Set(f, best);
            return true;
        }
        // No common colour: swap colours a and b along the a/b chain that starts at the away node,
        // which frees a there, unless the chain ends at the home node.
        for (int a = 0; a < colours_; ++a) {
            if (!Free(x.home, a)) continue;
            for (int b = 0; b < colours_; ++b) {
                if (!Free(x.away, b) || Free(x.home, b)) continue;
                if (SwapChain(x.away, a, b, x.home)) {
                    Set(f, a);
                    return true;
                }
            }
        }
        return false;
    }

    bool SwapChain(int start, int a, int b, int forbiddenEnd) {
        std::vector<int> path;
        int v = start, c = a;
        for (int f = at_[static_cast<std::size_t>(v)][static_cast<std::size_t>(c)]; f >= 0;
             f = at_[static_cast<std::size_t>(v)][static_cast<std::size_t>(c)]) {
            path.push_back(f);
            const Fixture& x = fixtures_[static_cast<std::size_t>(f)];
            v = x.home == v ? x.away : x.home;
            c = c == a ? b : a;
        }
        if (v == forbiddenEnd) return false;
        Swap(path, a, b);
        return true;
    }

    int RematchCost(int f) const {
        const int sibling = fixtures_[static_cast<std::size_t>(f)].sibling;
        if (sibling < 0) return 0;
        const int gap =
            std::abs(colour_[static_cast<std::size_t>(f)] - colour_[static_cast<std::size_t>(sibling)]);
        return gap < kRematchGap ? (kRematchGap - gap) * (kRematchGap - gap) : 0;
    }
    // The part of TotalCost that recolouring this chain of colours a and b can change.
    int ChainCost(const std::vector<int>& chain, int a, int b) const {
        int total = 0;
        for (int f : chain) {
            total += kRematchWeight * RematchCost(f);
            const int sibling = fixtures_[static_cast<std::size_t>(f)].sibling;
            // A sibling outside the chain changes with it; one inside is counted on its own turn.
            if (sibling >= 0 && mark_[static_cast<std::size_t>(sibling)] != stamp_)
                total += kRematchWeight * RematchCost(sibling);
        }
        for (int c : {a, b})
            total += std::max(0, target_[static_cast<std::size_t>(c)] - load_[static_cast<std::size_t>(c)]);
        return total;
    }
    bool EveryColourUsed() const {
        return std::all_of(load_.begin(), load_.end(), [](int n) { return n > 0; });
    }
    // The fixtures of colours a and b connected to fixture f: a path or a cycle.
    // Marks the chain's fixtures with a fresh stamp (see InChain).
    std::vector<int> Chain(int f, int a, int b) {
        std::vector<int> chain{f};
        ++stamp_;
        auto seen = [&](int g) -> int& { return mark_[static_cast<std::size_t>(g)]; };
        seen(f) = stamp_;
        for (std::size_t k = 0; k < chain.size(); ++k) {
            const Fixture& x = fixtures_[static_cast<std::size_t>(chain[k])];
            for (int v : {x.home, x.away})
                for (int c : {a, b}) {
                    const int g = at_[static_cast<std::size_t>(v)][static_cast<std::size_t>(c)];
                    if (g >= 0 && seen(g) != stamp_) {
                        seen(g) = stamp_;
                        chain.push_back(g);
                    }
                }
        }
        return chain;
    }
    void Swap(const std::vector<int>& chain, int a, int b) {
        std::vector<int> was;
        for (int f : chain) {
            was.push_back(colour_[static_cast<std::size_t>(f)]);
            Clear(f);
        }
        for (std::size_t k = 0; k < chain.size(); ++k) Set(chain[k], was[k] == a ? b : a);
    }

    int colours_;
    std::vector<int> target_;
    const std::vector<Fixture>& fixtures_;
    std::vector<int> colour_;
    std::vector<std::vector<int>> at_;
    std::vector<int> load_;
    std::vector<int> mark_ = std::vector<int>(fixtures_.size(), 0);
    int stamp_ = 0;
};

// Games per week: every team plays in the `fullAtEachEnd` first and last weeks (all but one when the
// count is odd); the other weeks share the rest evenly, the earlier ones taking any remainder.
std::vector<int> WeekTargets(int n, int weeks, int fullAtEachEnd, std::size_t games) {
    std::vector<int> target(static_cast<std::size_t>(weeks), 0);
    int left = static_cast<int>(games);
    for (int w = 0; w < weeks; ++w)
        if (w < fullAtEachEnd || w >= weeks - fullAtEachEnd) {
            target[static_cast<std::size_t>(w)] = n / 2;
            left -= n / 2;
        }
    const int middle = weeks - 2 * fullAtEachEnd;
    for (int w = fullAtEachEnd, k = 0; w < weeks - fullAtEachEnd; ++w, ++k)
        target[static_cast<std::size_t>(w)] = left / middle + (k < left % middle ? 1 : 0);
    return target;
}

std::vector<int> ShuffledOrder(std::size_t count, int attempt) {
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    if (attempt == 0) return order;
    Variation var(0xC0FFEEull + static_cast<std::uint64_t>(attempt));
    for (std::size_t i = count; i > 1; --i)
        std::swap(order[i - 1], order[static_cast<std::size_t>(var.Next() % i)]);
    return order;
}

// Colours fixtures into `weeks` weeks, every week used; tries other orders when stuck.
// Colours fixtures into weeks, every week used: of several orders, the plan that ends cheapest.
std::vector<int> ColourIntoWeeks(int n, const std::vector<int>& target, const std::vector<Fixture>& fixtures,
                                 int seed) {
    const int weeks = static_cast<int>(target.size());
    std::vector<int> best;
    int bestCost = 0;
    for (int attempt = 0, found = 0; attempt < kMaxAttempts && found < kPlansCompared; ++attempt) {
        Colouring colouring(n, target, fixtures);
        if (!colouring.Run(ShuffledOrder(fixtures.size(), attempt == 0 ? 0 : attempt + seed))) continue;
        bool everyWeek = true;
        for (int c = 0; c < weeks; ++c) everyWeek = everyWeek && colouring.Load(c) > 0;
        if (!everyWeek) continue;
        colouring.Improve();
        ++found;
        if (!best.empty() && colouring.TotalCost() >= bestCost) continue;
        bestCost = colouring.TotalCost();
        best.resize(fixtures.size());
        for (std::size_t f = 0; f < fixtures.size(); ++f) best[f] = colouring.ColourOf(static_cast<int>(f));
    }
    if (best.empty()) throw std::runtime_error("no week plan found for the games");
    return best;
}

// How many non-division games each node plays inside and outside its conference: half each, with
// the outside totals of the two conferences made equal (and even, so that the inside ones pair up).
void SplitOtherGames(const League& league, const std::vector<int>& other, std::vector<int>& inside,
                     std::vector<int>& outside) {
    const int n = league.Teams();
    inside.assign(static_cast<std::size_t>(n), 0);
    outside.assign(static_cast<std::size_t>(n), 0);
    std::array<int, 2> total{};
    for (int v = 0; v < n; ++v) {
        outside[static_cast<std::size_t>(v)] = other[static_cast<std::size_t>(v)] / 2;
        inside[static_cast<std::size_t>(v)] =
            other[static_cast<std::size_t>(v)] - outside[static_cast<std::size_t>(v)];
        total[static_cast<std::size_t>(league.Conference(v))] += outside[static_cast<std::size_t>(v)];
    }
    int target = std::min(total[0], total[1]);
    target -= target % 2;
    for (int conf = 0; conf < 2; ++conf) {
        // Move games inside one team at a time: the first places of every division, then the seconds...
        std::vector<int> order;
        std::array<int, kDivisions> place{};
        std::vector<int> placeOf(static_cast<std::size_t>(n));
        for (int v = 0; v < n; ++v)
            placeOf[static_cast<std::size_t>(v)] = place[static_cast<std::size_t>(league.Division(v))]++;
        for (int v = 0; v < n; ++v)
            if (league.Conference(v) == conf) order.push_back(v);
        std::stable_sort(order.begin(), order.end(), [&](int x, int y) {
            return placeOf[static_cast<std::size_t>(x)] < placeOf[static_cast<std::size_t>(y)];
        });
        int excess = total[static_cast<std::size_t>(conf)] - target;
        while (excess > 0) {
            bool moved = false;
            for (int v : order) {
                if (excess == 0) break;
                if (outside[static_cast<std::size_t>(v)] == 0) continue;
                --outside[static_cast<std::size_t>(v)];
                ++inside[static_cast<std::size_t>(v)];
                --excess;
                moved = true;
            }
            if (!moved) throw std::runtime_error("the conferences cannot balance their games");
        }
    }
}

std::vector<Game> RegularSeason(const League& league) {
    const int n = league.Teams();
    std::vector<Fixture> fixtures;
    std::vector<int> other(static_cast<std::size_t>(n));
    for (int v = 0; v < n; ++v) {
        const int divisionGames = 2 * (league.DivisionSize(v) - 1);
        if (league.DivisionSize(v) < 2 || divisionGames > kRegularGames)
            throw std::runtime_error("a division of " + std::to_string(league.DivisionSize(v)) + " teams");
        other[static_cast<std::size_t>(v)] = kRegularGames - divisionGames;
    }
    // Division rivals: a home game each; the second meeting remembers the first.
    for (int u = 0; u < n; ++u)
        for (int v = u + 1; v < n; ++v)
            if (league.Division(u) == league.Division(v)) {
                const int first = static_cast<int>(fixtures.size());
                fixtures.push_back({u, v, first + 1});
                fixtures.push_back({v, u, first});
            }

    std::vector<int> inside, outside;
    SplitOtherGames(league, other, inside, outside);

    std::vector<Pair> pairs;
    int attempt = 0;
    for (; attempt < kMaxAttempts; ++attempt) {
        Adjacency adj(static_cast<std::size_t>(n), std::vector<char>(static_cast<std::size_t>(n), 0));
        pairs.clear();
        // Across the conferences, East meets East first, and so on.
        auto preferMirror = [&](int u, int v) {
            const int offset =
                (league.Division(v) - league.Division(u) + kDivisions) % kDivisionsPerConference;
            return 8 * offset + Jitter(attempt, u, v, 6);
        };
        auto preferNear = [&](int u, int v) {
            const int offset =
                (league.Division(v) - league.Division(u) + kDivisions) % kDivisionsPerConference;
            return 4 * offset + Jitter(attempt, u, v, 6);
        };
        const bool built = RealizeDegrees(
                               outside, [&](int v) { return league.Conference(v); },
                               [](int, int) { return true; }, preferMirror, adj, pairs) &&
                           RealizeDegrees(
                               inside, [&](int v) { return league.Division(v); },
                               [&](int u, int v) { return league.Conference(u) == league.Conference(v); },
                               preferNear, adj, pairs);
        if (built) break;
    }
    if (attempt == kMaxAttempts) throw std::runtime_error("no opponents found for the non-division games");

    for (const Fixture& f : OrientEvenly(n, pairs)) fixtures.push_back(f);

    const std::vector<int> week =
        ColourIntoWeeks(n, WeekTargets(n, kRegularWeeks, kFullWeeksAtEachEnd, fixtures.size()), fixtures, 17);
    std::vector<Game> games;
    for (std::size_t f = 0; f < fixtures.size(); ++f)
        games.push_back({shipped::kFirstRegularWeek + week[f], fixtures[f].home, fixtures[f].away});
    return games;
}

std::vector<Game> Exhibitions(const League& league, const std::vector<Game>& regular) {
    const int n = league.Teams();
    std::vector<std::vector<char>> meet(static_cast<std::size_t>(n),
                                        std::vector<char>(static_cast<std::size_t>(n), 0));
    for (const Game& g : regular) {
        meet[static_cast<std::size_t>(g.home)][static_cast<std::size_t>(g.away)] = 1;
        meet[static_cast<std::size_t>(g.away)][static_cast<std::size_t>(g.home)] = 1;
    }
    std::vector<Pair> pairs;
    int attempt = 0;
    for (; attempt < kMaxAttempts; ++attempt) {
        Adjacency adj(static_cast<std::size_t>(n), std::vector<char>(static_cast<std::size_t>(n), 0));
        pairs.clear();
        // Other-conference opponents first, then teams not met in the regular season.
        auto prefer = [&](int u, int v) {
            return (league.Conference(u) == league.Conference(v) ? 20 : 0) +
                   (meet[static_cast<std::size_t>(u)][static_cast<std::size_t>(v)] ? 10 : 0) +
                   Jitter(attempt + 1, u, v, 9);
        };
        if (RealizeDegrees(
                std::vector<int>(static_cast<std::size_t>(n), kExhibitionGames),
                [&](int v) { return league.Division(v); }, [](int, int) { return true; }, prefer, adj, pairs))
            break;
    }
    if (attempt == kMaxAttempts) throw std::runtime_error("no exhibition opponents found");

    const std::vector<Fixture> fixtures = OrientEvenly(n, pairs);
    const std::vector<int> week =
        ColourIntoWeeks(n, WeekTargets(n, kExhibitionWeeks, 0, fixtures.size()), fixtures, 5);
    std::vector<Game> games;
    for (std::size_t f = 0; f < fixtures.size(); ++f)
        games.push_back({shipped::kFirstExhibitionWeek + week[f], fixtures[f].home, fixtures[f].away});
    return games;
}

}  // namespace

std::vector<Game> BuildSeason(const std::vector<int>& divisions) {
    const League league(divisions);
    std::vector<Game> regular = RegularSeason(league);
    std::vector<Game> games = Exhibitions(league, regular);
    games.insert(games.end(), regular.begin(), regular.end());
    return games;
}

shipped::ScheduleRows RowsFromGames(const std::vector<int>& divisions, const std::vector<Game>& games,
                                    const std::function<int(int node)>& opponentWord) {
    const League league(divisions);
    const int n = league.Teams();
    struct Entry {
        int week, opponent, away;
    };
    std::vector<std::vector<Entry>> byNode(static_cast<std::size_t>(n));
    for (const Game& g : games) {
        byNode[static_cast<std::size_t>(g.home)].push_back({g.week, g.away, 0});
        byNode[static_cast<std::size_t>(g.away)].push_back({g.week, g.home, 1});
    }
    shipped::ScheduleRows rows(static_cast<std::size_t>(n), shipped::ScheduleRow{});
    for (int v = 0; v < n; ++v) {
        auto& list = byNode[static_cast<std::size_t>(v)];
        if (list.size() != static_cast<std::size_t>(kSeasonSlots))
            throw std::runtime_error("node " + std::to_string(v) + " has " + std::to_string(list.size()) +
                                     " games");
        std::stable_sort(list.begin(), list.end(),
                         [](const Entry& x, const Entry& y) { return x.week < y.week; });
        for (int s = 0; s < kSeasonSlots; ++s) {
            const Entry& e = list[static_cast<std::size_t>(s)];
            shipped::ScheduleRow& row = rows[static_cast<std::size_t>(v)];
            shipped::SlotWord(row, s, 0) = e.week;
            shipped::SlotWord(row, s, 1) = e.away;
            shipped::SlotWord(row, s, 2) = league.Division(v) == league.Division(e.opponent) ? 1 : 0;
            shipped::SlotWord(row, s, 3) = league.Conference(v) == league.Conference(e.opponent) ? 1 : 0;
            shipped::SlotWord(row, s, 4) = opponentWord(e.opponent);
        }
    }
    return rows;
}

std::vector<int> TemplateKeys(const shipped::Divisions& league) {
    constexpr int kYearWithoutRotation = 2000;  // 2000 % 3 = 2: conference 2's keys stay as written
    std::array<int, kDivisions> place{};
    std::vector<int> keys;
    for (int d : league)
        keys.push_back(shipped::TeamKey(d, ++place[static_cast<std::size_t>(d)], kYearWithoutRotation));
    std::sort(keys.begin(), keys.end());
    return keys;
}

}  // namespace shipdata
