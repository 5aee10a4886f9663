// CRosterDlg, "Team Rosters and Free Agents": the roster of any team of the league or the list of
// free agents, with the cap figures, and from a row the player card and the scouting report.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "league/LeagueContext.h"
#include "league/LeagueLogic.h"
#include "league/MainClass.h"
#include "platform/Dialog.h"
#include "platform/Graphics.h"
#include "shell/lviewex.h"

struct PlayerCardSource;

class CRosterDlg : public ui::Dialog, public LeagueMembers {
public:
    enum { IDD = 139 };
    static constexpr int kTeamBoxId = 1039, kTeamRostersId = 1044, kFreeAgentsId = 1045, kListId = 1040,
                         kPlayerInfoId = 1046, kScoutingReportId = 1041, kRecommendId = 1042,
                         kColumnModeId = 1804, kPrintId = 1796, kCapId = 1611, kRoomId = 1612,
                         kActiveId = 1614;
    static constexpr int kFreeAgentList = 98;  // m_showTeam and the column mode: the free agents / money
    static constexpr int kNameLimit = 20;

    CRosterDlg();

    // ---- filled by the opener ----
    int m_showTeam = 0;  // team index listed; 98 the free agents
    int m_boxTeam = 0;   // team chosen in the team box
    int m_teamCount = 0;
    std::array<std::string, kMaxTeams> m_teamFullNames;  // city, a blank, nickname
    // The team-names table the player card names teams from (city, nickname by team index).
    const std::string* m_cities = nullptr;
    const std::string* m_nicknames = nullptr;
    // and the league (LeagueMembers): players, game info and the name libraries, with the honours
    // and the scouts it hands on to the dialogs opened from the list.
    int m_listKind = 0;    // radio: 0 team rosters, 1 free agents
    int m_sortColumn = 1;  // the list column the rows are sorted by (read back)

    // ---- read back ----
    int m_changed = 0;  // a dialog opened from the list agreed a contract during free agency

    // ---- the dialog's own state ----
    int m_columnMode = 0;  // what column 6 shows: 98 money, a team index the college
    int m_capTotalHuman = 0, m_activeHuman = 0;
    int m_capTotal = 0, m_activeCount = 0;  // the figures shown
    std::array<int, 9> m_demand{};
    std::array<std::string, 16> m_positionCodes;
    CLeagueLogic m_logic;
    CListViewEx m_list;

    void FillRosterList();
    // The sort comparison of two player indexes by a list column (<0, 0, >0).
    int CompareRosterRows(int a, int b, int column) const;

    // Box 1612's text for a room under the cap in $10,000: "$0", "$50,000", "($2,500,000)".
    static std::string RoomText(int room);
    // Box 1611's text for a cap in $100,000: 515 reads "$51.5 million".
    static std::string CapText(int cap);
    // The asking salary per season of a demand (bonus, seven salaries): bonus / seasons + first salary.
    static int AskingSalary(const std::array<int, 9>& demand);

    void OnPlayerInformation();
    void OnScoutingReport();
    // Opens the scouting recommendations on the free agents or the other rosters, as the list
    // shows; a refresh they report refills the list and reselects the row that was selected.
    void OnRecommendPlayers();
    void OnPrint();
    // Prints the list as it is shown (title, headings, one line per row, the key) on the printer
    // the GM chooses; nothing when he cancels.
    void PrintRoster();
    // The lines PrintRoster prints, in order.
    std::vector<std::string> PrintedLines() const;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;

private:
    void OnClickList();
    void OnViewTeamRosters();
    void OnViewFreeAgents();
    void OnSelChangeTeamBox();
    void OnColumnMode();
    void SortRows();
    // Refills the list and selects the row at `row` (one up when the list got shorter).
    void RefillAndReselect(int row);
    std::string TeamName(int team) const;
    // What the dialogs opened from the list receive of the league.
    PlayerCardSource CardSource() const;

    // Sort tables, filled by FillRosterList for the comparison: by player index.
    std::vector<std::string> m_sortNames;
    std::vector<std::string> m_sortColleges;
    std::vector<int> m_sortKeys;
    ui::ImageList m_imageList{12, 12};
};

// Fills what every opener gives the roster dialog: the league and the team names from `source`, the
// list shown (`showTeam`, 98 the free agents) with its radio, the human team in the team box, and the
// sort column the opener keeps between openings.
void FillRosterDialog(CRosterDlg& dialog, const PlayerCardSource& source, int showTeam, int sortColumn);
