// CGridletView: the single view. Owns every league array of the open game, the team-names and
// GM-records tables, the options and counters, the folder paths and its league logic object.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "league/Encoding.h"
#include "league/LeagueArrays.h"
#include "league/LeagueContext.h"
#include "league/LeagueLogic.h"
#include "league/MainClass.h"
#include "platform/Files.h"
#include "platform/FolderLock.h"
#include "platform/Graphics.h"
#include "shell/EMailSlots.h"
#include "shell/FileNew.h"

// One row of the GM records: rows 0-4 the best seasons, rows 5-9 the best careers.
struct GMRecordEntry {
    std::string name;  // at most 39 characters
    int rating = 0;
    int year = 0;
    int level = 0;  // financial difficulty 0..2
    int team = 0;
    std::string date;  // at most 29 characters
};

inline constexpr int kGMRecordRows = 10;
inline constexpr int kMaxTeamNames = 50;

// ---- new game: the Begin New Game dialog's offer and settings (shell/FileNew.h) --------------------

// ---- e-mail slots (EMailMessage, SecondEMailMessage, PendingTradeOffer): shell/EMailSlots.h -----

// ---- task list: the window the view keeps (shell/Tips.h) ------------------------------------------
class CTipsDlg;
struct TipsDlgDeleter {
    void operator()(CTipsDlg* dialog) const;
};

// The view owns the open game's arrays (LeagueArrays, null while no game is open): its members
// m_pPlayers, m_playerCount, ... are those of the base, FreeLeagueArrays frees them, Load moves a
// set read from a save in with TakeLeagueArrays, and PointLeagueLogic points a CLeagueLogic at them.
class CGridletView : public LeagueArrays {
public:
    CGridletView() = default;
    CGridletView(const CGridletView&) = delete;
    CGridletView& operator=(const CGridletView&) = delete;

    // The word conversions every reader and writer of the data files uses.
    static Int16Bytes EncodeInt16(int value) { return ::EncodeInt16(value); }
    static int DecodeInt16(std::uint8_t low, std::uint8_t high) { return ::DecodeInt16(low, high); }

    // ---- start-up, window, commands and dialogs launched by the shell --------------------------------

    // ---- commands: handler lookup, enabling and dispatch (shell/GridletViewCommands.cpp) -------------
    // The table of commands, their rules, the toolbar and the accelerators: shell/CommandMap.h.
    // A handler runs one menu command. To add one, put a line {cmd::kId, Run<&CGridletView::Method>}
    // into the handler table in GridletViewCommands.cpp; any method without arguments will do (what it
    // returns is dropped). A command of the view without a handler stays disabled.
    using CommandHandler = void (*)(CGridletView&);
    // The view's handler of a command, or null when the view has none.
    static CommandHandler HandlerFor(int id);
    // The command's rule holds in the view's present state and the view has its handler.
    bool IsCommandEnabled(int id) const;
    // Runs a command of the view if it is enabled now; a disabled command does nothing. False when the
    // view has no handler for the id (the frame or the application may have one).
    bool OnCommand(int id);
    // The texts of the status bar's year pane (103) and e-mail pane (102).
    std::string OnUpdateYearPane() const;
    std::string OnUpdateEMailPane() const;
    // Week-board settings (kept while the program runs) and the roster dialog's sort column.
    int m_watchGames = 0;
    int m_timerMs = 3000;
    int m_rosterSortColumn = 1;

    // ---- the view's window: start-up, background picture, destruction (shell/GridletViewWindow.cpp) --
    // The program's start-up, in order: the wait cursor and the splash; the data steps of StartUp
    // (install folder, paths, defaults, name counts, gridlet.ggr, team names, catalogue); the title
    // background; the splash closes; the task list opens; the wait cursor ends. A failure closes the
    // splash and ends the wait cursor before its message, then ends the program (ui::EndProgram).
    // Also wires the New Game and Load window hooks to the view's window.
    void StartProgram(const std::filesystem::path& installFolder,
                      const std::filesystem::path& universeFolder);
    // The window is going away: drops the pictures and frees the open game's arrays.
    void OnDestroy();
    // The window is shown: the task list opens whatever the GM chose before.
    void OnShowWindow();
    // The window's client area changed: rebuilds the background at the new size.
    void OnSize(int width, int height);
    // Rebuilds m_backgroundDC: the title or the game picture (m_showGameBackground) stretched over the
    // client area. A client area without width or height leaves the previous picture.
    void BuildBackgroundBitmap();
    // Erasing the background: what to copy from m_backgroundDC to the same place in the window. For
    // a simple region the rectangle from the origin to the clip box's far corner, for a complex one
    // the clip box itself; nothing for an empty clip box.
    std::optional<ui::Rect> OnEraseBkgnd(const ui::Rect& clipBox, bool complexRegion) const;

