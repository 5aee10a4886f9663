// CFristPicksDlg, the past first selections in the amateur draft: each draft's first pick, newest
// first.
#pragma once

#include <filesystem>
#include "league/LeagueContext.h"
#include "shared/ListDialog.h"
#include "shared/TableTexts.h"

class CFristPicksDlg : public tables::ListDialog, public LeagueMembers {
public:
    enum { IDD = 233 };
    static constexpr int kListId = 1656;
    static constexpr int kPickImage = 6;

    CFristPicksDlg();

    // Filled by the launcher: the league (TakeLeague: season history, game info and the name
    // libraries), and:
    tables::TeamTexts m_teamLabels;  // city labels without marks

protected:
    bool OnInitDialog() override;
};

// Position codes 1-15 as the lists abbreviate them ("QB" ... "S"); an empty text for any other code.
const char* PositionLabel(int position);
