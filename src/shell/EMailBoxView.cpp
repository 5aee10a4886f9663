// CGridletView: EMail > Receive Message, the e-mail viewer over the view's two slots, and the checks
// an e-mailed trade offer passes before the trade dialog opens on it.
#include <algorithm>

#include "shell/EMailBox.h"
#include "shell/GridletView.h"

namespace {

// Fills the viewer from slot 1: the action button only for an offer that can still be opened,
// "&Next Message" while slot 2 waits.
void FillEMailViewer(const CGridletView& view, CEMailBoxDlg& viewer) {
    const EMailMessage& mail = view.m_eMail;
    viewer.m_to = mail.to;
    viewer.m_from = mail.from;
    viewer.m_subject = mail.subject;
    viewer.m_body = mail.body;
    // An offer that no longer fits the open game shows as a plain letter.
    viewer.m_hasAction = mail.hasAction == 1 && view.PendingOfferIsOpenable() ? 1 : 0;
    viewer.m_secondWaiting = view.m_eMail2Waiting;
    if (viewer.m_hasAction == 1) viewer.m_actionCaption = mail.actionCaption;
}

}  // namespace

bool CGridletView::PendingOfferIsOpenable() const {
    const PendingTradeOffer& offer = m_pendingTrade;
    if (offer.pending != 1 || !m_gameActive || !m_pGameInfo || !m_pPlayers) return false;
    const CGameInfo& info = *m_pGameInfo;
    const int human = info[gi::kHumanTeam];
    const int teams = std::min(m_teamCount, static_cast<int>(kMaxTeams));
    if (offer.proposingTeam < 0 || offer.proposingTeam >= teams || offer.proposingTeam == human) return false;

    auto playerOf = [&](int item, int team) {
        return item >= 0 && item < m_playerCount && m_pPlayers[item][pl::kTeam] == team + 1;
    };
    auto offered = [&](int item) {
        if (item == -1) return true;
        if (item < m_playerCount) return playerOf(item, offer.proposingTeam);
        // A pick: the player count plus round x 100 + the team the pick first belonged to.
        const int code = item - m_playerCount;
        const int round = code / 100;
        const int original = code % 100;
        return round < gi::kDraftRounds && original < teams &&
               info[gi::kPickOwner + gi::kPickColumns * round + original] == offer.proposingTeam;
    };
    return playerOf(offer.playerAsked, human) && offered(offer.offeredItem1) && offered(offer.offeredItem2);
}

void CGridletView::OnEMailReceiveMessage() {
    CEMailBoxDlg viewer;
    FillEMailViewer(*this, viewer);
    viewer.DoModal();
    m_eMailWaiting = 0;

    // The trade dialog only from the run that showed the offer, and only on an offer of this game.
    if (viewer.m_doEMail == 1 && m_pendingTrade.pending == 1 && PendingOfferIsOpenable()) {
        const PendingTradeOffer offer = m_pendingTrade;
        if (RunTradeDialog(&offer) == 1) RunFreeAgentSignings(1);
    }

    if (m_eMail2Waiting == 1) {
        // Slot 1 keeps its addressee.
        m_eMail.from = m_eMail2.from;
        m_eMail.body = m_eMail2.body;
        m_eMail.subject = m_eMail2.subject;
        m_eMailWaiting = 1;
        m_pendingTrade.pending = 0;
        m_eMail2Waiting = 0;
        m_eMail.hasAction = 0;
    }

    if (viewer.m_nextMessage == 1) {
        // What the buttons of this second run report is not used.
        CEMailBoxDlg next;
        FillEMailViewer(*this, next);
        next.DoModal();
        m_eMailWaiting = 0;
    }
}
