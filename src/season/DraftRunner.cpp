// CGridletView: the amateur draft runner (a generated or imported class appended to the players,
// the draft room, the steps that follow a completed draft), the Draft menu's three commands and
// Progress > Begin Training Camp.
#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "league/PlayerTables.h"
#include "league/SaveFormat.h"
#include "platform/Files.h"
#include "platform/Host.h"
#include "platform/NameLibrary.h"
#include "season/AmateurDraft.h"
#include "season/DraftFile.h"
#include "shared/ListTexts.h"
#include "shell/GridletView.h"
#include "shell/NameLibraries.h"

namespace {

// Both the Import Draft command and the draft runner show this text for a refused file.
constexpr std::string_view kImportErrorText =
    "The draft file you've chosen is not compatible with this version of Turfwright";
constexpr std::string_view kImportErrorCaption = "Import Draft Error";

// The largest draft file worth reading: a class as large as a saved game's player count allows.
constexpr std::size_t kLargestDraftFile =
    static_cast<std::size_t>(draftfile::kHeaderBytes) +
    static_cast<std::size_t>(draftfile::kProspectBytes) * static_cast<std::size_t>(kMaxFileCount);

// A generated class: 29 to 32 prospects for every team beyond the first five.
constexpr int kLeastProspectsPerTeam = 29;
// With 28 teams a generated class holds 29 * 23 = 667 to 32 * 23 = 736 prospects.
constexpr int kMostProspectsPerTeam = 32;
constexpr int kTeamsWithoutProspects = 5;

}  // namespace

// Only a Missing read becomes NotOpened, which callers pass over silently. Reading stops at
// kLargestDraftFile bytes. Every other outcome goes on to the checks and ends Refused, unless the
// magic and every prospect pass; then the prospects move into the result with status Ok.
CGridletView::DraftClassRead CGridletView::ReadDraftClass(const std::filesystem::path& path) {
    DraftClassRead read;
    std::vector<std::uint8_t> bytes;
    if (sys::ReadFileBytes(path, bytes, kLargestDraftFile) == sys::ReadStatus::Missing) {
        read.status = DraftClassRead::Status::NotOpened;
        return read;
    }
    read.status = DraftClassRead::Status::Refused;
    if (!draftfile::HasMagic(bytes)) return read;

    // Every name and college id must be one the libraries hold.
    std::array<sys::NameLibrary, 3> libraries;
    names::LoadOrEnd(
        {{libraries[0], m_lastNamesDll}, {libraries[1], m_firstNamesDll}, {libraries[2], m_collegeNamesDll}});
    // An id counts as held when the library returns a non-empty string for it. Each check refers
    // to an element of `libraries`, so the checks are used only while this call runs.
    auto holds = [](const sys::NameLibrary& library) {
        return [&library](int id) { return !library.String(id).empty(); };
    };
    draftfile::Limits limits;
    limits.year = (*m_pGameInfo)[gi::kYear];
    limits.playerCount = m_playerCount;
    limits.lastNameKnown = holds(libraries[0]);
    limits.firstNameKnown = holds(libraries[1]);
    limits.collegeKnown = holds(libraries[2]);
    std::optional<std::vector<PlayerRecord>> prospects = draftfile::ParseDraftFile(bytes, limits);
    if (!prospects) return read;
    read.status = DraftClassRead::Status::Ok;
    read.prospects = std::move(*prospects);
    return read;
}

// The old records are copied into a new array of oldCount + added records, and the old array is
// released when m_pPlayers takes the new one. The added records are left for the caller to fill.
// PointLeagueLogic runs only after the new array and count are in place.
void CGridletView::GrowPlayersFor(int added) {
    const int oldCount = m_playerCount;
    auto grown = std::make_unique<PlayerRecord[]>(static_cast<std::size_t>(oldCount + added));
    std::copy(m_pPlayers.get(), m_pPlayers.get() + oldCount, grown.get());
    m_pPlayers = std::move(grown);
    m_playerCount = oldCount + added;
    PointLeagueLogic(m_leagueLogic);
}

