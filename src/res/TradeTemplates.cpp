// Dialog template of the trade dialog: the human team's side and the opposing team's side, each with
// its tradable players and picks, its buttons and its trade list, and the offer beneath.
#include <utility>

#include "platform/Template.h"
#include "res/DialogTemplates.h"
#include "team/Trade.h"

namespace res {

// The trade dialog sets the two teams side by side, each in its own group box, with the recommend,
// offer and exit buttons beneath.
void RegisterTradeTemplates() {
    using namespace ui::tpl;
    using D = CTradeDlg;
    // The side lambda builds one team's column: the top control, its biggest need, its tradable
    // players, three buttons and its trade list. The callers pass every id and caption.
    auto side = [](ui::Node top, int needId, int rosterId, int infoId, int scoutId, int addId, int tradeId,
                   const char* info, const char* scout, const char* add) {
        // The trade list is short and has no header, because it only collects the entries added
        // with the Add button above it.
        return Column({
            std::move(top),
            Text(needId, "Biggest Need:"),
            ListView(rosterId).OwnerDraw().ShowSelAlways().Size(190, 150),
            Row({Button(infoId, info), Button(scoutId, scout), Button(addId, add)}),
            ListView(tradeId).OwnerDraw().ShowSelAlways().NoHeader().Size(190, 34),
        });
    };
    // The human's side gets a read-only team name and the offer list. The opponent's side gets a
    // sorted drop list of teams and the request list. The captions' access keys differ, so no key
    // is claimed twice.
    ui::RegisterTemplate(
        Template(D::IDD, "Trade Players and Draft Picks")
            .Size(420, 300)
            .Body(Column({
                Row({GroupBox("Your Team",
                              {side(Edit(D::kTeamNameId).ReadOnly(), D::kOwnNeedId, D::kOwnRosterId,
                                    D::kOwnInfoId, D::kOwnScoutId, D::kOwnAddId, D::kOfferListId,
                                    "&Player Information", "&Scouting Report", "&Add to Trade")}),
                     GroupBox(
                         "Opposing Team",
                         {side(DropList(D::kOpponentBoxId).Sorted(), D::kOpponentNeedId, D::kOpponentRosterId,
                               D::kOpponentInfoId, D::kOpponentScoutId, D::kOpponentAddId, D::kRequestListId,
                               "Player &Information", "S&couting Report", "Add to &Trade")})}),
                Buttons({Button(D::kRecommendId, "&Recommend Players"),
                         Button(D::kOfferTradeId, "&Offer Trade"), DefButton(ui::IdOk, "Exit")}),
            })));
}

}  // namespace res
