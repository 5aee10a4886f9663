// The owner-drawn lists painted on a recording canvas, and the row icon strip.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Dialog.h"
#include "platform/Template.h"
#include "shell/LVScout.h"
#include "shell/LVValue.h"
#include "shell/RowIcons.h"
#include "shell/lviewex.h"

namespace {

using Call = ui::RecordingCanvas::Call;
using Op = ui::RecordingCanvas::Op;

// The template id ties the registration below to ListDialog. The two control ids are the plain
// list view and the one with ShowSelAlways, and tests pick between them with the id argument.
constexpr int kListsTemplate = 9313;
constexpr int kListId = 1040;
constexpr int kShowSelAlwaysId = 1041;
// Paint gives row n the band y = n * 16 to (n + 1) * 16, so row 1 spans 16..32 and row 2 spans
// 32..48. The expected focus and image rectangles below rely on this.
constexpr int kRowHeight = 16;
// Paint copies this into every DrawItemInfo. The background fill and focus frame are expected to
// reach x = 300, past the 210-pixel row made by the three columns.
constexpr int kClientWidth = 300;
// Every character measures 6 pixels on this canvas, so "Abel" is 24 wide. The FitTextToWidth cases
// and the shortening tests depend on that figure.
constexpr int kCharWidth = 6;  // the recording canvas's
const ui::Color kRed = ui::Rgb(255, 0, 0);
const ui::Color kBlack = ui::Rgb(0, 0, 0);
const ui::Color kDarkRed = ui::Rgb(191, 0, 0);
const ui::Color kDark = ui::Rgb(15, 15, 15);
const ui::Color kLight = ui::Rgb(175, 175, 175);
// Alternating row backgrounds: even rows such as row 0 get kEven and odd rows get kOdd, unless a
// row is painted as selected.
const ui::Color kEven = ui::Rgb(255, 255, 223);
const ui::Color kOdd = ui::Rgb(255, 255, 191);
const ui::Color kWhite = ui::Rgb(255, 255, 255);

// The lambda runs during static initialisation, before any test builds a ListDialog. Returning
// true only serves to initialise the constant, so the template is registered exactly once.
const bool kTemplateRegistered = [] {
    using namespace ui::tpl;
    ui::RegisterTemplate(
        Template(kListsTemplate, "Lists")
            .Body(Column({ListView(kListId).Size(280, 120), ListView(kShowSelAlwaysId).ShowSelAlways()})));
    return true;
}();

class ListDialog : public ui::Dialog {
public:
    ListDialog() : ui::Dialog(kListsTemplate) {}
};

// A dialog with a list view of three columns ("Name" 100, "Score" 50 right-aligned, "Team" 60) and
// 12 x 12 icons.
class ListFixture : public ::testing::Test {
protected:
    // Columns and icons are added only while the list has no columns. Repeated calls are therefore
    // harmless, and each list id gets the same layout the first time it is touched.
    ui::ListView& View(int id = kListId) {
        ui::ListView& v = dialog.Item<ui::ListView>(id);
        if (v.GetColumnCount() == 0) {
            v.InsertColumn(0, "Name", ui::ColumnFormat::Left, 100);
            v.InsertColumn(1, "Score", ui::ColumnFormat::Right, 50);
            v.InsertColumn(2, "Team", ui::ColumnFormat::Left, 60);
            // Every list shares the fixture's 12 x 12 image list as its small icons. The cut-row
            // test swaps in a 16 x 16 list afterwards.
            v.SetImageList(&icons, ui::ImageListKind::Small);
        }
        return v;
    }
    // Appends at the current item count. texts[0] becomes the label and later entries fill columns
    // 1, 2 in order, so texts must not be empty.
    int AddRow(std::vector<std::string> texts, int image = 1, int id = kListId) {
        ui::ListView& v = View(id);
        int row = v.InsertItem(v.GetItemCount(), texts[0], image);
        for (std::size_t c = 1; c < texts.size(); ++c) v.SetItemText(row, static_cast<int>(c), texts[c]);
        return row;
    }
    // Paints one row and returns what was drawn.
    std::vector<Call> Paint(int row, bool focus = false, int id = kListId) {
        ui::ListView& v = View(id);
        // The 210-pixel width equals 100 + 50 + 60, the sum of the column widths. The vertical
        // band follows kRowHeight.
        ui::DrawItemInfo info = v.MakeDrawInfo(row, {0, row * kRowHeight, 210, (row + 1) * kRowHeight});
        // These two fields are set after MakeDrawInfo, so each test controls focus and client
        // width whatever the view reports.
        info.listHasFocus = focus;
        info.clientWidth = kClientWidth;
        ui::RecordingCanvas canvas(kCharWidth);
        v.DrawItem(info, canvas);
        return canvas.Calls();
    }
    // Keeps the matching calls in drawing order, so an index such as [1] means the second call of
    // that kind within one row.
    static std::vector<Call> Of(const std::vector<Call>& calls, Op op) {
        std::vector<Call> out;
        for (const Call& c : calls)
            if (c.op == op) out.push_back(c);
        return out;
    }

