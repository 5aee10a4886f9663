// The headless driver: runs the game's own command handlers in a view, answering their dialogs and
// questions by script through the test host, and summarises the league. The command-line tool, the
// end-to-end tests and the benchmarks share it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/TestHost.h"
#include "shell/GridletView.h"

namespace turf::driver {

// A command that could not be carried out: its reason, or what the game showed instead of going on.
struct DriverError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct NewGameOptions {
    std::optional<std::uint32_t> seed;  // nothing: the generator is seeded from the clock, as the game does
    int team = 0;                       // the franchise's index in the team-names table
    std::string gmName;                 // typed into the name field, which takes 30 characters
    int difficulty = 1;                 // 0 "Main Street, USA", 1 "5th Avenue", 2 "Wall Street"
    int expansion = 1;                  // "Allow expansion teams"
};

struct TeamSummary {
    int team = 0;
    std::string label;  // city, blank, nickname
    bool human = false;
    int roster = 0;            // players with the team's code
    int active = 0;            // of them on the active list
    long long capCharges = 0;  // their cap charges, $10,000
    int depthSlots = 0;        // the depth-chart slots the team's defensive front uses
    int depthFilled = 0;       // of them holding an active player of the team
};

struct LeagueSummary {
    bool gameOpen = false;
    int year = 0, stage = 0, week = 0;
    int teams = 0;
    int humanTeam = 0;
    std::string gmName;
    int difficulty = 0, expansion = 0;
    int players = 0, onTeams = 0, freeAgents = 0;
    int scouts = 0, coaches = 0;
    long long salaryCap = 0;  // $10,000, as the cap charges
    std::string saveName;     // the open game's eight digits
    bool inCatalogue = false;
    std::string nextSaveName;
    std::vector<TeamSummary> teamRows;
};

// League averages per team-game over a run of silent games.
struct GameAverages {
    int games = 0;
    int ties = 0;
    double points = 0, plays = 0, completionPct = 0, yardsPerCarry = 0, sacks = 0, interceptions = 0,
           fgPct = 0, penalties = 0, punts = 0, turnovers = 0;
};

// The depth-chart slots a team with this defensive front (0 the 4-3, 1 the 3-4) plays from: every
// offensive slot and the defensive slots of that front.
std::vector<int> DepthSlotsInUse(int front);

// The driver's host: an error box that no command scripted is answered as a user answers it, with
// OK, and kept (and passed to the sink); the command goes on as the game goes on. Any other
// unexpected question, message or dialog still fails the command.
class DriverHost : public ui::TestHost {
public:
    using ErrorSink = std::function<void(const Shown&)>;
    void SetErrorSink(ErrorSink sink) { sink_ = std::move(sink); }
    const std::vector<Shown>& ErrorBoxes() const { return errors_; }

    int MessageBox(std::string_view text, std::string_view caption, unsigned style) override;

private:
    ErrorSink sink_;
    std::vector<Shown> errors_;
};

class Driver {
public:
    // Starts the game on the two folders as the program does (the universe folder is created when
    // new; its lock is held while the driver lives, shared with the process's other views and kept
    // from other programs). Registers the dialog templates. Throws DriverError when the start-up
    // fails (a universe folder that another program holds included). Each error
    // box the game shows, from the start-up on, is passed to the sink when one is given.
    Driver(const std::filesystem::path& install, const std::filesystem::path& universe,
           DriverHost::ErrorSink errorSink = {});
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // Game > New Game with the Begin New Game dialog answered; an open game is given up (the
    // question is answered Yes).
    void NewGame(const NewGameOptions& options);
    // Game > Save As with this description (nothing: the one the dialog proposes). Returns the save's
    // eight digits.
    std::string SaveAs(const std::optional<std::string>& description = std::nullopt);
    // Game > Save; when the game has no catalogue entry yet, Save As runs with the description.
    std::string Save(const std::optional<std::string>& description = std::nullopt);
    // Game > Load of the save with this number (an open game is given up).
    void Load(int saveNumber);

    LeagueSummary Summary() const;

    // Game > Options with the game-log and box-score choices set (0 none, 1 the human's games, 2 all
    // games) and the others left as they are.
    void SetRecordOptions(int gameLogs, int boxScores);

