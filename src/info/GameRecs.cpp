// CGameRecsDlg: the record-book dialog on the single-game book.
#include "info/GameRecs.h"

CGameRecsDlg::CGameRecsDlg() : CRecordBookDlg(IDD, kListId, Book::Game) {
    m_pAbbreviations = &m_abbreviations;
}
