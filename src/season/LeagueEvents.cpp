// CGridletView: the league's random events and their mail: suspensions, junk mail, the computer
// teams' stadium plans and the stadium votes.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "season/LeagueEventsMail.h"
#include "shell/GridletView.h"

namespace {

constexpr int kMostLotteryTickets = 50;  // previously suspended players in the lottery
constexpr int kRandomPlayerTickets = 10;

// Team codes are one-based: a rostered player's code runs from 1 to the clamped team count, and
// code minus one is the team's index; any other code, 0 included, is left out.
bool OnTeam(const PlayerRecord& p, int teams) {
    return p[pl::kTeam] >= 1 && p[pl::kTeam] <= teams;
}

}  // namespace

// A candidate is drawn from the lottery, and only when a second draw from 0-3 comes up 1 is the
// suspension applied; on any other draw nothing in the league changes.
void CGridletView::RunSuspensionEvent() {
    PointLeagueLogic(m_leagueLogic);
    CLeagueLogic& logic = m_leagueLogic;
    const int teams = std::clamp(m_teamCount, 0, kMaxTeams);

    std::vector<int> lottery;
    bool anyOnTeam = false;
    for (int i = 0; i < m_playerCount; ++i) {
        const PlayerRecord& p = m_pPlayers[i];
        if (!OnTeam(p, teams)) continue;
        anyOnTeam = true;
        if (p[pl::kSuspendedBefore] > 0 && static_cast<int>(lottery.size()) < kMostLotteryTickets)
            lottery.push_back(i);
    }
    if (!anyOnTeam) return;  // nobody to suspend
    const int drawn =
        logic.RandomInRangeWhere(0, m_playerCount - 1, [&](int i) { return OnTeam(m_pPlayers[i], teams); });
    // The drawn player gets ten tickets beside at most fifty earlier offenders: with no earlier
    // offenders he is sure to be the candidate, with fifty he holds 10 of 60 tickets, more if he
    // is one of them too.
    lottery.insert(lottery.end(), kRandomPlayerTickets, drawn);

    const int candidate =
        lottery[static_cast<std::size_t>(logic.RandomInRange(0, static_cast<int>(lottery.size()) - 1))];
    if (logic.RandomInRange(0, 3) != 1) return;

    PlayerRecord& p = m_pPlayers[candidate];
    const int team = p[pl::kTeam] - 1;
    p[pl::kSuspendedBefore] = 1;
    p[pl::kRosterStatus] = kRosterSuspended;
    m_pGameInfo->LogTransaction(p[pl::kLastName], p[pl::kFirstName], kTransSuspended, team, 0,
                                p[pl::kPosition]);

    const auto [first, last] = PlayerNamesForMail(candidate);
    // k from 0 to 4 picks one of the five reasons; only k = 5 draws m, where 0-7 picks one of
    // eight jokes and 8-50 the assault text, so a joke comes with odds of 1/6 x 8/51.
    const int k = logic.RandomInRange(0, 5);
    const int m = k == 5 ? logic.RandomInRange(0, 50) : 0;
    const std::string body =
        "Turfwright has suspended " + first + " " + last + "\r\nof the " +
        m_cities[static_cast<std::size_t>(team)] + " " + m_nicknames[static_cast<std::size_t>(team)] +
        " for off-field conduct*.\r\n\r\nThe player " + std::string(SuspensionReason(k, m)) +
        "The suspension will last one full season.\r\n\r\n" +
        "* - Players are not rated for off-field conduct. Suspensions\r\n" +
        "are entirely random in Turfwright.\r\n";
    PostEvent("Turfwright", "Police Beat", body);
}

void CGridletView::SendJunkEMail() {
    PointLeagueLogic(m_leagueLogic);
    // The 0-10 draw is taken before the option is checked, so the random sequence advances even
    // when e-mail is off; mail goes out only on a 5, one chance in eleven.
    if (m_leagueLogic.RandomInRange(0, 10) != 5 || m_optNoEMail == 1) return;
    const JunkMail& mail = JunkMailOf(m_leagueLogic.RandomInRange(0, kJunkMailCount - 1));
    PostEvent(mail.sender, mail.subject, mail.body);
}

