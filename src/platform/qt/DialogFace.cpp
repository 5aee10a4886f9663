// The Qt face of a dialog: the layout vocabulary turned into Qt layouts, keys, close box and timers.
#include "platform/qt/DialogFace.h"
#include "platform/qt/ControlFaces.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/QtDragDrop.h"
#include "platform/qt/QtSupport.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPalette>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <QVBoxLayout>
#include <QWindow>
#include <set>

namespace ui::qt {
namespace {

std::map<const Dialog*, DialogFace*>& Faces() {
    static std::map<const Dialog*, DialogFace*> faces;
    return faces;
}

// A group box that holds no controls: its caption alone, as a heading. Its frame would enclose
// nothing and read as an empty input field.
class CaptionOnlyGroupBox : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionGroupBox option;
        initStyleOption(&option);
        option.subControls &= ~QStyle::SC_GroupBoxFrame;
        painter.drawComplexControl(QStyle::CC_GroupBox, option);
    }
};

Qt::WindowFlags FlagsFor(const DialogTemplate& t) {
    if (t.style & DialogNoCaption) return Qt::Dialog | Qt::FramelessWindowHint;
    Qt::WindowFlags flags = (t.style & DialogToolWindow) ? Qt::Tool : Qt::Dialog;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (!(t.style & DialogNoSysMenu)) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    return flags;
}

}  // namespace

BaseUnits DialogFace::MeasureBaseUnits(const QFont& font) {
    // The classic measure: the average width of the 52 letters, rounded, and the font's height.
    QFontMetrics fm(font);
    int width = fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return BaseUnits{std::max((width / 26 + 1) / 2, 1), std::max(fm.height(), 1)};
}

DialogFace::DialogFace(Dialog& dialog, QWidget* parent, bool modal)
    : QDialog(parent, FlagsFor(dialog.Template())), dialog_(dialog), modal_(modal) {
    const DialogTemplate& t = dialog_.Template();
    const QFont font = TemplateFont(t.fontFace, t.fontPoints);
    setFont(font);
    units_ = MeasureBaseUnits(font);
    setModal(modal);
    // A modeless tool window (the task list) opens beside the work without taking the keyboard from
    // the main window, whose shortcuts keep working; it takes the keyboard when the user asks for it.
    if (!modal && (t.style & DialogToolWindow)) setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle(ToQt(dialog_.Caption()));

    auto* root = new QVBoxLayout(this);
    AddToBox(root, BuildNode(t.root, this));
    templateSize_ = QSize(PxX(t.width), PxY(t.height));
    KeepFixedSize();

    Faces()[&dialog_] = this;
    dialog_.AttachWindow(this);
    TimersChanged();
    InstallControlInput(*this);
}

DialogFace::~DialogFace() {
    if (dialog_.Window() == this) dialog_.AttachWindow(nullptr);
    Faces().erase(&dialog_);
    faces_.clear();
}

DialogFace* DialogFace::Of(const Dialog& dialog) {
    auto it = Faces().find(&dialog);
    return it == Faces().end() ? nullptr : it->second;
}

QWidget* DialogFace::WidgetOf(int id) const {
    auto it = widgets_.find(id);
    return it == widgets_.end() ? nullptr : it->second;
}

DialogFace::Built DialogFace::BuildNode(const Node& node, QWidget* parent) {
    Built built;
    switch (node.kind) {
        case NodeKind::Control:
            return BuildControl(node, parent);
        case NodeKind::Row:
        case NodeKind::Column:
        case NodeKind::ButtonBox:
            return BuildBox(node, parent);
        case NodeKind::Grid:
            return BuildGrid(node, parent);
        case NodeKind::Cells:
            return BuildCells(node, parent);
        case NodeKind::Group:
            return BuildGroup(node, parent);
        case NodeKind::Stretch:
            built.stretch = true;
            break;
        case NodeKind::Gap:
            built.gap = std::max(PxX(node.gap), PxY(node.gap));
            break;
        case NodeKind::Empty:
            break;
    }
    return built;
}

DialogFace::Built DialogFace::BuildControl(const Node& node, QWidget* parent) {
    Control* control = node.IsAddressable() ? dialog_.FindItem(node.id) : nullptr;
    QWidget* w = BuildControlWidget(*this, node, control, parent, faces_);
    if (node.width > 0) {
        w->setMinimumWidth(PxX(node.width));
        if (auto* line = dynamic_cast<LineEditWidget*>(w)) line->SetPreferredWidth(PxX(node.width));
    }
    if (node.height > 0) {
        w->setMinimumHeight(PxY(node.height));
        // A multi-line edit's own size hint is a fixed 192 pixels: one with a height in
        // the template keeps that height, and the room to spare goes to the other parts.
        if (auto* text = qobject_cast<QPlainTextEdit*>(w)) text->setMaximumHeight(PxY(node.height));
    }
    if (node.IsAddressable()) widgets_[node.id] = w;
    Built built;
    built.widget = w;
    return built;
}

