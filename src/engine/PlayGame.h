// The engine's entry point: one game played from the open league's arrays, what the game-day driver
// hands it and what it reads back. The season, the driver and the benchmarks play games through this
// header alone; the scoreboard itself is engine/Scoreboard.h.
#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "engine/GameState.h"
#include "league/MainClass.h"

namespace sys {
class NameLibrary;
}

// The scoreboard's template and its play-by-play timer, for a host that answers a watched game.
inline constexpr int kScoreboardTemplateId = 175;
inline constexpr int kScoreboardTimerId = 1098;

// What the game-day driver hands the scoreboard for one game.
struct GameTeamTexts {
    std::string city, label, nickname, abbreviation;
};
struct GameSetup {
    PlayerRecord* players = nullptr;
    int playerCount = 0;
    CoachRecord* coaches = nullptr;
    int coachCount = 0;
    CGameInfo* gameInfo = nullptr;
    CTeamPrefs* teamPrefs = nullptr;
    TeamStatRecord* teamStats = nullptr;
    FranchisePlayerTotals* franchiseTotals = nullptr;
    int franchiseTotalsCount = 0;
    int home = 0;
    int visitor = 1;
    std::array<GameTeamTexts, 2> teams;  // by side
    int writeGameLog = 0;
    int writeBoxScore = 0;
    int watch = 0;
    int timerInterval = 3000;  // GameState int 492
    int closeWhenDone = 0;     // int 490
    int attendance = 0;        // int 494, in hundreds
    int gameLogNumber = 0;
    int boxScoreNumber = 0;
    std::filesystem::path folder;
    const sys::NameLibrary* firstNames = nullptr;  // loaded name libraries; null leaves names empty
    const sys::NameLibrary* lastNames = nullptr;
    // Count down the injury weeks of both teams' players not on injured reserve after copying them.
    bool countDownInjuries = false;
};

// The label under which the week board and the scoreboard show a franchise: its city label (a blank
// and the nickname's first letter for every other franchise of the league in the same city), in
// capitals for the human's team.
std::string GameTeamLabel(int team, int teamCount, const std::string* cities, const std::string* nicknames,
                          int humanTeam);

// What the game-day driver reads back after a game.
struct GameOutcome {
    int homeScore = 0;
    int visitorScore = 0;
    int stopRequested = 0;  // Exit was pressed: stop the week's simulation
    int timerInterval = 0;  // the speed the user left on the slider
    int mvp = 0;            // league index of the game's most valuable player
    int wroteGameLog = 0;   // the write flags after the game
    int wroteBoxScore = 0;
    std::string gameLogName;  // the 8-digit file names
    std::string boxScoreName;
    // A summary of the game for tools and checks: each side's team statistics (GameTeamStats items
    // 1-18 at index item - 1), scrimmage plays called, punts, field goals made and attempted, and the
    // last period played.
    std::array<std::array<int, ts18::kItems>, 2> teamStats{};
    std::array<int, 2> plays{}, punts{}, fieldGoals{}, fieldGoalAttempts{};
    int period = 0;
    int snaps = 0;
};

// Plays one game as the game-day driver does: builds the scoreboard, fills it, runs it modally
// through the host (a silent game ends inside its start-up and never shows a window) and reads the
// result back. The caller advances its file numbers and writes the index files.
GameOutcome PlayGame(const GameSetup& setup);
