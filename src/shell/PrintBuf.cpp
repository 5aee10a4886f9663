// The print line buffer.
#include "shell/PrintBuf.h"

#include <algorithm>

#include "platform/Host.h"

namespace {

constexpr char kFirstPrintable = 32;
constexpr char kLastPrintable = 126;
constexpr std::string_view kLineHeightSample = "W";

bool IsPrintable(char c) {
    return c >= kFirstPrintable && c <= kLastPrintable;
}

}  // namespace

CPrintBuf::CPrintBuf(ui::PrintTarget& dc, ui::Point& pos, ui::PrintInfo& info)
    : m_pDC(&dc), m_pPos(&pos), m_pInfo(&info) {
    int charWidth = dc.AverageCharWidth();
    // Two columns are kept back from what the page width holds: a page 4800 wide at 40 per
    // character gives 120 - 2 = 118 characters. A zero or negative average width gives 0, and any
    // result below 10 is raised to 10.
    int chars = charWidth > 0 ? dc.PageWidth() / charWidth - 2 : 0;
    m_charsPerLine = std::max(chars, kMinCharsPerLine);
}

int CPrintBuf::GetPageHeight() const {
    return m_pDC->PageHeight();
}

int CPrintBuf::GetLineHeight() const {
    return m_pDC->TextExtent(kLineHeightSample).cy;
}

int CPrintBuf::PrintHeader() {
    m_pPos->y = 0;
    // Clearing the flag lets the first line after the header land on this page, however little
    // room is left.
    m_pageHasLine = false;
    if (!m_pDC->PointVisible({0, 0})) {
        m_pInfo->continuePrinting = false;
        return -1;
    }
    const std::string& title = ui::ApplicationTitle();
    m_pDC->TextOut({0, 0}, title);
    // The header line and one empty line.
    m_pPos->y += 2 * m_pDC->TextExtent(title).cy;
    return 1;
}

std::string CPrintBuf::ExpandTabs(std::string_view text) {
    std::string line;
    line.reserve(text.size());
    std::size_t stop = 0;
    for (char c : text) {
        if (IsPrintable(c)) {
            line.push_back(c);
            continue;
        }
        line.push_back(' ');
        // Each non-printable character takes the next stop. Past the last stop, every further one
        // pads to 74, so a line already that long gets only its one blank. For example, "AB\tC"
        // becomes "AB " padded to 18 characters, and C lands in column 18.
        auto column = static_cast<std::size_t>(kTabStops[stop]);
        if (line.size() < column) line.resize(column, ' ');
        stop = std::min(stop + 1, kTabStops.size() - 1);
    }
    return line;
}

int CPrintBuf::PrintLine(std::string_view text) {
    // A break needs the page to hold a line already and less than one line height left below the
    // position. PrintHeader resets the position and the flag for the new page.
    if (m_pageHasLine && m_pPos->y >= GetPageHeight() - GetLineHeight()) {
        m_pDC->EndPage();
        ++m_pInfo->currentPage;
        m_pPos->y = 0;
        if (!m_pDC->StartPage() || PrintHeader() <= 0) {
            m_pInfo->continuePrinting = false;
            return -1;
        }
    }
    std::string line = ExpandTabs(text);
    ui::Size extent = m_pDC->TextExtent(line);
    m_pDC->TextOut({m_pPos->x, m_pPos->y}, line);
    m_pPos->y += extent.cy;
    m_pageHasLine = true;
    return 1;
}

int CPrintBuf::PrintText(std::string_view text) {
    const std::size_t n = text.size();
    const auto w = static_cast<std::size_t>(m_charsPerLine);
    if (n == 0) return 1;
    if (n <= w) return PrintLine(text);
    std::size_t s = 0;
    while (true) {
        if (s + w >= n) return PrintLine(text.substr(s)) < 0 ? -1 : 1;
        // The last blank after the line's first character; one blank is dropped at the break.
        std::size_t blank = text.substr(s + 1, w - 1).rfind(' ');
        std::size_t end = blank == std::string_view::npos ? s + w : s + 1 + blank;
        if (PrintLine(text.substr(s, end - s)) < 0) return -1;
        s = blank == std::string_view::npos ? end : end + 1;
    }
}
