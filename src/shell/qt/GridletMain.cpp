// The program's run on Qt: installs the host and the resources, starts the application, runs the loop.
#include "shell/qt/GridletMain.h"

#include <QApplication>
#include <cstdint>
#include <cstdlib>  // names the C library (__GLIBC__)
#include <iostream>

#if defined(__linux__) && defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

#include "platform/Paths.h"
#include "platform/qt/AppHost.h"
#include "platform/qt/Fonts.h"
#include "res/DialogTemplates.h"
#include "shell/Gridlet.h"
#include "shell/qt/Artwork.h"
#include "shell/qt/MainWindow.h"

namespace shellqt {
namespace {

// The start-up fills some megabytes of fresh heap: the font lists, the pictures, the stretched
// background and the windows' buffers. Each 4 KB page costs a fault when it is first written, and a
// fault is slow (on a virtual machine very slow); heap asked for huge pages takes one fault for 2 MB.
// So the heap grows once, by more than the start-up needs, and that part is advised for huge pages;
// then the heap grows as before. Where the system gives no huge pages this changes nothing.
void GrowTheHeapForTheStartUp() {
#if defined(__linux__) && defined(__GLIBC__) && defined(MADV_HUGEPAGE)
    constexpr int kStartUpBytes = 32 << 20;
    constexpr int kDefaultTopPad = 128 << 10;
    constexpr std::uintptr_t kPage = 4096;
    const auto before = reinterpret_cast<std::uintptr_t>(sbrk(0));
    mallopt(M_TOP_PAD, kStartUpBytes);
    // More than the heap's top has free, served from the heap under main's heap settings: it grows.
    void* volatile probe = std::malloc(kStartUpBytes / 32);
    std::free(probe);
    mallopt(M_TOP_PAD, kDefaultTopPad);
    const auto after = reinterpret_cast<std::uintptr_t>(sbrk(0));
    const std::uintptr_t from = (before + kPage - 1) & ~(kPage - 1);
    if (before != static_cast<std::uintptr_t>(-1) && after > from)
        madvise(reinterpret_cast<void*>(from), after - from, MADV_HUGEPAGE);
#endif
}

}  // namespace

int RunGridlet(const std::vector<std::string>& args) {
    GrowTheHeapForTheStartUp();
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
