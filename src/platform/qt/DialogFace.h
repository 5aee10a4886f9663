// The Qt face of a dialog: a window built from the dialog's template when the dialog is about to be
// shown, its widgets bound both ways to the logical controls.
#pragma once

#include <QDialog>
#include <QEventLoop>
#include <QTimer>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/Dialog.h"
#include "platform/Template.h"

class QBoxLayout;
class QLayout;

namespace ui::qt {

class ControlFace;

class DialogFace : public QDialog, public DialogWindow {
public:
    DialogFace(Dialog& dialog, QWidget* parent, bool modal);
    ~DialogFace() override;

    Dialog& Logic() const { return dialog_; }
    // The widget that shows a control, or null for an id the template lacks.
    QWidget* WidgetOf(int id) const;
    // The face that shows a dialog now, or null.
    static DialogFace* Of(const Dialog& dialog);
    // The dialog base units of this face's font.
    BaseUnits Units() const { return units_; }
    static BaseUnits MeasureBaseUnits(const QFont& font);

    // Where an exception thrown by the dialog's logic during an event goes; without a sink it is
    // reported on the console.
    void SetErrorSink(std::function<void(std::exception_ptr)> sink) { errorSink_ = std::move(sink); }
    // Runs the dialog's logic for an event of the window.
    void Guard(const std::function<void()>& action);
    // The loop a modal run waits in; the dialog's end quits it.
    void SetLoop(QEventLoop* loop) { loop_ = loop; }
    // Gives the keyboard focus to the control the dialog has it on.
    void ApplyFocus();
    bool SyncingFocus() const { return syncingFocus_; }

    void CaptionChanged() override;
    void FocusChanged() override;
    void TimersChanged() override;
    void WindowStateChanged() override;
    void Activate() override;
    void PaintNow() override;
    void Ended() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Built {
        QWidget* widget = nullptr;
        QLayout* layout = nullptr;
        bool stretch = false;
        int gap = -1;
    };
    // Builds the widget or layout of one node of the template, its children included.
    Built BuildNode(const Node& node, QWidget* parent);
    // The steps of BuildNode, one per kind of node.
    Built BuildControl(const Node& node, QWidget* parent);
    Built BuildBox(const Node& node, QWidget* parent);
    Built BuildGrid(const Node& node, QWidget* parent);
    Built BuildCells(const Node& node, QWidget* parent);
    Built BuildGroup(const Node& node, QWidget* parent);
    void AddToBox(QBoxLayout* box, const Built& built);
    // Moves the window over the lower right corner of its owner's client area.
    void PlaceAtOwnerCorner();
    // The owner is shown and the window system has put it on the screen (mapped, not minimised).
    bool OwnerOnScreen() const;
    // Watches the owner until it is on the screen, then shows this window.
    void WaitForOwner();
    void StopWaitingForOwner();
    void OwnerArrived();
    void ShowOrHide();
    // Gives the window one size, which the player cannot change: what its layout asks for, at least
    // the template's size; more when its contents grow, never less.
    void KeepFixedSize();
    int PxX(int du) const { return DialogUnitsToPixelsX(du, units_); }
    int PxY(int du) const { return DialogUnitsToPixelsY(du, units_); }

    Dialog& dialog_;
    bool modal_;
    BaseUnits units_;
    QSize templateSize_;  // the template's size in pixels of this face's font
    std::vector<std::unique_ptr<ControlFace>> faces_;
    std::map<int, QWidget*> widgets_;
    struct TimerSlot {
        QTimer* timer = nullptr;
        std::uint64_t serial = 0;
    };
    std::map<int, TimerSlot> timers_;
    bool inTimer_ = false;  // a timer handler of the dialog is running
    QEventLoop* loop_ = nullptr;
    std::function<void(std::exception_ptr)> errorSink_;
    bool syncingFocus_ = false;
    std::uint64_t placedSerial_ = 0;
    bool cornerPending_ = false;      // placed at the owner's corner when it next shows
    bool waitingForOwner_ = false;    // shows once the owner is on the screen
    bool activateWhenShown_ = false;  // takes the keyboard when it shows
};

}  // namespace ui::qt
