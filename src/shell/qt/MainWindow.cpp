// The main window on Qt: menu, toolbar, accelerators and status panes from the command table, and the
// view's window that shows the background picture.
#include "shell/qt/MainWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <cstdint>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/qt/AppHost.h"
#include "platform/qt/DialogFace.h"
#include "platform/qt/QtSupport.h"
#include "shell/CommandMap.h"
#include "shell/qt/Artwork.h"

namespace shellqt {
namespace {

constexpr int kIdleRefreshMs = 200;
constexpr int kYearPaneWidth = 36;  // pixels, at least
constexpr int kInitialWidth = 760;
constexpr int kInitialHeight = 560;
const QColor kBehindPicture(16, 40, 22);

QString Text(std::string_view text) {
    return ui::qt::ToQt(text);
}

// Whether every pixel's alpha is 0xFF.
bool AllOpaque(const std::vector<std::uint32_t>& pixels) {
    std::size_t i = 0;
#if defined(__SSE2__)
    // Sixteen pixels ANDed together at a time; their alpha bytes stay 0xFF only if all were.
    __m128i all = _mm_set1_epi32(-1);
    for (; i + 16 <= pixels.size(); i += 16) {
        const auto* four = reinterpret_cast<const __m128i*>(pixels.data() + i);
        all = _mm_and_si128(
            all, _mm_and_si128(_mm_and_si128(_mm_loadu_si128(four), _mm_loadu_si128(four + 1)),
                               _mm_and_si128(_mm_loadu_si128(four + 2), _mm_loadu_si128(four + 3))));
    }
    if ((_mm_movemask_epi8(_mm_cmpeq_epi8(all, _mm_set1_epi8(-1))) & 0x8888) != 0x8888) return false;
#endif
    for (; i < pixels.size(); ++i)
        if ((pixels[i] >> 24) != 0xFF) return false;
    return true;
}

}  // namespace

// ---- the view's window ------------------------------------------------------------------------------

ViewWidget::ViewWidget(CGridletView& view, QWidget* parent) : QWidget(parent), view_(view) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(1, 1);
    view_.m_pViewWindow = this;
}

ViewWidget::~ViewWidget() {
    if (view_.m_pViewWindow == this) view_.m_pViewWindow = nullptr;
}

void ViewWidget::PaintPending() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool ViewWidget::PictureIsOpaque() {
    const ui::Bitmap& picture = view_.m_backgroundDC;
    if (checkedGeneration_ != view_.m_backgroundGeneration || checkedPixels_ != picture.pixels.data()) {
        checkedGeneration_ = view_.m_backgroundGeneration;
        checkedPixels_ = picture.pixels.data();
        opaque_ = AllOpaque(picture.pixels);
    }
    return opaque_;
}

void ViewWidget::paintEvent(QPaintEvent* event) {
    // The view's picture is as large as the window: it is drawn from where it lies, not copied. An
    // opaque picture (the backgrounds are) is drawn as RGB32, which Qt copies as it is; drawn as
    // ARGB32 it would have every pixel premultiplied first, on threads of its own, for the same pixels.
    QImage picture = ui::qt::ImageView(view_.m_backgroundDC);
    if (!picture.isNull() && PictureIsOpaque()) picture.reinterpretAsFormat(QImage::Format_RGB32);
    QPainter painter(this);
    const QRegion& region = event->region();
    const QRect box = region.boundingRect();
    // What the picture does not cover (before the first build, or while it is being rebuilt).
    painter.fillRect(box, kBehindPicture);
    const std::optional<ui::Rect> copy = view_.OnEraseBkgnd(
        ui::Rect{box.left(), box.top(), box.right() + 1, box.bottom() + 1}, region.rectCount() > 1);
    if (copy && !picture.isNull()) {
        const QRect part = ui::qt::ToQt(*copy);
        painter.drawImage(part.topLeft(), picture, part);
    }
}

void ViewWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    view_.OnSize(width(), height());
    update();
}

void ViewWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    view_.OnShowWindow();
}

// ---- the main window ----------------------------------------------------------------------------

MainFrameWindow::MainFrameWindow(CMainFrame& frame, CGridletView& view) : frame_(frame), view_(view) {
    setWindowTitle(Text(CMainFrame::kWindowTitle));
    setObjectName(QStringLiteral("MainFrame"));
    viewWidget_ = new ViewWidget(view_, this);
    setCentralWidget(viewWidget_);
    BuildMenus();
    BuildToolBar();
    BuildStatusBar();
    setDockOptions(dockOptions() | QMainWindow::AnimatedDocks);
    // Four fifths of the screen, so the background and the task list have room; never smaller than
    // the window's own minimum.
    QSize initial(kInitialWidth, kInitialHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        initial = initial.expandedTo(screen->availableGeometry().size() * 4 / 5);
    resize(initial);
    frame_.AttachWindow(this);

    idleTimer_.setInterval(kIdleRefreshMs);
    connect(&idleTimer_, &QTimer::timeout, this, [this] { RefreshCommandUi(); });
    idleTimer_.start();
    RefreshCommandUi();
}

MainFrameWindow::~MainFrameWindow() {
    idleTimer_.stop();
    frame_.AttachWindow(nullptr);
}

void MainFrameWindow::BuildMenus() {
    for (std::string_view title : MenuTitles()) {
        QMenu* menu = menuBar()->addMenu(Text(title));
        connect(menu, &QMenu::aboutToShow, this, [this] { RefreshCommandUi(); });
        for (const CommandInfo* command : MenuCommands(title)) {
            if (command->separatorBefore) menu->addSeparator();
            QAction* action = menu->addAction(Text(MenuItemText(*command)));
            const int id = command->id;
            action->setStatusTip(Text(command->prompt));
            action->setToolTip(Text(command->tooltip.empty() ? command->item : command->tooltip));
            action->setCheckable(command->checkable);
            action->setIcon(ToolbarIcon(id));
            action->setIconVisibleInMenu(false);
            action->setData(id);
            connect(action, &QAction::triggered, this, [this, id] { Dispatch(id); });
            actions_[id] = action;
        }
    }
    // Shortcuts: a command's keys go to its action; F1 and Shift+F1 get actions of their own.
    std::map<int, QList<QKeySequence>> keys;
    for (const Accelerator& accelerator : AcceleratorTable())
        keys[accelerator.id].append(QKeySequence(Text(accelerator.keys)));
    for (auto& [id, sequences] : keys) {
        QAction* action = ActionOf(id);
        if (!action) {
            action = new QAction(this);
            const int command = id;
            connect(action, &QAction::triggered, this, [this, command] { Dispatch(command); });
            addAction(action);
            actions_[id] = action;
        }
        action->setShortcuts(sequences);
        action->setShortcutContext(Qt::WindowShortcut);
    }
}

void MainFrameWindow::BuildToolBar() {
    toolBar_ = new QToolBar(QStringLiteral("Standard"), this);
    toolBar_->setObjectName(QStringLiteral("ToolBar"));
    toolBar_->setIconSize(QSize(16, 15));
    toolBar_->setAllowedAreas(Qt::AllToolBarAreas);
    for (int id : ToolbarButtons()) {
        if (id == kToolbarSeparator)
            toolBar_->addSeparator();
        else
            toolBar_->addAction(ActionOf(id));
    }
    addToolBar(Qt::TopToolBarArea, toolBar_);
    // The toolbar's own close (a floating toolbar's close box) keeps the View switch right.
    connect(toolBar_, &QToolBar::visibilityChanged, this, [this] { RefreshCommandUi(); });
}

void MainFrameWindow::BuildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar"));
    // The message pane shows the idle message and the prompts itself (see event()), so Qt's own
    // status message, which would hide it and leave the other panes to slide into its room, never
    // shows. Its text does not size it: a long prompt is cut at the pane's edge and the year and
    // e-mail panes stay where they are.
    messagePane_ = new QLabel(Text(CMainFrame::kIdleMessage), bar);
    messagePane_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    bar->addWidget(messagePane_, 1);
    yearPane_ = new QLabel(QStringLiteral("..."), bar);
    yearPane_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    yearPane_->setAlignment(Qt::AlignCenter);
    yearPane_->setMinimumWidth(
        std::max(kYearPaneWidth, yearPane_->fontMetrics().horizontalAdvance("00000") + 8));
    bar->addPermanentWidget(yearPane_, 0);
    eMailPane_ = new QLabel(QStringLiteral("..."), bar);
    eMailPane_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    bar->addPermanentWidget(eMailPane_, 1);
}

