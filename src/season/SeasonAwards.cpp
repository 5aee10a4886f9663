// The week board's playoff bracket (pairings of weeks 23-26) and the season awards of week 27.
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "platform/Crt.h"
#include "season/Simulate.h"

namespace {

constexpr int kFirstPlayoffWeek = 23;
constexpr int kLastPlayoffWeek = 26;
constexpr int kSeedsPerConference = 6;
constexpr int kNone = -1;

// Seed n of a conference is seeds[conference - 1][n - 1]; kNone where the conference is short.
using SeedLists = std::array<std::array<int, kSeedsPerConference>, 2>;

std::int32_t* RoundSlot(CSchedule& schedule, int team, int round) {
    return schedule.PlayoffSlot(team, round - 1);
}

bool WonRound(CSchedule& schedule, int team, int round) {
    const std::int32_t* slot = RoundSlot(schedule, team, round);
    return slot[ss::kOwnScore] > slot[ss::kOppScore];
}

void Host(CSchedule& schedule, int round, int host, int visitor) {
    if (host == kNone || visitor == kNone) return;
    std::int32_t* h = RoundSlot(schedule, host, round);
    std::int32_t* v = RoundSlot(schedule, visitor, round);
    h[ss::kWeek] = round;
    h[ss::kAway] = 0;
    h[ss::kOpponent] = visitor + 1;
    v[ss::kWeek] = round;
    v[ss::kAway] = 1;
    v[ss::kOpponent] = host + 1;
}

// The raw values of the C library's generator, as Crt gives them, from a state of its own.
struct SeasonDraws {
    std::uint32_t state;
    int operator()() {
        state = state * 214013u + 2531011u;
        return static_cast<int>((state >> 16) & 0x7FFF);
    }
};

// Each conference's six seeds: its best teams by league rank.
SeedLists SeedConferences(const StandingsRow* standings, const std::array<int, kMaxTeams>& conference,
                          int teams) {
    SeedLists seeds;
    for (auto& list : seeds) list.fill(kNone);
    std::array<int, 2> seeded = {0, 0};
    for (int rank = 1; rank <= teams; ++rank) {
        for (int t = 0; t < teams; ++t) {
            if (standings[t][sr::kLeagueRank] != rank) continue;
            const int c = conference[static_cast<std::size_t>(t)] - 1;
            if (c < 0 || c > 1) continue;
            int& count = seeded[static_cast<std::size_t>(c)];
            if (count < kSeedsPerConference)
                seeds[static_cast<std::size_t>(c)][static_cast<std::size_t>(count++)] = t;
        }
    }
    return seeds;
}

// The pairings of one playoff week on the league's schedule, with the appearances they count and
// how far the human's team got.
struct PlayoffBracket {
    CSchedule& schedule;
    const StandingsRow* standings;
    TeamStatRecord* teamStats;           // null: appearances are not counted
    SeasonHistoryRecord* seasonHistory;  // null: the human's progress is not noted
    int teams;
    int human;

    int RankOf(int t) const { return standings[t][sr::kLeagueRank]; }
    void SetProgress(int progress) const {
        if (seasonHistory) seasonHistory[0][sh::kPlayoffProgress] = progress;
    }

    // Week 26: the winners of round 3 meet, the better ranked at home.
    void PairFinal() const {
        int finalists[2] = {kNone, kNone};
        int found = 0;
        for (int t = 0; t < teams && found < 2; ++t) {
            if (RoundSlot(schedule, t, 3)[ss::kWeek] == 3 && WonRound(schedule, t, 3)) finalists[found++] = t;
        }
        if (found < 2) return;
        const bool firstHosts = RankOf(finalists[0]) < RankOf(finalists[1]);
        Host(schedule, 4, firstHosts ? finalists[0] : finalists[1], firstHosts ? finalists[1] : finalists[0]);
        for (int t : finalists) {
            if (teamStats) teamStats[t][ts::kBowlAppearances] += 1;
            if (t == human) SetProgress(4);
        }
    }

