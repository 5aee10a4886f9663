// The scouting recommendations on a league made by New Game: whom each search may name, in what
// order and how many, the rows' texts, the card and the report of a recommended player, and the
// roster dialog that opens them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/NameLibrary.h"
#include "platform/TestHost.h"
#include "shell/CommandMap.h"
#include "support/SharedLeagueTest.h"
#include "team/PlayerSal.h"
#include "team/PlayerScout.h"
#include "team/PlayerView.h"
#include "team/Recommend.h"
#include "team/Roster.h"

namespace {

using D = CRecommendDlg;

// Indexes of the combo boxes' entries.
constexpr int kAnyPosition = 0, kAnyExperience = 0, kOne = 0, kFive = 1, kTwenty = 3;

// Fixture on the shared league. The suite writes its own name tables once, and the helpers below
// reshape the league's kickers so each test controls whom the recommendations may find and in what
// order.
class RecommendTest : public turf::test::SharedLeagueTest {
protected:
    // Runs once for the whole suite, after the shared league's own suite setup. It points the
    // view's first, last and college name tables at files in the league folder and writes those
    // files, so every name id the tests use resolves to a known text.
    static void SetUpTestSuite() {
        SharedLeagueTest::SetUpTestSuite();
        CGridletView& v = View();
        // The league's own names, and a few long ones for the players a test names.
        const std::filesystem::path folder = League().folder.path();
        // Ids 1 to 40 get the text Name plus the id in both tables; for example, id 7 reads Name7.
        std::vector<sys::NameLibrary::Entry> first, last;
        for (int id = 1; id <= 40; ++id) {
            first.push_back({id, "Name" + std::to_string(id)});
            last.push_back({id, "Name" + std::to_string(id)});
        }
        // Ids 41 and 42 are used only by RowNamesAreCutToTwentyLettersOnlyForALongLastName. Their
        // first names have 12 and 30 letters and their last names 11 and 2.
        first.push_back({41, "Christophers"});
        first.push_back({42, "Maximilianbartholomewalexander"});
        last.push_back({41, "Abernathyes"});
        last.push_back({42, "Li"});
        // The view's paths are set first, and the writes below use those same members, so the
        // paths and the files written always agree.
        v.m_firstNamesDll = folder / "recommend-first.tbl";
        v.m_lastNamesDll = folder / "recommend-last.tbl";
        v.m_collegeNamesDll = folder / "recommend-colleges.tbl";
        sys::WriteNameLibrary(v.m_firstNamesDll, first);
        sys::WriteNameLibrary(v.m_lastNamesDll, last);
        // The college table has one entry, with id 1.
        sys::WriteNameLibrary(v.m_collegeNamesDll, {{1, "College"}});
    }

    // Number of teams, read from the game info. It wraps team indexes, as in (Human() + 1) %
    // Teams().
    static int Teams() { return G()[gi::kTeamCount]; }
    // Takes a 0-based team index and joins its city and nickname with a space. This is the team
    // text the dialogs are expected to show.
    static std::string FullName(int team) { return View().m_cities[team] + " " + View().m_nicknames[team]; }

    static PlayerCardSource Source() {
        // Built anew on each call from the view's league and its current city and nickname arrays.
        return PlayerCardSource::Of(View().League(), View().m_cities.data(), View().m_nicknames.data());
    }

    // Opens the recommendations as the trade dialog would, runs the script in them, then closes them.
    RecommendOutcome Open(int searchMode, const std::function<void(D&)>& script) {
        // The one-shot handler must be registered before RunRecommendations shows the dialog. It
        // runs the script, then presses OK only if the script left the dialog open.
        host_.OnDialogOnce(D::IDD, [&](ui::Dialog& d) {
            // The reference form of dynamic_cast throws std::bad_cast if the dialog is not a
            // CRecommendDlg.
            script(dynamic_cast<D&>(d));
            if (d.IsOpen()) d.Click(ui::IdOk);
        });
        // The outcome's changed and refresh flags are what the tests check once the dialog has
        // closed.
        return RunRecommendations(Source(), searchMode);
    }

