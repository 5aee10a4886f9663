// The application's host on Qt.
#include "platform/qt/AppHost.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QStyle>
#include <cstdio>
#include <cstdlib>

#include "platform/Dialog.h"
#include "platform/Metrics.h"
#include "platform/qt/DialogFace.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/QtDragDrop.h"
#include "platform/qt/QtPrintTarget.h"
#include "platform/qt/QtSupport.h"

namespace ui::qt {

// Measures the base units of the font a default DialogTemplate carries, so dialog-unit conversions
// use the font a template gets when it names none. The scroll-bar width comes from the current
// style's extent, which is why a QApplication must already exist.
AppHost::AppHost() {
    // The base units of the font a template has unless it names another.
    const DialogTemplate plain;
    SetDialogBaseUnits(DialogFace::MeasureBaseUnits(TemplateFont(plain.fontFace, plain.fontPoints)));
    sys::SetScrollBarWidth(QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

QWidget* AppHost::Owner() const {
    // An open modal widget (a modal dialog or a message box) owns whatever opens next, so a box
    // opened from a modal dialog sits over that dialog. Otherwise the main window owns it, or
    // nothing once that window is destroyed, since mainWindow_ is a QPointer.
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return mainWindow_.data();
}

namespace {

// Gives the keyboard back to the window a modal thing was opened over, once it has closed, so that
// its menu's shortcuts work without a click into it first: left alone, the window system hands the
// keyboard to whichever window it picks, or (with no window manager) to the root window.
void GiveKeyboardBack(const QPointer<QWidget>& owner) {
    if (owner && owner->isVisible()) owner->activateWindow();
}

}  // namespace

int AppHost::MessageBox(std::string_view text, std::string_view caption, unsigned style) {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // Only the icon bits choose the icon; a value outside the four known ones leaves the box
    // without one.
    switch (style & kMbIconMask) {
        case MbIconError:
            icon = QMessageBox::Critical;
            break;
        case MbIconQuestion:
            icon = QMessageBox::Question;
            break;
        case MbIconWarning:
            icon = QMessageBox::Warning;
            break;
        case MbIconInformation:
            icon = QMessageBox::Information;
            break;
        default:
            break;
    }
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    // Any button value other than OK/Cancel or Yes/No gives a lone OK button.
    switch (style & kMbButtonMask) {
        case MbOkCancel:
            buttons = QMessageBox::Ok | QMessageBox::Cancel;
            break;
        case MbYesNo:
            buttons = QMessageBox::Yes | QMessageBox::No;
            break;
        default:
            break;
    }
    // Kept as a QPointer so that an owner destroyed while the box runs reads as null, and
    // GiveKeyboardBack then skips it.
    const QPointer<QWidget> owner = Owner();
    QMessageBox box(icon, ToQt(caption), ToQt(text), buttons, owner);
    const int answer = box.exec();
    GiveKeyboardBack(owner);
    switch (answer) {
        case QMessageBox::Cancel:
            return IdCancel;
        case QMessageBox::Yes:
            return IdYes;
        case QMessageBox::No:
            return IdNo;
        default:
            // Any other answer counts as No for a Yes/No box and as OK for any other box.
            return (style & kMbButtonMask) == MbYesNo ? IdNo : IdOk;
    }
}

void AppHost::EndProgram(int exitCode) {
    // Flushes every open C output stream first. std::exit then runs exit handlers and static
    // destructors, but not the destructors of locals on the stack.
    std::fflush(nullptr);
    std::exit(exitCode);
}

int AppHost::RunModal(Dialog& dialog) {
    WindowRun run(dialog, true);
    // When Open reports false, no face is built and the dialog's current result is returned.
    if (!run.Open()) return dialog.Result();

    QEventLoop loop;
    std::exception_ptr failure;
    QPointer<QWidget> owner = Owner();
    DialogFace face(dialog, owner, true);
    face.setWindowModality(Qt::ApplicationModal);
    face.SetLoop(&loop);
    // Only the first exception is kept. Quitting the loop gets it out of Qt's event dispatch, so
    // it can be rethrown below once the face is hidden.
    face.SetErrorSink([&](std::exception_ptr e) {
        if (!failure) failure = e;
        loop.quit();
    });
    if (const auto& pos = dialog.WindowPosition()) face.move(pos->x, pos->y);
    face.show();
    face.raise();
    face.activateWindow();
    face.ApplyFocus();
    // Dialog logic run by show or ApplyFocus may already have ended the dialog or failed. A quit
    // issued before exec does not carry into it, so entering the loop then would wait for a quit
    // that never comes.
    if (dialog.IsOpen() && !failure) loop.exec();
    face.hide();
    GiveKeyboardBack(owner);
    if (failure) std::rethrow_exception(failure);
    return dialog.Result();
}

bool AppHost::CreateModeless(Dialog& dialog) {
    // BeginRun may end the dialog during its initialisation; then no face is made and the call
    // still succeeds.
    dialog.BeginRun(false);
    if (dialog.HasEnded()) return true;
    // The face is owned by the dialog through AdoptWindow and parented to the main window rather
    // than to a modal. The raw pointer is kept because the unique_ptr is moved away.
    auto face = std::make_unique<DialogFace>(dialog, mainWindow_.data(), false);
    DialogFace* shown = face.get();
    dialog.AdoptWindow(std::move(face));
    shown->WindowStateChanged();
    shown->ApplyFocus();
    return true;
}

QString AppHost::QtFilter(const std::string& classicFilter) {
    QStringList parts = ToQt(classicFilter).split(QLatin1Char('|'));
    QStringList filters;
    // Walks description/pattern pairs, and a trailing unpaired part is dropped. For "Draft Files
    // (*.gaf)|*.gaf||" the parts are "Draft Files (*.gaf)", "*.gaf", "" and "". The first pair
    // becomes "Draft Files (*.gaf)" and the empty pair is skipped.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        QString patterns = parts[i + 1].trimmed();
        if (description.isEmpty() || patterns.isEmpty()) continue;
        // Qt separates patterns with spaces, so "*.a;*.b" becomes "*.a *.b".
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        // A description that ends in its own patterns keeps them; otherwise they are added.
        int open = description.lastIndexOf(QLatin1Char('('));
        if (description.endsWith(QLatin1Char(')')) && open >= 0)
            description = description.left(open).trimmed();
        filters << description + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return filters.join(QStringLiteral(";;"));
}

std::optional<std::filesystem::path> AppHost::OpenFileDialog(const FileDialogOptions& options) {
    const QPointer<QWidget> owner = Owner();
    QString file = QFileDialog::getOpenFileName(owner, ToQt(options.title),
                                                QString::fromStdString(options.initialFolder.string()),
                                                QtFilter(options.filter));
    GiveKeyboardBack(owner);
    // A cancelled dialog returns an empty name.
    if (file.isEmpty()) return std::nullopt;
    return std::filesystem::path(file.toStdString());
}

std::unique_ptr<PrintTarget> AppHost::PrintDialog(const PrintDialogOptions& options) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    const QPointer<QWidget> owner = Owner();
    QPrintDialog dialog(printer.get(), owner);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, options.pageNumbers);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, options.selection);
    // Printing to a file is how a machine without a printer prints (to PDF).
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    const int answer = dialog.exec();
    GiveKeyboardBack(owner);
    // A cancel or an unusable printer gives null. Otherwise the QPrinter moves into the print
    // target, which then owns it.
    if (answer != QDialog::Accepted || !printer->isValid()) return nullptr;
    return std::make_unique<QtPrintTarget>(std::move(printer));
}

unsigned AppHost::DoDragDrop(Control& source, const DragData& data, unsigned allowedEffects) {
    return RunDrag(source, data, allowedEffects);
}

void AppHost::BeginWaitCursor() {
    // Override cursors stack in Qt, so each BeginWaitCursor needs its own EndWaitCursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
}
void AppHost::EndWaitCursor() {
    QApplication::restoreOverrideCursor();
}

}  // namespace ui::qt
