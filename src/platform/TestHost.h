// A scripted host for tests and the headless driver: answers message boxes, dialogs, file and print
// dialogs by script, records what was shown, and fails on anything unexpected.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/Dialog.h"
#include "platform/DragDrop.h"
#include "platform/Host.h"
#include "platform/Print.h"

namespace ui {

class TestHost : public Host {
public:
    struct Shown {
        std::string text;
        std::string caption;
        unsigned style;
    };
    // One modal run of a dialog.
    struct DialogRun {
        int templateId = 0;
        std::string caption;    // at the end of OnInitDialog
        bool scripted = false;  // false: the dialog ended inside OnInitDialog
        int result = 0;
    };
    using DialogScript = std::function<void(Dialog&)>;

    // Answers the next message box with this exact text (queued: each call answers once).
    void OnMessage(std::string text, int answer) { answers_[std::move(text)].push_back(answer); }
    // Answers every message box nobody scripted with OK (or Yes for a Yes/No box) instead of failing.
    void AllowAnyMessage(bool allow = true) { allowAny_ = allow; }

    // Answers every modal run of a dialog template that does not end inside OnInitDialog. The script
    // works in the open dialog (sets controls, presses buttons) and must end it.
    void OnDialog(int templateId, DialogScript script) { dialogScripts_[templateId] = std::move(script); }
    // Answers only the next run of the template (before any script of OnDialog).
    void OnDialogOnce(int templateId, DialogScript script) {
        onceScripts_[templateId].push_back(std::move(script));
    }
    // The same with the dialog's own class: host.OnDialogAs<CFileNewDlg>(138, [](CFileNewDlg& d) {...}).
    template <class D, class F>
    void OnDialogAs(int templateId, F script) {
        OnDialog(templateId, [templateId, script](Dialog& d) {
            auto* typed = dynamic_cast<D*>(&d);
            if (!typed)
                throw UnexpectedInteraction("dialog " + std::to_string(templateId) +
                                            " is not of the scripted class");
            script(*typed);
        });
    }

    // The next open-file dialog returns this (nothing: cancelled). Queued.
    void OnOpenFile(std::optional<std::filesystem::path> answer) {
        fileAnswers_.push_back(std::move(answer));
    }
    // The next print dialog is accepted (a capturing target is returned) or cancelled. Queued.
    void OnPrint(bool accept = true, CapturingPrintTarget::Metrics metrics = {}) {
        printAnswers_.push_back({accept, metrics});
    }

    // One drag the program ran (DoDragDrop): the effect answered at each step of its path and the
    // drop's effect.
    struct DragRun {
        std::vector<unsigned> answers;
        unsigned effect = DropEffectNone;
    };
    // The next drag the program starts moves over the controls of `path` in turn and is released
    // over the last (queued). Without a queued path the button is released before the mouse moves:
    // a click, no drag.
    void OnDrag(std::vector<Control*> path) { dragPaths_.push_back(std::move(path)); }
    // The user presses the left button on `source`, moves over `path` and releases: the drag the
    // control started, or nothing when it started none (the path is then dropped).
    std::optional<DragRun> Drag(Control& source, std::vector<Control*> path);

    int MessageBox(std::string_view text, std::string_view caption, unsigned style) override;
    [[noreturn]] void EndProgram(int exitCode) override;
    int RunModal(Dialog& dialog) override;
    bool CreateModeless(Dialog& dialog) override;
    std::optional<std::filesystem::path> OpenFileDialog(const FileDialogOptions& options) override;
    std::unique_ptr<PrintTarget> PrintDialog(const PrintDialogOptions& options) override;
    void BeginWaitCursor() override;
    void EndWaitCursor() override;
    unsigned DoDragDrop(Control& source, const DragData& data, unsigned allowedEffects) override;

    const std::vector<DragRun>& Drags() const { return drags_; }
    const std::vector<Shown>& Messages() const { return shown_; }
    int MessageCount(std::string_view text) const;
    // The scripted answers that were never used.
    std::vector<std::string> UnusedAnswers() const;
    // Every modal run, in the order the runs began (nested runs after their parent).
    const std::vector<DialogRun>& Dialogs() const { return runs_; }
    int DialogCount(int templateId) const;
    const std::vector<FileDialogOptions>& FileDialogs() const { return fileDialogs_; }
    // What each accepted print dialog's target received.
    const std::vector<std::shared_ptr<Printout>>& Printouts() const { return printouts_; }
    int WaitCursorDepth() const { return waitDepth_; }
    int WaitCursorCount() const { return waitCount_; }

    // Timers run on this host's own clock. Install it with sys::ScopedClock so that sleeps of the
    // program advance the same time.
    sys::ManualClock& Clock() { return clock_; }
    // Fires the dialog's timers in the order they fall due, moving the clock to each tick, until the
    // dialog ends, no timer runs, `stop` returns true or maxTicks ticks were fired. Returns the ticks.
    int RunTimers(Dialog& dialog, int maxTicks = 100000, const std::function<bool()>& stop = {});

private:
    std::map<std::string, std::deque<int>, std::less<>> answers_;
    std::vector<Shown> shown_;
    bool allowAny_ = false;
    std::map<int, DialogScript> dialogScripts_;
    std::map<int, std::deque<DialogScript>> onceScripts_;
    std::vector<DialogRun> runs_;
    std::deque<std::optional<std::filesystem::path>> fileAnswers_;
    std::vector<FileDialogOptions> fileDialogs_;
    struct PrintAnswer {
        bool accept;
        CapturingPrintTarget::Metrics metrics;
    };
    std::deque<PrintAnswer> printAnswers_;
    std::vector<std::shared_ptr<Printout>> printouts_;
    std::deque<std::vector<Control*>> dragPaths_;
    std::vector<DragRun> drags_;
    int waitDepth_ = 0;
    int waitCount_ = 0;
    sys::ManualClock clock_;
};

}  // namespace ui
