// Support of the face tests: the Qt application, synthetic input and dialogs shown without a loop.
#pragma once

#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <memory>

#include "platform/qt/DialogFace.h"
#include "support/WindowFixtures.h"

namespace gtest_gui {

// Lets events run for a while (timers, posted events, painting).
inline void Pump(int ms = 0) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Lets events run until `done` holds; false when it did not within the (generous) time limit.
inline bool PumpUntil(const std::function<bool()>& done, int limitMs = 10000) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > limitMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

inline void TypeText(QWidget* w, const QString& text) {
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(w, &release);
    }
}

inline void PressKey(QWidget* w, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QCoreApplication::sendEvent(w, &release);
}

// Keys go where the user's keys go: to the widget with the keyboard focus.
inline QWidget* Focused() {
    return QApplication::focusWidget();
}

inline void MouseClick(QWidget* w, QPoint pos, bool doubleClick = false) {
    QPointF local(pos);
    QPointF global(w->mapToGlobal(pos));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(w, &release);
    if (doubleClick) {
        QMouseEvent dbl(QEvent::MouseButtonDblClick, local, global, Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
        QCoreApplication::sendEvent(w, &dbl);
        QCoreApplication::sendEvent(w, &release);
    }
}

// Every visible caption of the face shows its whole text and every button its whole label.
inline void ExpectNothingCut(const QWidget& face) {
    for (QLabel* label : face.findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty()) continue;
        SCOPED_TRACE(label->text().toStdString());
        EXPECT_GE(label->width(), label->minimumSizeHint().width());
    }
    for (QPushButton* button : face.findChildren<QPushButton*>()) {
        SCOPED_TRACE(button->text().toStdString());
        EXPECT_GE(button->width(), button->sizeHint().width());
    }
}

// Which pixel of a widget's picture is its background: the top-left corner, or the bottom-right one
// for a picture drawn from the top-left.
enum class Background { TopLeft, BottomRight };

// How many pixels of the widget's picture differ from its background pixel: how much is drawn on it.
inline int Drawn(QWidget* w, Background background = Background::TopLeft) {
    const QImage image = w->grab().toImage();
    const QRgb reference = background == Background::TopLeft
                               ? image.pixel(0, 0)
                               : image.pixel(image.width() - 1, image.height() - 1);
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) != reference;
    return n;
}

// Saves a picture as `file` in the pictures folder beside the test programs (inside the build, so
// that two builds on one machine keep their own), for a person to look at.
inline void SaveImage(const QImage& picture, const QString& file) {
    ASSERT_FALSE(picture.isNull());
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/../pictures");
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(picture.save(folder + "/" + file)) << file.toStdString();
}

// Saves a picture of the widget as `file` in the pictures folder.
inline void SavePicture(QWidget& w, const QString& file) {
    SaveImage(w.grab().toImage(), file);
}

// The face of a dialog the test owns, opened as a modal run would open it (OnInitDialog and the
// first focus), shown and active, without a modal loop.
struct FaceOf {
    explicit FaceOf(ui::Dialog& dialog) : run(dialog, true), face(dialog, nullptr, false) {
        face.show();
        face.activateWindow();
        face.ApplyFocus();
        PumpUntil([this] { return QApplication::activeWindow() == &face; }, 2000);
    }
    template <class W>
    W* Widget(int id) const {
        return qobject_cast<W*>(face.WidgetOf(id));
    }
    ui::WindowRun run;
    ui::qt::DialogFace face;
};

// A dialog opened and given its face, without a modal loop: the test works the widgets directly.
struct ShownDialog {
    explicit ShownDialog(int templateId, std::function<void(wtest::ProbeDialog&)> setUp = {})
        : dialog(std::make_unique<wtest::ProbeDialog>(templateId)) {
        if (setUp) setUp(*dialog);
        run = std::make_unique<ui::WindowRun>(*dialog, true);
        face = std::make_unique<ui::qt::DialogFace>(*dialog, nullptr, false);
        face->show();
        face->ApplyFocus();
        Pump();
    }
    ~ShownDialog() {
        face.reset();
        run.reset();
        dialog.reset();
    }
    template <class W>
    W* Widget(int id) const {
        return qobject_cast<W*>(face->WidgetOf(id));
    }
    std::unique_ptr<wtest::ProbeDialog> dialog;
    std::unique_ptr<ui::WindowRun> run;
    std::unique_ptr<ui::qt::DialogFace> face;
};

}  // namespace gtest_gui