    ListDialog dialog;
    ui::ImageList icons{12, 12};

    // A 48 x 12 blue strip on a 12 x 12 list gives images 0..3, so the image index 3 used for row
    // 2 is valid.
    void SetUp() override { icons.Add(ui::Bitmap(12 * 4, 12, ui::Rgb(0, 0, 255))); }
};

using TextList = ListFixture;

TEST_F(TextList, RowsAlternateAndTheHumanTeamIsRedWithoutAsterisks) {
    CListViewEx list;
    // Binds the owner-drawn painter to the dialog's list before rows are added. Every later Paint
    // goes through it.
    list.SubclassDlgItem(kListId, dialog);
    AddRow({"**Pat Doe", "97", "**Bears"});
    AddRow({"*Solo", "12", "Lions"});
    AddRow({"Abel, Jon", "", "Rams"}, 3);

    for (int row = 0; row < 3; ++row) {
        std::vector<Call> calls = Paint(row);
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls[0].op, Op::Fill);
        EXPECT_EQ(calls[0].color, row % 2 == 0 ? kEven : kOdd) << row;
        // The fill starts at the icon and reaches the client area's right edge.
        EXPECT_EQ(calls[0].rect, (ui::Rect{0, row * kRowHeight, kClientWidth, (row + 1) * kRowHeight}));
    }

    std::vector<Call> marked = Of(Paint(0), Op::Text);
    ASSERT_EQ(marked.size(), 3u);
    EXPECT_EQ(marked[0].text, "Pat Doe");
    // The icon occupies x 0..12, so the label starts at 12 + 2 = 14. It ends at 100 − 2 = 98,
    // inside column 0.
    EXPECT_EQ(marked[0].rect, (ui::Rect{14, 0, 98, 16}));  // the label inset 2 at both sides
    EXPECT_EQ(marked[0].format, CListViewEx::kRowTextFormat | ui::TextLeft);
    EXPECT_EQ(marked[1].text, "97");
    // Column 1 spans 100..150, and 100 + 6 = 106 and 150 − 6 = 144.
    EXPECT_EQ(marked[1].rect, (ui::Rect{106, 0, 144, 16}));  // the cell inset 6 at both sides
    EXPECT_EQ(marked[1].format & (ui::TextRight | ui::TextCenter), ui::TextRight);
    EXPECT_EQ(marked[2].text, "**Bears");  // the mark counts only in column 0
    // A row marked with "**" colours every cell red, not only the label.
    for (const Call& c : marked) EXPECT_EQ(c.color, kRed);

    std::vector<Call> single = Of(Paint(1), Op::Text);
    EXPECT_EQ(single[0].text, "*Solo");
    // A single leading asterisk is neither stripped nor coloured.
    EXPECT_EQ(single[0].color, kBlack);

    std::vector<Call> plain = Paint(2);
    EXPECT_EQ(Of(plain, Op::Text).size(), 2u);  // the empty cell draws nothing
    std::vector<Call> images = Of(plain, Op::Image);
    ASSERT_EQ(images.size(), 1u);
    // The image index comes from AddRow's argument. Row 2's icon sits at y 32..44, and blend 0
    // means no fading for an unselected, uncut row.
    EXPECT_EQ(images[0].index, 3);
    EXPECT_EQ(images[0].rect, (ui::Rect{0, 32, 12, 44}));
    EXPECT_EQ(images[0].blend, 0);
    EXPECT_TRUE(Of(plain, Op::Focus).empty());
}

