// CCareerRecsDlg: the record-book dialog on the career book.
#include "info/CareerRecs.h"

CCareerRecsDlg::CCareerRecsDlg() : CRecordBookDlg(IDD, kListId, Book::Career) {}
