// The amateur draft room: its clock and slider, the human's turn, traded selections, the list names,
// computer choices, rookie contracts and cap units, and a draft run to its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/Crt.h"
#include "platform/NameLibrary.h"
#include "platform/TestHost.h"
#include "season/AmateurDraft.h"
#include "shared/TradeRules.h"
#include "support/DraftRoomLeague.h"
#include "team/Trade.h"

namespace {

using D = CAmateurDraftDlg;

// The draft room's league with a test host whose clock the room's pauses run on.
struct DraftLeague : turf::test::DraftRoomLeague {
    // The argument is the number of draft prospects the league is filled with.
    explicit DraftLeague(int prospects) : turf::test::DraftRoomLeague(prospects) {}

    // Opens the room and runs `script` in it.
    void Run(const std::function<void(D&)>& script) {
        // The handler runs once, when the room's dialog opens inside DoModal. DoModal returns
        // before Run does, so capturing script by reference stays valid. The dialog that opens is
        // the CAmateurDraftDlg built below, so the static_cast holds.
        host.OnDialogOnce(D::IDD, [&script](ui::Dialog& d) { script(static_cast<D&>(d)); });
        D room;
        // The room takes its league data from Fill before it is shown.
        Fill(room);
        room.DoModal();
    }

    // The order of these members matters. The host is built first, and the scopes that install it
    // and its clock refer to it. They are destroyed in reverse order, so both scopes end before
    // the host is gone.
    ui::TestHost host;
    ui::ScopedHost scopedHost{host};
    sys::ScopedClock scopedClock{host.Clock()};
};

// Lines splits a log at each CRLF. A last piece without a CRLF is dropped, so "a\r\nb" gives
// {"a"}.
std::vector<std::string> Lines(const std::string& log) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < log.size()) {
        const std::size_t end = log.find("\r\n", at);
        if (end == std::string::npos) break;
        lines.push_back(log.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

TEST(AmateurDraftRoom, ListNamesAreShortenedOnlyByTheListRule) {
    struct Case {
        int lastLength, firstLength;
        std::size_t lastShown, firstShown;
    };
    const Case cases[] = {
        {14, 8, 12, 8},    // together 22: the first name keeps 8, the last gets 12
        {12, 11, 10, 10},  // both cut to 10
        {9, 15, 9, 15},    // a short last name: nothing is cut
        {10, 14, 10, 14},  // 26 characters shown whole
        {20, 0, 20, 0},
    };
    for (const Case& c : cases) {
        const std::string last(static_cast<std::size_t>(c.lastLength), 'L');
        const std::string first(static_cast<std::size_t>(c.firstLength), 'F');
        // The expected name is the kept part of the last name, a comma and a space, then the kept
        // part of the first name. For example, {14, 8} expects 12 'L's, ", " and 8 'F's.
        EXPECT_EQ(D::ProspectName(last, first),
                  std::string(c.lastShown, 'L') + ", " + std::string(c.firstShown, 'F'))
            << c.lastLength << " + " << c.firstLength;
    }
}

TEST(AmateurDraftRoom, RookieCapUnitsCountTheSelectionsStillHeld) {
    // With no prospects, the test only looks at the selection table.
    DraftLeague d(0);
    D room;
    d.Fill(room);
    struct Case {
        int slot;  // 1-based place in the order
        int units;
    };
    // All seven picks: round 1 by place, then 7 or 6, 3, 2, 2, 1, 1.
    const Case cases[] = {{1, 31}, {10, 26}, {16, 24}, {20, 23}, {26, 23}, {27, 22}, {30, 22}};
    // The slot is 1-based but RookieCapUnits takes the team index, so slot 10 checks team 9.
    for (const Case& c : cases) EXPECT_EQ(room.RookieCapUnits(c.slot - 1), c.units) << "slot " << c.slot;
    EXPECT_EQ(trade::RookieUnits(0, 26), 8);
    // A used selection belongs to nobody; a traded one counts for its new owner.
    d.Info().PickOwner(0, 9) = kNoTeam;
    d.Info().PickOwner(1, 4) = 9;
    EXPECT_EQ(room.RookieCapUnits(9), 26 - 10 + 7);
    EXPECT_EQ(room.RookieCapUnits(4), 29 - 7);
}

TEST(AmateurDraftRoom, RookieContractsFollowTheRoundAndPick) {
    DraftLeague d(40);
    D room;
    d.Fill(room);
    const int m = d.Info()[gi::kMinSalary];
    const int teams = d.View().m_teamCount;
    struct Case {
        int round, pick;
        int yearsLow, yearsHigh;
        int bonusLow, bonusHigh;  // the whole bonus
        int salaryLow, salaryHigh;
    };
    // These are the expected bonus units for picks 1 and 15. In a 30-team league, u1 is 14 + 9 =
    // 23 and u15 is 7 + 9 = 16, and each bonus window allows one unit of m on either side.
    const int u1 = (teams - 1) / 2 + 9, u15 = (teams - 15) / 2 + 9;
    const Case cases[] = {
        {1, 1, 3, 6, (u1 - 1) * m, (u1 + 1) * m, 9 * m - 1, 9 * m + 11},
        {1, 3, 3, 6, 0, 1 << 30, 9 * m - 1, 9 * m + 11},
        {1, 4, 3, 6, 0, 1 << 30, 7 * m - 1, 7 * m + 11},
        {1, 15, 3, 6, (u15 - 1) * m, (u15 + 1) * m, 5 * m - 1, 5 * m + 11},
        {1, 21, 3, 6, 0, 1 << 30, 4 * m - 1, 4 * m + 11},
        {2, 8, 3, 5, 3 * m - 8, 4 * m - 8, 3 * m - 5, 3 * m + 5},
        {3, 2, 3, 5, static_cast<int>(0.9 * m), static_cast<int>(1.5 * m), 2 * m + 5, 2 * m + 15},
        {4, 2, 3, 5, m / 2, m, 2 * m - 5, 2 * m + 5},
        {5, 2, 2, 4, m / 3, m / 2, m + 6, m + 9},
        {6, 2, 2, 4, 0, 0, m + 3, m + 6},
        {7, 30, 2, 3, 0, 0, m, m + 3},
    };
    // These are the raise factors for contract years 2 to 6 over the first-year salary. Year 7 is
    // always expected to be 0.
    const double raise[] = {1.08, 1.17, 1.28, 1.41, 1.56};
    const int player = d.firstProspect;
    PlayerRecord& p = d.View().m_pPlayers[player];
    p[pl::kTeam] = 5;  // team index 4
    for (const Case& c : cases) {
        std::vector<int> seen;
        for (int draw = 0; draw < 150; ++draw) {
            // The bonus finance column accumulates across signings, so the difference from before
            // gives this signing's bonus.
            const int before = d.Info().Finance(kFinBonuses, 4);
            // A leftover value is put in the year-7 salary slot so that the check below proves the
            // signing clears it.
            p[pl::kSalary + 6] = 77;
            room.SignRookieContract(c.round, c.pick, player);
            const int years = p[pl::kContractYears];
            const int bonusPaid = d.Info().Finance(kFinBonuses, 4) - before;
            SCOPED_TRACE("round " + std::to_string(c.round) + " pick " + std::to_string(c.pick));
            ASSERT_GE(years, c.yearsLow);
            ASSERT_LE(years, c.yearsHigh);
            ASSERT_GE(bonusPaid, c.bonusLow);
            ASSERT_LE(bonusPaid, c.bonusHigh);
            // The stored yearly bonus is the whole bonus divided by the years, truncated.
            ASSERT_EQ(p[pl::kBonus], bonusPaid / years);
            ASSERT_GE(p[pl::kSalary], c.salaryLow);
            ASSERT_LE(p[pl::kSalary], c.salaryHigh);
            for (int y = 2; y <= 7; ++y) {
                const int expected =
                    y <= years && y <= 6 ? static_cast<int>(p[pl::kSalary] * raise[y - 2]) : 0;
                ASSERT_EQ(p[pl::kSalary + y - 1], expected) << "year " << y;
            }
            // The cap charge is the yearly bonus plus the first-year salary.
            ASSERT_EQ(p[pl::kCapCharge], p[pl::kBonus] + p[pl::kSalary]);
            if (std::find(seen.begin(), seen.end(), years) == seen.end()) seen.push_back(years);
        }
        // Every length of the round turns up.
        EXPECT_EQ(static_cast<int>(seen.size()), c.yearsHigh - c.yearsLow + 1)
            << "round " << c.round << " pick " << c.pick;
    }
}

TEST(AmateurDraftRoom, TheClockAnnouncesSixTimesThenSelectsAndTheSliderSetsItsPace) {
    DraftLeague d(7 * 30);
    ASSERT_NE(d.Human(), 0);
    // When the human picks last, the computer's clock runs from the first selection.
    d.HumanPicksLast();
    d.Run([&d](D& room) {
        EXPECT_EQ(room.Caption(), std::to_string(d.Info()[gi::kYear]) + " Amateur Draft, Round 1");
        EXPECT_EQ(room.GetDlgItemText(D::kBeginId), "Begin &Draft");
        EXPECT_EQ(room.Item<ui::Slider>(D::kSpeedId).GetPos(), 5);
        EXPECT_EQ(room.m_list->GetItemCount(), 7 * 30);
        room.Click(D::kBeginId);
        EXPECT_FALSE(room.Item(ui::IdOk).IsEnabled());
        EXPECT_TRUE(room.Item(D::kPauseId).IsEnabled());
        const std::string owner = room.m_teamLabels[0];
        // The first six ticks cycle through the three announcement texts twice. The selection
        // itself waits for a later tick.
        const std::vector<std::string> announced = {
            "*** CURRENT SELECTION ***", "Round 1, Selection 1", owner,
            "*** CURRENT SELECTION ***", "Round 1, Selection 1", owner};
        for (const std::string& text : announced) {
            room.FireTimer(D::kTimerId);
            EXPECT_EQ(room.GetDlgItemText(D::kAnnouncementId), text);
        }
        EXPECT_EQ(room.m_pick, 1);
        // The seventh tick selects (or announces a traded pick); three quiet ticks follow.
        while (room.m_pick == 1) room.FireTimer(D::kTimerId);
        const std::string selection = room.GetDlgItemText(D::kAnnouncementId);
        EXPECT_EQ(selection.rfind(room.m_cityLabels[0] + " - ", 0), 0u) << selection;
        EXPECT_EQ(Lines(room.GetDlgItemText(D::kPicksLogId)), std::vector<std::string>{"1. " + selection});
        // The selection text stays up for three ticks. The fourth tick starts the next team's
        // announcement.
        for (int quiet = 0; quiet < 3; ++quiet) {
            room.FireTimer(D::kTimerId);
            EXPECT_EQ(room.GetDlgItemText(D::kAnnouncementId), selection);
        }
        room.FireTimer(D::kTimerId);
        EXPECT_EQ(room.GetDlgItemText(D::kAnnouncementId), "*** CURRENT SELECTION ***");

        // The delay follows the slider at the next tick.
        struct Pace {
            int position, delay;
        };
        // Positions 0, 4 and 9 fit 2000 ms less 200 ms per step, and position 10 drops to 10 ms.
        // Each tick replaces the timer, so exactly one stays scheduled, and it uses the new delay.
        for (const Pace& pace : {Pace{0, 2000}, Pace{4, 1200}, Pace{9, 200}, Pace{10, 10}}) {
            room.Item<ui::Slider>(D::kSpeedId).UserSetPos(pace.position);
            room.FireTimer(D::kTimerId);
            EXPECT_EQ(room.m_clockDelay, pace.delay);
            ASSERT_EQ(room.Timers().size(), 1u);
            EXPECT_EQ(room.Timers()[0].intervalMs, pace.delay);
        }
        // At full speed every tick makes a selection (or passes a traded pick on).
        const int before = room.m_pick;
        room.FireTimer(D::kTimerId);
        room.FireTimer(D::kTimerId);
        EXPECT_GE(room.m_pick, before + 1);
        const int logged = static_cast<int>(Lines(room.GetDlgItemText(D::kPicksLogId)).size());
        int ticks = 0;
        while (room.m_pick < 6 && ticks < 40) {
            room.FireTimer(D::kTimerId);
            ++ticks;
        }
        EXPECT_EQ(room.m_pick, 6);
        // The number of log lines can be smaller than the number of ticks, because a tick may pass
        // a traded pick on instead of logging a selection.
        EXPECT_LE(static_cast<int>(Lines(room.GetDlgItemText(D::kPicksLogId)).size()) - logged, ticks);

        // Pausing removes the timer, enables OK and relabels the Begin button. Five selections
        // were made before the pause at pick 6.
        room.Click(D::kPauseId);
        EXPECT_FALSE(room.HasTimer(D::kTimerId));
        EXPECT_TRUE(room.Item(ui::IdOk).IsEnabled());
        EXPECT_EQ(room.GetDlgItemText(D::kBeginId), "Resume &Draft");
        room.Click(ui::IdOk);
    });
    EXPECT_EQ(d.Drafted(), 5);
}

TEST(AmateurDraftRoom, TheHumanFirstOnTheClockPicksWhileTheClockWaits) {
    DraftLeague d(7 * 30);
    d.HumanPicksFirst();
    const int human = d.Human();
    int chosen = -1;
    d.Run([&](D& room) {
        const std::string onClock = room.m_cityLabels[static_cast<std::size_t>(human)] + " is on the clock";
        EXPECT_EQ(room.GetDlgItemText(D::kAnnouncementId), onClock);
        // While the human is on the clock, Begin starts no timer and Select stays disabled until a
        // row is chosen.
        EXPECT_EQ(room.m_humanOnClock, 1);
        room.Click(D::kBeginId);
        EXPECT_FALSE(room.HasTimer(D::kTimerId));
        EXPECT_TRUE(room.Item(D::kTeamRosterId).IsEnabled());
        EXPECT_FALSE(room.Item(D::kSelectPlayerId).IsEnabled());
        // Sorted by rating, the best prospect first.
        room.m_list->UserClickColumn(4);
        room.m_list->UserClick(0);
        ASSERT_TRUE(room.Item(D::kSelectPlayerId).IsEnabled());
        chosen = static_cast<int>(room.m_list->GetItemData(0));
        room.Click(D::kSelectPlayerId);
        // After the human's selection the clock stays stopped, and the chosen prospect leaves the
        // list.
        EXPECT_EQ(room.m_pick, 2);
        EXPECT_EQ(room.m_clockRunning, 0);
        EXPECT_FALSE(room.HasTimer(D::kTimerId));
        EXPECT_TRUE(room.Item(ui::IdOk).IsEnabled());
        EXPECT_EQ(room.m_list->FindItemByData(chosen), -1);
        EXPECT_EQ(Lines(room.GetDlgItemText(D::kPicksLogId)).size(), 1u);
        room.Click(ui::IdOk);
    });
    ASSERT_GE(chosen, d.firstProspect);
    const PlayerRecord& p = d.View().m_pPlayers[chosen];
    // The team is stored as index + 1. The draft code 101 is the round-1 form, 100 plus the pick;
    // the range check in the scout test accepts 101 to 130, or 2 to 7 for later rounds.
    EXPECT_EQ(p[pl::kTeam], human + 1);
    EXPECT_EQ(p[pl::kDraftCode], 101);
    EXPECT_GE(p[pl::kContractYears], 3);
    // A used pick has no owner. The first overall pick is also written into season history 0.
    EXPECT_EQ(d.Info().PickOwner(0, human), kNoTeam);
    const SeasonHistoryRecord& first = d.View().m_pSeasonHistory[0];
    EXPECT_EQ(first[sh::kYear], d.Info()[gi::kYear]);
    EXPECT_EQ(first[sh::kFirstPickLastName], p[pl::kLastName]);
    EXPECT_EQ(first[sh::kFirstPickTeam], human);
    EXPECT_EQ(first[sh::kFirstPickPosition], p[pl::kPosition]);

    // The next opening takes the draft up at the second selection, clock stopped.
    d.Run([](D& room) {
        EXPECT_EQ(room.m_round, 1);
        EXPECT_EQ(room.m_pick, 2);
        EXPECT_EQ(room.GetDlgItemText(D::kBeginId), "Resume &Draft");
        EXPECT_EQ(room.m_list->GetItemCount(), 7 * 30 - 1);
        room.PressEscape();
    });
    EXPECT_EQ(d.host.DialogCount(D::IDD), 2);
}

TEST(AmateurDraftRoom, ATradeMovesTheCurrentSelectionToItsNewOwner) {
    DraftLeague d(7 * 30);
    d.HumanPicksFirst();
    const int human = d.Human();
    d.Run([&](D& room) {
        ASSERT_EQ(room.m_humanOnClock, 1);
        // Offer Trade opens the trade dialog on the human team and the first opponent; the trade
        // made there gives the human's first pick to team 3.
        ASSERT_TRUE(room.Item(D::kOfferTradeId).IsEnabled());
        // The trade dialog is played by hand: it gives the human's first pick to team 3 in the
        // league data, then presses OK. The room must then re-read the owner.
        d.host.OnDialogOnce(CTradeDlg::IDD, [&](ui::Dialog& dialog) {
            auto& trade = dynamic_cast<CTradeDlg&>(dialog);
            EXPECT_EQ(trade.m_humanTeam, human);
            EXPECT_EQ(trade.m_opponent, CTradeDlg::FirstOpponent(human));
            d.Info().PickOwner(0, human) = 3;
            trade.Click(ui::IdOk);
        });
        room.Click(D::kOfferTradeId);
        EXPECT_EQ(d.host.DialogCount(CTradeDlg::IDD), 1);
        EXPECT_EQ(room.GetDlgItemText(D::kAnnouncementId), room.m_cityLabels[3] + " is on the clock");
        EXPECT_EQ(room.m_humanOnClock, 0);
        // Esc does nothing while the clock runs.
        room.Click(D::kBeginId);
        room.PressEscape();
        EXPECT_TRUE(room.IsOpen());
        // Closing the window leaves the room even so.
        room.CloseWindow();
        EXPECT_FALSE(room.IsOpen());
    });

    // A computer GM that trades its selection for a veteran hands it on at once.
    d.Run([&](D& room) {
        int partner = -1;
        // TradePickForVeteran returns the partner team, or a negative value when no deal is made
        // with that prospect. The loop stops at the first deal.
        for (int prospect = d.firstProspect; prospect < d.View().m_playerCount && partner < 0; ++prospect)
            partner = room.TradePickForVeteran(3, prospect);
        ASSERT_GE(partner, 0);
        EXPECT_NE(partner, 3);
        EXPECT_NE(partner, human);
        EXPECT_EQ(room.CurrentOwner(), partner);
        // The partner now owns the pick, and also takes over the human's original first pick from
        // team 3.
        EXPECT_EQ(d.Info().PickOwner(0, human), partner);
        room.Click(ui::IdOk);
    });
}

TEST(AmateurDraftRoom, AQuarterbackIsEligibleUntilTheTeamHasASolidOne) {
    struct Case {
        int quarterbacks, solid;
        bool quarterbackTaken;
    };
    const Case cases[] = {{3, 0, true}, {4, 0, true}, {4, 1, false}, {3, 1, true}};
    for (const Case& c : cases) {
        DraftLeague d(0);
        CGridletView& v = d.View();
        const int team = d.Human();  // the scout's selections follow the same rule and are never traded
        std::vector<int> roster;
        for (int i = 0; i < v.m_playerCount; ++i) {
            PlayerRecord& p = v.m_pPlayers[i];
            if (p[pl::kTeam] != team + 1) continue;
            // Removing the team's quarterbacks and kickers lets the test set the quarterback count
            // and gives the team room for a kicker.
            if (p[pl::kPosition] == kPosQB || p[pl::kPosition] == kPosK)
                p[pl::kTeam] = kTeamCodeFreeAgent;
            else if (p[pl::kPosition] == kPosLB)
                roster.push_back(i);
        }
        // At least four linebackers are needed, so that up to four of them can be turned into
        // quarterbacks.
        ASSERT_GE(roster.size(), 4u);
        for (int k = 0; k < c.quarterbacks; ++k) {
            PlayerRecord& p = v.m_pPlayers[roster[static_cast<std::size_t>(k)]];
            p[pl::kPosition] = kPosQB;
            // An overall of 60 makes a solid veteran and 45 does not. The cases show a quarterback
            // is skipped only when there are four of them and one is solid.
            p[pl::kOverall] = k < c.solid ? 60 : 45;
            p[pl::kExperience] = 6;
        }
        // Two prospects: a quarterback and a kicker the team has room for.
        PlayerRecord qb = v.m_pPlayers[roster[4 % roster.size()]];
        PlayerRecord kicker = qb;
        qb[pl::kTeam] = kicker[pl::kTeam] = kTeamCodeDraftPool;
        qb[pl::kPosition] = kPosQB;
        kicker[pl::kPosition] = kPosK;
        // The player array grows by two, so the quarterback prospect sits at m_playerCount − 2 and
        // the kicker at m_playerCount − 1.
        auto grown = std::make_unique<PlayerRecord[]>(static_cast<std::size_t>(v.m_playerCount + 2));
        std::copy(v.m_pPlayers.get(), v.m_pPlayers.get() + v.m_playerCount, grown.get());
        grown[static_cast<std::size_t>(v.m_playerCount)] = qb;
        grown[static_cast<std::size_t>(v.m_playerCount + 1)] = kicker;
        v.m_pPlayers = std::move(grown);
        v.m_playerCount += 2;
        d.HumanPicksFirst();
        d.Run([&](D& room) {
            // Equal ratings leave the team's positional needs as the only difference.
            for (auto& p : room.m_prospects) p.rating = 70;
            // The pick is marked as in progress, and then the computer's choice is run for the
            // team on the clock, which is the human's.
            room.m_pickInProgress = 1;
            room.MakeComputerPick();
            room.Click(ui::IdOk);
        });
        const bool quarterback = v.m_pPlayers[v.m_playerCount - 2][pl::kTeam] == team + 1;
        EXPECT_EQ(quarterback, c.quarterbackTaken) << c.quarterbacks << " QBs, " << c.solid << " solid";
        // Exactly one of the two prospects goes to the team.
        EXPECT_NE(quarterback, v.m_pPlayers[v.m_playerCount - 1][pl::kTeam] == team + 1);
    }
}

TEST(AmateurDraftRoom, TheScoutFinishesTheDraftAlsoWhenProspectsRunOut) {
    struct Case {
        int prospects;
    };
    // One case has 40 prospects more than the 210 selections; the other has only 5.
    for (const Case c : {Case{7 * 30 + 40}, Case{5}}) {
        DraftLeague d(c.prospects);
        d.HumanPicksFirst();
        int ticks = 0;
        std::vector<std::string> log;
        d.host.OnDialogOnce(D::IDD, [&](ui::Dialog& dialog) {
            auto& room = static_cast<D&>(dialog);
            // FinishDraftOnClock drives the timer to the end and returns the number of ticks it
            // used.
            ticks = FinishDraftOnClock(room, d.host);
            EXPECT_EQ(room.m_round, 7);
            EXPECT_EQ(room.m_pick, 30);
            EXPECT_EQ(room.GetDlgItemText(D::kAnnouncementId), "Draft Completed");
            EXPECT_EQ(room.Caption(), std::to_string(d.Info()[gi::kYear]) + " Amateur Draft, Round 7");
            EXPECT_FALSE(room.Item(D::kBeginId).IsEnabled());
            EXPECT_FALSE(room.Item(D::kScoutFinishId).IsEnabled());
            log = Lines(room.GetDlgItemText(D::kPicksLogId));
        });
        D room;
        d.Fill(room);
        room.DoModal();
        EXPECT_EQ(room.m_draftComplete, 1);
        EXPECT_GT(ticks, 0);
        const int selections = 7 * 30;
        // The log has one line for every selection, even when prospects run out. Each selection
        // without a prospect is logged as passed.
        ASSERT_EQ(static_cast<int>(log.size()), selections);
        EXPECT_EQ(log.back().rfind(std::to_string(selections) + ". ", 0), 0u);
        for (int r = 0; r < gi::kDraftRounds; ++r)
            for (int t = 0; t < 30; ++t) ASSERT_EQ(d.Info().PickOwner(r, t), kNoTeam) << r << "/" << t;
        EXPECT_EQ(d.Drafted(), std::min(c.prospects, selections));
        const int passed =
            static_cast<int>(std::count_if(log.begin(), log.end(), [](const std::string& line) {
                return line.find(" - Selection Passed") != std::string::npos;
            }));
        EXPECT_EQ(passed, std::max(0, selections - c.prospects));
        // Every drafted prospect ends on a team from 1 to 30, with a contract and a valid draft
        // code.
        for (int i = d.firstProspect; i < d.View().m_playerCount; ++i) {
            const PlayerRecord& p = d.View().m_pPlayers[i];
            if (p[pl::kTeam] == kTeamCodeDraftPool) continue;
            ASSERT_GE(p[pl::kTeam], 1);
            ASSERT_LE(p[pl::kTeam], 30);
            ASSERT_GT(p[pl::kContractYears], 0);
            const int code = p[pl::kDraftCode];
            ASSERT_TRUE((code >= 101 && code <= 130) || (code >= 2 && code <= 7)) << code;
        }
    }
}

}  // namespace