    // Season > Simulate Games with the week board answered: Simulate Entire Week `weeks` times
    // (paging on to the new week between them), or Simulate Entire Year. The board is closed with
    // Exit after each press, as a GM does.
    void SimulateWeeks(int weeks);
    void SimulateSeason();
    // Progress > End Season: the question answered Yes, the referee's evaluation answered with
    // Continue (or Retire, confirmed), and the auto-save's Save As, when the game has no catalogue
    // entry, given the proposed description.
    void EndSeason(bool retire);
    // Progress > Begin Free Agency Period (its question answered Yes) in stage 4, and Progress > Begin
    // Amateur Draft Period in stage 5.
    void BeginFreeAgency();
    void BeginAmateurDraftPeriod();
    // The amateur draft from stage 9 (from stage 5 Begin Amateur Draft Period runs first): Draft
    // Players, or Import Draft of `importFile`; the room's clock is run to the end on the host's
    // manual clock with the scout making the human's selections. Resume Draft likewise in stage 6.
    // Progress > Begin Training Camp in stage 7.
    void Draft(const std::optional<std::filesystem::path>& importFile = std::nullopt);
    void ResumeDraft();
    void BeginTrainingCamp();
    // From a completed season (stage 3) to the next season's exhibition weeks: End Season, free
    // agency, the draft period, the draft and training camp, calling `afterPhase` with each phase's
    // command name after it. A year in which expansion teams join stops with a DriverError.
    using PhaseHook = std::function<void(const std::string& phase)>;
    void NextSeason(const PhaseHook& afterPhase = {});
    // `count` times: the whole season simulated, then NextSeason.
    void Seasons(int count, const PhaseHook& afterPhase = {});

    // EMail > Receive Message until no message waits. A computer GM's trade offer is answered by
    // `answer`: none leaves the viewer with Exit (the offer is lost); otherwise "View Trade" opens
    // the trade dialog, Offer Trade carries the unchanged offer and "Trade Accepted" is answered Yes
    // (accept) or No (decline). Returns one line per message read ("FROM - SUBJECT") and one per
    // answered offer.
    enum class MailAnswer { kNone, kAccept, kDecline };
    std::vector<std::string> ReadMail(MailAnswer answer);

    // The league's invariants: the rules Load checks a save by (CheckLeagueArrays: team codes,
    // player ids and uniform numbers, the schedule's mirrored slots, salaries, picks, transactions,
    // the week and the stage, ...), then what the driver knows of the commands it ran (the rollover,
    // the class it drafted, the teams joining). Every violation, one text each.
    std::vector<std::string> CheckLeague() const;
    // The open game's season stage; -1 without a game.
    int Stage() const;

    // Plays `count` silent games of the open league in rounds in which every team plays once (a
    // team left over sits the round out). Between rounds every team's depth chart is rebuilt; each
    // game counts down the injuries of both teams as the game-day driver does. With a week the
    // league's week is set to it first (it decides the substitution policy, overtime and whether
    // statistics are booked). With logs every game writes its game log and box score to the
    // universe folder under the next numbers. With a watch interval the games are watched on the
    // scoreboard: its timer is fired tick by tick (the interval is what the board is given, not
    // waited for), and a finished board that does not close by itself is closed as the user would.
    struct Watch {
        int intervalMs = 3000;
        int closeWhenDone = 1;
    };
    GameAverages PlayGames(int count, std::optional<int> week, bool logs,
                           std::optional<Watch> watch = std::nullopt);

    CGridletView& View() { return view_; }
    const CGridletView& View() const { return view_; }
    ui::TestHost& Host() { return host_; }
    // The error boxes shown so far, each answered with OK.
    const std::vector<ui::TestHost::Shown>& ErrorBoxes() const { return host_.ErrorBoxes(); }

private:
    // Runs a command with this driver's host installed; the host's complaints and the end of the
    // program become DriverErrors naming the command.
    void Run(const std::string& command, const std::function<void()>& body);
    // Answers the next run of the template during the running command.
    void Expect(int templateId, ui::TestHost::DialogScript script);
    // Free agency in stage 8: Set Protection List answered with Recommend Players, then Begin
    // Expansion Draft (its question answered Yes) with the clock at full speed to the last selection.
    void RunExpansionDraft();
    void RequireGame() const;
    // Answers the next draft room by running its clock to the last selection, the scout picking for
    // the GM (install the host's clock first).
    void ExpectDraftRoomToTheEnd();
    // The invariants that hold right after a rollover (the command before the check was End Season).
    void CheckRollover(std::vector<std::string>& problems) const;
    // The draft's invariants: no prospect outside the draft under way, rookie contracts of the
    // class this driver drafted within the ranges of their round.
    void CheckDraft(std::vector<std::string>& problems) const;

    DriverHost host_;
    std::map<int, ui::TestHost::DialogScript> scripts_;
    CGridletView view_;
    // What the league held before the last command's rollover; empty after any other command.
    struct RolloverMark {
        int year = 0;
        int hallOfFameCount = 0;
    };
    std::optional<RolloverMark> rollover_;
    // The index of the first prospect of the draft this driver began, until the next rollover, New
    // Game or Load; the rookie contracts of that class are checked.
    std::optional<int> draftClassStart_;
};

// The summary as the tool prints it.
std::string FormatSummary(const LeagueSummary& summary);
// The averages as the tool prints them: one "name value" pair a line.
std::string FormatAverages(const GameAverages& averages);

// The tool: global options, then commands run in order (see Usage()). Each error box the game shows
// is answered with OK and written to err. Returns the exit code: 0 when every command was carried out
// and no error box was shown, 1 when one failed (the rest are not run) or an error box was shown, 2
// for a faulty command line.
int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
std::string Usage();

}  // namespace turf::driver
