// The canvas of owner drawing on a Qt painter.
#pragma once

#include <QPainter>

#include "platform/Graphics.h"

namespace ui::qt {

// Holds only a reference to the painter, which must outlive the canvas.
class QtCanvas : public Canvas {
public:
    explicit QtCanvas(QPainter& painter) : painter_(painter) {}

    void FillRect(const Rect& rect, Color color) override;
    void DrawText(std::string_view text, const Rect& rect, unsigned format, Color color) override;
    int TextWidth(std::string_view text) override;
    void DrawImage(const ImageList& list, int index, Point at, int blendPercent, Color blendColor,
                   Size part) override;
    void Draw3dRect(const Rect& rect, Color topLeft, Color bottomRight) override;
    void DrawFocusRect(const Rect& rect) override;

private:
    // Drawing uses the painter's current state, such as its font and clip; only DrawText and
    // DrawFocusRect save and restore it.
    QPainter& painter_;
};

}  // namespace ui::qt
