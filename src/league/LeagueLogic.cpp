// CLeagueLogic: construction, the random draws, list column widths and checked file output.
#include "league/LeagueLogic.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/Crt.h"
#include "platform/Geometry.h"
#include "platform/Host.h"
#include "platform/Metrics.h"

namespace {

constexpr std::int64_t kRawTop = 32767;

std::int64_t Raw() {
    return sys::Rand();
}

// A product of a raw draw with a range or a power, formed in 64 bits and divided by 32,767.
std::int64_t Scale(std::int64_t raw, std::int64_t factor) {
    return raw * factor / kRawTop;
}

std::int64_t TruncPow(double base, double exponent) {
    return static_cast<std::int64_t>(std::pow(base, exponent));
}

// The skewed draws raise whole numbers to shape / 10 or 10 / shape, and the same few thousand
// (base, shape) pairs come back draw after draw, while pow is the dearest step of a draw. This table
// keeps std::pow's own truncated result for each pair the first time it is met, so a draw gets
// exactly what calling pow would give. Bases and shapes outside the table, and results too big for
// it, are computed every time. The draws run on one thread, like the generator they share.
class PowTable {
public:
    // trunc(base ^ (shape / 10)) when rising, else trunc(base ^ (10 / shape)).
    std::int64_t Get(std::int64_t base, int shape, bool rising) {
        const double exponent = rising ? shape / 10.0 : 10.0 / shape;
        if (shape < 1 || shape > kShapes || base < 0 || base >= kBases)
            return TruncPow(static_cast<double>(base), exponent);
        std::vector<std::int32_t>& row = rows_[static_cast<std::size_t>(2 * (shape - 1) + (rising ? 1 : 0))];
        const auto b = static_cast<std::size_t>(base);
        if (b >= row.size())
            row.resize(std::min<std::size_t>(std::max(b + 1, 2 * row.size()), kBases), kUnknown);
        std::int32_t& kept = row[b];
        if (kept != kUnknown) return kept;
        const std::int64_t value = TruncPow(static_cast<double>(base), exponent);
        if (value >= 0 && value <= std::numeric_limits<std::int32_t>::max())
            kept = static_cast<std::int32_t>(value);
        return value;
    }

private:
    static constexpr int kShapes = 40;
    static constexpr std::int64_t kBases = 1 << 17;
    static constexpr std::int32_t kUnknown = -1;
    std::array<std::vector<std::int32_t>, 2 * kShapes> rows_;
};

PowTable g_powTable;

std::int64_t RisingPow(std::int64_t base, int shape) {
    return g_powTable.Get(base, shape, true);
}
std::int64_t FallingPow(std::int64_t base, int shape) {
    return g_powTable.Get(base, shape, false);
}

// Records the outermost draw in the installed trace when the draw returns.
class TraceScope {
public:
    TraceScope(DrawKind kind, int a0, int a1, int a2 = 0, int a3 = 0, int a4 = 0, int a5 = 0)
        : entry_{kind, {a0, a1, a2, a3, a4, a5}, 0} {
        if (CLeagueLogic::s_drawTrace) ++depth_;
    }
    int Done(int result) {
        if (CLeagueLogic::s_drawTrace && depth_ > 0 && --depth_ == 0) {
            entry_.result = result;
            CLeagueLogic::s_drawTrace->push_back(entry_);
        }
        return result;
    }

private:
    DrawTraceEntry entry_;
    static inline int depth_ = 0;
};

}  // namespace

std::vector<DrawTraceEntry>* CLeagueLogic::s_drawTrace = nullptr;

CLeagueLogic::CLeagueLogic() {
    // The generator is seeded once per run rather than from the clock at every construction, so
    // that objects built within one second do not replay the same draws.
    sys::SeedFromClockOnce();
    m_diskFullShown = 0;
}

int CLeagueLogic::RandomTriangularDraw(int lo, int hi) {
    std::int64_t half = (static_cast<std::int64_t>(hi) + 1 - lo) / 2;
    std::int64_t side = Scale(Raw(), 2);
    std::int64_t v = Scale(Raw(), half * half);
    int x = static_cast<int>(std::sqrt(static_cast<double>(v)));
    int result = side == 1 ? hi - x : lo + x;
    return std::clamp(result, lo, std::max(lo, hi));
}

