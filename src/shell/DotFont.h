// The five-by-seven dot lettering of the program's banners and boards, and the box fill they draw
// with. Every picture that letters a title uses these, so one letter looks the same everywhere.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "platform/Graphics.h"

namespace res {

// Seven rows of five dots, '#' a lit dot.
using DotGlyph = std::array<std::string_view, 7>;

// The glyph of a capital, digit, some small letters and '/', '-'; nullptr for anything else (a blank).
const DotGlyph* DotGlyphOf(char c);

// Fills the rectangle, clipped to the picture.
void FillBox(ui::Bitmap& b, int x0, int y0, int w, int h, ui::Color c);

// How dot text is drawn: dots `pitch` pixels apart, each lit dot a square of `dot` pixels (less than
// the pitch leaves the gaps of lamp lettering), a character every 6 x pitch pixels.
struct DotPen {
    int pitch = 3;
    int dot = 3;
    ui::Color ink;
};

// The width of a text in this pen, from the first dot to the last.
int DotTextWidth(std::string_view text, int pitch);
// Draws the text with its top-left dot at (x, y).
void DrawDotText(ui::Bitmap& b, int x, int y, std::string_view text, const DotPen& pen);

// The shadow of a banner's title: the same dots in its own ink, `offset` pixels down and to the right.
struct DotShadow {
    ui::Color ink;
    int offset = 1;
};
// A banner's title: centred across the picture from column `left` to its right edge and centred from
// top to bottom, over its shadow when it has one.
void DrawDotTitle(ui::Bitmap& b, std::string_view title, int left, const DotPen& pen,
                  std::optional<DotShadow> shadow = std::nullopt);

}  // namespace res