    // The window of the view (its Qt face); null without one.
    struct ViewWindow {
        virtual ~ViewWindow() = default;
        // Repaint the whole view later (erasing its background).
        virtual void Invalidate() = 0;
        // Let the windows paint what waits now (the splash during the start-up).
        virtual void PaintPending() = 0;
    };
    ViewWindow* m_pViewWindow = nullptr;
    static constexpr int kTitleBitmap = 251;  // the background while no game is open
    static constexpr int kGameBitmap = 252;   // the background while a game is open
    ui::Bitmap m_titleBitmap;
    ui::Bitmap m_gameBitmap;
    ui::Size m_windowSize;           // the client size the window last reported
    ui::Rect m_clientRect;           // the client area as of the last background build
    ui::Bitmap m_backgroundDC;       // the background picture stretched to the client area
    int m_backgroundGeneration = 0;  // changes with every build, so the face knows to copy it anew

    // ---- GM-records and team-names files --------------------------------------------------------------
    // (GridletViewStartup.cpp; the table helpers and message texts are in shell/GridletViewStartup.h.)

    // The shell's window work during start-up. The data steps call it just before a failure message,
    // so that the splash is gone and the wait cursor ended when the box shows.
    struct StartupWindow {
        virtual ~StartupWindow() = default;
        virtual void CloseBeforeFailure() = 0;
    };

    // The data steps of the program's start-up, in order: check the install folder (a trailing
    // separator is dropped), build the paths and create the universe folder, set the defaults, read
    // the name counts, gridlet.ggr, then gridlet.gni or the shipped nicks.gdt, the team count and
    // whether the saved-game catalogue exists. The universe folder's lock is taken as soon as the
    // folder is there, before anything in it is read or written: a folder that another program holds
    // ends the start-up with "Universe Folder in Use". Every failure shows its message (after
    // window->CloseBeforeFailure()) and ends the program with exit code 1 through ui::EndProgram.
    // The shell calls it after showing the splash and before loading the background pictures.
    void StartUp(const std::filesystem::path& installFolder, const std::filesystem::path& universeFolder,
                 StartupWindow* window = nullptr);

    // Reads the six name counts from the first-name and last-name libraries; false when a library
    // cannot be loaded or a count lies outside its block's range.
    bool ReadNameCounts();
    // Reads m_gmRecordsPath into the GM records, counters and options. Missing: the file does not
    // exist, and the first-start values are set (empty rows, counters 1, e-mail suppression and the
    // reserved word 0; the five other options keep their defaults). Corrupted: wrong magic, too
    // short, a text too long for its buffer, or the file cannot be read; nothing is changed.
    sys::ReadStatus ReadGMRecordsFile();
    // Reads a team-names file (gridlet.gni or nicks.gdt) into the team-names table. Missing: no such
    // file. Corrupted: the format is broken, the file cannot be read, a division of the first
    // season holds fewer than 5 or more than 7 teams, or, for a file outside the install folder, the
    // install folder's schedu.gdt holds fewer rows than the first season has teams or (where
    // templates are installed) a team count the franchises reach has no template; nothing is changed.
    sys::ReadStatus ReadTeamNamesFile(const std::filesystem::path& path);
    // Rewrite gridlet.ggr and gridlet.gni through m_leagueLogic: into a temporary file of the same
    // folder, flushed to disk and renamed over the old file, so a failed write leaves the old file
    // whole. A file that cannot be created shows "Data File Creation Error" and ends the program, or,
    // when mustEnd is given, sets it and gives false so that the caller can clear up before it ends
    // the program. A failed write gives false after the full-disk message (shown for each failed
    // write: the flag m_leagueLogic.m_diskFullShown is cleared first).
    bool WriteGMRecordsFile(bool* mustEnd = nullptr);
    bool WriteTeamNamesFile();

    // The name libraries in the install folder.
    std::filesystem::path m_firstNamesDll;
    std::filesystem::path m_lastNamesDll;
    std::filesystem::path m_collegeNamesDll;
    // The open game and the name libraries, for a dialog's or a logic holder's TakeLeague.
    LeagueContext League() const { return {*this, m_firstNamesDll, m_lastNamesDll, m_collegeNamesDll}; }

    // ---- saved-game files: writers and readers ---------------------------------------------------------
    // Writes the nine files of the open game under `base` (universe folder / eight digits, without
    // extension): each to a temporary file in the same folder, and only when all nine are written and
    // on disk are they renamed over the old ones (GlView2Files.cpp). Complete when the new save is
    // complete; otherwise the previous files of that save are as they were. When only the final flush
    // of the folder fails, after the renames, the save is complete and a warning says that it may not
    // yet be safe on the disk. Every failure is reported for this save: a file
    // that cannot be created by its own message, anything else (a value the format cannot carry
    // included) by the full-disk message. When one of the six files after the first three cannot be
    // created the program must end: mustEnd is set, and the caller clears up and then ends it. What
    // an interrupted earlier save of `base` left is put right first (RecoverSaveFiles). Save passes
    // playersFirst false (the league object is written first), Save As true.
    struct SaveWrite {
        bool complete = false;
        bool mustEnd = false;
        explicit operator bool() const { return complete; }
    };
    SaveWrite WriteSaveFiles(const std::filesystem::path& base, bool playersFirst = false);

