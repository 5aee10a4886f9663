// The owner-drawn list of rating bars: a row label, then in every further column a bar as long as
// the row's item data (0..100 pixels) over quarter marks.
#pragma once

#include "shell/lviewex.h"

// Rows are never painted as selected. Rows of the human team ("**" before column 0's text) are
// painted in dark red without the asterisks. The item data of a row is its bar's length.
class CLVScout : public COwnerDrawList {
public:
    static constexpr ui::Color kNormalTextColor = ui::Rgb(15, 15, 15);
    static constexpr ui::Color kMarkedTextColor = ui::Rgb(191, 0, 0);
    static constexpr ui::Color kBarColor = ui::Rgb(191, 0, 0);
    static constexpr ui::Color kDarkEdgeColor = ui::Rgb(15, 15, 15);
    static constexpr ui::Color kLightEdgeColor = ui::Rgb(175, 175, 175);
    // The bar inside its cell, and the widths of its marks.
    static constexpr int kBarInsetX = 6;
    static constexpr int kBarInsetY = 3;
    static constexpr int kMarkWidths[] = {25, 50, 75, 100};

protected:
    ui::Color NormalTextColor() const override { return kNormalTextColor; }
    ui::Color MarkedTextColor() const override { return kMarkedTextColor; }
    bool MayShowSelection() const override { return false; }
    void DrawCell(const Row& row, int column, const ui::Rect& cell, ui::Canvas& canvas) override;
};
