// The headless driver: scripted New Game, Save As, Save and Load on a view, the league summary and the
// command line of the tool.
#include "tools/driver/Driver.h"

#include <algorithm>
#include <charconv>
#include <iomanip>
#include <ostream>
#include <set>
#include <span>
#include <sstream>
#include <string_view>

#include "engine/PlayGame.h"
#include "info/Oskerby.h"
#include "league/LeagueCheck.h"
#include "platform/Clock.h"
#include "platform/Crt.h"
#include "platform/DurableFiles.h"
#include "platform/FolderLock.h"
#include "platform/Paths.h"
#include "res/DialogTemplates.h"
#include "season/AmateurDraft.h"
#include "season/ExpansionDraft.h"
#include "season/FreeAgency.h"
#include "season/ProtectDraft.h"
#include "season/RollOver.h"
#include "season/Simulate.h"
#include "shell/Catalogue.h"
#include "shell/CommandMap.h"
#include "shell/EMailBox.h"
#include "shell/FileLoad.h"
#include "shell/FileNew.h"
#include "shell/FileSave2.h"
#include "shell/GameOption.h"
#include "team/Trade.h"

namespace turf::driver {
namespace {

namespace fs = std::filesystem;

// The questions the commands ask before they give up an open game; the driver answers Yes.
constexpr std::string_view kEndGameText =
    "Starting a new game will end your current game. Are you sure you want a new beginning?";
// Answered Yes by Load whenever a game is open; the text is handed to the host as it stands,
// wording included.
constexpr std::string_view kLoadQuestionText =
    "Loading an game will end your current game. Are you sure you want to load this game?";

// Answered Yes by EndSeason before the rollover runs.
constexpr std::string_view kEndSeasonText =
    "Ending the season will erase this season's statistics and schedule. Do you wish to continue?";

// Difficulties 0, 1 and 2, checked by NewGame before any dialog is expected.
constexpr int kDifficultyLevels = 3;
// A cap of 515 in game info becomes 5150 cap charges in the summary.
constexpr long long kCapChargesPerCapUnit = 10;  // the cap is in $100,000, cap charges in $10,000

// The script types the given description over the proposed one, or leaves the proposal when none
// is given, then presses OK; it captures the optional by value so it can run after the caller's
// argument is gone.
ui::TestHost::DialogScript SaveAsScript(const std::optional<std::string>& description) {
    return [description](ui::Dialog& d) {
        if (description) d.Item<ui::Edit>(CFileSave2Dlg::kDescriptionId).UserSetText(*description);
        d.Click(ui::IdOk);
    };
}

// No description means keep the proposed one; an empty one is refused before any dialog is
// expected.
void CheckDescription(const std::optional<std::string>& description) {
    if (description && description->empty()) throw DriverError("the description is empty");
}

std::string TeamLabel(const CGridletView& v, int team) {
    // An index outside the name arrays gives an empty label instead of reading past them.
    if (team < 0 || team >= kMaxTeamNames) return {};
    const auto t = static_cast<std::size_t>(team);
    return v.m_cities[t] + " " + v.m_nicknames[t];
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Depth charts.

std::vector<int> DepthSlotsInUse(int front) {
    // All offense slots, then three strings for each defensive group the front uses; front 1 takes
    // the 3-4 groups and any other value the 4-3 ones.
    constexpr int kStrings = 3;  // first, second and third string of a position
    constexpr int kBothFronts[] = {dc::kLDE, dc::kRDE, dc::kLLB, dc::kRLB,
                                   dc::kLCB, dc::kRCB, dc::kSS,  dc::kFS};
    constexpr int kFourThree[] = {dc::kLDT, dc::kRDT, dc::kMLB};
    constexpr int kThreeFour[] = {dc::kNT, dc::kLILB, dc::kRILB};
    std::vector<int> slots;
    for (int s = 0; s < dc::kOffenseSlots; ++s) slots.push_back(s);
    // Each group constant names its first string; the second and third are the next two slot
    // numbers.
    auto add = [&slots](std::span<const int> groups) {
        for (int first : groups)
            for (int k = 0; k < kStrings; ++k) slots.push_back(first + k);
    };
    add(kBothFronts);
    add(front == 1 ? std::span<const int>(kThreeFour) : std::span<const int>(kFourThree));
    // Sorted, so the list runs in slot order whatever order the groups were added in.
    std::sort(slots.begin(), slots.end());
    return slots;
}

// ---------------------------------------------------------------------------------------------------
// The driver.

int DriverHost::MessageBox(std::string_view text, std::string_view caption, unsigned style) {
    // The host answers each box it was told to expect; an unexpected error box with only OK is
    // accepted here, recorded and answered OK, while any other unexpected box is rethrown and ends
    // the command.
    try {
        return TestHost::MessageBox(text, caption, style);
    } catch (const ui::UnexpectedInteraction&) {
        const bool errorBox =
            (style & ui::kMbIconMask) == ui::MbIconError && (style & ui::kMbButtonMask) == ui::MbOk;
        if (!errorBox) throw;
    }
    // The kept error is the last entry of the host's message list, handed to the sink as soon as
    // it is shown.
    errors_.push_back(Messages().back());
    if (sink_) sink_(errors_.back());
    return ui::IdOk;
}

// The sink is set and the dialog templates registered before start-up, so a box or dialog that
// start-up shows already reaches them; start-up runs as the command start for its error messages.
Driver::Driver(const fs::path& install, const fs::path& universe, DriverHost::ErrorSink errorSink) {
    host_.SetErrorSink(std::move(errorSink));
    res::RegisterDialogTemplates();
    Run("start", [&] { view_.StartUp(install, universe); });
}

// Every command runs its body here: the host is installed for the body, unused scripts are dropped
// however it ends, and exceptions become a DriverError naming the command. A ProgramExit names the
// last box only when one was shown during this command, found by comparing with the count taken
// before.
void Driver::Run(const std::string& command, const std::function<void()>& body) {
    ui::ScopedHost scoped(host_);
    // The scripts are the command's own, however it ends.
    sys::ScopeExit resetScripts([this] { scripts_.clear(); });
    const std::size_t shownBefore = host_.Messages().size();
    // The rollover mark is cleared at each command's start; only EndSeason sets it again, so
    // rollover checks apply only until the next command.
    rollover_.reset();
    try {
        body();
    } catch (const DriverError& e) {
        throw DriverError(command + ": " + e.what());
    } catch (const ui::UnexpectedInteraction& e) {
        throw DriverError(command + ": " + e.what());
    } catch (const ui::ProgramExit& e) {
        std::string text = command + ": the game ended with exit code " + std::to_string(e.code);
        if (host_.Messages().size() > shownBefore) {
            const ui::TestHost::Shown& last = host_.Messages().back();
            text += " after \"" + last.text + "\" (" + last.caption + ")";
        }
        throw DriverError(text);
    }
}

// Each script runs once: it is moved out and erased before it runs, so a second opening of the
// same dialog in one command is reported as unexpected unless Expect was called again, and Run
// drops any left unused.
void Driver::Expect(int templateId, ui::TestHost::DialogScript script) {
    scripts_[templateId] = std::move(script);
    host_.OnDialog(templateId, [this, templateId](ui::Dialog& d) {
        auto it = scripts_.find(templateId);
        if (it == scripts_.end())
            throw ui::UnexpectedInteraction("unexpected dialog " + std::to_string(templateId) + " \"" +
                                            d.Caption() + "\"");
        ui::TestHost::DialogScript script = std::move(it->second);
        scripts_.erase(it);
        script(d);
    });
}

void Driver::RequireGame() const {
    if (view_.m_gameActive != 1) throw DriverError("no game is open");
}

// The options are checked before any dialog is expected. The script picks the franchise by its
// item data, the franchise index, not its place in the list; a franchise not offered is noted and
// the dialog escaped so the game's command ends on a cancel, and the error is raised only after
// NewGame returns.
void Driver::NewGame(const NewGameOptions& options) {
    Run("new", [&] {
        if (options.gmName.empty()) throw DriverError("the GM's name is empty");
        if (options.difficulty < 0 || options.difficulty >= kDifficultyLevels)
            throw DriverError("the difficulty must be 0, 1 or 2");
        if (options.expansion != 0 && options.expansion != 1) throw DriverError("expansion must be 0 or 1");

        std::string problem;
        bool opened = false;
        Expect(CFileNewDlg::IDD, [&](ui::Dialog& d) {
            opened = true;
            auto& teams = d.Item<ui::ComboBox>(CFileNewDlg::kTeamId);
            int item = -1;
            // If several items carry the index, the last one wins.
            for (int i = 0; i < teams.GetCount(); ++i)
                if (teams.GetItemData(i) == options.team) item = i;
            if (item < 0) {
                problem = "franchise " + std::to_string(options.team) + " is not offered (0 to " +
                          std::to_string(teams.GetCount() - 1) + ")";
                d.PressEscape();
                return;
            }
            teams.UserSelect(item);
            d.Item<ui::Edit>(CFileNewDlg::kNameId).UserSetText(options.gmName);
            d.Click(CFileNewDlg::kDifficultyFirstId + options.difficulty);
            // The expansion box is clicked only when its state differs, since a click toggles it.
            if (d.IsDlgButtonChecked(CFileNewDlg::kExpansionId) != options.expansion)
                d.Click(CFileNewDlg::kExpansionId);
            d.Click(ui::IdOk);
        });
        // Only an open game makes New Game ask before ending it, so the answer is registered only
        // then.
        if (view_.m_gameActive == 1) host_.OnMessage(std::string(kEndGameText), ui::IdYes);
        // A new league has no class drafted by this driver, so CheckDraft must not look for one.
        draftClassStart_.reset();
        // Seeding before NewGame makes the league it builds repeatable for a given seed.
        if (options.seed) sys::Srand(*options.seed);
        view_.NewGame();
        // The noted problem is raised first, since an escaped dialog would otherwise surface only
        // as the vaguer messages below.
        if (!problem.empty()) throw DriverError(problem);
        if (!opened) throw DriverError("the Begin New Game dialog did not open");
        // A game open before would still be active after a cancel, so the human team is compared
        // too.
        if (view_.m_gameActive != 1 || view_.m_humanTeam != options.team)
            throw DriverError("no new game was started");
    });
}

// The save's name is read back from the view's save path after the game saved itself.
std::string Driver::SaveAs(const std::optional<std::string>& description) {
    std::string name;
    Run("saveas", [&] {
        RequireGame();
        CheckDescription(description);
        Expect(CFileSave2Dlg::IDD, SaveAsScript(description));
        if (!view_.SaveGameAs()) throw DriverError("the game was not saved");
        name = SaveNameOf(view_.m_savePath);
    });
    return name;
}

std::string Driver::Save(const std::optional<std::string>& description) {
    std::string name;
    Run("save", [&] {
        RequireGame();
        CheckDescription(description);
        // Save on a game with no catalogue entry goes through Save As, so only then is its dialog
        // expected.
        if (view_.m_hasSaveEntry != 1) Expect(CFileSave2Dlg::IDD, SaveAsScript(description));
        if (!view_.SaveGame()) throw DriverError("the game was not saved");
        name = SaveNameOf(view_.m_savePath);
    });
    return name;
}

// Each choice selects one of the dialog's radio buttons, numbered upward from a first id, so it
// must lie in 0 to kMaxChoice.
void Driver::SetRecordOptions(int gameLogs, int boxScores) {
    Run("options", [&] {
        for (int choice : {gameLogs, boxScores})
            if (choice < 0 || choice > CGameOptionDlg::kMaxChoice)
                throw DriverError("an option must be 0, 1 or 2");
        bool opened = false;
        Expect(CGameOptionDlg::IDD, [&](ui::Dialog& d) {
            opened = true;
            d.Click(CGameOptionDlg::kGameLogsFirstId + gameLogs);
            d.Click(CGameOptionDlg::kBoxScoresFirstId + boxScores);
            d.Click(ui::IdOk);
        });
        view_.OnGameOptions();
        if (!opened) throw DriverError("the Game Options dialog did not open");
        // The view's own fields confirm the dialog's answers were applied.
        if (view_.m_optGameLogs != gameLogs || view_.m_optBoxScores != boxScores)
            throw DriverError("the options were not taken");
    });
}

void Driver::Load(int saveNumber) {
    Run("load", [&] {
        // Save numbers run from 0 to kSaveNumberLimit inclusive.
        if (saveNumber < 0 || saveNumber > kSaveNumberLimit)
            throw DriverError("there is no save number " + std::to_string(saveNumber));
        const std::string name = SaveNumberName(saveNumber);
        std::string problem;
        Expect(CFileLoadDlg::IDD, [&](ui::Dialog& d) {
            auto& list = d.Item<ui::ListView>(CFileLoadDlg::kListId);
            // The catalogue row is found by its saved-game name; a missing one is noted and the
            // dialog escaped, and the error is raised after LoadGame returns.
            for (int row = 0; row < list.GetItemCount(); ++row) {
                if (SavedGameName(list, row) != name) continue;
                list.UserClick(row);
                d.Click(ui::IdOk);
                return;
            }
            problem = "save " + name + " is not in the catalogue";
            d.PressEscape();
        });
        if (view_.m_gameActive == 1) host_.OnMessage(std::string(kLoadQuestionText), ui::IdYes);
        draftClassStart_.reset();
        view_.LoadGame();
        if (!problem.empty()) throw DriverError(problem);
        // The loaded save's name must match, so a cancelled load that left another game open is
        // still caught.
        if (view_.m_gameActive != 1 || SaveNameOf(view_.m_savePath) != name)
            throw DriverError("save " + name + " was not loaded");
    });
}

// ---------------------------------------------------------------------------------------------------
// Free agency and the amateur draft period.

void Driver::BeginFreeAgency() {
    // In an expansion off-season the command runs the protection list and the expansion draft
    // instead, which end in free agency themselves.
    Run("freeagency", [&] {
        RequireGame();
        if ((*view_.m_pGameInfo)[gi::kStage] == kStageOffSeasonExpansion) {
            RunExpansionDraft();
            return;
        }
        if ((*view_.m_pGameInfo)[gi::kStage] != kStageOffSeason)
            throw DriverError("free agency begins in the off-season after End Season (stage 4 or 8)");
        host_.OnMessage(std::string(kFreeAgencyQuestion), ui::IdYes);
        view_.OnProgressBeginFreeAgency();
    });
}

// Runs inside the freeagency command, so its scripts are dropped with that command's; the
// protection list takes the recommended players and closes before the expansion draft is begun.
void Driver::RunExpansionDraft() {
    // Set Protection List: Recommend Players, then Exit.
    Expect(CProtectDraftDlg::IDD, [](ui::Dialog& d) {
        d.Click(CProtectDraftDlg::kRecommendId);
        d.Click(ui::IdOk);
    });
    view_.OnProgressSetProtectionList();
    // Begin Expansion Draft: the clock at full speed until the last selection, then Exit.
    host_.OnMessage(std::string(kExpansionQuestion), ui::IdYes);
    Expect(CExpansionDraftDlg::IDD, [this](ui::Dialog& dialog) {
        auto& d = dynamic_cast<CExpansionDraftDlg&>(dialog);
        d.Item<ui::Slider>(CExpansionDraftDlg::kSpeedId).UserSetPos(10);
        d.Click(CExpansionDraftDlg::kBeginId);
        // The timers run for up to a million ticks, stopping as soon as the draft reports
        // complete; the state is checked again because the limit may run out first.
        host_.RunTimers(d, 1000000, [&d] { return d.m_draftState == CExpansionDraftDlg::kComplete; });
        if (d.m_draftState != CExpansionDraftDlg::kComplete)
            throw DriverError("the expansion draft did not finish");
        d.Click(ui::IdOk);
    });
    view_.OnProgressBeginExpansionDraft();
    // A finished expansion draft must leave the league in free agency, the stage BeginFreeAgency
    // otherwise reaches.
    if ((*view_.m_pGameInfo)[gi::kStage] != kStageFreeAgency)
        throw DriverError("the expansion draft did not open free agency");
}

void Driver::BeginAmateurDraftPeriod() {
    Run("draftperiod", [&] {
        RequireGame();
        if ((*view_.m_pGameInfo)[gi::kStage] != kStageFreeAgency)
            throw DriverError("the amateur draft period begins during free agency (stage 5)");
        view_.OnProgressBeginAmateurDraft();
    });
}

// At most three messages are read per command. An offer is opened only when an answer was asked
// for; otherwise the mail closes with OK and the offer stays. Each message adds its sender and
// subject, and each trade answered adds its outcome.
std::vector<std::string> Driver::ReadMail(MailAnswer answer) {
    std::vector<std::string> lines;
    Run("mail", [&] {
        RequireGame();
        // Each run reads slot 1; a second message moves up and is read by the next run.
        for (int run = 0; run < 3 && view_.m_eMailWaiting == 1; ++run) {
            // Only a message with an action whose offer the view can still open counts as an
            // offer.
            const bool offer = view_.m_eMail.hasAction == 1 && view_.PendingOfferIsOpenable();
            const bool open = offer && answer != MailAnswer::kNone;
            lines.push_back(view_.m_eMail.from + " - " + view_.m_eMail.subject);
            Expect(CEMailBoxDlg::IDD,
                   [open](ui::Dialog& d) { d.Click(open ? CEMailBoxDlg::kActionId : ui::IdOk); });
            if (open) {
                Expect(CTradeDlg::IDD, [&](ui::Dialog& d) {
                    // The Offer Trade button is clicked only when enabled, after the Trade
                    // Accepted question is set to be answered Yes to accept or No to decline.
                    if (d.Item(CTradeDlg::kOfferTradeId).IsEnabled()) {
                        host_.OnMessage(std::string(kTradeAcceptedQuestion),
                                        answer == MailAnswer::kAccept ? ui::IdYes : ui::IdNo);
                        d.Click(CTradeDlg::kOfferTradeId);
                        lines.push_back(answer == MailAnswer::kAccept ? "trade accepted" : "trade declined");
                    }
                    d.Click(ui::IdOk);
                });
            }
            view_.OnEMailReceiveMessage();
        }
    });
    return lines;
}

// ---------------------------------------------------------------------------------------------------
// The amateur draft, training camp and whole off-seasons.

void Driver::ExpectDraftRoomToTheEnd() {
    // Registered once: the next draft room that opens is run on its clock to the end through
    // FinishDraftOnClock.
    host_.OnDialogOnce(CAmateurDraftDlg::IDD, [this](ui::Dialog& d) {
        FinishDraftOnClock(dynamic_cast<CAmateurDraftDlg&>(d), host_);
    });
}

// From free agency the draft period is begun first as its own command, so Draft works from stage 5
// or stage 9.
void Driver::Draft(const std::optional<fs::path>& importFile) {
    if (Stage() == kStageFreeAgency) BeginAmateurDraftPeriod();
    Run("draft", [&] {
        RequireGame();
        if (Stage() != kStageDraftMayBegin)
            throw DriverError(
                "the draft begins in the amateur draft period (stage 9) or from free agency (stage 5)");
        // The draft runs on the host's clock for the scope of this command.
        sys::ScopedClock clock(host_.Clock());
        ExpectDraftRoomToTheEnd();
        // Players added from here on, at indexes at or above this count, are the class CheckDraft
        // checks.
        draftClassStart_ = view_.m_playerCount;
        if (importFile) {
            host_.OnOpenFile(*importFile);
            view_.OnDraftImportDraft();
            // An import that leaves the stage unchanged was not taken.
            if (Stage() == kStageDraftMayBegin)
                throw DriverError("the draft file " + importFile->string() + " was not taken");
        } else {
            view_.OnDraftDraftPlayers();
        }
        if (Stage() != kStageDraftComplete) throw DriverError("the draft did not complete");
    });
}

void Driver::ResumeDraft() {
    Run("resume", [&] {
        RequireGame();
        if (Stage() != kStageDraftUnderWay) throw DriverError("no draft is under way (stage 6)");
        sys::ScopedClock clock(host_.Clock());
        ExpectDraftRoomToTheEnd();
        view_.OnDraftResumeDraft();
        if (Stage() != kStageDraftComplete) throw DriverError("the draft did not complete");
    });
}

void Driver::BeginTrainingCamp() {
    Run("camp", [&] {
        RequireGame();
        if (Stage() != kStageDraftComplete)
            throw DriverError("training camp begins after the draft (stage 7)");
        view_.OnProgressBeginTrainingCamp();
    });
}

// The hook runs after each phase and may throw to stop the off-season where it is. After End
// Season only an off-season stage may follow, so a closed league or a retired GM ends nextseason
// with an error; the phases then move 3, 4 or 8, 5, 9, 7, 0.
void Driver::NextSeason(const PhaseHook& afterPhase) {
    auto after = [&afterPhase](const std::string& phase) {
        if (afterPhase) afterPhase(phase);
    };
    if (Stage() != kStageSeasonComplete)
        throw DriverError("nextseason: the season is not complete (stage 3)");
    EndSeason(false);
    after("endseason");
    if (Stage() != kStageOffSeason && Stage() != kStageOffSeasonExpansion)
        throw DriverError("nextseason: the rollover left stage " + std::to_string(Stage()) +
                          ", not the off-season");
    // In an expansion year this runs the expansion draft, which also ends in free agency.
    BeginFreeAgency();
    after("freeagency");
    BeginAmateurDraftPeriod();
    after("draftperiod");
    Draft();
    after("draft");
    BeginTrainingCamp();
    after("camp");
}

// Zero seasons does nothing; each season is simulated whole, then rolled into the next through
// NextSeason.
void Driver::Seasons(int count, const PhaseHook& afterPhase) {
    if (count < 0) throw DriverError("seasons: the number of seasons must not be negative");
    for (int n = 0; n < count; ++n) {
        SimulateSeason();
        if (afterPhase) afterPhase("simulate");
        NextSeason(afterPhase);
    }
}

namespace {

// The rookie contract of a selection: contract years, first-year salary and whole bonus by round
// (1..7) and, in round 1, the pick, with m the league minimum salary.
struct RookieRange {
    int fewestYears, mostYears;
    int lowestSalary, highestSalary;
    int lowestBonus, highestBonus;
};

// Round 1 uses a salary factor k of 9 for picks 1 to 3, 7 to 9, 5 to 20, else 4. With 30 teams,
// pick 5 and m 16: k is 7, u is 25 * 0.5 truncated to 12 plus 9, so 21; salary runs 111 to 123,
// bonus 320 to 352.
RookieRange RookieRangeOf(int round, int pick, int m, int teams) {
    switch (round) {
        case 1: {
            const int k = pick <= 3 ? 9 : pick <= 9 ? 7 : pick <= 20 ? 5 : 4;
            const int u = static_cast<int>((teams - pick) * 0.5) + 9;
            return {3, 6, k * m - 1, k * m + 11, (u - 1) * m, (u + 1) * m};
        }
        case 2:
            return {3, 5, 3 * m - 5, 3 * m + 5, 3 * m - teams, 4 * m - 1};  // the pick is not kept
        case 3:
            return {3, 5, 2 * m + 5, 2 * m + 15, static_cast<int>(0.9 * m), static_cast<int>(1.5 * m)};
        case 4:
            return {3, 5, 2 * m - 5, 2 * m + 5, m / 2, m};
        case 5:
            return {2, 4, m + 6, m + 9, m / 3, m / 2};
        case 6:
            return {2, 4, m + 3, m + 6, 0, 0};
        // Round 7 and any other value not listed fall here.
        default:
            return {2, 3, m, m + 3, 0, 0};
    }
}

// The names (last, first) of the players released this year, as the transaction log keeps them. A
// drafted rookie released in the roster work at the draft's end and signed again by another team
// holds a free agent's contract, no rookie contract.
std::set<std::pair<int, int>> ReleasedNames(const CGameInfo& info) {
    // Every transaction row is scanned; a player matching any released (last, first) pair is
    // skipped, including one who only shares the name.
    std::set<std::pair<int, int>> names;
    for (int i = 0; i < gi::kTransactionCount; ++i) {
        const int at = gi::kTransactions + gi::kTransactionInts * i;
        if (info[at + tr::kType] == kTransReleased)
            names.emplace(info[at + tr::kLastName], info[at + tr::kFirstName]);
    }
    return names;
}

}  // namespace

// Only this driver's drafted class is checked, and only while the draft is under way or complete:
// each drafted player with a contract must fit his round's range, carry a cap charge of one year's
// bonus plus salary, and raise his salary by the fixed factors. At most 20 problems are kept.
void Driver::CheckDraft(std::vector<std::string>& problems) const {
    const CGridletView& v = view_;
    auto fail = [&](const std::string& text) {
        if (problems.size() < 20) problems.push_back(text);
    };
    const CGameInfo& info = *v.m_pGameInfo;
    const int stage = info[gi::kStage];
    const int m = info[gi::kMinSalary];
    // Year y + 1 pays the first-year salary times factor y, truncated: a salary of 100 runs 100,
    // 108, 117, 128, 141, 156, enough factors for the six years round 1 allows.
    constexpr double kLaterYears[] = {1.08, 1.17, 1.28, 1.41, 1.56};
    const std::set<std::pair<int, int>> released = ReleasedNames(info);
    for (int i = 0; i < v.m_playerCount; ++i) {
        const PlayerRecord& p = v.m_pPlayers[i];
        const std::string who = "player " + std::to_string(i);
        // The selections of the class this driver drafted, until training camp's roster work may
        // release them and sign them again on other terms.
        const int code = p[pl::kDraftCode];
        if ((stage != kStageDraftUnderWay && stage != kStageDraftComplete) || !draftClassStart_ ||
            i < *draftClassStart_ || code == 0 || p[pl::kContractYears] == 0)
            continue;
        if (released.count({p[pl::kLastName], p[pl::kFirstName]}) != 0) continue;
        // Codes above 100 are first-round picks with the pick added to 100: 105 is round 1, pick
        // 5; 3 is round 3 with no pick.
        const int round = code > 100 ? 1 : code, pick = code > 100 ? code - 100 : 0;
        if (round < 1 || round > gi::kDraftRounds || (round == 1 && pick > v.m_teamCount)) {
            fail(who + " with draft code " + std::to_string(code));
            continue;
        }
        const RookieRange r = RookieRangeOf(round, pick, m, v.m_teamCount);
        const int years = p[pl::kContractYears], salary = p[pl::kSalary];
        // The stored bonus is per contract year, so times the years it is the whole bonus the
        // ranges give. The lower limit allows one unit per year of truncation: a whole 320 over 3
        // years stored as 106 gives 318, above 320 - 3 = 317.
        const long long bonus = static_cast<long long>(p[pl::kBonus]) * years;
        // A traded rookie's bonus stays behind with his old team as dead money.
        const bool bonusFits =
            bonus == 0 || (bonus <= r.highestBonus && bonus > static_cast<long long>(r.lowestBonus) - years);
        bool fits = years >= r.fewestYears && years <= r.mostYears && salary >= r.lowestSalary &&
                    salary <= r.highestSalary && bonusFits && p[pl::kCapCharge] == p[pl::kBonus] + salary;
        // Stops at the first later year that does not match.
        for (int y = 1; y < years && fits; ++y)
            fits = p[pl::kSalary + y] == static_cast<int>(salary * kLaterYears[y - 1]);
        if (!fits)
            fail(who + "'s rookie contract of round " + std::to_string(round) + ": " + std::to_string(years) +
                 " years, salary " + std::to_string(salary) + ", bonus " + std::to_string(bonus));
    }
}

namespace {

// The expansion draft's marks (exposures belong to the league's own rules): the teams joining this season
// are the last indexes and own their picks until free agency; right after a rollover every team has
// a schedule key of its own.
std::vector<std::string> CheckExpansion(const CGridletView& v, bool afterRollover) {
    // The problem list is capped at 20 here as in the other checks.
    std::vector<std::string> problems;
    auto fail = [&](const std::string& text) {
        if (problems.size() < 20) problems.push_back(text);
    };
    const CGameInfo& info = *v.m_pGameInfo;
    const int stage = info[gi::kStage], year = info[gi::kYear];
    const int teams = std::clamp(v.m_teamCount, 0, kMaxTeams);
    if (stage == kStageOffSeasonExpansion) {
        // Existing teams are the leading run whose entry year is before this year; every team
        // after them must enter this year.
        int existing = 0;
        while (existing < teams && v.m_entryYear[static_cast<std::size_t>(existing)] < year) ++existing;
        for (int t = existing; t < teams; ++t) {
            if (v.m_entryYear[static_cast<std::size_t>(t)] != year)
                fail("team " + std::to_string(t) + " of entry year " +
                     std::to_string(v.m_entryYear[static_cast<std::size_t>(t)]) +
                     " among the teams joining in " + std::to_string(year));
            // The pick-owner table has one row per round and a column per team; each joining team
            // must own its own pick in every round.
            for (int r = 0; r < gi::kDraftRounds; ++r)
                if (info[gi::kPickOwner + gi::kPickColumns * r + t] != t)
                    fail("joining team " + std::to_string(t) + " does not own its pick of round " +
                         std::to_string(r + 1));
        }
        // Stage 8 is the expansion off-season, so it needs at least one joining team.
        if (existing == teams) fail("stage 8 without a joining team");
    }
    if (afterRollover && (stage == kStageOffSeason || stage == kStageOffSeasonExpansion)) {
        std::set<int> keys;
        // A key already in the set makes insert report false, naming the second team that shares
        // it.
        for (int t = 0; t < teams; ++t)
            if (!keys.insert(rollover::ScheduleKey(v.m_standings[static_cast<std::size_t>(t)], year)).second)
                fail("team " + std::to_string(t) + " shares its schedule key");
    }
    return problems;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// The season.

void Driver::SimulateWeeks(int weeks) {
    Run("simulate", [&] {
        RequireGame();
        if (weeks < 0) throw DriverError("the number of weeks must not be negative");
        for (int n = 0; n < weeks; ++n) {
            // Week 26 is the last, so a week past it has no games left.
            if ((*view_.m_pGameInfo)[gi::kWeek] > 26) throw DriverError("the season's games are all played");
            // Each week opens the simulate dialog once, pressing the week button, then OK.
            Expect(CSimulateDlg::IDD, [](ui::Dialog& d) {
                d.Click(CSimulateDlg::kSimulateWeekId);
                d.Click(ui::IdOk);
            });
            view_.OnSeasonSimulateGames();
        }
    });
}

void Driver::SimulateSeason() {
    Run("simulate", [&] {
        RequireGame();
        Expect(CSimulateDlg::IDD, [](ui::Dialog& d) {
            // When Simulate Entire Year is disabled the dialog is closed with OK alone.
            if (d.Item(CSimulateDlg::kSimulateYearId).IsEnabled()) d.Click(CSimulateDlg::kSimulateYearId);
            d.Click(ui::IdOk);
        });
        view_.OnSeasonSimulateGames();
    });
}

int Driver::Stage() const {
    // -1 when no game is open, which LegalStageMove accepts as any start.
    return view_.m_gameActive == 1 && view_.m_pGameInfo ? (*view_.m_pGameInfo)[gi::kStage] : -1;
}

namespace {

// The season's stages in the order the commands move through them: each stage with the stages a
// single command may lead to from it (staying put is always legal). New Game and Load may start
// anywhere.
struct StageMoves {
    int from;
    std::vector<int> to;
};
const StageMoves kStageMoves[] = {
    {0, {1, 2, 3}},       // the week board: exhibition, regular season, past the deadline, complete
    {1, {2, 3}},          //
    {2, {3}},             //
    {3, {4, 8, 10, 11}},  // End Season: off-season, expansion, the league closed, the GM retired
    {4, {5, 11}},         // Begin Free Agency
    {8, {4, 5, 11}},      // the expansion draft
    {5, {9, 7}},          // Begin Amateur Draft Period; the driver's draft from free agency
    {9, {6, 7}},          // the draft under way or complete
    {6, {7}},             // Resume Draft
    {7, {0}},             // Begin Training Camp
    // nextseason and seasons move through a whole off-season (see RunCommandLine)
};

// A stage kept, or a start with no game, is always legal; a stage missing from the table has no
// legal move. From 5, stage 9 or 7 passes and 6 fails.
bool LegalStageMove(int from, int to) {
    if (from == to || from < 0) return true;
    for (const StageMoves& m : kStageMoves)
        if (m.from == from) return std::find(m.to.begin(), m.to.end(), to) != m.to.end();
    return false;
}

}  // namespace

// The command must be enabled first. The year and hall-of-fame count before it are kept for
// CheckRollover, and become the mark only once the command returned, so a rollover that throws
// leaves no mark.
void Driver::EndSeason(bool retire) {
    Run("endseason", [&] {
        RequireGame();
        CGridletView& v = view_;
        if (!v.IsCommandEnabled(cmd::kEndSeason)) throw DriverError("the season is not complete");
        const RolloverMark before{(*v.m_pGameInfo)[gi::kYear], v.m_hallOfFameCount};
        host_.OnMessage(std::string(kEndSeasonText), ui::IdYes);
        // Continue is the OK button; retiring sets the dialog's retire flag and ends it with OK.
        Expect(COskerbyDlg::IDD, [retire](ui::Dialog& d) {
            if (!retire) {
                d.Click(ui::IdOk);
                return;
            }
            static_cast<COskerbyDlg&>(d).m_retire = 1;
            d.EndDialog(ui::IdOk);
        });
        // With auto-save on and no catalogue entry, the end of season saves through Save As,
        // answered with the proposed description.
        if (v.m_optAutoSave == 1 && v.m_hasSaveEntry != 1)
            Expect(CFileSave2Dlg::IDD, SaveAsScript(std::nullopt));
        // The rollover ends the draft stages, so the drafted class is no longer tracked.
        draftClassStart_.reset();
        v.OnCommand(cmd::kEndSeason);
        rollover_ = before;
    });
}

// Runs only while EndSeason's mark stands. A retired GM must leave the year alone; otherwise the
// year must be one on, the week 1, the stage an off-season or the league closed, every depth chart
// empty, the new schedule unplayed and new hall-of-fame rows inducted four years on.
void Driver::CheckRollover(std::vector<std::string>& problems) const {
    if (!rollover_) return;
    const CGridletView& v = view_;
    auto fail = [&](const std::string& text) {
        if (problems.size() < 20) problems.push_back("after the rollover: " + text);
    };
    const CGameInfo& info = *v.m_pGameInfo;
    const int year = info[gi::kYear], stage = info[gi::kStage];
    if (stage == kStageRetired) {
        if (year != rollover_->year) fail("the GM retired, yet the year is " + std::to_string(year));
        return;
    }
    if (year != rollover_->year + 1)
        fail("year " + std::to_string(year) + " after " + std::to_string(rollover_->year));
    if (info[gi::kWeek] != 1) fail("week " + std::to_string(info[gi::kWeek]));
    if (stage != kStageOffSeason && stage != kStageOffSeasonExpansion && stage != kStageLeagueClosed)
        fail("stage " + std::to_string(stage));
    // All kMaxTeams charts are checked, not only the league's teams.
    for (int t = 0; t < kMaxTeams; ++t) {
        const std::int32_t* chart = v.m_pTeamPrefs->DepthChart(t);
        if (std::any_of(chart, chart + kDepthChartInts, [](int id) { return id != 0; }))
            fail("team slot " + std::to_string(t) + " keeps a depth chart");
    }
    // Every slot of the new schedule names a team of the league and nothing of it is played yet.
    for (int t = 0; t < v.m_teamCount; ++t) {
        for (int s = 0; s < kSeasonSlots; ++s) {
            const std::int32_t* slot = v.m_pSchedule->Slot(t, s);
            // Opponents are team codes 1 to the team count.
            if (slot[ss::kOpponent] < 1 || slot[ss::kOpponent] > v.m_teamCount)
                fail("team " + std::to_string(t) + " slot " + std::to_string(s) + " names no team");
            // Everything from the own score to the slot's end must be zero for an unplayed game.
            if (std::any_of(slot + ss::kOwnScore, slot + kSlotInts, [](int x) { return x != 0; }))
                fail("team " + std::to_string(t) + " slot " + std::to_string(s) + " is not a new game");
        }
        for (int r = 0; r < kPlayoffSlots; ++r) {
            const std::int32_t* slot = v.m_pSchedule->PlayoffSlot(t, r);
            if (std::any_of(slot, slot + kSlotInts, [](int x) { return x != 0; }))
                fail("team " + std::to_string(t) + " keeps a playoff game");
        }
    }
    // Only rows the rollover added are checked; a mark below zero counts from 0.
    for (int i = std::max(rollover_->hallOfFameCount, 0); i < v.m_hallOfFameCount; ++i)
        if (v.m_pHallOfFame[i][hf::kInductionYear] != year + 4)
            fail("hall-of-fame row " + std::to_string(i) + " inducted for " +
                 std::to_string(v.m_pHallOfFame[i][hf::kInductionYear]));
    if (v.m_hallOfFameCount < rollover_->hallOfFameCount) fail("the hall of fame lost rows");
}

std::vector<std::string> Driver::CheckLeague() const {
    std::vector<std::string> problems;
    const CGridletView& v = view_;
    // Nothing is checked without an open game and its arrays. Every source appends only while
    // fewer than 20 problems are held, so the list never passes 20.
    if (v.m_gameActive != 1 || !v.m_pGameInfo || !v.m_pPlayers || !v.m_pSchedule) return problems;
    auto fail = [&](const std::string& text) {
        if (problems.size() < 20) problems.push_back(text);
    };
    // The rules Load checks a save by, then what this driver knows of the commands it ran.
    for (const LeagueProblem& p : CheckLeagueArrays(v)) fail(p.text);
    CheckRollover(problems);
    CheckDraft(problems);
    for (const std::string& p : CheckExpansion(v, rollover_.has_value())) fail(p);
    return problems;
}

// ---------------------------------------------------------------------------------------------------
// Silent games.

GameAverages Driver::PlayGames(int count, std::optional<int> week, bool logs, std::optional<Watch> watch) {
    // Plays games between the league's teams outside the schedule and returns averages per
    // team-game. Teams are paired by a circle, home and visitor swapped on odd rounds, and every
    // depth chart rebuilt after each round.
    GameAverages a;
    Run("games", [&] {
        RequireGame();
        if (count < 0) throw DriverError("the number of games must not be negative");
        CGridletView& v = view_;
        const int teams = std::clamp(v.m_teamCount, 0, kMaxTeams);
        if (teams < 2) throw DriverError("the league has fewer than two teams");
        // A given week is written into game info before the games are set up.
        if (week) {
            if (*week < 1 || *week > 26) throw DriverError("the week must be 1 to 26");
            (*v.m_pGameInfo)[gi::kWeek] = *week;
        }
        GameDayNames names;
        names.Load(v.m_firstNamesDll, v.m_lastNamesDll);
        const TeamNameTable table{v.m_cities.data(), v.m_nicknames.data(), v.m_abbreviations.data(), teams,
                                  v.m_humanTeam};

        // The circle method: slot 0 stays, the others turn one place a round; an odd league adds a
        // bye slot.
        std::vector<int> circle;
        for (int t = 0; t < teams; ++t) circle.push_back(t);
        // With 5 teams the circle is 0 1 2 3 4 -1: round 0 pairs 1-4 and 2-3 with 0 on a bye;
        // after the turn, 0 -1 1 2 3 4 pairs 0-4 and 1-2 with 3 on a bye.
        if (circle.size() % 2) circle.push_back(-1);
        const std::size_t half = circle.size() / 2;

        long long points = 0, plays = 0, att = 0, comp = 0, rushes = 0, rushYds = 0, sacks = 0, ints = 0,
                  fg = 0, fga = 0, penalties = 0, punts = 0, turnovers = 0;
        int played = 0;
        int round = 0;
        while (played < count) {
            for (std::size_t k = 0; k < half && played < count; ++k) {
                int home = circle[k], visitor = circle[circle.size() - 1 - k];
                if (home < 0 || visitor < 0) continue;
                // Odd rounds swap home and visitor.
                if (round % 2) std::swap(home, visitor);
                GameSetup setup = GameDaySetup(v, table, home, visitor, names);
                if (logs) {
                    setup.writeGameLog = 1;
                    setup.writeBoxScore = 1;
                    // Log numbers are taken from the view and advanced, so each game gets its own.
                    setup.gameLogNumber = v.m_nextGameLogNumber++;
                    setup.boxScoreNumber = v.m_nextBoxScoreNumber++;
                    setup.folder = v.m_universeFolder;
                }
                if (watch) {
                    setup.watch = 1;
                    setup.timerInterval = watch->intervalMs;
                    setup.closeWhenDone = watch->closeWhenDone;
                    host_.OnDialogOnce(kScoreboardTemplateId, [](ui::Dialog& d) {
                        // The scoreboard's timer is fired until the board ends or no timer is
                        // left; a board still open is then escaped.
                        while (!d.HasEnded() && d.HasTimer(kScoreboardTimerId))
                            d.FireTimer(kScoreboardTimerId);
                        if (!d.HasEnded()) d.PressEscape();  // the user closes the finished board
                    });
                }
                const GameOutcome o = PlayGame(setup);
                ++played;
                if (o.homeScore == o.visitorScore) ++a.ties;
                points += o.homeScore + o.visitorScore;
                for (int side = 0; side < 2; ++side) {
                    const auto& t = o.teamStats[static_cast<std::size_t>(side)];
                    // Team-stat indexes are 1-based, hence the minus one.
                    auto item = [&](int i) { return t[static_cast<std::size_t>(i - 1)]; };
                    // The plays run, as the box score's Total Plays counts them: rushes, passes
                    // thrown and sacks.
                    plays += item(ts18::kRushes) + item(ts18::kPassAtt) + item(ts18::kSacked);
                    att += item(ts18::kPassAtt);
                    comp += item(ts18::kPassComp);
                    rushes += item(ts18::kRushes);
                    rushYds += item(ts18::kRushYds);
                    sacks += item(ts18::kSacked);
                    ints += item(ts18::kIntsThrown);
                    penalties += item(ts18::kPenalties);
                    turnovers += item(ts18::kFumblesLost) + item(ts18::kIntsThrown);
                    punts += o.punts[static_cast<std::size_t>(side)];
                    fg += o.fieldGoals[static_cast<std::size_t>(side)];
                    fga += o.fieldGoalAttempts[static_cast<std::size_t>(side)];
                }
            }
            // The rotation keeps slot 0 and moves the last entry into slot 1.
            std::rotate(circle.begin() + 1, circle.end() - 1, circle.end());
            ++round;
            // Depth charts are rebuilt for every team after each round, through the view's league
            // logic pointed at its arrays.
            CLeagueLogic& logic = v.m_leagueLogic;
            v.PointLeagueLogic(logic);
            for (int t = 0; t < teams; ++t) logic.BuildDepthChart(t);
        }
        a.games = played;
        // Zero games still divides by 2, leaving every average 0.
        const double teamGames = 2.0 * std::max(played, 1);
        auto ratio = [](long long x, long long y) {
            return y > 0 ? static_cast<double>(x) / static_cast<double>(y) : 0.0;
        };
        a.points = points / teamGames;
        a.plays = plays / teamGames;
        a.completionPct = 100.0 * ratio(comp, att);
        a.yardsPerCarry = ratio(rushYds, rushes);
        a.sacks = sacks / teamGames;
        a.interceptions = ints / teamGames;
        a.fgPct = 100.0 * ratio(fg, fga);
        a.penalties = penalties / teamGames;
        a.punts = punts / teamGames;
        a.turnovers = turnovers / teamGames;
    });
    return a;
}

std::string FormatAverages(const GameAverages& a) {
    std::ostringstream out;
    // Every average is printed fixed with two decimals.
    out << std::fixed << std::setprecision(2);
    out << "games " << a.games << "\n"
        << "ties " << a.ties << "\n"
        << "points " << a.points << "\n"
        << "plays " << a.plays << "\n"
        << "completion_pct " << a.completionPct << "\n"
        << "yards_per_carry " << a.yardsPerCarry << "\n"
        << "sacks " << a.sacks << "\n"
        << "interceptions " << a.interceptions << "\n"
        << "fg_pct " << a.fgPct << "\n"
        << "penalties " << a.penalties << "\n"
        << "punts " << a.punts << "\n"
        << "turnovers " << a.turnovers << "\n";
    return out.str();
}

// ---------------------------------------------------------------------------------------------------
// The summary.

LeagueSummary Driver::Summary() const {
    const CGridletView& v = view_;
    LeagueSummary s;
    // A game counts as open only with its info, players and team preferences, all of which the
    // rows below read.
    s.gameOpen = v.m_gameActive == 1 && v.m_pGameInfo && v.m_pPlayers && v.m_pTeamPrefs;
    if (!s.gameOpen) return s;

    const CGameInfo& info = *v.m_pGameInfo;
    s.year = info[gi::kYear];
    s.stage = info[gi::kStage];
    s.week = info[gi::kWeek];
    s.teams = std::clamp(v.m_teamCount, 0, kMaxTeams);
    s.humanTeam = v.m_humanTeam;
    s.gmName = v.m_gmName;
    s.difficulty = info[gi::kDifficulty];
    s.expansion = info[gi::kExpansion];
    s.players = v.m_playerCount;
    s.scouts = v.m_scoutCount;
    s.coaches = v.m_coachCount;
    s.salaryCap = info[gi::kSalaryCap] * kCapChargesPerCapUnit;
    s.saveName = SaveNameOf(v.m_savePath);
    s.inCatalogue = v.m_hasSaveEntry == 1;
    s.nextSaveName = SaveNameOf(v.m_nextSavePath);

    s.teamRows.resize(static_cast<std::size_t>(s.teams));
    std::vector<std::set<int>> activeIds(static_cast<std::size_t>(s.teams));
    for (int i = 0; i < v.m_playerCount; ++i) {
        const PlayerRecord& p = v.m_pPlayers[i];
        const int code = p[pl::kTeam];
        if (code == kTeamCodeFreeAgent) ++s.freeAgents;
        // Codes 1 to kMaxTeams count as on a team; those above the league's team count get no row.
        if (code < 1 || code > kMaxTeams) continue;
        ++s.onTeams;
        if (code > s.teams) continue;
        TeamSummary& row = s.teamRows[static_cast<std::size_t>(code - 1)];
        ++row.roster;
        row.capCharges += p[pl::kCapCharge];
        // Only active players' ids go into the set that fills depth slots.
        if (p[pl::kRosterStatus] == kRosterActive) {
            ++row.active;
            activeIds[static_cast<std::size_t>(code - 1)].insert(p[pl::kId]);
        }
    }
    for (int t = 0; t < s.teams; ++t) {
        TeamSummary& row = s.teamRows[static_cast<std::size_t>(t)];
        row.team = t;
        row.label = TeamLabel(v, t);
        row.human = t == v.m_humanTeam;
        const std::int32_t* chart = v.m_pTeamPrefs->DepthChart(t);
        // The chart's own front entry chooses which defensive slots count.
        const std::vector<int> slots = DepthSlotsInUse(chart[dc::kFront]);
        row.depthSlots = static_cast<int>(slots.size());
        // A slot is filled when it names an active player of that team; a zero id or anyone else
        // leaves it empty.
        for (int slot : slots)
            if (chart[slot] != 0 && activeIds[static_cast<std::size_t>(t)].count(chart[slot]))
                ++row.depthFilled;
    }
    return s;
}

std::string FormatSummary(const LeagueSummary& s) {
    std::ostringstream out;
    if (!s.gameOpen) {
        out << "No game is open.\n";
        return out.str();
    }
    out << "Year " << s.year << ", stage " << s.stage << ", week " << s.week << "; " << s.teams << " teams\n";
    out << "GM \"" << s.gmName << "\" runs team " << s.humanTeam << "; difficulty " << s.difficulty
        << "; expansion " << s.expansion << "\n";
    out << "Players " << s.players << ": " << s.onTeams << " on teams, " << s.freeAgents << " free agents; "
        << s.scouts << " scouts; " << s.coaches << " coaches\n";
    out << "Save " << s.saveName << (s.inCatalogue ? " (in the catalogue)" : " (not in the catalogue)")
        << "; next save " << s.nextSaveName << "\n";
    out << "Salary cap " << s.salaryCap << " ($10,000)\n";
    out << "  team label                               roster active    cap  depth\n";
    for (const TeamSummary& t : s.teamRows) {
        // Fixed widths keep the rows in columns under the header; a star marks the GM's team.
        out << (t.human ? '*' : ' ') << std::setw(5) << t.team << ' ' << std::left << std::setw(36) << t.label
            << std::right << std::setw(7) << t.roster << std::setw(7) << t.active << std::setw(7)
            << t.capCharges << std::setw(4) << t.depthFilled << '/' << t.depthSlots << "\n";
    }
    return out.str();
}

// ---------------------------------------------------------------------------------------------------
// The command line.

namespace {

struct Command {
    std::string name;
    // std::less<> lets options be looked up by string_view without building a string.
    std::map<std::string, std::string, std::less<>> options;
    std::vector<std::string> operands;
};

// A fault of the command line; RunCommandLine answers it with the usage and exit code 2.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A check after a phase of nextseason or seasons found problems; the run stops there.
struct PhaseCheckFailed {
    // Not derived from std::exception, so only the handler around each command in RunCommandLine
    // catches it.
    std::string phase;
    std::vector<std::string> problems;
};

struct CommandRules {
    std::string_view name;
    std::vector<std::string_view> options;
    // The fixed operand count, which OperandsOf raises for simulate weeks.
    std::size_t operands;
    std::vector<std::string_view> flags = {};  // options without a value
};

const std::vector<CommandRules>& Rules() {
    // Each command with the options that take a value, its operand count and its flags.
    static const std::vector<CommandRules> rules = {
        {"new", {"--seed", "--team", "--gm", "--difficulty", "--expansion"}, 0},
        {"saveas", {"--desc"}, 0},
        {"save", {"--desc"}, 0},
        {"load", {}, 1},
        {"summary", {}, 0},
        {"options", {"--logs", "--boxes"}, 0},
        {"games", {"--week", "--watch", "--close"}, 1, {"--logs"}},
        {"simulate", {}, 1},
        {"endseason", {}, 0, {"--retire"}},
        {"freeagency", {}, 0},
        {"draftperiod", {}, 0},
        {"mail", {}, 0, {"--accept", "--decline"}},
        {"draft", {"--import"}, 0},
        {"resume", {}, 0},
        {"camp", {}, 0},
        {"nextseason", {}, 0},
        {"seasons", {}, 1},
    };
    return rules;
}

// The operands a command takes: "simulate weeks" takes the number of weeks after "weeks".
std::size_t OperandsOf(const Command& c, const CommandRules& rules) {
    // simulate weeks 3 takes two operands, weeks and 3; simulate week and simulate season take
    // one.
    if (c.name == "simulate" && !c.operands.empty() && c.operands[0] == "weeks") return 2;
    return rules.operands;
}

const CommandRules* FindRules(std::string_view name) {
    for (const CommandRules& r : Rules())
        if (r.name == name) return &r;
    return nullptr;
}

bool IsOption(std::string_view token) {
    // A bare -- is not an option and is read as an operand or a command.
    return token.size() > 2 && token.substr(0, 2) == "--";
}

// Splits "--name=value"; otherwise the value is the next token.
std::pair<std::string, std::string> TakeOption(const std::vector<std::string>& args, std::size_t& i) {
    // --team=5 splits at the first =; --team 5 takes the next token and moves the index past it.
    const std::string& token = args[i];
    if (const std::size_t eq = token.find('='); eq != std::string::npos)
        return {token.substr(0, eq), token.substr(eq + 1)};
    if (i + 1 >= args.size()) throw UsageError(token + " needs a value");
    return {token, args[++i]};
}

template <class T>
T ParseNumber(std::string_view what, const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    // The whole text must read as a number: 12x, an empty text or a value out of the type's range
    // all fail.
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end)
        throw UsageError(std::string(what) + " must be a whole number, not \"" + text + "\"");
    return value;
}

const std::string* Find(const Command& c, std::string_view option) {
    auto it = c.options.find(option);
    return it == c.options.end() ? nullptr : &it->second;
}

const std::string& Required(const Command& c, std::string_view option) {
    const std::string* value = Find(c, option);
    // A missing required option is a usage fault.
    if (!value) throw UsageError(c.name + " needs " + std::string(option));
    return *value;
}

NewGameOptions ParseNewGame(const Command& c) {
    // Options not given keep NewGameOptions' defaults.
    NewGameOptions o;
    if (const std::string* seed = Find(c, "--seed")) o.seed = ParseNumber<std::uint32_t>("--seed", *seed);
    o.team = ParseNumber<int>("--team", Required(c, "--team"));
    o.gmName = Required(c, "--gm");
    if (const std::string* d = Find(c, "--difficulty")) o.difficulty = ParseNumber<int>("--difficulty", *d);
    if (const std::string* e = Find(c, "--expansion")) o.expansion = ParseNumber<int>("--expansion", *e);
    return o;
}

std::optional<std::string> Description(const Command& c) {
    if (const std::string* d = Find(c, "--desc")) return *d;
    return std::nullopt;
}

struct CommandLine {
    fs::path install;
    fs::path universe;
    bool help = false;
    bool check = false;               // run the league's invariants after every command
    std::optional<std::time_t> date;  // the day the run is dated at; nothing: today
    std::vector<Command> commands;
};

// Program options come first, up to the first token that is not one; every later token must start
// a command, which takes its options, flags and operands until a token that fits none of them
// starts the next. Numbers are checked here so a bad value stops the run before any command runs.
CommandLine Parse(const std::vector<std::string>& args) {
    CommandLine line;
    std::size_t i = 0;
    for (; i < args.size() && IsOption(args[i]); ++i) {
        if (args[i] == "--help") {
            line.help = true;
            continue;
        }
        if (args[i] == "--check") {
            line.check = true;
            continue;
        }
        auto [name, value] = TakeOption(args, i);
        if (name == "--install")
            line.install = value;
        else if (name == "--universe")
            line.universe = value;
        else if (name == "--date") {
            line.date = sys::ParseDate(value);
            if (!line.date) throw UsageError("--date must be a date YYYY-MM-DD, not \"" + value + "\"");
        } else
            throw UsageError("unknown option " + name);
    }
    for (; i < args.size(); ++i) {
        const CommandRules* rules = FindRules(args[i]);
        if (!rules) throw UsageError("unknown command \"" + args[i] + "\"");
        Command c{args[i], {}, {}};
        while (i + 1 < args.size()) {
            const std::string& next = args[i + 1];
            // A flag stands alone and is stored as 1; any other option must be one of the
            // command's and takes a value.
            if (IsOption(next) &&
                std::find(rules->flags.begin(), rules->flags.end(), next) != rules->flags.end()) {
                c.options[args[++i]].assign(1, '1');
            } else if (IsOption(next)) {
                ++i;
                auto [name, value] = TakeOption(args, i);
                if (std::find(rules->options.begin(), rules->options.end(), name) == rules->options.end())
                    throw UsageError(c.name + " takes no option " + name);
                c.options[name] = value;
            } else if (c.operands.size() < OperandsOf(c, *rules)) {
                c.operands.push_back(args[++i]);
            } else {
                break;
            }
        }
        // The message names what the command lacks.
        if (c.operands.size() != OperandsOf(c, *rules))
            throw UsageError(c.name + (c.name == "games"     ? " needs a number of games"
                                       : c.name == "seasons" ? " needs a number of seasons"
                                                             : " needs a save number"));
        if (c.name == "games") ParseNumber<int>("the number of games", c.operands[0]);
        if (c.name == "seasons") ParseNumber<int>("the number of seasons", c.operands[0]);
        if (c.name == "simulate" && c.operands[0] != "week" && c.operands[0] != "season" &&
            c.operands[0] != "weeks")
            throw UsageError("simulate takes week, weeks N or season");
        if (c.name == "simulate" && c.operands[0] == "weeks")
            ParseNumber<int>("the number of weeks", c.operands[1]);
        // These values are parsed only to reject bad ones early; RunCommand parses them again.
        if (const std::string* w = Find(c, "--week")) ParseNumber<int>("--week", *w);
        if (const std::string* w = Find(c, "--watch")) ParseNumber<int>("--watch", *w);
        if (const std::string* w = Find(c, "--close")) ParseNumber<int>("--close", *w);
        if (c.name == "new") ParseNewGame(c);  // checked before anything runs
        if (c.name == "options")
            for (std::string_view option : {"--logs", "--boxes"})
                if (const std::string* value = Find(c, option)) ParseNumber<int>(option, *value);
        if (c.name == "load") ParseNumber<int>("the save number", c.operands[0]);
        line.commands.push_back(std::move(c));
    }
    return line;
}

// Reports the year and stage the rollover left.
void RunEndSeason(Driver& driver, bool retire, std::ostream& out) {
    driver.EndSeason(retire);
    const CGameInfo& info = *driver.View().m_pGameInfo;
    out << "endseason: year " << info[gi::kYear] << ", stage " << info[gi::kStage] << "\n";
}

// Begin Free Agency Period or Begin Amateur Draft Period, and the stage it leaves.
void RunOffSeasonStep(Driver& driver, const std::string& name, std::ostream& out) {
    if (name == "freeagency")
        driver.BeginFreeAgency();
    else
        driver.BeginAmateurDraftPeriod();
    out << name << ": stage " << (*driver.View().m_pGameInfo)[gi::kStage] << "\n";
}

// EMail > Receive Message until nothing waits, a trade offer answered as the flags ask.
void RunMail(Driver& driver, const Command& c, std::ostream& out) {
    // The flags exclude each other; with neither, any offer is left unopened.
    const bool accept = Find(c, "--accept") != nullptr, decline = Find(c, "--decline") != nullptr;
    if (accept && decline) throw DriverError("mail takes --accept or --decline, not both");
    const Driver::MailAnswer answer =
        accept ? Driver::MailAnswer::kAccept
               : (decline ? Driver::MailAnswer::kDecline : Driver::MailAnswer::kNone);
    const std::vector<std::string> lines = driver.ReadMail(answer);
    if (lines.empty()) out << "mail: nothing waits\n";
    for (const std::string& line : lines) out << "mail: " << line << "\n";
}

// The draft (Draft Players or Import Draft), Resume Draft or Begin Training Camp, and the stage and
// rookies they leave.
void RunDraftStep(Driver& driver, const Command& c, std::ostream& out) {
    // The count before the draft gives the number of prospects it added.
    const int before = driver.View().m_playerCount;
    if (c.name == "draft") {
        std::optional<fs::path> file;
        if (const std::string* f = Find(c, "--import")) file = fs::path(*f);
        driver.Draft(file);
    } else if (c.name == "resume") {
        driver.ResumeDraft();
    } else {
        driver.BeginTrainingCamp();
    }
    const CGridletView& v = driver.View();
    out << c.name << ": stage " << (*v.m_pGameInfo)[gi::kStage];
    if (c.name == "draft") out << ", " << v.m_playerCount - before << " prospects";
    out << "\n";
}

// nextseason, or seasons N: each phase reported, and with the checks on checked, as it ends.
void RunSeasons(Driver& driver, const Command& c, std::ostream& out, const Driver::PhaseHook& afterPhase) {
    // Each phase is reported before the check hook runs, so a failed check follows its phase's
    // line.
    auto report = [&](const std::string& phase) {
        const CGameInfo& info = *driver.View().m_pGameInfo;
        out << c.name << ": " << phase << ": year " << info[gi::kYear] << ", stage " << info[gi::kStage]
            << "\n";
        if (afterPhase) afterPhase(phase);
    };
    if (c.name == "nextseason")
        driver.NextSeason(report);
    else
        driver.Seasons(ParseNumber<int>("the number of seasons", c.operands[0]), report);
}

void RunCommand(Driver& driver, const Command& c, std::ostream& out, const Driver::PhaseHook& afterPhase) {
    if (c.name == "new") {
        const NewGameOptions o = ParseNewGame(c);
        driver.NewGame(o);
        const CGridletView& v = driver.View();
        out << "new: team " << v.m_humanTeam << " (" << TeamLabel(v, v.m_humanTeam) << "), GM \""
            << v.m_gmName << "\", save " << SaveNameOf(v.m_savePath) << "\n";
    } else if (c.name == "saveas") {
        out << "saveas: saved as " << driver.SaveAs(Description(c)) << "\n";
    } else if (c.name == "save") {
        out << "save: saved " << driver.Save(Description(c)) << "\n";
    } else if (c.name == "load") {
        const int number = ParseNumber<int>("the save number", c.operands[0]);
        driver.Load(number);
        out << "load: loaded " << SaveNumberName(number) << "\n";
    } else if (c.name == "summary") {
        out << FormatSummary(driver.Summary());
    } else if (c.name == "options") {
        const CGridletView& v = driver.View();
        // Options not given keep the view's current values.
        const std::string* logs = Find(c, "--logs");
        const std::string* boxes = Find(c, "--boxes");
        driver.SetRecordOptions(logs ? ParseNumber<int>("--logs", *logs) : v.m_optGameLogs,
                                boxes ? ParseNumber<int>("--boxes", *boxes) : v.m_optBoxScores);
        // v is a reference, so the printed values are those after the change.
        out << "options: game logs " << v.m_optGameLogs << ", box scores " << v.m_optBoxScores << "\n";
    } else if (c.name == "simulate") {
        // info is a reference read after the simulation, so the week and stage printed are the new
        // ones.
        const CGameInfo& info = *driver.View().m_pGameInfo;
        if (c.operands[0] == "season")
            driver.SimulateSeason();
        else
            driver.SimulateWeeks(
                c.operands[0] == "week" ? 1 : ParseNumber<int>("the number of weeks", c.operands[1]));
        out << "simulate: week " << info[gi::kWeek] << ", stage " << info[gi::kStage] << "\n";
    } else if (c.name == "endseason") {
        RunEndSeason(driver, Find(c, "--retire") != nullptr, out);
    } else if (c.name == "freeagency" || c.name == "draftperiod") {
        RunOffSeasonStep(driver, c.name, out);
    } else if (c.name == "mail") {
        RunMail(driver, c, out);
    } else if (c.name == "draft" || c.name == "resume" || c.name == "camp") {
        RunDraftStep(driver, c, out);
    } else if (c.name == "nextseason" || c.name == "seasons") {
        RunSeasons(driver, c, out, afterPhase);
    } else if (c.name == "games") {
        std::optional<int> week;
        if (const std::string* w = Find(c, "--week")) week = ParseNumber<int>("--week", *w);
        std::optional<Driver::Watch> watch;
        if (const std::string* w = Find(c, "--watch")) {
            // A watched game closes its board when done unless --close says otherwise.
            watch = Driver::Watch{ParseNumber<int>("--watch", *w), 1};
            if (const std::string* close = Find(c, "--close"))
                watch->closeWhenDone = ParseNumber<int>("--close", *close);
        }
        out << FormatAverages(driver.PlayGames(ParseNumber<int>("the number of games", c.operands[0]), week,
                                               Find(c, "--logs") != nullptr, watch));
    }
}

}  // namespace

std::string Usage() {
    return "usage: turf_driver [--install DIR] --universe DIR [--date YYYY-MM-DD] [--check] COMMAND...\n"
           "Runs the game's own commands headless, in order, answering their dialogs.\n"
           "  --install DIR     the install folder with the shipped data (default: as the game finds it)\n"
           "  --universe DIR    the folder of saved games (created when new)\n"
           "  --date YYYY-MM-DD the day the run takes as today (noon, local time): the dates of the GM records\n"
           "                    and of the proposed save descriptions, and the seed of a new game without --seed\n"
           "  --check           checks the league's invariants and the stage's move after every command; a violation ends the run\n"
           "Commands:\n"
           "  new --team K --gm NAME [--seed N] [--difficulty 0|1|2] [--expansion 0|1]\n"
           "                    begins a new game as franchise K (its index in the team names)\n"
           "  saveas [--desc TEXT]  saves under a new number (default: the proposed description)\n"
           "  save [--desc TEXT]    saves over the open game's save (Save As when it has none)\n"
           "  load N            loads the save with number N\n"
           "  summary           prints the league: teams, rosters, cap totals, depth charts\n"
           "  options [--logs 0|1|2] [--boxes 0|1|2]\n"
           "                    Game > Options: game logs and box scores of no games, the GM's team's, or all\n"
           "  simulate week | simulate weeks N | simulate season\n"
           "                    Season > Simulate Games: the week board's Simulate Entire Week (N times),\n"
           "                    or Simulate Entire Year\n"
           "  endseason [--retire]  Progress > End Season: the rollover, the evaluation answered Continue (or Retire)\n"
           "  freeagency | draftperiod  Progress > Begin Free Agency Period (answered Yes) | Begin Amateur Draft Period\n"
           "                    (in an expansion year: Set Protection List by Recommend Players, then the expansion draft)\n"
           "  mail [--accept | --decline]  EMail > Receive Message until none waits, printing sender and subject;\n"
           "                    a trade offer is opened and its \"Trade Accepted\" answered Yes or No (else left)\n"
           "  draft [--import FILE]  Draft > Draft Players (or Import Draft of FILE) from stage 9 (or 5): the clock run\n"
           "                    to the end, the scout making the GM's picks; resume: Draft > Resume Draft (stage 6)\n"
           "  camp              Progress > Begin Training Camp (stage 7)\n"
           "  nextseason        from a completed season: endseason, freeagency, draftperiod, draft and camp\n"
           "  seasons N         N times: simulate season, then nextseason\n"
           "  games N [--week W] [--logs] [--watch MS [--close 0|1]]\n"
           "                    plays N games in rounds and prints the league averages per team-game;\n"
           "                    silent unless watched on the scoreboard at MS a snap (ticks not waited for)\n"
           "Error boxes the game shows are answered with OK and written to stderr; the run then goes on\n"
           "and exits with 1 at its end. A universe folder that another program (the game or a driver)\n"
           "is using is left as it is: the run exits with 1 at once.\n";
}

// Exit codes: 2 for a faulty command line, 1 for a universe in use, a failed command, a failed
// check or any error box shown, 0 otherwise.
int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    CommandLine line;
    try {
        line = Parse(args);
        if (line.help) {
            out << Usage();
            return 0;
        }
        if (line.universe.empty()) throw UsageError("--universe is required");
        if (line.commands.empty()) throw UsageError("no command given");
        // Without --install the folder is found from the environment and the program's own path.
        if (line.install.empty())
            line.install = sys::FindInstallFolder({}, sys::ProcessEnvironment(), sys::ExecutablePath());
    } catch (const UsageError& e) {
        err << "turf_driver: " << e.what() << "\n" << Usage();
        return 2;
    }
    // One program at a time in the universe folder: one that another program holds is left as it is.
    // (A folder not made yet, or one that cannot be locked, is for the game's start-up to report.)
    sys::FolderLock universeLock;
    // The lock lives until RunCommandLine returns, so it spans every command.
    if (universeLock.Acquire(line.universe) == sys::FolderLock::Result::InUse) {
        err << "turf_driver: the universe folder " << line.universe.string()
            << " is in use by another program\n";
        return 1;
    }
    // A run given a date reads the calendar at that day's noon throughout, whenever and wherever it runs.
    std::optional<sys::ScopedCalendar> calendar;
    // The calendar is fixed for the rest of the run, start-up included.
    if (line.date) calendar.emplace(*line.date);
    bool errorShown = false;
    // Error boxes are written out as they come and make the run exit with 1 at its end without
    // stopping it.
    auto showError = [&err, &errorShown](const ui::TestHost::Shown& box) {
        errorShown = true;
        err << "turf_driver: error: \"" << box.text << "\" (" << box.caption << ")\n";
    };
    try {
        Driver driver(line.install, line.universe, showError);
        // With the checks on, the commands that run a whole off-season are checked after each phase.
        int phaseStage = -1;
        // phaseStage follows the stage phase by phase: reset to each command's starting stage,
        // then moved after each phase check. nextseason from stage 3 checks 3 to 4, 4 to 5, 5 to
        // 9, 9 to 7 and 7 to 0, each in the table.
        Driver::PhaseHook checkPhase;
        if (line.check)
            checkPhase = [&](const std::string& phase) {
                std::vector<std::string> problems = driver.CheckLeague();
                const int stage = driver.Stage();
                if (!LegalStageMove(phaseStage, stage))
                    problems.push_back("stage " + std::to_string(phaseStage) + " moved to " +
                                       std::to_string(stage));
                phaseStage = stage;
                // Throwing stops the off-season at the failed phase.
                if (!problems.empty()) throw PhaseCheckFailed{phase, std::move(problems)};
            };
        for (const Command& c : line.commands) {
            const int stageBefore = driver.Stage();
            phaseStage = stageBefore;
            try {
                RunCommand(driver, c, out, checkPhase);
            } catch (const PhaseCheckFailed& f) {
                for (const std::string& p : f.problems)
                    err << "turf_driver: check after " << c.name << " (" << f.phase << "): " << p << "\n";
                return 1;
            }
            if (!line.check) continue;
            if (c.name == "nextseason" || c.name == "seasons") continue;  // checked phase by phase
            std::vector<std::string> problems = driver.CheckLeague();
            const int stageAfter = driver.Stage();
            // New and load may land on any stage, so only the other commands are held to the
            // table.
            if (c.name != "new" && c.name != "load" && !LegalStageMove(stageBefore, stageAfter))
                problems.push_back("stage " + std::to_string(stageBefore) + " moved to " +
                                   std::to_string(stageAfter));
            for (const std::string& p : problems)
                err << "turf_driver: check after " << c.name << ": " << p << "\n";
            // The first command with problems ends the run; later commands do not run.
            if (!problems.empty()) return 1;
        }
    } catch (const DriverError& e) {
        err << "turf_driver: " << e.what() << "\n";
        return 1;
    } catch (const UsageError& e) {
        // A fault of the command line that only shows once the commands run ends the run as one
        // found before they run does.
        err << "turf_driver: " << e.what() << "\n" << Usage();
        return 2;
    }
    return errorShown ? 1 : 0;
}

}  // namespace turf::driver
