// The scripted host.
#include "platform/TestHost.h"

#include <algorithm>

namespace ui {

// Every box is recorded before it is answered, so Messages() also lists boxes that then throw.
// Answers for one text are used first-in, first-out. Once that queue is empty, the box falls
// through to the allow-any rule or to the exception.
int TestHost::MessageBox(std::string_view text, std::string_view caption, unsigned style) {
    shown_.push_back({std::string(text), std::string(caption), style});
    auto it = answers_.find(text);
    if (it != answers_.end() && !it->second.empty()) {
        int answer = it->second.front();
        it->second.pop_front();
        return answer;
    }
    // Only a Yes/No button set gets IdYes; every other style gets IdOk.
    if (allowAny_) return (style & kMbButtonMask) == MbYesNo ? IdYes : IdOk;
    throw UnexpectedInteraction("unexpected message box: \"" + std::string(text) + "\" captioned \"" +
                                std::string(caption) + "\"");
}

// This never returns, because the exit travels as a ProgramExit exception.
void TestHost::EndProgram(int exitCode) {
    throw ProgramExit(exitCode);
}

int TestHost::RunModal(Dialog& dialog) {
    WindowRun run(dialog, true);
    // The record is kept by index, not by reference. A script can run nested modal dialogs that
    // push onto runs_ and reallocate it, which would leave a reference dangling.
    std::size_t index = runs_.size();
    runs_.push_back({dialog.TemplateId(), dialog.Caption(), run.Open(), dialog.Result()});
    // A dialog that is not open here ended during its initialisation. No script is needed, and its
    // result is already recorded.
    if (!run.Open()) return dialog.Result();

    DialogScript script;
    // A queued once-script wins over an OnDialog script. An empty once-queue falls through to the
    // OnDialog script, which is copied so that it serves every run.
    if (auto once = onceScripts_.find(dialog.TemplateId());
        once != onceScripts_.end() && !once->second.empty()) {
        script = std::move(once->second.front());
        once->second.pop_front();
    } else if (auto it = dialogScripts_.find(dialog.TemplateId()); it != dialogScripts_.end()) {
        script = it->second;
    } else {
        throw UnexpectedInteraction("unexpected dialog " + std::to_string(dialog.TemplateId()) + " \"" +
                                    dialog.Caption() + "\"");
    }
    script(dialog);
    // The script must end the dialog itself; a dialog still open counts as a test failure.
    if (!dialog.HasEnded())
        throw UnexpectedInteraction("the script for dialog " + std::to_string(dialog.TemplateId()) + " \"" +
                                    dialog.Caption() + "\" left it open");
    // The result is written again because the script changed it after the record was made.
    runs_[index].result = dialog.Result();
    return dialog.Result();
}

bool TestHost::CreateModeless(Dialog& dialog) {
    dialog.BeginRun(false);
    return true;
}

// The options are recorded before the answer is taken, so FileDialogs() also lists the unexpected
// dialog that throws. A queued nullopt means the user cancelled.
std::optional<std::filesystem::path> TestHost::OpenFileDialog(const FileDialogOptions& options) {
    fileDialogs_.push_back(options);
    if (fileAnswers_.empty())
        throw UnexpectedInteraction("unexpected open-file dialog \"" + options.filter + "\"");
    auto answer = std::move(fileAnswers_.front());
    fileAnswers_.pop_front();
    return answer;
}

std::unique_ptr<PrintTarget> TestHost::PrintDialog(const PrintDialogOptions&) {
    if (printAnswers_.empty()) throw UnexpectedInteraction("unexpected print dialog");
    PrintAnswer answer = printAnswers_.front();
    printAnswers_.pop_front();
    // A cancelled print dialog yields no target and adds no printout.
    if (!answer.accept) return nullptr;
    // The printout is shared between the target and printouts_, so it stays readable after the
    // program destroys the target.
    auto printout = std::make_shared<Printout>();
    printouts_.push_back(printout);
    return std::make_unique<CapturingPrintTarget>(printout, answer.metrics);
}

void TestHost::BeginWaitCursor() {
    // The depth tracks nesting, while the count totals every begin.
    ++waitDepth_;
    ++waitCount_;
}

void TestHost::EndWaitCursor() {
    if (waitDepth_ == 0) throw UnexpectedInteraction("the wait cursor ended more often than it began");
    --waitDepth_;
}

unsigned TestHost::DoDragDrop(Control&, const DragData& data, unsigned allowedEffects) {
    // Each drag takes the front queued path. Without one, the press counts as a click.
    if (dragPaths_.empty()) return DropEffectNone;  // released before the mouse moved
    std::vector<Control*> path = std::move(dragPaths_.front());
    dragPaths_.pop_front();
    DragRun run;
    run.effect = RunDragPath(data, allowedEffects, path, &run.answers);
    drags_.push_back(run);
    return run.effect;
}

std::optional<TestHost::DragRun> TestHost::Drag(Control& source, std::vector<Control*> path) {
    const std::size_t before = drags_.size();
    const std::size_t queued = dragPaths_.size();
    // The path is pushed at the front so that this drag takes it ahead of paths queued by OnDrag.
    dragPaths_.push_front(std::move(path));
    UserLButtonDown(source);
    // If the queue is still longer than before, the drag never took the path. For example, with 1
    // path queued the push makes 2. A drag that took it leaves 1, while no drag leaves 2 > 1, and
    // the path is removed.
    if (dragPaths_.size() > queued) dragPaths_.pop_front();  // the control started no drag
    if (drags_.size() == before) return std::nullopt;
    return drags_.back();
}

int TestHost::MessageCount(std::string_view text) const {
    int n = 0;
    for (const Shown& s : shown_) n += s.text == text;
    return n;
}

std::vector<std::string> TestHost::UnusedAnswers() const {
    std::vector<std::string> out;
    for (const auto& [text, queue] : answers_)
        if (!queue.empty()) out.push_back(text);
    return out;
}

int TestHost::DialogCount(int templateId) const {
    return static_cast<int>(std::count_if(
        runs_.begin(), runs_.end(), [templateId](const DialogRun& r) { return r.templateId == templateId; }));
}

// The schedule maps each timer id to its due time and to the serial it was scheduled under. A
// different serial means the timer was restarted.
int TestHost::RunTimers(Dialog& dialog, int maxTicks, const std::function<bool()>& stop) {
    struct Due {
        std::int64_t at;
        std::uint64_t serial;
    };
    std::map<int, Due> schedule;
    int fired = 0;
    while (dialog.IsOpen() && fired < maxTicks && !(stop && stop())) {
        // Follow the dialog's timers: a new or restarted timer is due one interval from now.
        std::map<int, Due> next;
        // The schedule is rebuilt on every pass, so stopped timers drop out and new or restarted
        // ones are due one interval from now.
        for (const TimerEntry& t : dialog.Timers()) {
            auto it = schedule.find(t.id);
            if (it != schedule.end() && it->second.serial == t.serial)
                next[t.id] = it->second;
            else
                next[t.id] = Due{clock_.NowMs() + t.intervalMs, t.serial};
        }
        schedule = std::move(next);
        if (schedule.empty()) break;
        // The earliest tick; among equal times the timer set first.
        const TimerEntry* pick = nullptr;
        // The strict < keeps the earlier entry of Timers() on ties. Every id is found in schedule
        // because schedule was just built from Timers().
        for (const TimerEntry& t : dialog.Timers())
            if (!pick || schedule[t.id].at < schedule[pick->id].at) pick = &t;
        int id = pick->id;
        int interval = pick->intervalMs;
        Due& due = schedule[id];
        // The clock only ever moves forward. A tick that is already overdue fires at the current
        // time.
        if (due.at > clock_.NowMs()) clock_.SetNow(due.at);
        // Ticks missed while the program slept are not made up: the next one is an interval away.
        due.at = clock_.NowMs() + interval;
        // The tick is delivered after rescheduling. If the handler restarts or stops the timer,
        // the next pass notices through the serial or through the timer's absence.
        dialog.DeliverTimer(id);
        ++fired;
    }
    return fired;
}

}  // namespace ui
