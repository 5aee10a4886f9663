// CGridletView: Progress > Set Protection List and Begin Expansion Draft.
#include <algorithm>

#include "platform/Host.h"
#include "season/ExpansionDraft.h"
#include "season/ProtectDraft.h"
#include "shared/ListTexts.h"
#include "shell/GridletView.h"

namespace {

// The exact number of the human team's players that must be exposed before the draft may begin.
constexpr int kExposedPlayers = 10;

}  // namespace

void CGridletView::OnProgressSetProtectionList() {
    CProtectDraftDlg dlg;
    dlg.m_humanTeam = m_humanTeam;
    dlg.m_teamCount = m_teamCount;
    // Capped at kMaxTeams so the dialog's label array is never indexed past its end.
    for (int t = 0; t < std::min(m_teamCount, kMaxTeams); ++t) {
        const auto k = static_cast<std::size_t>(t);
        dlg.m_teamLabels[k] = m_cities[k] + " " + m_nicknames[k];
    }
    dlg.TakeLeague(League());
    dlg.DoModal();
}

void CGridletView::OnProgressBeginExpansionDraft() {
    int signedCount = 0, exposedCount = 0;
    for (int i = 0; i < m_playerCount; ++i) {
        const PlayerRecord& p = m_pPlayers[i];
        // Team codes run one above team indexes, so the human team's players carry m_humanTeam +
        // 1.
        if (p[pl::kTeam] != m_humanTeam + 1) continue;
        if (p[pl::kContractStatus] == kContractSigned) ++signedCount;
        if (p[pl::kContractStatus] == kContractExposed) ++exposedCount;
    }
    // A team with no signed players is let through whatever its exposures: 0 signed and 0 exposed
    // passes, while 40 signed and 9 exposed is refused.
    if (exposedCount != kExposedPlayers && signedCount > 0) {
        ui::MessageBox(kExposeTenText, kExposeTenCaption, ui::MbOk | ui::MbIconWarning);
        return;
    }
    if (ui::MessageBox(kExpansionQuestion, kExpansionQuestionCaption, ui::MbYesNo | ui::MbIconWarning) !=
        ui::IdYes)
        return;

    PointLeagueLogic(m_leagueLogic);
    const CGameInfo& info = *m_pGameInfo;
    const int teams = std::min(m_teamCount, kMaxTeams);
    // Every team other than the human one whose entry year is not this season has its exposures
    // made here; the human team's come from Set Protection List, and a team joining this season
    // exposes nobody.
    for (int t = 0; t < teams; ++t)
        if (t != m_humanTeam && m_entryYear[static_cast<std::size_t>(t)] != info[gi::kYear])
            m_leagueLogic.ExposeForExpansionDraft(t);

    CExpansionDraftDlg dlg;
    for (int t = 0; t < teams; ++t) {
        const auto k = static_cast<std::size_t>(t);
        dlg.m_abbreviations[k] = m_abbreviations[k];
        dlg.m_entryYear[k] = m_entryYear[k];
        dlg.m_cityLabels[k] =
            texts::TeamListLabel(t, teams, m_cities.data(), m_nicknames.data(), m_humanTeam, false);
    }
    dlg.TakeLeague(League());
    dlg.DoModal();
    // Only a finished draft opens free agency; OnOK turns a running state back to kNotBegun, so
    // leaving early ends here.
    if (dlg.m_draftState != CExpansionDraftDlg::kComplete) return;

    // Free agency opens as after Begin Free Agency, with the scouts' accuracy drawn before the
    // teams re-sign their players.
    OpenFreeAgencyBooks();
    if (m_taskListHidden == 0) ShowTaskList();
    PointLeagueLogic(m_leagueLogic);
    AssignScoutAccuracy(0, m_playerCount);
    ReSignExpiringContracts();
    RunFreeAgencyLeagueMoves();
}
