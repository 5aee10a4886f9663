// The program's run on Qt: installs the host and the resources, starts the application, runs the loop.
#include "shell/qt/GridletMain.h"

#include <QApplication>
#include <iostream>

#include "platform/Memory.h"
#include "platform/Paths.h"
#include "platform/qt/AppHost.h"
#include "platform/qt/Fonts.h"
#include "res/DialogTemplates.h"
#include "shell/Gridlet.h"
#include "shell/qt/Artwork.h"
#include "shell/qt/MainWindow.h"

namespace shellqt {

int RunGridlet(const std::vector<std::string>& args) {
    // More than the start-up's fresh heap comes to.
    sys::GrowHeapInHugePages(32 << 20);
    QApplication::setApplicationName(QStringLiteral("Turfwright"));
    QApplication::setOrganizationName(QStringLiteral("Velmora Software"));
    // Names the installed desktop entry (share/applications/turfwright.desktop), so that the desktop
    // shows the window with the entry's name and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("turfwright"));
    const sys::StartupPaths paths =
        sys::FindStartupPaths(args, sys::ProcessEnvironment(), sys::ExecutablePath());
    ui::qt::InstallProgramFonts(paths.installFolder / "fonts");  // before any window measures its text
    ui::qt::AppHost host;
    ui::ScopedHost scoped(host);
    res::RegisterDialogTemplates();
    RegisterArtwork(paths.installFolder);

    // The application outlives its windows: they are declared after it and go first.
    CGridletApp app;
    QtWindows windows(host);
    if (!app.InitInstance(paths, windows)) {
        std::cerr << "turfwright: the main window could not be created\n";
        return 1;
    }
    return QApplication::exec();
}

}  // namespace shellqt