namespace {
// The most draws of one skewed draw. Every shape the draws use accepts more than half of its
// draws, so a sound range never meets the bound; it keeps a range too wide for the arithmetic from
// drawing for ever, and then the window's low end stands.
constexpr int kMostSkewDraws = 1000;

// The shared loop of the skewed draws: x over 0..N - 1 with N = n x window, accepted once it
// reaches the top window N - n.
std::int64_t SkewDraw(std::int64_t n, int shape, int window) {
    std::int64_t bigN = n * window;
    std::int64_t k = RisingPow(bigN, shape);
    for (int draws = 0; draws < kMostSkewDraws; ++draws) {
        std::int64_t r = Scale(Raw(), k);
        std::int64_t x = FallingPow(r, shape);
        if (x >= bigN - n) return x - (bigN - n);
    }
    return 0;
}
}  // namespace

int CLeagueLogic::RandomSkewHighDraw(int lo, int hi, int shape, int window) {
    if (hi < lo) return lo;  // an empty range has only its low end
    std::int64_t n = static_cast<std::int64_t>(hi) - lo + 1;
    std::int64_t v = lo + SkewDraw(n, shape, window);
    return static_cast<int>(std::min<std::int64_t>(v, hi));
}

int CLeagueLogic::RandomSkewLowDraw(int lo, int hi, int shape, int window) {
    if (hi < lo) return lo;
    std::int64_t n = static_cast<std::int64_t>(hi) - lo + 1;
    std::int64_t v = lo + (n - 1 - SkewDraw(n, shape, window));
    return static_cast<int>(std::max<std::int64_t>(v, lo));
}

int CLeagueLogic::RandomBellDraw(int a, int b, int lowOption, int highOption) {
    const int c = RandomInRange(0, 999);
    const int d = RandomInRange(0, 99);
    // Every rule whose condition holds makes its draw; the last one wins.
    int result = a;
    if (c >= 998 && d < 4) result = RandomSkewHigh(a - 5 * b, a - 4 * b, 14, 2);
    if (c >= 998 && d >= 4 && d < 50) result = RandomSkewHigh(a - 4 * b, a - 3 * b, 15, 2);
    if (c < 22 || (c == 999 && lowOption == 3)) result = RandomSkewHigh(a - 3 * b, a - 2 * b, 16, 2);
    if ((c >= 22 && c < 157) || (lowOption == 2 && (c < 157 || c == 999)))
        result = RandomSkewHigh(a - 2 * b, a - b, 17, 2);
    if ((c >= 157 && c < 499) || (lowOption == 1 && c < 500)) result = RandomSkewHigh(a - b, a, 18, 2);
    if ((c >= 499 && c < 841) || (highOption == 1 && c >= 500)) result = RandomSkewLow(a, a + b, 18, 2);
    if ((c >= 841 && c < 976) || (highOption == 2 && c >= 841 && c < 999))
        result = RandomSkewLow(a + b, a + 2 * b, 17, 2);
    if ((c >= 976 && c < 998) || (highOption == 3 && c >= 976 && c < 999))
        result = RandomSkewLow(a + 2 * b, a + 3 * b, 16, 2);
    if (c >= 998 && d >= 50 && d < 97) result = RandomSkewLow(a + 3 * b, a + 4 * b, 15, 2);
    if (c >= 998 && d >= 97) result = RandomSkewLow(a + 4 * b, a + 5 * b, 14, 2);
    return result;
}

int CLeagueLogic::RandomRightTailDraw(int a, int b) {
    const int c = RandomInRange(0, 999);
    if (c <= 90) return RandomSkewHigh(a - 2 * b, a - b, 18, 2);
    if (c <= 617) return RandomSkewHigh(a - b, a, 16, 2);
    if (c <= 872) return RandomSkewLow(a, a + b, 16, 2);
    if (c <= 981) return RandomSkewLow(a + b, a + 2 * b, 15, 2);
    if (c <= 987) return RandomSkewLow(a + 2 * b, a + 3 * b, 14, 2);
    if (c <= 991) return RandomSkewLow(a + 3 * b, a + 4 * b, 13, 2);
    if (c <= 994) return RandomSkewLow(a + 4 * b, a + 5 * b, 13, 2);
    if (c <= 996) return RandomSkewLow(a + 5 * b, a + 6 * b, 12, 2);
    if (c == 997) return RandomSkewLow(a + 6 * b, a + 7 * b, 12, 2);
    if (c == 998) return RandomSkewLow(a + 7 * b, a + 8 * b, 12, 2);
    return RandomSkewLow(a + 8 * b, a + 9 * b, 12, 2);
}