    // Week 23 in a conference: seed 3 hosts seed 6, seed 4 hosts seed 5; every seed appears.
    void PairWildCardRound(const std::array<int, kSeedsPerConference>& s) const {
        Host(schedule, 1, s[2], s[5]);
        Host(schedule, 1, s[3], s[4]);
        for (int t : s) {
            if (t == kNone) continue;
            if (teamStats) teamStats[t][ts::kPlayoffAppearances] += 1;
            if (t == human) SetProgress(1);
        }
    }

    // Week 24 in a conference: seeds 1 and 2 host the wild-card winners.
    void PairQuarterfinals(const std::array<int, kSeedsPerConference>& s) const {
        if (s[2] == kNone || s[3] == kNone || s[4] == kNone || s[5] == kNone) return;
        const int w36 = WonRound(schedule, s[2], 1) ? s[2] : s[5];
        const int w45 = WonRound(schedule, s[3], 1) ? s[3] : s[4];
        if (w36 == s[5]) {
            // Seed 6 is the worst seed left: seed 1 takes it, seed 2 the winner of 4 against 5.
            Host(schedule, 2, s[0], w36);
            Host(schedule, 2, s[1], w45);
        } else {
            Host(schedule, 2, s[0], w45);
            Host(schedule, 2, s[1], w36);
        }
        for (int t : {s[0], s[1], w36, w45}) {
            if (t == human) SetProgress(2);
        }
    }

    // Week 25 in a conference: the two quarterfinal winners, the better ranked at home.
    void PairLeagueFinal(const std::array<int, kSeedsPerConference>& s) const {
        if (s[0] == kNone || s[1] == kNone) return;
        auto survivor = [this](int seed) {
            return WonRound(schedule, seed, 2) ? seed : RoundSlot(schedule, seed, 2)[ss::kOpponent] - 1;
        };
        const int a = survivor(s[0]);
        const int b = survivor(s[1]);
        if (a < 0 || b < 0 || a >= teams || b >= teams) return;  // a round not played
        if (RankOf(a) < RankOf(b)) {
            Host(schedule, 3, a, b);
        } else {
            Host(schedule, 3, b, a);
        }
        if (a == human || b == human) SetProgress(3);
    }
};

// Places of one all-league team by position code 1..15 (25 in all).
// clang-format off
constexpr std::array<int, kPositionCount + 1> kAllLeagueQuota = {
    0,  // no position 0
    1, 1, 1, 1, 2,  // QB RB FB TE WR
    1, 2, 2, 1, 1,  // C G T P K
    2, 2, 4, 2, 2,  // DE DT LB CB S
};
// clang-format on
constexpr int kAllLeaguePlaces = 25;
constexpr int kRowOffensivePlayer = 50;
constexpr int kRowDefensivePlayer = 51;
constexpr int kRowOffensiveRookie = 52;
constexpr int kRowDefensiveRookie = 53;
constexpr int kRowChampionshipMvp = 54;

}  // namespace

void CSimulateDlg::SetUpPlayoffRound() {
    const CGameInfo& info = *m_pGameInfo;
    const int week = info[gi::kWeek];
    const bool playoffs = week >= kFirstPlayoffWeek && week <= kLastPlayoffWeek;
    RefreshStandings(playoffs);
    if (!playoffs) return;

    const int teams = std::min(info[gi::kTeamCount], kMaxTeams);
    const PlayoffBracket bracket{*m_pSchedule,     m_standings, m_pTeamStats,
                                 m_pSeasonHistory, teams,       info[gi::kHumanTeam]};
    if (week == kLastPlayoffWeek) {
        bracket.PairFinal();
        return;
    }
    for (const auto& s : SeedConferences(m_standings, m_conference, teams)) {
        if (week == kFirstPlayoffWeek)
            bracket.PairWildCardRound(s);
        else if (week == kFirstPlayoffWeek + 1)
            bracket.PairQuarterfinals(s);
        else
            bracket.PairLeagueFinal(s);
    }
}

