// Dialog templates: the layout vocabulary (rows, columns, grids, group boxes, button boxes) as plain
// data, and the registry that maps a template id to its template.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Graphics.h"

namespace ui {

// The id of controls nobody addresses (labels, frames).
inline constexpr int kNoId = -1;

enum class ControlKind {
    PushButton,
    CheckBox,
    RadioButton,
    GroupBox,
    Static,
    Picture,
    Edit,
    ComboBox,
    ListBox,
    ListView,
    Spin,
    Slider,
    Progress,
};
const char* KindName(ControlKind kind);

// Style bits of a control; each kind reads the ones that concern it.
enum Style : unsigned {
    StyleDisabled = 1u << 0,        // starts disabled
    StyleHidden = 1u << 1,          // starts hidden
    StyleGroup = 1u << 2,           // a radio button that starts a new group
    StyleDefault = 1u << 3,         // the default push button (Enter presses it)
    StyleAuto = 1u << 4,            // check box or radio button that checks itself when clicked
    StyleMultiline = 1u << 5,       // edit with several lines; button or label text on several lines
    StyleReadOnly = 1u << 6,        // edit the user cannot type into
    StyleNumber = 1u << 7,          // edit that accepts digits only
    StyleVScroll = 1u << 8,         // vertical scroll bar
    StyleAutoHScroll = 1u << 9,     // edit that scrolls sideways instead of wrapping
    StyleCenter = 1u << 10,         // text centred
    StyleRight = 1u << 11,          // text right-aligned
    StyleSorted = 1u << 12,         // combo box or list box that keeps its items sorted
    StyleDropList = 1u << 13,       // combo box without an edit field
    StyleNoSelection = 1u << 14,    // list box whose items cannot be selected
    StyleNoHeader = 1u << 15,       // list view without column headings
    StyleNoSortHeader = 1u << 16,   // list view whose headings do not respond to clicks
    StyleShowSelAlways = 1u << 17,  // list view that shows its selection without the focus
    StyleOwnerDraw = 1u << 18,      // list view whose rows the program paints
    StyleTicksTop = 1u << 19,       // slider with its tick marks above
    StyleSunken = 1u << 20,         // label with a sunken frame
    StyleBlackRect = 1u << 21,      // label that is a black rectangle; cell grid on a black ground
    StyleStretch = 1u << 22,        // picture stretched over the control
    StyleTight = 1u << 23,          // row or column whose children touch, without spacing
};

enum class NodeKind { Control, Row, Column, Grid, Cells, Group, ButtonBox, Stretch, Gap, Empty };

// One element of a template: a control, or a container that lays out its children.
struct Node {
    NodeKind kind = NodeKind::Control;
    ControlKind control = ControlKind::Static;
    int id = kNoId;
    std::string caption;
    unsigned style = 0;
    int width = 0;  // preferred size in dialog units (0: the control's natural size)
    int height = 0;
    int columns = 0;    // grid, cell grid: cells per row
    int span = 1;       // grid, cell grid: columns this cell spans
    int rows = 0;       // cell grid: rows of cells
    int cell = 0;       // cell grid: the side of a square cell, in dialog units across
    int atColumn = -1;  // in a cell grid: the first cell this node covers
    int atRow = -1;
    int rowSpan = 1;        // in a cell grid: rows this node spans
    int gap = 0;            // gap: dialog units of empty space
    bool vertical = false;  // button box: buttons stacked
    ImageRef image;         // picture: what it shows at first
    std::vector<Node> children;

    bool IsControl() const { return kind == NodeKind::Control; }
    // Whether this node becomes a logical control of the dialog (a control, or a group box with an id).
    bool IsAddressable() const {
        return id != kNoId && (kind == NodeKind::Control || kind == NodeKind::Group);
    }