// Mode 0 generates a class and ignores the path; mode 1 imports the file at `path`.
void CGridletView::RunAmateurDraft(int mode, const std::filesystem::path& path) {
    // An imported class is read and checked whole before the league changes at all.
    std::vector<PlayerRecord> imported;
    if (mode == 1) {
        DraftClassRead read = ReadDraftClass(path);
        if (read.status == DraftClassRead::Status::NotOpened) return;
        if (read.status == DraftClassRead::Status::Refused) {
            ui::MessageBox(kImportErrorText, kImportErrorCaption, ui::MbOk | ui::MbIconWarning);
            return;
        }
        imported = std::move(read.prospects);
    }

    CGameInfo& info = *m_pGameInfo;
    // The stage is set before the class is added. When the draft room closes incomplete, this code
    // leaves the stage at draft under way, and ResumeAmateurDraft reopens the room without adding
    // another class.
    info[gi::kStage] = kStageDraftUnderWay;
    if (m_taskListHidden == 0) ShowTaskList();
    {
        ui::WaitCursor wait;
        const int teams = info[gi::kTeamCount];
        const int oldCount = m_playerCount;
        const int count =
            mode == 1 ? static_cast<int>(imported.size())
                      : m_leagueLogic.RandomInRange(kLeastProspectsPerTeam * (teams - kTeamsWithoutProspects),
                                                    kMostProspectsPerTeam * (teams - kTeamsWithoutProspects));
        // The array grows before it is filled, so the new records take indices oldCount ..
        // m_playerCount - 1.
        GrowPlayersFor(count);
        if (mode == 1) {
            // Ids continue the league's sequence, passing over any id a player still wears.
            playergen::PlayerIdAllocator ids(m_pPlayers.get(), m_playerCount, oldCount, count);
            for (int k = 0; k < count; ++k) {
                PlayerRecord& p = m_pPlayers[oldCount + k];
                p = imported[static_cast<std::size_t>(k)];
                p[pl::kId] = ids.Take(info);
            }
        } else {
            GenerateDraftClass(oldCount, count);
        }
        // RateDraftProspects takes an end index and AssignScoutAccuracy takes a count; both cover
        // the same new records.
        RateDraftProspects(oldCount, m_playerCount);
        AssignScoutAccuracy(oldCount, count);
    }
    if (RunDraftRoom()) CompleteAmateurDraft();
}

void CGridletView::ResumeAmateurDraft() {
    if (RunDraftRoom()) CompleteAmateurDraft();
}

// Undrafted prospects become free agents before DevelopPlayers runs. DevelopPlayers skips anyone
// with experience 1 or less, so this year's rookies do not develop. The pick table is then reset
// so team t owns column t in every round, before the trades, re-signings and stadium votes.
void CGridletView::CompleteAmateurDraft() {
    CGameInfo& info = *m_pGameInfo;
    info[gi::kStage] = kStageDraftComplete;
    for (int i = 0; i < m_playerCount; ++i)
        if (m_pPlayers[i][pl::kTeam] == kTeamCodeDraftPool) m_pPlayers[i][pl::kTeam] = kTeamCodeFreeAgent;
    DevelopPlayers();
    for (int r = 0; r < gi::kDraftRounds; ++r)
        for (int t = 0; t < gi::kPickColumns; ++t) info.PickOwner(r, t) = t;
    RunQuarterbackTrades();
    FixQuarterbackShortage();
    RunComputerTrades();
    ReSignExpiringContracts();
    OfferTradeToHuman();
    HoldStadiumVotes();
    if (m_taskListHidden == 0) ShowTaskList();
}

// A generated class needs no file check, so the waiting message is dropped at once.
void CGridletView::OnDraftDraftPlayers() {
    DropWaitingMessage();
    RunAmateurDraft(0, {});
}

