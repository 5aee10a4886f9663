// COskerbyDlg: the referee's chalkboard with the GM's scores, Continue and Retire.
#include "info/Oskerby.h"

// Shows a year-end board with five scores chalked on it from a sheet of digit glyphs, and lets the
// GM continue or retire. Run copies the scores into a fresh dialog and runs it modally.
// OnInitDialog clears the retire flag, turns each score into three digit cells with PrepareNumber,
// and sets the picture from ComposeBoard, which copies each visible cell's glyph onto the board.
// OnRetire asks for confirmation before setting the flag and closing, and Run returns that flag.
COskerbyDlg::COskerbyDlg() : ui::Dialog(IDD) {
    OnCommand(kRetireId, [this] { OnRetire(); });
}

int COskerbyDlg::ColourRow(int number) {
    const int hundreds = number / 100;
    const int tens = (number / 10) % 10;
    // The colour comes from the hundreds and tens digits: 105 and 85 are yellow, 64 salmon, 42
    // green, 27 cyan; 250, with hundreds 2 and tens 5, is green.
    if (hundreds == 1 || tens == 8 || tens == 9) return kYellowRow;
    if (tens == 6 || tens == 7) return kSalmonRow;
    if (tens >= 3 && tens <= 5) return kGreenRow;
    return kCyanRow;
}

std::array<COskerbyDlg::DigitCell, 3> COskerbyDlg::PrepareNumber(int number, int row) {
    // Rows 0 to 3 sit 31 pixels apart; the fifth row, the year-end score, lies lower at 183.
    static constexpr int kRowTops[] = {28, 59, 90, 121, 183};
    static constexpr int kPlaceX[] = {217, 227, 243};
    const int digits[3] = {number / 100, (number / 10) % 10, number % 10};
    const int top = ColourRow(number);
    std::array<DigitCell, 3> cells{};
    for (int k = 0; k < 3; ++k) {
        DigitCell& c = cells[static_cast<std::size_t>(k)];
        // A digit outside 0..9 (a number out of range) has no glyph and stays blank.
        c.digit = digits[k];
        c.blank = c.digit < 0 || c.digit > 9;
        c.width = k == 0 ? 10 : 16;
        // The sheet x is the digit times 25 plus an inset, 6 for the narrower hundreds cell and 3
        // otherwise; for the number 7 the units glyph comes from x 178 in the cyan row and lands
        // at x 243.
        c.source = {c.digit * kGlyphWidth + (k == 0 ? 6 : 3), top};
        c.place = {kPlaceX[k], kRowTops[row]};
    }
    // Leading zeros are blank; the units always show.
    if (digits[0] == 0) cells[0].blank = true;
    // For 105 the zero tens digit stays visible because the hundreds digit is not zero.
    if (digits[0] == 0 && digits[1] == 0) cells[1].blank = true;
    return cells;
}

ui::Bitmap COskerbyDlg::ComposeBoard() const {
    const ui::Bitmap* board = ui::FindImage(ui::ImageKind::Bitmap, kBoardBitmap);
    const ui::Bitmap* glyphs = ui::FindImage(ui::ImageKind::Bitmap, kGlyphBitmap);
    // Without the board image a blank bitmap of the board's size is used; without the glyph sheet
    // the board comes back with no digits.
    ui::Bitmap picture = board ? *board : ui::Bitmap(kBoardWidth, kBoardHeight);
    if (!glyphs) return picture;
    for (const auto& number : m_cells)
        for (const DigitCell& c : number)
            if (!c.blank)
                picture.CopyFrom(
                    *glyphs,
                    ui::Rect{c.source.x, c.source.y, c.source.x + c.width, c.source.y + kGlyphHeight},
                    c.place);
    return picture;
}

bool COskerbyDlg::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    m_retire = 0;
    SetCaption(std::to_string(m_year) + " evaluation for the " + m_teamFullName);
    const int numbers[5] = {m_performanceScore, m_franchiseScore, m_profitScore, m_rosterScore, m_evaluation};
    for (int row = 0; row < 5; ++row)
        m_cells[static_cast<std::size_t>(row)] = PrepareNumber(numbers[row], row);
    Item<ui::Picture>(kPictureId).SetImage(ui::ImageRef::Of(ComposeBoard()));
    return true;
}

void COskerbyDlg::OnRetire() {
    const int answer = ui::MessageBox(
        "You can no longer play games after retirement unless you go back to a previously saved game. Are you sure you want to retire?",
        "Confirm Retirement", ui::MbYesNo | ui::MbIconWarning);
    // Answering No leaves the dialog open and the flag at 0.
    if (answer != ui::IdYes) return;
    m_retire = 1;
    OnOK();
}

int COskerbyDlg::Run(int year, std::string_view teamFullName, int franchiseScore, int profitScore,
                     int rosterScore, int performanceScore, int evaluation) {
    COskerbyDlg dialog;
    dialog.m_year = year;
    dialog.m_teamFullName = std::string(teamFullName.substr(0, 35));
    dialog.m_franchiseScore = franchiseScore;
    dialog.m_profitScore = profitScore;
    dialog.m_rosterScore = rosterScore;
    dialog.m_performanceScore = performanceScore;
    dialog.m_evaluation = evaluation;
    dialog.DoModal();
    // Closing the dialog any way but Retire returns the 0 set in OnInitDialog.
    return dialog.m_retire;
}
