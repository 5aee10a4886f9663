// The logical controls, kind by kind: edits, combo and list boxes, list views, spins, sliders,
// progress bars and pictures, with the notifications they send.
#include <gtest/gtest.h>

#include "support/WindowFixtures.h"

namespace {

using wtest::ProbeDialog;

// Opens a dialog for the length of a test: its OnInitDialog has run, no script is needed.
class OpenDialog : public ::testing::Test {
protected:
    void Open(int id) {
        // Creates the dialog and a WindowRun over it, so OnInitDialog has run by the time Open
        // returns. Calling Open twice in one test replaces both; the focus test below does this to
        // switch to a second dialog.
        run.reset();  // the window of a dialog opened before goes first
        dialog = std::make_unique<ProbeDialog>(id);
        run = std::make_unique<ui::WindowRun>(*dialog, true);
    }
    // Registers a handler that appends "<notification name> <item>" to events, such as "Change
    // -1", and copies the arguments into last. Because every recorded control writes to the same
    // vector, tests can check the order of notifications across several controls.
    void Record(int id, ui::Notify code) {
        dialog->OnNotify(id, code, [this](ui::NotifyArgs& a) {
            events.push_back(std::string(ui::NotifyName(a.code)) + " " + std::to_string(a.item));
            last = a;
        });
    }
    // Resets in the same order as Open, run before dialog.
    void TearDown() override {
        run.reset();
        dialog.reset();
    }
    ui::TestHost host;
    // Declared ahead of dialog and run, so members are destroyed in reverse order and the host
    // stays installed until both are gone.
    ui::ScopedHost scoped{host};
    std::unique_ptr<ProbeDialog> dialog;
    std::unique_ptr<ui::WindowRun> run;
    std::vector<std::string> events;
    // Copy of the most recent recorded notification, read for fields the event text leaves out,
    // such as column and pos.
    ui::NotifyArgs last;
};

using EditTest = OpenDialog;

TEST_F(EditTest, ProgramChangesNotifyExceptForMultiLineText) {
    Open(wtest::kGaugeId);
    Record(1237, ui::Notify::Change);
    Record(1547, ui::Notify::Change);
    dialog->SetDlgItemText(1237, "42");
    dialog->SetDlgItemText(1547, "line one\r\nline two");
    EXPECT_EQ(events, std::vector<std::string>{"Change -1"});
    auto& log = dialog->Item<ui::Edit>(1547);
    // Each ReplaceSel inserts at the caret and leaves it after the insert, so the second line
    // lands after the first and both precede the old text.
    log.ReplaceSel("1. A\r\n");  // the caret sits at the start after SetText
    log.ReplaceSel("2. B\r\n");
    EXPECT_EQ(log.Text(), "1. A\r\n2. B\r\nline one\r\nline two");
    EXPECT_EQ(events.size(), 3u);  // replacing the selection notifies in every edit
}

TEST_F(EditTest, AMultiLineEditSpansTheDialogUntilShown) {
    // The worked width is 186 times 6, which is 1116; adding 2 gives 1118, and dividing by 4 gives
    // 279 in integer division. Taking off the border leaves 275 pixels.
    Open(wtest::kGaugeId);
    // 200 dialog units less the margins, at base units 6 x 13, less a 2-pixel border on each side; a
    // single-line edit has no width of its own.
    EXPECT_EQ(dialog->Item<ui::Edit>(1547).GetClientRect().Width(), (186 * 6 + 2) / 4 - 4);
    EXPECT_EQ(dialog->Item<ui::Edit>(1645).GetClientRect().Width(), 0);
}

TEST_F(EditTest, ReplaceSelHonoursTheLimit) {
    Open(wtest::kFormId);
    auto& e = dialog->Item<ui::Edit>(1029);
    e.SetLimitText(3);
    // The limit is 3, yet SetText is not cut, so the box holds six characters over its limit.
    e.SetText("Boston");  // the program may set a longer text
    e.SetSel(0, -1);
    // With everything selected, the replacement may use only the 3 characters the limit allows, so
    // "Future" becomes "Fut" and the caret ends after it at 3.
    e.ReplaceSel("Future");
    EXPECT_EQ(e.Text(), "Fut");
    EXPECT_EQ(e.GetSel(), (std::pair<int, int>{3, 3}));
}

TEST_F(EditTest, TypingIsRefusedWhereTheUserCannotType) {
    Open(wtest::kGaugeId);
    EXPECT_THROW(dialog->Item<ui::Edit>(1237).UserSetText("5"), ui::UnexpectedInteraction);  // read-only
    auto& number = dialog->Item<ui::Edit>(1645);
    // 1645 accepts only digits here, so a typed letter makes the whole text fail, while "512"
    // below is taken and reads back as an integer.
    EXPECT_THROW(number.UserSetText("5a"), ui::UnexpectedInteraction);
    number.UserSetText("512");
    EXPECT_EQ(dialog->GetDlgItemInt(1645), 512);
    // A disabled edit refuses typing just as a read-only one does.
    number.Enable(false);
    EXPECT_THROW(number.UserSetText("1"), ui::UnexpectedInteraction);
    // Once read-only is lifted, the same 1237 that refused typing above accepts it.
    dialog->Item<ui::Edit>(1237).SetReadOnly(false);
    dialog->Item<ui::Edit>(1237).UserSetText("7");
    EXPECT_EQ(dialog->GetDlgItemText(1237), "7");
}

TEST_F(EditTest, FocusNotifications) {
    Open(wtest::kFormId);
    Record(1029, ui::Notify::SetFocus);
    Record(1029, ui::Notify::KillFocus);
    EXPECT_EQ(dialog->FocusId(), 1029);  // given before the handlers were there
    // Clicking 1037 takes the focus away, which produces KillFocus; GotoDlgCtrl gives it back,
    // which produces SetFocus. HideCaret adds no event.
    dialog->Click(1037);
    dialog->GotoDlgCtrl(1029);
    dialog->Item<ui::Edit>(1029).HideCaret();
    EXPECT_EQ(events, (std::vector<std::string>{"KillFocus -1", "SetFocus -1"}));
    EXPECT_TRUE(dialog->Item<ui::Edit>(1029).IsCaretHidden());
}

TEST_F(EditTest, TheDialogsFocusSelectsASingleLineEditsTextTheProgramsFocusDoesNot) {
    Open(wtest::kFormId);
    auto& name = dialog->Item<ui::Edit>(1029);
    std::vector<std::pair<int, int>> atSetFocus;
    dialog->OnNotify(1029, ui::Notify::SetFocus,
                     [&](ui::NotifyArgs&) { atSetFocus.push_back(name.GetSel()); });
    name.SetText("Pat Doe");
    dialog->Click(1037);
    dialog->GotoDlgCtrl(1029);  // as the Tab key does
    // Focus from the dialog, as from Tab, selects the whole seven-character text.
    EXPECT_EQ(name.GetSel(), (std::pair<int, int>{0, 7}));

    // The user puts the caret after "Pat"; the program's SetFocus leaves it there.
    name.UserSetSel(3, 3);
    dialog->Click(1037);
    // A program's SetFocus and a click (FocusItem) both keep the user's caret at 3.
    name.SetFocus();
    EXPECT_EQ(name.GetSel(), (std::pair<int, int>{3, 3}));
    dialog->Click(1037);
    dialog->FocusItem(1029);  // a click into the box
    EXPECT_EQ(name.GetSel(), (std::pair<int, int>{3, 3}));
    EXPECT_EQ(atSetFocus, (std::vector<std::pair<int, int>>{{0, 7}, {3, 3}, {3, 3}}))
        << "the selection is made before SetFocus, so its handler may move the caret";

    // A multi-line edit keeps its caret when the dialog moves the focus to it.
    Open(wtest::kGaugeId);
    auto& log = dialog->Item<ui::Edit>(1547);
    log.SetText("line one\r\nline two");
    // Unlike the single-line case, the multi-line edit's selection stays empty at 0 after
    // GotoDlgCtrl.
    dialog->GotoDlgCtrl(1547);
    EXPECT_EQ(log.GetSel(), (std::pair<int, int>{0, 0}));
}

TEST_F(EditTest, TypedTextCarriesTheCaretTheUserLeft) {
    Open(wtest::kFormId);
    auto& name = dialog->Item<ui::Edit>(1029);
    std::vector<std::pair<int, int>> atChange;
    // Records the selection at each Change, to show typing has set the caret before the
    // notification is sent.
    dialog->OnNotify(1029, ui::Notify::Change, [&](ui::NotifyArgs&) { atChange.push_back(name.GetSel()); });
    // With a limit of 4, "XYPat" keeps four characters while the caret at 2 stays inside what
    // remains.
    name.SetLimitText(4);
    struct Case {
        const char* typed;
        int start, end;
        const char* kept;
        std::pair<int, int> sel;
    };
    for (const Case& c : {Case{"XPat", 1, 1, "XPat", {1, 1}},   // a key at the start
                          Case{"XPat", 0, 4, "XPat", {0, 4}},   // selected all
                          Case{"XYPat", 2, 2, "XYPa", {2, 2}},  // cut at the limit
                          Case{"Al", 9, 9, "Al", {2, 2}},       // past the end: at the end
                          Case{"Abe", 3, 1, "Abe", {1, 3}}}) {  // given backwards
        SCOPED_TRACE(c.typed);
        name.UserSetText(c.typed, c.start, c.end);
        EXPECT_EQ(name.Text(), c.kept);
        EXPECT_EQ(name.GetSel(), c.sel);
        // The Change handler saw the final, adjusted selection, not the one passed in.
        EXPECT_EQ(atChange.back(), c.sel);
    }
    name.UserSetText("Bo");  // a script's typing leaves the caret at the end
    EXPECT_EQ(name.GetSel(), (std::pair<int, int>{2, 2}));
}

using ItemsTest = OpenDialog;

TEST_F(ItemsTest, SortedComboKeepsItemsInCaseInsensitiveOrder) {
    Open(wtest::kFormId);
    auto& teams = dialog->Item<ui::ComboBox>(1030);
    // The sort ignores case, so "boston Bulls" falls between "Austin Rays" and "Chicago Fire"
    // despite its lower-case first letter.
    for (const char* t : {"Denver Peaks", "boston Bulls", "Austin Rays", "Chicago Fire"}) teams.AddString(t);
    EXPECT_EQ(teams.GetItemText(0), "Austin Rays");
    EXPECT_EQ(teams.GetItemText(1), "boston Bulls");
    EXPECT_EQ(teams.GetItemText(3), "Denver Peaks");
    EXPECT_EQ(teams.SetCurSel(0), 0);
    EXPECT_EQ(teams.Text(), "Austin Rays");  // a drop list's text is its choice
    // After this insert the order is Aardvarks, Austin, boston, Chicago, Denver, so the choice
    // shifts from 0 to 1.
    teams.AddString("Aardvarks");            // lands before the choice, which moves along
    EXPECT_EQ(teams.GetCurSel(), 1);
    EXPECT_EQ(teams.FindStringExact(-1, "CHICAGO FIRE"), 3);
    // Searching starts after the given index, so from 3 it passes 4, wraps to 0 and finds Chicago
    // at 3 again.
    EXPECT_EQ(teams.FindStringExact(3, "Chicago Fire"), 3);  // wraps round
    // FindStringExact wants the whole text, so the prefix "Chicago" is not found.
    EXPECT_EQ(teams.FindStringExact(-1, "Chicago"), -1);
    // SelectString matches a prefix without regard to case, so "den" selects Denver at 4.
    EXPECT_EQ(teams.SelectString(-1, "den"), 4);
    // An index past the end returns -1 and clears the choice, so the drop list's text also
    // empties.
    EXPECT_EQ(teams.SetCurSel(9), -1);
    EXPECT_EQ(teams.GetCurSel(), -1);
    EXPECT_EQ(teams.Text(), "");
    // DeleteString returns the number of items left, 5 less 1.
    EXPECT_EQ(teams.DeleteString(0), 4);
}

TEST_F(ItemsTest, UserChoiceSendsSelChange) {
    Open(wtest::kFormId);
    Record(1030, ui::Notify::SelChange);
    auto& teams = dialog->Item<ui::ComboBox>(1030);
    teams.AddString("b");
    // The combo is sorted, so "a" goes to 0 and "b" to 1; the data 77 is therefore attached to
    // "b".
    teams.AddString("a");
    teams.SetItemData(1, 77);
    teams.SetCurSel(0);  // the program's choice sends nothing
    EXPECT_TRUE(events.empty());
    // The user's choice selects "b" at 1 and sends the one SelChange.
    teams.UserSelectString("b");
    EXPECT_EQ(teams.GetItemData(teams.GetCurSel()), 77);
    EXPECT_EQ(events.size(), 1u);
    // An index with no item and a text no item matches are both refused.
    EXPECT_THROW(teams.UserSelect(5), ui::UnexpectedInteraction);
    EXPECT_THROW(teams.UserSelectString("c"), ui::UnexpectedInteraction);
}

TEST_F(ItemsTest, ListBoxes) {
    Open(wtest::kListId);
    auto& honours = dialog->Item<ui::ListBox>(1113);
    honours.AddString("1999 MVP");
    honours.AddString("1998 All-League");
    EXPECT_EQ(honours.GetItemText(1), "1998 All-League");  // not sorted
    // 1113 takes no selection, so SetCurSel returns -1 and the user cannot select either.
    EXPECT_EQ(honours.SetCurSel(0), -1);                   // no selection
    EXPECT_THROW(honours.UserSelect(0), ui::UnexpectedInteraction);
    auto& sorted = dialog->Item<ui::ListBox>(1114);
    Record(1114, ui::Notify::DoubleClick);
    sorted.AddString("b");
    sorted.AddString("a");
    // 1114 sorts, so row 1 holds "b"; the double click selects that row and notifies with item 1.
    sorted.UserDoubleClick(1);
    EXPECT_EQ(sorted.GetCurSel(), 1);
    EXPECT_EQ(events, std::vector<std::string>{"DoubleClick 1"});
}

class ListViewTest : public OpenDialog {
protected:
    void SetUp() override {
        // Builds three columns, the last without a width, and three rows; row i gets image i + 1,
        // column-1 text 10 + i and data 100 + i.
        Open(wtest::kListId);
        list = &dialog->Item<ui::ListView>(1040);
        list->InsertColumn(0, "Name", ui::ColumnFormat::Left, 130);
        list->InsertColumn(1, "#", ui::ColumnFormat::Right, 25);
        list->InsertColumn(2, "2");  // no width
        const char* names[] = {"Cole, Sam", "Abel, Jon", "Birch, Al"};
        for (int i = 0; i < 3; ++i) {
            int row = list->InsertItem(i, names[i], i + 1);
            list->SetItemText(row, 1, std::to_string(10 + i));
            list->SetItemData(row, 100 + i);
        }
    }
    // Item data in row order, used to see where rows went after an insert, delete or sort.
    std::vector<std::intptr_t> Data() const {
        std::vector<std::intptr_t> out;
        for (int i = 0; i < list->GetItemCount(); ++i) out.push_back(list->GetItemData(i));
        return out;
    }
    ui::ListView* list = nullptr;
};

TEST_F(ListViewTest, RowsColumnsAndData) {
    EXPECT_EQ(list->GetColumnCount(), 3);
    EXPECT_EQ(list->GetColumnWidth(2), 0);
    EXPECT_EQ(list->Column(1).format, ui::ColumnFormat::Right);
    EXPECT_EQ(list->GetItemText(1, 0), "Abel, Jon");
    EXPECT_EQ(list->GetItemText(1, 1), "11");
    EXPECT_EQ(list->GetItemText(1, 2), "");
    EXPECT_EQ(list->GetItemImage(2), 3);
    list->InsertItem(1, "Dunn, Ed");  // in between
    // The new row has data 0, and the three rows from SetUp shift around it.
    EXPECT_EQ(Data(), (std::vector<std::intptr_t>{100, 0, 101, 102}));
    list->InsertItem(99, "Last");  // past the end: appended
    EXPECT_EQ(list->GetItemCount(), 5);
    // The rows now carry 100, 0, 101, 102, 0, so 102 is at 3.
    EXPECT_EQ(list->FindItemByData(102), 3);
    EXPECT_TRUE(list->DeleteItem(1));
    EXPECT_FALSE(list->DeleteItem(9));
    // Deleting or reading a row that does not exist fails quietly, returning false or an empty
    // text.
    EXPECT_EQ(list->GetItemText(9, 0), "");
}

TEST_F(ListViewTest, SingleSelection) {
    list->SetItemState(0, ui::StateSelected | ui::StateFocused, ui::StateSelected | ui::StateFocused);
    // Selecting row 2 clears row 0's selection, leaving one selected row, but row 0 keeps the
    // focus because only the selected state was passed.
    list->SetItemState(2, ui::StateSelected, ui::StateSelected);
    EXPECT_EQ(list->GetSelectedRow(), 2);
    EXPECT_EQ(list->GetNextItem(-1, ui::NextFocused), 0);
    // Searching for a selected row after row 2 finds none, because only one row is selected.
    EXPECT_EQ(list->GetNextItem(2, ui::NextSelected), -1);
    list->SelectRow(1);
    // SelectRow sets both the selected and focused states, so a search that wants both flags finds
    // row 1.
    EXPECT_EQ(list->GetNextItem(-1, ui::NextSelected | ui::NextFocused), 1);
    list->SelectRow(-1);
    EXPECT_EQ(list->GetSelectedRow(), -1);
}

TEST_F(ListViewTest, ClicksDoubleClicksAndHeadings) {
    Record(1040, ui::Notify::Click);
    Record(1040, ui::Notify::DoubleClick);
    Record(1040, ui::Notify::ColumnClick);
    // A user click selects the row and gives the list the focus.
    list->UserClick(2);
    EXPECT_EQ(list->GetSelectedRow(), 2);
    EXPECT_TRUE(list->HasFocus());
    // The click still notifies, with item -1, and clears the selection.
    list->UserClick(-1);  // the empty area below the rows
    EXPECT_EQ(list->GetSelectedRow(), -1);
    // A double click first produces a Click for the row, then the DoubleClick, as the event list
    // shows.
    list->UserDoubleClick(0);
    // A heading click reports item -1; the column number travels in the column field.
    list->UserClickColumn(1);
    EXPECT_EQ(last.column, 1);
    list->UserSelect(1);  // arrow keys: no notification
    EXPECT_EQ(events, (std::vector<std::string>{"Click 2", "Click -1", "Click 0", "DoubleClick 0",
                                                "ColumnClick -1"}));
    auto& fixed = dialog->Item<ui::ListView>(1041);
    fixed.InsertColumn(0, "Team");
    // Heading clicks are refused on 1041, and clicks on a row past the end are refused on any
    // list.
    EXPECT_THROW(fixed.UserClickColumn(0), ui::UnexpectedInteraction);
    EXPECT_THROW(list->UserClick(7), ui::UnexpectedInteraction);
}

TEST_F(ListViewTest, SortByItemDataKeepsEqualRowsInOrder) {
    // Sort by name through the data, as list dialogs do with their own tables.
    std::map<std::intptr_t, std::string> names{{100, "Cole"}, {101, "Abel"}, {102, "Birch"}};
    // Sorting by names through the data gives Abel (101), Birch (102), Cole (100).
    list->SortItems([&](std::intptr_t a, std::intptr_t b) { return names[a].compare(names[b]); });
    EXPECT_EQ(Data(), (std::vector<std::intptr_t>{101, 102, 100}));
    // A comparator that finds every pair equal leaves the order unchanged, so the sort is stable.
    list->SortItems([](std::intptr_t, std::intptr_t) { return 0; });
    EXPECT_EQ(Data(), (std::vector<std::intptr_t>{101, 102, 100}));
    // b - a sorts the data in descending order.
    list->SortItems([](std::intptr_t a, std::intptr_t b) { return static_cast<int>(b - a); });
    EXPECT_EQ(Data(), (std::vector<std::intptr_t>{102, 101, 100}));
    EXPECT_EQ(list->GetItemText(0, 1), "12");  // texts travel with their rows
}

TEST_F(ListViewTest, ClientAreaFromTheTemplateUntilShown) {
    // 280 x 120 dialog units at base units 6 x 13, less a 2-pixel border on every side.
    EXPECT_EQ(list->GetClientRect(), (ui::Rect{0, 0, 420 - 4, 195 - 4}));
    // A list without a size of its own spans the dialog (300 units) between its margins.
    EXPECT_EQ(dialog->Item<ui::ListView>(1041).GetClientRect().Width(), 429 - 4);
    // Once a widget size is set, it is the client width as it stands, with no border taken off.
    list->SetWidgetSize(500, 200);
    EXPECT_EQ(list->GetClientRect().Width(), 500);
}

TEST_F(ListViewTest, OwnerDrawingHookAndRowGeometry) {
    ui::ImageList icons(12, 12);
    // A 36-pixel-wide strip in a 12 by 12 image list holds three images, indices 0 to 2.
    icons.Add(ui::Bitmap(36, 12, ui::Rgb(255, 0, 0)));
    list->SetImageList(&icons, ui::ImageListKind::Small);
    EXPECT_EQ(list->GetImageList(ui::ImageListKind::Small), &icons);
    std::vector<int> painted;
    // Installing a draw hook makes the list owner-drawn; the hook paints a fill whose colour
    // depends on whether the row is odd or even, then the row's icon, then its first-column text.
    list->SetDrawItem([&](const ui::DrawItemInfo& info, ui::Canvas& canvas) {
        painted.push_back(info.row);
        canvas.FillRect(info.bounds, info.row % 2 ? ui::Rgb(255, 255, 191) : ui::Rgb(255, 255, 223));
        canvas.DrawImage(icons, info.list->GetItemImage(info.row), {info.iconRect.left, info.iconRect.top});
        canvas.DrawText(info.list->GetItemText(info.row, 0), info.labelRect,
                        ui::TextVCenter | ui::TextSingleLine, ui::Rgb(0, 0, 0));
    });
    EXPECT_TRUE(list->IsOwnerDraw());
    list->SelectRow(1);
    ui::DrawItemInfo info = list->MakeDrawInfo(1, {0, 16, 155, 32});
    EXPECT_EQ(info.bounds, (ui::Rect{0, 16, 155, 32}));
    // The icon takes the image list's 12 pixels at the left; the label runs from there to 130, the
    // width of column 0.
    EXPECT_EQ(info.iconRect, (ui::Rect{0, 16, 12, 32}));
    EXPECT_EQ(info.labelRect, (ui::Rect{12, 16, 130, 32}));
    EXPECT_EQ(info.state & ui::StateSelected, ui::StateSelected);
    ui::RecordingCanvas canvas;
    list->DrawItem(info, canvas);
    EXPECT_EQ(painted, std::vector<int>{1});
    ASSERT_EQ(canvas.Calls().size(), 3u);
    // Row 1 is odd, so the fill uses the first of the two colours; its image is 2 (i + 1) and its
    // name is "Abel, Jon".
    EXPECT_EQ(canvas.Calls()[0].color, ui::Rgb(255, 255, 191));
    EXPECT_EQ(canvas.Calls()[1].index, 2);
    EXPECT_EQ(canvas.Calls()[2].text, "Abel, Jon");
}

using GaugeTest = OpenDialog;

TEST_F(GaugeTest, SpinUpArrowOfTheDefaultRangeStepsDown) {
    Open(wtest::kGaugeId);
    auto& spin = dialog->Item<ui::Spin>(1253);
    // The default range runs from 100 down to 0, so the up arrow lowers the position.
    EXPECT_EQ(spin.GetRange(), (std::pair<int, int>{100, 0}));
    std::vector<int> deltas;
    dialog->OnNotify(1253, ui::Notify::DeltaPos, [&](ui::NotifyArgs& a) {
        deltas.push_back(a.delta);
        // The handler resets the spin to 50; the step then applies from there, giving 49 for up
        // and 51 for down.
        spin.SetPos(50);  // the handler puts the spin back to the middle, as the game plan does
    });
    spin.UserUp();
    EXPECT_EQ(spin.GetPos(), 49);  // the step applies to the position the handler left
    spin.UserDown();
    EXPECT_EQ(spin.GetPos(), 51);
    EXPECT_EQ(deltas, (std::vector<int>{-1, 1}));
    // Registering again replaces the handler; a nonzero result refuses the step.
    dialog->OnNotify(1253, ui::Notify::DeltaPos, [](ui::NotifyArgs& a) { a.result = 1; });
    spin.UserUp();
    EXPECT_EQ(spin.GetPos(), 51);  // refused
    spin.SetRange(0, 10);
    spin.SetPos(10);
    dialog->OnNotify(1253, ui::Notify::DeltaPos, [](ui::NotifyArgs&) {});
    // With the range now 0 to 10, up raises the position, but 10 is already the top so it stays.
    spin.UserUp();
    EXPECT_EQ(spin.GetPos(), 10);  // stays at the end of the range
    // A position outside the range is clamped, so -5 becomes 0.
    spin.SetPos(-5);
    EXPECT_EQ(spin.GetPos(), 0);
}

TEST_F(GaugeTest, SliderProgressAndPicture) {
    Open(wtest::kGaugeId);
    Record(1557, ui::Notify::Scroll);
    auto& slider = dialog->Item<ui::Slider>(1557);
    slider.SetRange(0, 10);
    // The program's SetPos sends no Scroll; only the user's move below does.
    slider.SetPos(4);
    // 12 is clamped to the top of the range, and the notification carries the clamped 10.
    slider.UserSetPos(12);
    EXPECT_EQ(slider.GetPos(), 10);
    EXPECT_EQ(last.pos, 10);
    EXPECT_EQ(events.size(), 1u);
    auto& progress = dialog->Item<ui::Progress>(1600);
    progress.SetRange(0, 7);
    // Progress clamps as well: 9 becomes 7.
    progress.SetPos(9);
    EXPECT_EQ(progress.GetPos(), 7);
    auto& picture = dialog->Item<ui::Picture>(1727);
    // The picture starts with the icon resource its template names.
    EXPECT_EQ(picture.Image(), ui::ImageRef::Resource(ui::ImageKind::Icon, 183));
    picture.SetIcon(203);
    EXPECT_EQ(picture.Image().id, 203);
    EXPECT_EQ(picture.Image().Resolve(), nullptr);  // no artwork registered: nothing to draw
}

TEST_F(GaugeTest, ControlWidgetsHearOfChanges) {
    Open(wtest::kListId);
    struct Spy : ui::ControlWidget {
        std::vector<std::string> seen;
        void Changed(unsigned what) override { seen.push_back("changed " + std::to_string(what)); }
        void RowsInserted(int first, int count) override {
            seen.push_back("inserted " + std::to_string(first) + "+" + std::to_string(count));
        }
        void RowsRemoved(int first, int) override { seen.push_back("removed " + std::to_string(first)); }
        void RowChanged(int row) override { seen.push_back("row " + std::to_string(row)); }
    } spy;
    auto& list = dialog->Item<ui::ListView>(1040);
    // The spy hears each list change in order: an insert reports first row and count, a text
    // change reports its row, and a delete reports its first row.
    list.AttachWidget(&spy);
    list.InsertItem(0, "a");
    list.SetItemText(0, 1, "b");
    list.DeleteItem(0);
    list.Enable(false);
    list.Enable(false);  // no change, no news
    // Detaching before the test ends matters because the spy is a local, while the list lives on
    // until TearDown.
    list.AttachWidget(nullptr);
    EXPECT_EQ(spy.seen, (std::vector<std::string>{"inserted 0+1", "row 0", "removed 0",
                                                  "changed " + std::to_string(ui::ChangeEnabled)}));
}

}  // namespace