// A row, a column or a button box: a box layout; a button box keeps its buttons to the right (across)
// or to the top (down).
DialogFace::Built DialogFace::BuildBox(const Node& node, QWidget* parent) {
    bool vertical = node.kind == NodeKind::Column || (node.kind == NodeKind::ButtonBox && node.vertical);
    QBoxLayout* box = vertical ? static_cast<QBoxLayout*>(new QVBoxLayout) : new QHBoxLayout;
    if (node.style & StyleTight) box->setSpacing(0);
    if (node.kind == NodeKind::ButtonBox && !vertical) box->addStretch(1);
    for (const Node& child : node.children) AddToBox(box, BuildNode(child, parent));
    if (node.kind == NodeKind::ButtonBox && vertical) box->addStretch(1);
    Built built;
    built.layout = box;
    return built;
}

DialogFace::Built DialogFace::BuildGrid(const Node& node, QWidget* parent) {
    auto* grid = new QGridLayout;
    int row = 0;
    int column = 0;
    for (const Node& child : node.children) {
        int span = std::clamp(child.span, 1, node.columns);
        if (column + span > node.columns) {
            ++row;
            column = 0;
        }
        Built cell = BuildNode(child, parent);
        if (cell.widget)
            grid->addWidget(cell.widget, row, column, 1, span);
        else if (cell.layout)
            grid->addLayout(cell.layout, row, column, 1, span);
        column += span;
    }
    Built built;
    built.layout = grid;
    return built;
}

