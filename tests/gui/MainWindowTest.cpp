// The program's start-up on the offscreen platform: application, frame and view against a temporary
// install folder and universe; the main window's menu, toolbar, accelerators and status panes; the
// About box; the exit dialog that closing opens; the background picture.
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "GuiSupport.h"
#include "fixtures/StagedInstall.h"
#include "platform/Paths.h"
#include "platform/qt/AppHost.h"
#include "res/DialogTemplates.h"
#include "shell/CommandMap.h"
#include "shell/ExitMain.h"
#include "shell/Gridlet.h"
#include "shell/GridletView.h"
#include "shell/NicksWith.h"
#include "shell/Tips.h"
#include "shell/qt/Artwork.h"
#include "shell/qt/MainWindow.h"

namespace {

namespace fs = std::filesystem;
using gtest_gui::Pump;
using gtest_gui::PumpUntil;

// The modal dialog of that template once it is up, or null.
ui::qt::DialogFace* ModalFace(int templateId) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* face = dynamic_cast<ui::qt::DialogFace*>(w);
        if (face && face->isVisible() && face->Logic().IsModal() && face->Logic().TemplateId() == templateId)
            return face;
    }
    return nullptr;
}

// Works in the modal dialog of that template as soon as it shows.
void WhenDialogShows(int templateId, std::function<void(ui::qt::DialogFace&)> action, bool* seen) {
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, templateId, action, seen] {
        ui::qt::DialogFace* face = ModalFace(templateId);
        if (!face) return;
        poll->stop();
        poll->deleteLater();
        *seen = true;
        action(*face);
    });
    poll->start();
}

void ClickButton(ui::qt::DialogFace& face, int id) {
    auto* button = qobject_cast<QAbstractButton*>(face.WidgetOf(id));
    ASSERT_NE(button, nullptr) << id;
    button->click();
}

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "turf-window-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        const fs::path stage = turf::staged::StageDir();
        for (const char* name : {"FNames.strings", "LNames.strings", "nicks.gdt"})
            if (!fs::exists(stage / name)) GTEST_SKIP() << name << " is not staged in " << stage;
        fs::copy(stage, root_ / "install", fs::copy_options::recursive);

        res::RegisterDialogTemplates();
        shellqt::RegisterArtwork();
        windows_ = std::make_unique<shellqt::QtWindows>(host_);
        BeforeStart();
        ASSERT_TRUE(app_.InitInstance({root_ / "install", root_ / "universe"}, *windows_));
        window_ = windows_->MainWindow();
        ASSERT_TRUE(PumpUntil([this] { return window_->isVisible(); }));
        // The task list the start-up opened shows once the main window is on the screen, which on a
        // busy machine can take more than a moment.
        ASSERT_TRUE(PumpUntil([this] {
            const CTipsDlg* list = app_.m_pView ? app_.m_pView->m_pTaskList.get() : nullptr;
            const QWidget* face = list ? ui::qt::DialogFace::Of(*list) : nullptr;
            return !list || !list->IsWindowVisible() || (face && face->isVisible());
        }));
        Pump(50);
    }
    void TearDown() override {
        windows_.reset();
        app_.m_pView.reset();
        fs::remove_all(root_);
    }
    CGridletView& View() { return *app_.m_pView; }
    virtual void BeforeStart() {}

    fs::path root_;
    ui::qt::AppHost host_;
    ui::ScopedHost scoped_{host_};
    CGridletApp app_;
    std::unique_ptr<shellqt::QtWindows> windows_;
    shellqt::MainFrameWindow* window_ = nullptr;
};

