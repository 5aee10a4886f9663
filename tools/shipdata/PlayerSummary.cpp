// The shipped player base as New Game sees it, and a readable account of it.
#include <algorithm>
#include <functional>
#include <iomanip>
#include <map>
#include <memory>
#include <numeric>
#include <sstream>

#include "league/PlayerTables.h"
#include "league/ShippedData.h"
#include "league/ShippedReaders.h"
#include "platform/Crt.h"
#include "shell/GridletView.h"
#include "tools/shipdata/PlayerBase.h"

namespace pr = shipped::player_rules;

namespace shipdata {

namespace {

// Indexed by position code, with slot 0 as "?"; the loops from kPosQB to kPosS and the lookups
// through playergen::PositionRow read this table, so it must keep sixteen entries in code order.
constexpr const char* kPositionNames[16] = {"?", "QB", "RB", "FB", "TE", "WR", "C",  "G",
                                            "T", "P",  "K",  "DE", "DT", "LB", "CB", "S"};

// New Game's pool of generated free agents lies between 230 and 280; the preview takes the middle.
constexpr int kPreviewFreeAgents = 255;
constexpr int kMinSalary = pr::kMinSalary;

// The star rule of a new league: experience and rating at least these, at a position that can star.
constexpr int kStarExperience = 4;
constexpr int kStarRating = 541;
// True for every position except P, K, TE, FB, S, C and G; only players at these positions can
// count toward the preview's stars.
bool StarPosition(int position) {
    return position != kPosP && position != kPosK && position != kPosTE && position != kPosFB &&
           position != kPosS && position != kPosC && position != kPosG;
}

// A view holding copies of the records, for the game's rating.
std::unique_ptr<CGridletView> ViewOf(std::span<const PlayerRecord> players, int extra) {
    // The array has room for `extra` more records beyond the copies, but m_playerCount covers only
    // the copies, so the caller must fill the spare slots and raise the count itself, as
    // PreviewNewLeague does after CreateFreeAgents.
    auto view = std::make_unique<CGridletView>();
    view->m_pPlayers = std::make_unique<PlayerRecord[]>(players.size() + static_cast<std::size_t>(extra));
    std::copy(players.begin(), players.end(), view->m_pPlayers.get());
    view->m_playerCount = static_cast<int>(players.size());
    return view;
}

// Per team and position the indexes of the team's players, best rated first.
using DepthTable = std::map<std::pair<int, int>, std::vector<int>>;
// Only players whose team code lies in 1..kMaxTeams are listed, so free agents never enter a depth
// chart. Keys use the raw position code. The stable sort keeps the lower index first when two
// ratings tie. `rating` must hold one entry for each of the first `count` records.
DepthTable Depth(const CGridletView& view, int count, const std::vector<int>& rating) {
    DepthTable depth;
    for (int i = 0; i < count; ++i) {
        const PlayerRecord& p = view.m_pPlayers[i];
        if (p[pl::kTeam] >= 1 && p[pl::kTeam] <= kMaxTeams)
            depth[{p[pl::kTeam], p[pl::kPosition]}].push_back(i);
    }
    for (auto& [key, list] : depth)
        std::stable_sort(list.begin(), list.end(), [&](int a, int b) {
            return rating[static_cast<std::size_t>(a)] > rating[static_cast<std::size_t>(b)];
        });
    return depth;
}

// A player is a lineup starter when his place in his team and position list is below
// kLineupStarters for that position. For example, with a count of 2, the players at places 0 and 1
// qualify. Players on no listed team are never starters.
bool IsLineupStarter(const DepthTable& depth, const PlayerRecord& p, int index) {
    const auto it = depth.find({p[pl::kTeam], p[pl::kPosition]});
    if (it == depth.end()) return false;
    const auto& list = it->second;
    const auto at = std::find(list.begin(), list.end(), index);
    return at - list.begin() < kLineupStarters[static_cast<std::size_t>(p[pl::kPosition])];
}

// Gives 0 for an empty group, so a position or team with no players prints 0 rather than dividing
// by zero.
double Mean(double sum, int n) {
    return n > 0 ? sum / n : 0;
}

}  // namespace

// Builds a throwaway league from copies of the shipped records and runs New Game's generation
// steps on it. It then returns mean ratings of starters, other team players and generated free
// agents, overall and by position, plus the count of players who meet the star rule. The base
// itself is never modified.
LeaguePreview PreviewNewLeague(std::span<const PlayerRecord> base, int firstSeason,
                               const std::array<int, 6>& nameCounts, std::uint32_t seed) {
    const int shipped = static_cast<int>(base.size());
    const int all = shipped + kPreviewFreeAgents;
    auto view = ViewOf(base, kPreviewFreeAgents);
    view->m_nameCounts = nameCounts;
    view->m_pGameInfo = std::make_unique<CGameInfo>();
    CGameInfo& info = *view->m_pGameInfo;
    int largestId = 0;
    for (int i = 0; i < shipped; ++i) {
        PlayerRecord& p = view->m_pPlayers[i];
        // The next player id starts one past the largest shipped id.
        largestId = std::max(largestId, p[pl::kId]);
        p[pl::kExperience] += 1;  // the first season counts
    }
    info[gi::kYear] = firstSeason;
    info[gi::kMinSalary] = kMinSalary;
    info[gi::kNextPlayerId] = largestId + 1;

    // The stream is seeded before any generation call. The order that follows matters: free agents
    // fill the spare slots first, the count then grows to cover them, and only then are attributes
    // spread and normalised over every record.
    sys::Srand(seed);
    view->CreateFreeAgents(shipped, kPreviewFreeAgents);
    view->m_playerCount = all;
    view->RandomizeAttributes(0, all);
    view->NormalizeGeneratedAttributes(0, all);

    std::vector<int> rating(static_cast<std::size_t>(all));
    // Unlike SummarizePlayers, the preview reads the stored overall rating, which the calls above
    // have just rewritten.
    for (int i = 0; i < all; ++i) rating[static_cast<std::size_t>(i)] = view->m_pPlayers[i][pl::kOverall];
    const DepthTable depth = Depth(*view, all, rating);

    LeaguePreview preview;
    double starters = 0, reserves = 0, freeAgents = 0;
    int nStarters = 0, nReserves = 0, nFreeAgents = 0;
    std::array<double, 16> startersBy{}, freeAgentsBy{};
    std::array<int, 16> nStartersBy{}, nFreeAgentsBy{};
    for (int i = 0; i < all; ++i) {
        const PlayerRecord& p = view->m_pPlayers[i];
        // Sums are bucketed by PositionRow, while the depth chart keys on the raw position code.
        const auto position = static_cast<std::size_t>(playergen::PositionRow(p[pl::kPosition]));
        const double r = p[pl::kOverall];
        // Free agents are counted in their own means and are excluded from the star and starter
        // tests.
        if (p[pl::kTeam] == kTeamCodeFreeAgent) {
            freeAgents += r;
            ++nFreeAgents;
            freeAgentsBy[position] += r;
            ++nFreeAgentsBy[position];
            continue;
        }
        // The experience tested here already includes the added first season.
        if (p[pl::kExperience] >= kStarExperience && r >= kStarRating && StarPosition(p[pl::kPosition]))
            ++preview.stars;
        // Punters and kickers count as starters whatever their depth. A position whose
        // kLineupStarters entry is zero still gets its per-position mean but stays out of the
        // overall starters mean.
        if (IsLineupStarter(depth, p, i) || p[pl::kPosition] == kPosP || p[pl::kPosition] == kPosK) {
            startersBy[position] += r;
            ++nStartersBy[position];
            if (kLineupStarters[position] > 0) {
                starters += r;
                ++nStarters;
            }
        } else {
            reserves += r;
            ++nReserves;
        }
    }
    preview.starters = Mean(starters, nStarters);
    preview.reserves = Mean(reserves, nReserves);
    preview.freeAgents = Mean(freeAgents, nFreeAgents);
    for (std::size_t k = 0; k < 16; ++k) {
        preview.startersByPosition[k] = Mean(startersBy[k], nStartersBy[k]);
        preview.freeAgentsByPosition[k] = Mean(freeAgentsBy[k], nFreeAgentsBy[k]);
    }
    return preview;
}

// ---- the summary ----------------------------------------------------------------------------------------

namespace {

// Rounds to `decimals` places through the stream; with the default of 0, 12.5 prints as a whole
// number.
std::string Fixed(double v, int decimals = 0) {
    std::ostringstream s;
    s << std::fixed << std::setprecision(decimals) << v;
    return s.str();
}

// Heights are stored as feet times 100 plus inches: 603 prints as "6-3".
std::string HeightText(int height) {
    return std::to_string(height / 100) + "-" + std::to_string(height % 100);
}

// With no name lists, players are shown by id and colleges by number.
struct Names {
    const NameLists* lists;
    std::string Player(const PlayerRecord& p) const {
        if (!lists) return "id " + std::to_string(p[pl::kId]);
        return lists->FirstName(p[pl::kFirstName]) + " " + lists->LastName(p[pl::kLastName]);
    }
    std::string College(int id) const { return lists ? lists->College(id) : "college " + std::to_string(id); }
};

// Team codes are 1-based indexes into the franchise list; any code outside it prints as "team code
// N".
std::string TeamLabel(const std::vector<TeamNameEntry>& franchises, int code) {
    const auto index = static_cast<std::size_t>(code - 1);
    if (code < 1 || index >= franchises.size()) return "team code " + std::to_string(code);
    return franchises[index].city + " " + franchises[index].nickname;
}

// Every code outside the franchise list, free agents included, prints "FA ".
std::string Abbreviation(const std::vector<TeamNameEntry>& franchises, int code) {
    const auto index = static_cast<std::size_t>(code - 1);
    if (code < 1 || index >= franchises.size()) return "FA ";
    return franchises[index].abbreviation;
}

// Prints one row per team code from 1 to `teams`, scanning all players for each team. `rating` and
// `depth` must come from the same order of records as `players`.
void SummarizeTeams(std::ostringstream& out, std::span<const PlayerRecord> players,
                    const std::vector<TeamNameEntry>& franchises, const std::vector<int>& rating,
                    const DepthTable& depth, int teams, int firstSeason) {
    // The cap is expressed in cap charges, the same unit as the per-player charges it is compared
    // with.
    const long long cap = static_cast<long long>(pr::kSalaryCapUnits) * pr::kCapChargesPerCapUnit;
    // One set of column widths for the heading and the rows.
    constexpr int kAll = 5, kCharges = 9, kMost = 7, kRoom = 6, kRating = 5, kAge = 6, kRookies = 8,
                  kUndrafted = 10;
    out << "  " << std::left << std::setw(32) << "team" << std::right;
    for (int position = kPosQB; position <= kPosS; ++position)
        out << std::setw(3) << kPositionNames[position];
    out << std::setw(kAll) << "all" << std::setw(kCharges) << "charges" << std::setw(kMost) << "(most)"
        << std::setw(kRoom) << "room" << std::setw(kRating) << "off" << std::setw(kRating) << "def"
        << std::setw(kRating) << "K" << std::setw(kRating) << "P" << std::setw(kAge) << "age"
        << std::setw(kRookies) << "rookies" << std::setw(kUndrafted) << "undrafted"
        << "\n";
    for (int t = 1; t <= teams; ++t) {
        std::array<int, 16> count{};
        long long charges = 0, worst = 0;
        double offence = 0, defence = 0, ageSum = 0;
        int nOffence = 0, nDefence = 0, all = 0, rookies = 0, undrafted = 0, kicker = 0, punter = 0;
        for (std::size_t i = 0; i < players.size(); ++i) {
            const PlayerRecord& p = players[i];
            if (p[pl::kTeam] != t) continue;
            const int position = playergen::PositionRow(p[pl::kPosition]);
            ++count[static_cast<std::size_t>(position)];
            ++all;
            charges += p[pl::kCapCharge];
            // The largest charge each player could carry after New Game's first contracts; "room"
            // is the cap minus the team's total of these.
            worst += shipped::WorstFirstSeasonCapCharge(p[pl::kCapCharge]);
            ageSum += firstSeason - p[pl::kBirthYear];
            rookies += p[pl::kExperience] == 0;
            undrafted += p[pl::kDraftCode] == 0;
            const int r = rating[i];
            // If a team has several kickers or punters, the last one in record order is shown.
            if (position == kPosK) kicker = r;
            if (position == kPosP) punter = r;
            if (!IsLineupStarter(depth, p, static_cast<int>(i))) continue;
            // Lineup starters at positions numbered from kPosDE upward count as defence, all
            // others as offence.
            if (position >= kPosDE) {
                defence += r;
                ++nDefence;
            } else {
                offence += r;
                ++nOffence;
            }
        }
        std::ostringstream who;
        // The team's index is printed from zero, one less than its code.
        who << std::setw(3) << t - 1 << " " << TeamLabel(franchises, t);
        out << "  " << std::left << std::setw(32) << who.str() << std::right;
        for (int position = kPosQB; position <= kPosS; ++position)
            out << std::setw(3) << count[static_cast<std::size_t>(position)];
        // The worst total gets kMost - 3 columns because " (" and ")" add three characters,
        // keeping the column kMost wide.
        out << std::setw(kAll) << all << std::setw(kCharges) << charges << " (" << std::setw(kMost - 3)
            << worst << ")" << std::setw(kRoom) << cap - worst << std::setw(kRating)
            << Fixed(Mean(offence, nOffence)) << std::setw(kRating) << Fixed(Mean(defence, nDefence))
            << std::setw(kRating) << kicker << std::setw(kRating) << punter << std::setw(kAge)
            << Fixed(Mean(ageSum, all), 1) << std::setw(kRookies) << rookies << std::setw(kUndrafted)
            << undrafted << "\n";
    }
}

void SummarizeLeague(std::ostringstream& out, std::span<const PlayerRecord> players, const Names& names,
                     const std::vector<TeamNameEntry>& franchises, int firstSeason) {
    // Experience and age.
    std::map<int, int> seasons;
    // Age is taken in the first season, as the season year minus the birth year.
    int oldest = 0;
    for (const PlayerRecord& p : players) {
        ++seasons[p[pl::kExperience]];
        oldest = std::max(oldest, firstSeason - p[pl::kBirthYear]);
    }
    out << "  seasons played before " << firstSeason << ":";
    for (const auto& [x, n] : seasons) out << " " << x << ":" << n;
    out << "  (oldest player " << oldest << ")\n";

    // Drafts.
    std::array<int, pr::kDraftRounds + 1> rounds{};
    for (const PlayerRecord& p : players) {
        const int code = p[pl::kDraftCode];
        // Codes above kFirstPickCode count as round 1, codes past the last round are clamped to
        // it, and code 0 lands in slot 0 for the undrafted.
        ++rounds[static_cast<std::size_t>(code > pr::kFirstPickCode ? 1 : std::min(code, pr::kDraftRounds))];
    }
    out << "  drafted in round:";
    for (int r = 1; r <= pr::kDraftRounds; ++r) out << " " << r << ":" << rounds[static_cast<std::size_t>(r)];
    out << "  undrafted: " << rounds[0] << "\n";

    // Sizes.
    out << "  size by position (mean height, weight):";
    for (int position = kPosQB; position <= kPosS; ++position) {
        int n = 0;
        double inches = 0, pounds = 0;
        for (const PlayerRecord& p : players) {
            if (p[pl::kPosition] != position) continue;
            ++n;
            // Converts stored height to inches: 603 gives 6 * 12 + 3 = 75.
            inches += p[pl::kHeight] / 100 * 12 + p[pl::kHeight] % 100;
            pounds += p[pl::kWeight];
        }
        // The mean is rounded to whole inches and converted back: 74.6 becomes 75, which is 6 *
        // 100 + 3 = 603, printed as "6-3".
        const int h = static_cast<int>(Mean(inches, n) + 0.5);
        // Starts a new line before P to keep the list readable.
        out << (position == kPosP ? "\n   " : "") << " " << kPositionNames[position] << " "
            << HeightText(h / 12 * 100 + h % 12) << " " << Fixed(Mean(pounds, n));
    }
    out << "\n";

    // Colleges.
    std::map<int, int> colleges;
    for (const PlayerRecord& p : players) ++colleges[p[pl::kCollege]];
    std::vector<std::pair<int, int>> byCount(colleges.begin(), colleges.end());
    // Colleges with equal counts stay in ascending id order, as the map delivered them.
    std::stable_sort(byCount.begin(), byCount.end(), [](auto a, auto b) { return a.second > b.second; });
    out << "  " << colleges.size() << " colleges; most players from:";
    for (std::size_t k = 0; k < std::min<std::size_t>(8, byCount.size()); ++k)
        out << (k ? ", " : " ") << names.College(byCount[k].first) << " " << byCount[k].second;
    out << "\n";

    // The best paid.
    std::vector<std::size_t> order(players.size());
    std::iota(order.begin(), order.end(), 0);
    // Players with equal charges keep record order; eight are shown, four to a line.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return players[a][pl::kCapCharge] > players[b][pl::kCapCharge];
    });
    out << "  the largest cap charges:";
    for (std::size_t k = 0; k < std::min<std::size_t>(8, order.size()); ++k) {
        const PlayerRecord& p = players[order[k]];
        out << (k % 4 == 0 ? "\n   " : ",") << " " << names.Player(p) << " ("
            << Abbreviation(franchises, p[pl::kTeam]) << " "
            << kPositionNames[playergen::PositionRow(p[pl::kPosition])] << ") " << p[pl::kCapCharge];
    }
    out << "\n";
}

