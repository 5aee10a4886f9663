// Dialog template of the scouting recommendations.
#include "platform/Template.h"
#include "res/DialogTemplates.h"
#include "team/Recommend.h"

namespace res {

void RegisterRecommendTemplates() {
    using namespace ui::tpl;
    using D = CRecommendDlg;
    // One group box holds three rows: the position and experience drop lists; the
    // existing-rosters/free-agents radio pair, made one set by Group() on the first; and the
    // maximum-count list with Search pushed to the right end by Stretch. Below are the 340 by 130
    // owner-drawn list and three buttons, with Exit the default.
    ui::RegisterTemplate(
        Template(D::IDD, "Scouting recommendations")
            .Size(350, 250)
            .Body(Column({
                GroupBox("Select search parameters for your scouting staff",
                         {Row({Label("Position"), DropList(D::kPositionId).Width(45), Gap(8),
                               Label("Experience"), DropList(D::kExperienceId).Width(65), Stretch()}),
                          Row({Radio(D::kExistingRostersId, "Select from &existing rosters").Group(),
                               Radio(D::kFreeAgentsId, "Select from &free agents"), Stretch()}),
                          Row({Label("Maximum number to recommend"), DropList(D::kMaximumId).Width(65),
                               Stretch(), Button(D::kSearchId, "&Search")})}),
                ListView(D::kListId).OwnerDraw().ShowSelAlways().Size(340, 130),
                Buttons({Button(D::kPlayerInfoId, "&Player Information"),
                         Button(D::kScoutingReportId, "Scouting &Report"), DefButton(ui::IdOk, "Exit")}),
            })));
}

}  // namespace res
