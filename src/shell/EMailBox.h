// CEMailBoxDlg, the e-mail viewer: one message with its addressee, sender, subject and body, the
// message's action button ("View Trade" for a trade offer) and "&Next Message" when a second one waits.
#pragma once

#include <string>

#include "platform/Dialog.h"

class CEMailBoxDlg : public ui::Dialog {
public:
    enum { IDD = 188 };
    static constexpr int kBannerId = 1622;
    static constexpr int kToId = 1623;
    static constexpr int kFromId = 1624;
    static constexpr int kSubjectId = 1625;
    static constexpr int kBodyId = 1626;
    static constexpr int kActionId = 1627;
    static constexpr int kNextId = 1628;
    static constexpr int kBannerBitmap = 235;  // 375 x 45 pixels, drawn by the artwork
    static constexpr int kBannerWidth = 375;
    static constexpr int kBannerHeight = 45;

    CEMailBoxDlg();

    ui::Button& m_nextButton;
    ui::Static& m_toText;
    ui::Static& m_subjectText;
    ui::Picture& m_banner;
    ui::Static& m_fromText;
    ui::Button& m_actionButton;
    ui::Edit& m_bodyText;
    int m_doEMail = 0;        // output: the action button ended the dialog
    int m_nextMessage = 0;    // output: "&Next Message" ended the dialog
    int m_secondWaiting = 0;  // input: a second message waits ("&Next Message" is shown)
    std::string m_to;         // input texts, as the e-mail slots hold them
    std::string m_from;
    std::string m_subject;
    std::string m_body;
    int m_hasAction = 0;  // input: show the action button
    std::string m_actionCaption;

    // Shows the banner in its control, which the template stretches over 0.947 of the client width
    // and 0.12 of its height from the top-left corner.
    void OnPaint();

protected:
    bool OnInitDialog() override;

private:
    void OnDoEMail();
    void OnNextMessage();
    // The body is read-only: it shows no caret when it gets the focus.
    void OnSetFocusBody();
};
