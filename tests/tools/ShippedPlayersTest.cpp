// The shipped player base: the staged players.gdt passes its check and is what the builder makes, its
// check catches broken bases, the check's tables agree with the game's own rules, and New Game keeps
// every roster as shipped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <numeric>

#include "fixtures/FileBytes.h"
#include "fixtures/StagedInstall.h"
#include "league/Encoding.h"
#include "league/ShippedData.h"
#include "league/ShippedReaders.h"
#include "platform/Crt.h"
#include "platform/NameLibrary.h"
#include "platform/Paths.h"
#include "platform/TestHost.h"
#include "shell/GridletView.h"
#include "shell/GridletViewStartup.h"
#include "shell/NameBlocks.h"
#include "shell/TeamNames.h"
#include "support/Problems.h"
#include "tools/shipdata/PlayerBase.h"
#include "tools/shipdata/ShippedImages.h"

namespace fs = std::filesystem;
namespace pr = shipped::player_rules;
using shipped::Problems;

namespace {

using turf::staged::StageDir;

using turf::test::Join;
using turf::test::Mentions;
using turf::test::ReadBytes;

// The block counts of the staged name libraries, as the start-up reads them.
std::array<int, 6> StagedNameCounts() {
    // The first-name block counts fill the array from slot 0 and the last-name counts from slot 4;
    // any failure returns all six at zero, which SetUp turns into a failed assertion on slot 0.
    std::array<int, 6> counts{};
    sys::NameLibrary first, last;
    // Both libraries must load; if either fails, the array comes back all zero rather than half
    // filled.
    if (!first.Load(StageDir() / kFirstNamesFile) || !last.Load(StageDir() / kLastNamesFile)) return counts;
    const auto f = ReadNameBlockCounts(first, kFirstNameBlocks);
    const auto l = ReadNameBlockCounts(last, kLastNameBlocks);
    if (!f || !l) return counts;
    std::copy(f->begin(), f->end(), counts.begin());
    std::copy(l->begin(), l->end(), counts.begin() + 4);
    return counts;
}

// A missing or unreadable team-name table gives an empty list, and SetUp fails on that.
std::vector<TeamNameEntry> StagedFranchises() {
    DataReader reader;
    if (!reader.Load(StageDir() / kShippedTeamNamesFile)) return {};
    return ReadTeamNameTable(reader).value_or(std::vector<TeamNameEntry>{});
}

// Each test starts from the staged install: the franchise table, the check rules derived from it
// and from the name libraries, and the players file both as raw bytes and as decoded records, so
// byte cases can damage the file while record cases damage the players.
class ShippedPlayersTest : public ::testing::Test {
protected:
    void SetUp() override {
        franchises_ = StagedFranchises();
        ASSERT_FALSE(franchises_.empty()) << "no staged nicks.gdt in " << StageDir();
        // The first season and the number of teams in it are both derived from the staged
        // franchise table, so the rules follow whatever table is staged.
        rules_.firstSeason = FirstSeason(franchises_);
        rules_.teams = FirstSeasonTeamCount(franchises_);
        rules_.nameCounts = StagedNameCounts();
        ASSERT_GT(rules_.nameCounts[0], 0) << "no staged name libraries in " << StageDir();
        // These same bytes are decoded here and later handed unchanged to the check, so a base
        // that fails to decode never reaches the check.
        bytes_ = ReadBytes(StageDir() / shipped::kPlayersFileName);
        ASSERT_EQ(shipped::DecodePlayers(bytes_, players_), sys::ReadStatus::Ok);
    }

    // The index of the first player who meets the condition (the test fails without one).
    std::size_t Find(const std::function<bool(const PlayerRecord&)>& condition) const {
        // A linear scan in file order, so an unchanged base gives the same player every run; with
        // no match it still returns 0, which is in range whenever any players were decoded, while
        // the test is already marked failed.
        for (std::size_t i = 0; i < players_.size(); ++i)
            if (condition(players_[i])) return i;
        ADD_FAILURE() << "no player fits the case";
        return 0;
    }