TEST_F(TextList, FlagsForOneTeamListsHiddenTextsAndReadOnlyLists) {
    CListViewEx list;
    list.SubclassDlgItem(kListId, dialog);
    AddRow({"**Pat Doe", "97", "Bears"});
    // With the flag at 1 the "**" is still removed, but the text stays black.
    list.m_starRowsBlack = 1;
    std::vector<Call> texts = Of(Paint(0), Op::Text);
    EXPECT_EQ(texts[0].text, "Pat Doe");
    EXPECT_EQ(texts[0].color, kBlack);

    // Setting this flag makes only the label draw; columns 1 and 2 are skipped at paint time.
    list.m_hideSubItemText = 1;
    texts = Of(Paint(0), Op::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "Pat Doe");
    EXPECT_EQ(View().GetItemText(0, 2), "Bears");  // still there for the dialog
}

TEST_F(TextList, SelectedRows) {
    CListViewEx list;
    list.SubclassDlgItem(kListId, dialog);
    AddRow({"Abel, Jon", "1", "Rams"});
    AddRow({"**Pat Doe", "97", "Bears"});
    // SelectRow marks row 1 both selected and focused, which is what triggers the focus frame
    // below.
    View().SelectRow(1);  // selected and focused
    const ui::Color highlight = ui::GetSysColor(ui::SysColor::Highlight);

    // With the list focused, the row takes the system highlight colour, all text turns white, and
    // the icon is blended 50 with the highlight. The focus frame covers the row band 16..32 across
    // the full client width.
    std::vector<Call> calls = Paint(1, true);
    EXPECT_EQ(calls[0].color, highlight);
    for (const Call& c : Of(calls, Op::Text)) EXPECT_EQ(c.color, kWhite);
    ASSERT_EQ(Of(calls, Op::Image).size(), 1u);
    EXPECT_EQ(Of(calls, Op::Image)[0].blend, 50);
    EXPECT_EQ(Of(calls, Op::Image)[0].color, highlight);
    ASSERT_EQ(Of(calls, Op::Focus).size(), 1u);
    EXPECT_EQ(Of(calls, Op::Focus)[0].rect, (ui::Rect{0, 16, kClientWidth, 32}));

    // Without the focus the selection is not shown, and the focus frame is not drawn.
    calls = Paint(1, false);
    // Row 1 is odd, so without focus it falls back to kOdd, and its "**" mark shows red again.
    EXPECT_EQ(calls[0].color, kOdd);
    EXPECT_EQ(Of(calls, Op::Text)[0].color, kRed);
    EXPECT_TRUE(Of(calls, Op::Focus).empty());

    // A read-only list keeps the yellow band and the red text.
    list.m_noSelectionHighlight = 1;
    calls = Paint(1, true);
    EXPECT_EQ(calls[0].color, kOdd);
    EXPECT_EQ(Of(calls, Op::Text)[0].color, kRed);
    list.m_noSelectionHighlight = 2;  // only exactly 1 counts
    EXPECT_EQ(Paint(1, true)[0].color, highlight);

    // A list that shows its selection always; a drop target row counts as selected.
    CListViewEx always;
    always.SubclassDlgItem(kShowSelAlwaysId, dialog);
    AddRow({"Abel, Jon", "1", "Rams"}, 1, kShowSelAlwaysId);
    AddRow({"Cole, Al", "2", "Rams"}, 1, kShowSelAlwaysId);
    View(kShowSelAlwaysId).SelectRow(0);
    EXPECT_EQ(Paint(0, false, kShowSelAlwaysId)[0].color, highlight);
    // Row 1 is not selected, but the drop-target state alone makes it paint with the highlight.
    View(kShowSelAlwaysId).SetItemState(1, ui::StateDropHilited, ui::StateDropHilited);
    EXPECT_EQ(Paint(1, false, kShowSelAlwaysId)[0].color, highlight);
}

