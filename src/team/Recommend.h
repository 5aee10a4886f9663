// CRecommendDlg, "Scouting recommendations": the human GM's scouts name the best players of a
// position and experience range, on the other teams' rosters or among the free agents, as they see
// them; from the list the GM opens a player's card or scouting report.
#pragma once

#include <array>
#include <string>

#include "league/LeagueContext.h"
#include "league/LeagueLogic.h"
#include "league/MainClass.h"
#include "platform/Dialog.h"
#include "platform/Graphics.h"
#include "shell/lviewex.h"

struct PlayerCardSource;

class CRecommendDlg : public ui::Dialog, public LeagueMembers {
public:
    enum { IDD = 187 };
    static constexpr int kListId = 1615, kPositionId = 1616, kExperienceId = 1617, kExistingRostersId = 1618,
                         kFreeAgentsId = 1619, kMaximumId = 1620, kSearchId = 1621, kPlayerInfoId = 1046,
                         kScoutingReportId = 1041;
    static constexpr int kPlaces = 20;     // the most players a search names
    static constexpr int kNameLimit = 20;  // a row's name is cut to fit this many letters
    // m_searchMode: where the scouts look.
    static constexpr int kSearchRosters = 1, kSearchFreeAgents = 2;

    CRecommendDlg();

    // ---- filled by the opener (FillRecommendDialog fills them all) ----
    std::array<std::string, kMaxTeams> m_teamFullNames;  // city, a blank, nickname
    // and the league (LeagueMembers): players, game info and the name libraries, with the honours
    // it only hands on to the player card.
    int m_sourceRadio = 0;  // radio: 0 existing rosters, 1 free agents
    int m_searchMode = kSearchRosters;

    // ---- read back by the opener ----
    int m_changed = 0;  // a card opened from the list agreed a contract during free agency
    int m_refresh = 0;  // a card opened from the list changed its player

    // ---- the dialog's own state ----
    std::array<std::string, 16> m_positionCodes;     // by position code; 0 is empty
    std::array<int, kPlaces> m_results{};            // player indexes, best first; -1 for an empty place
    std::array<std::string, kPlaces> m_resultNames;  // the name shown in each result's row
    CLeagueLogic m_logic;
    CListViewEx m_list;

    // Runs the search the combo boxes and the search mode describe and lists its results.
    void OnSearch();
    void OnPlayerInformation();
    void OnScoutingReport();

    // Whether player i is one the scouts may name in the search mode, for a position (0 any) and
    // an experience range (bounds included).
    bool IsCandidate(int i, int position, int lowest, int highest) const;
    // The text naming a team code: the team's full name for the league's teams, "Available for
    // Draft" for the draft pool and "Free Agent" for everything else.
    std::string TeamText(int teamCode) const;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;

private:
    void OnClickList();
    // The player of the selected row, or -1.
    int SelectedPlayer() const;
    ui::ImageList m_imageList{12, 12};
};

// Fills what every opener gives the recommendations: the league's records, libraries and team
// names from `source`, and where the scouts look (`searchMode`: 1 the other teams' rosters, 2 the
// free agents) with its radio button.
void FillRecommendDialog(CRecommendDlg& dialog, const PlayerCardSource& source, int searchMode);

// What the recommendations hand back to their opener.
struct RecommendOutcome {
    int changed = 0;  // a contract was agreed during free agency
    int refresh = 0;  // a listed player changed: the opener rebuilds its list
};
// Opens the recommendations filled from `source` searching in `searchMode` and gives back their flags.
RecommendOutcome RunRecommendations(const PlayerCardSource& source, int searchMode);
