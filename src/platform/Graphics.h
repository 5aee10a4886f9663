// Plain graphics data: colours, system colours, bitmaps, image lists and the canvas owner drawing paints on.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Geometry.h"

namespace ui {

struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend constexpr bool operator==(Color, Color) = default;
};

constexpr Color Rgb(int r, int g, int b) {
    return Color{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b)};
}

// The system colours the owner-drawn lists and the faces use.
enum class SysColor { Window, WindowText, Highlight, HighlightText, ButtonFace, ButtonText, GrayText, Count };

// The classic desktop scheme unless the windowed program sets its own.
Color GetSysColor(SysColor which);
void SetSysColor(SysColor which, Color color);

// A picture as plain pixels (0xAARRGGBB, row by row). An alpha of 0 is a transparent pixel.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    Bitmap() = default;
    Bitmap(int w, int h, Color fill = {});

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    std::uint32_t Pixel(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Color At(int x, int y) const;
    void SetPixel(int x, int y, Color c);
    void SetTransparent(int x, int y);
    bool IsTransparent(int x, int y) const { return (Pixel(x, y) >> 24) == 0; }
    // Plain copy of the source rectangle to (to.x, to.y), clipped to both pictures.
    void CopyFrom(const Bitmap& source, const Rect& from, Point to);
};

// Pictures and icons of the program, by resource id. The artwork registers them; a missing picture
// is no error (faces draw nothing for it).
enum class ImageKind { Bitmap, Icon };
void RegisterImage(ImageKind kind, int id, Bitmap picture);
// Registers a picture that is drawn when it is first looked up, so that the program's start-up does
// not draw pictures that only later windows show.
void RegisterImage(ImageKind kind, int id, std::function<Bitmap()> draw);
const Bitmap* FindImage(ImageKind kind, int id);
// The picture if it is registered and already drawn; null for one that waits to be drawn (which is
// left waiting) or is missing.
const Bitmap* FindDrawnImage(ImageKind kind, int id);

// Registrations of pictures and dialog templates that wait until they are needed: `registerThem`
// runs once, when a picture or template that is not registered is first looked up (or the list of
// templates is asked for), so that the start-up does not build what only later windows show.
void RegisterOnFirstMiss(std::function<void()> registerThem);
// Runs the registrations still waiting; true when any ran.
bool RegisterWaitingResources();

// What a picture control shows: a resource picture by id, or a picture built at run time.
struct ImageRef {
    ImageKind kind = ImageKind::Bitmap;
    int id = 0;
    std::shared_ptr<const Bitmap> bitmap;

    static ImageRef Resource(ImageKind kind, int id) { return ImageRef{kind, id, nullptr}; }
    static ImageRef Of(Bitmap picture) {
        return ImageRef{ImageKind::Bitmap, 0, std::make_shared<const Bitmap>(std::move(picture))};
    }
    bool IsNull() const { return id == 0 && !bitmap; }
    // The pixels: the run-time picture, else the registered resource, else null.
    const Bitmap* Resolve() const;
    friend bool operator==(const ImageRef& a, const ImageRef& b) {
        return a.kind == b.kind && a.id == b.id && a.bitmap == b.bitmap;
    }
};

// A row of equally sized images, addressed by index.
class ImageList {
public:
    ImageList(int imageWidth, int imageHeight) : width_(imageWidth), height_(imageHeight) {}

    int ImageWidth() const { return width_; }
    int ImageHeight() const { return height_; }
    int Count() const { return static_cast<int>(images_.size()); }
    const Bitmap& Image(int index) const { return images_.at(static_cast<std::size_t>(index)); }

    // Adds every image-sized cell of a strip, left to right; where a mask is given, its white pixels
    // make the image transparent. Returns the index of the first image added.
    int Add(const Bitmap& strip, const Bitmap* mask = nullptr);
    // The same from registered bitmaps; adds nothing (and returns -1) when the strip is missing.
    int AddFromResources(int bitmapId, int maskId = 0);
    // Changes every time images are added, so faces know to rebuild their copies.
    int Generation() const { return generation_; }

private:
    int width_;
    int height_;
    std::vector<Bitmap> images_;
    int generation_ = 0;
};

// Flags of Canvas::DrawText.
enum TextFormat : unsigned {
    TextLeft = 0x0,
    TextCenter = 0x1,
    TextRight = 0x2,
    TextVCenter = 0x4,
    TextSingleLine = 0x20,
    TextNoClip = 0x100,
    TextNoPrefix = 0x800,  // '&' is drawn as itself
};

// What owner drawing paints on. The windowed program paints on the screen; tests record the calls.
class Canvas {
public:
    virtual ~Canvas() = default;
    virtual void FillRect(const Rect& rect, Color color) = 0;
    virtual void DrawText(std::string_view text, const Rect& rect, unsigned format, Color color) = 0;
    virtual int TextWidth(std::string_view text) = 0;
    // Draws image `index` of the list with its top-left corner at `at`, transparent pixels left
    // alone; a blend percentage above 0 mixes the image with blendColor by that much. A non-empty
    // `part` draws at most that much of the image, from its top-left corner.
    virtual void DrawImage(const ImageList& list, int index, Point at, int blendPercent = 0,
                           Color blendColor = {}, Size part = {}) = 0;
    // A one-pixel frame with light and shadow edges.
    virtual void Draw3dRect(const Rect& rect, Color topLeft, Color bottomRight) = 0;
    virtual void DrawFocusRect(const Rect& rect) = 0;
};

// A canvas that records what was drawn; every character is charWidth pixels wide.
class RecordingCanvas : public Canvas {
public:
    enum class Op { Fill, Text, Image, Frame3d, Focus };
    struct Call {
        Op op;
        Rect rect;
        Color color;
        Color color2;
        std::string text;
        unsigned format = 0;
        int index = -1;
        int blend = 0;
    };

    explicit RecordingCanvas(int charWidth = 6) : charWidth_(charWidth) {}

    void FillRect(const Rect& rect, Color color) override;
    void DrawText(std::string_view text, const Rect& rect, unsigned format, Color color) override;
    int TextWidth(std::string_view text) override;
    void DrawImage(const ImageList& list, int index, Point at, int blendPercent, Color blendColor,
                   Size part) override;
    void Draw3dRect(const Rect& rect, Color topLeft, Color bottomRight) override;
    void DrawFocusRect(const Rect& rect) override;

    const std::vector<Call>& Calls() const { return calls_; }
    std::vector<Call> CallsOf(Op op) const;
    void Clear() { calls_.clear(); }

private:
    int charWidth_;
    std::vector<Call> calls_;
};

}  // namespace ui
