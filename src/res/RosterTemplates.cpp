// Dialog template of the team rosters and free-agent list.
#include "platform/Template.h"
#include "res/DialogTemplates.h"
#include "team/Roster.h"

namespace res {

void RegisterRosterTemplates() {
    using namespace ui::tpl;
    using D = CRosterDlg;
    // The top row holds the sorted team list and a two-radio set begun by Group(). Below a 400 by
    // 170 owner-drawn list, three read-only edits sit each under its own label in a column. In the
    // button row, Stretch pushes the default Exit button to the right end.
    ui::RegisterTemplate(
        Template(D::IDD, "Team Rosters and Free Agents")
            .Size(420, 260)
            .Body(Column({
                Row({DropList(D::kTeamBoxId).Sorted().Width(150),
                     Radio(D::kTeamRostersId, "View &Team Rosters").Group(),
                     Radio(D::kFreeAgentsId, "View &Free Agents"), Stretch()}),
                ListView(D::kListId).OwnerDraw().ShowSelAlways().Size(400, 170),
                Row({Column({Label("Salary Cap"), Edit(D::kCapId).ReadOnly().Center().Width(75)}),
                     Column({Label("Room Under Cap"), Edit(D::kRoomId).ReadOnly().Center().Width(75)}),
                     Column({Label("# Active Players"), Edit(D::kActiveId).ReadOnly().Center().Width(50)}),
                     Stretch()}),
                Row({Button(D::kPlayerInfoId, "&Player Information"),
                     Button(D::kScoutingReportId, "&Scouting Report"),
                     Button(D::kRecommendId, "&Recommend Players"),
                     Button(D::kColumnModeId, "View by College"), Button(D::kPrintId, "Print"), Stretch(),
                     DefButton(ui::IdOk, "Exit")}),
            })));
}

}  // namespace res