// The icon is always drawn 12 x 12, even from a 16 x 16 image list. A cut row's icon is blended 50
// with the list's background colour set through SetBkColor.
TEST_F(TextList, CutRowsFadeTheirIconAndIconsAreAlwaysTwelvePixels) {
    CListViewEx list;
    list.SubclassDlgItem(kListId, dialog);
    ui::ImageList large(16, 16);
    large.Add(ui::Bitmap(32, 16, ui::Rgb(0, 255, 0)));
    AddRow({"Abel, Jon"}, 1);
    View().SetImageList(&large, ui::ImageListKind::Small);
    View().SetItemState(0, ui::StateCut, ui::StateCut);
    list.SetBkColor(ui::Rgb(1, 2, 3));
    std::vector<Call> images = Of(Paint(0), Op::Image);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].rect.Width(), 12);
    EXPECT_EQ(images[0].rect.Height(), 12);
    EXPECT_EQ(images[0].blend, 50);
    EXPECT_EQ(images[0].color, ui::Rgb(1, 2, 3));
}

TEST_F(TextList, LongTextsAreShortenedWithDots) {
    CListViewEx list;
    list.SubclassDlgItem(kListId, dialog);
    // Column 1 is 50 wide with margin 12: 6 characters fit whole, 7 do not.
    AddRow({"Abel, Jon", "123456", "Rams"});
    // Worked numbers: 6 × 6 + 12 = 48 fits in 50, but 7 × 6 + 12 = 54 does not. The second row is
    // therefore shortened.
    AddRow({"Abel, Jon", "1234567", "Rams"});
    std::vector<Call> fits = Of(Paint(0), Op::Text);
    EXPECT_EQ(fits[1].text, "123456");
    EXPECT_EQ(fits[1].format & (ui::TextRight | ui::TextCenter), ui::TextRight);
    std::vector<Call> cut = Of(Paint(1), Op::Text);
    // One more character would need 4 × 6 + 18 + 12 = 54.
    EXPECT_EQ(cut[1].text, "123...");                                 // 3 characters + "..." + 12 = 48
    EXPECT_EQ(cut[1].format & (ui::TextRight | ui::TextCenter), 0u);  // shortened: left-aligned

    // Cell texts are cut to 259 characters before they are measured.
    View().SetItemText(0, 2, std::string(300, 'x'));
    ui::RecordingCanvas wide(0);  // nothing has width: every text fits
    ui::DrawItemInfo info = View().MakeDrawInfo(0, {0, 0, 210, 16});
    View().DrawItem(info, wide);
    // The 300-character cell comes back as exactly 259 characters, because truncation happens
    // before measuring and the zero-width canvas never shortens further.
    EXPECT_EQ(Of(wide.Calls(), Op::Text)[2].text.size(), 259u);
}

