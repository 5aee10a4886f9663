// CGameBoxDlg, the saved box scores of the open game: the entries of its box-score index, newest
// first; a double-click shows one box score.
#pragma once

#include "info/SavedGameList.h"

class CGameBoxDlg : public CSavedGameListDlg {
public:
    enum { IDD = 178 };
    static constexpr int kListId = 1529;
    static constexpr int kReverseId = 1802;
    static const Kind kKind;

    CGameBoxDlg() : CSavedGameListDlg(kKind) {}

    // The sort direction shared with the comparison: 1 shows the last entry of the file first.
    static int s_descending;
    // Orders two rows by their entry's place in the index file, in the direction of s_descending.
    static int CompareEntries(std::intptr_t a, std::intptr_t b);

protected:
    int& Descending() override { return s_descending; }
    int Compare(std::intptr_t a, std::intptr_t b) const override { return CompareEntries(a, b); }
};
