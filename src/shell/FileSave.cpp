// CFileSaveDlg: deletes saved games, entry and files, until the GM leaves with Exit.
#include "shell/FileSave.h"

#include <string>

#include "league/SaveFormat.h"
#include "platform/Files.h"
#include "platform/Host.h"
#include "shell/Catalogue.h"

CFileSaveDlg::CFileSaveDlg() : ui::Dialog(IDD), m_btnDelete(Item<ui::Button>(kDeleteId)) {
    OnNotify(kListId, ui::Notify::Click, [this](ui::NotifyArgs&) { OnListClick(); });
    OnCommand(kDeleteId, [this] { OnDeleteGame(); });
}

bool CFileSaveDlg::OnInitDialog() {
    m_currentDeleted = 0;
    ui::Dialog::OnInitDialog();  // binds the list
    BuildSavedGameList(m_list, m_imageList, m_leagueLogic);
    m_btnDelete.Enable(false);
    if (!FillSavedGameList(m_list.List(), m_cataloguePath, m_entryCount)) EndDialog(ui::IdCancel);
    return true;
}

void CFileSaveDlg::DoDataExchange(ui::DataExchange& dx) {
    DDX_Control(dx, kListId, m_list);
}

void CFileSaveDlg::OnListClick() {
    m_btnDelete.Enable(false);
    if (m_list->GetSelectedRow() >= 0) m_btnDelete.Enable(true);
}

void CFileSaveDlg::OnDeleteGame() {
    const int row = m_list->GetSelectedRow();
    if (row < 0) return;
    const std::string name = SavedGameName(m_list.List(), row);
    if (ui::MessageBox(kDeleteQuestionText, kDeleteQuestionCaption, ui::MbYesNo | ui::MbIconWarning) !=
        ui::IdYes)
        return;

    // The entry goes first: the files are deleted only once the catalogue no longer lists them.
    // The row's entry only while it still holds the name shown; else the list is refilled.
    switch (RemoveCatalogueEntry(m_leagueLogic, m_cataloguePath, row, name)) {
        case CatalogueWrite::Ok:
            break;
        case CatalogueWrite::Corrupted:
            ui::MessageBox(kCatalogueCorruptedText, kCatalogueCorruptedCaption, ui::MbOk | ui::MbIconError);
            EndDialog(ui::IdCancel);
            return;
        case CatalogueWrite::Failed:  // the full-disk message has been shown; nothing is deleted
            EndDialog(ui::IdCancel);
            return;
        case CatalogueWrite::NoSuchEntry:  // the file changed under the list: show what it holds now;
                                           // nothing is deleted
            if (!FillSavedGameList(m_list.List(), m_cataloguePath, m_entryCount)) EndDialog(ui::IdCancel);
            return;
        case CatalogueWrite::CannotOpen:
        case CatalogueWrite::Full:
            ui::MessageBox(kDeleteErrorText, kDeleteErrorCaption, ui::MbOk | ui::MbIconWarning);
            EndDialog(ui::IdCancel);
            return;
    }

    const bool current = m_hasCurrentEntry == 1 && SaveNameOf(m_currentSavePath) == name;
    if (current) {
        m_currentDeleted = 1;
        // The open game goes on: its game-log and box-score index files stay, so that its next save
        // still lists the logs and box scores it has written.
        const std::filesystem::path base = m_universeFolder / name;
        for (SaveFile which : kDeleteOrder)
            if (which != SaveFile::GameLogIndex && which != SaveFile::BoxScoreIndex)
                sys::DeleteFile(SaveFilePath(base, which));
    } else {
        DeleteSaveFiles(m_universeFolder, name);
    }

    m_btnDelete.Enable(false);
    if (!FillSavedGameList(m_list.List(), m_cataloguePath, m_entryCount)) EndDialog(ui::IdCancel);
}