// The text plus margin must be no wider than width to stay whole. Otherwise the longest prefix
// followed by "..." that fits is returned, and at least one character is always kept, as the "Q"
// case with width 3 shows.
TEST(FitTextToWidth, Cases) {
    ui::RecordingCanvas canvas(kCharWidth);
    struct Case {
        std::string text;
        int width;
        int margin;
        std::string expected;
    };
    const Case cases[] = {
        {"", 0, 4, ""},
        {"Abel", 28, 4, "Abel"},       // 24 + 4 equals the width: whole
        {"Abel", 27, 4, "A..."},       // even "A..." needs 28: the first character stays
        {"Abelson", 40, 4, "Abe..."},  // 36 + 4
        {"Abelson", 5, 4, "A..."},
        {"Q", 3, 4, "Q..."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(COwnerDrawList::FitTextToWidth(canvas, c.text, c.width, c.margin), c.expected)
            << c.text << " in " << c.width;
    std::string text = "Rams";
    // Equal data pointers mean a text that fits is returned without copying. The result is only
    // usable while the argument string lives.
    EXPECT_EQ(COwnerDrawList::FitTextToWidth(canvas, text, 100, 4).data(), text.data());  // the text itself
}

TEST_F(TextList, BindingAndFullRowSelection) {
    auto list = std::make_unique<CListViewEx>();
    // List() throws std::logic_error until the painter is bound to a control.
    EXPECT_THROW(list->List(), std::logic_error);
    ui::ListView& view = View();
    EXPECT_FALSE(view.IsOwnerDraw());
    ui::DataExchange dx(dialog, false);
    DDX_Control(dx, kListId, *list);
    // DDX_Control switches the view to owner draw, and a second exchange on the same control is
    // accepted. The operator-> call below then reaches the bound view's columns.
    DDX_Control(dx, kListId, *list);  // every exchange binds again
    EXPECT_TRUE(view.IsOwnerDraw());
    EXPECT_EQ(&list->List(), &view);
    EXPECT_EQ((*list)->GetColumnCount(), 3);

    EXPECT_TRUE(list->IsFullRowSelect());
    // EnableFullRowSelect returns whether the setting changed. Turning it off also turns owner
    // draw off, and turning it back on restores owner draw.
    EXPECT_FALSE(list->EnableFullRowSelect(true));  // no change
    EXPECT_TRUE(list->EnableFullRowSelect(false));
    EXPECT_FALSE(view.IsOwnerDraw());
    EXPECT_FALSE(list->IsFullRowSelect());
    EXPECT_TRUE(list->EnableFullRowSelect(true));
    EXPECT_TRUE(view.IsOwnerDraw());

    // The list view outlives the list object: painting then draws nothing.
    AddRow({"Abel, Jon"});
    // Destroying the painter while the view lives must leave DrawItem producing no calls at all.
    list.reset();
    EXPECT_TRUE(Paint(0).empty());
}

TEST_F(TextList, ClientWidthFollowsThePaintedRows) {
    CListViewEx list;
    list.SubclassDlgItem(kListId, dialog);
    AddRow({"Abel, Jon"});
    // ClientWidth stays 0 until a row has been painted, then holds the last
    // DrawItemInfo.clientWidth.
    EXPECT_EQ(list.ClientWidth(), 0);
    Paint(0);
    EXPECT_EQ(list.ClientWidth(), kClientWidth);
    // Columns wider than the client area: the fill ends with the row.
    ui::DrawItemInfo info = View().MakeDrawInfo(0, {0, 0, 210, 16});
    info.clientWidth = 150;
    ui::RecordingCanvas canvas;
    View().DrawItem(info, canvas);
    // With a client width of 150, less than the 210-pixel row, the fill stops at the row's right
    // edge. It reaches whichever of the two is further right.
    EXPECT_EQ(canvas.Calls()[0].rect.right, 210);
}

using ScoutList = ListFixture;

TEST_F(ScoutList, BarsFollowTheItemDataOverFourMarks) {
    CLVScout list;
    list.SubclassDlgItem(kListId, dialog);
    AddRow({"Short Passes"});
    AddRow({"**Future Improvement"});
    // Item data drives the bar length: 0 gives an empty bar and 130 a filled one.
    View().SetItemData(0, 0);
    View().SetItemData(1, 130);
    View().SelectRow(1);

    std::vector<Call> zero = Paint(0, true);
    std::vector<Call> fills = Of(zero, Op::Fill);
    ASSERT_EQ(fills.size(), 1u);  // the background only
    std::vector<Call> frames = Of(zero, Op::Frame3d);
    // At zero, columns 1 and 2 each show four 3-D marks and no filled bar. The marks are 25, 50,
    // 75 and 100 pixels wide, drawn 3..13 inside the 16-pixel row.
    ASSERT_EQ(frames.size(), 8u);  // four marks in each of columns 1 and 2
    const int widths[] = {25, 50, 75, 100};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(frames[i].rect, (ui::Rect{106, 3, 106 + widths[i], 13}));  // past the 50-pixel column
        EXPECT_EQ(frames[i].color, kDark);
        EXPECT_EQ(frames[i].color2, kLight);
    }
    // Column 2 starts at 150, so its marks begin at 150 + 6 = 156.
    EXPECT_EQ(frames[4].rect.left, 156);
    // An unmarked row's label is drawn in kDark rather than black.
    EXPECT_EQ(Of(zero, Op::Text)[0].color, kDark);

    std::vector<Call> long_ = Paint(1, true);
    EXPECT_EQ(long_[0].color, kOdd);  // never painted as selected
    fills = Of(long_, Op::Fill);
    ASSERT_EQ(fills.size(), 3u);
    // A value of 130 fills 130 pixels from x 106, so the bar runs 106..236 in dark red. This is
    // wider than its 50-pixel column.
    EXPECT_EQ(fills[1].rect, (ui::Rect{106, 19, 236, 29}));
    EXPECT_EQ(fills[1].color, kDarkRed);
    std::vector<Call> texts = Of(long_, Op::Text);
    // Scout rows draw only the label; the bars replace the column texts.
    ASSERT_EQ(texts.size(), 1u);                 // no cell texts
    EXPECT_EQ(texts[0].text, "Future Impr...");  // the label is shortened too
    EXPECT_EQ(texts[0].color, kDarkRed);
    EXPECT_EQ(Of(long_, Op::Image)[0].blend, 0);
}

using ValueList = ListFixture;

TEST_F(ValueList, SwatchesAndGrades) {
    struct Case {
        std::string text;
        ui::Color swatch;
        std::string grade;
    };
    const Case cases[] = {
        {"100", ui::Rgb(255, 255, 0), "Excellent"},
        {"80", ui::Rgb(255, 111, 0), "Excellent"},
        {"79", ui::Rgb(255, 0, 0), "Very Good"},
        {"60", ui::Rgb(111, 0, 0), "Very Good"},
        {"59", ui::Rgb(0, 255, 0), "Good"},
        {"40", ui::Rgb(0, 111, 0), "Good"},
        {"39", ui::Rgb(0, 255, 255), "Fair"},
        {"20", ui::Rgb(0, 111, 255), "Fair"},
        {"19", ui::Rgb(0, 0, 255), "Poor"},
        {"4", ui::Rgb(0, 0, 111), "Poor"},
        {"101", ui::Rgb(255, 255, 0), "Not Applicable"},
        {"200", ui::Rgb(255, 255, 0), "Not Applicable"},
        {"201", ui::Rgb(15, 15, 15), "Not Applicable"},
        {"-3", ui::Rgb(0, 0, 111), "Poor"},
        {"abc", ui::Rgb(0, 0, 111), "Poor"},
        {"42x", ui::Rgb(0, 111, 0), "Good"},
    };
    CLVValue list;
    list.SubclassDlgItem(kListId, dialog);
    for (const Case& c : cases) {
        // Clearing the items each pass keeps the case in row 0, so the background and rectangles
        // stay the same throughout.
        View().DeleteAllItems();
        AddRow({"**Chicago", c.text});
        std::vector<Call> calls = Paint(0);
        std::vector<Call> fills = Of(calls, Op::Fill);
        ASSERT_EQ(fills.size(), 2u) << c.text;
        EXPECT_EQ(fills[1].color, c.swatch) << c.text;
        // A 12 x 10 swatch starts 6 pixels into column 1, and a 3-D frame is drawn on the same
        // rectangle.
        EXPECT_EQ(fills[1].rect, (ui::Rect{106, 3, 118, 13}));
        std::vector<Call> frames = Of(calls, Op::Frame3d);
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(frames[0].rect, fills[1].rect);
        std::vector<Call> texts = Of(calls, Op::Text);
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0].text, "Chicago");
        EXPECT_EQ(texts[1].text, c.grade) << c.text;  // the number itself is never drawn
        // The grade starts 4 pixels after the swatch (118 + 4 = 122) and ends at the cell's right
        // inset, 144.
        EXPECT_EQ(texts[1].rect, (ui::Rect{122, 0, 144, 16}));
        EXPECT_EQ(texts[1].color, kDarkRed);
    }
}

