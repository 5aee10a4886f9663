// The owner-drawn list of rating bars.
#include "shell/LVScout.h"

void CLVScout::DrawCell(const Row& row, int /*column*/, const ui::Rect& cell, ui::Canvas& canvas) {
    // The length is not limited: a value above 100 runs past the last mark.
    const int value = static_cast<int>(row.list.GetItemData(row.index));
    const ui::Rect bar{cell.left + kBarInsetX, cell.top + kBarInsetY, cell.right - kBarInsetX,
                       cell.bottom - kBarInsetY};
    if (value > 0) canvas.FillRect({bar.left, bar.top, bar.left + value, bar.bottom}, kBarColor);
    for (int width : kMarkWidths)
        canvas.Draw3dRect({bar.left, bar.top, bar.left + width, bar.bottom}, kDarkEdgeColor, kLightEdgeColor);
}
