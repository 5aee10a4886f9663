// CGridletView: the program's start-up and the view's window: background picture, showing, destruction.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/Host.h"
#include "shell/GridletView.h"
#include "shell/NewBeginning.h"

namespace fs = std::filesystem;

namespace {

// The splash and the wait cursor of the start-up. A failure of the data steps closes both before its
// message shows; the end of a good start-up closes them in its own order.
class StartupSplash : public CGridletView::StartupWindow {
public:
    explicit StartupSplash(ui::Host& host) : host_(host) {}

    void Open(CGridletView::ViewWindow* window) {
        host_.BeginWaitCursor();
        waiting_ = true;
        splash_ = std::make_unique<CNewBeginningDlg>();
        if (splash_->CreateModeless()) {
            splash_->ShowWindow(true);
            if (window) window->PaintPending();
        } else {
            splash_.reset();
        }
    }
    void CloseSplash() {
        if (!splash_) return;
        splash_->DestroyWindow();
        splash_.reset();
    }
    void EndWaitCursor() {
        if (!waiting_) return;
        waiting_ = false;
        host_.EndWaitCursor();
    }
    void CloseBeforeFailure() override {
        EndWaitCursor();
        CloseSplash();
    }

private:
    ui::Host& host_;
    std::unique_ptr<CNewBeginningDlg> splash_;
    bool waiting_ = false;
};

ui::Bitmap RegisteredPicture(int id) {
    const ui::Bitmap* picture = ui::FindImage(ui::ImageKind::Bitmap, id);
    return picture ? *picture : ui::Bitmap();
}

// The picture if it is at hand, without drawing one that is registered to be drawn when needed.
ui::Bitmap DrawnPicture(int id) {
    const ui::Bitmap* picture = ui::FindDrawnImage(ui::ImageKind::Bitmap, id);
    return picture ? *picture : ui::Bitmap();
}

// A sample position along one axis in 16.16 fixed point: the two source pixels and the weight of
// the second.
struct Sample {
    int first;
    int second;
    std::uint32_t weight;  // 0..65535
};

std::vector<Sample> Samples(int sourceSize, int targetSize) {
    std::vector<Sample> samples(static_cast<std::size_t>(targetSize));
    for (int i = 0; i < targetSize; ++i) {
        // The centre of target pixel i, in source pixels, less half a pixel.
        std::int64_t at = ((2LL * i + 1) * sourceSize * 65536) / (2LL * targetSize) - 32768;
        at = std::max<std::int64_t>(at, 0);
        const int first = std::min(static_cast<int>(at >> 16), sourceSize - 1);
        samples[static_cast<std::size_t>(i)] = {first, std::min(first + 1, sourceSize - 1),
                                                static_cast<std::uint32_t>(at & 0xFFFF)};
    }
    return samples;
}

std::uint32_t Mix(std::uint32_t a, std::uint32_t b, std::uint32_t weight) {
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const std::uint32_t ca = (a >> shift) & 0xFF;
        const std::uint32_t cb = (b >> shift) & 0xFF;
        const std::uint32_t c = (ca * (65536 - weight) + cb * weight + 32768) >> 16;
        out |= std::min<std::uint32_t>(c, 0xFF) << shift;
    }
    return out;
}