// The view's window shows the view's picture as it is where the picture is opaque, and blends it
// over the dark green behind it where it is not, as the picture's own colours with their alpha.
TEST(ViewWindow, PaintsThePictureOpaqueAsItIsAndOtherwiseBlended) {
    const struct {
        const char* name;
        std::uint32_t alpha;
    } cases[] = {{"opaque", 0xFF000000u}, {"partly transparent", 0x80000000u}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui::Bitmap source(5, 4);
        std::uint32_t seed = 99;
        for (std::uint32_t& pixel : source.pixels) {
            seed = seed * 1103515245u + 12345u;
            pixel = c.alpha | ((seed >> 8) & 0xFFFFFFu);
        }
        CGridletView view;
        view.m_titleBitmap = source;
        shellqt::ViewWidget widget(view, nullptr);
        widget.resize(37, 23);
        const QImage shown = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(view.m_backgroundDC.width, 37);

        // The same picture drawn as a picture with alpha over the colour behind it.
        QPixmap expected(widget.size());
        {
            QPainter painter(&expected);
            painter.fillRect(expected.rect(), QColor(16, 40, 22));
            painter.drawImage(0, 0,
                              QImage(reinterpret_cast<const uchar*>(view.m_backgroundDC.pixels.data()), 37,
                                     23, 37 * 4, QImage::Format_ARGB32));
        }
        EXPECT_EQ(shown, expected.toImage().convertToFormat(QImage::Format_RGB32));
        if (c.alpha == 0xFF000000u)
            EXPECT_EQ(shown.pixel(10, 10), view.m_backgroundDC.Pixel(10, 10));
        else
            EXPECT_NE(shown.pixel(10, 10), view.m_backgroundDC.Pixel(10, 10) | 0xFF000000u);
    }
}

TEST_F(MainWindowTest, StartsWithMenuToolbarStatusBarTaskListAndTitlePicture) {
    EXPECT_EQ(window_->windowTitle(), "Turfwright from Velmora Software");
    EXPECT_EQ(View().m_installFolder, root_ / "install");
    EXPECT_TRUE(fs::is_directory(root_ / "universe"));

    // The menu bar, from the command table.
    QStringList menus;
    for (QAction* a : window_->menuBar()->actions()) menus << a->text();
    EXPECT_EQ(menus, QStringList({"&Game", "&View", "Re&cords", "&Franchise", "&Roster", "&Season", "&Draft",
                                  "&Progress", "&EMail", "&Help"}));
    QAction* newGame = window_->ActionOf(cmd::kNewGame);
    ASSERT_NE(newGame, nullptr);
    EXPECT_EQ(newGame->text(), "&New Game...\tCtrl+N");
    EXPECT_EQ(newGame->statusTip(), "Begin a new game of Turfwright");
    EXPECT_EQ(newGame->shortcut(), QKeySequence("Ctrl+N"));
    EXPECT_EQ(window_->ActionOf(cmd::kReceiveMessage)->shortcuts(),
              QList<QKeySequence>({QKeySequence("Ctrl+M"), QKeySequence("Ctrl+E")}));
    ASSERT_NE(window_->ActionOf(cmd::kContextHelp), nullptr);
    EXPECT_EQ(window_->ActionOf(cmd::kContextHelp)->shortcut(), QKeySequence("Shift+F1"));

    // The toolbar: ten buttons sharing the menu's actions, with their tooltips and pictures.
    int buttons = 0;
    for (QAction* a : window_->ToolBar()->actions()) {
        if (a->isSeparator()) continue;
        ++buttons;
        EXPECT_FALSE(a->icon().isNull()) << a->text().toStdString();
    }
    EXPECT_EQ(buttons, 10);
    EXPECT_EQ(window_->ActionOf(cmd::kSimulateGames)->toolTip(), "Simulate");

    // Without a game: Save and Simulate are off, Exit and About on; the year pane is blank.
    EXPECT_FALSE(window_->ActionOf(cmd::kSaveGame)->isEnabled());
    EXPECT_FALSE(window_->ActionOf(cmd::kSimulateGames)->isEnabled());
    EXPECT_TRUE(window_->ActionOf(cmd::kExit)->isEnabled());
    EXPECT_TRUE(window_->ActionOf(cmd::kAbout)->isEnabled());
    EXPECT_TRUE(window_->ActionOf(cmd::kViewToolbar)->isChecked());
    EXPECT_EQ(window_->Pane(cmd::kYearPane)->text(), "   ");
    EXPECT_EQ(window_->Pane(cmd::kEMailPane)->text(), "   ");
    EXPECT_EQ(window_->Pane(0)->text(), "Ready");

    // The task list opened at start-up; the title picture fills the view.
    EXPECT_EQ(View().m_taskListShown, 1);
    ASSERT_NE(View().m_pTaskList, nullptr);
    EXPECT_TRUE(View().m_pTaskList->IsWindowVisible());
    EXPECT_EQ(View().m_titleBitmap.width, 371);
    EXPECT_EQ(View().m_backgroundDC.width, window_->View()->width());
    EXPECT_EQ(View().m_backgroundDC.height, window_->View()->height());
}

