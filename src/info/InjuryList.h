// CInjuryListDlg, "Injury Report": every injured player of the league's teams in team order, with
// his injury and when he may return; a double-click opens his card.
#pragma once

#include <string>

#include "league/LeagueContext.h"
#include "league/LeagueLogic.h"
#include "league/MainClass.h"
#include "platform/Dialog.h"
#include "platform/Graphics.h"
#include "shared/BookTexts.h"
#include "shell/lviewex.h"

class CInjuryListDlg : public ui::Dialog, public LeagueMembers {
public:
    enum { IDD = 185 };
    static constexpr int kListId = 1545;

    CInjuryListDlg();

    // Filled by the launcher: the league (TakeLeague: game info, players, honours and the name
    // libraries), and:
    books::TeamTexts m_abbreviations;
    books::TeamTexts m_teamFullNames;  // city, a blank, nickname
    // The player card a double-click opens (not opened while empty).
    books::PlayerCardRunner m_runPlayerCard;

    CListViewEx m_list;

    // When a player with `weeksLeft` weeks of injury may return, seen in week `week` of season `year`.
    static std::string ReturnEstimate(int weeksLeft, int week, int year);

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;

private:
    void OnDblclkList();

    ui::ImageList m_imageList{12, 12};
    CLeagueLogic m_logic;
};