void CSimulateDlg::RefreshStandings(bool playoffs) {
    PointLeagueLogic(m_leagueLogic);
    m_leagueLogic.m_regularSeason = 1;
    for (int t = 0; t < kMaxTeams; ++t) {
        m_leagueLogic.m_conference[t] = m_conference[static_cast<std::size_t>(t)];
        m_leagueLogic.m_division[t] = m_division[static_cast<std::size_t>(t)];
    }
    if (playoffs) {
        // Teams level on every tie-break are ordered by draws. Each round ranks the final standings
        // again, so in the playoffs those draws come from a generator of their own started from the
        // season's year: every round, and a game saved and loaded in between, then finds the same
        // seeds and ranks, and the shared generator is left where it was.
        sys::ScopedRandSource seasonDraws(SeasonDraws{static_cast<std::uint32_t>((*m_pGameInfo)[gi::kYear])});
        m_leagueLogic.ComputeStandings();
    } else {
        m_leagueLogic.ComputeStandings();
    }
    std::copy(std::begin(m_leagueLogic.m_standings), std::end(m_leagueLogic.m_standings),
              std::begin(m_standings));
}

int CSimulateDlg::PlayerSeasonScore(int i) {
    const PlayerRecord& p = m_pPlayers[i];
    int score = 0;
    score += 2 * p[pl::kSeaRushes];
    score += 2 * p[pl::kSeaRushYds];
    score += 35 * p[pl::kSeaRushTd];
    score += 5 * p[pl::kSeaRec];
    score += 2 * p[pl::kSeaRecYds];
    score += 40 * p[pl::kSeaRecTd];
    score += 60 * p[pl::kSeaPuntRetTd];
    score += 60 * p[pl::kSeaKickRetTd];
    score -= 35 * p[pl::kSeaFumbles];
    score += 10 * p[pl::kSeaFumRec];
    score += 60 * p[pl::kSeaOtherTd];
    score += 2 * p[pl::kSeaSacks];
    score += 140 * p[pl::kSeaDefInts];
    score += 140 * p[pl::kSeaIntTd];
    score += 80 * p[pl::kSeaFgMade];
    score -= 40 * (p[pl::kSeaFgAtt] - p[pl::kSeaFgMade]);
    score += p[pl::kSeaPuntYds] / 5;
    score += 25 * p[pl::kSeaPuntsIn20];
    score += 30 * p[pl::kSeaTackles];
    score += 15 * p[pl::kSeaAssists];
    score += static_cast<int>(p[pl::kSeaPassYds] / 1.6);
    score += 45 * p[pl::kSeaPassTd];
    score -= 55 * p[pl::kSeaIntsThrown];
    score += 9 * p[pl::kSeaPassComp];
    score -= 9 * (p[pl::kSeaPassAtt] - p[pl::kSeaPassComp]);

    const int position = p[pl::kPosition];
    const int code = p[pl::kTeam];
    const bool lineman = position == kPosC || position == kPosG || position == kPosT;
    if (lineman && p[pl::kSeaStarts] > 14 && code < 50) {
        // Linemen share in the running game of their team and get a draw for their blocking.
        if (code >= 1 && code <= kMaxTeams && m_pTeamStats) {
            const TeamStatRecord& team = m_pTeamStats[code - 1];
            score += team[ts::kRushes] / 5 + team[ts::kRushYds] / 10;
        }
        const int m = std::max(2, (p[pl::kRunBlocking] + 3 * p[pl::kPassBlocking]) / 5);
        score += m_leagueLogic.RandomInRange(0, m);
    }
    return score;
}