    // The writers: each writes its whole file to `file` through m_leagueLogic. The player writer
    // stores the high parts of the long career totals in ints 53, 61, 66 and 88 of each record.
    enum class FileWrite { Ok, NotCreated, Failed };
    FileWrite WritePlayersFile(const std::filesystem::path& file);
    FileWrite WriteGameInfoFile(const std::filesystem::path& file);
    FileWrite WriteStaffFile(const std::filesystem::path& file);
    FileWrite WriteHonorsFile(const std::filesystem::path& file);
    FileWrite WriteStadiumsFile(const std::filesystem::path& file);
    FileWrite WriteTeamStatsFile(const std::filesystem::path& file);
    FileWrite WriteTeamPrefsFile(const std::filesystem::path& file);
    FileWrite WriteScheduleFile(const std::filesystem::path& file);
    FileWrite WriteGenMgrFile(const std::filesystem::path& file);

    // The reading half of Load (GridletViewLoad.cpp): reads the nine files and the two index counts of
    // the save at `base` into fresh blocks and only then replaces the league arrays; sets m_savePath,
    // m_teamCount, m_humanTeam, m_gameLogCount, m_boxScoreCount, and m_gameActive and m_hasSaveEntry
    // to 1. What an interrupted save left of `base` is put right first (RecoverSaveFiles); a save
    // that cannot be put right counts as damaged. On a missing or damaged file it shows that file's
    // message captioned "Game Load Error", frees the league arrays, sets both flags to 0 and returns
    // false.
    bool ReadSaveFiles(const std::filesystem::path& base);

    // ---- generation of players, the draft class, staff, potentials, contracts and stars ----------------
    // Ranges are record ranges [start, end) or [first, first + count). Draws go through m_leagueLogic.

    // Players of a new league (GlView2.cpp).
    int RandomLastNameId();
    int RandomFirstNameId(int position, int year);
    int RandomCollegeId();
    int RandomHeight(int position);  // feet x 100 + inches
    int RandomWeight(int position);  // pounds
    // The overall rating of player i (the caller stores it in int 144); rebuilds m_positionWeights.
    int ComputeOverallRating(int i);
    void CreateFreeAgents(int first, int count);
    // Clears the record and draws a new player's identity in the order the generators share: id,
    // position, height, weight, names, team code, birth year, experience 1 and college.
    void StartNewPlayer(PlayerRecord& p, int id, int position, int teamCode, int birthFirst, int birthLast);
    void RandomizeAttributes(int start, int end);
    // Rescales ints 14-47 of generated players around 500 and stores int 144 (GlView2b.cpp).
    void NormalizeGeneratedAttributes(int start, int end);
    // Gives every player of the human team without one a zeroed franchise-totals row (matched by
    // names, college and weight; at most 100 new rows a call), creating the list on first use (GlView2b.cpp).
    void AddFranchisePlayers();

    // The amateur draft class (GlView4a.cpp).
    void GenerateDraftClass(int first, int count);
    void RateDraftProspects(int start, int end);

    // Scouts and coaches (GlView2.cpp). A team is given a random unemployed scout or coach; the
    // result is false, and the post stays vacant, when nobody is unemployed.
    void GenerateScouts(int first, int count);
    void GenerateCoaches(int first, int count);
    bool AssignRandomScout(int team);
    bool AssignRandomCoach(int team);
    void AssignScoutAccuracy(int first, int count);

    // Potentials, first contracts and stars (GlView2.cpp); the career score (GlView4a.cpp).
    static int DraftPickNumber(int draftCode);
    void AssignInitialPotential(int start, int end);
    void AssignInitialContracts(int start, int end);
    void MarkStarPlayers(int start, int end);
    void MarkNewStarPlayers(int start, int end);
    int CareerPerformanceScore(int i) const;

    // ---- new game (league/GlView2NewGame.cpp) ------------------------------------------------------
    // Game > New Game: sets the four shipped-file paths and checks players.gdt, prefs.gdt and
    // stadium.gdt; runs the Begin New Game dialog (m_newGameDialog); with a game open asks whether to
    // end it; then BuildNewLeague. Cancel or No change nothing. A missing or damaged shipped file
    // shows its message and ends the program (ui::EndProgram(1)).
    void NewGame();
    // Every step after the dialog: discards the open game's arrays, builds the new league from the
    // shipped files and the generators, sets up the computer teams' rosters and depth charts, gives
    // the game its save number and rewrites gridlet.ggr.
    void BuildNewLeague(const NewGameSettings& settings);
    // Resets the league-wide tables of CGameInfo and books the first season's bonus expense of the
    // players 0 .. m_playerCount - 1.
    void SetUpLeagueTables();
    // Empties both e-mail slots, their flags and the pending trade offer, so that nothing of the game
    // being replaced (an offer indexes its arrays) can be read or accepted in the next one. New Game
    // and Load call it, Load whether or not the reading succeeds.
    void ClearMessageSlots();

    // The Begin New Game dialog: the settings on "Begin Game", nothing on Cancel. An empty hook
    // counts as Cancel.
    std::function<std::optional<NewGameSettings>(const NewGameOffer&)> m_newGameDialog =
        RunBeginNewGameDialog;
    // Window work of New Game, done by the shell; an empty hook does nothing. Invalidate the view
    // (erasing its background), rebuild the background bitmap, show the task list.
    std::function<void()> m_invalidateViewHook;
    std::function<void()> m_buildBackgroundHook;
    std::function<void()> m_showTaskListHook;