// A board of fixed square cells: every child gets exactly the cells it covers. A cell is as large as
// its dialog units allow both across and down, so that the board keeps to the room the template gives
// it whatever the font's proportions. On a black ground the board sits in the middle of a black area
// that takes the room the dialog has to spare; otherwise it is centred across.
DialogFace::Built DialogFace::BuildCells(const Node& node, QWidget* parent) {
    const bool black = node.style & StyleBlackRect;
    QWidget* ground = nullptr;
    if (black) {
        ground = new QWidget(parent);
        ground->setAutoFillBackground(true);
        QPalette pal = ground->palette();
        pal.setColor(QPalette::Window, Qt::black);
        pal.setColor(QPalette::WindowText, QColor(240, 240, 232));
        ground->setPalette(pal);
        ground->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    auto* board = new QWidget(black ? ground : parent);
    const int cell = std::min(PxX(node.cell), PxY(node.cell));
    auto* grid = new QGridLayout(board);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    for (int c = 0; c < node.columns; ++c) grid->setColumnMinimumWidth(c, cell);
    for (int r = 0; r < node.rows; ++r) grid->setRowMinimumHeight(r, cell);
    for (const Node& child : node.children) {
        Built inCell = BuildNode(child, board);
        if (inCell.widget) {
            inCell.widget->setFixedSize(cell * child.span, cell * child.rowSpan);
            grid->addWidget(inCell.widget, child.atRow, child.atColumn, child.rowSpan, child.span);
        } else if (inCell.layout) {
            grid->addLayout(inCell.layout, child.atRow, child.atColumn, child.rowSpan, child.span);
        }
    }
    board->setFixedSize(cell * node.columns, cell * node.rows);
    Built built;
    if (black) {
        auto* middle = new QHBoxLayout(ground);
        middle->setContentsMargins(0, 0, 0, 0);
        middle->addWidget(board, 0, Qt::AlignCenter);
        built.widget = ground;
    } else {
        auto* centred = new QHBoxLayout;
        centred->addStretch(1);
        centred->addWidget(board);
        centred->addStretch(1);
        built.layout = centred;
    }
    return built;
}

DialogFace::Built DialogFace::BuildGroup(const Node& node, QWidget* parent) {
    auto* box = node.children.empty() ? new CaptionOnlyGroupBox(ToQt(node.caption), parent)
                                      : new QGroupBox(ToQt(node.caption), parent);
    auto* inner = new QVBoxLayout(box);
    for (const Node& child : node.children) AddToBox(inner, BuildNode(child, box));
    if (node.width > 0) box->setMinimumWidth(PxX(node.width));
    if (node.height > 0) box->setMinimumHeight(PxY(node.height));
    if (node.IsAddressable()) {
        widgets_[node.id] = box;
        if (Control* control = dialog_.FindItem(node.id))
            faces_.push_back(BindGroupBox(*this, *control, box));
    }
    Built built;
    built.widget = box;
    return built;
}

void DialogFace::AddToBox(QBoxLayout* box, const Built& built) {
    if (built.widget)
        box->addWidget(built.widget);
    else if (built.layout)
        box->addLayout(built.layout);
    else if (built.stretch)
        box->addStretch(1);
    else if (built.gap >= 0)
        box->addSpacing(built.gap);
}

void DialogFace::Guard(const std::function<void()>& action) {
    try {
        action();
    } catch (...) {
        if (errorSink_) {
            errorSink_(std::current_exception());
        } else {
            try {
                throw;
            } catch (const std::exception& e) {
                qWarning("dialog %d: %s", dialog_.TemplateId(), e.what());
            } catch (...) {
                qWarning("dialog %d: unknown failure", dialog_.TemplateId());
            }
        }
    }
}

void DialogFace::ApplyFocus() {
    FocusChanged();
}

void DialogFace::CaptionChanged() {
    setWindowTitle(ToQt(dialog_.Caption()));
}

void DialogFace::FocusChanged() {
    QWidget* w = WidgetOf(dialog_.FocusId());
    if (!w) return;
    bool old = syncingFocus_;
    syncingFocus_ = true;
    w->setFocus(Qt::OtherFocusReason);
    syncingFocus_ = old;
}

void DialogFace::TimersChanged() {
    std::set<int> live;
    for (const TimerEntry& entry : dialog_.Timers()) {
        live.insert(entry.id);
        TimerSlot& slot = timers_[entry.id];
        if (!slot.timer) {
            slot.timer = new QTimer(this);
            int id = entry.id;
            connect(slot.timer, &QTimer::timeout, this, [this, id] {
                // A tick that arrives while the dialog's timer handler still runs (a message box
                // inside it runs a nested event loop) is dropped, as the classic message loop
                // never delivers a timer message into its own handler.
                if (inTimer_) return;
                inTimer_ = true;
                Guard([&] { dialog_.DeliverTimer(id); });
                inTimer_ = false;
            });
        }
        if (slot.serial != entry.serial || !slot.timer->isActive()) {
            slot.serial = entry.serial;
            slot.timer->start(entry.intervalMs);
        }
    }
    for (auto it = timers_.begin(); it != timers_.end();) {
        if (live.count(it->first)) {
            ++it;
            continue;
        }
        it->second.timer->stop();
        it->second.timer->deleteLater();
        it = timers_.erase(it);
    }
}

void DialogFace::PaintNow() {
    // Controls shown or hidden since the last pass of the event loop first lay themselves out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    repaint();
}

void DialogFace::WindowStateChanged() {
    if (dialog_.PlacementSerial() != placedSerial_) {
        placedSerial_ = dialog_.PlacementSerial();
        cornerPending_ = false;
        if (const auto& pos = dialog_.WindowPosition())
            move(pos->x, pos->y);
        else if (dialog_.AtOwnerCorner())
            cornerPending_ = true;  // placed when it shows, where the owner is then
    }
    ShowOrHide();
}

void DialogFace::ShowOrHide() {
    if (modal_) return;
    bool show = dialog_.IsWindowVisible();
    if (!show) activateWhenShown_ = false;  // hidden before it could take the keyboard
    // A window placed by its owner, and a tool window of its owner, show once the owner is on the
    // screen: shown earlier, the window reaches the window manager before its owner, which then
    // stacks it behind the owner and does not treat it as the owner's (it stays on screen when the
    // owner is minimised).
    if (show && parentWidget() && (cornerPending_ || (dialog_.Template().style & DialogToolWindow)) &&
        !OwnerOnScreen()) {
        WaitForOwner();
        show = false;
    } else {
        StopWaitingForOwner();
        if (show && cornerPending_) {
            cornerPending_ = false;
            PlaceAtOwnerCorner();
        }
    }
    setVisible(show);
    if (!show || !activateWhenShown_) return;
    activateWhenShown_ = false;
    raise();
    activateWindow();
}

void DialogFace::Activate() {
    if (isVisible()) {
        raise();
        activateWindow();
    } else {
        activateWhenShown_ = true;
        ShowOrHide();
    }
}

bool DialogFace::OwnerOnScreen() const {
    QWidget* owner = parentWidget();
    if (!owner) return true;
    const QWindow* window = owner->window()->windowHandle();
    return owner->isVisible() && window && window->isExposed();
}

void DialogFace::WaitForOwner() {
    // The owner's window may not exist before the owner first shows: its show event comes first, and
    // the window's exposure follows once the window system has put it on the screen.
    waitingForOwner_ = true;
    QWidget* owner = parentWidget()->window();
    owner->removeEventFilter(this);
    owner->installEventFilter(this);
    if (QWindow* window = owner->windowHandle()) {
        window->removeEventFilter(this);
        window->installEventFilter(this);
    }
}

void DialogFace::StopWaitingForOwner() {
    if (!waitingForOwner_) return;
    waitingForOwner_ = false;
    QWidget* owner = parentWidget()->window();
    owner->removeEventFilter(this);
    if (QWindow* window = owner->windowHandle()) window->removeEventFilter(this);
}

void DialogFace::OwnerArrived() {
    if (waitingForOwner_ && OwnerOnScreen()) ShowOrHide();
}

void DialogFace::PlaceAtOwnerCorner() {
    QWidget* owner = parentWidget();
    if (!owner) return;
    QWidget* client = owner;
    if (auto* main = qobject_cast<QMainWindow*>(owner); main && main->centralWidget())
        client = main->centralWidget();
    const QRect area(client->mapToGlobal(QPoint(0, 0)), client->size());
    const int margin = PxX(4);
    QSize frame = frameGeometry().size().expandedTo(size());
    // Before the window first shows, the window manager has not framed it yet: the owner's frame (its
    // title bar and borders) stands in for the one it will get.
    if (frame == size()) frame += owner->window()->frameGeometry().size() - owner->window()->size();
    int x = std::max(area.right() + 1 - margin - frame.width(), area.left());
    int y = std::max(area.bottom() + 1 - margin - frame.height(), area.top());
    if (const QScreen* screen = owner->screen()) {
        // Wholly on the screen, also when the owner reaches past its edge.
        const QRect room = screen->availableGeometry();
        x = std::clamp(x, room.left(), std::max(room.left(), room.right() + 1 - frame.width()));
        y = std::clamp(y, room.top(), std::max(room.top(), room.bottom() + 1 - frame.height()));
    }
    move(x, y);
}

bool DialogFace::eventFilter(QObject* watched, QEvent* event) {
    if (waitingForOwner_ && parentWidget()) {
        QWidget* owner = parentWidget()->window();
        if (watched == owner && event->type() == QEvent::Show) {
            WaitForOwner();  // now that the owner's window exists
        } else if (watched == owner->windowHandle() && event->type() == QEvent::Expose) {
            // Once the events the window system sent with the exposure (the owner's place on the
            // screen) are in.
            QMetaObject::invokeMethod(
                this, [this] { OwnerArrived(); }, Qt::QueuedConnection);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void DialogFace::Ended() {
    hide();
    if (loop_) loop_->quit();
}

void DialogFace::keyPressEvent(QKeyEvent* event) {
    if (!dialog_.IsOpen()) return;
    switch (event->key()) {
        case Qt::Key_Escape:
            Guard([this] { dialog_.PressEscape(); });
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            Guard([this] { dialog_.PressEnter(); });
            return;
        default:
            QDialog::keyPressEvent(event);
    }
}

void DialogFace::closeEvent(QCloseEvent* event) {
    // The window closes when the dialog ends, never by itself.
    event->ignore();
    if (dialog_.IsOpen()) Guard([this] { dialog_.CloseWindow(); });
}

void DialogFace::reject() {
    if (dialog_.IsOpen()) Guard([this] { dialog_.PressEscape(); });
}

void DialogFace::KeepFixedSize() {
    // A dialog has no sizing border: with its minimum equal to its maximum, window managers neither
    // maximise it (by a button or a double-click on the title bar) nor let the player drag its edges,
    // which would pull its controls apart.
    const QSize wanted = sizeHint().expandedTo(minimumSizeHint()).expandedTo(templateSize_);
    const QSize fixed = minimumSize() == maximumSize() ? wanted.expandedTo(minimumSize()) : wanted;
    if (fixed != minimumSize() || fixed != maximumSize()) setFixedSize(fixed);
}

bool DialogFace::event(QEvent* event) {
    const bool handled = QDialog::event(event);
    // The layout has taken in a change of its contents (a text, a control shown): the window grows
    // when they need more room.
    if (event->type() == QEvent::LayoutRequest) KeepFixedSize();
    return handled;
}

void DialogFace::showEvent(QShowEvent* event) {
    // Polished for the screen, the widgets may ask for more room than when they were built.
    KeepFixedSize();
    QDialog::showEvent(event);
}

void DialogFace::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    dialog_.SetWindowSize(width(), height());
}

}  // namespace ui::qt
