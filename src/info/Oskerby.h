// COskerbyDlg, the referee's year-end evaluation: the four component scores and the year-end score
// chalked on a board; the GM continues into the next season or retires.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/Dialog.h"
#include "platform/Geometry.h"
#include "platform/Graphics.h"

class COskerbyDlg : public ui::Dialog {
public:
    enum { IDD = 248 };
    static constexpr int kPictureId = 1794;
    static constexpr int kRetireId = 1793;
    // The board picture and the sheet of chalk digits.
    static constexpr int kBoardBitmap = 249;
    static constexpr int kGlyphBitmap = 250;
    static constexpr int kBoardWidth = 430;
    static constexpr int kBoardHeight = 378;
    static constexpr int kGlyphWidth = 25;
    static constexpr int kGlyphHeight = 28;
    // The glyph sheet's rows from the top: white, cyan, green, salmon, yellow.
    enum GlyphRow { kWhiteRow = 0, kCyanRow = 28, kGreenRow = 56, kSalmonRow = 84, kYellowRow = 112 };

    COskerbyDlg();

    // Filled by the year-end review before the dialog runs.
    int m_year = 0;
    std::string m_teamFullName;  // at most 35 characters
    int m_franchiseScore = 0;
    int m_profitScore = 0;
    int m_rosterScore = 0;
    int m_performanceScore = 0;
    int m_evaluation = 0;
    // The result: 1 when the GM retires.
    int m_retire = 0;

    // One digit cell of the board: blank, or the digit copied from the sheet to its place.
    struct DigitCell {
        bool blank = true;
        int digit = 0;
        ui::Point source;  // top-left corner in the glyph sheet
        ui::Point place;   // top-left corner on the board
        int width = 0;     // 10 for a hundreds cell, 16 for the others
    };
    // The five numbers in board order (Team Performance, Franchise Value, Profit/Loss, Roster
    // Strength, Year-End Score), each with its hundreds, tens and units cells.
    std::array<std::array<DigitCell, 3>, 5> m_cells{};

    // The glyph-sheet row of a number's colour.
    static int ColourRow(int number);
    // The cells of one number on board row `row` (0..4).
    static std::array<DigitCell, 3> PrepareNumber(int number, int row);
    // The board with every non-blank cell copied onto it from the sheet.
    ui::Bitmap ComposeBoard() const;

    // Runs the evaluation for the year-end review and returns the GM's choice: 1 retire, 0 continue.
    static int Run(int year, std::string_view teamFullName, int franchiseScore, int profitScore,
                   int rosterScore, int performanceScore, int evaluation);

protected:
    bool OnInitDialog() override;

private:
    void OnRetire();
};