    // ---- game-file commands (shell/GridletViewGameFiles.cpp) ---------------------------------------
    // Game > Load: runs the Load Saved Game dialog and reads the chosen save. A missing catalogue
    // shows "Please Begin a New Game" and stops; a damaged one shows its message and ends the
    // program when no game is open, and only stops the command while a game is open (so that game
    // can still be saved). With a game open it asks before discarding it. A failed read leaves no
    // game open; a successful one gives the next save number and rewrites gridlet.ggr.
    void LoadGame();
    // Game > Save (also the season-end auto-save): writes the nine files over the open game's save,
    // or runs Save As when the game has no catalogue entry. True when the open game is now saved
    // (also when no game is open); false when writing failed or Save As was cancelled. A file that
    // cannot be created after the first three ends the program, the previous save left whole.
    // Like Save As, it first checks the open game by Load's rules (SaveCheckPasses).
    bool SaveGame();
    // Game > Save As: the Save File As dialog appends the catalogue entry; then the index files are
    // copied, the save number advances, gridlet.ggr and the nine files are written. When the index
    // files or the nine files cannot be written (or a file that cannot be created ends the program)
    // the new entry and every file of the new number are removed again and the game keeps its
    // previous save; only then does the program end. True when the new save is complete.
    bool SaveGameAs();
    // The check Save and Save As run before anything else: the open game keeps every rule Load
    // checks a save by (CheckLeagueArrays), so that no save is written that Load would refuse.
    // When it does not, a message box says the game cannot be saved and nothing is written: the
    // previous save, the catalogue and gridlet.ggr stay as they were.
    bool SaveCheckPasses();
    // Game > Delete: the Delete Saved Games dialog; deleting the open game's own entry makes the
    // next Save ask for a description.
    void DeleteGame();
    // Game > Options: the Game Options dialog; OK copies the five options back and rewrites
    // gridlet.ggr.
    void OnGameOptions();
    // Game > Franchise Names: the Franchise Names dialog; OK copies the names of the first
    // min(team count, 36) franchises back and rewrites gridlet.gni.
    void OnGameFranchiseNames();
    // Keeps the options the Options dialog edits within its controls' ranges: game logs and box
    // scores 0..2, the three flags 0..1.
    void ClampOptions();
    // Puts the "End of Season" message into e-mail slot 1 as an announcement.
    void PostEndOfSeasonMail();

    // ---- computer GM helpers of the view (season/GlView3a.cpp) ----------------------------------
    // The free agent at the position whom the team's scout rates highest; -1 when there is none.
    int FindBestScoutedFreeAgent(int position, int team);

    // ---- the view's own league logic object; every data file of the view is written through it --
    CLeagueLogic m_leagueLogic;

    // ---- folders and file paths ----------------------------------------------------------------
    std::filesystem::path m_installFolder;
    std::filesystem::path m_universeFolder;
    // Held from the start-up on, for the view's life: no other program works in the universe folder.
    sys::FolderLock m_universeLock;
    std::filesystem::path m_gmRecordsPath;
    std::filesystem::path m_teamNamesPath;
    std::filesystem::path m_savePath;      // universe folder / eight-digit save number, no extension
    std::filesystem::path m_nextSavePath;  // the base path the next Save As takes
    std::filesystem::path m_playersFilePath;
    std::filesystem::path m_prefsFilePath;
    std::filesystem::path m_stadiumFilePath;
    std::filesystem::path m_scheduleFilePath;

    // ---- flags -----------------------------------------------------------------------------------
    int m_gameActive = 0;
    int m_hasSaveEntry = 0;
    int m_catalogueExists = 0;
    int m_seasonComplete = 0;
    int m_taskListHidden = 0;
    int m_showGameBackground = 0;

    // ---- counters shared by all saved games (kept in gridlet.ggr) --------------------------------
    int m_saveCounter = 1;
    int m_nextGameLogNumber = 1;
    int m_nextBoxScoreNumber = 1;

    // ---- options (kept in gridlet.ggr); these are the defaults before the file is read ------------
    int m_optGameLogs = 0;
    int m_optBoxScores = 0;
    int m_optBetting = 1;
    int m_optAutoSave = 1;
    int m_optScoutsManage = 1;
    int m_optNoEMail = 0;
    int m_optReserved = 0;  // carried by the file, used by nothing

    std::array<GMRecordEntry, kGMRecordRows> m_gmRecords;

    std::string m_gmName;  // at most 35 characters
    int m_gmNameLength = 0;

    // ---- the team-names table ------------------------------------------------------------------
    int m_teamNameCount = 0;
    std::array<std::string, kMaxTeamNames> m_cities;         // at most 19 characters each
    std::array<std::string, kMaxTeamNames> m_nicknames;      // at most 19 characters each
    std::array<std::string, kMaxTeamNames> m_abbreviations;  // three letters
    std::array<int, kMaxTeamNames> m_conference{};           // 1..2
    std::array<int, kMaxTeamNames> m_division{};             // 1..3
    std::array<int, kMaxTeamNames> m_entryYear{};
    int m_teamCount = 0;  // copies of CGameInfo ints 6 and 5
    int m_humanTeam = 0;

