// The owner-drawn list of text rows, and the row painting that the three owner-drawn lists share.
#include "shell/lviewex.h"

#include <memory>
#include <stdexcept>

#include "platform/Dialog.h"
#include "shell/RowIcons.h"

namespace {

constexpr std::string_view kEllipsis = "...";
constexpr std::string_view kMarkedRow = "**";
constexpr int kLabelMargin = 4;  // what column 0's text keeps free
constexpr int kLabelInset = 2;   // column 0's text from the label's edges
constexpr int kCellMargin = 12;  // what a further column's text keeps free
constexpr int kCellInset = 6;    // a further column's text from the cell's edges
constexpr int kIconBlendPercent = 50;

// The buffer of shortened texts: its capacity is kept, so shortening allocates only while the
// longest text seen so far grows.
std::string& ShortenedText() {
    static std::string buffer = [] {
        std::string b;
        b.reserve(COwnerDrawList::kCellTextMax + kEllipsis.size() + 1);
        return b;
    }();
    return buffer;
}

unsigned AlignmentOf(ui::ColumnFormat format) {
    switch (format) {
        case ui::ColumnFormat::Right:
            return ui::TextRight;
        case ui::ColumnFormat::Center:
            return ui::TextCenter;
        default:
            return ui::TextLeft;
    }
}

}  // namespace

COwnerDrawList::COwnerDrawList()
    : m_textColor(ui::GetSysColor(ui::SysColor::WindowText)),
      m_textBkColor(ui::GetSysColor(ui::SysColor::Window)),
      m_bkColor(ui::GetSysColor(ui::SysColor::Window)) {}

// The list view may outlive this object (it belongs to the dialog, this object to a member or a
// scope): the drawing hook holds only a weak handle and paints nothing once the object is gone.
COwnerDrawList::~COwnerDrawList() = default;

void COwnerDrawList::SubclassDlgItem(int id, const ui::Dialog& parent) {
    Attach(parent.Item<ui::ListView>(id));
}

void COwnerDrawList::Attach(ui::ListView& list) {
    // A dialog whose window is created again has its list views reset: bind them again.
    bool same = list_ == &list && list.IsOwnerDraw();
    list_ = &list;
    if (!same && m_fullRowSelect) InstallDrawing();
}

void COwnerDrawList::InstallDrawing() {
    list_->SetDrawItem(
        [alive = std::weak_ptr<COwnerDrawList*>(self_)](const ui::DrawItemInfo& info, ui::Canvas& canvas) {
            if (auto self = alive.lock()) (*self)->DrawItem(info, canvas);
        });
}

ui::ListView& COwnerDrawList::List() const {
    if (!list_) throw std::logic_error("an owner-drawn list is used before it is bound to its list view");
    return *list_;
}

bool COwnerDrawList::EnableFullRowSelect(bool enable) {
    m_fullRowSelect = enable ? 1 : 0;
    if (!list_) return false;
    bool drawn = list_->IsOwnerDraw();
    if (enable == drawn) return false;
    if (enable)
        InstallDrawing();
    else
        list_->SetDrawItem({});
    return true;
}

std::string_view COwnerDrawList::FitTextToWidth(ui::Canvas& canvas, std::string_view text, int width,
                                                int margin) {
    if (text.empty() || canvas.TextWidth(text) + margin <= width) return text;
    int ellipsis = canvas.TextWidth(kEllipsis);
    std::size_t keep = 1;
    for (std::size_t k = text.size() - 1; k >= 1; --k) {
        if (canvas.TextWidth(text.substr(0, k)) + margin + ellipsis <= width) {
            keep = k;
            break;
        }
    }
    std::string& out = ShortenedText();
    out.assign(text.substr(0, keep));
    out.append(kEllipsis);
    return out;
}

std::string_view COwnerDrawList::CellText(const ui::ListView& list, int row, int column) {
    return list.GetItemTextView(row, column).substr(0, kCellTextMax);
}

