// The Qt side of drag and drop inside the program and of the controls' own input handling.
#include "platform/qt/QtDragDrop.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include "platform/Dialog.h"
#include "platform/qt/DialogFace.h"
#include "platform/qt/QtSupport.h"

namespace ui::qt {
namespace {

// Only the copy and move bits carry over, so a set with neither gives an empty Qt set.
Qt::DropActions ToQtActions(unsigned effects) {
    Qt::DropActions actions;
    if (effects & DropEffectCopy) actions |= Qt::CopyAction;
    if (effects & DropEffectMove) actions |= Qt::MoveAction;
    return actions;
}

// Picks a single action, with move preferred when both bits are set: copy|move gives MoveAction.
Qt::DropAction ToQtAction(unsigned effect) {
    if (effect & DropEffectMove) return Qt::MoveAction;
    if (effect & DropEffectCopy) return Qt::CopyAction;
    return Qt::IgnoreAction;
}

// Qt actions other than copy and move, such as a link or IgnoreAction, come back as
// DropEffectNone.
unsigned FromQtActions(Qt::DropActions actions) {
    unsigned effects = DropEffectNone;
    if (actions & Qt::CopyAction) effects |= DropEffectCopy;
    if (actions & Qt::MoveAction) effects |= DropEffectMove;
    return effects;
}

// Where the left button last went down on a control with input handling, on the screen: a drag
// starts once the mouse is the drag distance away from it.
QPoint g_pressPoint;

// Binds one widget to the input handler and drop target of its control.
class InputFilter : public QObject {
public:
    // The widget is the filter's parent, so the filter dies with the widget; the face and the
    // control are held by reference and must outlive it.
    InputFilter(DialogFace& face, Control& control, QWidget* widget)
        : QObject(widget), face_(face), control_(control) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // While Default sends the press on to the widget, that same event passes straight through
        // instead of re-entering the handler.
        if (inDefault_) return false;
        // The handler and the target are looked up again for each event, not kept.
        ControlInput* input = FindControlInput(control_);
        DropTarget* target = FindDropTarget(control_);
        switch (event->type()) {
            case QEvent::MouseButtonPress: {
                auto* mouse = static_cast<QMouseEvent*>(event);
                if (!input) return false;
                if (mouse->button() == Qt::LeftButton) {
                    g_pressPoint = mouse->globalPosition().toPoint();
                    Default(watched, event);  // the control's own press first (the focus)
                    // Returning true after this keeps the widget from seeing the press a second
                    // time.
                    face_.Guard([&] { input->OnLButtonDown(); });
                    return true;
                }
                if (mouse->button() == Qt::RightButton) {
                    // Remembered so that the context-menu event following a right press is
                    // swallowed only when the handler took the press.
                    rightHandled_ = false;
                    face_.Guard([&] { rightHandled_ = input->OnRButtonDown(); });
                    return rightHandled_;
                }
                return false;
            }
            case QEvent::ContextMenu:
                return input && rightHandled_;
            case QEvent::MouseButtonDblClick: {
                auto* mouse = static_cast<QMouseEvent*>(event);
                if (!input || mouse->button() != Qt::LeftButton) return false;
                bool handled = false;
                face_.Guard([&] { handled = input->OnLButtonDblClk(); });
                return handled;
            }
            case QEvent::KeyPress: {
                auto* key = static_cast<QKeyEvent*>(event);
                const std::string text = FromQt(key->text());
                // Keys without text and control characters below 0x20, such as Enter, Tab and
                // Escape, go to the widget untouched.
                if (!input || text.empty() || static_cast<unsigned char>(text[0]) < 0x20) return false;
                bool handled = true;
                face_.Guard([&] {
                    // OnChar runs before the AND, so every character is delivered even after one
                    // is refused; the key is consumed only if all were taken, so "ab" with 'a'
                    // refused returns false.
                    for (char c : text) handled = input->OnChar(c) && handled;
                });
                return handled;
            }
            case QEvent::DragEnter:
            case QEvent::DragMove: {
                if (!target) return false;
                auto* drag = static_cast<QDragMoveEvent*>(event);
                const DragData data = FromMime(drag->mimeData());
                const unsigned allowed = FromQtActions(drag->possibleActions());
                unsigned effect = DropEffectNone;
                face_.Guard([&] {
                    // Masking with the source's allowed effects turns any effect the source does
                    // not permit into none.
                    effect =
                        (event->type() == QEvent::DragEnter ? target->OnDragEnter(control_, data, allowed)
                                                            : target->OnDragOver(control_, data, allowed)) &
                        allowed;
                });
                // An enter is always taken, so that the moves that follow are asked too.
                if (effect != DropEffectNone) {
                    drag->setDropAction(ToQtAction(effect));
                    drag->accept();
                } else if (event->type() == QEvent::DragEnter) {
                    drag->setDropAction(Qt::IgnoreAction);
                    drag->accept();
                } else {
                    drag->ignore();
                }
                // Returning true keeps the widget's own drag handling from seeing these events.
                return true;
            }
            case QEvent::DragLeave:
                if (!target) return false;
                face_.Guard([&] { target->OnDragLeave(control_); });
                return true;
            case QEvent::Drop: {
                if (!target) return false;
                auto* drop = static_cast<QDropEvent*>(event);
                const DragData data = FromMime(drop->mimeData());
                const unsigned allowed = FromQtActions(drop->possibleActions());
                unsigned effect = DropEffectNone;
                bool taken = false;
                face_.Guard([&] {
                    // The drop point is tested as a move first; only an accepted drop is delivered.
                    effect = target->OnDragOver(control_, data, allowed) & allowed;
                    taken = effect != DropEffectNone && target->OnDrop(control_, data, effect);
                });
                if (taken) {
                    drop->setDropAction(ToQtAction(effect));
                    drop->accept();
                } else {
                    drop->ignore();
                }
                return true;
            }
            default:
                return false;
        }
    }

private:
    // The event reaches the widget synchronously, before the filter goes on.
    void Default(QObject* watched, QEvent* event) {
        inDefault_ = true;
        QCoreApplication::sendEvent(watched, event);
        inDefault_ = false;
    }

