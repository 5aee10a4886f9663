// CScheduleDlg, the Team Schedules dialog: one team's exhibition weeks, regular season or playoff
// rounds with opponents, results and crowds; a combo box picks the team, radio buttons the part.
#pragma once

#include <string>

#include "league/LeagueContext.h"
#include "platform/Dialog.h"
#include "shared/TableTexts.h"

class CScheduleDlg : public ui::Dialog, public LeagueMembers {
public:
    enum { IDD = 147 };
    static constexpr int kTeamComboId = 1120;
    static constexpr int kFirstLabelId = 1121;     // + row 0..16
    static constexpr int kFirstOpponentId = 1142;  // + row
    static constexpr int kFirstResultId = 1159;    // + row
    static constexpr int kFirstCrowdId = 1178;     // + row
    static constexpr int kRegularBoxId = 1138;
    static constexpr int kExhibitionBoxId = 1176;
    static constexpr int kPlayoffBoxId = 1177;
    static constexpr int kExhibitionId = 1139;  // the season radio group: 1139-1141
    static constexpr int kRegularSeasonId = 1140;
    static constexpr int kPlayoffsId = 1141;
    static constexpr int kRows = 17;
    enum Part { kExhibition = 0, kRegularSeason = 1, kPlayoffs = 2 };

    CScheduleDlg();

    // Filled by the caller.
    int m_seasonRadio = -1;  // the radio button checked at opening (0..2)
    int m_part = 0;          // the part shown: Part
    int m_team = 0;          // the team shown
    int m_teamCount = 0;
    tables::TeamTexts m_teamFullNames;  // city, a blank, nickname
    // and the league (TakeLeague): the schedule.

    void OnSelchangeTeam();
    void OnExhibitionGames();
    void OnRegularSeason();
    void OnPlayoffs();
    // Writes the rows of the shown team and part and shows the part's group box.
    void FillSchedule();

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;
};

// Runs Team Schedules on a team and a part of the season, as the tables' double clicks do, with the
// league the caller was handed.
void ShowTeamSchedule(int team, int part, int teamCount, const tables::TeamTexts& fullNames,
                      const LeagueMembers& league);
