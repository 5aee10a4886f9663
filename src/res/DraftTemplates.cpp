// Dialog template of the amateur draft room.
#include "platform/Template.h"
#include "res/DialogTemplates.h"
#include "season/AmateurDraft.h"

namespace res {

using namespace ui::tpl;

// Lays the draft room out as one column: a read-only announcement line, then the player list with
// its position filter beside the picks log and speed slider, then two rows of command buttons.
// Exit is the default button and carries ui::IdOk.
void RegisterDraftTemplates() {
    using D = CAmateurDraftDlg;
    // Every id comes from CAmateurDraftDlg, the template's key included. The 330-wide list and the
    // 145-wide right column take 475 of the 490 width, which leaves 15 units for the gaps between
    // and around them.
    ui::RegisterTemplate(
        Template(D::IDD, "Amateur Draft")
            .Size(490, 290)
            .Body(Column({
                Edit(D::kAnnouncementId).ReadOnly().Center().Height(14),
                Row({Column({ListView(D::kListId).OwnerDraw().ShowSelAlways().Size(330, 170),
                             Row({Label("Show Position"), DropList(D::kFilterId).Width(50), Stretch()})}),
                     Column({Label("Previous Picks"),
                             Edit(D::kPicksLogId).Multiline().ReadOnly().VScroll().Size(145, 150),
                             Label(">>>    Draft Speed    >>>"),
                             Slider(D::kSpeedId).TicksTop().Size(145, 15)})}),
                Row({Button(D::kBeginId, "Begin &Draft"), Button(D::kPauseId, "&Pause Draft"),
                     Button(D::kSelectPlayerId, "&Select Player"), Button(D::kOfferTradeId, "&Offer Trade"),
                     Button(D::kTeamRosterId, "&Team Roster")}),
                Row({Button(D::kScoutingReportId, "Scouting &Report"),
                     Button(D::kDraftOrderId, "&View Draft Order"),
                     Button(D::kScoutFinishId, "Have Scout &Finish Draft"), Stretch(),
                     DefButton(ui::IdOk, "Exit")}),
            })));
}

}  // namespace res