    // Chooses the combo boxes' entries, presses Search and gives the listed players in row order.
    static std::vector<int> Search(D& d, int position, int experience, int maximum) {
        // Selections go through UserSelect, as a user's would. Experience and maximum are entry
        // indexes (see the constants above). Position is passed as it stands: kAnyPosition or a
        // position code such as kPosK.
        d.Item<ui::ComboBox>(D::kPositionId).UserSelect(position);
        d.Item<ui::ComboBox>(D::kExperienceId).UserSelect(experience);
        d.Item<ui::ComboBox>(D::kMaximumId).UserSelect(maximum);
        d.Click(D::kSearchId);
        return Listed(d);
    }
    // Each row's item data is a slot in m_results, which holds a player index. Reading row by row
    // gives players in displayed order, not slot order.
    static std::vector<int> Listed(D& d) {
        std::vector<int> players;
        for (int r = 0; r < d.m_list->GetItemCount(); ++r)
            players.push_back(d.m_results[static_cast<std::size_t>(d.m_list->GetItemData(r))]);
        return players;
    }
    // Returns a sorted copy, so sets of player indexes can be compared regardless of list order.
    static std::vector<int> Sorted(std::vector<int> v) {
        std::sort(v.begin(), v.end());
        return v;
    }

    // Leaves `count` kickers in the league and turns every other kicker into a punter; gives the
    // kickers' indexes. Each is another team's veteran under contract with a scouted rating of 50.
    static std::vector<int> OnlyKickers(int count) {
        // Walks players in index order. The first count kickers are kept and reset, and every
        // later kicker becomes a punter. Positions change instead of players being removed, so
        // player indexes and the player count stay as they were.
        std::vector<int> kickers;
        // The team after the human one, wrapping past the last. Every kept kicker goes there, so
        // none starts on the human roster.
        const int other = (Human() + 1) % Teams();
        for (int i = 0; i < View().m_playerCount; ++i) {
            if (P(i)[pl::kPosition] != kPosK) continue;
            if (static_cast<int>(kickers.size()) == count) {
                P(i)[pl::kPosition] = kPosP;
                continue;
            }
            kickers.push_back(i);
            // Player team codes are 1-based: team index t is stored as t + 1.
            P(i)[pl::kTeam] = other + 1;
            P(i)[pl::kContractStatus] = kContractSigned;
            // Six years falls inside the 6-9 years experience choice.
            P(i)[pl::kExperience] = 6;
            // Every kept kicker starts at the same rating of 50. A test ranks them by changing
            // only the ones it cares about.
            SetRating(i, 50);
        }
        // If the league had fewer kickers than asked, this fails the test without stopping it, and
        // the shorter vector is returned.
        EXPECT_EQ(static_cast<int>(kickers.size()), count);
        return kickers;
    }
    // Makes the human scouts' rating of a kicker exactly `rating` (an even number, 2..100).
    static void SetRating(int i, int rating) {
        // With full accuracy and the error draw below, the scouted rating follows from the kicking
        // figures alone.
        P(i)[pl::kScoutAccuracy] = 100;
        P(i)[pl::kScoutErrorDraw] = 30;  // no error
        // Both figures become 375 + rating * 5 / 2. For example, rating 50 gives 375 + 125 = 500,
        // and 90 gives 600. Only an even rating makes rating * 5 divisible by 2, so the integer
        // division drops nothing.
        P(i)[pl::kFieldGoals] = P(i)[pl::kFgDistance] = 375 + rating * 5 / 2;
    }
};

TEST_F(RecommendTest, EachSearchListsExactlyWhomItMayName) {
    // One kind of kicker: how he is placed, and whether each search should list him.
    struct Kind {
        const char* what;
        int team;  // team code; -1 the human team, -2 another team
        int contract, experience;
        // Whether the rosters search and the free-agents search are expected to list this kind.
        bool onRosters, asFreeAgent;
        std::string teamText;  // -1 / -2: filled below
    };
    // Two teams past the human one, so it differs from the team OnlyKickers used.
    const int other = (Human() + 2) % Teams();
    // Read from the table: the rosters search takes other teams' players under contract or
    // franchised, draft prospects and code 48. The free-agents search takes free agents, code 60
    // and anyone out of contract with 5 or more years, even on the human team. Out-of-contract
    // players with 4 or fewer years appear in neither.
    std::vector<Kind> kinds = {
        {"another team's player under contract", -2, kContractSigned, 3, true, false, ""},
        {"another team's franchise player", -2, kContractFranchise, 8, true, false, ""},
        {"another team's veteran out of contract", -2, kContractExpired, 5, false, true, ""},
        {"another team's young player out of contract", -2, kContractExpired, 4, false, false, ""},
        {"the human team's player under contract", -1, kContractSigned, 6, false, false, ""},
        {"the human team's veteran out of contract", -1, kContractExpired, 6, false, true, ""},
        {"the human team's young player out of contract", -1, kContractExpired, 2, false, false, ""},
        {"a draft prospect", kTeamCodeDraftPool, kContractSigned, 1, true, false, "Available for Draft"},
        {"a free agent", kTeamCodeFreeAgent, kContractSigned, 2, false, true, "Free Agent"},
        {"a free agent out of contract", kTeamCodeFreeAgent, kContractExpired, 7, false, true, "Free Agent"},
        {"a player of a code past the league", 60, kContractSigned, 3, false, true, "Free Agent"},
        {"a player of the last code below the free agents", 48, kContractSigned, 3, true, false,
         "Free Agent"},
    };
    // One kicker per kind, all rated 50. The loop below overrides each one's team, contract and
    // experience.
    const std::vector<int> kickers = OnlyKickers(static_cast<int>(kinds.size()));
    // Keyed by player index, so walking the map gives indexes in ascending order, the same order
    // Sorted(listed) gives.
    std::map<int, const Kind*> kindOf;
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        Kind& kind = kinds[k];
        const int i = kickers[k];
        // The codes -1 and -2 become the human team's or the other team's 1-based code, and the
        // expected team text becomes that team's full name.
        if (kind.team < 0) {
            const int team = kind.team == -1 ? Human() : other;
            kind.team = team + 1;
            kind.teamText = FullName(team);
        }
        P(i)[pl::kTeam] = kind.team;
        P(i)[pl::kContractStatus] = kind.contract;
        P(i)[pl::kExperience] = kind.experience;
        // Points into kinds, which is never resized after this, so the pointers stay valid.
        kindOf[i] = &kind;
    }
    // The ascending player indexes that the given search should list, taken from the table's
    // flags.
    const auto expected = [&](bool freeAgents) {
        std::vector<int> v;
        for (const auto& [i, kind] : kindOf)
            if (freeAgents ? kind->asFreeAgent : kind->onRosters) v.push_back(i);
        return v;
    };

