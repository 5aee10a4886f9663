// CDraftOrderDlg, the selection order of one round of the amateur draft: for each selection slot the
// team that owns that selection now, or that it has been used.
#pragma once

#include <array>
#include <string>

#include "league/LeagueContext.h"
#include "league/MainClass.h"
#include "shared/ListDialog.h"

class CDraftOrderDlg : public tables::ListDialog, public LeagueMembers {
public:
    enum { IDD = 232 };
    static constexpr int kListId = 1655;
    static constexpr int kRowImage = 4;

    CDraftOrderDlg();

    // Filled by the caller (the league: TakeLeague; only the game info is read); nothing is read back.
    std::array<std::string, kMaxTeams> m_teamLabels;  // city, a blank and nickname
    int m_round = 1;                                  // 1..7

    // The text of selection slot `slot` (0-based) of the round.
    std::string RowText(int slot) const;

protected:
    bool OnInitDialog() override;
};