// The task list sits over the lower right of the view and leaves the menu bar and toolbar free; it
// is a tool window of the main window, above it but not above every other program.
void ExpectTaskListBesideTheWork(shellqt::MainFrameWindow& window, QWidget& taskList) {
    const QRect list = taskList.frameGeometry();
    const QRect view(window.View()->mapToGlobal(QPoint(0, 0)), window.View()->size());
    // A list taller than the view keeps its top at the view's top, below the bars.
    if (list.height() < view.height()) {
        EXPECT_TRUE(view.contains(list.bottomRight())) << "lower right over the view";
    }
    EXPECT_GT(list.center().x(), view.center().x());
    EXPECT_GE(list.top(), view.top());
    for (QWidget* bar : {static_cast<QWidget*>(window.menuBar()), static_cast<QWidget*>(window.ToolBar())})
        EXPECT_FALSE(list.intersects(QRect(bar->mapToGlobal(QPoint(0, 0)), bar->size())));
    // The title picture's name, the line under it and the publisher stay in sight.
    const QRectF& t = shellqt::kTitleArea;
    const double across = view.width() / 371.0;
    const double down = view.height() / 260.0;
    const QRect title(view.left() + static_cast<int>(t.left() * across),
                      view.top() + static_cast<int>(t.top() * down), static_cast<int>(t.width() * across),
                      static_cast<int>(t.height() * down));
    EXPECT_FALSE(list.intersects(title)) << "the title stays in sight";
    EXPECT_EQ(taskList.parentWidget(), &window);
    EXPECT_TRUE(taskList.windowFlags().testFlag(Qt::Tool));
    EXPECT_FALSE(taskList.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST_F(MainWindowTest, TheTaskListOpensBesideTheWorkAndStaysWhereTheGMPutsIt) {
    ASSERT_NE(View().m_pTaskList, nullptr);
    auto* taskList = ui::qt::DialogFace::Of(*View().m_pTaskList);
    ASSERT_NE(taskList, nullptr);
    ASSERT_TRUE(taskList->isVisible());
    ExpectTaskListBesideTheWork(*window_, *taskList);

    // The GM moves it; a refresh leaves it there.
    taskList->move(taskList->pos() - QPoint(100, 50));
    const QPoint moved = taskList->pos();
    View().ShowTaskList();
    Pump(10);
    EXPECT_EQ(taskList->pos(), moved);

    // Hidden, the main window made bigger, and opened again: beside the work again.
    View().HideTaskList();
    window_->resize(1200, 760);
    Pump(10);
    View().OnHelpShowTaskList();
    Pump(10);
    EXPECT_TRUE(taskList->isVisible());
    ExpectTaskListBesideTheWork(*window_, *taskList);

    // The window a screen 1024 pixels wide opens with.
    View().HideTaskList();
    window_->resize(1024 * 4 / 5, 768 * 4 / 5);
    Pump(10);
    View().OnHelpShowTaskList();
    Pump(10);
    ExpectTaskListBesideTheWork(*window_, *taskList);
}

// Notes, when the task list's window first shows, whether the main window was on the screen by then.
class TaskListShowProbe : public QObject {
public:
    explicit TaskListShowProbe(std::function<QWidget*()> mainWindow) : mainWindow_(std::move(mainWindow)) {}
    int shows = 0;
    bool mainOnScreenFirst = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* face = dynamic_cast<ui::qt::DialogFace*>(watched);
        if (event->type() == QEvent::Show && face && face->Logic().TemplateId() == CTipsDlg::IDD &&
            ++shows == 1) {
            const QWidget* main = mainWindow_();
            mainOnScreenFirst =
                main && main->isVisible() && main->windowHandle() && main->windowHandle()->isExposed();
        }
        return false;
    }

private:
    std::function<QWidget*()> mainWindow_;
};

class MainWindowStartTest : public MainWindowTest {
protected:
    void BeforeStart() override { qApp->installEventFilter(&probe_); }
    void TearDown() override {
        qApp->removeEventFilter(&probe_);
        MainWindowTest::TearDown();
    }
    TaskListShowProbe probe_{[this]() -> QWidget* { return windows_ ? windows_->MainWindow() : nullptr; }};
};

// The task list is the main window's own tool window and first shows once the main window is on the
// screen: shown before, it reaches the window manager before its owner and opens behind it, or not as
// the owner's at all (it then stays on screen when the main window is minimised).
TEST_F(MainWindowStartTest, TheTaskListShowsAfterTheMainWindowAsItsToolWindow) {
    auto* taskList = ui::qt::DialogFace::Of(*View().m_pTaskList);
    ASSERT_NE(taskList, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return taskList->isVisible(); }));
    EXPECT_EQ(probe_.shows, 1);
    EXPECT_TRUE(probe_.mainOnScreenFirst);
    EXPECT_EQ(taskList->windowType(), Qt::Tool);
    ASSERT_NE(taskList->windowHandle(), nullptr);
    EXPECT_EQ(taskList->windowHandle()->transientParent(), window_->windowHandle());
    ExpectTaskListBesideTheWork(*window_, *taskList);
}