    // Opened on the rosters source, so the Existing Rosters radio must start checked and the
    // rosters mode set.
    const RecommendOutcome outcome = Open(D::kSearchRosters, [&](D& d) {
        EXPECT_EQ(d.Item<ui::Button>(D::kExistingRostersId).GetCheck(), 1);
        EXPECT_EQ(d.m_searchMode, D::kSearchRosters);
        // The first pass searches the rosters. The second clicks the Free Agents radio and repeats
        // the same search.
        for (bool freeAgents : {false, true}) {
            if (freeAgents) d.Click(D::kFreeAgentsId);
            // Since every kicker rates 50, only the set of listed players is compared, not their
            // order.
            const std::vector<int> listed = Search(d, kPosK, kAnyExperience, kTwenty);
            EXPECT_EQ(Sorted(listed), expected(freeAgents)) << freeAgents;
            // Each row shows K in column 1, its kind's team text in column 2, and the kicker's
            // position code as its image.
            for (int r = 0; r < d.m_list->GetItemCount(); ++r) {
                const Kind& kind = *kindOf.at(listed[static_cast<std::size_t>(r)]);
                EXPECT_EQ(d.m_list->GetItemText(r, 1), "K");
                EXPECT_EQ(d.m_list->GetItemText(r, 2), kind.teamText) << kind.what;
                EXPECT_EQ(d.m_list->GetItemImage(r), kPosK);
            }
        }
        // Clicking the radio changed the stored search mode.
        EXPECT_EQ(d.m_searchMode, D::kSearchFreeAgents);
        // Back to the rosters, a search of another position names none of these.
        d.Click(D::kExistingRostersId);
        EXPECT_EQ(d.m_searchMode, D::kSearchRosters);
        // A punter search may list the kickers turned into punters, but none of the table's
        // kickers.
        for (int i : Search(d, kPosP, kAnyExperience, kTwenty)) EXPECT_EQ(kindOf.count(i), 0u);
    });
    // Only searching, with no signing, leaves both flags at 0.
    EXPECT_EQ(outcome.changed, 0);
    EXPECT_EQ(outcome.refresh, 0);
}

