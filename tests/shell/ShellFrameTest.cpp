// The program's shell without a display: the start-up's order with its splash and wait cursor, the
// background picture, the frame's routing, its bar switches, help, About and the exit dialog.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "fixtures/RandomLeague.h"
#include "fixtures/ScratchFolder.h"
#include "fixtures/StagedInstall.h"
#include "platform/Paths.h"
#include "platform/TestHost.h"
#include "res/DialogTemplates.h"
#include "shell/CommandMap.h"
#include "shell/ExitMain.h"
#include "shell/Gridlet.h"
#include "shell/GridletView.h"
#include "shell/GridletViewStartup.h"
#include "shell/MainFrm.h"
#include "shell/NewBeginning.h"
#include "shell/Tips.h"

namespace {

namespace fs = std::filesystem;

// Registers the dialog templates during static initialisation, so every test in this file finds
// them before it creates any dialog. The bool exists only so that the call can run from a
// namespace-scope initialiser.
const bool kTemplates = (res::RegisterDialogTemplates(), true);

// Declared ahead because each type needs the other. SplashProbe holds a ShellHost reference, and
// ShellHost::CreateModeless constructs a SplashProbe. The probe's member bodies therefore follow
// both definitions.
class ShellHost;

// Stands for the splash's window: counts the splash windows that are open.
struct SplashProbe : ui::DialogWindow {
    explicit SplashProbe(ShellHost& host);
    ~SplashProbe() override;
    void WindowStateChanged() override;
    // The probe changes this host's counters from its constructor, destructor and state hook, so
    // it must not outlive the host.
    ShellHost& host;
};

// A scripted host that also sees the splash window and what was on screen when a message showed.
class ShellHost : public ui::TestHost {
public:
    // Lets TestHost create the dialog as usual, then swaps in a SplashProbe as the window for the
    // splash's template only. Opening and closing the splash then move splashesOpen. Every other
    // template keeps the TestHost window, and the call reports success for any template.
    bool CreateModeless(ui::Dialog& dialog) override {
        TestHost::CreateModeless(dialog);
        if (dialog.TemplateId() == CNewBeginningDlg::IDD)
            dialog.AdoptWindow(std::make_unique<SplashProbe>(*this));
        return true;
    }
    // Takes a snapshot of the open splash count and the wait-cursor depth the moment any message
    // shows, then lets TestHost give the scripted answer. The failure test reads these snapshots
    // to prove the splash and the wait cursor were gone before the message, not only after it.
    int MessageBox(std::string_view text, std::string_view caption, unsigned style) override {
        splashesAtMessage = splashesOpen;
        waitDepthAtMessage = WaitCursorDepth();
        return TestHost::MessageBox(text, caption, style);
    }
    int splashesOpen = 0;
    int splashesShown = 0;
    // -1 means no message has shown yet, which keeps it apart from a real count of zero.
    int splashesAtMessage = -1;
    int waitDepthAtMessage = -1;
};

// The constructor increments and the destructor decrements, so splashesOpen equals the number of
// live probes. Every WindowStateChanged call adds one to splashesShown.
SplashProbe::SplashProbe(ShellHost& host) : host(host) {
    ++host.splashesOpen;
}
SplashProbe::~SplashProbe() {
    --host.splashesOpen;
}
void SplashProbe::WindowStateChanged() {
    ++host.splashesShown;
}

// Stands in for the view's real window and counts the invalidations and paint requests the view
// makes through it.
struct ViewWindowProbe : CGridletView::ViewWindow {
    void Invalidate() override { ++invalidated; }
    void PaintPending() override { ++painted; }
    int invalidated = 0;
    int painted = 0;
};

// A picture of one colour.
ui::Bitmap Plain(int w, int h, ui::Color c) {
    return ui::Bitmap(w, h, c);
}

// Each test gets a fresh temporary root. The install folder holds copies of the three staged data
// files. The universe path does not exist yet, and the first test expects StartProgram to create
// it.
class StartProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp rewrites the XXXXXX in place with a unique suffix, so afterwards pattern names
        // the created directory. A null return fails the test before any path is used.
        std::string pattern = (fs::temp_directory_path() / "turf-shell-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        install_ = root_ / "install";
        universe_ = root_ / "universe";
        fs::create_directories(install_);
        const fs::path stage = turf::staged::StageDir();
        for (const char* name : {"FNames.strings", "LNames.strings", "nicks.gdt"}) {
            // GTEST_SKIP in SetUp skips the test body when a file is not staged. TearDown still
            // runs and removes whatever was created under root_.
            if (!fs::exists(stage / name)) GTEST_SKIP() << name << " is not staged in " << stage;
            fs::copy_file(stage / name, install_ / name);
        }
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path root_, install_, universe_;
    // host is declared before scoped, so it is built first and destroyed last. ScopedHost keeps it
    // installed for exactly the test's lifetime.
    ShellHost host;
    ui::ScopedHost scoped{host};
};

TEST_F(StartProgramTest, TheSplashComesAndGoesAndTheTaskListOpens) {
    // Two plain pictures of distinct colours, so the bitmaps the view loads can be recognised
    // afterwards by their width and colour.
    ui::RegisterImage(ui::ImageKind::Bitmap, CGridletView::kTitleBitmap, Plain(371, 260, ui::Rgb(0, 128, 0)));
    ui::RegisterImage(ui::ImageKind::Bitmap, CGridletView::kGameBitmap, Plain(371, 260, ui::Rgb(0, 0, 128)));
    CGridletView view;
    ViewWindowProbe window;
    view.m_pViewWindow = &window;
    // The timer and sort column are preset to values that differ from what start-up leaves (3000
    // and 1). The later checks therefore show that StartProgram resets them.
    view.m_timerMs = 50;
    view.m_rosterSortColumn = 4;
    view.StartProgram(install_, universe_);

    EXPECT_TRUE(host.Messages().empty());
    EXPECT_EQ(host.splashesShown, 1);
    EXPECT_EQ(host.splashesOpen, 0) << "the splash is gone when the start-up is done";
    EXPECT_EQ(window.painted, 1) << "the splash gets painted before the work starts";
    EXPECT_EQ(host.WaitCursorCount(), 1);
    EXPECT_EQ(host.WaitCursorDepth(), 0);
    ASSERT_NE(view.m_pTaskList, nullptr);
    EXPECT_EQ(view.m_taskListShown, 1);
    EXPECT_TRUE(view.m_pTaskList->IsWindowVisible());
    EXPECT_EQ(view.m_timerMs, 3000);
    EXPECT_EQ(view.m_watchGames, 0);
    EXPECT_EQ(view.m_rosterSortColumn, 1);
    EXPECT_EQ(view.m_showGameBackground, 0);
    EXPECT_EQ(view.m_titleBitmap.width, 371);
    EXPECT_EQ(view.m_gameBitmap.At(0, 0), ui::Rgb(0, 0, 128));
    EXPECT_TRUE(fs::is_directory(universe_));
    EXPECT_GT(view.m_teamCount, 0);

    // New Game and Load reach the window through the hooks.
    view.m_invalidateViewHook();
    EXPECT_EQ(window.invalidated, 1);
    // Shrinks the window before rebuilding so the hook builds a 10x10 picture. Pixel (5, 5) is the
    // title's green because m_showGameBackground is still 0.
    view.m_windowSize = {10, 10};
    view.m_buildBackgroundHook();
    EXPECT_EQ(view.m_backgroundDC.At(5, 5), ui::Rgb(0, 128, 0));
    // Hides the task list and clears the counter first, so the next check proves the hook itself
    // showed the list again.
    view.m_pTaskList->ShowWindow(false);
    view.m_taskListShown = 0;
    view.m_showTaskListHook();
    EXPECT_EQ(view.m_taskListShown, 1);
}

TEST_F(StartProgramTest, AFailureClosesTheSplashAndTheWaitCursorBeforeItsMessage) {
    // Scripts an OK answer for the not-installed message. The missing install folder below makes
    // start-up fail, and StartProgram then ends by throwing ProgramExit with code 1 instead of
    // returning.
    host.OnMessage(std::string(kNotInstalledText), ui::IdOk);
    CGridletView view;
    try {
        view.StartProgram(root_ / "nowhere", universe_);
        // Reached only if StartProgram returned normally.
        ADD_FAILURE() << "the start-up did not end";
    } catch (const ui::ProgramExit& e) {
        EXPECT_EQ(e.code, 1);
    }
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].caption, kReinstallCaption);
    // Both values were captured inside MessageBox. Zeros here mean the splash was closed and the
    // wait cursor restored before the message appeared.
    EXPECT_EQ(host.splashesAtMessage, 0);
    EXPECT_EQ(host.waitDepthAtMessage, 0);
    EXPECT_EQ(host.WaitCursorDepth(), 0);
    EXPECT_EQ(view.m_pTaskList, nullptr);
}

