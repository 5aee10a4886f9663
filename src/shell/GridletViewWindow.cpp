// CGridletView: the program's start-up and the view's window: background picture, showing, destruction.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define TURF_STRETCH_AVX2 1
#endif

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

// A pixel's four channels spread over two 64-bit words, two channels a word in lanes 32 bits apart
// (blue and red, green and alpha), so that one multiplication weighs two channels. A weighted mix
// of two channels stays below 2^24 and so within its lane.
struct Spread {
    std::uint64_t blueRed;
    std::uint64_t greenAlpha;
};

constexpr std::uint64_t kLanes = 0x000000FF'000000FFull;
constexpr std::uint64_t kHalves = 0x00008000'00008000ull;  // rounds each lane to nearest

Spread SpreadOut(std::uint32_t pixel) {
    return {(pixel & 0xFF) | (std::uint64_t{(pixel >> 16) & 0xFF} << 32),
            ((pixel >> 8) & 0xFF) | (std::uint64_t{pixel >> 24} << 32)};
}

std::uint32_t Pack(const Spread& s) {
    return static_cast<std::uint32_t>((s.blueRed & 0xFF) | ((s.blueRed >> 32) << 16) |
                                      ((s.greenAlpha & 0xFF) << 8) | ((s.greenAlpha >> 32) << 24));
}

// Each channel (a * (65536 - weight) + b * weight + 32768) >> 16.
Spread Mix(const Spread& a, const Spread& b, std::uint32_t weight) {
    const std::uint64_t wa = 65536 - weight;
    const std::uint64_t wb = weight;
    return {((a.blueRed * wa + b.blueRed * wb + kHalves) >> 16) & kLanes,
            ((a.greenAlpha * wa + b.greenAlpha * wb + kHalves) >> 16) & kLanes};
}

#if defined(__SSE2__)
// The mix above for eight channels at a time in 16-bit lanes, written as
// a + (((b - a) * weight + 32768) >> 16). The product is taken in halves: its low half as is, its
// high half from the weight read as a signed number (and so corrected by b - a where the weight is
// 32768 or more). Adding 32768 to the product carries one into the high half exactly when the low
// half's top bit is set.
__m128i MixLanes(__m128i a, __m128i b, __m128i weight) {
    const __m128i difference = _mm_sub_epi16(b, a);
    const __m128i low = _mm_mullo_epi16(difference, weight);
    const __m128i high = _mm_add_epi16(_mm_mulhi_epi16(difference, weight),
                                       _mm_and_si128(difference, _mm_srai_epi16(weight, 15)));
    return _mm_add_epi16(_mm_add_epi16(a, high), _mm_srli_epi16(low, 15));
}

// Four pixels of `a` and `b` mixed: the first two by the lanes of `firstWeights`, the other two by
// those of `secondWeights`.
__m128i MixFour(__m128i a, __m128i b, __m128i firstWeights, __m128i secondWeights) {
    const __m128i zero = _mm_setzero_si128();
    return _mm_packus_epi16(MixLanes(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero), firstWeights),
                            MixLanes(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero), secondWeights));
}
#endif

#if defined(TURF_STRETCH_AVX2)
// The mixes above eight pixels at a time, on processors with AVX2 (asked once, at the first
// stretch): the background is stretched over the whole window before its first paint. Each 128-bit
// half of a register works as the four-pixel mix does.
bool HasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

__attribute__((target("avx2"))) __m256i MixLanes8(__m256i a, __m256i b, __m256i weight) {
    const __m256i difference = _mm256_sub_epi16(b, a);
    const __m256i low = _mm256_mullo_epi16(difference, weight);
    const __m256i high = _mm256_add_epi16(_mm256_mulhi_epi16(difference, weight),
                                          _mm256_and_si256(difference, _mm256_srai_epi16(weight, 15)));
    return _mm256_add_epi16(_mm256_add_epi16(a, high), _mm256_srli_epi16(low, 15));
}

// Eight pixels of `a` and `b` mixed: pixels 0, 1, 4 and 5 by the lanes of `firstWeights`, pixels 2, 3,
// 6 and 7 by those of `secondWeights` (the order in which the halves unpack).
__attribute__((target("avx2"))) __m256i MixEight(__m256i a, __m256i b, __m256i firstWeights,
                                                 __m256i secondWeights) {
    const __m256i zero = _mm256_setzero_si256();
    return _mm256_packus_epi16(
        MixLanes8(_mm256_unpacklo_epi8(a, zero), _mm256_unpacklo_epi8(b, zero), firstWeights),
        MixLanes8(_mm256_unpackhi_epi8(a, zero), _mm256_unpackhi_epi8(b, zero), secondWeights));
}

// MixAcross for the first whole eights of pixels; returns how many pixels it mixed.
__attribute__((target("avx2"))) int MixAcrossEights(const std::uint32_t* line, const std::vector<int>& firsts,
                                                    const std::vector<int>& seconds,
                                                    const std::vector<std::uint16_t>& laneWeights,
                                                    std::uint32_t* into) {
    const int count = static_cast<int>(firsts.size());
    const auto* pixels = reinterpret_cast<const int*>(line);
    int x = 0;
    for (; x + 8 <= count; x += 8) {
        const __m256i a = _mm256_i32gather_epi32(
            pixels, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(firsts.data() + x)), 4);
        const __m256i b = _mm256_i32gather_epi32(
            pixels, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(seconds.data() + x)), 4);
        // The weights of pixels 0-1, 2-3, 4-5 and 6-7, 128 bits each, regrouped as MixEight takes them.
        const auto* weights = reinterpret_cast<const __m256i*>(laneWeights.data() + 4 * x);
        const __m256i w0123 = _mm256_loadu_si256(weights);
        const __m256i w4567 = _mm256_loadu_si256(weights + 1);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(into + x),
                            MixEight(a, b, _mm256_permute2x128_si256(w0123, w4567, 0x20),
                                     _mm256_permute2x128_si256(w0123, w4567, 0x31)));
    }
    return x;
}