TEST_F(RecommendTest, TwentyAskedWithSevenCandidatesListsSevenBestFirstTiesInArrayOrder) {
    const std::vector<int> k = OnlyKickers(7);
    const int ratings[7] = {50, 80, 60, 80, 40, 90, 70};
    for (int n = 0; n < 7; ++n) SetRating(k[static_cast<std::size_t>(n)], ratings[n]);
    // Best first: 90, then the two 80s in index order (k1 before k3), then 70, 60, 50 and 40.
    const std::vector<int> best = {k[5], k[1], k[3], k[6], k[2], k[0], k[4]};
    Open(D::kSearchRosters, [&](D& d) {
        EXPECT_EQ(Search(d, kPosK, kAnyExperience, kTwenty), best);
        // The slots past the seventh, up to D::kPlaces, hold -1.
        for (std::size_t place = 7; place < D::kPlaces; ++place) EXPECT_EQ(d.m_results[place], -1);
        // Asking for five lists the first five of the same order.
        EXPECT_EQ(Search(d, kPosK, kAnyExperience, kFive), std::vector<int>(best.begin(), best.begin() + 5));
        // Asking for one lists only the 90. Slot 1 is then reset to -1 with an empty name, so a
        // smaller search does not keep the larger search's entries.
        EXPECT_EQ(Search(d, kPosK, kAnyExperience, kOne), std::vector<int>{best[0]});
        EXPECT_EQ(d.m_results[1], -1);
        EXPECT_EQ(d.m_resultNames[1], "");
        // With every kicker out of contract the search finds no one and the list stays empty.
        for (int i : k) P(i)[pl::kContractStatus] = kContractExpired;
        EXPECT_TRUE(Search(d, kPosK, kAnyExperience, kTwenty).empty());
    });
}

TEST_F(RecommendTest, ExperienceChoicesIncludeTheirBounds) {
    const int years[] = {0, 1, 2, 3, 4, 5, 6, 9, 10, 30};
    const std::vector<int> k = OnlyKickers(10);
    for (std::size_t n = 0; n < k.size(); ++n) P(k[n])[pl::kExperience] = years[n];
    // Choice 0 is Any and also lists the 0-year player. Choices 1 to 5 include both of their ends:
    // 1, 2-3, 4-5, 6-9, and 10 upward, which takes 10 and 30.
    const std::vector<std::vector<int>> expected = {
        {0, 1, 2, 3, 4, 5, 6, 9, 10, 30}, {1}, {2, 3}, {4, 5}, {6, 9}, {10, 30}};
    Open(D::kSearchRosters, [&](D& d) {
        // Entry 4 is the 6-9 range.
        EXPECT_EQ(d.Item<ui::ComboBox>(D::kExperienceId).GetItemText(4), "6-9 years");
        for (std::size_t choice = 0; choice < expected.size(); ++choice) {
            std::vector<int> found;
            // The choice index is passed as the experience entry, and each listed player is mapped
            // back to his years.
            for (int i : Search(d, kPosK, static_cast<int>(choice), kTwenty))
                found.push_back(P(i)[pl::kExperience]);
            EXPECT_EQ(Sorted(found), expected[choice]) << choice;
        }
    });
}

