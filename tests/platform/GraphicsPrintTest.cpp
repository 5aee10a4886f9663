// Plain graphics (bitmaps, image lists, system colours), the capturing print target and the clock.
#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Print.h"

namespace {

TEST(Graphics, BitmapCopyIsClippedToBothPictures) {
    ui::Bitmap board(4, 3, ui::Rgb(0, 0, 0));
    ui::Bitmap glyph(2, 2, ui::Rgb(255, 0, 0));
    // The 2×2 glyph lands at (3,2) on a 4×3 board, so only the glyph's top-left cell falls inside
    // the board; the other three cells are dropped, and (2,2) keeps its black.
    board.CopyFrom(glyph, {0, 0, 2, 2}, {3, 2});
    EXPECT_EQ(board.At(3, 2), ui::Rgb(255, 0, 0));
    EXPECT_EQ(board.At(2, 2), ui::Rgb(0, 0, 0));
    // Each source cell goes to the destination plus its offset from the rectangle's corner, so
    // glyph cell (0,0) lands on board (1,1); rectangle cells outside the glyph, such as (-1,-1)
    // going to board (0,0), change nothing.
    board.CopyFrom(glyph, {-1, -1, 5, 5}, {0, 0});  // source cells outside the glyph are skipped
    EXPECT_EQ(board.At(0, 0), ui::Rgb(0, 0, 0));
    EXPECT_EQ(board.At(1, 1), ui::Rgb(255, 0, 0));
}

TEST(Graphics, ImageListCutsStripsAndAppliesMasks) {
    ui::Bitmap strip(36, 12, ui::Rgb(0, 0, 255));
    strip.SetPixel(13, 0, ui::Rgb(1, 2, 3));
    ui::Bitmap mask(36, 12, ui::Rgb(0, 0, 0));
    mask.SetPixel(0, 0, ui::Rgb(255, 255, 255));
    ui::ImageList list(12, 12);
    // A 36-wide strip cut into 12×12 images gives 3 images; Add returns the index of the first
    // one, and a white mask pixel marks that spot as transparent.
    EXPECT_EQ(list.Add(strip, &mask), 0);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_TRUE(list.Image(0).IsTransparent(0, 0));
    EXPECT_FALSE(list.Image(0).IsTransparent(1, 0));
    // Strip pixel (13,0) lies 1 past the 12-pixel boundary, so it shows up as pixel (1,0) of image
    // 1.
    EXPECT_EQ(list.Image(1).At(1, 0), ui::Rgb(1, 2, 3));
    // The id is not registered yet, so AddFromResources returns -1 and adds nothing; Count goes
    // from 3 to 5 only after the 24×12 registration below.
    EXPECT_EQ(list.AddFromResources(999142, 999155), -1);  // no such artwork
    ui::RegisterImage(ui::ImageKind::Bitmap, 999142, ui::Bitmap(24, 12));
    int generation = list.Generation();
    EXPECT_EQ(list.AddFromResources(999142), 3);
    EXPECT_EQ(list.Count(), 5);
    EXPECT_NE(list.Generation(), generation);
    EXPECT_NE(ui::ImageRef::Resource(ui::ImageKind::Bitmap, 999142).Resolve(), nullptr);
    // Pictures are registered per kind and id, so an Icon with the same id is not found.
    EXPECT_EQ(ui::ImageRef::Resource(ui::ImageKind::Icon, 999142).Resolve(), nullptr);
}

TEST(Graphics, APictureRegisteredAsADrawingIsDrawnOnceOnItsFirstLookUp) {
    int drawn = 0;
    // The registry is shared across the process, so each test uses its own id to stay clear of the
    // others.
    ui::RegisterImage(ui::ImageKind::Bitmap, 999143, [&drawn] {
        ++drawn;
        return ui::Bitmap(3, 2, ui::Rgb(9, 8, 7));
    });
    EXPECT_EQ(drawn, 0);
    EXPECT_EQ(ui::FindDrawnImage(ui::ImageKind::Bitmap, 999143), nullptr)
        << "asking what is drawn draws nothing";
    EXPECT_EQ(drawn, 0);
    const ui::Bitmap* picture = ui::FindImage(ui::ImageKind::Bitmap, 999143);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->At(2, 1), ui::Rgb(9, 8, 7));
    // Only FindImage runs the drawing; afterwards the picture is kept and both lookups return the
    // same pointer.
    EXPECT_EQ(ui::FindImage(ui::ImageKind::Bitmap, 999143), picture);
    EXPECT_EQ(ui::FindDrawnImage(ui::ImageKind::Bitmap, 999143), picture);
    EXPECT_EQ(ui::FindImage(ui::ImageKind::Icon, 999143), nullptr);
    EXPECT_EQ(drawn, 1);
    // Whichever registration comes last holds, a picture or a drawing.
    ui::RegisterImage(ui::ImageKind::Bitmap, 999143, [] { return ui::Bitmap(1, 1, ui::Rgb(1, 1, 1)); });
    ui::RegisterImage(ui::ImageKind::Bitmap, 999143, ui::Bitmap(5, 5, ui::Rgb(2, 2, 2)));
    EXPECT_EQ(ui::FindImage(ui::ImageKind::Bitmap, 999143)->width, 5);
    ui::RegisterImage(ui::ImageKind::Bitmap, 999143, [] { return ui::Bitmap(1, 1, ui::Rgb(1, 1, 1)); });
    EXPECT_EQ(ui::FindImage(ui::ImageKind::Bitmap, 999143)->At(0, 0), ui::Rgb(1, 1, 1));
}

