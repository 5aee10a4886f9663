// The owner-drawn list of graded values: a row label, then swatch columns that show a colour swatch
// and a grade word for a number, then plain text columns.
#pragma once

#include <array>
#include <string_view>

#include "shell/lviewex.h"

// Rows are never painted as selected. Rows of the human team ("**" before column 0's text) are
// painted in dark red without the asterisks. A swatch cell's text is a whole number in decimal.
class CLVValue : public COwnerDrawList {
public:
    // The palette of the painting.
    static constexpr ui::Color m_starTextColor = ui::Rgb(191, 0, 0);
    // clang-format off
    static constexpr std::array<ui::Color, 21> m_swatchColors = {
        ui::Rgb(0, 0, 111),     ui::Rgb(0, 0, 159),     ui::Rgb(0, 0, 207),     ui::Rgb(0, 0, 255),
        ui::Rgb(0, 111, 255),   ui::Rgb(0, 159, 255),   ui::Rgb(0, 207, 255),   ui::Rgb(0, 255, 255),
        ui::Rgb(0, 111, 0),     ui::Rgb(0, 159, 0),     ui::Rgb(0, 207, 0),     ui::Rgb(0, 255, 0),
        ui::Rgb(111, 0, 0),     ui::Rgb(159, 0, 0),     ui::Rgb(207, 0, 0),     ui::Rgb(255, 0, 0),
        ui::Rgb(255, 111, 0),   ui::Rgb(255, 159, 0),   ui::Rgb(255, 207, 0),   ui::Rgb(255, 255, 0),
        ui::Rgb(15, 15, 15),
    };
    // clang-format on
    static constexpr ui::Color m_darkColor = ui::Rgb(15, 15, 15);  // normal text, dark edges
    static constexpr ui::Color m_lightColor = ui::Rgb(175, 175, 175);
    static constexpr ui::Color m_evenRowColor = kEvenRowColor;
    static constexpr ui::Color m_oddRowColor = kOddRowColor;
    // The swatch inside its cell, and where the grade word starts.
    static constexpr int kSwatchLeft = 6;
    static constexpr int kSwatchWidth = 12;
    static constexpr int kSwatchInsetY = 3;
    static constexpr int kGradeLeft = 22;
    static constexpr int kGradeRightInset = 6;

    // Columns 1 to m_swatchColumns - 1 are swatch columns.
    int m_swatchColumns = 5;

    // The swatch colour index of a value (0..19 by fives, 20 above 200) and its grade word.
    static int SwatchIndex(int value);
    static std::string_view GradeWord(int value);

protected:
    ui::Color NormalTextColor() const override { return m_darkColor; }
    ui::Color MarkedTextColor() const override { return m_starTextColor; }
    bool MayShowSelection() const override { return false; }
    void DrawCell(const Row& row, int column, const ui::Rect& cell, ui::Canvas& canvas) override;
};