void CGridletView::PlanComputerStadiums() {
    PointLeagueLogic(m_leagueLogic);
    CLeagueLogic& logic = m_leagueLogic;
    const CGameInfo& info = *m_pGameInfo;
    const int year = info[gi::kYear];
    const int teams = std::clamp(m_teamCount, 0, kMaxTeams);
    for (int t = 0; t < teams; ++t) {
        if (t == info[gi::kHumanTeam]) continue;
        StadiumRecord& s = m_pStadiums[t];
        const int age = year - s[sd::kYearOpened];
        // Plan state 1 is what HoldStadiumVotes sets on a passed vote, so teams with an approved
        // plan, the human team and stadiums under 12 years old get no new plan.
        if (s[sd::kPlanState] == 1 || age < 12) continue;

        const int r = logic.RandomInRange(0, 99);
        const bool old = age > 40;
        // Over 40 years, r 0-29 gives a new stadium, 36-99 a renovation and 30-35 nothing;
        // otherwise 0-17, 26-99 and 18-25. So a 30-year-old stadium drawing 20 gets no plan.
        const bool newStadium = r < (old ? 30 : 18);
        const bool renovation = r > (old ? 35 : 25);
        if (!newStadium && !renovation) continue;

        int capacityTerm = 0, clubTerm = 0, luxuryTerm = 0, vrTerm = 0, base = 0;
        if (newStadium) {
            s[sd::kPlanKind] = 2;
            s[sd::kPlanCompletionYear] = year + 5;
            s[sd::kPlanType] = year < 2039 ? logic.RandomInRange(1, 3) : logic.RandomInRange(3, 4);
            constexpr int kBase[] = {0, 1000, 900, 1050, 1300};
            // The clamp keeps the index at 1-4, so the leading 0 of kBase is not read: type 1
            // gives 1000, 2 gives 900, 3 gives 1050 and 4 gives 1300.
            base = kBase[std::clamp(s[sd::kPlanType], 1, 4)];
            s[sd::kPlanCapacity] = logic.RandomInRange(500, 800);
            s[sd::kPlanClubSeats] = logic.RandomInRange(80, 190);
            if (year < 2020) {
                s[sd::kPlanLuxuryBoxes] = logic.RandomInRange(80, 220);
                s[sd::kPlanVrBoxes] = 0;
            } else {
                s[sd::kPlanLuxuryBoxes] = logic.RandomInRange(40, 100);
                s[sd::kPlanVrBoxes] = logic.RandomInRange(40, 120);
            }
            capacityTerm = s[sd::kPlanCapacity];
            clubTerm = s[sd::kPlanClubSeats];
            luxuryTerm = s[sd::kPlanLuxuryBoxes];
            vrTerm = s[sd::kPlanVrBoxes];
        } else {
            s[sd::kPlanKind] = 1;
            s[sd::kPlanCompletionYear] = year + 3;
            s[sd::kPlanType] = s[sd::kType];
            base = 450;
            const int capacity = s[sd::kCapacity];
            s[sd::kPlanCapacity] =
                capacity < 800 ? logic.RandomInRange(capacity + 50, capacity + 200) : capacity;
            s[sd::kPlanClubSeats] = s[sd::kClubSeats];
            s[sd::kPlanVrBoxes] = s[sd::kVrBoxes];
            // Before 2020 a renovation adds 50-150 luxury boxes, capped at 399; from 2020 it adds
            // 30-100 club seats, capped at 199, and keeps the boxes.
            if (year < 2020) {
                const int luxury = s[sd::kLuxuryBoxes];
                s[sd::kPlanLuxuryBoxes] =
                    logic.RandomInRange(std::min(luxury + 50, 399), std::min(luxury + 150, 399));
            } else {
                const int club = s[sd::kClubSeats];
                s[sd::kPlanLuxuryBoxes] = s[sd::kLuxuryBoxes];
                s[sd::kPlanClubSeats] =
                    logic.RandomInRange(std::min(club + 30, 199), std::min(club + 100, 199));
            }
            capacityTerm = s[sd::kPlanCapacity] - s[sd::kCapacity];
            clubTerm = s[sd::kPlanClubSeats] - s[sd::kClubSeats];
            luxuryTerm = s[sd::kPlanLuxuryBoxes] - s[sd::kLuxuryBoxes];
            vrTerm = s[sd::kPlanVrBoxes] - s[sd::kVrBoxes];
        }
        s[sd::kPlanState] = 2;

        // The integer product first, then the factor 0.6, then whole hundreds.
        const std::int64_t product =
            static_cast<std::int64_t>(capacityTerm + clubTerm + 3 * luxuryTerm + 6 * vrTerm + base) *
            s[sd::kCostFactor];
        // Example: a new type 2 stadium with capacity 600, 100 club seats, 150 luxury and 0 VR
        // boxes sums to 600 + 100 + 450 + 0 + 900 = 2050; a cost factor of 10 makes 20500, times
        // 0.6 is 12300, divided by 100 gives 123.
        const std::int64_t cost = static_cast<std::int64_t>(static_cast<double>(product) * 0.6) / 100;
        int share = 0;
        // With no positive cost the share stays 0 and the plan money is not written; otherwise a
        // share of 20 stores 123 x 20 / 10 = 246.
        if (cost > 0) {
            share = logic.RandomInRange(0, 40);
            s[sd::kPlanMoney] = static_cast<int>(cost * share / 10);
        }

        // Example: share 20, a renovation, fan loyalty 55 and public support 60 give 20 + 10 + 10
        // + 30 = 70, and the plan's support is drawn from 60-80.
        const int a =
            share + (renovation ? 10 : 0) + (s[sd::kFanLoyalty] / 10) * 2 + s[sd::kPublicSupport] / 2;
        if (s[sd::kPublicSupport] < 10)
            s[sd::kPlanSupport] = 0;
        else if (a > 99)
            s[sd::kPlanSupport] = 90;
        else
            s[sd::kPlanSupport] = std::clamp(logic.RandomInRange(a - 10, a + 10), 0, 90);
    }
}

