// The synthetic league of the standings, tie-break and power-rating tests.
#include "support/SeasonFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>

namespace season_fixture {

namespace {
// Division ids run in conference order: ids 0-2 are conference 1 and ids 3-5 conference 2, each
// numbered 1-3 within it, so id 4 becomes conference 2, division 2.
constexpr int kDivisionsPerConference = 3;
// Record turns slot indexes into weeks with these: exhibition slots start at week 1, regular slots
// at week 6.
constexpr int kFirstRegularWeek = 6;
constexpr int kFirstExhibitionWeek = 1;
}  // namespace

// The margin is capped at 70, and k is 15.5 times its square root, truncated; k is added for a win
// and subtracted for a loss. A 24-10 home win has margin 14 and sqrt about 3.74, so k is 57 and
// the rating 225. The cap keeps the lowest loss rating at 4 at home and 8 away.
int GameRating(bool home, int ownScore, int oppScore) {
    const int margin = std::min(std::abs(ownScore - oppScore), 70);
    const int k = static_cast<int>(std::sqrt(static_cast<double>(margin)) * 15.5);
    if (ownScore > oppScore) return (home ? 168 : 172) + k;
    if (ownScore < oppScore) return (home ? 133 : 137) - k;
    return home ? 150 : 155;
}

// The lambda reads raws_ and taken_, which are declared before source_ and so are built first.
// Past the script it fails the test, still counts the draw for Draws() and returns 0 so the run
// goes on.
DrawScript::DrawScript(std::initializer_list<int> raws)
    : raws_(raws), source_([this] {
          if (taken_ >= static_cast<int>(raws_.size())) {
              ADD_FAILURE() << "unexpected random draw number " << taken_ + 1;
              ++taken_;
              return 0;
          }
          return raws_[static_cast<std::size_t>(taken_++)];
      }) {}

// Ceiling of position * 32767 / range: position 2 in range 10 gives 65543 / 10 = 6554, and
// position 0 gives 0.
int RawFor(int position, int range) {
    return (position * 32767 + range - 1) / range;
}

// Each listed size takes the next division id, even a size of zero, and firstTeam_ records where
// that division starts; teams past kMaxTeams are dropped. Wire runs last so the logic object is
// usable at once.
SeasonFixture::SeasonFixture(std::initializer_list<int> divisionSizes) {
    int divisionId = 0;
    for (int size : divisionSizes) {
        firstTeam_.push_back(teams_);
        for (int i = 0; i < size && teams_ < kMaxTeams; ++i, ++teams_) {
            conference[teams_] = divisionId / kDivisionsPerConference + 1;
            division[teams_] = divisionId % kDivisionsPerConference + 1;
        }
        ++divisionId;
    }
    info[gi::kTeamCount] = teams_;
    info[gi::kWeek] = kFirstRegularWeek;
    Wire();
}

// An overfull team fails the expectation, but the index is clamped to the last slot of its kind,
// so the write stays in range and overwrites that slot.
int SeasonFixture::NextSlot(int team, bool exhibition) {
    if (exhibition) {
        EXPECT_LT(nextExhibition_[team], kExhibitionSlots) << "team " << team;
        return std::min(nextExhibition_[team]++, kExhibitionSlots - 1);
    }
    EXPECT_LT(nextRegular_[team], kSeasonSlots - kExhibitionSlots) << "team " << team;
    return kExhibitionSlots + std::min(nextRegular_[team]++, kSeasonSlots - kExhibitionSlots - 1);
}

// Both teams get mirrored entries in their own next slots, so the two slot indexes can differ.
// Division numbers repeat in each conference, so a division game also needs the same conference.
// Regular slot kExhibitionSlots maps to week 6, exhibition slot 2 to week 3.
void SeasonFixture::Record(int home, int away, int homeScore, int awayScore, int homeRating, int awayRating,
                           bool exhibition) {
    const bool sameConference = conference[home] == conference[away];
    const bool sameDivision = sameConference && division[home] == division[away];
    auto fill = [&](int team, int opponent, bool isAway, int own, int opp, int rating) {
        const int s = NextSlot(team, exhibition);
        std::int32_t* slot = schedule.Slot(team, s);
        slot[ss::kWeek] = exhibition ? kFirstExhibitionWeek + s : kFirstRegularWeek + s - kExhibitionSlots;
        slot[ss::kAway] = isAway ? 1 : 0;
        slot[ss::kDivisionGame] = sameDivision ? 1 : 0;
        slot[ss::kConferenceGame] = sameConference ? 1 : 0;
        // Opponents are stored 1-based.
        slot[ss::kOpponent] = opponent + 1;
        slot[ss::kOwnScore] = own;
        slot[ss::kOppScore] = opp;
        slot[ss::kRating] = rating;
    };
    fill(home, away, false, homeScore, awayScore, homeRating);
    fill(away, home, true, awayScore, homeScore, awayRating);
}

// Each side's rating is computed from its own point of view, the away side with home false.
void SeasonFixture::Play(int home, int away, int homeScore, int awayScore) {
    Record(home, away, homeScore, awayScore, GameRating(true, homeScore, awayScore),
           GameRating(false, awayScore, homeScore), false);
}

void SeasonFixture::PlayRated(int home, int away, int homeScore, int awayScore, int homeRating,
                              int awayRating) {
    Record(home, away, homeScore, awayScore, homeRating, awayRating, false);
}

void SeasonFixture::PlayExhibition(int home, int away, int homeScore, int awayScore) {
    Record(home, away, homeScore, awayScore, GameRating(true, homeScore, awayScore),
           GameRating(false, awayScore, homeScore), true);
}

// Zero scores and zero ratings go into both teams' slots.
void SeasonFixture::Schedule(int home, int away) {
    Record(home, away, 0, 0, 0, 0, false);
}

// The same seed and team count give the same games. For four teams, round 0 has 3 at home to 0 and
// 2 at home to 1; round 1 has 1 at home to 3 and 2 at home to 0. The home side turns with the
// parity of r + i.
void SeasonFixture::PlayRandomRounds(int rounds, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> score(0, 45);
    // Circle method: team n - 1 stays, the others turn one place each round.
    const int n = teams_;
    for (int r = 0; r < rounds; ++r) {
        for (int i = 0; i < n / 2; ++i) {
            int a = i == 0 ? n - 1 : (r + i) % (n - 1);
            int b = (r + n - 1 - i) % (n - 1);
            if ((r + i) % 2 == 1) std::swap(a, b);
            // The home score is drawn before the away score; changing this order changes every
            // later score for a seed.
            const int sa = score(rng);
            const int sb = score(rng);
            Play(a, b, sa, sb);
        }
    }
}

void SeasonFixture::SetTouchdowns(int team, int scored, int allowed) {
    stats[team][ts::kTouchdowns] = scored;
    stats[team][ts::kOppTouchdowns] = allowed;
}

// conference and division are copied, so later edits reach the logic only at the next Wire, which
// both Compute methods do first. stats, schedule and info are shared by pointer and seen live.
void SeasonFixture::Wire(bool regularSeason) {
    logic.m_regularSeason = regularSeason ? 1 : 0;
    std::copy(std::begin(conference), std::end(conference), logic.m_conference);
    std::copy(std::begin(division), std::end(division), logic.m_division);
    logic.m_pSchedule = &schedule;
    logic.m_pGameInfo = &info;
    logic.m_pTeamStats = stats;
}

void SeasonFixture::ComputeStandings(bool regularSeason) {
    Wire(regularSeason);
    logic.ComputeStandings();
}

// Always wires with the regular-season flag set.
void SeasonFixture::ComputePowerRatings() {
    Wire();
    logic.ComputePowerRatings();
}

}  // namespace season_fixture
