// Dialog templates of the player books: individual statistics, the record books, franchise records
// and the injury and transaction reports.
#include "info/CareerRecs.h"
#include "info/GameRecs.h"
#include "info/InjuryList.h"
#include "info/SeasonRecs.h"
#include "info/Stats.h"
#include "info/TeamRecords.h"
#include "info/Transactions.h"
#include "platform/Template.h"
#include "res/DialogTemplates.h"

namespace res {
namespace {

using namespace ui::tpl;

// The view box holds three sets started by Group(): career or season; the five categories, since
// Defense and Kicking have no Group() and join Passing's set; and sort order. Outside the box, all
// players or one team goes with the sorted team list.
void RegisterIndividualStatistics() {
    using D = CStatsDlg;
    ui::RegisterTemplate(
        Template(D::IDD, "Individual Statistics")
            .Size(480, 269)
            .Body(Column({
                Row({GroupBox(
                         "Choose Statistical View",
                         {Row({Column({Radio(D::kCareerId, "&Career Statistics").Group(),
                                       Radio(D::kSeasonId, "&Season Statistics")}),
                               Column({Radio(D::kPassingId, "&Passing").Group(),
                                       Radio(D::kRushingId, "&Rushing/Receiving"),
                                       Radio(D::kReturnsId, "Returns/&Fumbles")}),
                               Column({Radio(D::kDefenseId, "&Defense"), Radio(D::kKickingId, "&Kicking")}),
                               Column({Radio(D::kHighToLowId, "Sort &highest value to lowest").Group(),
                                       Radio(D::kLowToHighId, "Sort &lowest value to highest")})})}),
                     Column({Radio(D::kAllPlayersId, "View &all players").Group(),
                             Radio(D::kOneTeamId, "&View players from one team"),
                             DropList(D::kTeamComboId).Sorted().Width(150)})}),
                ListView(D::kListId).OwnerDraw().ShowSelAlways().Size(470, 190),
                Buttons({DefButton(ui::IdOk, "Exit")}),
            })));
}

// A read-only list over the Exit button, with what goes between them.
ui::DialogTemplate ListOverExit(ui::DialogTemplate t, ui::Node list, std::vector<ui::Node> below = {}) {
    // Every list here gets OwnerDraw and ShowSelAlways, so a caller passes only its id, size and
    // header choice.
    std::vector<ui::Node> column{list.OwnerDraw().ShowSelAlways()};
    // The extra nodes go between the list and Exit, in the order given.
    for (ui::Node& node : below) column.push_back(std::move(node));
    column.push_back(Buttons({DefButton(ui::IdOk, "Exit")}));
    return t.Body(Column(std::move(column)));
}

}  // namespace

void RegisterPlayerBookTemplates() {
    RegisterIndividualStatistics();
    // The list is 290 x 150 in a 302 x 191 dialog, and the multiline info text fills the gap below
    // it.
    ui::RegisterTemplate(ListOverExit(Template(CTeamRecordsDlg::IDD, "Franchise Records").Size(302, 191),
                                      ListView(CTeamRecordsDlg::kListId).NoSortHeader().Size(290, 150),
                                      {Text(CTeamRecordsDlg::kInfoTextId).Multiline()}));
    // The note under the career list is the text CCareerRecsDlg::kNote.
    ui::RegisterTemplate(ListOverExit(Template(CCareerRecsDlg::IDD, "Career Records").Size(302, 187),
                                      ListView(CCareerRecsDlg::kListId).NoSortHeader().Size(290, 145),
                                      {Label(CCareerRecsDlg::kNote)}));
    // The last four pass no extra nodes, so their lists sit straight above Exit.
    ui::RegisterTemplate(ListOverExit(Template(CSeasonRecsDlg::IDD, "Single-Season Records").Size(302, 178),
                                      ListView(CSeasonRecsDlg::kListId).NoSortHeader().Size(290, 150)));
    ui::RegisterTemplate(ListOverExit(Template(CGameRecsDlg::IDD, "Single-Game Records").Size(352, 130),
                                      ListView(CGameRecsDlg::kListId).NoSortHeader().Size(340, 100)));
    ui::RegisterTemplate(ListOverExit(Template(CInjuryListDlg::IDD, "Injury Report").Size(363, 178),
                                      ListView(CInjuryListDlg::kListId).NoSortHeader().Size(350, 150)));
    // The transaction report is the only list here without NoSortHeader.
    ui::RegisterTemplate(ListOverExit(Template(CTransactionsDlg::IDD, "Transaction Report").Size(363, 178),
                                      ListView(CTransactionsDlg::kListId).Size(350, 150)));
}

}  // namespace res
