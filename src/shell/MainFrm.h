// CMainFrame: the main frame's logic: command routing and enabling, the bar switches, help and exit.
#pragma once

#include <string_view>

class CGridletApp;
class CGridletView;

class CMainFrame {
public:
    // The window of the frame (its Qt face), which shows the menu, the toolbar and the status bar.
    struct Window {
        virtual ~Window() = default;
        // The toolbar (cmd::kViewToolbar) or the status bar (cmd::kViewStatusBar).
        virtual bool IsBarVisible(int barCommand) const = 0;
        virtual void ShowBar(int barCommand, bool show) = 0;
        // Closes the frame for good, without asking again: the program ends.
        virtual void DestroyFrame() = 0;
    };

    // The caption of the main window: the document template's window title.
    static constexpr std::string_view kWindowTitle = "Turfwright from Velmora Software";
    // The status bar's first pane while no command is highlighted; a highlighted menu item or
    // toolbar button shows its command's prompt there.
    static constexpr std::string_view kIdleMessage = "Ready";
    // Shown by Help Topics, F1 and Shift+F1: the help file is not part of the program.
    static constexpr std::string_view kNoHelpText = "The help file for Turfwright is not installed.";

    CMainFrame(CGridletView& view, CGridletApp& app) : m_view(view), m_app(app) {}
    CMainFrame(const CMainFrame&) = delete;
    CMainFrame& operator=(const CMainFrame&) = delete;

    void AttachWindow(Window* window) { m_window = window; }
    CGridletView& View() const { return m_view; }

    // What the menu and the toolbar show of a command: enabled, and checked (the bar switches).
    struct CommandUi {
        bool enabled = false;
        bool checked = false;
    };
    CommandUi UpdateCommandUi(int id) const;
    bool IsCommandEnabled(int id) const { return UpdateCommandUi(id).enabled; }

    // A command from the menu, an accelerator or the toolbar: the view's handler first, then the
    // frame's, then the application's. A command that is disabled now does nothing.
    void OnCommand(int id);

    // The close box: runs the exit dialog with "Save game before exiting" checked. True when the
    // frame is to close: after "Exit without saving game", or after the game was saved (or there was
    // no game to save). A save that failed or was cancelled keeps the program running.
    bool OnClose();
    // Game > Exit: the same question; closes the frame when the answer says so.
    void OnGameExit();
    // Help Topics, F1 and Shift+F1.
    void OnHelp();

private:
    bool BarVisible(int barCommand) const;

    CGridletView& m_view;
    CGridletApp& m_app;
    Window* m_window = nullptr;
    // The bars' state while the frame has no window.
    bool m_toolBarVisible = true;
    bool m_statusBarVisible = true;
};