    int m_gameLogCount = 0;
    int m_boxScoreCount = 0;

    // First-name block counts (strings 999, 1999, 2999, 3999) and last-name block counts (999, 9999).
    std::array<int, 6> m_nameCounts{};
    // The position weight table, rebuilt by ComputeOverallRating.
    int m_positionWeights[16][34] = {};

    // ---- e-mail --------------------------------------------------------------------------------
    int m_eMailWaiting = 0;
    EMailMessage m_eMail;  // slot 1
    int m_eMail2Waiting = 0;
    SecondEMailMessage m_eMail2;  // slot 2
    PendingTradeOffer m_pendingTrade;

    // ---- e-mail slots: posting and dropping (shell/EMailSlots.cpp) -----------------------------
    // Texts are cut to the slots' limits; the addressee is always the GM's name in the CGenMgr.
    // An announcement (season end, amateur draft, new season) takes slot 1 whatever waits and drops
    // a queued second message; the pending offer is left alone (without the action button nobody
    // can reach it).
    void PostAnnouncement(std::string_view from, std::string_view subject, std::string_view body);
    // A computer GM's offer: an announcement with the "View Trade" button; the offer becomes the
    // pending one (its pending flag set).
    void PostTradeOffer(std::string_view from, std::string_view subject, std::string_view body,
                        const PendingTradeOffer& offer);
    // A league event (suspension, junk mail, stadium vote): slot 1 when nothing waits (without
    // action, closing a pending offer, dropping slot 2), else slot 2, replacing what waits there.
    void PostEvent(std::string_view from, std::string_view subject, std::string_view body);
    // The commands that move on without showing the waiting message: only the flag changes, and the
    // next message of either kind lands in slot 1.
    void DropWaitingMessage();
    // The text of the status bar's e-mail pane (102).
    std::string EMailPaneText() const;
    // Sets the waiting flag and fills slot 1's addressee, sender, subject and body, cut to their
    // limits; drops a queued second message.
    void FillFirstSlot(std::string_view from, std::string_view subject, std::string_view body);
    std::string EMailAddressee() const;

    // ---- e-mail viewer and Receive Message (shell/EMailBox*.cpp) ----
    // EMail > Receive Message: shows slot 1 in the e-mail viewer and marks it read. Its action
    // button opens the trade dialog on a pending offer that still belongs to the open game (a
    // reported change runs a signing round of 1); a waiting second message then moves into slot 1,
    // closing the offer; "&Next Message" shows that message at once and marks it read too.
    void OnEMailReceiveMessage();
    // Whether the pending offer can be opened in the open game: its flag is set, the proposer is
    // another team of the league, the player asked for is the human team's, and each offered item
    // is a player of the proposer or a pick of a valid round and team that the proposer owns. An
    // offer made in a game that has since been replaced fails here.
    bool PendingOfferIsOpenable() const;

    // ---- task list (shell/Tips.cpp; the view's calls in season/GlView4a.cpp) --------------------
    // Creates the window on first use and shows it at the top-left corner with the current stage's
    // text; a window that cannot be created is dropped and tried again next time.
    void ShowTaskList();
    // The window's Exit: hides it and keeps the GM's "Don't show" choice in m_taskListHidden.
    void HideTaskList();
    // Help > Show Task List: clears the "Don't show" choice and shows the window.
    void OnHelpShowTaskList();
    // Season > Simulate Games: the week board on the open league (season/SimulateGames.cpp).
    void OnSeasonSimulateGames();
    // Season > Place Bets: the betting board on the current week (info/BettingCommand.cpp).
    void OnSeasonPlaceBets();
    // Draft > Draft Order: the first round's selection order (season/DraftOrderCommand.cpp).
    void OnDraftDraftOrder();
    std::unique_ptr<CTipsDlg, TipsDlgDeleter> m_pTaskList;
    int m_taskListShown = 0;

    // ---- year-end rollover: End Season, the rollover's steps, the next schedule, the GM's review ----
    // (season/RollOver*.cpp and season/Review*.cpp; add declarations of those files here)
    // Progress > End Season: asks "End Season" and on Yes runs the rollover.
    void OnProgressEndSeason();
    // Turns the completed season (stage 3, week 27) into the next year's off-season: standings and
    // draft order, finances, the GM's review, the new year's economics, the passes over stadiums,
    // staff, schedule and players, franchise players, the new season's message, the auto-save and
    // the task list. A GM who retires in the review stops it at stage 11; a cap past the strike
    // line closes the league (stage 10).
    void RollOverSeason();
    // Next season's schedule from the template for the league's team count, laid onto the teams by
    // the keys of the standings copy and the coming year, into `next` (cleared first). A missing or
    // damaged template (too short, a key without exactly one team, a game its opponent's row does
    // not hold) shows its message and ends the program.
    void PrepareNextSchedule(CSchedule& next);
    // m_standings (the league tables' section) holds the final standings as the rollover leaves
    // them: the finalists and the joining teams carry their rank codes (season/RollOver.h).
    // Each team's roster score 0..100 (ComputeTeamScores).
    int m_teamScores[kMaxTeams] = {};
    // A team's raw roster score (about 0..200): the youth of its players and its starters' strength.
    int TeamRosterScore(int team) const;
    // Every team's roster score on the scale of the teams that count for it.
    void ComputeTeamScores();
    // A team's standing (0..100 from the rank codes of m_standings), profit and franchise-value
    // scores (0..100 on the scale of every team's value this season).
    int PerformanceScore(int team) const;
    int ProfitScore(int team) const;
    int FranchiseScore(int team) const;
    // This season's franchise value of every team (finance block 13).
    void ComputeFranchiseValues();
    // The human GM's review: the four scores and the rating go into season-history row 0 and the
    // referee's evaluation shows them; 1 when the GM retires there.
    int ReviewGeneralManager();
    // The GM-records table: the season's rating may replace the weakest season row, and after 20
    // seasons the career mean the weakest career row; gridlet.ggr is rewritten when a row changes.
    void UpdateGMSeasonRecords();
    void UpdateGMCareerRecords();
    // Puts the human GM's name, this rating, the year, the difficulty, the team and today's date into
    // a row of the GM-records table and rewrites gridlet.ggr.
    void ReplaceGMRecord(int row, int rating);