void COwnerDrawList::DrawItem(const ui::DrawItemInfo& info, ui::Canvas& canvas) {
    const ui::ListView& list = info.list ? *info.list : List();
    const int row = info.row;
    std::string_view label = CellText(list, row, 0);
    const unsigned state = info.state;
    const bool focus = info.listHasFocus;

    // The draw info carries the list's present client width: what a resize would have told us.
    if (info.clientWidth > 0) OnSize(info.clientWidth);
    const ui::ImageList* stateImages = list.GetImageList(ui::ImageListKind::State);
    m_stateImageWidth = stateImages ? stateImages->ImageWidth() : 0;

    bool selected = ((focus || list.HasStyle(ui::StyleShowSelAlways)) && (state & ui::StateSelected)) ||
                    (state & ui::StateDropHilited);
    selected = selected && MayShowSelection();

    // The background, from the icon's left edge, reaching the client area's right edge.
    ui::Rect fill = info.bounds;
    fill.left = info.iconRect.left;
    if (m_clientWidthSelect && fill.right < m_clientWidth) fill.right = m_clientWidth;
    const ui::Color highlight = ui::GetSysColor(ui::SysColor::Highlight);
    if (selected)
        canvas.FillRect(fill, highlight);
    else
        canvas.FillRect(fill, row % 2 == 0 ? kEvenRowColor : kOddRowColor);

    unsigned stateImage = (state & ui::StateImageMask) >> 12;
    if (stateImage != 0 && stateImages)
        canvas.DrawImage(*stateImages, static_cast<int>(stateImage) - 1, {info.bounds.left, info.bounds.top});

    const ui::ImageList* smallImages = list.GetImageList(ui::ImageListKind::Small);
    if (smallImages && info.bounds.left < info.bounds.right - 1) {
        int blend = 0;
        ui::Color blendColor = m_bkColor;
        if (state & ui::StateCut) {
            blend = kIconBlendPercent;
        } else if (selected) {
            blend = kIconBlendPercent;
            blendColor = highlight;
        }
        canvas.DrawImage(*smallImages, list.GetItemImage(row), {info.iconRect.left, info.iconRect.top}, blend,
                         blendColor, {kIconSize, kIconSize});
    }

    ui::Color textColor = NormalTextColor();
    if (label.substr(0, kMarkedRow.size()) == kMarkedRow) {
        textColor = MarkedTextColor();
        label.remove_prefix(kMarkedRow.size());
    }
    if (selected) textColor = kSelectedTextColor;

    ui::Rect labelRect = info.labelRect;
    labelRect.right -= m_stateImageWidth;
    std::string_view shown = FitTextToWidth(canvas, label, labelRect.Width(), kLabelMargin);
    canvas.DrawText(
        shown, {labelRect.left + kLabelInset, labelRect.top, labelRect.right - kLabelInset, labelRect.bottom},
        kRowTextFormat | ui::TextLeft, textColor);

    const Row drawn{list, row, textColor};
    ui::Rect cell = labelRect;
    for (int column = 1; column < list.GetColumnCount(); ++column) {
        cell.left = cell.right;
        cell.right = cell.left + list.GetColumnWidth(column);
        DrawCell(drawn, column, cell, canvas);
    }

    if ((state & ui::StateFocused) && focus) canvas.DrawFocusRect(fill);
}

void COwnerDrawList::DrawTextCell(const Row& row, int column, const ui::Rect& cell, ui::Canvas& canvas,
                                  bool hideText) {
    std::string_view text = CellText(row.list, row.index, column);
    if (text.empty()) return;
    std::string_view shown = FitTextToWidth(canvas, text, cell.Width(), kCellMargin);
    // A shortened text starts at the left whatever the column's format.
    unsigned align = shown.data() == text.data() ? AlignmentOf(row.list.Column(column).format) : ui::TextLeft;
    if (hideText) return;
    canvas.DrawText(shown, {cell.left + kCellInset, cell.top, cell.right - kCellInset, cell.bottom},
                    kRowTextFormat | align, row.textColor);
}

void CListViewEx::DrawCell(const Row& row, int column, const ui::Rect& cell, ui::Canvas& canvas) {
    DrawTextCell(row, column, cell, canvas, m_hideSubItemText != 0);
}

void DDX_Control(ui::DataExchange& dx, int id, COwnerDrawList& list) {
    list.SubclassDlgItem(id, dx.GetDialog());
}

int AddRowIcons(ui::ImageList& images) {
    if (!ui::FindImage(ui::ImageKind::Bitmap, res::kRowIconBitmap) ||
        !ui::FindImage(ui::ImageKind::Bitmap, res::kRowIconMask))
        res::RegisterRowIcons();
    return images.AddFromResources(res::kRowIconBitmap, res::kRowIconMask);
}
