// CPlayerScoutDlg, the scouting report: the attributes that matter for a player's position as the
// human team's scouts judge them, and a young player's future improvement, as rating bars.
#pragma once

#include <string>
#include <vector>

#include "league/LeagueContext.h"
#include "league/LeagueLogic.h"
#include "league/MainClass.h"
#include "platform/Dialog.h"
#include "platform/Graphics.h"
#include "shell/LVScout.h"

class CPlayerScoutDlg : public ui::Dialog, public LeagueMembers {
public:
    enum { IDD = 153 };
    static constexpr int kTeamTextId = 1218;
    static constexpr int kListId = 1219;
    static constexpr int kBannerId = 1519;
    static constexpr int kBannerBitmap = 240;
    static constexpr int kFutureIcon = 13;
    static constexpr int kYoungBelow = 4;  // experience below which the report estimates improvement

    CPlayerScoutDlg();

    // ---- filled by every opener ----
    // the league (LeagueMembers): the players.
    int m_playerIndex = 0;
    std::string m_playerName;    // as the opener shows it
    std::string m_positionCode;  // two letters
    std::string m_teamText;      // his team's name, or "Free Agent"

    // The scouts' figure of one attribute (2..100) or of the potential, int 130 (1..99).
    int ScoutedValue(int attribute);

    CLVScout m_list;
    ui::ImageList m_images{12, 12};
    CLeagueLogic m_logic;

    // One row of the report: label, PlayerRecord int, row icon.
    struct Row {
        const char* label;
        int attribute;
        int icon;
    };
    // The rows of a position (none outside 1..15).
    static const std::vector<Row>& RowsOf(int position);

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;
};
