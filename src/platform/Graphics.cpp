// Colours, bitmaps, the picture registry, image lists and the recording canvas.
#include "platform/Graphics.h"

#include <algorithm>
#include <iterator>
#include <map>

namespace ui {
namespace {

// Indexed by the SysColor value, so the order here must match the enum, with Count sizing the
// array; SetSysColor overwrites entries for the whole process.
Color g_sysColors[static_cast<int>(SysColor::Count)] = {
    Rgb(255, 255, 255),  // Window
    Rgb(0, 0, 0),        // WindowText
    Rgb(0, 0, 128),      // Highlight
    Rgb(255, 255, 255),  // HighlightText
    Rgb(192, 192, 192),  // ButtonFace
    Rgb(0, 0, 0),        // ButtonText
    Rgb(128, 128, 128),  // GrayText
};

// Always sets alpha to 0xFF, so every packed colour is opaque: Rgb(0, 0, 128) becomes 0xFF000080.
std::uint32_t Pack(Color c) {
    return 0xFF000000u | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | std::uint32_t{c.b};
}

using ImageKey = std::pair<ImageKind, int>;

// Pointers handed out by FindImage point into this map's nodes. They stay valid while other keys
// are inserted, and are lost when their key is erased by a later RegisterImage with a drawer.
std::map<ImageKey, Bitmap>& Images() {
    static std::map<ImageKey, Bitmap> images;
    return images;
}

// Pictures registered to be drawn on their first look-up.
std::map<ImageKey, std::function<Bitmap()>>& Drawers() {
    static std::map<ImageKey, std::function<Bitmap()>> drawers;
    return drawers;
}

std::vector<std::function<void()>>& Waiting() {
    static std::vector<std::function<void()>> waiting;
    return waiting;
}

}  // namespace

Color GetSysColor(SysColor which) {
    return g_sysColors[static_cast<int>(which)];
}
void SetSysColor(SysColor which, Color color) {
    g_sysColors[static_cast<int>(which)] = color;
}

// Negative sizes are clamped to 0, so Bitmap(-3, 2) is 0 by 2 with no pixels; otherwise width
// times height pixels, all the packed fill.
Bitmap::Bitmap(int w, int h, Color fill)
    : width(std::max(w, 0)),
      height(std::max(h, 0)),
      pixels(static_cast<std::size_t>(std::max(w, 0)) * std::max(h, 0), Pack(fill)) {}

Color Bitmap::At(int x, int y) const {
    std::uint32_t p = Pixel(x, y);
    return Rgb((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

// No clipping here: x and y must lie inside the picture.
void Bitmap::SetPixel(int x, int y, Color c) {
    pixels[static_cast<std::size_t>(y) * width + x] = Pack(c);
}
// Clears only the alpha byte, so At still returns the old colour while IsTransparent sees alpha 0.
void Bitmap::SetTransparent(int x, int y) {
    pixels[static_cast<std::size_t>(y) * width + x] &= 0x00FFFFFFu;
}

// Each pixel is checked against both pictures, alpha included. For from {-2, 0, 3, 1} to (0, 0), x
// -2 and -1 are skipped and x 0 lands at tx 2.
void Bitmap::CopyFrom(const Bitmap& source, const Rect& from, Point to) {
    for (int y = from.top; y < from.bottom; ++y) {
        int ty = to.y + (y - from.top);
        if (y < 0 || y >= source.height || ty < 0 || ty >= height) continue;
        for (int x = from.left; x < from.right; ++x) {
            int tx = to.x + (x - from.left);
            if (x < 0 || x >= source.width || tx < 0 || tx >= width) continue;
            pixels[static_cast<std::size_t>(ty) * width + tx] = source.Pixel(x, y);
        }
    }
}

// Dropping a waiting drawer keeps a later look-up from replacing this picture with a drawn one.
void RegisterImage(ImageKind kind, int id, Bitmap picture) {
    Drawers().erase({kind, id});
    Images()[{kind, id}] = std::move(picture);
}

// The drawn copy is erased, so the next FindImage draws it anew.
void RegisterImage(ImageKind kind, int id, std::function<Bitmap()> draw) {
    Images().erase({kind, id});
    Drawers()[{kind, id}] = std::move(draw);
}

const Bitmap* FindImage(ImageKind kind, int id) {
    const ImageKey key{kind, id};
    if (auto it = Images().find(key); it != Images().end()) return &it->second;
    auto drawer = Drawers().find(key);
    // On a full miss the waiting registrations run and the look-up is retried. Once none is
    // waiting, RegisterWaitingResources returns false and the result is null.
    if (drawer == Drawers().end()) return RegisterWaitingResources() ? FindImage(kind, id) : nullptr;
    // Taken out before it runs, so a look-up of the same key from inside draw does not run it
    // again.
    const std::function<Bitmap()> draw = std::move(drawer->second);
    Drawers().erase(drawer);
    return &Images().insert_or_assign(key, draw()).first->second;
}

const Bitmap* FindDrawnImage(ImageKind kind, int id) {
    const auto it = Images().find({kind, id});
    return it != Images().end() ? &it->second : nullptr;
}

void RegisterOnFirstMiss(std::function<void()> registerThem) {
    Waiting().push_back(std::move(registerThem));
}

bool RegisterWaitingResources() {
    // Taken out first: a look-up made while they run does not run them again.
    const std::vector<std::function<void()>> waiting = std::move(Waiting());
    Waiting().clear();
    for (const auto& registerThem : waiting) registerThem();
    // True when any ran, even if none registered the key asked for.
    return !waiting.empty();
}

const Bitmap* ImageRef::Resolve() const {
    if (bitmap) return bitmap.get();
    // A run-time picture wins over the id; id 0 means no resource.
    return id != 0 ? FindImage(kind, id) : nullptr;
}

// Whole cells only: a strip 50 wide with 16-wide images gives cells at 0, 16 and 32, and the last
// 2 columns are dropped. Parts of a cell the strip lacks stay opaque black, the default fill.
int ImageList::Add(const Bitmap& strip, const Bitmap* mask) {
    int first = Count();
    if (width_ <= 0 || height_ <= 0) return -1;
    for (int left = 0; left + width_ <= strip.width; left += width_) {
        Bitmap image(width_, height_);
        image.CopyFrom(strip, Rect{left, 0, left + width_, height_}, Point{0, 0});
        if (mask) {
            // The mask is read at the strip's own columns; only pure white marks a pixel
            // transparent, and cells beyond a smaller mask stay opaque.
            for (int y = 0; y < height_ && y < mask->height; ++y)
                for (int x = 0; x < width_ && left + x < mask->width; ++x)
                    if (mask->At(left + x, y) == Rgb(255, 255, 255)) image.SetTransparent(x, y);
        }
        images_.push_back(std::move(image));
    }
    // Bumped whenever the size check passes, even when the strip was too narrow to add anything.
    ++generation_;
    return Count() > first ? first : -1;
}

int ImageList::AddFromResources(int bitmapId, int maskId) {
    const Bitmap* strip = FindImage(ImageKind::Bitmap, bitmapId);
    if (!strip) return -1;
    // A mask id that finds no picture gives a null mask, and the images stay opaque.
    return Add(*strip, maskId != 0 ? FindImage(ImageKind::Bitmap, maskId) : nullptr);
}

void RecordingCanvas::FillRect(const Rect& rect, Color color) {
    calls_.push_back({Op::Fill, rect, color, {}, {}});
}

void RecordingCanvas::DrawText(std::string_view text, const Rect& rect, unsigned format, Color color) {
    calls_.push_back({Op::Text, rect, color, {}, std::string(text), format});
}

int RecordingCanvas::TextWidth(std::string_view text) {
    // Counts bytes, not characters: "abc" with the default 6 gives 18.
    return static_cast<int>(text.size()) * charWidth_;
}

void RecordingCanvas::DrawImage(const ImageList& list, int index, Point at, int blendPercent,
                                Color blendColor, Size part) {
    // A part of 0 means the whole image, and a larger part is clipped to it: part {100, 5} on 16
    // by 16 images records a 16 by 5 rectangle.
    int w = part.cx > 0 ? std::min(part.cx, list.ImageWidth()) : list.ImageWidth();
    int h = part.cy > 0 ? std::min(part.cy, list.ImageHeight()) : list.ImageHeight();
    Rect r{at.x, at.y, at.x + w, at.y + h};
    // The blend colour goes in color, the image index in index, and the percentage in blend.
    calls_.push_back({Op::Image, r, blendColor, {}, {}, 0, index, blendPercent});
}

void RecordingCanvas::Draw3dRect(const Rect& rect, Color topLeft, Color bottomRight) {
    calls_.push_back({Op::Frame3d, rect, topLeft, bottomRight, {}});
}

void RecordingCanvas::DrawFocusRect(const Rect& rect) {
    calls_.push_back({Op::Focus, rect, {}, {}, {}});
}

// A copy, in the order the calls were made.
std::vector<RecordingCanvas::Call> RecordingCanvas::CallsOf(Op op) const {
    std::vector<Call> out;
    std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(out),
                 [op](const Call& c) { return c.op == op; });
    return out;
}

}  // namespace ui
