// CGameBoxDlg: the list of the open game's saved box scores.
#include "info/GameBox.h"

const CSavedGameListDlg::Kind CGameBoxDlg::kKind = {
    IDD,
    kListId,
    kReverseId,
    14,
    "GBoxMaDataFile01",
    "Unable to load box score manager data file. Saved game is missing.",
    "Unable to load box score manager data file. Saved game is corrupted.",
    ".gbx",
    0,
};

int CGameBoxDlg::s_descending = 0;

int CGameBoxDlg::CompareEntries(std::intptr_t a, std::intptr_t b) {
    return CompareByPlace(a, b, s_descending);
}
