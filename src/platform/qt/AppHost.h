// The application's host: runs dialogs, message boxes, file and print dialogs with Qt.
#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/Host.h"

namespace ui::qt {

class AppHost : public Host {
public:
    // Needs a QApplication. Sets the dialog base units and the scroll-bar width from the style.
    AppHost();

    // The window that owns dialogs and message boxes when no dialog is open.
    void SetMainWindow(QWidget* window) { mainWindow_ = window; }

    int MessageBox(std::string_view text, std::string_view caption, unsigned style) override;
    // Leaves the process with the code (after the C library's exit handling).
    [[noreturn]] void EndProgram(int exitCode) override;
    // Runs OnInitDialog; a dialog that did not end there gets its face and a modal loop until it
    // ends. An exception thrown by the dialog's logic during the loop ends the loop and is rethrown.
    int RunModal(Dialog& dialog) override;
    // Runs OnInitDialog and gives the dialog a face of its own (shown when the template or the
    // program says so).
    bool CreateModeless(Dialog& dialog) override;
    std::optional<std::filesystem::path> OpenFileDialog(const FileDialogOptions& options) override;
    std::unique_ptr<PrintTarget> PrintDialog(const PrintDialogOptions& options) override;
    // A drag from a control's widget: Qt's drag loop once the mouse moves with the button held.
    unsigned DoDragDrop(Control& source, const DragData& data, unsigned allowedEffects) override;
    void BeginWaitCursor() override;
    void EndWaitCursor() override;

    // "Draft Files (*.gaf)|*.gaf||" as Qt writes a file filter: "Draft Files (*.gaf)".
    static QString QtFilter(const std::string& classicFilter);

private:
    QWidget* Owner() const;
    QPointer<QWidget> mainWindow_;
};

}  // namespace ui::qt
