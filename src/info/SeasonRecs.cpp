// CSeasonRecsDlg: the record-book dialog on the single-season book.
#include "info/SeasonRecs.h"

CSeasonRecsDlg::CSeasonRecsDlg() : CRecordBookDlg(IDD, kListId, Book::Season) {}
