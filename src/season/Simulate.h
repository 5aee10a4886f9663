// The game-day driver's set-up of one scheduled game: the name libraries a week of games reads, and
// the scoreboard's set-up from the open league's arrays and team names.
#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "engine/PlayGame.h"
#include "league/LeagueArrays.h"
#include "league/LeagueLogic.h"
#include "platform/Dialog.h"
#include "platform/NameLibrary.h"

#include "league/LeagueContext.h"

// The first-name and last-name libraries, loaded once for a week of games rather than per game.
struct GameDayNames {
    sys::NameLibrary first;
    sys::NameLibrary last;
    // False when either library cannot be read; the games are then played with empty names.
    bool Load(const std::filesystem::path& firstNames, const std::filesystem::path& lastNames);
};

// The team-names table as the view holds it: row t names team index t.
struct TeamNameTable {
    const std::string* cities = nullptr;
    const std::string* nicknames = nullptr;
    const std::string* abbreviations = nullptr;
    int teamCount = 0;
    int humanTeam = 0;
};

// The scoreboard's set-up of one game of the open league: the pointers and counts, both sides' team
// texts and indexes, the name libraries and the weekly injury countdown. What the week board decides
// (write flags, file numbers, folder, watch, speed, attendance) is left at its default for the caller.
GameSetup GameDaySetup(LeagueArrays& league, const TeamNameTable& names, int home, int visitor,
                       const GameDayNames& libraries);

// One game of the week board: played (0/1), away team (the visitor), home team (team indexes; 99
// none), scores.
struct WeekBoardRow {
    int played = 0;
    int visitor = 99;
    int home = 99;
    int visitorScore = 0;
    int homeScore = 0;
};

// The week board (template 161 "Simulate Games"): the games of one week, simulated one by one, a
// week at a time or week after week; it owns the week-advance rule, the playoff pairings and the
// season awards. Its caller, the Simulate Games command, hands it the league (TakeLeague) and fills
// the team texts, paths, options and counters before running it and reads the counters and flags
// back after.
class CSimulateDlg : public ui::Dialog, public LeagueMembers {
public:
    enum { IDD = 161 };
    static constexpr int kBettingId = 1800;
    static constexpr int kSimulateSelectedId = 1360;
    static constexpr int kSimulateWeekId = 1361;
    static constexpr int kViewScoreboardId = 1362;
    static constexpr int kPreviousWeekId = 1363;
    static constexpr int kNextWeekId = 1364;
    static constexpr int kSimulateExhibitionId = 1365;
    static constexpr int kSimulateYearId = 1366;
    static constexpr int kSimulateUntilPlayoffsId = 1367;
    static constexpr int kBannerId = 1523;
    static constexpr int kBannerBitmap = 241;  // 278 x 45 pixels, drawn by the artwork
    static constexpr int kShownRows = 18;
    static constexpr int kRows = 21;
    // The controls of the eighteen shown rows: selection button, away text and score, home text
    // and score.
    struct RowControls {
        int select, awayText, awayScore, homeText, homeScore;
    };
    static constexpr std::array<RowControls, kShownRows> kRowControls = {{
        {1271, 1255, 1278, 1256, 1279},
        {1272, 1257, 1280, 1258, 1281},
        {1273, 1259, 1282, 1260, 1283},
        {1274, 1261, 1284, 1262, 1285},
        {1275, 1263, 1286, 1264, 1287},
        {1276, 1265, 1288, 1266, 1289},
        {1277, 1267, 1290, 1268, 1291},
        {1304, 1269, 1311, 1270, 1312},
        {1305, 1292, 1313, 1293, 1314},
        {1306, 1294, 1315, 1295, 1316},
        {1307, 1296, 1317, 1297, 1318},
        {1308, 1298, 1319, 1299, 1320},
        {1309, 1300, 1321, 1301, 1322},
        {1310, 1302, 1323, 1303, 1324},
        {1339, 1325, 1346, 1326, 1347},
        {1340, 1327, 1348, 1328, 1349},
        {1341, 1329, 1350, 1330, 1351},
        {1342, 1331, 1352, 1332, 1353},
    }};

    CSimulateDlg();

