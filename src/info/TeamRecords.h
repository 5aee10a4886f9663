// CTeamRecordsDlg, "Franchise Records - <team>": for 14 categories the player or players of the
// human's franchise with the highest total in games for it during the GM's tenure.
#pragma once

#include <string>

#include "league/LeagueContext.h"
#include "league/LeagueLogic.h"
#include "league/MainClass.h"
#include "platform/Dialog.h"
#include "platform/Graphics.h"
#include "platform/NameLibrary.h"
#include "shell/lviewex.h"

class CTeamRecordsDlg : public ui::Dialog, public LeagueMembers {
public:
    enum { IDD = 181 };
    static constexpr int kListId = 1540;
    static constexpr int kInfoTextId = 1541;

    CTeamRecordsDlg();

    // Filled by the launcher: the league (TakeLeague: the franchise totals and the first- and
    // last-name libraries), and:
    std::string m_teamName;  // city, a blank, nickname

    // The texts of the category being built.
    std::string m_holderText;
    std::string m_valueText;

    CListViewEx m_list;

    // Finds the holder or holders of the highest total of FranchisePlayerTotals int `category` and
    // sets m_holderText and m_valueText. The name libraries must be loaded.
    void FindRecordHolder(int category);

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;

private:
    sys::NameLibrary m_firstNames;
    sys::NameLibrary m_lastNames;
    ui::ImageList m_imageList{12, 12};
    CLeagueLogic m_logic;
};