// ---- the background picture ----------------------------------------------------------------------

TEST(BackgroundTest, StretchedOverTheClientAreaFromThePictureOfTheMoment) {
    CGridletView view;
    // Left half red, right half blue.
    view.m_titleBitmap = Plain(8, 4, ui::Rgb(255, 0, 0));
    for (int y = 0; y < 4; ++y)
        for (int x = 4; x < 8; ++x) view.m_titleBitmap.SetPixel(x, y, ui::Rgb(0, 0, 255));
    view.m_gameBitmap = Plain(8, 4, ui::Rgb(0, 200, 0));

    view.OnSize(80, 30);
    ASSERT_EQ(view.m_backgroundDC.width, 80);
    ASSERT_EQ(view.m_backgroundDC.height, 30);
    EXPECT_EQ(view.m_clientRect, (ui::Rect{0, 0, 80, 30}));
    EXPECT_EQ(view.m_backgroundDC.At(0, 0), ui::Rgb(255, 0, 0));
    EXPECT_EQ(view.m_backgroundDC.At(79, 29), ui::Rgb(0, 0, 255));
    const ui::Color middle = view.m_backgroundDC.At(40, 15);  // blended where the halves meet
    EXPECT_GT(middle.r, 0);
    EXPECT_GT(middle.b, 0);

    // An empty client area keeps the picture there is.
    const int generation = view.m_backgroundGeneration;
    // A zero width or height leaves the existing picture and its generation untouched. The client
    // rectangle is still updated, which is why it reads {0, 0, 50, 0} afterwards.
    view.OnSize(0, 50);
    view.OnSize(50, 0);
    EXPECT_EQ(view.m_backgroundDC.width, 80);
    EXPECT_EQ(view.m_backgroundGeneration, generation);
    EXPECT_EQ(view.m_clientRect, (ui::Rect{0, 0, 50, 0}));

    // The switch to the game picture takes effect at the next OnSize, which rebuilds the
    // background from the green game bitmap.
    view.m_showGameBackground = 1;
    view.OnSize(20, 10);
    EXPECT_EQ(view.m_backgroundDC.At(19, 9), ui::Rgb(0, 200, 0));
}

