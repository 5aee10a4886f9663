// CAwardsDlg, the season awards: the five awards and the all-league first and second teams of the
// newest season, one row per winner.
#pragma once

#include <functional>

#include "league/LeagueContext.h"
#include "shared/ListDialog.h"
#include "shared/TableTexts.h"

class CAwardsDlg : public tables::ListDialog, public LeagueMembers {
public:
    enum { IDD = 189 };
    static constexpr int kListId = 1628;
    // The award codes in the order the list shows them: the five awards, then the two teams.
    static constexpr int AwardDisplayOrder[35] = {30, 31, 32, 33, 34, 0,  1,  2,  3,  4,  5,  6,
                                                  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18,
                                                  19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29};

    CAwardsDlg();

    // Filled by the launcher: the league (TakeLeague: game info, players, honours and the name
    // libraries) and the teams' texts.
    tables::TeamTexts m_abbreviations;
    tables::TeamTexts m_teamFullNames;
    // Opens the player card of a winner (his player index); the launcher sets it. Nothing the card
    // reports is read back.
    std::function<void(int)> m_openPlayerCard;

    // A double click on the list: the selected winner's card.
    void OnOpenPlayer();

    // The award's text in the "Award" column and its icon.
    static std::string AwardText(int code);
    static int AwardIcon(int code);

protected:
    bool OnInitDialog() override;
};
