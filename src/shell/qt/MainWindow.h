// The Qt faces of the frame and the view: the main window with its menu, toolbar and status bar, and
// the view's window that shows the background picture.
#pragma once

#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>
#include <QToolBar>
#include <cstdint>
#include <map>
#include <memory>

#include "shell/Gridlet.h"
#include "shell/GridletView.h"
#include "shell/MainFrm.h"

namespace ui::qt {
class AppHost;
}

namespace shellqt {

// The view's window: paints the background picture the view builds and reports its size and showing.
class ViewWidget : public QWidget, public CGridletView::ViewWindow {
public:
    ViewWidget(CGridletView& view, QWidget* parent);
    ~ViewWidget() override;

    void Invalidate() override { update(); }
    void PaintPending() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Whether every pixel of the view's picture is opaque, worked out once for each picture it builds.
    bool PictureIsOpaque();

    CGridletView& view_;
    int checkedGeneration_ = -1;
    const std::uint32_t* checkedPixels_ = nullptr;
    bool opaque_ = false;
};

// The main window. Its menu, toolbar and accelerators come from the command table; every command goes
// to the frame, which checks it against its rule again. Enabling, check marks and the status panes
// are brought up to date when a menu opens, after every command and a few times a second.
class MainFrameWindow : public QMainWindow, public CMainFrame::Window {
public:
    MainFrameWindow(CMainFrame& frame, CGridletView& view);
    ~MainFrameWindow() override;

    QAction* ActionOf(int id) const;
    QToolBar* ToolBar() const { return toolBar_; }
    QLabel* Pane(int id) const;  // cmd::kYearPane, cmd::kEMailPane; 0 for the message pane
    ViewWidget* View() const { return viewWidget_; }

    // Enables the commands, checks the bar switches and sets the panes' texts from the frame and view.
    void RefreshCommandUi();

    bool IsBarVisible(int barCommand) const override;
    void ShowBar(int barCommand, bool show) override;
    void DestroyFrame() override;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenus();
    void BuildToolBar();
    void BuildStatusBar();
    void Dispatch(int id);

    CMainFrame& frame_;
    CGridletView& view_;
    ViewWidget* viewWidget_ = nullptr;
    QToolBar* toolBar_ = nullptr;
    QLabel* messagePane_ = nullptr;
    QLabel* yearPane_ = nullptr;
    QLabel* eMailPane_ = nullptr;
    std::map<int, QAction*> actions_;
    QTimer idleTimer_;
    bool closing_ = false;
    bool destroyed_ = false;
};

// The windows of the program on Qt, for CGridletApp::InitInstance.
class QtWindows : public CGridletApp::Windows {
public:
    explicit QtWindows(ui::qt::AppHost& host) : host_(host) {}
    ~QtWindows() override;

    bool CreateFrame(CMainFrame& frame, CGridletView& view) override;
    void ShowMainWindow() override;
    MainFrameWindow* MainWindow() const { return window_.get(); }

private:
    ui::qt::AppHost& host_;
    std::unique_ptr<MainFrameWindow> window_;
};

}  // namespace shellqt