    // ---- the board (Simulate.cpp) ---------------------------------------------------------------
    void BuildWeekBoard();
    void FormatTeamRecords();
    void ShowWeekBoard();
    void SimulateWeek();
    void SimulateGame(int row);
    void OnSimulateSelectedGame();
    void OnSelectRow(int row);
    void OnViewScoreboard();
    void OnNextWeek();
    void OnPreviousWeek();
    void OnSimulateExhibition();
    void OnSimulateUntilPlayoffs();
    void OnSimulateYear();
    void OnBetting();
    // The window title of a board week.
    std::string WeekTitle() const;
    // After a single game or a week: advance the week when every game of the current week is played
    // (pairing a playoff round, letting the computer GMs move), then give the awards at week 27.
    void AdvanceWeek(bool weekComplete);
    // Runs the weeks from the board week up to `lastWeek`.
    void SimulateWeeksUpTo(int lastWeek);
    // The result ratings of a game: {home, visitor}.
    static std::array<int, 2> ResultRatings(int homeScore, int visitorScore);
    // Settles the human's bet of a played slot (ScheduleSlot int 8) against the GM's betting record.
    static void SettleBet(std::int32_t* slot, CGenMgr& gm);
    // After a game: the game-log and box-score index entries of the files the game wrote.
    void AppendGameIndexes(const GameOutcome& outcome, int home, int visitor);

private:
    // SimulateGame's steps, in the order it runs them.
    // The game's home team and visitor, as the board row's away team's slot of the week says.
    std::array<int, 2> HomeAndVisitor(const WeekBoardRow& row, int week) const;
    // The human's roster check (unless the scouts manage it); false when it stops the game.
    bool HumanRosterReady(int home, int visitor);
    // The scouts' and computer GMs' roster work before the game: injured players replaced, the
    // roster managed and the depth chart built; the first game of a week lets the GMs move first.
    void PrepareRosters(int home, int visitor);
    // Loads the name libraries the first time a game needs them; ends the program when one is missing.
    void LoadNamesOnce();
    // The scoreboard's set-up of the game from the league, the board's options and the team texts.
    GameSetup GameSetupFor(int home, int visitor, int attendance) const;
    // The winner's championships and all-time wins.
    void CountWin(const GameOutcome& outcome, int home, int visitor, int week);
    // The result on the board row and in both teams' slots of the week (bets settled there).
    void RecordResult(WeekBoardRow& row, const GameOutcome& outcome, int week, int attendance);
    // In the regular season both teams pay a sixteenth of their players' salaries.
    void PayWeekSalaries(const WeekBoardRow& row, int week);

protected:
    bool OnInitDialog() override;

public:
    // ---- further declarations of each file --------------------------------------------------------
    // Simulate2.cpp (attendance and gate, the game-log and box-score index files):
    // How full the home stadium is for this game, in hundreds of spectators; books the gate (both
    // teams' tickets) and the home suites into this season's finances and may wear down the home
    // fans' loyalty (one draw when prices are far above the market). A stadium without seats or with
    // a cost factor below 1 gives 0 and books nothing.
    int ComputeGameAttendance(int home, int visitor);
    // A word as its low and high byte, a negative word taken as word + 65,536.
    static void SplitWord(int word, int& lowByte, int& highByte);
    // The 34-byte title of a game's index entry: week label, year, visitor and home team with scores
    // (longer texts cut, shorter ones padded with zero bytes).
    static std::string GameIndexTitle(int week, int year, const std::string& visitorAbbreviation,
                                      int visitorScore, const std::string& homeAbbreviation, int homeScore);
    // Appends one entry (the text file's 8-digit number and the game's title) to the save's game-log
    // index (.glo) or box-score index (.gbo), creating the file when the save has no entry yet, and
    // advances that kind's entry count and next file number. When the file cannot be created, opened
    // or does not hold the entries its count names, it says so and changes nothing. The entry is
    // written before the count, so the file never counts an entry it does not hold.
    void AppendGameIndex(bool boxScore, const std::string& fileNumber, int home, int visitor, int homeScore,
                         int visitorScore);

    // SeasonAwards.cpp (the playoff bracket, the season awards):
    // Refreshes m_standings; in weeks 23-26 also writes that round's playoff pairings, counts the
    // appearances and notes how far the human's team got.
    void SetUpPlayoffRound();
    // Ranks the standings again into m_standings (in the playoffs with the year's own draws).
    void RefreshStandings(bool playoffs);
    // The season's honors (rows 0-54 of m_pHonors), award counts, champion and the human's record.
    void ChooseSeasonAwards();
    // The season score of player i from his season statistics (offensive linemen draw a share).
    int PlayerSeasonScore(int i);

    // RosterUpkeep.cpp (pre-game roster upkeep):
    // A computer-run team replaces each active player out more than 11 weeks with the best rookie
    // free agent at his position (one year at the minimum salary) and puts him on injured reserve.
    void ReplaceInjuredPlayers(int team);
    // The index of the most valuable rookie free agent at the position, or -1 when there is none.
    int FindReplacementFreeAgent(int position, int team);
    // Checks the human's active roster and depth chart before his game; a failure shows its message
    // and sets m_stopRequested. Entries naming a player who no longer dresses for the team are cleared.
    void CheckHumanRoster(int team);
    // Random computer GMs (40 tries in exhibition weeks, 20 later) upgrade their weakest position.
    void RunComputerGMMoves();

    // ---- members, in the documented order (the league's blocks, counts and libraries: LeagueMembers) ---
    StandingsRow m_standings[43] = {};
    std::array<int, kMaxTeams> m_conference{};  // 1..2
    std::array<int, kMaxTeams> m_division{};    // 1..3
    int m_optGameLogs = 0;                      // 0 none, 1 the human's games, 2 all
    int m_optBoxScores = 0;                     // likewise
    int m_optScoutsManage = 0;
    int m_nextGameLogNumber = 1;
    int m_nextBoxScoreNumber = 1;
    int m_gameLogCount = 0;
    int m_boxScoreCount = 0;
    std::filesystem::path m_universeFolder;
    std::filesystem::path m_savePath;                   // the current save's base path, without extension
    std::array<std::string, kMaxTeams> m_recordLabels;  // the board's texts (FormatTeamRecords)
    std::array<std::string, kMaxTeams> m_teamLabels;    // city label, capitals for the human's team
    std::array<std::string, kMaxTeams> m_cities;
    std::array<std::string, kMaxTeams> m_nicknames;
    std::array<std::string, kMaxTeams> m_abbreviations;
    int m_humanTeam = 0;
    int m_boardWeek = 1;  // the week shown, 1..26
    int m_optBetting = 0;
    CLeagueLogic m_leagueLogic;
    int m_rowCount = 0;
    std::array<WeekBoardRow, kRows> m_rows{};
    int m_selectedRow = 0;
    int m_watchGames = 0;
    int m_timerMs = 3000;
    int m_stopRequested = 0;
    int m_weekMode = 0;
    int m_multiWeekRun = 0;
    int m_seasonComplete = 0;
    int m_lastGameMvp = 0;  // player index of the MVP of the last game played
    int m_lastWinner = 0;   // team index of the winner of the last game played
    // The name libraries, loaded once for the board rather than for every game.
    GameDayNames m_names;
    bool m_namesLoaded = false;
};
