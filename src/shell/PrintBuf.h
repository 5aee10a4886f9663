// The print line buffer: every printout's lines go through it onto a print target, with the
// program's name at the top of each page, tab stops, page breaks and word wrap.
//
// The caller owns the print job: it starts the document and the first page, sets the page to 1 and
// the position to (0, 0), builds a CPrintBuf, prints the first page's header and then its lines,
// and afterwards ends the page and, when that succeeds, the document:
//
//     ui::PrintInfo info;
//     ui::Point pos;
//     if (target->StartDoc() && target->StartPage()) {
//         CPrintBuf buf(*target, pos, info);
//         buf.PrintHeader();
//         buf.PrintLine("Roster for the ...");
//     }
//     if (target->EndPage()) target->EndDoc();
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/Geometry.h"
#include "platform/Print.h"

class CPrintBuf {
public:
    // Tab-like characters pad to these columns, the n-th one of a line to the n-th stop.
    static constexpr std::array<int, 9> kTabStops = {18, 25, 32, 39, 46, 53, 60, 67, 74};
    static constexpr int kMinCharsPerLine = 10;

    // Keeps the three (none is owned) and works out how many characters fit a line. Prints nothing.
    CPrintBuf(ui::PrintTarget& dc, ui::Point& pos, ui::PrintInfo& info);

    // Starts the text of a page: the program's name at the top, then an empty line. Returns 1, or -1
    // (and stops the job) when the page's origin is not on the page.
    int PrintHeader();
    // Prints one line at the position and moves the position down; a full page is ended first and
    // the next one started with its header. Returns 1, or -1 (and stops the job) when the next page
    // cannot be started; the line is then not printed.
    int PrintLine(std::string_view text);
    // Prints a paragraph wrapped at blanks to lines of CharsPerLine() characters; a word longer than
    // a line is broken at the line's end. Returns 1, or -1 as soon as a line could not be printed.
    int PrintText(std::string_view text);

    int CharsPerLine() const { return m_charsPerLine; }
    // A line as printed: printable characters as they are; any other character (a tab, a line end)
    // becomes one blank and then blanks up to the next tab stop.
    static std::string ExpandTabs(std::string_view text);

private:
    int GetPageHeight() const;
    int GetLineHeight() const;

    ui::PrintTarget* m_pDC;
    ui::Point* m_pPos;
    ui::PrintInfo* m_pInfo;
    int m_charsPerLine;
    // Whether a line is on the page since its header: a page always takes at least one line, so a
    // page shorter than its header and one line still makes progress.
    bool m_pageHasLine = false;
};
