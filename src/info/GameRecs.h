// CGameRecsDlg, "Single-Game Records": the best figures of one regular-season game, with the
// holder's team and the opponent; the human team's records are drawn in red.
#pragma once

#include "info/RecordBook.h"

class CGameRecsDlg : public CRecordBookDlg {
public:
    enum { IDD = 184 };
    static constexpr int kListId = 1544;

    CGameRecsDlg();

    // Filled by the launcher: the abbreviation of every team of the league.
    books::TeamTexts m_abbreviations;
};