TEST_F(RecommendTest, AnyPositionNamesTheBestTwentyUnderOneWaitCursor) {
    Open(D::kSearchRosters, [&](D& d) {
        // The dialog opens on "Any", "Any" and "1 player" with nothing to act on.
        EXPECT_EQ(d.Item<ui::ComboBox>(D::kPositionId).GetCurSel(), 0);
        // Sixteen entries: Any at 0 and fifteen more.
        EXPECT_EQ(d.Item<ui::ComboBox>(D::kPositionId).GetCount(), 16);
        EXPECT_EQ(
            d.Item<ui::ComboBox>(D::kMaximumId).GetItemText(d.Item<ui::ComboBox>(D::kMaximumId).GetCurSel()),
            "1 player");
        // With no row selected, both row buttons start disabled.
        EXPECT_FALSE(d.Item(D::kPlayerInfoId).IsEnabled());
        EXPECT_FALSE(d.Item(D::kScoutingReportId).IsEnabled());

        // One search shows the wait cursor exactly once and leaves its depth back at 0.
        const int cursors = host_.WaitCursorCount();
        const std::vector<int> listed = Search(d, kAnyPosition, kAnyExperience, kTwenty);
        EXPECT_EQ(host_.WaitCursorCount(), cursors + 1);
        EXPECT_EQ(host_.WaitCursorDepth(), 0);
        // The checks below read listed.back(), so the test stops here if the count is wrong.
        ASSERT_EQ(listed.size(), 20u);

        // A separate logic object over the view's players computes the human scouts' ratings
        // independently of the dialog.
        CLeagueLogic logic;
        logic.m_pPlayers = View().m_pPlayers.get();
        logic.m_playerCount = View().m_playerCount;
        for (std::size_t r = 1; r < listed.size(); ++r)
            EXPECT_GE(logic.UserScoutedRating(listed[r - 1]), logic.UserScoutedRating(listed[r]));
        // The twentieth rating is the cut-off.
        const int last = logic.UserScoutedRating(listed.back());
        for (int i = 0; i < View().m_playerCount; ++i) {
            const PlayerRecord& p = P(i);
            // A candidate has a team code below 50, is not on the human team, and is not out of
            // contract.
            const bool candidate = p[pl::kTeam] < 50 && p[pl::kTeam] != Human() + 1 &&
                                   p[pl::kContractStatus] != kContractExpired;
            const bool isListed = std::find(listed.begin(), listed.end(), i) != listed.end();
            // Every listed player must be a candidate. Any candidate left out may rate no higher
            // than the cut-off, so ties at the cut may fall on either side.
            if (isListed) {
                EXPECT_TRUE(candidate) << i;
            } else if (candidate) {
                EXPECT_LE(logic.UserScoutedRating(i), last) << i;
            }
        }
    });
}