    // ---- the rollover's passes over stadiums, staff and players; development; franchise players ---
    // (season/YearEnd*.cpp; add declarations of those files here)
    // What the staff pass tells the rollover's message: the human team's head coach or lead scout
    // should retire.
    struct StaffRetireFlags {
        bool headCoach = false;
        bool leadScout = false;
    };
    // Step 13: every team's market and stadium for the new season; `lastAttendance` holds each team
    // slot's stadium int 29 as it was before the rollover replaced it with the finished season's average.
    void RollOverStadiums(const std::array<int, kMaxTeams>& lastAttendance);
    // Step 16: the coaches' and scouts' market.
    StaffRetireFlags RollOverStaff();
    // Step 21: aging, injuries, retirements, the hall of fame, contracts and season statistics.
    void RollOverPlayers();
    // Every veteran's development, run when the amateur draft completes.
    void DevelopPlayers();
    // A computer team's (or, with the scouts managing, the human's) franchise-player designation.
    void DesignateFranchisePlayers(int team);

    // ---- free agency, computer trades and league events (season/FreeAgency*.cpp, season/Trades*.cpp,
    // season/LeagueEvents*.cpp) ---- Progress > Begin Free Agency Period: asks first; on Yes drops the
    // waiting message, shifts the finances, sets stage 5, re-signs, refreshes the task list, draws every
    // player's scout accuracy, runs the computer trades and the offer to the human, the junk mail and the
    // stadium plans.
    void OnProgressBeginFreeAgency();
    // Progress > Begin Amateur Draft Period: the "Amateur Draft" mail (unless mail is suppressed),
    // the franchise players' contracts, stage 9, a signing round of 3, the task list.
    void OnProgressBeginAmateurDraft();
    // This season's finance blocks, dead money and profit become last season's; this season's are 0.
    void ShiftFinanceHistory();
    // Every team (the human's only with the scouts managing) offers its players without contract
    // years discounted contracts, most wanted first, while the cap room above its reserve allows.
    void ReSignExpiringContracts();
    // Player `player` (a franchise player without contract years) signs for one year at the average
    // of the five best salaries at his position, or, when that breaks his team's cap, becomes a
    // plain free agent.
    void SignFranchisePlayer(int player);
    // One round of free-agent signings of players whose contracts expired; `roundSize` sets how
    // many attempts each team gets.
    void RunFreeAgentSignings(int roundSize);
    // The cap charges of the team's players whose contract has not expired plus its dead money of
    // this season.
    int FreeAgencyPayroll(int team) const;
    // Lets a team's player go: a free agent without contract, the rest of his bonus the team's dead
    // money, a grudge when he was the human's; logged as released.
    void ReleaseToFreeAgency(int player, int team);

    // The team's weakest position (1..15, never P or K) as its scout sees the players under contract.
    int FindNeedPosition(int team);
    // The player the team can spare at its strongest position, or -1.
    int FindSurplusPlayer(int team);
    // The other team's player at the position that the asking team would trade for, or -1.
    int FindTradeTarget(int team, int position, int otherTeam);
    // A player's worth in a trade to the valuing team, 0 or more.
    int PlayerTradeValue(int team, int player);
    // The worth of a draft pick (round x 100 + original team); falls with the pick number in
    // stages 5 and 6.
    int DraftPickValue(int pickCode) const;
    // Rookie salary units (times the minimum salary) of the picks the team would hold after giving
    // and receiving these picks (-1 for none).
    int RookieCapUnits(int team, int given1, int given2, int received1, int received2) const;
    // The team's verdict on giving player/pick and receiving player/pick (-1 for none): 0 accept,
    // 1 refused on value or quarterback, 2 refused on cap room or a star.
    int EvaluateTrade(int team, int playerGiven, int playerReceived, int pickGiven, int pickReceived,
                      int qbNeed);
    // A computer GM's trade for a player of the partner: 0 when made (or, in offer mode, sent to the
    // human as a trade offer), 1 when not.
    int AttemptTrade(int team, int partner, int qbNeed, int offerToHuman);
    // Computer teams without a quarterback their scout rates above 40 try to trade for one.
    void RunQuarterbackTrades();
    // Every computer team proposes at most one trade to a partner drawn at random.
    void RunComputerTrades();
    // One team drawn at random sends the human a trade offer when it finds one.
    void OfferTradeToHuman();
    // Teams without a quarterback rated above 45 sign the best free quarterback and drop a spare.
    void FixQuarterbackShortage();
    // A traded player moves from team `from` to team `to` with his salary; his bonus and the salary
    // already played this season stay behind as dead money. Logged.
    void TransferPlayer(int player, int from, int to);
    // A draft pick (round x 100 + original team) changes owner. Logged.
    void TransferPick(int pickCode, int from, int to);
    // The first and last name of a player for a letter; a name library that cannot be loaded shows
    // its message and ends the program.
    std::pair<std::string, std::string> PlayerNamesForMail(int player);