    DialogFace& face_;
    Control& control_;
    bool inDefault_ = false;
    bool rightHandled_ = false;
};

// Waits inside a press for the first move past the drag distance (true) or the release (false).
class DragStartWatch : public QObject {
public:
    DragStartWatch(QEventLoop& loop) : loop_(loop) {}
    bool started = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseMove) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // A move with the left button already up ends the wait without a drag.
            if (!(mouse->buttons() & Qt::LeftButton)) {
                loop_.quit();
            } else if ((mouse->globalPosition().toPoint() - g_pressPoint).manhattanLength() >=
                       QApplication::startDragDistance()) {
                started = true;
                loop_.quit();
            }
        } else if (event->type() == QEvent::MouseButtonRelease) {
            loop_.quit();
        }
        // Returns false, so the widget still gets every event while the wait runs.
        return false;
    }

private:
    QEventLoop& loop_;
};

}  // namespace

// Each format's bytes are copied under its name; the caller owns the result.
std::unique_ptr<QMimeData> ToMime(const DragData& data) {
    auto mime = std::make_unique<QMimeData>();
    for (const auto& [format, bytes] : data.Formats())
        mime->setData(QString::fromStdString(format),
                      QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    return mime;
}

// A null mime gives empty data; each Qt format name becomes a key.
DragData FromMime(const QMimeData* mime) {
    DragData data;
    if (!mime) return data;
    for (const QString& format : mime->formats()) {
        const QByteArray bytes = mime->data(format);
        data.Set(format.toStdString(),
                 std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    }
    return data;
}

QCursor CursorOf(int cursorId) {
    const CursorPicture* cursor = FindCursor(cursorId);
    // A missing cursor or an empty picture falls back to the arrow.
    if (!cursor || cursor->picture.IsEmpty()) return QCursor(Qt::ArrowCursor);
    return QCursor(ToPixmap(cursor->picture), cursor->hotSpot.x, cursor->hotSpot.y);
}

void InstallControlInput(DialogFace& face) {
    Dialog& dialog = face.Logic();
    // A dialog cursor of 0 leaves the window's inherited cursor in place.
    if (int cursor = FindDialogCursor(dialog)) face.setCursor(CursorOf(cursor));
    for (const auto& control : dialog.Controls()) {
        ControlInput* input = FindControlInput(*control);
        DropTarget* target = FindDropTarget(*control);
        if (!input && !target) continue;
        QWidget* widget = face.WidgetOf(control->Id());
        if (!widget) continue;
        auto* filter = new InputFilter(face, *control, widget);
        widget->installEventFilter(filter);
        // Key events go to the focus proxy when it holds the focus, so the proxy gets the same
        // filter.
        if (QWidget* proxy = widget->focusProxy()) proxy->installEventFilter(filter);
        // Qt delivers drag events only to widgets that accept drops.
        if (target) widget->setAcceptDrops(true);
        if (input && input->CursorId() != 0) widget->setCursor(CursorOf(input->CursorId()));
    }
}

// Blocks in a nested loop until the mouse moves the drag distance away from the last press point,
// or the button comes up; only then does it run the drag, which blocks until it ends, and it
// returns the effect that was done.
unsigned RunDrag(Control& source, const DragData& data, unsigned allowedEffects) {
    DialogFace* face = DialogFace::Of(source.Owner());
    // A QPointer is used because the widget may be destroyed while the nested loops run, so it is
    // checked again afterwards.
    QPointer<QWidget> widget = face ? face->WidgetOf(source.Id()) : nullptr;
    // No drag starts unless the left button is down right now.
    if (!widget || !(QGuiApplication::mouseButtons() & Qt::LeftButton)) return DropEffectNone;

    QEventLoop loop;
    DragStartWatch watch(loop);
    widget->installEventFilter(&watch);
    loop.exec();
    if (widget) widget->removeEventFilter(&watch);
    if (!widget || !watch.started) return DropEffectNone;

    auto* drag = new QDrag(widget);
    // release hands the mime data to the drag.
    drag->setMimeData(ToMime(data).release());
    // Copy is the default action; an ignored or cancelled drag maps back to DropEffectNone.
    const Qt::DropAction done = drag->exec(ToQtActions(allowedEffects), Qt::CopyAction);
    return FromQtActions(done);
}

}  // namespace ui::qt
