// CPlayerPosDlg, the position change: the positions a player may move to, the share of his quality
// he keeps; and the change itself as the player card applies it.
#pragma once

#include "league/LeagueLogic.h"
#include "league/MainClass.h"
#include "platform/Dialog.h"

class CPlayerPosDlg : public ui::Dialog {
public:
    enum { IDD = 149 };
    static constexpr int kPositionListId = 1162;

    CPlayerPosDlg();

    int m_position = 0;       // in: the current position code
    int m_weight = 0;         // in: pounds
    int m_newPosition = 0;    // out
    int m_retainPercent = 0;  // out: the share of the overall rating kept, 0..100
    int m_accepted = 0;       // out: 1 when the GM confirmed the change

protected:
    bool OnInitDialog() override;
    void OnOK() override;
};

// The typical weight of a position (0 for the quarterback, whom nobody becomes).
int TypicalWeight(int position);
// The share kept by a move in percent, before the weight penalty; 0 when the move is not offered.
int MoveKeeps(int from, int to);

// Rewrites the player for his new position: his position, new ratings for the new position's
// attributes drawn around his overall rating R (R x r / 100 .. R x (r + 25) / 100, held in 380..600)
// and his overall rating scaled to R x (r + 10) / 100.
void ApplyPositionChange(PlayerRecord& player, int newPosition, int retainPercent, CLeagueLogic& logic);