    // Now and then one player on a team is suspended for a season, with a "Police Beat" mail.
    void RunSuspensionEvent();
    // Now and then (unless mail is suppressed) one of fourteen junk mails arrives.
    void SendJunkEMail();
    // Computer teams with old stadiums submit new-stadium or renovation plans.
    void PlanComputerStadiums();
    // Every submitted stadium plan is voted on; the human hears the tally of his own.
    void HoldStadiumVotes();

    // ---- team-management dialogs and their commands (src/team; add declarations of those files here)
    // The player card of player `playerIndex` opened from a list of the view's dialogs, on behalf of
    // `team`, at a statistics range and page (team/PlayerCardCommand.cpp). Returns the card's change
    // flag: 1 when a contract was agreed during free agency.
    int RunPlayerCard(int playerIndex, int team, int statRange, int statPage);
    // Roster > Scout Overview: the team scout's estimates of the human roster; a contract agreed on
    // a card opened from it lets the computer GMs sign free agents for one round
    // (team/ScoutOverCommand.cpp).
    void OnRosterScoutOverview();
    // Roster > Offensive Depth Chart: the roster check, then the offensive depth chart; an accepted
    // chart is stored in the human team's DepthChart ints 0..40 (team/GlView2Depth.cpp).
    void OnRosterOffensiveDepthChart();
    // Roster > Defensive Depth Chart: the roster check, then the defensive depth chart; an accepted
    // chart is stored by its final front, the other front's slots cleared.
    void OnRosterDefensiveDepthChart();
    // Roster > Game Plan: the human team's GamePlan ints 0..29 in the game-plan dialog, stored back
    // when accepted.
    void OnRosterGamePlan();
    // The check before either depth chart: the scouts-manage warning, then more than 46 active
    // players, the first position short of its minimum, fewer than 46. True when the chart may open.
    bool CheckDepthChartRoster();
    // The roster dialog on team `team` (98: the free-agent list) with the kept sort column; takes the
    // sort column back and, after a signing made from it, runs one round of computer signings
    // (team/RosterCommand.cpp). Does nothing without a game.
    void ShowRosterDialog(int team);
    // Roster > Team Roster: the human team's roster.
    void OnRosterTeamRoster();
    // Roster > Free Agents: the free-agent list.
    void OnRosterFreeAgents();
    // The staff list (team/ScoutingCommand.cpp) in its employed-scouts view (kind 0) or its
    // employed-coaches view (kind 1); hires change the scout and coach arrays in place.
    void ShowStaffDialog(int kind);
    // Roster > Scouting Staff and Roster > Coaching Staff: the staff list of scouts or of coaches.
    void OnRosterScoutingStaff();
    void OnRosterCoachingStaff();

    // ---- league-information and business dialogs and their commands (src/info; add declarations of
    // those files here)
    // Season > Individual Statistics: the statistics of the season, passing first, all players.
    void OnSeasonIndividualStatistics();
    // Records > Career Records, Season Records, Game Records: the league's three record books.
    void OnRecordsCareerRecords();
    void OnRecordsSeasonRecords();
    void OnRecordsGameRecords();
    // Records > Franchise Records: the human franchise's record holders during the GM's tenure.
    void OnRecordsFranchiseRecords();
    // Roster > Injury Log: the league's injured players and when they may return.
    void OnRosterInjuryLog();
    // Roster > Transaction Log: the season's transactions.
    void OnRosterTransactionLog();
    // The league tables and honours (info/GridletViewTables.cpp).
    // The standings rows last computed by Standings, Exhibition Standings or the season rollover.
    std::array<StandingsRow, 43> m_standings{};
    // Each team's power rating 0..100 as Power Ratings last computed it.
    std::array<int, kMaxTeams> m_powerRatings{};
    // Season > Schedules: the human team's regular season.
    void OnSeasonSchedules();
    // Season > Standings and Season > Exhibition Standings: compute the standings into m_standings
    // and show them.
    void OnSeasonStandings();
    void OnSeasonExhibitionStandings();
    // Season > Power Ratings: computes the ratings into m_powerRatings and shows them.
    void OnSeasonPowerRatings();
    // Season > Team Statistics.
    void OnSeasonTeamStatistics();
    // Records > Team Performances.
    void OnRecordsTeamPerformances();
    // Records > Season Awards: the newest season's honours.
    void OnRecordsSeasonAwards();
    // Records > Turfwright Bowls: the champions of the completed seasons.
    void OnRecordsBowlWinners();
    // Draft > Past First Selections.
    void OnDraftPastFirstSelections();
    // Records > Hall of Fame.
    void OnRecordsHallOfFame();
    // Franchise > Balance Sheet: any franchise's revenues, costs and profit (info/BusinessCommands.cpp).
    void OnFranchiseBalanceSheet();
    // Franchise > Ticket Prices: the stadiums; accepted prices go into the human's stadium ints 12-19.
    void OnFranchiseTicketPrices();
    // Franchise > Stadium Proposal: refused while a plan is approved; a submitted plan goes into the
    // human's stadium ints 20-28 and its approval chance into int 8.
    void OnFranchiseStadiumProposal();
    // Franchise > Franchise Value: every franchise's scores and value.
    void OnFranchiseValue();
    // Franchise > GM Performance: the GM's seasons and betting totals.
    void OnFranchiseGMPerformance();
    // Records > GM Records (no game needed): the ranked records; erasing clears all ten rows and
    // rewrites gridlet.ggr.
    void OnRecordsGMRecords();
    // Season > Game Logs and Season > Box Scores: the open game's saved logs and box scores.
    void OnSeasonGameLogs();
    void OnSeasonBoxScores();