// Help > Show Task List brings the task list to the front with the keyboard, whether the GM closed it
// or it is still open behind the main window.
TEST_F(MainWindowTest, ShowTaskListBringsTheTaskListToTheFrontWithTheKeyboard) {
    auto* taskList = ui::qt::DialogFace::Of(*View().m_pTaskList);
    ASSERT_NE(taskList, nullptr);
    const struct {
        const char* name;
        bool closeFirst;
    } cases[] = {
        {"open behind the main window", false}, {"closed with its Exit button", true}, {"open again", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.closeFirst) ClickButton(*taskList, ui::IdOk);
        EXPECT_EQ(taskList->isVisible(), !c.closeFirst);
        window_->activateWindow();
        ASSERT_TRUE(PumpUntil([&] { return QApplication::activeWindow() == window_; }, 2000));
        window_->ActionOf(cmd::kShowTaskList)->trigger();
        EXPECT_TRUE(taskList->isVisible());
        EXPECT_EQ(View().m_taskListShown, 1);
        EXPECT_TRUE(PumpUntil([&] { return QApplication::activeWindow() == taskList; }, 2000));
    }
}

// Pictures of what a new player meets first, on a 1280 x 800 screen, for a look by eye, in the
// pictures folder: main-window.png, task-list.png (over the main window), about.png and
// franchise-names.png.
TEST_F(MainWindowTest, PicturesOfTheFirstWindows) {
    const QRect screen = window_->screen()->availableGeometry();
    window_->setGeometry(screen);
    Pump(20);
    // Opened again after the window took the screen, the task list sits at its new corner.
    View().HideTaskList();
    View().OnHelpShowTaskList();
    Pump(20);
    auto* taskList = ui::qt::DialogFace::Of(*View().m_pTaskList);
    ASSERT_NE(taskList, nullptr);
    ExpectTaskListBesideTheWork(*window_, *taskList);

    QPixmap main = window_->grab();
    gtest_gui::SaveImage(main.toImage(), QStringLiteral("main-window.png"));
    {
        QPainter painter(&main);
        painter.drawPixmap(taskList->geometry().topLeft() - window_->geometry().topLeft(), taskList->grab());
    }
    gtest_gui::SaveImage(main.toImage(), QStringLiteral("task-list.png"));

    bool seen = false;
    WhenDialogShows(
        CAboutDlg::IDD,
        [](ui::qt::DialogFace& face) {
            gtest_gui::SavePicture(face, QStringLiteral("about.png"));
            // The icon, the name and the version make one group in the middle, the button below it.
            QRect group;
            QStringList texts;
            for (QLabel* label : face.findChildren<QLabel*>()) {
                texts << label->text();
                group |= label->geometry();
            }
            EXPECT_EQ(texts, QStringList({"Turfwright", "Version 1.0c"}));
            for (QWidget* w : face.findChildren<QWidget*>())
                if (!qobject_cast<QLabel*>(w) && !qobject_cast<QAbstractButton*>(w)) group |= w->geometry();
            EXPECT_LE(std::abs(group.center().x() - face.width() / 2), 4);
            const QRect button = face.WidgetOf(ui::IdOk)->geometry();
            EXPECT_GT(button.top(), group.bottom());
            EXPECT_LE(std::abs(button.center().x() - face.width() / 2), 4);
            // No wide empty margins (the box stays wide enough for its caption).
            EXPECT_GE(group.width() * 5, face.width() * 2);
            EXPECT_GE((group.height() + button.height()) * 2, face.height());
            ClickButton(face, ui::IdOk);
        },
        &seen);
    window_->ActionOf(cmd::kAbout)->trigger();
    EXPECT_TRUE(seen);

    seen = false;
    WhenDialogShows(
        CNicksWithDlg::IDD,
        [](ui::qt::DialogFace& face) {
            EXPECT_LE(face.frameGeometry().width(), 1024) << "fits a 1024-pixel-wide screen";
            gtest_gui::SavePicture(face, QStringLiteral("franchise-names.png"));
            ClickButton(face, ui::IdCancel);
        },
        &seen);
    window_->ActionOf(cmd::kFranchiseNames)->trigger();
    EXPECT_TRUE(seen);
}