int CLeagueLogic::RandomGainDraw(int a, int b, int lowAdjustment, int highAdjustment) {
    int c = RandomInRange(0, 999);
    const int d = RandomInRange(0, 99);
    const int h = b / 2;
    if (c < 212 && d < 50 - lowAdjustment) c = 212;
    if (c >= 212 && c < 422 && d < lowAdjustment - 50) c = 211;
    if (c > 900 && d < 50 - highAdjustment) c = 900;
    if (c >= 803 && c <= 900 && d < highAdjustment - 50) c = RandomInRange(901, 999);

    int g;
    if (c <= 3)
        g = RandomSkewHigh(a - 4 * h, a - 3 * h, 14, 2);
    else if (c <= 30)
        g = RandomSkewHigh(a - 3 * h, a - 2 * h, 16, 2);
    else if (c <= 211)
        g = RandomSkewHigh(a - 2 * h, a - h, 18, 2);
    else if (c <= 588)
        g = RandomSkewHigh(a - h, a, 12, 2);
    else if (c <= 900)
        g = RandomSkewLow(a, a + b, 20, 2);
    else if (c <= 965)
        g = RandomSkewLow(a + b, a + 2 * b, 19, 2);
    else if (c <= 984)
        g = RandomSkewLow(a + 2 * b, a + 3 * b, 18, 2);
    else if (c <= 990)
        g = RandomSkewLow(a + 3 * b, a + 4 * b, 18, 2);
    else if (c <= 993)
        g = RandomSkewLow(a + 4 * b, a + 5 * b, 17, 2);
    else if (c <= 995)
        g = RandomSkewLow(a + 5 * b, a + 6 * b, 17, 2);
    else if (c == 996)
        g = RandomSkewLow(a + 6 * b, a + 7 * b, 16, 2);
    else if (c == 997)
        g = RandomSkewLow(a + 7 * b, a + 8 * b, 16, 2);
    else {
        const int e = RandomInRange(0, 99);
        if (e <= 6)
            g = RandomSkewHigh(a - 5 * h, a - 4 * h, 12, 2);
        else if (e == 7)
            g = RandomSkewHigh(a - 6 * h, a - 5 * h, 12, 2);
        else if (e == 8)
            g = RandomSkewHigh(a - 7 * h, a - 6 * h, 12, 2);
        else if (e == 9)
            g = RandomSkewHigh(a - 8 * h, a - 7 * h, 12, 2);
        else if (e <= 31)
            g = RandomSkewLow(a + 8 * b, a + 9 * b, 15, 2);
        else if (e <= 47)
            g = RandomSkewLow(a + 9 * b, a + 10 * b, 15, 2);
        else if (e <= 59)
            g = RandomSkewLow(a + 10 * b, a + 11 * b, 14, 2);
        else if (e <= 67)
            g = RandomSkewLow(a + 11 * b, a + 12 * b, 14, 2);
        else if (e <= 75)
            g = RandomSkewLow(a + 12 * b, a + 13 * b, 13, 2);
        else if (e <= 83)
            g = RandomSkewLow(a + 13 * b, a + 14 * b, 13, 2);
        else if (e <= 91)
            g = RandomSkewLow(a + 14 * b, a + 15 * b, 12, 2);
        else
            g = RandomSkewLow(a + 15 * b, a + 16 * b, 12, 2);
    }
    // Divided by 10 and rounded down.
    return g >= 0 ? g / 10 : (g - 9) / 10;
}

int CLeagueLogic::RandomTwoSidedDraw(int lo, int hi, int mode, int percentBelow, int shapeBelow,
                                     int shapeAbove) {
    const std::int64_t u = Scale(Raw(), 100);
    if (u < percentBelow) {
        std::int64_t k = RisingPow(mode - lo, shapeBelow);
        std::int64_t r = Scale(Raw(), k);
        std::int64_t x = FallingPow(r, shapeBelow);
        return static_cast<int>(std::min<std::int64_t>(lo + x, mode - 1));
    }
    std::int64_t k = RisingPow(hi + 1 - mode, shapeAbove);
    std::int64_t r = Scale(Raw(), k);
    std::int64_t x = FallingPow(r, shapeAbove);
    return static_cast<int>(std::max<std::int64_t>(hi - x, mode));
}