TEST_F(RecommendTest, RowNamesAreCutToTwentyLettersOnlyForALongLastName) {
    const std::vector<int> k = OnlyKickers(2);
    SetRating(k[0], 90);
    P(k[0])[pl::kFirstName] = 41;  // 12 letters
    P(k[0])[pl::kLastName] = 41;   // 11 letters
    SetRating(k[1], 80);
    P(k[1])[pl::kFirstName] = 42;  // 30 letters
    P(k[1])[pl::kLastName] = 42;   // 2 letters
    // k0, rated 90, is row 0; k1, rated 80, is row 1.
    Open(D::kSearchRosters, [&](D& d) {
        Search(d, kPosK, kAnyExperience, kFive);
        // Rows read last name, comma, first name. Here the 11- and 12-letter names are each cut to
        // 10 letters, 20 in all.
        EXPECT_EQ(d.m_list->GetItemText(0, 0), "Abernathye, Christophe");
        // A short last name leaves a long first name whole.
        EXPECT_EQ(d.m_list->GetItemText(1, 0), "Li, Maximilianbartholomewalexander");
        // The stored result name is the same uncut text as the row.
        EXPECT_EQ(d.m_resultNames[1], "Li, Maximilianbartholomewalexander");
        // The scouting report opened for the selected row must carry the row's name.
        host_.OnDialogOnce(CPlayerScoutDlg::IDD, [](ui::Dialog& r) {
            EXPECT_EQ(dynamic_cast<CPlayerScoutDlg&>(r).m_playerName, "Li, Maximilianbartholomewalexander");
            r.Click(ui::IdOk);
        });
        // Selecting row 1 enables the Scouting Report button that the next click needs.
        d.m_list->UserClick(1);
        d.Click(D::kScoutingReportId);
    });
    EXPECT_EQ(host_.DialogCount(CPlayerScoutDlg::IDD), 1);
}