TEST_F(MainWindowTest, TheBarsFollowTheViewSwitchesAndTheYearPaneTheGame) {
    window_->ActionOf(cmd::kViewToolbar)->trigger();
    EXPECT_FALSE(window_->ToolBar()->isVisible());
    EXPECT_FALSE(window_->ActionOf(cmd::kViewToolbar)->isChecked());
    window_->ActionOf(cmd::kViewToolbar)->trigger();
    EXPECT_TRUE(window_->ToolBar()->isVisible());
    window_->ActionOf(cmd::kViewStatusBar)->trigger();
    EXPECT_FALSE(window_->statusBar()->isVisible());
    window_->ActionOf(cmd::kViewStatusBar)->trigger();
    EXPECT_TRUE(window_->statusBar()->isVisible());

    // What New Game does to the window: the game picture, and the year in its pane.
    View().m_pGameInfo = std::make_unique<CGameInfo>();
    (*View().m_pGameInfo)[gi::kYear] = 1998;
    View().m_gameActive = 1;
    View().m_showGameBackground = 1;
    const int generation = View().m_backgroundGeneration;
    View().m_invalidateViewHook();
    View().m_buildBackgroundHook();
    window_->RefreshCommandUi();
    EXPECT_EQ(window_->Pane(cmd::kYearPane)->text(), "1998");
    EXPECT_GT(View().m_backgroundGeneration, generation);
    EXPECT_EQ(View().m_backgroundDC.At(0, 0), View().m_gameBitmap.At(0, 0));
    EXPECT_NE(View().m_backgroundDC.At(0, 0), View().m_titleBitmap.At(0, 0));
    gtest_gui::SavePicture(*window_->View(), QStringLiteral("game-background.png"));
}

