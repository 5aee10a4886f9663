// CEMailBoxDlg: shows one e-mail message and reports which button ended it.
#include "shell/EMailBox.h"

CEMailBoxDlg::CEMailBoxDlg()
    : ui::Dialog(IDD),
      m_nextButton(Item<ui::Button>(kNextId)),
      m_toText(Item<ui::Static>(kToId)),
      m_subjectText(Item<ui::Static>(kSubjectId)),
      m_banner(Item<ui::Picture>(kBannerId)),
      m_fromText(Item<ui::Static>(kFromId)),
      m_actionButton(Item<ui::Button>(kActionId)),
      m_bodyText(Item<ui::Edit>(kBodyId)) {
    // The action and Next buttons each set their own output flag and then end the dialog with OK.
    // A caller tells them apart only by m_doEMail and m_nextMessage. Any other way out leaves both
    // at the 0 that OnInitDialog set.
    OnCommand(kActionId, [this] { OnDoEMail(); });
    OnCommand(kNextId, [this] { OnNextMessage(); });
    OnNotify(kBodyId, ui::Notify::SetFocus, [this](ui::NotifyArgs&) { OnSetFocusBody(); });
}

bool CEMailBoxDlg::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    // The outputs are reset on every run, so an object shown a second time never reports the
    // previous run's button.
    m_doEMail = 0;
    m_nextMessage = 0;
    if (m_hasAction == 0) {
        m_actionButton.Show(false);
    } else {
        m_actionButton.Show(true);
        m_actionButton.SetText(m_actionCaption);
    }
    // "&Next Message" is visible only while the caller marks a second message as waiting.
    m_nextButton.Show(m_secondWaiting != 0);
    m_fromText.SetText(m_from);
    m_toText.SetText(m_to);
    m_subjectText.SetText(m_subject);
    m_bodyText.SetText(m_body);
    OnPaint();
    return true;
}

void CEMailBoxDlg::OnPaint() {
    // The banner bitmap is set on the picture control itself, so the control draws it from then
    // on.
    m_banner.SetBitmap(kBannerBitmap);
}

void CEMailBoxDlg::OnDoEMail() {
    m_doEMail = 1;
    ui::Dialog::OnOK();
}

void CEMailBoxDlg::OnNextMessage() {
    m_nextMessage = 1;
    ui::Dialog::OnOK();
}

void CEMailBoxDlg::OnSetFocusBody() {
    // This runs each time the body gains the focus, because the caret is hidden again on every
    // focus change.
    m_bodyText.HideCaret();
}