TEST_F(RecommendTest, CardAndReportNameTheTeamAndASigningIsReported) {
    host_.AllowAnyMessage();
    const std::vector<int> k = OnlyKickers(3);
    SetRating(k[0], 90);
    // The top-rated kicker is a one-year draft prospect, so row 0's team text is Available for
    // Draft.
    P(k[0])[pl::kTeam] = kTeamCodeDraftPool;
    P(k[0])[pl::kExperience] = 1;
    SetRating(k[1], 80);
    // k1 stays on the team OnlyKickers gave it; its 0-based index is the code minus 1.
    const int other = P(k[1])[pl::kTeam] - 1;
    SetRating(k[2], 70);
    // k2 is a free agent under contract, so the rosters search lists only k0 and k1.
    P(k[2])[pl::kTeam] = kTeamCodeFreeAgent;
    P(k[2])[pl::kGrudge] = 0;

    struct Expect {
        int row;
        std::string teamText;
    };
    const Expect rows[] = {{0, "Available for Draft"}, {1, FullName(other)}};
    const RecommendOutcome looked = Open(D::kSearchRosters, [&](D& d) {
        Search(d, kPosK, kAnyExperience, kFive);
        // For each row, selecting it enables both row buttons. Player Info opens the card, and
        // Scouting Report opens the report. Each is checked by a one-shot handler set just before
        // its click.
        for (const Expect& e : rows) {
            d.m_list->UserClick(e.row);
            EXPECT_TRUE(d.Item(D::kPlayerInfoId).IsEnabled());
            EXPECT_TRUE(d.Item(D::kScoutingReportId).IsEnabled());
            host_.OnDialogOnce(CPlayerViewDlg::IDD, [&](ui::Dialog& dialog) {
                auto& card = dynamic_cast<CPlayerViewDlg&>(dialog);
                // The card shows the selected player and his own team text, with the human team as
                // the viewing team.
                EXPECT_EQ(card.m_playerIndex, k[static_cast<std::size_t>(e.row)]);
                EXPECT_EQ(card.m_playerTeamText, e.teamText);
                EXPECT_EQ(card.m_team, Human());
                EXPECT_EQ(card.m_teamText, FullName(Human()));
                EXPECT_EQ(card.m_statRange, 0);
                EXPECT_EQ(card.m_statPage, 4);  // kicking
                card.Click(ui::IdOk);
            });
            d.Click(D::kPlayerInfoId);
            host_.OnDialogOnce(CPlayerScoutDlg::IDD, [&](ui::Dialog& dialog) {
                auto& report = dynamic_cast<CPlayerScoutDlg&>(dialog);
                EXPECT_EQ(report.m_playerIndex, k[static_cast<std::size_t>(e.row)]);
                EXPECT_EQ(report.m_positionCode, "K");
                EXPECT_EQ(report.m_teamText, e.teamText);
                // The report's name is the row's column 0 text.
                EXPECT_EQ(report.m_playerName, d.m_list->GetItemText(e.row, 0));
                report.Click(ui::IdOk);
            });
            d.Click(D::kScoutingReportId);
        }
        // A new search leaves no row selected.
        Search(d, kPosK, kAnyExperience, kFive);
        EXPECT_FALSE(d.Item(D::kPlayerInfoId).IsEnabled());
    });
    // Viewing cards and reports leaves both flags at 0.
    EXPECT_EQ(looked.changed, 0);
    EXPECT_EQ(looked.refresh, 0);

    // A free agent signed from his card during free agency: both flags go back, the list stays.
    G()[gi::kStage] = kStageFreeAgency;
    G()[gi::kSalaryCap] = 9000;
    // This is OnDialog rather than OnDialogOnce, so every salary dialog in this run is answered
    // with Submit.
    host_.OnDialog(CPlayerSalDlg::IDD, [](ui::Dialog& d) { d.Click(CPlayerSalDlg::kSubmitId); });
    // Opened on the free-agents source, with its radio checked; among the kickers only k2
    // qualifies.
    const RecommendOutcome signedOne = Open(D::kSearchFreeAgents, [&](D& d) {
        EXPECT_EQ(d.Item<ui::Button>(D::kFreeAgentsId).GetCheck(), 1);
        ASSERT_EQ(Search(d, kPosK, kAnyExperience, kFive), std::vector<int>{k[2]});
        EXPECT_EQ(d.m_list->GetItemText(0, 2), "Free Agent");
        // On the card, Negotiate leads to the salary dialog; OK then closes the card if it is
        // still open.
        host_.OnDialogOnce(CPlayerViewDlg::IDD, [](ui::Dialog& card) {
            card.Click(CPlayerViewDlg::kNegotiateId);
            if (card.IsOpen()) card.Click(ui::IdOk);
        });
        // Double-clicking a row opens its card.
        d.m_list->UserDoubleClick(0);
        // After signing, k2 carries the human team's code, yet the list keeps his row and its Free
        // Agent text.
        EXPECT_EQ(P(k[2])[pl::kTeam], Human() + 1);
        EXPECT_EQ(Listed(d), std::vector<int>{k[2]});
        EXPECT_EQ(d.m_list->GetItemText(0, 2), "Free Agent");
        // Another look without a change does not take the flags back.
        host_.OnDialogOnce(CPlayerViewDlg::IDD, [](ui::Dialog& card) { card.Click(ui::IdOk); });
        d.m_list->UserDoubleClick(0);
    });
    // The outcome reports the signing: both flags are 1.
    EXPECT_EQ(signedOne.changed, 1);
    EXPECT_EQ(signedOne.refresh, 1);
}