void CGridletView::HoldStadiumVotes() {
    PointLeagueLogic(m_leagueLogic);
    CLeagueLogic& logic = m_leagueLogic;
    const CGameInfo& info = *m_pGameInfo;
    const int teams = std::clamp(m_teamCount, 0, kMaxTeams);
    constexpr int kVoterFactor[] = {57, 50, 43};
    // Difficulty 0, 1 and 2 give 57, 50 and 43, with other values clamped to the nearest; a plan
    // with support 80 at difficulty 1 passes on r below 40, 40 chances in 100.
    const int factor = kVoterFactor[std::clamp(info[gi::kDifficulty], 0, 2)];
    for (int t = 0; t < teams; ++t) {
        StadiumRecord& s = m_pStadiums[t];
        if (s[sd::kPlanState] != 2) continue;
        const int chance = s[sd::kPlanSupport];
        // Kind and completion year are read before the vote because a failed vote zeroes them.
        const int kind = s[sd::kPlanKind];
        const int completion = s[sd::kPlanCompletionYear];
        const int r = logic.RandomInRange(0, 99);
        const bool passed = chance > 99 || r < chance * factor / 100;
        if (passed) {
            s[sd::kPlanState] = 1;
        } else {
            // The loop relies on every plan field lying in order between kPlanState and kPlanMoney
            // inclusive.
            for (int f = sd::kPlanState; f <= sd::kPlanMoney; ++f) s[f] = 0;
            s[sd::kFanLoyalty] -= 1;
        }
        if (t != info[gi::kHumanTeam]) continue;

        // The tally: the winning side's votes, the losing side's as a share of them.
        const int winner = logic.RandomInRange(5000, 9999) * 100 + logic.RandomInRange(0, 99);
        int percent = 0;
        // Passed with support 80 gives 69, failed with support 30 gives 79; a result against the
        // odds gets a close 96-99.
        if (passed)
            percent = chance > 49 ? 149 - chance : logic.RandomInRange(96, 99);
        else
            percent = chance < 51 ? chance + 49 : logic.RandomInRange(96, 99);
        int loser = static_cast<int>(static_cast<std::int64_t>(winner) * percent / 100) +
                    logic.RandomInRange(-1000, 1000);
        if (loser >= winner) loser = winner - logic.RandomInRange(1, 999);
        const double total = static_cast<double>(winner) + loser;
        // Shares are in tenths of a percent, rounded half up: 800,000 against 552,000, of
        // 1,352,000 in all, gives 592 and 408, shown as 59.2% and 40.8%.
        const int winnerShare = static_cast<int>(std::floor(winner * 1000.0 / total + 0.5));
        const int loserShare = static_cast<int>(std::floor(loser * 1000.0 / total + 0.5));

        std::string body = std::string("Your proposal for ") +
                           (kind == 1 ? "stadium renovation " : "new stadium construction ") + "was\r\n" +
                           "submitted to the voters of your county for\r\n" + "a decision.\r\n\r\n";
        if (passed)
            body += "The issue succeeded, and construction is\r\nscheduled to begin in " +
                    std::to_string(completion) + "!\r\n\r\n";
        else
            body += "The issue failed.\r\n\r\n";
        body += "Here's the final vote tally:\r\n\r\n";
        // The labels swap with the outcome, so the winning side's line comes first.
        body += VoteTallyLine(passed ? "In Favor:   " : "Rejected:   ", winner, winnerShare);
        body += VoteTallyLine(passed ? "Rejected:   " : "In Favor:   ", loser, loserShare);
        PostEvent("The County Government", "Stadium Vote", body);
    }
}