void CGridletView::OnDraftImportDraft() {
    ui::FileDialogOptions options;
    options.title = "Open";
    options.filter = "Draft Files (*.gaf)|*.gaf||";
    options.defaultExtension = "gaf";
    const std::optional<std::filesystem::path> chosen = ui::OpenFileDialog(options);
    if (!chosen) return;
    // The file is checked whole here, so that a refused file leaves even a waiting message alone.
    const DraftClassRead read = ReadDraftClass(*chosen);
    if (read.status == DraftClassRead::Status::NotOpened) return;
    if (read.status == DraftClassRead::Status::Refused) {
        ui::MessageBox(kImportErrorText, kImportErrorCaption, ui::MbOk | ui::MbIconWarning);
        return;
    }
    DropWaitingMessage();
    RunAmateurDraft(1, *chosen);
}

void CGridletView::OnDraftResumeDraft() {
    ResumeAmateurDraft();
}

// Expired contracts count as signed again. A player with no contract years left leaves his team as
// a free agent with uniform 0. Trades, the suspension event and free-agent signings all run before
// any roster is managed.
void CGridletView::OnProgressBeginTrainingCamp() {
    CGameInfo& info = *m_pGameInfo;
    info[gi::kStage] = kStageExhibition;
    for (int i = 0; i < m_playerCount; ++i) {
        PlayerRecord& p = m_pPlayers[i];
        if (p[pl::kContractStatus] == kContractExpired) p[pl::kContractStatus] = kContractSigned;
        if (p[pl::kContractYears] == 0) {
            p[pl::kTeam] = kTeamCodeFreeAgent;
            p[pl::kUniform] = 0;
        }
    }
    RunComputerTrades();
    OfferTradeToHuman();
    RunSuspensionEvent();
    PointLeagueLogic(m_leagueLogic);
    RunFreeAgentSignings(1);
    // Every team once, in a random order; the human's only when the scouts manage his roster.
    const int teams = info[gi::kTeamCount];
    std::array<bool, kMaxTeams> drawn{};
    for (int n = 0; n < teams; ++n) {
        // RandomInRangeWhere draws only from teams not yet marked, so each of the `teams` draws
        // yields a new team.
        const int t = m_leagueLogic.RandomInRangeWhere(
            0, teams - 1, [&](int u) { return !drawn[static_cast<std::size_t>(u)]; });
        drawn[static_cast<std::size_t>(t)] = true;
        if (t != m_humanTeam || m_optScoutsManage == 1) m_leagueLogic.ManageRoster(t);
    }
    if (m_taskListHidden == 0) ShowTaskList();
}

// Fills the room's labels, need positions and sort column, shows it modally and copies the sort
// column back. Returns true only when the room has set m_draftComplete to 1.
bool CGridletView::RunDraftRoom() {
    CAmateurDraftDlg room;
    const CGameInfo& info = *m_pGameInfo;
    const int teams = std::clamp(info[gi::kTeamCount], 0, kMaxTeams);
    room.m_humanTeam = info[gi::kHumanTeam];
    for (int t = 0; t < teams; ++t) {
        const auto k = static_cast<std::size_t>(t);
        room.m_teamLabels[k] = m_cities[k] + " " + m_nicknames[k];
        room.m_cityLabels[k] =
            texts::TeamListLabel(t, teams, m_cities.data(), m_nicknames.data(), m_humanTeam, false);
        room.m_abbreviations[k] = m_abbreviations[k];
        room.m_needPosition[k] = FindNeedPosition(t);
    }
    room.TakeLeague(League());
    room.m_rosterSortColumn = m_rosterSortColumn;
    room.m_cities = m_cities.data();
    room.m_nicknames = m_nicknames.data();
    room.DoModal();
    m_rosterSortColumn = room.m_rosterSortColumn;
    return room.m_draftComplete == 1;
}