// MixDown for the first whole eights of pixels; returns how many pixels it mixed.
__attribute__((target("avx2"))) int MixDownEights(const std::uint32_t* top, const std::uint32_t* bottom,
                                                  std::uint32_t* out, int count, std::uint32_t weight) {
    const __m256i weights = _mm256_set1_epi16(static_cast<short>(weight));
    int x = 0;
    for (; x + 8 <= count; x += 8)
        _mm256_storeu_si256(
            reinterpret_cast<__m256i*>(out + x),
            MixEight(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(top + x)),
                     _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bottom + x)), weights, weights));
    return x;
}
#endif

// The samples across, in the forms the mixes read them.
struct Columns {
    std::vector<Sample> samples;
    std::vector<int> firsts;  // each sample's first and second source pixel, for AVX2
    std::vector<int> seconds;
    std::vector<std::uint16_t> laneWeights;  // each sample's weight four times, once for each channel
};

// Row `row` of the source mixed across into `into`, at the samples `columns`.
void MixAcross(const ui::Bitmap& source, int row, const Columns& columns, std::uint32_t* into) {
    const std::uint32_t* line = source.pixels.data() + static_cast<std::size_t>(row) * source.width;
    const std::vector<Sample>& xs = columns.samples;
    const std::vector<std::uint16_t>& laneWeights = columns.laneWeights;
    const int count = static_cast<int>(xs.size());
    int x = 0;
#if defined(TURF_STRETCH_AVX2)
    if (HasAvx2()) x = MixAcrossEights(line, columns.firsts, columns.seconds, laneWeights, into);
#endif
#if defined(__SSE2__)
    for (; x + 4 <= count; x += 4) {
        const Sample* s = xs.data() + x;
        const auto weights = reinterpret_cast<const __m128i*>(laneWeights.data() + 4 * x);
        const __m128i a =
            _mm_setr_epi32(static_cast<int>(line[s[0].first]), static_cast<int>(line[s[1].first]),
                           static_cast<int>(line[s[2].first]), static_cast<int>(line[s[3].first]));
        const __m128i b =
            _mm_setr_epi32(static_cast<int>(line[s[0].second]), static_cast<int>(line[s[1].second]),
                           static_cast<int>(line[s[2].second]), static_cast<int>(line[s[3].second]));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(into + x),
                         MixFour(a, b, _mm_loadu_si128(weights), _mm_loadu_si128(weights + 1)));
    }
#endif
    for (; x < count; ++x) {
        const Sample& sx = xs[static_cast<std::size_t>(x)];
        into[x] = Pack(Mix(SpreadOut(line[sx.first]), SpreadOut(line[sx.second]), sx.weight));
    }
}

// Two rows of pixels mixed down by `weight` into `out`.
void MixDown(const std::uint32_t* top, const std::uint32_t* bottom, std::uint32_t* out, int count,
             std::uint32_t weight) {
    int x = 0;
#if defined(TURF_STRETCH_AVX2)
    if (HasAvx2()) x = MixDownEights(top, bottom, out, count, weight);
#endif
#if defined(__SSE2__)
    const __m128i weights = _mm_set1_epi16(static_cast<short>(weight));
    for (; x + 4 <= count; x += 4)
        _mm_storeu_si128(
            reinterpret_cast<__m128i*>(out + x),
            MixFour(_mm_loadu_si128(reinterpret_cast<const __m128i*>(top + x)),
                    _mm_loadu_si128(reinterpret_cast<const __m128i*>(bottom + x)), weights, weights));
#endif
    for (; x < count; ++x) out[x] = Pack(Mix(SpreadOut(top[x]), SpreadOut(bottom[x]), weight));
}

// The whole picture stretched (smoothly) onto a width x height picture: each target pixel mixes the
// two source rows' pixels across, then the two results down.
ui::Bitmap Stretch(const ui::Bitmap& source, int width, int height) {
    ui::Bitmap out(width, height);
    if (source.IsEmpty()) return out;
    Columns columns;
    columns.samples = Samples(source.width, width);
    const std::vector<Sample> ys = Samples(source.height, height);
    columns.laneWeights.reserve(4 * columns.samples.size());
    for (const Sample& sx : columns.samples) {
        columns.firsts.push_back(sx.first);
        columns.seconds.push_back(sx.second);
        columns.laneWeights.insert(columns.laneWeights.end(), 4, static_cast<std::uint16_t>(sx.weight));
    }
    // The two source rows mixed across to the target's width. Target rows go down the source in
    // order, and growing a picture each source row serves several of them, so a row mixed across
    // is kept while the next target rows use it.
    std::vector<std::uint32_t> top(static_cast<std::size_t>(width));
    std::vector<std::uint32_t> bottom(static_cast<std::size_t>(width));
    int topRow = -1;
    int bottomRow = -1;
    for (int y = 0; y < height; ++y) {
        const Sample& sy = ys[static_cast<std::size_t>(y)];
        if (sy.first != topRow) {
            if (sy.first == bottomRow) {
                std::swap(top, bottom);
                std::swap(topRow, bottomRow);
            } else {
                MixAcross(source, sy.first, columns, top.data());
                topRow = sy.first;
            }
        }
        if (sy.second != bottomRow) {
            MixAcross(source, sy.second, columns, bottom.data());
            bottomRow = sy.second;
        }
        MixDown(top.data(), bottom.data(), out.pixels.data() + static_cast<std::size_t>(y) * width, width,
                sy.weight);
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
