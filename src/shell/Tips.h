// CTipsDlg: the modeless "Current Task List" window, and the task text of each season stage.
#pragma once

#include <string>

#include "platform/Dialog.h"

class CGridletView;

// The task text for a season stage (CGameInfo int 1), or the New Game hint when gameActive is 0
// (whatever the stage). The depth-chart hint of stages 0 and 1 is left out while the scouts manage
// the roster. A stage with no text of its own gives an empty text.
std::string TaskListText(int stage, int gameActive, int scoutsManage);

class CTipsDlg : public ui::Dialog {
public:
    enum { IDD = 227 };
    enum ControlId { kDontShowCheckId = 1633, kTaskTextId = 1634, kBannerId = 1635 };
    // The task-list banner (340 x 45 pixels).
    static constexpr int kBannerBitmap = 239;

    // The window of the view `view`; CreateModeless opens it.
    explicit CTipsDlg(CGridletView* view);
    ~CTipsDlg() override;

    // Check box 1633 from m_dontShow.
    void SetDontShowCheck();
    // Puts the stage's text (or the New Game hint when gameActive is 0) into the text box; the
    // window keeps its place and its visibility (where the user moved it, it stays).
    void SetTaskText(int stage, int gameActive);

    ui::Edit& m_taskText = Item<ui::Edit>(kTaskTextId);
    ui::Picture& m_banner = Item<ui::Picture>(kBannerId);
    ui::Button& m_dontShowCheck = Item<ui::Button>(kDontShowCheckId);
    CGridletView* m_pView;
    int m_templateId = IDD;
    int m_dontShow = 0;      // the check box's state, kept by the dialog itself
    int m_scoutsManage = 0;  // the view's option when the text was last built

protected:
    // Exit only hides the window; so does the Escape key.
    void OnOK() override;
    void OnCancel() override;

private:
    void OnDontShowClicked();
    void OnSetFocusTaskText();
};
