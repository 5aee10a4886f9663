// CGridletView: Progress > Begin Free Agency Period and Begin Amateur Draft Period.
#include <string_view>

#include "platform/Host.h"
#include "season/FreeAgency.h"
#include "shell/GridletView.h"

namespace {

// Lines are broken by CRLF pairs at fixed widths, so the mail shows as laid out here; it is posted
// only while the no-e-mail option is off.
constexpr std::string_view kDraftMailBody =
    "At any time now, you can begin the amateur\r\ndraft.\r\n\r\nTo begin the draft with fictional players, select\r\nthe Draft Players option on the Draft menu.\r\n\r\nTo begin the draft with players imported from\r\nanother source, select the Import Draft\r\noption on the Draft menu.\r\n\r\nOnce you begin the draft, you may save and/or\r\nexit at any time. To resume where you left\r\noff, select the Resume Draft option on the\r\nDraft menu.\r\n";

}  // namespace

// Any answer but Yes returns before anything changes. OpenFreeAgencyBooks sets the stage first, so
// the task list shown after the re-signings already reads the free-agency stage when it builds its
// text.
void CGridletView::OnProgressBeginFreeAgency() {
    if (ui::MessageBox(kFreeAgencyQuestion, kFreeAgencyCaption, ui::MbYesNo | ui::MbIconWarning) != ui::IdYes)
        return;
    OpenFreeAgencyBooks();
    ReSignExpiringContracts();
    if (m_taskListHidden == 0) ShowTaskList();
    PointLeagueLogic(m_leagueLogic);
    AssignScoutAccuracy(0, m_playerCount);
    RunFreeAgencyLeagueMoves();
}

void CGridletView::OpenFreeAgencyBooks() {
    DropWaitingMessage();
    ShiftFinanceHistory();
    (*m_pGameInfo)[gi::kStage] = kStageFreeAgency;
}

void CGridletView::RunFreeAgencyLeagueMoves() {
    RunComputerTrades();
    OfferTradeToHuman();
    SendJunkEMail();
    PlanComputerStadiums();
}

// Franchise-designated players with no contract years left are signed before the stage moves on,
// and the task list is refreshed last, so its text follows the new stage.
void CGridletView::OnProgressBeginAmateurDraft() {
    if (m_optNoEMail == 0) PostAnnouncement("Turfwright", "Amateur Draft", kDraftMailBody);
    for (int i = 0; i < m_playerCount; ++i) {
        const PlayerRecord& p = m_pPlayers[i];
        if (p[pl::kContractStatus] == kContractFranchise && p[pl::kContractYears] == 0)
            SignFranchisePlayer(i);
    }
    (*m_pGameInfo)[gi::kStage] = kStageDraftMayBegin;
    RunFreeAgentSignings(3);
    if (m_taskListHidden == 0) ShowTaskList();
}