// The whole picture stretched (smoothly) onto a width x height picture: each target pixel mixes the
// two source rows' pixels across, then the two results down.
ui::Bitmap Stretch(const ui::Bitmap& source, int width, int height) {
    ui::Bitmap out(width, height);
    if (source.IsEmpty()) return out;
    const std::vector<Sample> xs = Samples(source.width, width);
    const std::vector<Sample> ys = Samples(source.height, height);
    // The two source rows mixed across to the target's width. Target rows go down the source in
    // order, and growing a picture each source row serves several of them, so a row mixed across
    // is kept while the next target rows use it.
    std::vector<std::uint32_t> top(static_cast<std::size_t>(width));
    std::vector<std::uint32_t> bottom(static_cast<std::size_t>(width));
    int topRow = -1;
    int bottomRow = -1;
    const auto mixAcross = [&](int row, std::vector<std::uint32_t>& into) {
        for (int x = 0; x < width; ++x) {
            const Sample& sx = xs[static_cast<std::size_t>(x)];
            into[static_cast<std::size_t>(x)] =
                Mix(source.Pixel(sx.first, row), source.Pixel(sx.second, row), sx.weight);
        }
    };
    for (int y = 0; y < height; ++y) {
        const Sample& sy = ys[static_cast<std::size_t>(y)];
        if (sy.first != topRow) {
            if (sy.first == bottomRow) {
                std::swap(top, bottom);
                std::swap(topRow, bottomRow);
            } else {
                mixAcross(sy.first, top);
                topRow = sy.first;
            }
        }
        if (sy.second != bottomRow) {
            mixAcross(sy.second, bottom);
            bottomRow = sy.second;
        }
        std::uint32_t* line = out.pixels.data() + static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width; ++x)
            line[x] = Mix(top[static_cast<std::size_t>(x)], bottom[static_cast<std::size_t>(x)], sy.weight);
    }
    return out;
}

}  // namespace

void CGridletView::StartProgram(const fs::path& installFolder, const fs::path& universeFolder) {
    StartupSplash splash(ui::GetHost());
    splash.Open(m_pViewWindow);

    // Run-time settings that no file keeps.
    m_watchGames = 0;
    m_timerMs = 3000;
    m_taskListShown = 0;
    m_rosterSortColumn = 1;

    // The data steps; a failure ends the program after closing the splash.
    StartUp(installFolder, universeFolder, &splash);

    m_showGameBackground = 0;
    m_titleBitmap = RegisteredPicture(kTitleBitmap);
    // The game's picture shows only once a game is on: one that waits to be drawn is taken when the
    // background first needs it.
    m_gameBitmap = DrawnPicture(kGameBitmap);

    // New Game and Load switch the background and open the task list through these.
    m_invalidateViewHook = [this] {
        if (m_pViewWindow) m_pViewWindow->Invalidate();
    };
    m_buildBackgroundHook = [this] { BuildBackgroundBitmap(); };
    m_showTaskListHook = [this] { ShowTaskList(); };

    splash.CloseSplash();
    ShowTaskList();
    splash.EndWaitCursor();
}

void CGridletView::OnDestroy() {
    m_titleBitmap = ui::Bitmap();
    m_gameBitmap = ui::Bitmap();
    m_backgroundDC = ui::Bitmap();
    if (m_gameActive == 1) FreeLeagueArrays();
}

void CGridletView::OnShowWindow() {
    ShowTaskList();
}

void CGridletView::OnSize(int width, int height) {
    m_windowSize = {width, height};
    BuildBackgroundBitmap();
}

void CGridletView::BuildBackgroundBitmap() {
    m_clientRect = {0, 0, m_windowSize.cx, m_windowSize.cy};
    if (m_clientRect.right <= 0 || m_clientRect.bottom <= 0) return;
    if (m_showGameBackground == 1 && m_gameBitmap.IsEmpty()) m_gameBitmap = RegisteredPicture(kGameBitmap);
    const ui::Bitmap& source = m_showGameBackground == 1 ? m_gameBitmap : m_titleBitmap;
    m_backgroundDC = Stretch(source, m_clientRect.Width(), m_clientRect.Height());
    ++m_backgroundGeneration;
}

std::optional<ui::Rect> CGridletView::OnEraseBkgnd(const ui::Rect& clipBox, bool complexRegion) const {
    if (clipBox.Width() <= 0 || clipBox.Height() <= 0) return std::nullopt;
    if (complexRegion) return clipBox;
    return ui::Rect{0, 0, clipBox.right, clipBox.bottom};
}
