// Dialog templates of the game-file commands: Load, Save As, Delete, Game Options and Franchise Names.
#include <array>
#include <vector>

#include "platform/Host.h"
#include "platform/Template.h"
#include "res/DialogTemplates.h"
#include "shell/FileLoad.h"
#include "shell/FileSave.h"
#include "shell/FileSave2.h"
#include "shell/GameOption.h"
#include "shell/NicksWith.h"

namespace res {
namespace {

using namespace ui::tpl;

// The list is 236 wide inside the 250 dialog. It has no header and is owner-drawn, and it keeps
// its selection visible without focus.
void RegisterLoadSavedGame() {
    ui::RegisterTemplate(
        Template(CFileLoadDlg::IDD, "Load Saved Game")
            .Size(250, 170)
            .Body(Column({
                Label("Highlight a saved game and click the Load button"),
                ListView(CFileLoadDlg::kListId).NoHeader().OwnerDraw().ShowSelAlways().Size(236, 120),
                Buttons({DefButton(ui::IdOk, "Load Game"), Button(ui::IdCancel, "Cancel")}),
            })));
}

// The template belongs to CFileSaveDlg, but its caption reads "Delete Saved Games". The default
// button is Exit, which carries ui::IdCancel, rather than Delete.
void RegisterDeleteSavedGames() {
    ui::RegisterTemplate(
        Template(CFileSaveDlg::IDD, "Delete Saved Games")
            .Size(250, 170)
            .Body(Column({
                Label("Highlight an existing game and hit the delete button"),
                ListView(CFileSaveDlg::kListId).NoHeader().OwnerDraw().ShowSelAlways().Size(236, 120),
                Buttons({Button(CFileSaveDlg::kDeleteId, "&Delete Game"), DefButton(ui::IdCancel, "Exit")}),
            })));
}

// The description edit scrolls horizontally, so it takes text longer than its 180 units.
void RegisterSaveFileAs() {
    ui::RegisterTemplate(Template(CFileSave2Dlg::IDD, "Save File As")
                             .Size(230, 60)
                             .Body(Column({
                                 Row({Text(CFileSave2Dlg::kDescriptionLabelId, "Description"),
                                      Edit(CFileSave2Dlg::kDescriptionId).AutoHScroll().Width(180)}),
                                 Buttons({DefButton(ui::IdOk, "OK"), Button(ui::IdCancel, "Cancel")}),
                             })));
}

// Each radio set takes consecutive ids from its first id, e.g. kGameLogsFirstId + 0, 1 and 2 for
// none, own team and all. Group() on a set's first button starts a new set, so the log and
// box-score choices stay independent.
void RegisterGameOptions() {
    using D = CGameOptionDlg;
    ui::RegisterTemplate(
        Template(D::IDD, "Game Options")
            .Size(260, 200)
            .Body(Column({
                Row({GroupBox("Game Logs",
                              {Radio(D::kGameLogsFirstId, "Do &not save game logs").Group(),
                               Radio(D::kGameLogsFirstId + 1, "Save game logs for &your team only"),
                               Radio(D::kGameLogsFirstId + 2, "Save all &game logs")}),
                     GroupBox("Box Scores",
                              {Radio(D::kBoxScoresFirstId, "&Do not save box scores").Group(),
                               Radio(D::kBoxScoresFirstId + 1, "Save box scores for your &team only"),
                               Radio(D::kBoxScoresFirstId + 2, "Save all &box scores")})}),
                Row({GroupBox("Autosave",
                              {Check(D::kAutoSaveId, "Automatically &save game after each season")}),
                     GroupBox("Betting", {Check(D::kBettingId, "&Allow betting on games")})}),
                GroupBox(
                    "Depth Charts and Roster",
                    {Check(D::kScoutsManageId, "Scouts &manage your depth chart and roster during season")
                         .Multiline()}),
                Buttons({DefButton(ui::IdOk, "OK"), Button(ui::IdCancel, "Cancel")}),
            })));
}

// The franchise slot shown in each box (American Conference East, Central, West, then the National
// Conference's) and row.
constexpr int kBoxes = 6;
// Six boxes of six rows give 36 franchise slots, numbered 0–35.
constexpr int kRowsPerBox = 6;
// Each slot from 0 to 35 appears exactly once in this table, but not in box order; for example,
// the first box's first row shows slot 16, and slot 0 is the fourth box's fourth row.
constexpr std::array<std::array<int, kRowsPerBox>, kBoxes> kSlotAt = {{
    {16, 3, 11, 14, 19, 35},
    {2, 6, 12, 28, 22, 30},
    {8, 13, 20, 23, 24, 31},
    {7, 18, 21, 0, 29, 32},
    {5, 9, 10, 15, 27, 34},
    {1, 4, 17, 26, 25, 33},
}};
// Captions are indexed by box, in the same order as the rows of kSlotAt.
constexpr std::array<const char*, kBoxes> kBoxCaptions = {
    "American Conference East", "American Conference Central", "American Conference West",
    "National Conference East", "National Conference Central", "National Conference West"};

// Box must be 0–5. For slot s, each row holds the edits kCityEditFirst + s, kNicknameEditFirst + s
// and kAbbreviationEditFirst + s, so the ids follow the slot and not the position on screen.
ui::Node FranchiseBox(int box) {
    using D = CNicksWithDlg;
    std::vector<ui::Node> rows;
    for (int slot : kSlotAt[static_cast<std::size_t>(box)])
        rows.push_back(Row({Edit(D::kCityEditFirst + slot).AutoHScroll().Size(55, 12),
                            Edit(D::kNicknameEditFirst + slot).AutoHScroll().Size(55, 12),
                            Edit(D::kAbbreviationEditFirst + slot).AutoHScroll().Size(30, 12)}));
    // Each row is 55 + 55 + 30 = 140 units wide, in a box 150 wide. Six 12-unit rows take 72 of
    // the box's 88 height.
    return GroupBox(kBoxCaptions[static_cast<std::size_t>(box)], std::move(rows)).Size(150, 88);
}

// Lays out the American Conference boxes on top and the National Conference boxes beneath, indexed
// as in kBoxCaptions. Three 150-wide boxes use 450 of the 472 width.
void RegisterFranchiseNames() {
    ui::RegisterTemplate(Template(CNicksWithDlg::IDD, "Franchise Names")
                             .Size(472, 215)
                             .Body(Column({
                                 Row({FranchiseBox(0), FranchiseBox(1), FranchiseBox(2)}),
                                 Row({FranchiseBox(3), FranchiseBox(4), FranchiseBox(5)}),
                                 Row({Stretch(), DefButton(ui::IdOk, "OK").Size(70, 14),
                                      Button(ui::IdCancel, "Cancel").Size(70, 14), Stretch()}),
                             })));
}

}  // namespace

// Registers the five game-file dialogs one after another; each has its own IDD.
void RegisterGameFileTemplates() {
    RegisterLoadSavedGame();
    RegisterDeleteSavedGames();
    RegisterSaveFileAs();
    RegisterGameOptions();
    RegisterFranchiseNames();
}

}  // namespace res
