// The amateur draft room: its controls, the prospect list and the draft clock.
#include "season/AmateurDraft.h"

#include "platform/TestHost.h"

CAmateurDraftDlg::CAmateurDraftDlg() : ui::Dialog(IDD) {}

int CAmateurDraftDlg::TeamCount() const { return m_pGameInfo ? (*m_pGameInfo)[gi::kTeamCount] : 0; }
int CAmateurDraftDlg::CurrentTeamColumn() const { return 0; }
int CAmateurDraftDlg::CurrentOwner() const { return 0; }
int CAmateurDraftDlg::OverallSelection() const { return (m_round - 1) * TeamCount() + m_pick; }
void CAmateurDraftDlg::OnBeginDraft() {}
void CAmateurDraftDlg::OnPauseDraft() {}
void CAmateurDraftDlg::OnHaveScoutFinishDraft() {}
void CAmateurDraftDlg::OnSelectPlayer() {}
void CAmateurDraftDlg::OnOfferTrade() {}
void CAmateurDraftDlg::OnTeamRoster() {}
void CAmateurDraftDlg::OnScoutingReport() {}
void CAmateurDraftDlg::OnViewDraftOrder() {}
void CAmateurDraftDlg::OnClickList() {}
void CAmateurDraftDlg::OnColumnClick(int) {}
void CAmateurDraftDlg::OnFilterChange() {}
void CAmateurDraftDlg::OnSpeedChange() {}
void CAmateurDraftDlg::FillProspectList() {}
void CAmateurDraftDlg::UpdateDraftControls() {}
int CAmateurDraftDlg::CompareProspects(int, int, int) const { return 0; }
int CAmateurDraftDlg::ListRating(int) { return 0; }
std::string CAmateurDraftDlg::ProspectName(const std::string& last, const std::string& first) { return last + ", " + first; }
std::string CAmateurDraftDlg::RatingText(int) { return {}; }
void CAmateurDraftDlg::PointLeagueLogic() {}
bool CAmateurDraftDlg::OnInitDialog() { return ui::Dialog::OnInitDialog(); }
void CAmateurDraftDlg::DoDataExchange(ui::DataExchange& dx) { DDX_Control(dx, kListId, m_list); }
void CAmateurDraftDlg::OnTimer(int) {}
void CAmateurDraftDlg::OnCancel() { ui::Dialog::OnCancel(); }
void CAmateurDraftDlg::OnDestroy() { ui::Dialog::OnDestroy(); }

int FinishDraftOnClock(CAmateurDraftDlg& room, ui::TestHost&) {
    room.EndDialog(ui::IdOk);
    return 0;
}
