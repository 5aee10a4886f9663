// CGridletView: the game-file commands Load, Save, Save As, Delete, Options and Franchise Names.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "league/LeagueCheck.h"
#include "league/SaveFormat.h"
#include "platform/DurableFiles.h"
#include "platform/Files.h"
#include "platform/Host.h"
#include "shell/Catalogue.h"
#include "shell/FileLoad.h"
#include "shell/FileSave.h"
#include "shell/FileSave2.h"
#include "shell/GameOption.h"
#include "shell/GridletView.h"
#include "shell/NicksWith.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kLoadQuestionText =
    "Loading an game will end your current game. Are you sure you want to load this game?";
constexpr std::string_view kLoadQuestionCaption = "Load Game";

constexpr std::string_view kSeasonEndFrom = "Turfwright";
constexpr std::string_view kSeasonEndSubject = "End of Season";
constexpr std::string_view kSeasonEndLines[] = {
    "The season is complete.",
    "",
    "At any time now, you can select the End Season",
    "option on the Franchise menu in order to set up",
    "next season.",
    "",
    "By doing so, you'll erase this season's statistics",
    "and schedule.",
    "",
    "Before you do this, you might be interested in looking",
    "at this season's award winners, through the",
    "Season Awards option on the Records menu.",
};

void RunHook(const std::function<void()>& hook) {
    if (hook) hook();
}

// The save number a base path names, or 0 when its name is not eight digits.
int SaveNumberOf(const fs::path& base) {
    const std::string name = SaveNameOf(base);
    return IsSaveName(name) ? std::stoi(name) : 0;
}

// The number after the counter; FindFreeSaveNumber starts again at 1 above its limit (a counter
// read from a damaged gridlet.ggr may lie anywhere).
int AfterCounter(int counter) {
    return std::clamp(counter, 0, kSaveNumberLimit) + 1;
}

