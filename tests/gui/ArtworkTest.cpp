// The program's pictures as the window layer holds them: the same pixels as their drawings.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>

#include "fixtures/ScratchFolder.h"
#include "fixtures/StagedInstall.h"

#include "platform/Graphics.h"
#include "res/BusinessArtwork.h"
#include "res/DialogTemplates.h"
#include "shell/CommandMap.h"
#include "shell/GridletView.h"
#include "shell/qt/Artwork.h"

namespace {

QImage ImageOf(const ui::Bitmap& bitmap) {
    return QImage(reinterpret_cast<const uchar*>(bitmap.pixels.data()), bitmap.width, bitmap.height,
                  bitmap.width * 4, QImage::Format_ARGB32)
        .copy();
}

// The start-up draws the pictures it shows (the title background and the task list's banner); the
// others wait until they are first looked up.
TEST(Artwork, TheStartUpDrawsOnlyThePicturesItShows) {
    shellqt::RegisterArtwork();
    EXPECT_NE(ui::FindDrawnImage(ui::ImageKind::Bitmap, CGridletView::kTitleBitmap), nullptr);
    EXPECT_NE(ui::FindDrawnImage(ui::ImageKind::Bitmap, 239), nullptr);
    const struct {
        ui::ImageKind kind;
        int id;
    } waiting[] = {{ui::ImageKind::Bitmap, CGridletView::kGameBitmap},
                   {ui::ImageKind::Bitmap, 241},
                   {ui::ImageKind::Icon, 128}};
    for (const auto& [kind, id] : waiting) {
        SCOPED_TRACE(id);
        EXPECT_EQ(ui::FindDrawnImage(kind, id), nullptr);
        const ui::Bitmap* drawn = ui::FindImage(kind, id);
        ASSERT_NE(drawn, nullptr);
        EXPECT_FALSE(drawn->IsEmpty());
    }
    EXPECT_FALSE(QApplication::windowIcon().isNull());
}

TEST(Artwork, TheRegisteredPicturesAreTheirDrawings) {
    shellqt::RegisterArtwork();
    res::RegisterDialogTemplates();
    const struct {
        int id;
        QImage drawn;
    } backgrounds[] = {{CGridletView::kTitleBitmap, shellqt::DrawTitlePicture()},
                       {CGridletView::kGameBitmap, shellqt::DrawGamePicture()},
                       {239, shellqt::DrawTaskListBanner()},
                       {241, shellqt::DrawWeekBoardBanner()}};
    for (const auto& [id, drawn] : backgrounds) {
        SCOPED_TRACE(id);
        const ui::Bitmap* registered = ui::FindImage(ui::ImageKind::Bitmap, id);
        ASSERT_NE(registered, nullptr);
        EXPECT_EQ(ImageOf(*registered), drawn);
    }
    const struct {
        int id;
        ui::Bitmap drawn;
    } business[] = {{res::kRefereeBoardBitmap, res::RefereeBoard()},
                    {res::kChalkDigitsBitmap, res::ChalkDigits()},
                    {res::kProposalBannerBitmap, res::ProposalBanner()}};
    for (const auto& [id, drawn] : business) {
        SCOPED_TRACE(id);
        const ui::Bitmap* registered = ui::FindImage(ui::ImageKind::Bitmap, id);
        ASSERT_NE(registered, nullptr);
        EXPECT_EQ(registered->pixels, drawn.pixels);
        EXPECT_EQ(registered->width, drawn.width);
    }
}

QByteArray FileOf(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A start-up picture comes from the install folder when it ships it whole and of the picture's size,
// and is drawn when the file is missing, damaged or of another size.
TEST(Artwork, AShippedPictureIsReadFromItsFileElseDrawn) {
    for (const shellqt::ShippedPicture& picture : shellqt::kShippedPictures) {
        SCOPED_TRACE(picture.file);
        QImage plain(picture.width, picture.height, QImage::Format_ARGB32);
        plain.fill(QColor(10, 200, 30));
        const QByteArray whole = FileOf(plain, picture.format);
        const QImage drawn = picture.draw().convertToFormat(QImage::Format_ARGB32);
        const struct {
            const char* name;
            std::optional<QByteArray> file;
            const QImage& expected;
        } cases[] = {{"whole", whole, plain},
                     {"missing", std::nullopt, drawn},
                     {"cut short", whole.left(whole.size() / 2), drawn},
                     {"empty", QByteArray(), drawn},
                     {"not a picture", QByteArray("P6\nBM not a picture at all\n"), drawn},
                     {"another size",
                      FileOf(plain.copy(0, 0, picture.width, picture.height - 1), picture.format), drawn}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            const turf::test::ScratchFolder install;
            if (c.file) {
                const std::filesystem::path file = install.path() / picture.file;
                std::filesystem::create_directories(file.parent_path());
                std::ofstream(file, std::ios::binary).write(c.file->constData(), c.file->size());
            }
            EXPECT_EQ(ImageOf(shellqt::ShippedOrDrawn(picture, install.path())), c.expected);
        }
        EXPECT_EQ(ImageOf(shellqt::ShippedOrDrawn(picture, {})), drawn);  // no install folder
    }
}

// The build ships the start-up's pictures as the game draws them with its fonts.
TEST(Artwork, TheInstallShipsTheStartUpPicturesAsDrawn) {
    for (const shellqt::ShippedPicture& picture : shellqt::kShippedPictures) {
        SCOPED_TRACE(picture.file);
        QImage shipped;
        ASSERT_TRUE(shipped.load(QString::fromStdString((turf::staged::StageDir() / picture.file).string()),
                                 picture.format));
        EXPECT_EQ(shipped.convertToFormat(QImage::Format_ARGB32),
                  picture.draw().convertToFormat(QImage::Format_ARGB32));
    }
}

// The start-up reads the shipped files into the window layer's pictures as the very pixels of their
// drawings (the title's opaque pixels and the banner's with alpha land straight in the picture).
TEST(Artwork, TheStartUpReadsTheShippedPicturesAsDrawn) {
    for (const shellqt::ShippedPicture& picture : shellqt::kShippedPictures) {
        SCOPED_TRACE(picture.file);
        EXPECT_EQ(ImageOf(shellqt::ShippedOrDrawn(picture, turf::staged::StageDir())),
                  picture.draw().convertToFormat(QImage::Format_ARGB32));
    }
}

// The toolbar's strip holds every button once, as ToolbarIcon draws it, and nothing else.
TEST(Artwork, TheToolbarStripHoldsEveryButtonOnce) {
    const QImage strip = shellqt::DrawToolbarStrip().convertToFormat(QImage::Format_ARGB32);
    const int cells = strip.width() / 32;
    std::set<int> commands, found;
    for (const CommandInfo& command : CommandTable()) commands.insert(command.id);
    for (int id : commands) {
        const QIcon icon = shellqt::ToolbarIcon(id);
        if (icon.isNull()) continue;
        SCOPED_TRACE(id);
        const QImage button =
            icon.pixmap(QSize(16, 15), 2.0).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(button.size(), QSize(32, 30));
        int cell = 0;
        while (cell < cells && strip.copy(cell * 32, 0, 32, 30) != button) ++cell;
        EXPECT_LT(cell, cells);
        EXPECT_TRUE(found.insert(cell).second);
    }
    EXPECT_EQ(static_cast<int>(found.size()), cells);
}

}  // namespace
