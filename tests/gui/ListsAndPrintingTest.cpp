// The owner-drawn lists painted by the Qt face, and the print line buffer printing a real PDF.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTreeView>
#include <functional>
#include <memory>
#include <string>

#include "GuiSupport.h"
#include "platform/Host.h"
#include "platform/qt/QtPrintTarget.h"
#include "shell/LVScout.h"
#include "shell/PrintBuf.h"
#include "shell/lviewex.h"

namespace {

using gtest_gui::ShownDialog;

// Ids of the two list controls in the probe dialog; SubclassDlgItem attaches the list classes to
// them, and Widget looks up their Qt views by the same numbers.
constexpr int kTextList = 1040;
constexpr int kBarList = 1041;

// The colours met inside a rectangle of the picture.
bool Contains(const QImage& picture, const QRect& area, const std::function<bool(QColor)>& wanted) {
    QRect inside = area.intersected(picture.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (wanted(picture.pixelColor(x, y))) return true;
    return false;
}

class ListPainting : public ::testing::Test {
protected:
    void SetUp() override {
        // The init hook fills both lists while the dialog opens; it returns false because it has
        // already set the focus itself with GotoDlgCtrl.
        shown = std::make_unique<ShownDialog>(wtest::kListId, [this](wtest::ProbeDialog& d) {
            d.init = [this](wtest::ProbeDialog& self) {
                texts.SubclassDlgItem(kTextList, self);
                texts->InsertColumn(0, "Name", ui::ColumnFormat::Left, 130);
                texts->InsertColumn(1, "Team", ui::ColumnFormat::Left, 80);
                // Row 0 is the human team's row, which the test expects in red with its asterisks
                // not drawn; row 1 is selected below.
                const char* rows[][2] = {
                    {"**Pat Doe", "Bears"}, {"Abel, Jon", "Rams"}, {"Cole, Al", "Lions"}};
                for (int i = 0; i < 3; ++i) {
                    texts->InsertItem(i, rows[i][0]);
                    texts->SetItemText(i, 1, rows[i][1]);
                }
                texts->SelectRow(1);

                bars.SubclassDlgItem(kBarList, self);
                bars->InsertColumn(0, "Attribute", ui::ColumnFormat::Left, 100);
                bars->InsertColumn(1, "Rating", ui::ColumnFormat::Left, 120);
                bars->InsertItem(0, "Short Passes");
                // The item data 60 is the rating the bar is drawn from; the test expects red at
                // barLeft + 58 and background at barLeft + 80.
                bars->SetItemData(0, 60);
                self.GotoDlgCtrl(kTextList);
                return false;
            };
        });
        textView = shown->Widget<QTreeView>(kTextList);
        barView = shown->Widget<QTreeView>(kBarList);
        ASSERT_NE(textView, nullptr);
        ASSERT_NE(barView, nullptr);
        // The face is activated and the list given the focus before the pump, because the test
        // asserts hasFocus before it checks the selection highlight.
        shown->face->activateWindow();
        textView->setFocus();
        gtest_gui::Pump();
    }
    void TearDown() override { shown.reset(); }

    // Spans the whole viewport width, not just the columns, so checks can reach past the last
    // column, as the selected row's highlight does.
    static QRect RowRect(QTreeView* view, int row) {
        QRect r = view->visualRect(view->model()->index(row, 0));
        return QRect(0, r.top(), view->viewport()->width(), r.height());
    }
    // The grab can be larger than the viewport on a scaled screen; scaling it back makes pixel
    // coordinates match widget coordinates.
    static QImage Picture(QTreeView* view) {
        return view->viewport()->grab().toImage().scaled(view->viewport()->size());
    }

    CListViewEx texts;
    CLVScout bars;
    std::unique_ptr<ShownDialog> shown;
    QTreeView* textView = nullptr;
    QTreeView* barView = nullptr;
};

TEST_F(ListPainting, HumanRowSelectedRowAndBar) {
    ASSERT_TRUE(textView->hasFocus());
    QImage picture = Picture(textView);

    // The human team's row: the pale band of an even row, red text, no asterisks drawn.
    QRect human = RowRect(textView, 0);
    EXPECT_EQ(picture.pixelColor(human.left() + 126, human.center().y()), QColor(255, 255, 223));
    EXPECT_TRUE(
        Contains(picture, human, [](QColor c) { return c.red() > 200 && c.green() < 80 && c.blue() < 80; }));

    // The selected row: the highlight over the whole row up to the client edge, white text.
    QRect selected = RowRect(textView, 1);
    const ui::Color h = ui::GetSysColor(ui::SysColor::Highlight);
    EXPECT_EQ(picture.pixelColor(selected.left() + 126, selected.center().y()), QColor(h.r, h.g, h.b));
    // The columns are 130 + 80 = 210 pixels wide, so this reads at x = 215, which must still lie
    // inside the viewport.
    int beyondColumns = textView->header()->length() + 5;
    ASSERT_LT(beyondColumns, textView->viewport()->width());
    EXPECT_EQ(picture.pixelColor(beyondColumns, selected.center().y()), QColor(h.r, h.g, h.b));
    EXPECT_TRUE(Contains(picture, selected, [](QColor c) { return c == QColor(255, 255, 255); }));

    // Row 2: even again, not selected.
    QRect third = RowRect(textView, 2);
    EXPECT_EQ(picture.pixelColor(third.left() + 126, third.center().y()), QColor(255, 255, 223));

    // The bar: 60 pixels of dark red from 6 pixels into the column, quarter marks in dark and light.
    QImage barPicture = Picture(barView);
    QRect row = RowRect(barView, 0);
    // The bar starts 6 pixels into the Rating column; at barLeft the dark left edge of the marks
    // is expected, and at barLeft + 99 the light right edge of the 100 mark.
    int barLeft = barView->header()->sectionViewportPosition(1) + 6;
    int middle = row.center().y();
    EXPECT_EQ(barPicture.pixelColor(barLeft + 30, middle), QColor(191, 0, 0));
    EXPECT_EQ(barPicture.pixelColor(barLeft + 58, middle), QColor(191, 0, 0));
    EXPECT_EQ(barPicture.pixelColor(barLeft + 80, middle), QColor(255, 255, 223));  // past the fill
    EXPECT_EQ(barPicture.pixelColor(barLeft + 99, middle),
              QColor(175, 175, 175));                                       // the 100 mark's right edge
    EXPECT_EQ(barPicture.pixelColor(barLeft, middle), QColor(15, 15, 15));  // the marks' left edge
}

// Counts the pages of a PDF file: the page objects, not the page tree.
int PdfPageCount(const QByteArray& pdf) {
    // "/Type /Page" also matches inside every "/Type /Pages", so the page-tree count is
    // subtracted: for example, 3 pages and 1 tree node give 4 - 1 = 3.
    return static_cast<int>(pdf.count("/Type /Page")) - static_cast<int>(pdf.count("/Type /Pages"));
}

TEST(PrintBufPdf, PrintsPagesIntoAPdfFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString file = dir.filePath("roster.pdf");
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(file);
    // The print target takes over the printer, so `printer` is not used after the move.
    ui::qt::QtPrintTarget target(std::move(printer));

    ui::PrintInfo info;
    ui::Point pos;
    // The document and its first page are started before the buffer exists; the inner block ends
    // the buffer's life before EndPage and EndDoc are called.
    ASSERT_TRUE(target.StartDoc());
    ASSERT_TRUE(target.StartPage());
    {
        CPrintBuf buf(target, pos, info);
        EXPECT_GT(buf.CharsPerLine(), 40);
        ASSERT_EQ(buf.PrintHeader(), 1);
        // 150 lines are more than one page holds, so the buffer must turn pages itself, which
        // raises info.currentPage above 1.
        for (int i = 1; i <= 150; ++i)
            ASSERT_EQ(buf.PrintLine("Line " + std::to_string(i) + "\tof the roster"), 1);
        // A text three lines' worth of characters long, ending in a newline, makes the buffer
        // break one text over several lines.
        ASSERT_EQ(buf.PrintText(std::string(3 * buf.CharsPerLine(), 'w') + " end\n"), 1);
    }
    ASSERT_TRUE(target.EndPage());
    ASSERT_TRUE(target.EndDoc());
    EXPECT_GT(info.currentPage, 1);
    EXPECT_TRUE(info.continuePrinting);

    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // Each page the buffer counted must appear as one page object in the written file.
    EXPECT_EQ(PdfPageCount(bytes), info.currentPage);
}

}  // namespace
