// CGameLogDlg: the list of the open game's saved game logs.
#include "info/GameLog.h"

const CSavedGameListDlg::Kind CGameLogDlg::kKind = {
    IDD,
    kListId,
    kReverseId,
    11,
    "GLogMaDataFile01",
    "Unable to load game log manager data file. Saved game is missing.",
    "Unable to load game log manager data file. Saved game is corrupted.",
    ".glg",
    1,
};

int CGameLogDlg::s_descending = 0;

int CGameLogDlg::CompareEntries(std::intptr_t a, std::intptr_t b) {
    return CompareByPlace(a, b, s_descending);
}