TEST(Graphics, SystemColoursAreAClassicTable) {
    EXPECT_EQ(ui::GetSysColor(ui::SysColor::Window), ui::Rgb(255, 255, 255));
    EXPECT_EQ(ui::GetSysColor(ui::SysColor::HighlightText), ui::Rgb(255, 255, 255));
    ui::Color old = ui::GetSysColor(ui::SysColor::Highlight);
    ui::SetSysColor(ui::SysColor::Highlight, ui::Rgb(1, 2, 3));
    EXPECT_EQ(ui::GetSysColor(ui::SysColor::Highlight), ui::Rgb(1, 2, 3));
    // The colour table is shared across the process, so the old value is put back to keep other
    // tests unaffected.
    ui::SetSysColor(ui::SysColor::Highlight, old);
}

TEST(Print, CapturingTargetRecordsPagesAndCanRefuseAPage) {
    auto out = std::make_shared<ui::Printout>();
    ui::CapturingPrintTarget::Metrics m;
    // StartPage for the second page is set up to fail, which the checks below rely on.
    m.failingPage = 2;
    ui::CapturingPrintTarget target(out, m);
    // With the default metrics each character is 24 wide and the text 48 high, so "Team" measures
    // 4 × 24 = 96.
    EXPECT_EQ(target.TextExtent("Team"), (ui::Size{4 * 24, 48}));
    EXPECT_FALSE(target.StartPage());  // no document yet
    ASSERT_TRUE(target.StartDoc());
    ASSERT_TRUE(target.StartPage());
    target.TextOut({0, 0}, "Turfwright");
    target.TextOut({0, 96}, "Roster");
    EXPECT_TRUE(target.EndPage());
    EXPECT_FALSE(target.StartPage());  // the second page fails
    EXPECT_TRUE(target.EndDoc());
    EXPECT_EQ(out->pages.size(), 1u);
    // The second item on the first page is "Roster", kept at the position it was drawn at.
    EXPECT_EQ(out->pages[0][1].at, (ui::Point{0, 96}));
    EXPECT_EQ(out->Texts(), (std::vector<std::string>{"Turfwright", "Roster"}));
    EXPECT_TRUE(out->ended);
    EXPECT_TRUE(target.PointVisible({0, 0}));
    EXPECT_FALSE(target.PointVisible({0, 3200}));
}

TEST(Clock, ManualClockAndScopedInstall) {
    sys::ManualClock manual;
    {
        sys::ScopedClock use(manual);
        // With the manual clock installed, Sleep only moves its time forward, by 250 + 0 = 250 in
        // all.
        sys::Sleep(250);
        sys::Sleep(0);
        EXPECT_EQ(sys::NowMs(), 250);
    }
    EXPECT_NE(&sys::GetClock(), &manual);
    // Every Sleep request is recorded, the zero one included.
    EXPECT_EQ(manual.Sleeps(), (std::vector<int>{250, 0}));
    std::int64_t before = sys::NowMs();
    EXPECT_GE(sys::NowMs(), before);  // the real clock never runs backwards
}

}  // namespace
