// The application icon: the window's icon and the icons the build writes for the desktop are one
// drawing, at every size.
#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QString>
#include <filesystem>

#include "fixtures/StagedInstall.h"
#include "shell/qt/Artwork.h"

namespace {

namespace fs = std::filesystem;

// The build tree's share/icons, beside the staged share/turfwright.
fs::path IconTheme() {
    return turf::staged::StageDir().parent_path() / "icons/hicolor";
}

TEST(DesktopIcon, WindowAndDesktopShowTheSameIconAtEverySize) {
    shellqt::RegisterArtwork();
    const QIcon window = QApplication::windowIcon();
    ASSERT_EQ(window.availableSizes().size(), static_cast<qsizetype>(shellqt::kApplicationIconSizes.size()));
    for (int size : shellqt::kApplicationIconSizes) {
        SCOPED_TRACE(size);
        const QImage drawn = shellqt::DrawApplicationIcon(size).convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(window.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32), drawn);
        const fs::path file =
            IconTheme() / (std::to_string(size) + "x" + std::to_string(size)) / "apps/turfwright.png";
        const QImage installed(QString::fromStdString(file.string()));
        ASSERT_FALSE(installed.isNull()) << file << " is missing: build turf_icons_files";
        EXPECT_EQ(installed.convertToFormat(QImage::Format_ARGB32), drawn);
    }
}

}  // namespace