// ---- the traced entry points: each forwards to its draw and records it while a trace is installed
int CLeagueLogic::RandomInRangeTraced(int lo, int hi) {
    TraceScope trace(DrawKind::InRange, lo, hi);
    return trace.Done(RandomInRangeDraw(lo, hi));
}
int CLeagueLogic::RandomTriangular(int lo, int hi) {
    if (!s_drawTrace) return RandomTriangularDraw(lo, hi);
    TraceScope trace(DrawKind::Triangular, lo, hi);
    return trace.Done(RandomTriangularDraw(lo, hi));
}
int CLeagueLogic::RandomSkewHigh(int lo, int hi, int shape, int window) {
    if (!s_drawTrace) return RandomSkewHighDraw(lo, hi, shape, window);
    TraceScope trace(DrawKind::SkewHigh, lo, hi, shape, window);
    return trace.Done(RandomSkewHighDraw(lo, hi, shape, window));
}
int CLeagueLogic::RandomSkewLow(int lo, int hi, int shape, int window) {
    if (!s_drawTrace) return RandomSkewLowDraw(lo, hi, shape, window);
    TraceScope trace(DrawKind::SkewLow, lo, hi, shape, window);
    return trace.Done(RandomSkewLowDraw(lo, hi, shape, window));
}
int CLeagueLogic::RandomBell(int a, int b, int lowOption, int highOption) {
    if (!s_drawTrace) return RandomBellDraw(a, b, lowOption, highOption);
    TraceScope trace(DrawKind::Bell, a, b, lowOption, highOption);
    return trace.Done(RandomBellDraw(a, b, lowOption, highOption));
}
int CLeagueLogic::RandomRightTail(int a, int b) {
    if (!s_drawTrace) return RandomRightTailDraw(a, b);
    TraceScope trace(DrawKind::RightTail, a, b);
    return trace.Done(RandomRightTailDraw(a, b));
}
int CLeagueLogic::RandomGain(int a, int b, int lowAdjustment, int highAdjustment) {
    if (!s_drawTrace) return RandomGainDraw(a, b, lowAdjustment, highAdjustment);
    TraceScope trace(DrawKind::Gain, a, b, lowAdjustment, highAdjustment);
    return trace.Done(RandomGainDraw(a, b, lowAdjustment, highAdjustment));
}
int CLeagueLogic::RandomTwoSided(int lo, int hi, int mode, int percentBelow, int shapeBelow, int shapeAbove) {
    if (!s_drawTrace) return RandomTwoSidedDraw(lo, hi, mode, percentBelow, shapeBelow, shapeAbove);
    TraceScope trace(DrawKind::TwoSided, lo, hi, mode, percentBelow, shapeBelow, shapeAbove);
    return trace.Done(RandomTwoSidedDraw(lo, hi, mode, percentBelow, shapeBelow, shapeAbove));
}

int CLeagueLogic::ColumnWidth(int part, int total, const ui::Rect& client, int scrollBarFlag) const {
    int usable = client.right - client.left;
    if (scrollBarFlag == 1) usable -= sys::ScrollBarWidth();
    if (total == 0) return 0;
    std::int64_t share = static_cast<std::int64_t>(part) * 10000 / total;
    return static_cast<int>(usable * share / 10000);
}

void CLeagueLogic::ReportDiskFull() {
    if (m_diskFullShown != 0) return;
    ui::MessageBox(kDiskFullText, kDiskFullCaption, ui::MbOk | ui::MbIconError);
    m_diskFullShown = 1;
}

void CLeagueLogic::PutByte(int byte, std::FILE* file) {
    if (std::fputc(byte & 0xFF, file) == EOF) ReportDiskFull();
}

void CLeagueLogic::PutString(std::string_view text, std::FILE* file) {
    if (std::fwrite(text.data(), 1, text.size(), file) != text.size()) ReportDiskFull();
}

void CLeagueLogic::FlushFile(std::FILE* file) {
    if (std::fflush(file) == EOF) ReportDiskFull();
}