// Each board lists the top five players whose value is positive and who pass its qualifier, so
// players without the stat never appear. Ties keep record order.
void SummarizeLeaders(std::ostringstream& out, std::span<const PlayerRecord> players, const Names& names,
                      const std::vector<TeamNameEntry>& franchises) {
    struct Board {
        const char* title;
        std::function<double(const PlayerRecord&)> value;
        std::function<bool(const PlayerRecord&)> qualifies;
        int decimals;
    };
    auto any = [](const PlayerRecord&) { return true; };
    const Board boards[] = {
        {"passing yards", [](const PlayerRecord& p) { return p[pl::kCarPassYds]; }, any, 0},
        {"touchdown passes", [](const PlayerRecord& p) { return p[pl::kCarPassTd]; }, any, 0},
        {"rushing yards", [](const PlayerRecord& p) { return p[pl::kCarRushYds]; }, any, 0},
        {"receptions", [](const PlayerRecord& p) { return p[pl::kCarRec]; }, any, 0},
        {"receiving yards", [](const PlayerRecord& p) { return p[pl::kCarRecYds]; }, any, 0},
        {"sacks", [](const PlayerRecord& p) { return p[pl::kCarSacks] / 10.0; }, any, 1},
        {"interceptions", [](const PlayerRecord& p) { return p[pl::kCarDefInts]; }, any, 0},
        {"field goals", [](const PlayerRecord& p) { return p[pl::kCarFgMade]; }, any, 0},
        {"punting average (200 punts)",
         [](const PlayerRecord& p) {
             // Players with no punts get 0; in any case the board only admits players with at
             // least 200 punts.
             return p[pl::kCarPunts] ? double(p[pl::kCarPuntYds]) / p[pl::kCarPunts] : 0.0;
         },
         [](const PlayerRecord& p) { return p[pl::kCarPunts] >= 200; }, 1},
        {"games started", [](const PlayerRecord& p) { return p[pl::kCarStarts]; }, any, 0},
    };
    out << "  career leaders before the first season:\n";
    for (const Board& board : boards) {
        std::vector<std::size_t> order;
        for (std::size_t i = 0; i < players.size(); ++i)
            if (board.qualifies(players[i]) && board.value(players[i]) > 0) order.push_back(i);
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return board.value(players[a]) > board.value(players[b]);
        });
        out << "   " << board.title << ":";
        for (std::size_t k = 0; k < std::min<std::size_t>(5, order.size()); ++k) {
            const PlayerRecord& p = players[order[k]];
            out << (k ? "," : "") << " " << names.Player(p) << " (" << Abbreviation(franchises, p[pl::kTeam])
                << " " << kPositionNames[playergen::PositionRow(p[pl::kPosition])] << ", "
                << p[pl::kExperience] << " yrs) " << Fixed(board.value(p), board.decimals);
        }
        out << "\n";
    }
}

