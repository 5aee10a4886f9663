// The owner-drawn list of text rows, and the row painting that the three owner-drawn lists share.
//
// A dialog keeps the list object as a member and binds it to a list view of its template in its
// data exchange; from then on the list view's rows are painted by the list object:
//
//     class CRosterDlg : public ui::Dialog {
//         CListViewEx m_list;
//         ui::ImageList m_imageList{12, 12};
//         void DoDataExchange(ui::DataExchange& dx) override { DDX_Control(dx, 1040, m_list); }
//         bool OnInitDialog() override {
//             ui::Dialog::OnInitDialog();                  // binds the list
//             AddRowIcons(m_imageList);                      // the 85 row icons
//             m_list->SetImageList(&m_imageList, ui::ImageListKind::Small);
//             m_list->InsertColumn(0, "Name", ui::ColumnFormat::Left, 130);
//             m_list->InsertItem(0, "**Pat Doe", 1);         // "**": the human team's row
//             ...
//
// The list view itself (columns, rows, item data, selection, sorting, notifications) is reached
// through `->` or List(); the list object adds only the painting and its flags.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/Controls.h"
#include "platform/Graphics.h"

namespace ui {
class Dialog;
class DataExchange;
class ImageList;
}  // namespace ui

// What the three owner-drawn lists share: the binding to a list view, the row background, the
// icons, the label of column 0 and the focus frame. The columns right of the label are painted by
// each class in its own way.
class COwnerDrawList {
public:
    // Longest cell text painted; longer texts are cut.
    static constexpr std::size_t kCellTextMax = 259;
    // Rows 0, 2, 4, ... and rows 1, 3, 5, ...
    static constexpr ui::Color kEvenRowColor = ui::Rgb(255, 255, 223);
    static constexpr ui::Color kOddRowColor = ui::Rgb(255, 255, 191);
    // Text of a selected row.
    static constexpr ui::Color kSelectedTextColor = ui::Rgb(255, 255, 255);
    // Every text of a row: one line, vertically centred, not clipped, '&' drawn as itself.
    static constexpr unsigned kRowTextFormat =
        ui::TextSingleLine | ui::TextVCenter | ui::TextNoClip | ui::TextNoPrefix;
    // Icons are drawn this size whatever the image list's images are.
    static constexpr int kIconSize = 12;

    COwnerDrawList();
    virtual ~COwnerDrawList();
    COwnerDrawList(const COwnerDrawList&) = delete;
    COwnerDrawList& operator=(const COwnerDrawList&) = delete;

    // Binds to the list view with this id of the dialog and paints its rows. Binding again (every
    // data exchange does) keeps the binding.
    void SubclassDlgItem(int id, const ui::Dialog& parent);
    void Attach(ui::ListView& list);
    bool IsAttached() const { return list_ != nullptr; }
    // The bound list view; std::logic_error before the list is bound.
    ui::ListView& List() const;
    ui::ListView* operator->() const { return &List(); }

    // Full-row selection is the owner drawing: on, the rows are painted by this object; off, the
    // list view paints them itself. Returns whether the drawing really changed.
    bool EnableFullRowSelect(bool enable);
    bool IsFullRowSelect() const { return m_fullRowSelect != 0; }

    // The list's client width changed (the painting also learns it from every row it paints).
    void OnSize(int clientWidth) { m_clientWidth = clientWidth; }
    int ClientWidth() const { return m_clientWidth; }
    // The colours set on the list are recorded; the rows are painted in fixed colours, and only the
    // background colour is used: a cut row's icon is blended with it.
    void SetTextColor(ui::Color color) { m_textColor = color; }
    void SetTextBkColor(ui::Color color) { m_textBkColor = color; }
    void SetBkColor(ui::Color color) { m_bkColor = color; }
    ui::Color GetTextColor() const { return m_textColor; }
    ui::Color GetTextBkColor() const { return m_textBkColor; }
    ui::Color GetBkColor() const { return m_bkColor; }

    // Paints one row.
    void DrawItem(const ui::DrawItemInfo& info, ui::Canvas& canvas);

    // The text itself when it fits the width with the margin, else its longest beginning (at least
    // one character) followed by "..." that does. A shortened text lives in a buffer shared by all
    // lists and is valid until the next call.
    static std::string_view FitTextToWidth(ui::Canvas& canvas, std::string_view text, int width, int margin);

protected:
    // The painting of one row, handed to the class-specific steps.
    struct Row {
        const ui::ListView& list;
        int index;
        ui::Color textColor;
    };
    virtual ui::Color NormalTextColor() const = 0;
    virtual ui::Color MarkedTextColor() const = 0;
    // Whether a selected row may be painted as selected at all.
    virtual bool MayShowSelection() const = 0;
    // Paints column n (1 and up) of the row into its cell.
    virtual void DrawCell(const Row& row, int column, const ui::Rect& cell, ui::Canvas& canvas) = 0;
    // A cell's text (cut to kCellTextMax).
    static std::string_view CellText(const ui::ListView& list, int row, int column);
    // The text column step: shortened to the cell, aligned by the column's format when it fits,
    // drawn inset 6 pixels at both sides; an empty text draws nothing.
    static void DrawTextCell(const Row& row, int column, const ui::Rect& cell, ui::Canvas& canvas,
                             bool hideText);

    int m_fullRowSelect = 1;
    int m_clientWidthSelect = 1;

private:
    void InstallDrawing();

    int m_clientWidth = 0;
    int m_stateImageWidth = 0;
    ui::Color m_textColor;
    ui::Color m_textBkColor;
    ui::Color m_bkColor;
    ui::ListView* list_ = nullptr;
    std::shared_ptr<COwnerDrawList*> self_ = std::make_shared<COwnerDrawList*>(this);
};

// Rows of text, one text per column. Rows of the human team ("**" before column 0's text) are
// painted red without the asterisks.
//
// The flags go by these names here; the same three flags are also known as m_plainOwnRows
// (m_starRowsBlack), m_hideSubItems (m_hideSubItemText) and m_hideSelection (m_noSelectionHighlight).
class CListViewEx : public COwnerDrawList {
public:
    static constexpr ui::Color kNormalTextColor = ui::Rgb(0, 0, 0);
    static constexpr ui::Color kMarkedTextColor = ui::Rgb(255, 0, 0);

    // Nonzero: rows marked "**" keep the normal black text (the asterisks are still not drawn).
    int m_starRowsBlack = 0;
    // Nonzero: only column 0's text is drawn; the other columns keep texts for the dialog's own use.
    int m_hideSubItemText = 0;
    // Exactly 1: selected rows are painted like the others (read-only lists).
    int m_noSelectionHighlight = 0;

protected:
    ui::Color NormalTextColor() const override { return kNormalTextColor; }
    ui::Color MarkedTextColor() const override {
        return m_starRowsBlack != 0 ? kNormalTextColor : kMarkedTextColor;
    }
    bool MayShowSelection() const override { return m_noSelectionHighlight != 1; }
    void DrawCell(const Row& row, int column, const ui::Rect& cell, ui::Canvas& canvas) override;
};

// Binds an owner-drawn list to the dialog's list view `id` (the data exchange of a dialog).
void DDX_Control(ui::DataExchange& dx, int id, COwnerDrawList& list);

// Adds the 85 row icons (12 x 12, masked) to an image list; returns the index of the first.
int AddRowIcons(ui::ImageList& images);
