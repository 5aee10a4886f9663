// Test and benchmark support: an install folder of fixture shipped files (players, game plans, stadiums,
// first-season schedule) and a view set up as the start-up would leave it, ready for New Game.
// Header-only and free of GoogleTest, so that the benchmarks can use it too.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "league/PlayerTables.h"
#include "league/ShippedData.h"
#include "league/ShippedReaders.h"
#include "shell/GridletView.h"
#include "shell/GridletViewStartup.h"
#include "shell/TeamNames.h"

namespace turf::fixture {

inline constexpr int kFirstSeason = 1998;
inline constexpr int kFirstSeasonTeams = 30;
inline constexpr int kRosterSize = 53;
inline constexpr int kFirstPlayerId = 100;  // ids 100, 101, ...: the next id is not the count + 1
inline constexpr int kShippedFreeAgents = 20;
inline constexpr std::array<int, 6> kNameCounts = {900, 40, 60, 20, 800, 700};

// The roster targets of the computer GMs, QB to S (53 in all).
inline constexpr int kRosterTargets[16] = {0, 3, 4, 2, 3, 5, 2, 4, 4, 1, 1, 4, 4, 7, 5, 4};

// 36 franchises: 30 in the first season (five per division), two join in 2002, three in 2006, one in 2010.
inline std::vector<TeamNameEntry> FranchiseTable() {
    std::vector<TeamNameEntry> table;
    for (int i = 0; i < kEditorSlots; ++i) {
        const int d = EditorSlotDivision(i);
        const int year = i < 30 ? kFirstSeason : i < 32 ? 2002 : i < 35 ? 2006 : 2010;
        // Appended rather than concatenated: GCC 12 warns falsely (-Wrestrict) on "text" + string at -O2.
        std::string city = "City", nickname = "Nick", abbreviation = "A";
        city += std::to_string(i);
        nickname += std::to_string(i);
        abbreviation += std::to_string(10 + i);
        table.push_back({city, nickname, abbreviation, d / 3 + 1, d % 3 + 1, year});
    }
    return table;
}

// The position counts of team t's 53 shipped men: the targets, except that even teams carry a
// fourth QB and only three RBs, and every third team an eighth LB and only three S, so that the
// computer GMs have players to release and places to fill.
inline std::array<int, 16> ShippedRoster(int t) {
    std::array<int, 16> counts{};
    std::copy(std::begin(kRosterTargets), std::end(kRosterTargets), counts.begin());
    if (t % 2 == 0) {
        ++counts[kPosQB];
        --counts[kPosRB];
    }
    if (t % 3 == 0) {
        ++counts[kPosLB];
        --counts[kPosS];
    }
    return counts;
}

class FixtureDraw {
public:
    explicit FixtureDraw(std::uint32_t seed) : gen_(seed) {}
    int operator()(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen_); }

private:
    std::mt19937 gen_;
};

inline PlayerRecord ShippedPlayer(int id, int position, int teamCode, FixtureDraw& d) {
    PlayerRecord p{};
    const int experience = d(0, 13);  // seasons played before the first one
    p[pl::kId] = id;
    p[pl::kUniform] = d(1, 99);
    p[pl::kLastName] = d(1, 800);
    p[pl::kFirstName] = d(1, 900);
    p[pl::kPosition] = position;
    p[pl::kHeight] = 600 + d(0, 7);
    p[pl::kWeight] = d(180, 320);
    p[pl::kTeam] = teamCode;
    p[pl::kBirthYear] = kFirstSeason - 22 - experience - d(0, 2);
    p[pl::kExperience] = experience;
    p[pl::kCollege] = d(1, 251);
    const int draftCodes[] = {0, 0, 2, 3, 4, 5, 6, 7, 101, 112, 128, 150};
    p[pl::kDraftCode] = draftCodes[d(0, 11)];
    p[pl::kCapCharge] = teamCode == kTeamCodeFreeAgent ? d(16, 32) : d(16, 120);
    p[pl::kCertainty] = d(30, 100);
    const auto base = playergen::BaseAttributes(position, playergen::BaseKind::kFreeAgent);
    for (int j = 0; j < pl::kAttrCount; ++j)
        p[pl::kAttrFirst + j] = std::clamp(base[static_cast<std::size_t>(j)] + d(-40, 80), 300, 620);
    // A career before the first season, long totals past one word included.
    const int games = experience * d(8, 16);
    p[pl::kCarGames] = games;
    p[pl::kCarStarts] = games * d(0, 100) / 100;
    if (position == kPosQB) {
        p[pl::kCarPassAtt] = games * 30;
        p[pl::kCarPassComp] = games * 18;
        p[pl::kCarPassYds] = games * d(150, 260);  // up to about 54,000
        p[pl::kCarPassTd] = games;
        p[pl::kCarIntsThrown] = games / 2;
    } else if (position == kPosRB || position == kPosWR) {
        p[pl::kCarRushes] = games * 10;
        p[pl::kCarRushYds] = games * d(20, 60);
        p[pl::kCarRec] = games * 3;
        p[pl::kCarRecYds] = games * d(20, 90);
    } else if (position == kPosP) {
        p[pl::kCarPunts] = games * 5;
        p[pl::kCarPuntYds] = games * 5 * 43;
        p[pl::kCarPuntsIn20] = games;
    } else if (position == kPosK) {
        p[pl::kCarFgAtt] = games * 2;
        p[pl::kCarFgMade] = games * 3 / 2;
    } else if (position >= kPosDE) {
        p[pl::kCarSacks] = games * d(0, 5);
        p[pl::kCarDefInts] = games / 8;
        p[pl::kCarTackles] = games * 3;
    }
    return p;
}