TEST_F(ValueList, ColumnsFromTheSwatchCountOnAreText) {
    CLVValue list;
    list.SubclassDlgItem(kListId, dialog);
    // Per the test, a value of 2 leaves only column 1 as a swatch column; column 2 and beyond fall
    // back to plain text.
    list.m_swatchColumns = 2;  // column 1 only
    AddRow({"Chicago", "", "55"});
    std::vector<Call> calls = Paint(0);
    // Column 1 is empty, so neither a swatch nor a frame is drawn for it.
    EXPECT_TRUE(Of(calls, Op::Frame3d).empty());  // the empty swatch cell shows nothing
    std::vector<Call> texts = Of(calls, Op::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1].text, "55");
    // The text column of an unmarked row uses kDark.
    EXPECT_EQ(texts[1].color, kDark);
}

TEST(RowIcons, StripOfEightyFiveMaskedIcons) {
    ui::Bitmap strip = res::RowIconStrip();
    ui::Bitmap mask = res::RowIconMask();
    EXPECT_EQ(strip.width, 85 * 12);
    EXPECT_EQ(strip.height, 12);
    EXPECT_EQ(mask.width, strip.width);
    ui::ImageList images(12, 12);
    // Adding the row icons to an empty list returns 0 and leaves 85 images, one per 12-pixel slice
    // of the strip.
    EXPECT_EQ(AddRowIcons(images), 0);
    ASSERT_EQ(images.Count(), 85);
    // FindImage must locate bitmap images under both of these ids.
    EXPECT_NE(ui::FindImage(ui::ImageKind::Bitmap, 142), nullptr);
    EXPECT_NE(ui::FindImage(ui::ImageKind::Bitmap, 155), nullptr);

    // centre samples pixel (6, 6). count tallies the opaque pixels that exactly match a colour, so
    // masked pixels never count.
    auto centre = [&](int i) { return images.Image(i).At(6, 6); };
    auto count = [&](int i, ui::Color c) {
        int n = 0;
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 12; ++x)
                n += !images.Image(i).IsTransparent(x, y) && images.Image(i).At(x, y) == c;
        return n;
    };
    // Discs are round: corners transparent, centres in the position's colour.
    for (int i : {1, 16, 31, 47, 52, 70}) {
        EXPECT_TRUE(images.Image(i).IsTransparent(0, 0)) << i;
        EXPECT_FALSE(images.Image(i).IsTransparent(0, 6)) << i;
    }
    EXPECT_EQ(centre(1), ui::Rgb(224, 0, 0));            // QB
    EXPECT_EQ(centre(9), ui::Rgb(0, 0, 0));              // P
    EXPECT_EQ(centre(14), centre(15));                   // CB and S share green
    EXPECT_NE(centre(13), centre(14));                   // LB olive
    EXPECT_EQ(centre(2), centre(3));                     // RB and FB
    EXPECT_GT(count(16, ui::Rgb(255, 255, 255)), 5);     // stripes
    EXPECT_GT(count(31, ui::Rgb(255, 255, 255)), 10);    // the F
    EXPECT_GT(count(46, ui::Rgb(255, 255, 255)), 10);    // the cross
    EXPECT_FALSE(images.Image(46).IsTransparent(1, 1));  // a square
    EXPECT_EQ(centre(47), ui::Rgb(192, 192, 192));
    EXPECT_GT(count(51 + 9, ui::Rgb(224, 0, 0)), 5);  // the injury cross on the punter's black disc
    EXPECT_EQ(count(1 + 69, ui::Rgb(128, 128, 128)), count(2 + 69, ui::Rgb(128, 128, 128)));  // slashes
    EXPECT_GT(count(70, ui::Rgb(128, 128, 128)), 10);
    for (int i : {67, 68, 69}) EXPECT_GT(count(i, ui::Rgb(255, 255, 255)), 10) << i;
    // Both icons pass the white-pixel count above, so comparing their pixels confirms they are
    // different images.
    EXPECT_NE(images.Image(67).pixels, images.Image(68).pixels);
    EXPECT_GT(count(0, ui::Rgb(224, 0, 0)), 20);  // the arrow
    // The marks of one position, and the status icons, all differ.
    const std::vector<int> distinct = {0, 1, 16, 31, 46, 47, 48, 49, 50, 51, 52, 67, 68, 69, 70};
    // The loop compares each unordered pair once, which is 15 × 14 / 2 = 105 comparisons for the
    // 15 listed images.
    for (std::size_t a = 0; a < distinct.size(); ++a)
        for (std::size_t b = a + 1; b < distinct.size(); ++b)
            EXPECT_NE(images.Image(distinct[a]).pixels, images.Image(distinct[b]).pixels)
                << distinct[a] << " " << distinct[b];
}

}  // namespace
