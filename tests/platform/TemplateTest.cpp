// Dialog templates: the registry's checks, replacement, and dialog units.
#include <gtest/gtest.h>

#include "support/WindowFixtures.h"

namespace {

using namespace ui::tpl;

// Each refused registration throws std::invalid_argument and leaves the registry as it was. That
// is why id 9101 still holds "Fine" after the later "Clash" template is refused.
TEST(Template, RegistryRefusesFaultyTemplates) {
    // Two controls share id 5, even though they are of different kinds.
    EXPECT_THROW(ui::RegisterTemplate(Template(9101, "Twice").Body(Column({Button(5, "a"), Edit(5)}))),
                 std::invalid_argument);
    // A grid with zero columns is refused.
    EXPECT_THROW(ui::RegisterTemplate(Template(9101, "Grid").Body(Grid(0, {Edit(1)}))),
                 std::invalid_argument);
    // A span of 3 does not fit a grid that is 2 columns wide.
    EXPECT_THROW(ui::RegisterTemplate(Template(9101, "Span").Body(Grid(2, {Edit(1).Span(3)}))),
                 std::invalid_argument);
    EXPECT_THROW(ui::RegisterTemplate(Template(9101, "Size").Body(Column({Edit(1).Size(-1, 2)}))),
                 std::invalid_argument);
    // Labels may share the id of nobody; a group box with an id counts as a control.
    EXPECT_NO_THROW(ui::RegisterTemplate(
        Template(9101, "Fine").Body(Column({Label("a"), Label("b"), GroupBox("g", {Edit(1)}).Id(2)}))));
    // The group box's own id 1 clashes with the Edit(1) it contains, because a group box with an
    // id is a control.
    EXPECT_THROW(ui::RegisterTemplate(Template(9101, "Clash").Body(Column({GroupBox("g", {Edit(1)}).Id(1)}))),
                 std::invalid_argument);
    ASSERT_NE(ui::FindTemplate(9101), nullptr);
    EXPECT_EQ(ui::FindTemplate(9101)->caption, "Fine");
    // An id that was never registered looks up as nullptr.
    EXPECT_EQ(ui::FindTemplate(4242), nullptr);
}

// Registering an id again replaces the template for dialogs built later. A dialog that already
// exists keeps the template it was built from, so d still shows "First" and an Edit at id 1.
TEST(Template, DialogsKeepTheTemplateTheyWereBuiltFrom) {
    ui::RegisterTemplate(Template(9102, "First").Body(Column({Edit(1)})));
    wtest::ProbeDialog d(9102);
    ui::RegisterTemplate(Template(9102, "Second").Body(Column({Button(1, "b")})));
    EXPECT_EQ(d.Template().caption, "First");
    EXPECT_EQ(d.Item(1).Kind(), ui::ControlKind::Edit);
    // A dialog built after the replacement sees "Second", where id 1 is a push button.
    EXPECT_EQ(wtest::ProbeDialog(9102).Item(1).Kind(), ui::ControlKind::PushButton);
    auto ids = ui::TemplateIds();
    EXPECT_NE(std::find(ids.begin(), ids.end(), 9102), ids.end());
}

// Callbacks given to RegisterOnFirstMiss wait until a lookup misses, then run exactly once. What
// they register is visible to the lookup that triggered them, so the miss for 9105 is answered by
// the callback itself.
TEST(Template, RegistrationsThatWaitRunOnceAtTheFirstMiss) {
    ui::RegisterTemplate(Template(9104, "Ready").Body(Column({Edit(1)})));
    int runs = 0;
    ui::RegisterOnFirstMiss([&runs] {
        ++runs;
        ui::RegisterTemplate(Template(9105, "Waited").Body(Column({Edit(1)})));
        ui::RegisterImage(ui::ImageKind::Bitmap, 999145, ui::Bitmap(2, 2));
    });
    EXPECT_NE(ui::FindTemplate(9104), nullptr);  // a hit leaves them waiting
    EXPECT_EQ(runs, 0);
    ASSERT_NE(ui::FindTemplate(9105), nullptr);
    EXPECT_EQ(ui::FindTemplate(9105)->caption, "Waited");
    // Later misses (9106, and image 999146 below) do not run the callback again, so runs stays at
    // 1.
    EXPECT_EQ(ui::FindTemplate(9106), nullptr);
    EXPECT_NE(ui::FindImage(ui::ImageKind::Bitmap, 999145), nullptr);
    EXPECT_EQ(ui::FindImage(ui::ImageKind::Bitmap, 999146), nullptr);
    EXPECT_EQ(runs, 1);

    // A picture looked up first runs them too.
    ui::RegisterOnFirstMiss([&runs] {
        ++runs;
        ui::RegisterImage(ui::ImageKind::Icon, 999147, ui::Bitmap(1, 1));
    });
    // A miss in the image lookup also runs a waiting callback. The icon it registers answers that
    // same lookup, and runs reaches 2.
    EXPECT_NE(ui::FindImage(ui::ImageKind::Icon, 999147), nullptr);
    EXPECT_EQ(runs, 2);
}

// With Id(77), the group box can be fetched as a ui::GroupBox whose text is its caption. The radio
// button inside it keeps its own id, 1024.
TEST(Template, GroupBoxWithIdIsAControl) {
    ui::RegisterTemplate(
        Template(9103, "g").Body(Column({GroupBox("Thank you for playing", {Radio(1024, "a")}).Id(77)})));
    wtest::ProbeDialog d(9103);
    EXPECT_EQ(d.Item<ui::GroupBox>(77).Text(), "Thank you for playing");
    EXPECT_EQ(d.Item(1024).Kind(), ui::ControlKind::RadioButton);
}

// The expectations fit x = du·cx/4 and y = du·cy/8 with cx 6 and cy 13, halves rounded up. For
// example, 151·6/4 = 226.5, which rounds to 227.
TEST(Template, DialogUnitsToPixels) {
    ui::BaseUnits classic;
    EXPECT_EQ(ui::DialogUnitsToPixelsX(4, classic), 6);
    EXPECT_EQ(ui::DialogUnitsToPixelsY(8, classic), 13);
    EXPECT_EQ(ui::DialogUnitsToPixelsX(151, classic), 227);  // 226.5 rounds up
    EXPECT_EQ(ui::DialogUnitsToPixelsY(60, classic), 98);    // 97.5 rounds up
    // The base units are global, so the test saves them here and restores them at the end for the
    // other tests.
    ui::BaseUnits previous = ui::DialogBaseUnits();
    ui::SetDialogBaseUnits({8, 16});
    // With the new units {8, 16}, 10 dialog units across give 10·8/4 = 20 pixels.
    EXPECT_EQ(ui::DialogUnitsToPixelsX(10), 20);
    // A zero size is ignored, and the units set just before stay in place.
    ui::SetDialogBaseUnits({0, 0});  // refused
    EXPECT_EQ(ui::DialogBaseUnits().cx, 8);
    ui::SetDialogBaseUnits(previous);
}

}  // namespace