void CSimulateDlg::ChooseSeasonAwards() {
    CGameInfo& info = *m_pGameInfo;
    const int year = info[gi::kYear];
    const int human = info[gi::kHumanTeam];
    const int teams = std::min(info[gi::kTeamCount], kMaxTeams);
    m_seasonComplete = 1;

    auto honor = [this, year](int row, int player, int code) {
        m_pHonors[row][hr::kPlayerId] = m_pPlayers[player][pl::kId];
        m_pHonors[row][hr::kYear] = year;
        m_pHonors[row][hr::kAward] = code;
        m_pPlayers[player][pl::kAwards] += 1;
    };

    // The championship game's MVP, only once that game has been played.
    bool championshipPlayed = false;
    for (int t = 0; t < teams; ++t)
        championshipPlayed = championshipPlayed || m_pSchedule->PlayoffSlot(t, 3)[ss::kRating] > 0;
    if (championshipPlayed && m_lastGameMvp >= 0 && m_lastGameMvp < m_playerCount)
        honor(kRowChampionshipMvp, m_lastGameMvp, kAwardChampionshipMvp);

    std::vector<int> scores(static_cast<std::size_t>(std::max(m_playerCount, 0)));
    for (int i = 0; i < m_playerCount; ++i) scores[static_cast<std::size_t>(i)] = PlayerSeasonScore(i);

    // The best season score above 0 among the players that pass `eligible`; the earlier player wins
    // a tie. -1 when nobody qualifies: that place stays an empty row.
    auto best = [&](auto eligible) {
        int choice = -1;
        int top = 0;
        for (int i = 0; i < m_playerCount; ++i) {
            if (!eligible(i)) continue;
            if (scores[static_cast<std::size_t>(i)] > top) {
                top = scores[static_cast<std::size_t>(i)];
                choice = i;
            }
        }
        return choice;
    };

    std::vector<char> chosen(scores.size(), 0);
    for (int team = 0; team < 2; ++team) {
        int place = 0;
        for (int position = kPosQB; position <= kPosS; ++position) {
            for (int q = 0; q < kAllLeagueQuota[static_cast<std::size_t>(position)]; ++q, ++place) {
                const int pick = best([&](int i) {
                    return !chosen[static_cast<std::size_t>(i)] && m_pPlayers[i][pl::kPosition] == position;
                });
                if (pick < 0) continue;
                honor(kAllLeaguePlaces * team + place, pick, kPositionCount * team + position - 1);
                chosen[static_cast<std::size_t>(pick)] = 1;
            }
        }
    }

    struct YearAward {
        int row;
        int code;
        bool defensive;
        bool rookies;
    };
    constexpr YearAward kYearAwards[] = {
        {kRowOffensivePlayer, kAwardOffensivePlayer, false, false},
        {kRowDefensivePlayer, kAwardDefensivePlayer, true, false},
        {kRowOffensiveRookie, kAwardOffensiveRookie, false, true},
        {kRowDefensiveRookie, kAwardDefensiveRookie, true, true},
    };
    // Punters and kickers belong to neither group.
    for (const YearAward& award : kYearAwards) {
        const int pick = best([&](int i) {
            const int position = m_pPlayers[i][pl::kPosition];
            const bool inGroup = award.defensive ? position >= kPosDE && position <= kPosS
                                                 : position >= kPosQB && position <= kPosT;
            return inGroup && (!award.rookies || m_pPlayers[i][pl::kExperience] == 1);
        });
        if (pick >= 0) honor(award.row, pick, award.code);
    }

    if (!m_pSeasonHistory) return;
    SeasonHistoryRecord& season = m_pSeasonHistory[0];
    season[sh::kYear] = year;
    season[sh::kChampion] = m_lastWinner;
    if (m_lastWinner == human) season[sh::kPlayoffProgress] = 5;
    int record[3] = {0, 0, 0};  // wins, losses, ties
    auto count = [&record](const std::int32_t* slot) {
        if (slot[ss::kRating] <= 0) return;
        const int own = slot[ss::kOwnScore];
        const int opp = slot[ss::kOppScore];
        ++record[own > opp ? 0 : own < opp ? 1 : 2];
    };
    if (human >= 0 && human < kMaxTeams) {
        for (int s = kExhibitionSlots; s < kSeasonSlots; ++s) count(m_pSchedule->Slot(human, s));
        for (int r = 0; r < kPlayoffSlots; ++r) count(m_pSchedule->PlayoffSlot(human, r));
    }
    season[sh::kWins] = record[0];
    season[sh::kLosses] = record[1];
    season[sh::kTies] = record[2];
}