TEST_F(RecommendTest, TheRosterDialogOpensThemOnItsListAndActsOnTheirFlags) {
    host_.AllowAnyMessage();
    // Each list opens the recommendations on its own source.
    for (const auto& [command, radio] : {std::pair{cmd::kTeamRoster, 0}, std::pair{cmd::kFreeAgents, 1}}) {
        // radio is copied into an init-capture; before C++20 a lambda could not capture a
        // structured binding directly.
        host_.OnDialogOnce(CRosterDlg::IDD, [&, radio = radio](ui::Dialog& roster) {
            EXPECT_TRUE(roster.Item(CRosterDlg::kRecommendId).IsEnabled());
            host_.OnDialogOnce(D::IDD, [&](ui::Dialog& dialog) {
                auto& d = dynamic_cast<D&>(dialog);
                EXPECT_EQ(d.m_sourceRadio, radio);
                EXPECT_EQ(d.m_searchMode, radio == 1 ? D::kSearchFreeAgents : D::kSearchRosters);
                d.Click(ui::IdOk);
            });
            // Recommend opens the nested dialog, whose handler checks it and closes it; then OK
            // closes the roster.
            roster.Click(CRosterDlg::kRecommendId);
            roster.Click(ui::IdOk);
        });
        View().OnCommand(command);
    }
    // The recommendation dialog was shown once per command.
    EXPECT_EQ(host_.DialogCount(D::IDD), 2);

    // A free agent signed from the recommendations: the free-agent list is rebuilt with the row at
    // the selected position selected, and closing it runs one round of computer signings.
    OpenFreeAgencyToVeterans();
    // Every free agent's grudge is cleared before any signing is tried.
    for (int i = 0; i < View().m_playerCount; ++i)
        if (P(i)[pl::kTeam] == kTeamCodeFreeAgent) P(i)[pl::kGrudge] = 0;
    host_.OnDialog(CPlayerSalDlg::IDD, [](ui::Dialog& d) { d.Click(CPlayerSalDlg::kSubmitId); });
    int signing = -1;
    host_.OnDialogOnce(CRosterDlg::IDD, [&](ui::Dialog& dialog) {
        auto& roster = dynamic_cast<CRosterDlg&>(dialog);
        const int count = roster.m_list->GetItemCount();
        // The last row is selected before Recommend. After the signing the list is one row
        // shorter, so the selection must move to count - 2.
        const int row = count - 1;
        roster.m_list->UserClick(row);
        host_.OnDialogOnce(D::IDD, [&](ui::Dialog& dialog) {
            auto& d = dynamic_cast<D&>(dialog);
            // The signing target is the first free agent in ranking order among the twenty listed.
            for (int i : Search(d, kAnyPosition, kAnyExperience, kTwenty))
                if (signing < 0 && P(i)[pl::kTeam] == kTeamCodeFreeAgent) signing = i;
            ASSERT_GE(signing, 0);
            const std::vector<int> listed = Listed(d);
            // The target's row is its position in Listed, which follows row order.
            d.m_list->UserClick(
                static_cast<int>(std::find(listed.begin(), listed.end(), signing) - listed.begin()));
            host_.OnDialogOnce(CPlayerViewDlg::IDD, [](ui::Dialog& card) {
                card.Click(CPlayerViewDlg::kNegotiateId);
                if (card.IsOpen()) card.Click(ui::IdOk);
            });
            // Player Info opens the card, and Negotiate signs through the salary dialog; OK then
            // closes the recommendations.
            d.Click(D::kPlayerInfoId);
            d.Click(ui::IdOk);
        });
        // Back in the roster, changed is set, the signed player's row is gone, the selection is on
        // the new last row and Player Info is enabled.
        roster.Click(CRosterDlg::kRecommendId);
        EXPECT_EQ(roster.m_changed, 1);
        EXPECT_EQ(roster.m_list->GetItemCount(), count - 1);
        EXPECT_EQ(roster.m_list->FindItemByData(signing), -1);
        EXPECT_EQ(roster.m_list->GetSelectedRow(), count - 2);
        EXPECT_TRUE(roster.Item(CRosterDlg::kPlayerInfoId).IsEnabled());
        EXPECT_EQ(SignedByComputerTeams(), 0);  // not while the dialog is open
        roster.Click(ui::IdOk);
    });
    // The computer signings run once the roster dialog closes, so they are checked after the
    // command returns.
    View().OnCommand(cmd::kFreeAgents);
    EXPECT_EQ(P(signing)[pl::kTeam], Human() + 1);
    EXPECT_GT(SignedByComputerTeams(), 0);
}

}  // namespace
