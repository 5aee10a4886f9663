// turf_pictures: draws the pictures the game's start-up shows (shellqt::kShippedPictures) into the
// install folder, with the program's fonts from its fonts/ folder, as the game would draw them.
// Runs in the build, without a display.
#include <QApplication>
#include <QImage>
#include <QString>
#include <filesystem>
#include <iostream>
#include <string_view>

#include "platform/qt/Fonts.h"
#include "shell/qt/Artwork.h"

int main(int argc, char** argv) {
    std::filesystem::path install;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--install" && i + 1 < argc) install = argv[++i];
    }
    if (install.empty()) {
        std::cerr << "usage: turf_pictures --install DIR (draws with DIR/fonts, writes DIR/pictures/*)\n";
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");  // the build has no display
    QApplication application(argc, argv);
    if (ui::qt::InstallProgramFonts(install / "fonts") == 0) {
        std::cerr << "turf_pictures: no fonts in " << (install / "fonts").string() << '\n';
        return 1;
    }
    for (const shellqt::ShippedPicture& picture : shellqt::kShippedPictures) {
        const std::filesystem::path file = install / picture.file;
        const QImage drawn = picture.draw();
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
        if (!drawn.save(QString::fromStdString(file.string()), picture.format)) {
            std::cerr << "turf_pictures: cannot write " << file.string() << '\n';
            return 1;
        }
        // The game reads the file back as the very pixels it would draw, premultiplied or not, or the
        // file must not ship.
        const QImage shipped = shellqt::ShippedPictureFile(picture, install);
        if (shipped.isNull() ||
            shipped.convertToFormat(QImage::Format_ARGB32) != drawn.convertToFormat(QImage::Format_ARGB32) ||
            shipped.convertToFormat(QImage::Format_ARGB32_Premultiplied) !=
                drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied)) {
            std::filesystem::remove(file, ec);
            std::cerr << "turf_pictures: " << file.string() << " does not read back as its picture\n";
            return 1;
        }
    }
    return 0;
}
