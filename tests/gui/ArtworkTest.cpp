// The program's pictures as the window layer holds them: the same pixels as their drawings.
#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QImage>

#include "platform/Graphics.h"
#include "res/BusinessArtwork.h"
#include "res/DialogTemplates.h"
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

}  // namespace
