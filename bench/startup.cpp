// Benchmark of the program's start-up on the offscreen platform: from the start of a process to the
// first paint of the main window, on the staged install folder and a universe folder that an earlier
// start has set up. Each iteration starts this program again as a child that runs the game's Qt
// start-up (the application, the fonts, the host, the templates, the artwork, the frame and the view's
// start-up) and ends at the main window's first paint; the time is the child's whole life (the start
// of the process and the loading of the libraries included), its CPU time a counter.
// BM_BareWindow times, the same way, a bare Qt main window of the same shape (a menu bar, a toolbar,
// a status bar and a line of text, nothing of the game): the floor that Qt, its fonts and the loader
// set for any program that shows such a window.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QMetaObject>
#include <QStatusBar>
#include <QToolBar>
#include <QWidget>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "fixtures/ScratchFolder.h"
#include "fixtures/StagedInstall.h"
#include "platform/Paths.h"
#include "shell/qt/GridletMain.h"

extern char** environ;

namespace {

constexpr const char* kChildVariable = "TURF_BENCH_STARTUP_CHILD";

// Ends the child right after the main window's first paint has been delivered.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            auto* widget = qobject_cast<QWidget*>(object);
            if (widget && qobject_cast<QMainWindow*>(widget->window()) && widget->window()->isVisible()) {
                seen_ = true;
                QMetaObject::invokeMethod(
                    qApp, [] { std::_Exit(0); }, Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    bool seen_ = false;
};

// A child's one iteration: an application that runs `run` and ends at its main window's first paint.
template <class Run>
void RunToFirstPaint(benchmark::State& state, Run run) {
    for (auto _ : state) {
        ::alarm(30);  // a start-up that waits for an answer would wait for ever
        int argc = 1;
        char name[] = "turfwright";
        char* argv[] = {name, nullptr};
        QApplication application(argc, argv);
        FirstPaint filter;
        application.installEventFilter(&filter);
        run(argc, argv);
        std::_Exit(3);  // the loop ended without a paint
    }
}

// The child: the game's start-up as main() runs it.
void BM_StartUpChild(benchmark::State& state) {
    RunToFirstPaint(state, [](int argc, char** argv) { shellqt::RunGridlet(sys::Arguments(argc, argv)); });
}

// The bare window's child: a window of the main window's shape built with nothing but Qt.
void BM_BareWindowChild(benchmark::State& state) {
    RunToFirstPaint(state, [](int, char**) {
        QMainWindow window;
        for (const char* title : {"&Game", "&Season", "&Team", "&League", "&Info", "&Help"}) {
            QMenu* menu = window.menuBar()->addMenu(QString::fromLatin1(title));
            for (int i = 0; i < 8; ++i) menu->addAction(QStringLiteral("Command %1").arg(i));
        }
        QToolBar* toolbar = window.addToolBar(QStringLiteral("Toolbar"));
        for (int i = 0; i < 10; ++i) toolbar->addAction(QStringLiteral("B%1").arg(i));
        window.statusBar()->showMessage(QStringLiteral("Ready"));
        window.setCentralWidget(new QLabel(QStringLiteral("Text")));
        window.resize(800, 600);
        window.show();
        QApplication::exec();
    });
}

struct Child {
    double wallMs = 0;
    double cpuMs = 0;
    bool ok = false;
};

Child StartChild(const std::string& universe, const char* childBenchmark = "BM_StartUpChild") {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    env.push_back(std::string(kChildVariable) + "=1");
    env.push_back("QT_QPA_PLATFORM=offscreen");
    env.push_back(std::string(sys::kInstallDirVariable) + "=" + turf::staged::StageDir().string());
    env.push_back(std::string(sys::kUniverseDirVariable) + "=" + universe);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string exe = "/proc/self/exe";
    std::string filter = std::string("--benchmark_filter=") + childBenchmark;
    char* argv[] = {exe.data(), filter.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    Child child;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, argv, envp.data()) != 0) return child;
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    posix_spawn_file_actions_destroy(&actions);
    child.wallMs = std::chrono::duration<double, std::milli>(end - start).count();
    auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    child.cpuMs = ms(usage.ru_utime) + ms(usage.ru_stime);
    child.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return child;
}

// The parent: one child per iteration, timed by hand.
void TimeChildren(benchmark::State& state, const char* childBenchmark) {
    if (const std::string missing = turf::staged::MissingFile(); !missing.empty()) {
        state.SkipWithError(("not staged: " + missing).c_str());
        return;
    }
    turf::test::ScratchFolder folder;
    const std::string universe = (folder.path() / "universe").string();
    if (!StartChild(universe, childBenchmark).ok) {  // the first start sets the universe folder up
        state.SkipWithError("the start-up did not reach the main window's first paint");
        return;
    }
    double cpu = 0;
    int runs = 0;
    for (auto _ : state) {
        const Child child = StartChild(universe, childBenchmark);
        if (!child.ok) {
            state.SkipWithError("the start-up did not reach the main window's first paint");
            break;
        }
        state.SetIterationTime(child.wallMs / 1e3);
        cpu += child.cpuMs;
        ++runs;
    }
    state.counters["cpu_ms"] = runs > 0 ? cpu / runs : 0;
}

void BM_StartUp(benchmark::State& state) {
    TimeChildren(state, "BM_StartUpChild");
}

void BM_BareWindow(benchmark::State& state) {
    TimeChildren(state, "BM_BareWindowChild");
}

}  // namespace

// The children's benchmarks exist only in the children, so that a run of the benchmarks lists each
// start-up once.
static const bool kRegistered = [] {
    if (std::getenv(kChildVariable)) {
        benchmark::RegisterBenchmark("BM_StartUpChild", BM_StartUpChild)->Iterations(1);
        benchmark::RegisterBenchmark("BM_BareWindowChild", BM_BareWindowChild)->Iterations(1);
    } else {
        for (auto* parent : {benchmark::RegisterBenchmark("BM_StartUp", BM_StartUp),
                             benchmark::RegisterBenchmark("BM_BareWindow", BM_BareWindow)})
            parent->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
    }
    return true;
}();
