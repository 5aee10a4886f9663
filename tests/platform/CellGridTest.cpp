// The cell grid of the layout vocabulary: the registry refuses places outside the grid and shared
// cells.
#include <gtest/gtest.h>

#include "support/WindowFixtures.h"

namespace {

using namespace ui::tpl;

TEST(CellGrid, RegistryRefusesMisplacedCells) {
    auto board = [](std::vector<ui::Node> cells) {
        // The grid is four columns by three rows: a cover from column 3 spanning 2 passes the
        // right edge, and one from row 2 spanning 2 passes the bottom.
        return Template(9102, "Board").Body(Cells(8, 4, 3, std::move(cells)));
    };
    // This layout fills all twelve cells exactly: two 2x2 pictures side by side on rows 0-1 and a
    // 4x1 label across row 2.
    EXPECT_NO_THROW(
        ui::RegisterTemplate(board({Picture(1).At(0, 0).Cover(2, 2), Picture(2).At(2, 0).Cover(2, 2),
                                    Label("x").At(0, 2).Cover(4, 1)})));
    const std::vector<std::pair<const char*, ui::Node>> faulty = {
        {"unplaced", Picture(1)},
        {"past the right edge", Picture(1).At(3, 0).Cover(2, 1)},
        {"past the bottom", Picture(1).At(0, 2).Cover(1, 2)},
        {"empty cover", Picture(1).At(0, 0).Cover(0, 1)},
    };
    for (const auto& [what, node] : faulty) {
        SCOPED_TRACE(what);
        EXPECT_THROW(ui::RegisterTemplate(board({node})), std::invalid_argument);
    }
    // The second picture at (1, 1) lies inside the first one's 2x2 cover, so the two share a cell.
    EXPECT_THROW(ui::RegisterTemplate(board({Picture(1).At(0, 0).Cover(2, 2), Picture(2).At(1, 1)})),
                 std::invalid_argument);
    // A first grid argument of 0 is refused even with no cells to place.
    EXPECT_THROW(ui::RegisterTemplate(Template(9102, "No cells").Body(Cells(0, 4, 3, {}))),
                 std::invalid_argument);
}

}  // namespace
