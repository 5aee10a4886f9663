// turf_icons: draws the application icon, as the game's window shows it, at every size the desktop
// installs: <out>/<N>x<N>/apps/turfwright.png. Runs in the build, without a display.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <iostream>
#include <string_view>

#include "shell/qt/Artwork.h"

int main(int argc, char** argv) {
    QString out;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--out" && i + 1 < argc) out = QString::fromLocal8Bit(argv[++i]);
    }
    if (out.isEmpty()) {
        std::cerr << "usage: turf_icons --out DIR (writes DIR/<N>x<N>/apps/turfwright.png)\n";
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");  // the build has no display
    QGuiApplication application(argc, argv);
    for (int size : shellqt::kApplicationIconSizes) {
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(out).arg(size);
        const QString file = folder + QStringLiteral("/turfwright.png");
        if (!QDir().mkpath(folder) || !shellqt::DrawApplicationIcon(size).save(file, "PNG")) {
            std::cerr << "turf_icons: cannot write " << file.toStdString() << '\n';
            return 1;
        }
    }
    return 0;
}