    // Modifiers, chainable: Edit(1029).ReadOnly().Center().Size(60, 12).
    Node& With(unsigned s) {
        style |= s;
        return *this;
    }
    Node& Without(unsigned s) {
        style &= ~s;
        return *this;
    }
    Node& Disabled() { return With(StyleDisabled); }
    Node& Hidden() { return With(StyleHidden); }
    Node& Group() { return With(StyleGroup); }
    Node& Manual() { return Without(StyleAuto); }
    Node& Multiline() { return With(StyleMultiline); }
    Node& ReadOnly() { return With(StyleReadOnly); }
    Node& Number() { return With(StyleNumber); }
    Node& VScroll() { return With(StyleVScroll); }
    Node& AutoHScroll() { return With(StyleAutoHScroll); }
    Node& Center() { return With(StyleCenter); }
    Node& Right() { return With(StyleRight); }
    Node& Sorted() { return With(StyleSorted); }
    Node& NoSelection() { return With(StyleNoSelection); }
    Node& NoHeader() { return With(StyleNoHeader); }
    Node& NoSortHeader() { return With(StyleNoSortHeader); }
    Node& ShowSelAlways() { return With(StyleShowSelAlways); }
    Node& OwnerDraw() { return With(StyleOwnerDraw); }
    Node& TicksTop() { return With(StyleTicksTop); }
    Node& Sunken() { return With(StyleSunken); }
    Node& StretchImage() { return With(StyleStretch); }
    Node& Tight() { return With(StyleTight); }
    Node& Size(int w, int h) {
        width = w;
        height = h;
        return *this;
    }
    Node& Width(int w) {
        width = w;
        return *this;
    }
    Node& Height(int h) {
        height = h;
        return *this;
    }
    Node& Span(int n) {
        span = n;
        return *this;
    }
    // The place of a node in a cell grid: its top-left cell, and how many columns and rows it covers.
    Node& At(int column, int row) {
        atColumn = column;
        atRow = row;
        return *this;
    }
    Node& Cover(int columnCount, int rowCount) {
        span = columnCount;
        rowSpan = rowCount;
        return *this;
    }
    Node& Id(int n) {
        id = n;
        return *this;
    }
};

// Window styles of a whole dialog.
enum DialogStyle : unsigned {
    DialogNoCaption = 1u << 0,   // a popup without title bar (the splash)
    DialogToolWindow = 1u << 1,  // a small tool window (the task list)
    DialogNoSysMenu = 1u << 2,   // no close box
    DialogVisible = 1u << 3,     // a modeless window that shows itself when created
};

struct DialogTemplate {
    int id = 0;
    std::string caption;
    int width = 0;  // client size in dialog units, which the window has at least (0: as the layout needs)
    int height = 0;
    std::string fontFace = "Arial";
    int fontPoints = 8;
    unsigned style = 0;
    Node root;

    DialogTemplate& Size(int w, int h) {
        width = w;
        height = h;
        return *this;
    }
    DialogTemplate& Font(std::string face, int points) {
        fontFace = std::move(face);
        fontPoints = points;
        return *this;
    }
    DialogTemplate& With(unsigned s) {
        style |= s;
        return *this;
    }
    DialogTemplate& Body(Node node) {
        root = std::move(node);
        return *this;
    }
};

// The vocabulary, for template files: `using namespace ui::tpl;`.
namespace tpl {
DialogTemplate Template(int id, std::string caption);

Node Button(int id, std::string caption);
Node DefButton(int id, std::string caption);
Node Check(int id, std::string caption);  // an automatic check box
Node Radio(int id, std::string caption);  // an automatic radio button
Node Edit(int id);
Node Label(std::string caption);  // a static text nobody addresses
Node Text(int id, std::string caption = {});
Node BlackRect();
Node Picture(int id, ImageRef image = {});
Node Combo(int id);     // with an edit field
Node DropList(int id);  // without one
Node ListBox(int id);
Node ListView(int id);  // report view, single selection
Node Spin(int id);
Node Slider(int id);
Node Progress(int id);

Node Row(std::vector<Node> children);
Node Column(std::vector<Node> children);
Node Grid(int columns, std::vector<Node> children);  // cells fill the rows left to right
// A board of fixed square cells, `cell` dialog units across and as many pixels down as across; each
// child names its place with At() and Cover(), and no two children share a cell. The cells keep
// their size when the dialog grows; With(StyleBlackRect) sets them in the middle of a black ground,
// with light texts, that takes the room the dialog has to spare.
Node Cells(int cell, int columns, int rows, std::vector<Node> children);
Node GroupBox(std::string caption, std::vector<Node> children);  // the children in a column
Node Buttons(std::vector<Node> children);                        // a row of buttons pushed to the right
Node ButtonColumn(std::vector<Node> children);                   // buttons stacked, pushed to the top
Node Stretch();
Node Gap(int dialogUnits);
Node Empty();  // an empty grid cell
}  // namespace tpl

// The registry. Registering a template checks it (unique control ids, sound containers) and
// replaces any template of the same id. Throws std::invalid_argument for a faulty template.
void RegisterTemplate(DialogTemplate t);
// The template of that id, or null. A dialog keeps the template it was built from even when the id
// is registered again.
std::shared_ptr<const DialogTemplate> FindTemplate(int id);
std::vector<int> TemplateIds();

// Visits every control node and group box, in template order (a group box before its children).
template <class F>
void ForEachControlNode(const Node& node, F&& visit) {
    if (node.kind == NodeKind::Control || node.kind == NodeKind::Group) visit(node);
    for (const Node& child : node.children) ForEachControlNode(child, visit);
}

// Dialog base units: the average character width and the character height of the dialog font, in
// pixels. A dialog unit is a quarter of the first across and an eighth of the second down. The
// windowed program sets them from its font; without a display they keep the classic 6 x 13.
struct BaseUnits {
    int cx = 6;
    int cy = 13;
};
BaseUnits DialogBaseUnits();
void SetDialogBaseUnits(BaseUnits units);
int DialogUnitsToPixelsX(int du, BaseUnits units = DialogBaseUnits());
int DialogUnitsToPixelsY(int du, BaseUnits units = DialogBaseUnits());

}  // namespace ui
