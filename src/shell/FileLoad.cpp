// CFileLoadDlg: lists the saved games of the catalogue and hands back the one chosen.
#include "shell/FileLoad.h"

#include <vector>

#include "platform/Host.h"
#include "shell/Catalogue.h"

namespace {
// Column 0 gets 95 of 100 shares of the list's client width, worked out by ColumnWidth.
constexpr int kDescriptionShare = 95;
constexpr int kShareTotal = 100;
constexpr int kNameColumn = 1;
// A save name read back from the list is cut to 9 characters.
constexpr std::size_t kMaxNameChars = 9;  // what the chosen name's buffer takes
}  // namespace

// ---------------------------------------------------------------------------------------------------
// The saved-game list.

void BuildSavedGameList(CListViewEx& list, ui::ImageList& images, const CLeagueLogic& logic) {
    // The row icons are added only while the image list is empty, so building the list again does
    // not add them twice.
    if (images.Count() == 0) AddRowIcons(images);
    list->SetImageList(&images, ui::ImageListKind::Small);
    while (list->GetColumnCount() > 0) list->DeleteColumn(0);
    list->InsertColumn(0, "1", ui::ColumnFormat::Left,
                       logic.ColumnWidth(kDescriptionShare, kShareTotal, list->GetClientRect(), 1));
    list->InsertColumn(kNameColumn, "2");
    // Column 1 keeps the save name for lookup, and this flag stops it from being drawn.
    list.m_hideSubItemText = 1;
}

// entryCount is zeroed before reading, so it stays 0 on every failure. A missing catalogue and an
// empty one give the same warning; a corrupted one gives an error.
bool FillSavedGameList(ui::ListView& list, const std::filesystem::path& catalogue, int& entryCount) {
    list.DeleteAllItems();
    entryCount = 0;
    std::vector<SavedGameEntry> entries;
    switch (ReadCatalogue(catalogue, entries)) {
        case sys::ReadStatus::Missing:
            ui::MessageBox(kNoSavedGamesText, kNoSavedGamesCaption, ui::MbOk | ui::MbIconWarning);
            return false;
        case sys::ReadStatus::Corrupted:
            ui::MessageBox(kCatalogueCorruptedText, kCatalogueCorruptedCaption, ui::MbOk | ui::MbIconError);
            return false;
        case sys::ReadStatus::Ok:
            break;
    }
    if (entries.empty()) {
        ui::MessageBox(kNoSavedGamesText, kNoSavedGamesCaption, ui::MbOk | ui::MbIconWarning);
        return false;
    }
    entryCount = static_cast<int>(entries.size());
    list.SetItemCount(entryCount);
    for (int i = 0; i < entryCount; ++i) {
        const SavedGameEntry& e = entries[static_cast<std::size_t>(i)];
        // Text goes to the row that InsertItem returns rather than to i, in case the list places
        // the row elsewhere.
        const int row = list.InsertItem(i, "", kSavedGameImage);
        list.SetItemText(row, 0, e.description);
        list.SetItemText(row, kNameColumn, e.name);
    }
    return true;
}

std::string SavedGameName(const ui::ListView& list, int row) {
    // The name comes from hidden column 1 of the chosen row, so sorting or reordering the rows
    // cannot mismatch description and save.
    return list.GetItemText(row, kNameColumn).substr(0, kMaxNameChars);
}

// ---------------------------------------------------------------------------------------------------
// Load Saved Game.

CFileLoadDlg::CFileLoadDlg() : ui::Dialog(IDD), m_btnLoad(Item<ui::Button>(ui::IdOk)) {
    OnNotify(kListId, ui::Notify::Click, [this](ui::NotifyArgs&) { OnListClick(); });
    OnNotify(kListId, ui::Notify::DoubleClick, [this](ui::NotifyArgs&) { OnLoadGame(); });
    OnCommand(ui::IdOk, [this] { OnLoadGame(); });
}

bool CFileLoadDlg::OnInitDialog() {
    // m_chosen is reset before the list is filled, so a failed fill ends the dialog with it still
    // 0.
    m_chosen = 0;
    // The base call runs DoDataExchange, which binds m_list to control 1002 before
    // BuildSavedGameList touches it.
    ui::Dialog::OnInitDialog();  // binds the list
    BuildSavedGameList(m_list, m_imageList, m_leagueLogic);
    // "Load Game" stays disabled until a click selects a row.
    m_btnLoad.Enable(false);
    // When the fill fails, the dialog ends with Cancel; the true returned here still lets
    // initialisation finish.
    if (!FillSavedGameList(m_list.List(), m_cataloguePath, m_entryCount)) EndDialog(ui::IdCancel);
    return true;
}

void CFileLoadDlg::DoDataExchange(ui::DataExchange& dx) {
    DDX_Control(dx, kListId, m_list);
}

void CFileLoadDlg::OnListClick() {
    // A click that leaves no row selected disables the button again.
    m_btnLoad.Enable(m_list->GetSelectedRow() >= 0);
}

void CFileLoadDlg::OnLoadGame() {
    if (HasEnded()) return;  // the double click's second notification after the choice
    const int row = m_list->GetSelectedRow();
    // With no row selected, the dialog still ends with OK, but m_chosen stays 0 and m_saveName is
    // unchanged. Callers must test m_chosen, not the dialog's result.
    if (row >= 0) {
        m_saveName = SavedGameName(m_list.List(), row);
        m_chosen = 1;
    }
    EndDialog(ui::IdOk);
}
