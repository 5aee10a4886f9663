// The template vocabulary, the template registry and dialog base units.
#include "platform/Template.h"

#include <map>
#include <set>
#include <stdexcept>

namespace ui {
namespace {

// A function-local static is built on its first call, so the map exists whenever it is first used,
// whatever the order of static initialisation.
std::map<int, std::shared_ptr<const DialogTemplate>>& Registry() {
    static std::map<int, std::shared_ptr<const DialogTemplate>> registry;
    return registry;
}

// The base units start at the BaseUnits defaults and change only through SetDialogBaseUnits.
BaseUnits g_baseUnits;

Node MakeControl(ControlKind kind, int id, std::string caption, unsigned style = 0) {
    Node n;
    n.kind = NodeKind::Control;
    n.control = kind;
    n.id = id;
    n.caption = std::move(caption);
    n.style = style;
    return n;
}

Node MakeContainer(NodeKind kind, std::vector<Node> children) {
    Node n;
    n.kind = kind;
    n.children = std::move(children);
    return n;
}

// The id set is shared across the whole tree, so an id may appear only once in a template, at any
// depth. Each failure throws std::invalid_argument, and its message starts with the template id.
void Check(const DialogTemplate& t, const Node& node, std::set<int>& ids) {
    auto fail = [&](const std::string& what) {
        throw std::invalid_argument("dialog template " + std::to_string(t.id) + ": " + what);
    };
    // Only addressable nodes are counted, so labels and other kNoId nodes may repeat freely. A
    // group box given an id competes with controls for that id.
    if (node.IsAddressable() && !ids.insert(node.id).second)
        fail("control id " + std::to_string(node.id) + " used twice");
    switch (node.kind) {
        case NodeKind::Control:
        case NodeKind::Stretch:
        case NodeKind::Gap:
        case NodeKind::Empty:
            if (!node.children.empty()) fail("a control or spacer cannot hold children");
            break;
        case NodeKind::Grid:
            // Each child of a grid must span between 1 and the grid's column count.
            if (node.columns < 1) fail("a grid needs at least one column");
            for (const Node& c : node.children)
                if (c.span < 1 || c.span > node.columns)
                    fail("a grid cell spans more columns than the grid has");
            break;
        case NodeKind::Cells: {
            if (node.columns < 1 || node.rows < 1 || node.cell < 1)
                fail("a cell grid needs cells and at least one column and row");
            // The occupancy table is row-major. In a 3-column grid, the cell at column 2, row 1
            // has index 1 × 3 + 2 = 5.
            std::vector<bool> taken(static_cast<std::size_t>(node.columns) * node.rows, false);
            for (const Node& c : node.children) {
                // A child that was never placed with At() keeps the -1 defaults and fails here. In
                // a 3-column grid, At(2, 0).Cover(2, 1) fails because 2 + 2 = 4 > 3.
                if (c.atColumn < 0 || c.atRow < 0 || c.span < 1 || c.rowSpan < 1 ||
                    c.atColumn + c.span > node.columns || c.atRow + c.rowSpan > node.rows)
                    fail("a node lies outside its cell grid");
                for (int r = c.atRow; r < c.atRow + c.rowSpan; ++r)
                    for (int k = c.atColumn; k < c.atColumn + c.span; ++k) {
                        auto cell = static_cast<std::size_t>(r) * node.columns + k;
                        if (taken[cell])
                            fail("two nodes share cell " + std::to_string(k) + ", " + std::to_string(r) +
                                 " of a cell grid");
                        taken[cell] = true;
                    }
            }
            break;
        }
        default:
            break;
    }
    // The size check runs on every node after the kind-specific checks and before the recursion.
    // This means a parent's fault is reported before any fault in its children.
    if (node.width < 0 || node.height < 0 || node.gap < 0) fail("negative size");
    for (const Node& child : node.children) Check(t, child, ids);
}

}  // namespace

// Any value outside the listed enumerators falls through to the generic name.
const char* KindName(ControlKind kind) {
    switch (kind) {
        case ControlKind::PushButton:
            return "push button";
        case ControlKind::CheckBox:
            return "check box";
        case ControlKind::RadioButton:
            return "radio button";
        case ControlKind::GroupBox:
            return "group box";
        case ControlKind::Static:
            return "static text";
        case ControlKind::Picture:
            return "picture";
        case ControlKind::Edit:
            return "edit";
        case ControlKind::ComboBox:
            return "combo box";
        case ControlKind::ListBox:
            return "list box";
        case ControlKind::ListView:
            return "list view";
        case ControlKind::Spin:
            return "spin";
        case ControlKind::Slider:
            return "slider";
        case ControlKind::Progress:
            return "progress bar";
    }
    return "control";
}

namespace tpl {

DialogTemplate Template(int id, std::string caption) {
    DialogTemplate t;
    t.id = id;
    t.caption = std::move(caption);
    return t;
}

Node Button(int id, std::string caption) {
    return MakeControl(ControlKind::PushButton, id, std::move(caption));
}
Node DefButton(int id, std::string caption) {
    return MakeControl(ControlKind::PushButton, id, std::move(caption), StyleDefault);
}
Node Check(int id, std::string caption) {
    return MakeControl(ControlKind::CheckBox, id, std::move(caption), StyleAuto);
}
Node Radio(int id, std::string caption) {
    return MakeControl(ControlKind::RadioButton, id, std::move(caption), StyleAuto);
}
Node Edit(int id) {
    return MakeControl(ControlKind::Edit, id, {});
}
Node Label(std::string caption) {
    // Labels carry kNoId, so they are neither addressable nor checked for duplicate ids.
    return MakeControl(ControlKind::Static, kNoId, std::move(caption));
}
Node Text(int id, std::string caption) {
    return MakeControl(ControlKind::Static, id, std::move(caption));
}
Node BlackRect() {
    return MakeControl(ControlKind::Static, kNoId, {}, StyleBlackRect);
}
Node Picture(int id, ImageRef image) {
    Node n = MakeControl(ControlKind::Picture, id, {});
    n.image = std::move(image);
    return n;
}
Node Combo(int id) {
    return MakeControl(ControlKind::ComboBox, id, {});
}
Node DropList(int id) {
    return MakeControl(ControlKind::ComboBox, id, {}, StyleDropList);
}
Node ListBox(int id) {
    return MakeControl(ControlKind::ListBox, id, {});
}
Node ListView(int id) {
    return MakeControl(ControlKind::ListView, id, {});
}
Node Spin(int id) {
    return MakeControl(ControlKind::Spin, id, {});
}
Node Slider(int id) {
    return MakeControl(ControlKind::Slider, id, {});
}
Node Progress(int id) {
    return MakeControl(ControlKind::Progress, id, {});
}

Node Row(std::vector<Node> children) {
    return MakeContainer(NodeKind::Row, std::move(children));
}
Node Column(std::vector<Node> children) {
    return MakeContainer(NodeKind::Column, std::move(children));
}
Node Grid(int columns, std::vector<Node> children) {
    Node n = MakeContainer(NodeKind::Grid, std::move(children));
    n.columns = columns;
    return n;
}
Node Cells(int cell, int columns, int rows, std::vector<Node> children) {
    Node n = MakeContainer(NodeKind::Cells, std::move(children));
    n.cell = cell;
    n.columns = columns;
    n.rows = rows;
    return n;
}
// The node's kind is Group but its control is GroupBox. It stays unaddressable unless an id is
// chained on with Id().
Node GroupBox(std::string caption, std::vector<Node> children) {
    Node n = MakeContainer(NodeKind::Group, std::move(children));
    n.control = ControlKind::GroupBox;
    n.caption = std::move(caption);
    return n;
}
Node Buttons(std::vector<Node> children) {
    return MakeContainer(NodeKind::ButtonBox, std::move(children));
}
Node ButtonColumn(std::vector<Node> children) {
    Node n = MakeContainer(NodeKind::ButtonBox, std::move(children));
    n.vertical = true;
    return n;
}
// Stretch, Gap and Empty are childless containers, and Check rejects any children added to them
// later.
Node Stretch() {
    return MakeContainer(NodeKind::Stretch, {});
}
Node Gap(int dialogUnits) {
    Node n = MakeContainer(NodeKind::Gap, {});
    n.gap = dialogUnits;
    return n;
}
Node Empty() {
    return MakeContainer(NodeKind::Empty, {});
}

}  // namespace tpl

// A width or height of 0 passes, but a font size must be positive. All checks throw before
// insertion, so a faulty template leaves any earlier registration of its id in place.
void RegisterTemplate(DialogTemplate t) {
    if (t.width < 0 || t.height < 0 || t.fontPoints <= 0)
        throw std::invalid_argument("dialog template " + std::to_string(t.id) + ": bad size or font");
    std::set<int> ids;
    Check(t, t.root, ids);
    // The id is read before t is moved into the shared pointer, because the move leaves t
    // unspecified.
    int id = t.id;
    Registry().insert_or_assign(id, std::make_shared<const DialogTemplate>(std::move(t)));
}

std::shared_ptr<const DialogTemplate> FindTemplate(int id) {
    auto it = Registry().find(id);
    if (it != Registry().end()) return it->second;
    // On a miss, waiting resources are registered and the lookup is retried when that call reports
    // true. Otherwise the result is null.
    return RegisterWaitingResources() ? FindTemplate(id) : nullptr;
}

// Waiting resources are registered first, so the list includes them. Because the registry is a
// std::map, the ids come out in ascending order.
std::vector<int> TemplateIds() {
    RegisterWaitingResources();
    std::vector<int> ids;
    for (const auto& entry : Registry()) ids.push_back(entry.first);
    return ids;
}

BaseUnits DialogBaseUnits() {
    return g_baseUnits;
}
void SetDialogBaseUnits(BaseUnits units) {
    // Values that are zero or negative are ignored, keeping the previous units.
    if (units.cx > 0 && units.cy > 0) g_baseUnits = units;
}

// Rounded as the classic dialog-unit conversion rounds (MulDiv).
int DialogUnitsToPixelsX(int du, BaseUnits units) {
    // Adding 2 before dividing by 4 rounds halves up. With cx 6, 3 dialog units give (18 + 2) / 4
    // = 5 pixels, where 18 / 4 = 4.5.
    return (du * units.cx + 2) / 4;
}
int DialogUnitsToPixelsY(int du, BaseUnits units) {
    // With cy 13, 3 dialog units give (39 + 4) / 8 = 5 pixels, where 39 / 8 ≈ 4.9.
    return (du * units.cy + 4) / 8;
}

}  // namespace ui