// 53 men for each of `teams` teams (team codes 1..teams), then a few shipped free agents.
inline std::vector<PlayerRecord> ShippedPlayers(int teams, std::uint32_t seed = 1) {
    FixtureDraw d(seed);
    std::vector<PlayerRecord> players;
    int id = kFirstPlayerId;
    for (int t = 0; t < teams; ++t) {
        const auto roster = ShippedRoster(t);
        for (int position = kPosQB; position <= kPosS; ++position)
            for (int k = 0; k < roster[static_cast<std::size_t>(position)]; ++k)
                players.push_back(ShippedPlayer(id++, position, t + 1, d));
    }
    for (int k = 0; k < kShippedFreeAgents; ++k)
        players.push_back(ShippedPlayer(id++, kPosQB + k % kPositionCount, kTeamCodeFreeAgent, d));
    return players;
}

// The 42 game plans: run shares falling with the distance, mixes summing to 100, average penalties.
inline std::vector<int> GamePlanWords() {
    std::vector<int> words;
    for (int t = 0; t < kMaxTeams; ++t) {
        for (int down = 0; down < 4; ++down)
            for (int band = 0; band < 4; ++band) words.push_back(70 - 10 * band - 5 * down + t % 5);
        words.push_back(20 + t);  // fourth-down willingness
        for (int v : {20, 30, 25, 15, 10}) words.push_back(v);
        for (int v : {10, 15, 15, 20, 15, 15, 10}) words.push_back(v);
        words.push_back(50);  // red zone
        for (int v = 0; v < 4; ++v) words.push_back(50);
    }
    return words;
}

inline std::vector<int> StadiumWords() {
    std::vector<int> words;
    for (int t = 0; t < kMaxTeams; ++t) {
        const int s[kStadiumInts] = {
            1 + t % 4, 1960 + t, 600 + 10 * t, 100, 50, 0, 70, 50, 0, 40, 50, 600, 20, 25, 30,
            40,        15,       80,           0,   0,  0, 0,  0,  0, 0,  0,  0,   0,  0,  500};
        words.insert(words.end(), std::begin(s), std::end(s));
    }
    return words;
}

// A simple first season: exhibition weeks 1-4, regular weeks 6-21; opponents by rotation.
inline std::vector<int> ScheduleWords(int teams) {
    std::vector<int> words;
    for (int t = 0; t < teams; ++t) {
        for (int s = 0; s < kSeasonSlots; ++s) {
            const int week = s < kExhibitionSlots ? s + 1 : s + 2;
            words.insert(words.end(),
                         {week, (t + s) % 2, s % 3 == 0 ? 1 : 0, s % 2, (t + s + 1) % teams + 1});
        }
    }
    return words;
}

inline void WriteBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

// Writes players.gdt, prefs.gdt, stadium.gdt and schedu.gdt for a first season of `teams` teams.
inline void WriteShippedFiles(const std::filesystem::path& install, int teams = kFirstSeasonTeams,
                              std::uint32_t seed = 1) {
    std::filesystem::create_directories(install);
    WriteBytes(install / shipped::kPlayersFileName, shipped::EncodePlayers(ShippedPlayers(teams, seed)));
    WriteBytes(install / shipped::kPrefsFileName,
               shipped::EncodeWordFile(shipped::kPrefsMagic, GamePlanWords()));
    WriteBytes(install / shipped::kStadiumFileName,
               shipped::EncodeWordFile(shipped::kStadiumMagic, StadiumWords()));
    WriteBytes(install / shipped::kScheduleFileName,
               shipped::EncodeWordFile(shipped::kScheduleMagic, ScheduleWords(teams)));
}

// A view as the start-up leaves it: folders, gridlet.ggr's path, name counts and the team names.
inline void PrepareView(CGridletView& view, const std::filesystem::path& install,
                        const std::filesystem::path& universe,
                        const std::vector<TeamNameEntry>& franchises = FranchiseTable()) {
    std::filesystem::create_directories(universe);
    view.m_installFolder = install;
    view.m_universeFolder = universe;
    view.m_gmRecordsPath = universe / kGMRecordsFile;
    view.m_teamNamesPath = universe / kTeamNamesFile;
    view.m_nameCounts = kNameCounts;
    SetTeamNameTable(view, franchises);
    view.m_teamCount = FirstSeasonTeamCount(franchises);
}

}  // namespace turf::fixture