// Every pixel of a stretched picture mixes the four source pixels around the centre of the pixel,
// each channel on its own and rounded: across ((a * (65536 - w) + b * w + 32768) >> 16) with w the
// 16.16 fraction, then down the same way.
TEST(BackgroundTest, EveryStretchedPixelIsTheRoundedMixOfItsFourSourcePixels) {
    ui::Bitmap source(7, 5);
    std::uint32_t seed = 12345;
    // Fills a 7x5 source from a pseudo-random sequence, so every byte of every pixel, alpha
    // included, takes varied values. The four assignments below then force a few pixels to
    // all-ones, all-zeros and alternating channels.
    for (std::uint32_t& pixel : source.pixels) {  // every channel, alpha too, over its whole range
        seed = seed * 1103515245u + 12345u;
        pixel = seed ^ (seed >> 13) ^ (seed << 7);
    }
    source.pixels[0] = 0xFFFFFFFFu;
    source.pixels[1] = 0x00000000u;
    source.pixels[7] = 0xFF00FF00u;
    source.pixels[8] = 0x00FF00FFu;
    struct Axis {
        int first, second;
        std::uint32_t weight;
    };
    // Maps target index i to a 16.16 source coordinate at the centre of the target pixel, shifted
    // back half a source pixel and clamped at 0. For source 7 and target 23, i = 11 gives 3.5 *
    // 65536 - 32768 = 3 << 16, so first 3, second 4, weight 0. For i = 22 the coordinate is
    // 416011, so first 6 and weight 22795, and second is capped to 6 as well.
    const auto axis = [](int sourceSize, int targetSize, int i) {
        std::int64_t at = ((2LL * i + 1) * sourceSize * 65536) / (2LL * targetSize) - 32768;
        at = std::max<std::int64_t>(at, 0);
        const int first = std::min(static_cast<int>(at >> 16), sourceSize - 1);
        return Axis{first, std::min(first + 1, sourceSize - 1), static_cast<std::uint32_t>(at & 0xFFFF)};
    };
    // Blends each 8-bit channel separately with rounding. Weight 0 returns a unchanged. For a = 0,
    // b = 255 and weight 32768: (255 * 32768 + 32768) >> 16 = 128.
    const auto mix = [](std::uint32_t a, std::uint32_t b, std::uint32_t weight) {
        std::uint32_t out = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            const std::uint32_t c =
                (((a >> shift) & 0xFF) * (65536 - weight) + ((b >> shift) & 0xFF) * weight + 32768) >> 16;
            out |= c << shift;
        }
        return out;
    };
    // The sizes cover an unchanged size, enlargements, a shrink, a single pixel, and pictures
    // elongated in each direction.
    const struct { int width, height; } sizes[] = {{7, 5}, {23, 17}, {3, 2}, {1, 1}, {8, 30}, {40, 4}};
    for (const auto& [width, height] : sizes) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        CGridletView view;
        view.m_titleBitmap = source;
        view.OnSize(width, height);
        ASSERT_EQ(view.m_backgroundDC.width, width);
        ASSERT_EQ(view.m_backgroundDC.height, height);
        // Counts the mismatching pixels instead of failing on each one, so a single expectation
        // reports each size.
        int wrong = 0;
        for (int y = 0; y < height; ++y) {
            const Axis ay = axis(source.height, height, y);
            for (int x = 0; x < width; ++x) {
                const Axis ax = axis(source.width, width, x);
                const std::uint32_t top =
                    mix(source.Pixel(ax.first, ay.first), source.Pixel(ax.second, ay.first), ax.weight);
                const std::uint32_t bottom =
                    mix(source.Pixel(ax.first, ay.second), source.Pixel(ax.second, ay.second), ax.weight);
                // The horizontal mixes are rounded first and then mixed down, so the view must
                // round in that same order to match every pixel.
                if (view.m_backgroundDC.Pixel(x, y) != mix(top, bottom, ay.weight)) ++wrong;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

// The game's picture may be registered to be drawn when first needed: the view takes it when the
// game background is first built.
TEST(BackgroundTest, AGamePictureDrawnOnDemandIsTakenWhenTheGameBackgroundIsFirstBuilt) {
    int drawn = 0;
    // Registers a drawing function instead of a finished bitmap. The drawn counter shows when, and
    // how often, the view calls it.
    ui::RegisterImage(ui::ImageKind::Bitmap, CGridletView::kGameBitmap, [&drawn] {
        ++drawn;
        return Plain(8, 4, ui::Rgb(0, 200, 0));
    });
    CGridletView view;
    view.m_titleBitmap = Plain(8, 4, ui::Rgb(255, 0, 0));
    view.OnSize(20, 10);
    EXPECT_EQ(drawn, 0) << "the title background needs no game picture";
    view.m_showGameBackground = 1;
    view.OnSize(20, 10);
    EXPECT_EQ(drawn, 1);
    EXPECT_EQ(view.m_backgroundDC.At(10, 5), ui::Rgb(0, 200, 0));
    // A rebuild at a new size reuses the picture already taken, so the function is not called a
    // second time.
    view.OnSize(30, 10);
    EXPECT_EQ(drawn, 1);
    EXPECT_EQ(view.m_backgroundDC.At(29, 9), ui::Rgb(0, 200, 0));
}

TEST(BackgroundTest, ErasingCopiesTheClippedPart) {
    const CGridletView view;
    // With false, the result starts at the origin and keeps the given third and fourth values.
    // With true, the rectangle comes back unchanged. A rectangle whose first and third values are
    // equal yields nothing.
    EXPECT_EQ(view.OnEraseBkgnd({10, 20, 30, 40}, false), (ui::Rect{0, 0, 30, 40}));
    EXPECT_EQ(view.OnEraseBkgnd({10, 20, 30, 40}, true), (ui::Rect{10, 20, 30, 40}));
    EXPECT_EQ(view.OnEraseBkgnd({10, 20, 10, 40}, false), std::nullopt);
}

TEST(BackgroundTest, DestroyingTheWindowFreesTheOpenGame) {
    CGridletView view;
    view.m_titleBitmap = Plain(4, 4, ui::Rgb(1, 2, 3));
    view.m_pGameInfo = std::make_unique<CGameInfo>();
    view.m_pPlayers = std::make_unique<PlayerRecord[]>(3);
    view.m_playerCount = 3;
    view.m_gameActive = 1;
    // OnDestroy must release the game info and player array and also empty the title picture.
    view.OnDestroy();
    EXPECT_EQ(view.m_pGameInfo, nullptr);
    EXPECT_EQ(view.m_pPlayers, nullptr);
    EXPECT_TRUE(view.m_titleBitmap.IsEmpty());
}

// ---- the frame -------------------------------------------------------------------------------------

struct FrameWindowProbe : CMainFrame::Window {
    // Any bar id other than the toolbar's reads and writes the status-bar flag.
    bool IsBarVisible(int bar) const override { return bar == cmd::kViewToolbar ? toolbar : statusBar; }
    void ShowBar(int bar, bool show) override { (bar == cmd::kViewToolbar ? toolbar : statusBar) = show; }
    void DestroyFrame() override { ++destroyed; }
    bool toolbar = true;
    bool statusBar = true;
    int destroyed = 0;
};

// Members are built in declaration order, so the host is installed before the app, the view and
// the frame exist. The frame, built last with references to the view and the app, is destroyed
// first.
class FrameTest : public ::testing::Test {
protected:
    // Answers the exit dialog: checks `radio` (or leaves the preset choice) and presses `button`.
    void AnswerExit(int radio, int button) {
        host.OnDialogOnce(CExitMainDlg::IDD, [radio, button](ui::Dialog& d) {
            EXPECT_EQ(d.IsDlgButtonChecked(CExitMainDlg::kSaveAndExitId), 1)
                << "save is checked when it opens";
            if (radio) d.Click(radio);
            if (button == ui::IdCancel + 100)
                d.PressEscape();
            else
                d.Click(button);
        });
    }

    ui::TestHost host;
    ui::ScopedHost scoped{host};
    CGridletApp app;
    CGridletView view;
    CMainFrame frame{view, app};
};

TEST_F(FrameTest, TheExitDialogDecidesWhetherTheFrameCloses) {
    struct Case {
        const char* what;
        int radio;
        int button;
        bool closes;
    };
    const Case cases[] = {
        {"Exit as it opens, no game to save", 0, ui::IdOk, true},
        {"exit without saving", CExitMainDlg::kExitWithoutSavingId, ui::IdOk, true},
        {"return to Turfwright", CExitMainDlg::kReturnId, ui::IdOk, false},
        {"Cancel with save checked", 0, ui::IdCancel, false},
        {"Escape after exit without saving", CExitMainDlg::kExitWithoutSavingId, ui::IdCancel + 100, false},
    };
    // Each case queues its own one-shot answer before OnClose, which returns whether the frame may
    // close. Five cases therefore open the dialog five times.
    for (const Case& c : cases) {
        AnswerExit(c.radio, c.button);
        EXPECT_EQ(frame.OnClose(), c.closes) << c.what;
    }
    EXPECT_EQ(host.DialogCount(CExitMainDlg::IDD), 5);
}

// Saving on exit that does not happen (here: the Save File As dialog is cancelled) keeps the
// program running, so that the game is not lost.
TEST_F(FrameTest, AnUnsavedGameKeepsTheProgramRunning) {
    std::string pattern = (fs::temp_directory_path() / "turf-exit-XXXXXX").string();
    // The test makes its own temporary universe and removes it at the end. The EXPECTs in between
    // do not return early, so the removal still runs when they fail.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path universe = pattern;
    turf::test::FillRandomLeague(view, 7);
    view.m_universeFolder = universe;
    view.m_nextSavePath = universe / "00000001";
    view.m_gameActive = 1;
    // With no save entry, saving on exit goes through the description dialog. Cancelling that
    // dialog abandons the save.
    view.m_hasSaveEntry = 0;

    FrameWindowProbe window;
    frame.AttachWindow(&window);
    AnswerExit(0, ui::IdOk);
    // A standing handler rather than a one-shot one, so it would answer every time that dialog
    // opens.
    host.OnDialog(179, [](ui::Dialog& d) { d.Click(ui::IdCancel); });
    frame.OnCommand(cmd::kExit);
    EXPECT_EQ(host.DialogCount(179), 1) << "saving a game without a catalogue entry asks for a description";
    EXPECT_EQ(window.destroyed, 0);

    // The second exit chooses to leave without saving, so the frame is destroyed with no further
    // save attempt.
    AnswerExit(CExitMainDlg::kExitWithoutSavingId, ui::IdOk);
    frame.OnCommand(cmd::kExit);
    EXPECT_EQ(window.destroyed, 1);
    fs::remove_all(universe);
}

TEST_F(FrameTest, ExitAsTheDialogOpensSavesTheGameFirst) {
    // ScratchFolder cleans itself up. With a save entry present, saving goes straight to
    // m_savePath, and each of the nine extensions must appear beside its stem.
    turf::test::ScratchFolder universe;
    turf::test::FillRandomLeague(view, 7);
    view.m_universeFolder = universe.path();
    view.m_savePath = universe.path() / "00000004";
    view.m_gameActive = 1;
    view.m_hasSaveEntry = 1;
    FrameWindowProbe window;
    frame.AttachWindow(&window);
    AnswerExit(0, ui::IdOk);
    frame.OnGameExit();
    EXPECT_EQ(window.destroyed, 1);
    for (const char* extension : {".gpl", ".gga", ".gsc", ".gph", ".gst", ".gts", ".gpf", ".gsh", ".ggm"})
        EXPECT_TRUE(fs::exists(universe.path() / (std::string("00000004") + extension))) << extension;
}

TEST_F(FrameTest, BarSwitchesAboutAndHelp) {
    FrameWindowProbe window;
    frame.AttachWindow(&window);
    // UpdateCommandUi reads the window's bar state, so the check mark follows each toggle.
    // Toggling the status bar twice leaves it shown.
    EXPECT_TRUE(frame.UpdateCommandUi(cmd::kViewToolbar).checked);
    frame.OnCommand(cmd::kViewToolbar);
    EXPECT_FALSE(window.toolbar);
    EXPECT_FALSE(frame.UpdateCommandUi(cmd::kViewToolbar).checked);
    EXPECT_TRUE(frame.UpdateCommandUi(cmd::kViewToolbar).enabled);
    frame.OnCommand(cmd::kViewStatusBar);
    frame.OnCommand(cmd::kViewStatusBar);
    EXPECT_TRUE(window.statusBar);

    host.OnDialog(CAboutDlg::IDD, [](ui::Dialog& d) {
        EXPECT_EQ(d.Caption(), "About Turfwright from Velmora Software");
        d.PressEnter();
    });
    frame.OnCommand(cmd::kAbout);
    EXPECT_EQ(host.DialogCount(CAboutDlg::IDD), 1);

    // Two scripted answers are queued, one for each help command. Both commands must show the same
    // no-help message.
    host.OnMessage(std::string(CMainFrame::kNoHelpText), ui::IdOk);
    host.OnMessage(std::string(CMainFrame::kNoHelpText), ui::IdOk);
    frame.OnCommand(cmd::kHelpTopics);
    frame.OnCommand(cmd::kHelp);
    EXPECT_EQ(host.MessageCount(CMainFrame::kNoHelpText), 2);
}

// A namespace-scope counter, because the registered handler is a plain function taking only the
// view. The test resets it before use.
int g_rosterRuns = 0;
void CountRoster(CGridletView&) {
    ++g_rosterRuns;
}

TEST_F(FrameTest, TheFrameDropsADisabledCommandAndPassesAnEnabledOneToTheView) {
    // ScopedCommandHandlers installs the roster handler only for this test's scope.
    ScopedCommandHandlers handlers({{cmd::kTeamRoster, CountRoster}});
    g_rosterRuns = 0;
    // With no game, the roster command is disabled, and OnCommand drops it without calling the
    // handler.
    EXPECT_FALSE(frame.UpdateCommandUi(cmd::kTeamRoster).enabled);
    frame.OnCommand(cmd::kTeamRoster);  // Ctrl+R without a game
    EXPECT_EQ(g_rosterRuns, 0);
    // Giving the view game info and marking the game active is what enables the roster command
    // here.
    view.m_pGameInfo = std::make_unique<CGameInfo>();
    view.m_gameActive = 1;
    EXPECT_TRUE(frame.UpdateCommandUi(cmd::kTeamRoster).enabled);
    frame.OnCommand(cmd::kTeamRoster);
    EXPECT_EQ(g_rosterRuns, 1);
    // Commands without a handler anywhere are disabled; so are unknown ids.
    EXPECT_FALSE(frame.UpdateCommandUi(cmd::kStandings).enabled);
    EXPECT_FALSE(frame.UpdateCommandUi(12345).enabled);
    EXPECT_TRUE(frame.UpdateCommandUi(cmd::kContextHelp).enabled);
}

}  // namespace
