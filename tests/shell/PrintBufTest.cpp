// The print line buffer on a capturing print target: headers, page breaks, tab stops and wrapping.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Host.h"
#include "platform/Print.h"
#include "shell/PrintBuf.h"

namespace {

constexpr int kCharWidth = 24;
constexpr int kLineHeight = 48;

// A job on a page of `chars` characters across (20 to a line after the margin of 2) and `lines`
// line heights down, started as the printouts start theirs.
class PrintJob {
public:
    explicit PrintJob(int chars = 22, int lines = 8, int failingPage = 0) {
        ui::CapturingPrintTarget::Metrics m;
        m.pageWidth = chars * kCharWidth;
        m.pageHeight = lines * kLineHeight;
        m.charWidth = kCharWidth;
        m.lineHeight = kLineHeight;
        m.failingPage = failingPage;
        target = std::make_unique<ui::CapturingPrintTarget>(out, m);
        target->StartDoc();
        target->StartPage();
        buf = std::make_unique<CPrintBuf>(*target, pos, info);
    }
    // The texts of one page.
    std::vector<std::string> Page(std::size_t page) const {
        std::vector<std::string> texts;
        for (const ui::PrintedLine& l : out->pages.at(page)) texts.push_back(l.text);
        return texts;
    }

    std::shared_ptr<ui::Printout> out = std::make_shared<ui::Printout>();
    std::unique_ptr<ui::CapturingPrintTarget> target;
    ui::Point pos;
    ui::PrintInfo info;
    std::unique_ptr<CPrintBuf> buf;
};

TEST(PrintBuf, PagesStartWithTheProgramsNameAndBreakBeforeTheyOverflow) {
    PrintJob job;  // 8 lines: header, empty line, then lines at y 96 .. 288 (the next would be at 336)
    EXPECT_EQ(job.buf->CharsPerLine(), 20);
    EXPECT_EQ(job.out->pages.size(), 1u);
    EXPECT_TRUE(job.out->pages[0].empty());  // the constructor prints nothing
    ASSERT_EQ(job.buf->PrintHeader(), 1);
    EXPECT_EQ(job.pos.y, 2 * kLineHeight);
    for (int i = 1; i <= 12; ++i) ASSERT_EQ(job.buf->PrintLine("Line " + std::to_string(i)), 1);

    ASSERT_EQ(job.out->pages.size(), 3u);
    const std::string title = ui::ApplicationTitle();
    EXPECT_EQ(job.Page(0),
              (std::vector<std::string>{title, "Line 1", "Line 2", "Line 3", "Line 4", "Line 5"}));
    EXPECT_EQ(job.Page(1),
              (std::vector<std::string>{title, "Line 6", "Line 7", "Line 8", "Line 9", "Line 10"}));
    EXPECT_EQ(job.Page(2), (std::vector<std::string>{title, "Line 11", "Line 12"}));
    EXPECT_EQ(job.out->pages[1][0].at, (ui::Point{0, 0}));
    EXPECT_EQ(job.out->pages[1][1].at, (ui::Point{0, 96}));
    EXPECT_EQ(job.out->pages[1][5].at, (ui::Point{0, 288}));
    EXPECT_EQ(job.out->pagesEnded, 2);
    EXPECT_EQ(job.info.currentPage, 3);
    EXPECT_TRUE(job.info.continuePrinting);
    EXPECT_EQ(job.pos.y, 192);
}

TEST(PrintBuf, BodyLinesKeepTheCallersLeftEdge) {
    PrintJob job;
    job.pos.x = 120;
    job.buf->PrintHeader();
    job.buf->PrintLine("Roster");
    EXPECT_EQ(job.out->pages[0][0].at.x, 0);  // the header stands at the page's edge
    EXPECT_EQ(job.out->pages[0][1].at, (ui::Point{120, 96}));
    EXPECT_EQ(job.pos.x, 120);
}

TEST(PrintBuf, TabLikeCharactersPadToTheStops) {
    struct Case {
        std::string text;
        std::string expected;
    };
    const std::string to18(18, ' ');
    const Case cases[] = {
        {"\tX", to18 + "X"},
        {"\t\tX", std::string(25, ' ') + "X"},
        {"\tab\tX", to18 + "ab" + std::string(5, ' ') + "X"},               // from column 20 on to 25
        {"abcdefghijklmnopqrstuvwxyz\tX", "abcdefghijklmnopqrstuvwxyz X"},  // past the stop: one blank
        {"abc\n", "abc" + std::string(15, ' ')},                            // a line's end: trailing blanks
        {"a\r\nb", "a" + std::string(17, ' ') + std::string(7, ' ') + "b"},
        {std::string("caf\xe9") + "!", "caf" + std::string(15, ' ') + "!"},
        {std::string(10, '\t') + "X", std::string(75, ' ') + "X"},  // the last stop is 74, then one blank
        {"plain text", "plain text"},
    };
    for (const Case& c : cases) EXPECT_EQ(CPrintBuf::ExpandTabs(c.text), c.expected) << c.text;

    PrintJob job;
    job.buf->PrintHeader();
    job.buf->PrintLine("\tX");
    EXPECT_EQ(job.Page(0).back(), to18 + "X");
}

TEST(PrintBuf, ParagraphsWrapAtTheLastBlank) {
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"", {}},
        {"exactly twenty chars", {"exactly twenty chars"}},
        {"exactly twenty chars!", {"exactly twenty", "chars!"}},
        {"one two  three four five six", {"one two  three four", "five six"}},
        {"aaaa bbbb  cccc dddd eeee", {"aaaa bbbb  cccc", "dddd eeee"}},
        {"first line  second", {"first line  second"}},
        {"abcdefghij klmnopqrs  tuvw", {"abcdefghij", "klmnopqrs  tuvw"}},
        {"abcdefghijklmnopqrs   x", {"abcdefghijklmnopqrs", "  x"}},  // one blank dropped, the others kept
        // A word longer than a line is broken at the line's end; nothing is lost.
        {"abcdefghijklmnopqrstuvwxyz12345 end", {"abcdefghijklmnopqrst", "uvwxyz12345 end"}},
        {std::string(45, 'w'), {std::string(20, 'w'), std::string(20, 'w'), std::string(5, 'w')}},
        {" abcdefghijklmnopqrstuvwxyz",
         {" abcdefghijklmnopqrs", "tuvwxyz"}},  // a blank at the start is no break
        {"line read from a file\n", {"line read from a", "file" + std::string(14, ' ')}},
    };
    for (const Case& c : cases) {
        PrintJob job(22, 40);
        job.buf->PrintHeader();
        EXPECT_EQ(job.buf->PrintText(c.text), 1) << c.text;
        std::vector<std::string> lines = job.Page(0);
        lines.erase(lines.begin());
        EXPECT_EQ(lines, c.lines) << c.text;
    }
}