// While a menu item or a toolbar button is highlighted, pane 0 shows the command's prompt and the
// year and e-mail panes stay where they are, even where the prompt is wider than pane 0; the idle
// message comes back afterwards.
TEST_F(MainWindowTest, AHighlightedCommandShowsItsPromptInPaneZeroAndThePanesStayPut) {
    window_->resize(480, 400);
    Pump(20);
    QLabel* message = window_->Pane(0);
    const QLabel* year = window_->Pane(cmd::kYearPane);
    const QLabel* mail = window_->Pane(cmd::kEMailPane);
    const std::string exitPrompt = "Quit the current universe; prompts to save current position";
    ASSERT_LT(message->width(), message->fontMetrics().horizontalAdvance(QString::fromStdString(exitPrompt)));
    const int yearX = year->x();
    const int mailX = mail->x();

    QMenuBar* bar = window_->menuBar();
    QAction* game = bar->actions().at(0);
    QMenu* gameMenu = game->menu();
    ASSERT_NE(gameMenu, nullptr);
    QWidget* newButton = window_->ToolBar()->widgetForAction(window_->ActionOf(cmd::kNewGame));
    ASSERT_NE(newButton, nullptr);
    const struct {
        const char* name;
        std::function<void()> highlight, leave;
        std::string prompt;
    } cases[] = {
        {"Game > Exit in the open menu",
         [&] {
             bar->setActiveAction(game);
             ASSERT_TRUE(PumpUntil([&] { return gameMenu->isVisible(); }));
             gameMenu->setActiveAction(window_->ActionOf(cmd::kExit));
         },
         [&] { gameMenu->hide(); }, exitPrompt},
        {"the New Game button",
         [&] {
             QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), newButton->mapToGlobal(QPointF(2, 2)));
             QCoreApplication::sendEvent(newButton, &enter);
         },
         [&] {
             QEvent leave(QEvent::Leave);
             QCoreApplication::sendEvent(newButton, &leave);
         },
         "Begin a new game of Turfwright"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.highlight();
        Pump(20);
        EXPECT_EQ(message->text().toStdString(), c.prompt);
        EXPECT_TRUE(message->isVisible());
        EXPECT_EQ(year->x(), yearX);
        EXPECT_EQ(mail->x(), mailX);
        c.leave();
        Pump(20);
        EXPECT_EQ(message->text().toStdString(), "Ready");
        EXPECT_TRUE(message->isVisible());
        EXPECT_EQ(year->x(), yearX);
        EXPECT_EQ(mail->x(), mailX);
    }
}

int g_simulations = 0;
void CountSimulation(CGridletView&) {
    ++g_simulations;
}

TEST_F(MainWindowTest, AStaleButtonOrShortcutCannotRunADisabledCommand) {
    ScopedCommandHandlers handlers({{cmd::kSimulateGames, CountSimulation}});
    g_simulations = 0;
    View().m_pGameInfo = std::make_unique<CGameInfo>();
    View().m_gameActive = 1;
    window_->RefreshCommandUi();
    QAction* simulate = window_->ActionOf(cmd::kSimulateGames);
    ASSERT_TRUE(simulate->isEnabled());
    simulate->trigger();
    EXPECT_EQ(g_simulations, 1);

    // The off-season begins; before the next refresh the action still looks enabled.
    (*View().m_pGameInfo)[gi::kStage] = kStageOffSeason;
    ASSERT_TRUE(simulate->isEnabled());
    simulate->trigger();
    EXPECT_EQ(g_simulations, 1);
    EXPECT_FALSE(simulate->isEnabled()) << "refreshed after the command";
}

TEST_F(MainWindowTest, AboutOpensItsBox) {
    bool seen = false;
    WhenDialogShows(
        100,
        [](ui::qt::DialogFace& face) {
            EXPECT_EQ(face.windowTitle(), "About Turfwright from Velmora Software");
            ClickButton(face, ui::IdOk);
        },
        &seen);
    window_->ActionOf(cmd::kAbout)->trigger();
    EXPECT_TRUE(seen);
}

TEST_F(MainWindowTest, ClosingTheWindowAsksFirst) {
    // "Return to Turfwright": the window stays.
    bool seen = false;
    WhenDialogShows(
        CExitMainDlg::IDD,
        [](ui::qt::DialogFace& face) {
            auto* save = qobject_cast<QRadioButton*>(face.WidgetOf(CExitMainDlg::kSaveAndExitId));
            ASSERT_NE(save, nullptr);
            EXPECT_TRUE(save->isChecked());
            ClickButton(face, CExitMainDlg::kReturnId);
            ClickButton(face, ui::IdOk);
        },
        &seen);
    EXPECT_FALSE(window_->close());
    EXPECT_TRUE(seen);
    EXPECT_TRUE(window_->isVisible());

    // Game > Exit, "Exit without saving game": the window closes and the view lets its pictures go.
    seen = false;
    WhenDialogShows(
        CExitMainDlg::IDD,
        [](ui::qt::DialogFace& face) {
            ClickButton(face, CExitMainDlg::kExitWithoutSavingId);
            ClickButton(face, ui::IdOk);
        },
        &seen);
    window_->ActionOf(cmd::kExit)->trigger();
    EXPECT_TRUE(seen);
    EXPECT_FALSE(window_->isVisible());
    EXPECT_TRUE(View().m_titleBitmap.IsEmpty());
}

}  // namespace
