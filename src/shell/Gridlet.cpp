// CGridletApp: the application's start-up and the About box.
#include "shell/Gridlet.h"

#include "shell/GridletView.h"
#include "shell/MainFrm.h"

CGridletApp::CGridletApp() = default;
CGridletApp::~CGridletApp() = default;

bool CGridletApp::InitInstance(const sys::StartupPaths& paths, Windows& windows) {
    m_pView = std::make_unique<CGridletView>();
    m_pMainFrame = std::make_unique<CMainFrame>(*m_pView, *this);
    if (!windows.CreateFrame(*m_pMainFrame, *m_pView)) return false;
    // The view's own start-up: splash, installation, options, records, names, task list.
    m_pView->StartProgram(paths.installFolder, paths.universeFolder);
    windows.ShowMainWindow();
    return true;
}

void CGridletApp::OnHelpAbout() {
    CAboutDlg about;
    about.DoModal();
}