TEST(PrintBuf, APageThatCannotStartStopsTheJob) {
    PrintJob job(22, 8, 2);  // the second page fails
    job.buf->PrintHeader();
    for (int i = 1; i <= 5; ++i) ASSERT_EQ(job.buf->PrintLine("Line"), 1);
    EXPECT_EQ(job.buf->PrintLine("Lost"), -1);
    EXPECT_FALSE(job.info.continuePrinting);
    EXPECT_EQ(job.info.currentPage, 2);
    EXPECT_EQ(job.out->pages.size(), 1u);
    EXPECT_EQ(job.Page(0).size(), 6u);

    PrintJob text(22, 8, 2);
    text.buf->PrintHeader();
    for (int i = 1; i <= 4; ++i) text.buf->PrintLine("Line");
    // The paragraph's first line still fits; the second needs the failing page; the third is not tried.
    EXPECT_EQ(text.buf->PrintText("first line of it second line of it third"), -1);
    EXPECT_EQ(text.Page(0).back(), "first line of it");
    EXPECT_EQ(text.out->pages.size(), 1u);
}

TEST(PrintBuf, AHeaderOffThePageStopsTheJob) {
    PrintJob job(0, 8);  // no width at all: (0, 0) is not on the page
    EXPECT_EQ(job.buf->CharsPerLine(), 10);
    job.pos.y = 500;
    EXPECT_EQ(job.buf->PrintHeader(), -1);
    EXPECT_EQ(job.pos.y, 0);
    EXPECT_FALSE(job.info.continuePrinting);
    EXPECT_TRUE(job.out->pages[0].empty());
}

TEST(PrintBuf, NarrowPagesStillTakeTenCharacters) {
    PrintJob job(5, 8);
    EXPECT_EQ(job.buf->CharsPerLine(), 10);
}

TEST(PrintBuf, APageShorterThanHeaderAndLineTakesOneLineEach) {
    PrintJob job(22, 2);  // the header alone fills the page
    job.buf->PrintHeader();
    for (int i = 1; i <= 3; ++i) ASSERT_EQ(job.buf->PrintLine("Line " + std::to_string(i)), 1);
    const std::string title = ui::ApplicationTitle();
    ASSERT_EQ(job.out->pages.size(), 3u);
    for (std::size_t p = 0; p < 3; ++p)
        EXPECT_EQ(job.Page(p), (std::vector<std::string>{title, "Line " + std::to_string(p + 1)}));
}

TEST(PrintBuf, LongLinesArePrintedWhole) {
    PrintJob job(22, 8);
    job.buf->PrintHeader();
    std::string line(300, 'x');
    line += "\tend";
    EXPECT_EQ(job.buf->PrintLine(line), 1);
    EXPECT_EQ(job.Page(0).back(), std::string(300, 'x') + " end");
}

}  // namespace