void SummarizePreview(std::ostringstream& out, const LeaguePreview& preview) {
    out << "  after New Game's spreading and normalising (one draw): starters " << Fixed(preview.starters)
        << ", other team players " << Fixed(preview.reserves) << ", generated free agents "
        << Fixed(preview.freeAgents) << "; " << preview.stars << " players meet the star rule\n"
        << "   starters / free agents by position:";
    // The line breaks before C so the sixteen positions print on two lines.
    for (int position = kPosQB; position <= kPosS; ++position)
        out << (position == kPosC ? "\n   " : "") << " " << kPositionNames[position] << " "
            << Fixed(preview.startersByPosition[static_cast<std::size_t>(position)]) << "/"
            << Fixed(preview.freeAgentsByPosition[static_cast<std::size_t>(position)]);
    out << "\n";
}

}  // namespace

// Gathers the whole report: team rows, league-wide counts, the New Game preview when name lists
// are given, and the career leaders, in that order.
std::string SummarizePlayers(std::span<const PlayerRecord> players,
                             const std::vector<TeamNameEntry>& franchises, const NameLists* names) {
    std::vector<shipped::Franchise> table;
    for (const TeamNameEntry& e : franchises)
        table.push_back({(e.conference - 1) * 3 + e.division - 1, e.entryYear});
    const int teams = shipped::FirstSeasonTeams(table);
    // The first season is the first franchise's entry year, or 0 when there are no franchises.
    const int firstSeason = franchises.empty() ? 0 : franchises[0].entryYear;

    auto view = ViewOf(players, 0);
    std::vector<int> rating(players.size());
    for (std::size_t i = 0; i < players.size(); ++i)
        rating[i] = view->ComputeOverallRating(static_cast<int>(i));
    const DepthTable depth = Depth(*view, static_cast<int>(players.size()), rating);

    std::ostringstream out;
    out << shipped::kPlayersFileName << ": " << players.size() << " players of " << teams
        << " teams (first season " << firstSeason << ")\n"
        << "  ratings as shipped (off, def: the mean of the lineup's 11 starters, the best by rating); cap\n"
        << "  charges in $10,000 as shipped and at most after New Game's first contracts, against the cap of "
        << pr::kSalaryCapUnits * pr::kCapChargesPerCapUnit << "\n";
    SummarizeTeams(out, players, franchises, rating, depth, teams, firstSeason);
    const Names namer{names};
    SummarizeLeague(out, players, namer, franchises, firstSeason);
    // The preview needs name counts, so it only runs when name lists are given. Seed 1 fixes which
    // single draw is reported.
    if (names) SummarizePreview(out, PreviewNewLeague(players, firstSeason, names->Counts(), 1));
    SummarizeLeaders(out, players, namer, franchises);
    return out.str();
}

}  // namespace shipdata
