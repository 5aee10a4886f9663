// The selections of the amateur draft: computer choices, picks traded for veterans, rookie contracts
// and the rookie cap units.
#include "season/AmateurDraft.h"

void CAmateurDraftDlg::MakeComputerPick() { m_pickInProgress = 0; }
void CAmateurDraftDlg::RecordSelection(int, int) {}
int CAmateurDraftDlg::TradePickForVeteran(int, int) { return -1; }
void CAmateurDraftDlg::SignRookieContract(int, int, int) {}
int CAmateurDraftDlg::RookieCapUnits(int) const { return 0; }

int RookieUnits(int round, int number) {
    switch (round) {
    case 0:
        if (number <= 3) return 15;
        if (number <= 5) return 13;
        if (number <= 9) return 12;
        if (number <= 14) return 10;
        if (number <= 19) return 9;
        if (number <= 26) return 8;
        return 7;
    case 1: return number <= 15 ? 7 : 6;
    case 2: return 3;
    case 3:
    case 4: return 2;
    default: return 1;
    }
}