    // ---- expansion draft (season/ExpansionCommands.cpp, season/ProtectDraft.h, season/ExpansionDraft.h)
    // ---- Progress > Set Protection List: the human team's players in the protection list, where the GM
    // exposes ten of them to the expansion draft; the stage stays.
    void OnProgressSetProtectionList();
    // Progress > Begin Expansion Draft: the exposure test and the question, then the computer teams'
    // exposures and the expansion draft; once it is complete, free agency opens (stage 5).
    void OnProgressBeginExpansionDraft();
    // The opening of free agency that Begin Free Agency and a completed expansion draft share: drops
    // the waiting message, shifts the finances and sets stage 5 (season/FreeAgencyCommands.cpp).
    void OpenFreeAgencyBooks();
    // The close of both openings: computer trades, the offer to the human, junk mail and stadium
    // plans (season/FreeAgencyCommands.cpp).
    void RunFreeAgencyLeagueMoves();
    // ---- trades (team/TradeCommand.cpp) ----
    // The trade dialog filled from the open game: on a computer GM's e-mailed offer when `offer` is
    // given, else on the first opponent. Returns its change flag (1: a contract was agreed from it
    // during free agency). Does nothing without a game.
    int RunTradeDialog(const PendingTradeOffer* offer);
    // Roster > Offer Trade: the trade dialog; a contract agreed from it runs one round of computer
    // signings.
    void OnRosterOfferTrade();
    // ---- amateur draft runner and off-season commands (season/DraftRunner.cpp, season/DraftFile.cpp) ----
    // What reading a draft file gave: the file did not open, it was refused (not a draft file, or
    // a count, length, position, name id or other field out of place), or its whole class.
    struct DraftClassRead {
        enum class Status { NotOpened, Refused, Ok };
        Status status = Status::NotOpened;
        std::vector<PlayerRecord> prospects;  // without ids yet
    };
    // Reads and checks a whole draft file against the open league and the name libraries; changes
    // nothing. A name library that cannot be loaded shows its message and ends the program.
    DraftClassRead ReadDraftClass(const std::filesystem::path& path);
    // Replaces the player array by one `added` records longer (the new records zero) and points the
    // league logic at it.
    void GrowPlayersFor(int added);
    // The amateur draft: mode 0 generates a class, mode 1 imports the draft file at `path` (a file
    // that does not open changes nothing; a refused one shows Import Draft's message and leaves the
    // league in stage 9). Stage 6, the class appended to the players with code 49, rated and scouted,
    // then the draft room; a completed draft runs the completion steps.
    void RunAmateurDraft(int mode, const std::filesystem::path& path);
    // Reopens the draft room where an interrupted draft stopped; completes the draft when the room
    // reports it complete.
    void ResumeAmateurDraft();
    // Builds the draft room on the open league, runs it and takes back the roster sort column; true
    // when the room reports the draft complete.
    bool RunDraftRoom();
    // After the last selection: stage 7, undrafted prospects become free agents, the veterans
    // develop, every pick returns to its own team, the computer GMs' trades, re-signings and offer,
    // the stadium votes and the task list.
    void CompleteAmateurDraft();
    // Draft > Draft Players: drops the waiting message and drafts a generated class.
    void OnDraftDraftPlayers();
    // Draft > Import Draft: the open-file dialog for a .gaf file; a file that does not open stops
    // silently, one refused shows "Import Draft Error"; otherwise drops the waiting message and
    // drafts the imported class.
    void OnDraftImportDraft();
    // Draft > Resume Draft.
    void OnDraftResumeDraft();
    // Progress > Begin Training Camp: stage 0; expired contracts close and players without contract
    // years leave their teams (uniform 0); computer trades, the offer to the human, a suspension; a
    // signing round of 1; every computer team (the human's with the scouts managing) reworks its
    // roster in a random order; the task list.
    void OnProgressBeginTrainingCamp();
};