// The view's GM name (set by New Game) from the open game's GM record: its name bytes up to the
// length int 3 gives, which the reader has kept within the record.
void TakeGMName(CGridletView& v) {
    if (!v.m_pGenMgr) return;
    const CGenMgr& gm = *v.m_pGenMgr;
    const auto length = static_cast<std::size_t>(std::clamp<int>(gm.v[gm::kNameLength], 0, kMaxGenMgrName));
    const std::string_view name(gm.name.data(), length);
    v.m_gmName = std::string(name.substr(0, name.find('\0')));
    v.m_gmNameLength = static_cast<int>(v.m_gmName.size());
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Load.

void CGridletView::LoadGame() {
    const fs::path catalogue = m_universeFolder / std::string(kCatalogueFileName);
    std::vector<SavedGameEntry> entries;
    switch (ReadCatalogue(catalogue, entries)) {
        case sys::ReadStatus::Missing:
            ui::MessageBox(kNoSavedGamesText, kNoSavedGamesCaption, ui::MbOk | ui::MbIconWarning);
            return;
        case sys::ReadStatus::Corrupted:
            ui::MessageBox(kCatalogueCorruptedText, kCatalogueCorruptedCaption, ui::MbOk | ui::MbIconError);
            // Ending the program now would lose the open game unsaved: only this command stops.
            if (m_gameActive) return;
            ui::EndProgram(1);
        case sys::ReadStatus::Ok:
            break;
    }

    CFileLoadDlg dialog;
    dialog.m_cataloguePath = catalogue;
    dialog.DoModal();
    if (dialog.m_chosen != 1 || !IsSaveName(dialog.m_saveName)) return;

    if (m_gameActive &&
        ui::MessageBox(kLoadQuestionText, kLoadQuestionCaption, ui::MbYesNo | ui::MbIconWarning) != ui::IdYes)
        return;

    // The save is read and checked whole before it replaces the open game: a save that cannot be
    // read shows the failing file's message and leaves the open game (or none) as it was.
    if (!ReadSaveFiles(m_universeFolder / dialog.m_saveName)) return;
    // Nothing of the game replaced may be read or accepted in the new one.
    ClearMessageSlots();
    // The GM is the loaded game's own, as its GM record names him.
    TakeGMName(*this);

    m_saveCounter = FindFreeSaveNumber(m_universeFolder, AfterCounter(m_saveCounter), kSaveNumberLimit);
    m_nextSavePath = m_universeFolder / SaveNumberName(m_saveCounter);
    WriteGMRecordsFile();

    m_seasonComplete = 0;
    if ((*m_pGameInfo)[gi::kStage] == kStageSeasonComplete) {
        m_seasonComplete = 1;
        if (m_optNoEMail == 0) PostEndOfSeasonMail();
    }

    m_showGameBackground = 1;
    RunHook(m_invalidateViewHook);
    RunHook(m_buildBackgroundHook);
    if (m_taskListHidden == 0) ShowTaskList();
}

void CGridletView::PostEndOfSeasonMail() {
    std::string body;
    for (std::string_view line : kSeasonEndLines) {
        body += line;
        body += "\r\n";
    }
    PostAnnouncement(kSeasonEndFrom, kSeasonEndSubject, body);
}

// ---------------------------------------------------------------------------------------------------
// Save and Save As.

bool CGridletView::SaveCheckPasses() {
    if (CheckLeagueArrays(*this, 1).empty()) return true;
    ui::MessageBox(kSaveRefusedText, kGameSaveErrorCaption, ui::MbOk | ui::MbIconError);
    return false;
}

bool CGridletView::SaveGame() {
    if (!m_gameActive) return true;  // nothing to save
    if (!m_hasSaveEntry) return SaveGameAs();
    if (!SaveCheckPasses()) return false;
    const SaveWrite written = WriteSaveFiles(m_savePath);
    // A file that could not be created has shown its message; the previous save is as it was.
    if (written.mustEnd) ui::EndProgram(1);
    return written.complete;
}

bool CGridletView::SaveGameAs() {
    if (!m_gameActive) return true;
    if (!SaveCheckPasses()) return false;
    const fs::path catalogue = m_universeFolder / std::string(kCatalogueFileName);

    // The next save number, unless a save has taken it meanwhile: a save is never written over
    // another save's files, listed or not (a Save As cut short leaves its files unlisted).
    const int wanted = SaveNumberOf(m_nextSavePath);
    m_nextSavePath =
        m_universeFolder / SaveNumberName(FindFreeSaveNumber(
                               m_universeFolder, wanted > 0 ? wanted : m_saveCounter, kSaveNumberLimit));
    const std::string name = SaveNameOf(m_nextSavePath);
    // Only when no number was free is it another save's: then its files are never removed here.
    const bool numberFree = !SaveFilesExist(m_universeFolder, name);

    // What a failed attempt puts back, however it ends (a failure, the end of the program, or an
    // exception from a host that gives up): the catalogue byte for byte, whatever step of its
    // rewrite failed, so that it never lists a save that does not exist; no file under the new
    // number (the number was free: every such file, index copies included, is this attempt's own);
    // and the game with the save it had before. A program stopped part way (killed, or the power
    // lost) puts nothing back: the catalogue lists the save only once its files are in place, so a
    // cut leaves at most unlisted files under a number that later saves pass over.
    const CatalogueSnapshot catalogueBefore(catalogue);
    const fs::path previousSave = m_savePath;
    const fs::path previousNext = m_nextSavePath;
    const int previousHasEntry = m_hasSaveEntry;
    const int previousCounter = m_saveCounter;
    const int previousCatalogueExists = m_catalogueExists;
    sys::ScopeExit rollBack([&] {
        m_savePath = previousSave;
        m_nextSavePath = previousNext;
        m_hasSaveEntry = previousHasEntry;
        m_saveCounter = previousCounter;
        if (numberFree) DeleteSaveFiles(m_universeFolder, name);
        catalogueBefore.Restore(m_leagueLogic);
        m_catalogueExists = previousCatalogueExists == 1 || sys::FileExists(catalogue) ? 1 : 0;
    });

    CFileSave2Dlg dialog;
    if (m_humanTeam >= 0 && m_humanTeam < kMaxTeamNames)
        dialog.m_teamCity = m_cities[static_cast<std::size_t>(m_humanTeam)];
    dialog.m_newSavePath = m_nextSavePath;
    dialog.m_cataloguePath = catalogue;
    dialog.DoModal();
    if (dialog.m_saved != 1) {
        rollBack.RollBack();
        return false;
    }

    // The new save keeps the game logs and box scores listed so far.
    m_leagueLogic.m_diskFullShown = 0;  // a failure is reported for every save
    if (!previousSave.empty() && !CopyIndexFiles(previousSave, m_nextSavePath)) {
        ReportWriteFailure(m_leagueLogic);
        rollBack.RollBack();
        return false;
    }
    m_savePath = m_nextSavePath;
    m_saveCounter = FindFreeSaveNumber(m_universeFolder, AfterCounter(m_saveCounter), kSaveNumberWrap);
    m_nextSavePath = m_universeFolder / SaveNumberName(m_saveCounter);
    m_hasSaveEntry = 1;
    bool mustEnd = false;
    WriteGMRecordsFile(&mustEnd);
    if (!mustEnd) {
        const SaveWrite written = WriteSaveFiles(m_savePath, true);
        // Listed last, once it can be loaded: the entry the dialog made ready goes in place.
        if (written.complete && dialog.m_entry.Append(m_leagueLogic) == CatalogueWrite::Ok) {
            m_catalogueExists = 1;
            rollBack.Dismiss();
            return true;
        }
        mustEnd = written.mustEnd;
    }
    // Where the program must end, it ends after the roll-back.
    rollBack.RollBack();
    if (mustEnd) ui::EndProgram(1);
    return false;
}

// ---------------------------------------------------------------------------------------------------
// Delete.

void CGridletView::DeleteGame() {
    CFileSaveDlg dialog;
    dialog.m_universeFolder = m_universeFolder;
    dialog.m_cataloguePath = m_universeFolder / std::string(kCatalogueFileName);
    if (m_gameActive && m_hasSaveEntry) {
        dialog.m_currentSavePath = m_savePath;
        dialog.m_hasCurrentEntry = 1;
    }
    dialog.DoModal();
    if (dialog.m_currentDeleted == 1) m_hasSaveEntry = 0;
}

// ---------------------------------------------------------------------------------------------------
// Options.

void CGridletView::ClampOptions() {
    m_optGameLogs = std::clamp(m_optGameLogs, 0, CGameOptionDlg::kMaxChoice);
    m_optBoxScores = std::clamp(m_optBoxScores, 0, CGameOptionDlg::kMaxChoice);
    m_optBetting = std::clamp(m_optBetting, 0, 1);
    m_optAutoSave = std::clamp(m_optAutoSave, 0, 1);
    m_optScoutsManage = std::clamp(m_optScoutsManage, 0, 1);
}

void CGridletView::OnGameOptions() {
    CGameOptionDlg dialog;
    dialog.m_autoSave = m_optAutoSave;
    dialog.m_betting = m_optBetting;
    dialog.m_gameLogs = m_optGameLogs;
    dialog.m_boxScores = m_optBoxScores;
    dialog.m_scoutsManage = m_optScoutsManage;
    dialog.DoModal();
    if (dialog.m_accepted != 1) return;
    m_optAutoSave = dialog.m_autoSave;
    m_optBetting = dialog.m_betting;
    m_optGameLogs = dialog.m_gameLogs;
    m_optBoxScores = dialog.m_boxScores;
    m_optScoutsManage = dialog.m_scoutsManage;
    WriteGMRecordsFile();
}

// ---------------------------------------------------------------------------------------------------
// Franchise Names.

void CGridletView::OnGameFranchiseNames() {
    CNicksWithDlg dialog;
    const int offered = std::clamp(m_teamCount, 0, kFranchiseSlots);
    dialog.m_teamCount = m_teamCount;
    for (std::size_t k = 0; k < static_cast<std::size_t>(offered); ++k) {
        dialog.m_city[k] = m_cities[k];
        dialog.m_nickname[k] = m_nicknames[k];
        dialog.m_abbreviation[k] = m_abbreviations[k];
    }
    dialog.DoModal();
    if (dialog.m_accepted != 1) return;

    // Only the names: conference, division and entry year stay. The table keeps the texts whole,
    // so their lengths follow from them.
    for (std::size_t k = 0; k < static_cast<std::size_t>(offered); ++k) {
        m_cities[k] = dialog.m_city[k];
        m_nicknames[k] = dialog.m_nickname[k];
        m_abbreviations[k] = dialog.m_abbreviation[k];
    }
    WriteTeamNamesFile();
}
