// CGameLogTextDlg, one saved game log or box score as text: shown in a read-only box without a caret,
// dark green for a game log and dark blue for a box score, and printed.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Dialog.h"

class CGameLogTextDlg : public ui::Dialog {
public:
    enum { IDD = 177 };
    static constexpr int kTextId = 1528;
    static constexpr int kPrintId = 1795;
    static constexpr ui::Color kGameLogColor = ui::Rgb(0, 63, 0);
    static constexpr ui::Color kBoxScoreColor = ui::Rgb(0, 0, 143);
    static constexpr int kShowPiece = 119;   // characters per piece read for the box
    static constexpr int kPrintPiece = 255;  // characters per piece read for the printer

    CGameLogTextDlg();

    // Filled by the list that opens it.
    std::filesystem::path m_filePath;
    std::string m_title;
    int m_isGameLog = 0;

    // The twelve tab stops of the box, in dialog units, as the opening set them on the box. Printing
    // keeps its own stops.
    std::vector<int> m_tabStops;

    // Reads the rest of a file as a text stream reads it: a piece ends after a line feed or after
    // `most` characters, whichever comes first.
    static std::vector<std::string> ReadPieces(std::FILE* file, int most);
    // The tab stops for a box `clientWidth` pixels wide with the font's horizontal base unit.
    static std::vector<int> TabStops(int clientWidth, int baseUnitX);
    // Prints the file on a printer the user chooses; a missing file is reported and nothing is printed.
    void PrintFile();

protected:
    bool OnInitDialog() override;

private:
    void OnPrint();
};