QAction* MainFrameWindow::ActionOf(int id) const {
    auto it = actions_.find(id);
    return it == actions_.end() ? nullptr : it->second;
}

QLabel* MainFrameWindow::Pane(int id) const {
    switch (id) {
        case cmd::kYearPane:
            return yearPane_;
        case cmd::kEMailPane:
            return eMailPane_;
        default:
            return messagePane_;
    }
}

void MainFrameWindow::RefreshCommandUi() {
    if (destroyed_) return;
    for (auto& [id, action] : actions_) {
        const CMainFrame::CommandUi ui = frame_.UpdateCommandUi(id);
        action->setEnabled(ui.enabled);
        if (action->isCheckable()) action->setChecked(ui.checked);
    }
    const QString year = Text(view_.OnUpdateYearPane());
    if (yearPane_->text() != year) yearPane_->setText(year);
    const QString mail = Text(view_.OnUpdateEMailPane());
    if (eMailPane_->text() != mail) eMailPane_->setText(mail);
}

void MainFrameWindow::Dispatch(int id) {
    if (destroyed_) return;
    frame_.OnCommand(id);
    RefreshCommandUi();
}

bool MainFrameWindow::IsBarVisible(int barCommand) const {
    if (barCommand == cmd::kViewToolbar) return toolBar_->isVisibleTo(this);
    return statusBar()->isVisibleTo(this);
}

void MainFrameWindow::ShowBar(int barCommand, bool show) {
    if (barCommand == cmd::kViewToolbar)
        toolBar_->setVisible(show);
    else
        statusBar()->setVisible(show);
}

void MainFrameWindow::DestroyFrame() {
    closing_ = true;
    close();
}

bool MainFrameWindow::event(QEvent* event) {
    // A highlighted menu item or toolbar button sends its status tip here (an empty one when it is
    // left): its command's prompt, shown in the message pane in place of the idle message.
    if (event->type() == QEvent::StatusTip) {
        const QString prompt = static_cast<QStatusTipEvent*>(event)->tip();
        messagePane_->setText(prompt.isEmpty() ? Text(CMainFrame::kIdleMessage) : prompt);
        return true;
    }
    return QMainWindow::event(event);
}

void MainFrameWindow::closeEvent(QCloseEvent* event) {
    if (destroyed_) {
        event->accept();
        return;
    }
    if (!closing_ && !frame_.OnClose()) {
        event->ignore();
        return;
    }
    // The window goes: the view lets go of its pictures and the open game.
    destroyed_ = true;
    idleTimer_.stop();
    view_.OnDestroy();
    event->accept();
}

// ---- the program's windows --------------------------------------------------------------------------

QtWindows::~QtWindows() = default;

bool QtWindows::CreateFrame(CMainFrame& frame, CGridletView& view) {
    window_ = std::make_unique<MainFrameWindow>(frame, view);
    host_.SetMainWindow(window_.get());
    return true;
}

void QtWindows::ShowMainWindow() {
    window_->show();
    window_->RefreshCommandUi();
}

}  // namespace shellqt
