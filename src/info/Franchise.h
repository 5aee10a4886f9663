// CFranchiseDlg, the franchise values: every franchise scored on its stadium, roster, fan support and
// local economy, and valued from those scores and the salary cap; sortable by any column.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "league/LeagueContext.h"
#include "league/LeagueLogic.h"
#include "league/MainClass.h"
#include "platform/Dialog.h"
#include "shell/LVValue.h"

class CFranchiseDlg : public ui::Dialog, public LeagueMembers {
public:
    enum { IDD = 247 };
    static constexpr int kListId = 1781;
    static constexpr int kRowImage = 6;  // a blue disc

    CFranchiseDlg();

    // Filled by the launcher: marked city labels, roster scores, the league and its stadiums
    // (TakeLeague: game info and stadiums).
    std::array<std::string, kMaxTeams> m_teamLabels;
    std::array<int, kMaxTeams> m_teamScores{};

    // One team's figures in column order 1-5: stadium, roster, support, economy, value ($10,000).
    struct Figures {
        std::array<std::int64_t, 5> v{};
    };
    // Every team's figures, by team index.
    static std::array<Figures, kMaxTeams> ComputeFigures(const CGameInfo& info, const StadiumRecord* stadiums,
                                                         const std::array<int, kMaxTeams>& rosterScores);
    // The value factor of a score sum.
    static std::int64_t ValueFactor(std::int64_t scoreSum);

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;

private:
    void SortBy(int column);

    CLVValue m_list;
    ui::ImageList m_images{12, 12};
    CLeagueLogic m_logic;
    // What the sort comparison reads: the labels and the figures by team index.
    std::array<std::string, kMaxTeams> m_sortLabels;
    std::array<Figures, kMaxTeams> m_sortFigures{};
};
