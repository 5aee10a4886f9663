// CGridletApp: the application: start-up of frame and view, and Help > About with CAboutDlg.
#pragma once

#include <memory>

#include "platform/Dialog.h"
#include "platform/Paths.h"

class CGridletView;
class CMainFrame;

// Template 100 "About Turfwright from Velmora Software": the icon, the product name and version, and
// the default button "Exit".
class CAboutDlg : public ui::Dialog {
public:
    enum { IDD = 100 };
    CAboutDlg() : ui::Dialog(IDD) {}
};

class CGridletApp {
public:
    // The windows of the program, made by the face.
    struct Windows {
        virtual ~Windows() = default;
        // Creates the main window (menu, toolbar, status bar) and the view's window, not yet shown;
        // false when that fails.
        virtual bool CreateFrame(CMainFrame& frame, CGridletView& view) = 0;
        // Shows the main window; the view's OnShowWindow follows.
        virtual void ShowMainWindow() = 0;
    };

    CGridletApp();
    ~CGridletApp();
    CGridletApp(const CGridletApp&) = delete;
    CGridletApp& operator=(const CGridletApp&) = delete;

    // Creates the frame and its window, the view and its start-up (which ends the program on a failed
    // installation), and shows the main window. False when the frame's window could not be made.
    bool InitInstance(const sys::StartupPaths& paths, Windows& windows);
    // Help > About: the About box, modally.
    void OnHelpAbout();

    std::unique_ptr<CGridletView> m_pView;
    std::unique_ptr<CMainFrame> m_pMainFrame;
};
