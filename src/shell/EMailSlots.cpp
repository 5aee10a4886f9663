// CGridletView: posting and dropping e-mail messages, and the status-bar notice of a waiting one.
#include "shell/EMailSlots.h"

#include <cstring>

#include "shell/GridletView.h"

namespace {

// Three blanks clear the e-mail pane while no message waits.
constexpr char kNoMailPane[] = "   ";
constexpr char kOneMailPane[] = "EMail (1) Available - Subject: ";
constexpr char kTwoMailsPane[] = "EMail (2) Available - Subjects: ";
constexpr char kMoreMailsSuffix[] = " + ...";

}  // namespace

// substr clamps the length, so a shorter text comes back whole and an empty text gives an empty
// string.
std::string CutEMailText(std::string_view text, std::size_t chars) {
    return std::string(text.substr(0, chars));
}

// The name buffer may fill up without a terminating zero, so strnlen stops at the buffer's size.
// With no GM, the addressee is empty.
std::string CGridletView::EMailAddressee() const {
    if (!m_pGenMgr) return {};
    const auto& name = m_pGenMgr->name;
    return CutEMailText(std::string_view(name.data(), strnlen(name.data(), name.size())), kEMailNameChars);
}

// Filling slot 1 always drops slot 2's waiting flag. A queued second message is abandoned,
// although its texts stay in m_eMail2.
void CGridletView::FillFirstSlot(std::string_view from, std::string_view subject, std::string_view body) {
    m_eMail.to = EMailAddressee();
    m_eMail.from = CutEMailText(from, kEMailNameChars);
    m_eMail.subject = CutEMailText(subject, kEMailSubjectChars);
    m_eMail.body = CutEMailText(body, kEMailBodyChars);
    m_eMailWaiting = 1;
    m_eMail2Waiting = 0;
}

void CGridletView::PostAnnouncement(std::string_view from, std::string_view subject, std::string_view body) {
    // The pending offer is left as it is: without the action button it cannot be reached.
    FillFirstSlot(from, subject, body);
    m_eMail.hasAction = 0;
}

void CGridletView::PostTradeOffer(std::string_view from, std::string_view subject, std::string_view body,
                                  const PendingTradeOffer& offer) {
    FillFirstSlot(from, subject, body);
    // The caption is cut to the button's 39-character limit; "View Trade" fits whole.
    m_eMail.actionCaption = CutEMailText(kViewTradeCaption, kEMailCaptionChars);
    m_eMail.hasAction = 1;
    m_pendingTrade = offer;
    m_pendingTrade.pending = 1;
}

void CGridletView::PostEvent(std::string_view from, std::string_view subject, std::string_view body) {
    // An event takes slot 1, and clears any pending offer, only when slot 1 is free. Otherwise it
    // queues in slot 2 and overwrites whatever slot 2 held.
    if (m_eMailWaiting == 0) {
        FillFirstSlot(from, subject, body);
        m_eMail.hasAction = 0;
        m_pendingTrade.pending = 0;
        return;
    }
    m_eMail2.from = CutEMailText(from, kEMailNameChars);
    m_eMail2.subject = CutEMailText(subject, kEMailSubjectChars);
    m_eMail2.body = CutEMailText(body, kEMailBodyChars);
    m_eMail2Waiting = 1;
}

void CGridletView::DropWaitingMessage() {
    // Only the waiting flag is cleared. The texts, m_eMail2Waiting and any pending offer remain.
    m_eMailWaiting = 0;
}

// The pane shows only slot 1's subject even when two messages wait. For example, subject "Trade"
// gives "EMail (2) Available - Subjects: Trade + ...". Slot 2 alone, without slot 1, shows blanks.
std::string CGridletView::EMailPaneText() const {
    if (m_eMailWaiting != 1) return kNoMailPane;
    if (m_eMail2Waiting != 0) return kTwoMailsPane + m_eMail.subject + kMoreMailsSuffix;
    return kOneMailPane + m_eMail.subject;
}