    std::vector<TeamNameEntry> franchises_;
    shipped::PlayerBaseRules rules_;
    std::vector<std::uint8_t> bytes_;
    std::vector<PlayerRecord> players_;
};

TEST_F(ShippedPlayersTest, StagedBasePassesItsCheckAndIsWhatTheBuilderMakes) {
    const Problems problems = shipped::CheckPlayersFile(bytes_, rules_);
    EXPECT_TRUE(problems.empty()) << Join(problems);
    // The install folder's check knows the file too.
    std::vector<shipped::Franchise> table;
    for (const TeamNameEntry& e : franchises_)
        table.push_back({(e.conference - 1) * 3 + e.division - 1, e.entryYear});
    const Problems folder = shipped::CheckShippedFiles(
        StageDir(), shipped::ShippedFileChecks(table, {}, std::span<const int>(rules_.nameCounts)));
    EXPECT_TRUE(folder.empty()) << Join(folder);

    // New Game's reader takes it: 53 men for each first-season team.
    std::vector<PlayerRecord> read;
    // ReadPlayers reads the file from disk on its own, apart from the bytes SetUp decoded, so this
    // covers New Game's path to the same file.
    ASSERT_EQ(shipped::ReadPlayers(StageDir() / shipped::kPlayersFileName, read), sys::ReadStatus::Ok);
    EXPECT_EQ(read.size(), static_cast<std::size_t>(rules_.teams * pr::kRosterSize));

    // The builder is deterministic.
    EXPECT_EQ(bytes_, shipped::EncodePlayers(
                          shipdata::BuildPlayerBase(rules_.firstSeason, rules_.teams, rules_.nameCounts)));
}

TEST_F(ShippedPlayersTest, BaseLooksLikeALeague) {
    // Per-team tallies keyed by team code; a team with no matching player is absent from a map and
    // reads as 0 in the loop below, so it fails the minimums.
    std::map<int, int> rookies, undrafted, firstRounders;
    int longPassers = 0, longPunters = 0, veteranPassers = 0;
    for (const PlayerRecord& p : players_) {
        rookies[p[pl::kTeam]] += p[pl::kExperience] == 0;
        undrafted[p[pl::kTeam]] += p[pl::kDraftCode] == 0;
        // Draft codes above kFirstPickCode mark first-round selections.
        firstRounders[p[pl::kTeam]] += p[pl::kDraftCode] > pr::kFirstPickCode;
        // Totals above 32767 do not fit one signed 16-bit word, so these players need the high
        // word of the split; the counts prove the base exercises it.
        longPassers += p[pl::kCarPassYds] > 32767;
        longPunters += p[pl::kCarPuntYds] > 32767;
        // A passer who has started for ten seasons has thousands of yards.
        if (p[pl::kPosition] == kPosQB && p[pl::kCarStarts] >= 160) {
            ++veteranPassers;
            EXPECT_GT(p[pl::kCarPassYds], 25000) << "player " << p[pl::kId];
        }
    }
    // Team codes run from 1 to the number of first-season teams.
    for (int t = 1; t <= rules_.teams; ++t) {
        EXPECT_GE(rookies[t], 2) << "team code " << t;
        EXPECT_GE(undrafted[t], 3) << "team code " << t;
        EXPECT_GE(firstRounders[t], 1) << "team code " << t;
    }
    // Some career totals need the split words of the file.
    EXPECT_GT(longPassers, 0);
    EXPECT_GT(longPunters, 0);
    EXPECT_GT(veteranPassers, 0);
}

// Each record case damages a copy of the good base, encodes it and expects some problem to contain
// the given text; each byte case damages the encoded file itself.
TEST_F(ShippedPlayersTest, BrokenBasesAreRejected) {
    using Players = std::vector<PlayerRecord>;
    struct Case {
        const char* what;
        std::function<void(Players&)> mutate;  // on the records, written again
        const char* expected;                  // a part of one of the problems
    };
    auto firstOf = [&](int teamCode, int position) {
        return Find(
            [=](const PlayerRecord& p) { return p[pl::kTeam] == teamCode && p[pl::kPosition] == position; });
    };
    // Team 1's first quarterback, kicker and guard; the duplicate-number case also uses the record
    // right after that quarterback, whoever he is.
    const std::size_t qb = firstOf(1, kPosQB), kicker = firstOf(1, kPosK), guard = firstOf(1, kPosG);
    const std::size_t passer = Find([](const PlayerRecord& p) { return p[pl::kCarPassAtt] > 100; });
    const std::size_t rookie = Find([](const PlayerRecord& p) { return p[pl::kExperience] == 0; });
    const std::size_t veteran = Find([](const PlayerRecord& p) { return p[pl::kCarGames] > 20; });
    const std::size_t firstRounder = Find([](const PlayerRecord& p) { return p[pl::kDraftCode] > 100; });
    // Another first-rounder with the same experience but a different pick, so copying the first
    // rounder's code gives one pick of one class to two players.
    const std::size_t classmate = Find([&](const PlayerRecord& p) {
        return p[pl::kDraftCode] > 100 && p[pl::kDraftCode] != players_[firstRounder][pl::kDraftCode] &&
               p[pl::kExperience] == players_[firstRounder][pl::kExperience];
    });

    const Case cases[] = {
        {"a duplicate uniform number", [&](Players& v) { v[qb + 1][pl::kUniform] = v[qb][pl::kUniform]; },
         "is worn twice"},
        {"a duplicate id", [&](Players& v) { v[guard][pl::kId] = v[qb][pl::kId]; },
         "is held by more than one player"},
        {"a team over the cap",
         [&](Players& v) {
             // Forty more on every team-1 player pushes the team's total past the cap less the
             // room it must keep.
             for (PlayerRecord& p : v)
                 if (p[pl::kTeam] == 1) p[pl::kCapCharge] += 40;
         },
         "leave less than 100 of the cap of 5150"},
        {"a roster missing its kicker", [&](Players& v) { v[kicker][pl::kTeam] = kTeamCodeFreeAgent; },
         "0 K, the roster needs 1"},
        {"a quarterback wearing a linebacker's number", [&](Players& v) { v[qb][pl::kUniform] = 55; },
         "wears 55, outside 0-19"},
        {"more completions than attempts",
         [&](Players& v) { v[passer][pl::kCarPassComp] = v[passer][pl::kCarPassAtt] + 1; },
         "completions from"},
        {"more starts than games",
         [&](Players& v) { v[veteran][pl::kCarStarts] = v[veteran][pl::kCarGames] + 1; }, "starts in"},
        {"a rookie with a career", [&](Players& v) { v[rookie][pl::kCarGames] = 3; },
         "a rookie with career statistics"},
        {"a birth year that does not fit the years played",
         [&](Players& v) { v[veteran][pl::kBirthYear] += 8; }, "in his first season"},
        {"the first round given as a round number", [&](Players& v) { v[guard][pl::kDraftCode] = 1; },
         "is no pick"},
        {"one pick given twice",
         [&](Players& v) { v[classmate][pl::kDraftCode] = v[firstRounder][pl::kDraftCode]; },
         "draft went to more than one player"},
        {"a lineman who runs with the ball",
         [&](Players& v) {
             v[guard][pl::kCarGames] = std::max(v[guard][pl::kCarGames], 1);
             v[guard][pl::kCarRushes] = 1;
             v[guard][pl::kCarRushYds] = 4;
             v[guard][pl::kCarLongRun] = 4;
         },
         "linemen have games and starts only"},
        {"a kicker who never kicks",
         [&](Players& v) {
             // Needs a kicker who has played, since zero kicks is expected of one with no games.
             PlayerRecord& k = v[Find(
                 [](const PlayerRecord& p) { return p[pl::kPosition] == kPosK && p[pl::kCarGames] > 0; })];
             k[pl::kCarFgAtt] = k[pl::kCarFgMade] = k[pl::kCarLongFg] = 0;
         },
         "field-goal and"},
        {"a rated attribute below the range", [&](Players& v) { v[qb][pl::kPassDistance] = 330; },
         "his rating weighs it"},
        {"a tackle of five foot eight", [&](Players& v) { v[firstOf(1, kPosT)][pl::kHeight] = 508; },
         "inches tall"},
        {"a last name the library lacks", [&](Players& v) { v[qb][pl::kLastName] = 999; },
         "names no last name"},
        {"a team code of no first-season team", [&](Players& v) { v[guard][pl::kTeam] = 31; },
         "names no first-season team"},
    };
    for (const Case& c : cases) {
        // A fresh copy per case keeps one case's damage out of the next.
        Players broken = players_;
        c.mutate(broken);
        // Encoding first means the check sees exactly the bytes a damaged file would hold.
        const Problems problems = shipped::CheckPlayersFile(shipped::EncodePlayers(broken), rules_);
        EXPECT_TRUE(Mentions(problems, c.expected)) << c.what << ":" << Join(problems);
    }

    // Faults of the file itself.
    struct ByteCase {
        const char* what;
        std::function<void(std::vector<std::uint8_t>&)> mutate;
        const char* expected;
    };
    // A punter whose career punt yards need the high word, for the split case below.
    const std::size_t punter = Find([](const PlayerRecord& p) { return p[pl::kCarPuntYds] > 32767; });
    // Byte offset of a field: the header, then two bytes per word; record 2, field 5 lands at the
    // header plus 2 * (2 * words per record + 5).
    auto wordAt = [&](std::size_t record, int field) {
        return shipped::kPlayersHeaderBytes +
               2 * (record * shipped::kShippedPlayerWords + static_cast<std::size_t>(field));
    };
    // Writes the value low byte first, then high, as EncodeInt16 splits it.
    auto setWord = [](std::vector<std::uint8_t>& b, std::size_t at, int value) {
        const Int16Bytes e = EncodeInt16(value);
        b[at] = e.low;
        b[at + 1] = e.high;
    };
    // The count word sits right after kHeaderBytes; one more than the records makes the size the
    // check expects longer than the file.
    const ByteCase byteCases[] = {
        {"a short file", [](auto& b) { b.resize(b.size() - 2); }, "bytes, not"},
        {"a count one too many",
         [&](auto& b) { setWord(b, shipped::kHeaderBytes, static_cast<int>(players_.size()) + 1); },
         "bytes, not"},
        {"a wrong magic", [](auto& b) { b[0] = 'p'; }, "the magic is not"},
        {"an empty file", [](auto& b) { b.clear(); }, "the magic is not"},
        {"a long total split the wrong way",
         [&](auto& b) {
             // The total keeps its value but is split with a negative low word: 40000 becomes low
             // 7232 - 32768 = -25536 and high 1 + 1 = 2, and 2 * 32768 - 25536 is still 40000, so
             // only the form of the split is wrong.
             const int total = players_[punter][pl::kCarPuntYds];
             setWord(b, wordAt(punter, pl::kCarPuntYds), total % 32768 - 32768);
             setWord(b, wordAt(punter, pl::kCarPuntYdsHigh), total / 32768 + 1);
         },
         "the high part of int 87"},
    };
    for (const ByteCase& c : byteCases) {
        std::vector<std::uint8_t> bytes = bytes_;
        c.mutate(bytes);
        const Problems problems = shipped::CheckPlayersFile(bytes, rules_);
        EXPECT_TRUE(Mentions(problems, c.expected)) << c.what << ":" << Join(problems);
    }
}

// ---- the check's tables are the game's ----------------------------------------------------------------

TEST(ShippedPlayerRules, UniformDecadesAreTheOnesTheGameHandsOut) {
    // A team of one player per position: every number the game picks lies in the position's decades.
    std::vector<PlayerRecord> players(1, PlayerRecord{});
    // One player on team 1 gives the picker a roster to look at.
    players[0][pl::kTeam] = 1;
    CLeagueLogic logic;
    // The logic reads players through these members, which point into the local vector for the
    // test's length.
    logic.m_pPlayers = players.data();
    logic.m_playerCount = 1;
    // A fixed seed makes the 200 draws per position repeatable.
    sys::Srand(7);
    for (int position = kPosQB; position <= kPosS; ++position) {
        const pr::Decades d = pr::kUniformDecades[static_cast<std::size_t>(position)];
        for (int k = 0; k < 200; ++k) {
            const int number = logic.PickUniformNumber(position, 0);
            // Integer division gives the decade: 55 is decade 5, 7 is decade 0.
            EXPECT_TRUE(number / 10 >= d.first && number / 10 <= d.last) << position << ": " << number;
        }
    }
}

TEST(ShippedPlayerRules, WorstCapChargeBoundsTheFirstContract) {
    // The largest charge New Game's split can make: at the minimum salary a bonus comes on top.
    EXPECT_EQ(shipped::WorstFirstSeasonCapCharge(16), 27);  // 70 % bonus (11) + the minimum salary
    // A charge of 1000 is its own bound.
    EXPECT_EQ(shipped::WorstFirstSeasonCapCharge(1000), 1000);
    EXPECT_EQ(shipped::WorstFirstSeasonCapCharge(40), 44);  // 70 % bonus (28) + 16
}

TEST_F(ShippedPlayersTest, NewGameKeepsEveryRosterAsShipped) {
    // The test host answers the interactions of start-up and New Game for this scope.
    ui::TestHost host;
    ui::ScopedHost scoped(host);
    const fs::path universe = fs::path(::testing::TempDir()) / "turf-shipped-players-universe";
    // A universe left by an earlier run would change what start-up finds, so it is removed first
    // and again at the end.
    fs::remove_all(universe);

    auto view = std::make_unique<CGridletView>();
    view->StartUp(StageDir(), universe, nullptr);
    sys::Srand(11);
    NewGameSettings settings;
    settings.gmName = "Tester";
    view->BuildNewLeague(settings);
    ASSERT_EQ(view->m_gameActive, 1);

    // The computer GMs found every roster in its targets: nobody shipped was released, nobody generated
    // was signed.
    const int shippedCount = static_cast<int>(players_.size());
    // New Game's added players follow the shipped ones, so shipped players keep indexes 0 to
    // shippedCount - 1 and compare one to one.
    ASSERT_GT(view->m_playerCount, shippedCount);
    for (int i = 0; i < shippedCount; ++i)
        EXPECT_EQ(view->m_pPlayers[i][pl::kTeam], players_[static_cast<std::size_t>(i)][pl::kTeam])
            << "player " << players_[static_cast<std::size_t>(i)][pl::kId];
    for (int i = shippedCount; i < view->m_playerCount; ++i)
        EXPECT_EQ(view->m_pPlayers[i][pl::kTeam], kTeamCodeFreeAgent) << "generated player " << i;

    // Every team is under the cap with room to sign, and each first contract stays within its bound.
    const long long cap = static_cast<long long>((*view->m_pGameInfo)[gi::kSalaryCap]) * 10;
    std::map<int, long long> payroll;
    for (int i = 0; i < shippedCount; ++i) {
        const PlayerRecord& p = view->m_pPlayers[i];
        payroll[p[pl::kTeam]] += p[pl::kCapCharge];
        // The bound comes from the charge as shipped, before New Game turned it into a first
        // contract.
        EXPECT_LE(p[pl::kCapCharge],
                  shipped::WorstFirstSeasonCapCharge(players_[static_cast<std::size_t>(i)][pl::kCapCharge]));
    }
    for (const auto& [team, total] : payroll) EXPECT_LE(total, cap - pr::kMinCapRoom) << "team code " << team;

    // The lineup's starters play well above the generated free agents.
    double starters = 0, freeAgents = 0;
    int nStarters = 0, nFreeAgents = 0;
    for (int t = 0; t < view->m_teamCount; ++t) {
        // Only the listed first-string slots are summed, each id found by a scan of every player.
        const std::int32_t* chart = view->m_pTeamPrefs->DepthChart(t);
        for (int slot : {dc::kQB, dc::kRB, dc::kTE, dc::kSE, dc::kWR, dc::kLT, dc::kC, dc::kRT, dc::kLDE,
                         dc::kRDE, dc::kLCB, dc::kRCB, dc::kSS, dc::kFS}) {
            for (int i = 0; i < view->m_playerCount; ++i)
                if (view->m_pPlayers[i][pl::kId] == chart[slot]) {
                    starters += view->m_pPlayers[i][pl::kOverall];
                    ++nStarters;
                }
        }
    }
    for (int i = shippedCount; i < view->m_playerCount; ++i) {
        freeAgents += view->m_pPlayers[i][pl::kOverall];
        ++nFreeAgents;
    }
    ASSERT_GT(nStarters, 0);
    // Starters must average more than 60 overall points above the generated free agents.
    EXPECT_GT(starters / nStarters, freeAgents / nFreeAgents + 60);
    fs::remove_all(universe);
}

}  // namespace
