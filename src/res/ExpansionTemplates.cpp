// Dialog templates of the expansion draft: the protection list and the draft's clock.
#include "platform/Template.h"
#include "res/DialogTemplates.h"
#include "season/ExpansionDraft.h"
#include "season/ProtectDraft.h"

namespace res {
namespace {

using namespace ui::tpl;

// Instruction text stands above a 200 x 180 list, with the five command buttons stacked beside it;
// Exit is the default.
void RegisterProtectionList() {
    using D = CProtectDraftDlg;
    ui::RegisterTemplate(
        Template(D::IDD, "Set Protection List for Expansion Draft")
            .Body(Column({
                Label(
                    "You must expose 10 players for selection in the expansion draft. To expose a player, highlight his name in the list and select the Expose Player button.")
                    .Width(200),
                Row({ListView(D::kListId).OwnerDraw().ShowSelAlways().Size(200, 180),
                     ButtonColumn({Button(D::kPlayerInfoId, "&Player Information"),
                                   Button(D::kScoutingReportId, "&Scouting Report"),
                                   Button(D::kRecommendId, "&Recommend Players"),
                                   Button(D::kExposeId, "&Expose Player"), DefButton(ui::IdOk, "Exit")})}),
            })));
}

// An announcement line and a picks log share the 260 width so that they line up. Below them a row
// holds the speed slider, Begin Draft and Exit.
void RegisterExpansionDraft() {
    using D = CExpansionDraftDlg;
    ui::RegisterTemplate(
        Template(D::IDD, "Expansion Draft")
            .Body(Column({
                Edit(D::kAnnouncementId).Center().ReadOnly().Width(260),
                Label("Previous Picks"),
                Edit(D::kLogId).Multiline().ReadOnly().VScroll().Size(260, 150),
                Row({Column({Label(">>>    Draft Speed    >>>").Center(),
                             Slider(D::kSpeedId).TicksTop().Size(120, 15)}),
                     Stretch(), Button(D::kBeginId, "&Begin Draft"), DefButton(ui::IdOk, "Exit")}),
            })));
}

}  // namespace

// Registers the protection list first, then the draft itself.
void RegisterExpansionTemplates() {
    RegisterProtectionList();
    RegisterExpansionDraft();
}

}  // namespace res
