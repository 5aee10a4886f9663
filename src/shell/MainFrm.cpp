// CMainFrame: routing and enabling of commands, the bar switches, help and the exit dialog.
#include "shell/MainFrm.h"

#include "platform/Host.h"
#include "shell/CommandMap.h"
#include "shell/ExitMain.h"
#include "shell/Gridlet.h"
#include "shell/GridletView.h"

bool CMainFrame::BarVisible(int barCommand) const {
    if (m_window) return m_window->IsBarVisible(barCommand);
    return barCommand == cmd::kViewToolbar ? m_toolBarVisible : m_statusBarVisible;
}

CMainFrame::CommandUi CMainFrame::UpdateCommandUi(int id) const {
    CommandUi ui;
    switch (id) {
        case cmd::kHelp:
        case cmd::kContextHelp:
            ui.enabled = true;
            return ui;
        default:
            break;
    }
    const CommandInfo* command = FindCommand(id);
    if (!command) return ui;
    if (command->owner == CommandOwner::View) {
        ui.enabled = m_view.IsCommandEnabled(id);
    } else {
        // The frame's and the application's commands are always there.
        ui.enabled = RuleAllows(*command, CommandStateOf(m_view));
        if (command->checkable) ui.checked = BarVisible(id);
    }
    return ui;
}

void CMainFrame::OnCommand(int id) {
    if (!IsCommandEnabled(id)) return;
    if (m_view.OnCommand(id)) return;
    switch (id) {
        case cmd::kExit:
            OnGameExit();
            break;
        case cmd::kViewToolbar:
        case cmd::kViewStatusBar: {
            const bool show = !BarVisible(id);
            if (m_window) m_window->ShowBar(id, show);
            (id == cmd::kViewToolbar ? m_toolBarVisible : m_statusBarVisible) = show;
            break;
        }
        case cmd::kHelpTopics:
        case cmd::kHelp:
        case cmd::kContextHelp:
            OnHelp();
            break;
        case cmd::kAbout:
            m_app.OnHelpAbout();
            break;
        default:
            break;
    }
}

bool CMainFrame::OnClose() {
    CExitMainDlg dialog;
    dialog.m_choice = CExitMainDlg::kSaveAndExit;
    dialog.DoModal();
    switch (dialog.m_choice) {
        case CExitMainDlg::kSaveAndExit:
            // Quit only with the game safely on disk: a failed write or a cancelled Save As keeps
            // the program running, so the game can be saved another way or the GM can choose to
            // exit without saving.
            return m_view.SaveGame();
        case CExitMainDlg::kExitWithoutSaving:
            return true;
        default:
            return false;
    }
}

void CMainFrame::OnGameExit() {
    if (OnClose() && m_window) m_window->DestroyFrame();
}

void CMainFrame::OnHelp() {
    ui::MessageBox(kNoHelpText, ui::ApplicationTitle(), ui::MbOk | ui::MbIconInformation);
}
