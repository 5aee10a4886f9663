// The owner-drawn list of graded values.
#include "shell/LVValue.h"

#include <algorithm>

#include "platform/Crt.h"

namespace {

constexpr int kLastShadeIndex = 19;
constexpr int kOffScaleIndex = 20;
constexpr int kOffScaleValue = 200;  // above it the swatch is dark

struct Grade {
    int from;  // the lowest value of the grade
    std::string_view word;
};
constexpr Grade kGrades[] = {{80, "Excellent"}, {60, "Very Good"}, {40, "Good"}, {20, "Fair"}};
constexpr int kHighestGraded = 100;

}  // namespace

int CLVValue::SwatchIndex(int value) {
    if (value > kOffScaleValue) return kOffScaleIndex;
    return std::clamp(value / 5, 0, kLastShadeIndex);
}

std::string_view CLVValue::GradeWord(int value) {
    if (value > kHighestGraded) return "Not Applicable";
    for (const Grade& g : kGrades)
        if (value >= g.from) return g.word;
    return "Poor";
}

void CLVValue::DrawCell(const Row& row, int column, const ui::Rect& cell, ui::Canvas& canvas) {
    std::string_view text = CellText(row.list, row.index, column);
    if (text.empty()) return;
    if (column >= m_swatchColumns) {
        DrawTextCell(row, column, cell, canvas, false);
        return;
    }
    // The number itself is never shown: a swatch of its shade and its grade word.
    const int value = sys::Atoi(text);
    const ui::Rect swatch{cell.left + kSwatchLeft, cell.top + kSwatchInsetY,
                          cell.left + kSwatchLeft + kSwatchWidth, cell.bottom - kSwatchInsetY};
    canvas.FillRect(swatch, m_swatchColors[static_cast<std::size_t>(SwatchIndex(value))]);
    canvas.Draw3dRect(swatch, m_darkColor, m_lightColor);
    canvas.DrawText(GradeWord(value),
                    {cell.left + kGradeLeft, cell.top, cell.right - kGradeRightInset, cell.bottom},
                    kRowTextFormat | ui::TextLeft, row.textColor);
}
