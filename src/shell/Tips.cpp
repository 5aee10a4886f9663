// CTipsDlg: the modeless "Current Task List" window, and the task text of each season stage.
#include "shell/Tips.h"

#include <array>
#include <string_view>

#include "league/MainClass.h"
#include "shell/GridletView.h"

namespace {

// Pieces shared by several stages.
constexpr std::string_view kTradePiece = "\r\nTrade with opponents using the Offer Trade\r\ncommand.\r\n";
// Every piece after a stage's first starts with a blank line ("\r\n") so that it stands apart from
// the text before it. kStaffPiece and kFreeAgentsPiece open their stages, so they start without
// one.
constexpr std::string_view kRosterPiece = "\r\nFine-tune your roster using the Team Roster\r\ncommand.\r\n";
constexpr std::string_view kDepthChartPiece =
    "\r\nAdjust your team's depth charts and game\r\nplan using the commands on the Roster Menu.\r\n";
constexpr std::string_view kStaffPiece =
    "Use the commands on the Roster Menu to\r\nevaluate and/or change your coaching and\r\nscouting staffs.\r\n";
constexpr std::string_view kStadiumPiece =
    "\r\nUse the Stadium Proposal command to\r\ncreate a plan for new stadium construction\r\nor renovation.\r\n";
constexpr std::string_view kFranchisePlayerPiece =
    "\r\nSelect a franchise player for your team\r\nby viewing players using the Team\r\nRoster command.\r\n";
constexpr std::string_view kTicketsPiece =
    "\r\nUse the Ticket Prices command to set\r\nticket prices for your stadium.\r\n";
// This piece ends mid-sentence, and kResignPiece finishes it. In stages 5 and 7 the two must stay
// adjacent and in this order.
constexpr std::string_view kFreeAgentsPiece =
    "Use the Free Agents command to view and\r\nsign available free agents. Rememeber to\r\n";
constexpr std::string_view kResignPiece =
    "try and resign your own unrestricted\r\nfree agents if you want them back.\r\n";

// The pieces of each stage's text, in order; the depth-chart piece is added apart.
constexpr int kStageTexts = 12;
using Pieces = std::array<std::string_view, 5>;
// A stage with fewer than five pieces leaves its last slots as empty views, which append nothing.
// The row's position must equal the stage number that TaskListText indexes with.
constexpr std::array<Pieces, kStageTexts> kStagePieces = {{
    // 0 exhibition
    {"Play exhibition games using the Simulate\r\nGames command.\r\n", kTradePiece, kRosterPiece},
    // 1 regular season before the trade deadline
    {"Play regular-season games using the Simulate\r\nGames command.\r\n",
     "\r\nTrade with opponents using the Offer Trade\r\ncommand. The trade deadline is before\r\n"
     "Week 6 of the regular season.\r\n",
     kRosterPiece},
    // 2 after the trade deadline
    {"Play regular-season and playoff games using\r\nthe Simulate Games command.\r\n",
     "\r\nUse the commands on the Season Menu to view\r\nstandings, schedules, statistics and\r\n",
     "team power ratings.\r\n"},
    // 3 season complete
    {"Use the commands on the Records Menu to\r\nview league and team record performances,\r\n",
     "including the League Awards command to see\r\nwho the top performers were this season.\r\n",
     "\r\nWhen you're ready for next year, use\r\nthe End Season command to prepare for\r\n",
     "next season.\r\n"},
    // 4 off-season
    {kStaffPiece, kStadiumPiece, kFranchisePlayerPiece, kTicketsPiece,
     "\r\nWhen you're ready for the free agency\r\nperiod to begin, use the Begin Free\r\nAgency Period command.\r\n"},
    // 5 free agency
    {kFreeAgentsPiece, kResignPiece, kTradePiece,
     "\r\nWhen you're ready for the amateur draft,\r\nuse the Begin Amateur Draft Period command.\r\n"},
    // 6 draft under way
    {"Select the players who will fill your\r\nbiggest needs for next season.\r\n",
     "\r\nIf no player really appeals to you,\r\ntrade your draft pick to a team that may\r\nvalue it much more.\r\n"},
    // 7 draft complete
    {kFreeAgentsPiece, kResignPiece, kTradePiece,
     "\r\nWhen you're ready to begin training camp,\r\nand the exhibition season, use the Begin\r\nTraining Camp option.\r\n"},
    // 8 off-season with expansion teams joining
    {kStaffPiece, kStadiumPiece, kFranchisePlayerPiece, kTicketsPiece,
     "\r\nWhen you're ready for the expansion\r\ndraft to begin, use the Set Protection List\r\n"
     "command, then the Begin Expansion Draft\r\ncommand.\r\n"},
    // 9 amateur draft period
    {"Use the Draft Players command to begin\r\nthe amateur draft with fictional players.\r\n\r\n",
     "Use the Import Draft command to begin\r\nthe amateur draft with a draft file exported\r\nfrom another game.\r\n"},
    // 10 the league has closed
    {"The league is closed due to excessive\r\nplayer and owner greed.\r\n\r\n",
     "Use the New Game command to begin a\r\nnew and hopefully less cynical league.\r\n\r\n"},
    // 11 the GM has retired
    {"You've just retired. Use the commands\r\non the Records and Franchise menus.\r\n",
     "to view the top performances from your\r\nleague. Use the New Game command to\r\n",
     "begin a new league.\r\n\r\n"},
}};

// Shown whenever no game is active, whatever the stage.
constexpr std::string_view kNoGameText =
    "Use the New Game command on the Game Menu to\r\nbegin a new game of Turfwright.\r\n";

// The stages whose text ends with the depth-chart hint when the GM keeps the depth charts.
bool HasDepthChartHint(int stage) {
    // Only these two stages end with the depth-chart hint.
    return stage == kStageExhibition || stage == kStageRegular;
}

}  // namespace

std::string TaskListText(int stage, int gameActive, int scoutsManage) {
    // The game check comes before the range check, so with gameActive 0 even an out-of-range stage
    // gives the New Game hint.
    if (gameActive == 0) return std::string(kNoGameText);
    std::string text;
    // An out-of-range stage, negative or kStageTexts and up, gives an empty string rather than
    // reading past the table.
    if (stage < 0 || stage >= kStageTexts) return text;
    // For example, stage 0 joins its play line, kTradePiece and kRosterPiece, and the two empty
    // slots add nothing.
    for (std::string_view piece : kStagePieces[static_cast<std::size_t>(stage)]) text += piece;
    // The hint goes last, after all the stage's pieces. With scoutsManage 0 and a stage for which
    // HasDepthChartHint holds, kDepthChartPiece is appended; any nonzero scoutsManage leaves it
    // out.
    if (scoutsManage == 0 && HasDepthChartHint(stage)) text += kDepthChartPiece;
    return text;
}

// Deleting the dialog runs its destructor, which also destroys its window.
void TipsDlgDeleter::operator()(CTipsDlg* dialog) const {
    delete dialog;
}

CTipsDlg::CTipsDlg(CGridletView* view) : ui::Dialog(IDD), m_pView(view) {
    // A click on the check box only flips m_dontShow. SetDontShowCheck is what pushes the value
    // back into the box.
    OnCommand(kDontShowCheckId, [this] { OnDontShowClicked(); });
    // Focus on the text box hides its caret, so the task list reads as plain display text.
    OnNotify(kTaskTextId, ui::Notify::SetFocus, [this](ui::NotifyArgs&) { OnSetFocusTaskText(); });
}

CTipsDlg::~CTipsDlg() {
    // The window goes with the object.
    DestroyWindow();
}

void CTipsDlg::SetDontShowCheck() {
    // The box's state is taken from m_dontShow, not the other way round.
    m_dontShowCheck.SetCheck(m_dontShow);
}

void CTipsDlg::SetTaskText(int stage, int gameActive) {
    // This uses m_scoutsManage as last stored. A change to it shows only when the text is built
    // again through this call.
    m_taskText.SetText(TaskListText(stage, gameActive, m_scoutsManage));
}

void CTipsDlg::OnOK() {
    // Closing is left to the view, which hides the task list, instead of the dialog ending itself.
    m_pView->HideTaskList();
}

void CTipsDlg::OnCancel() {
    // Escape takes the same path as OK, so both only hide the window.
    OnOK();
}

void CTipsDlg::OnDontShowClicked() {
    // Toggles between 0 and 1; any value other than 1 becomes 1.
    m_dontShow = m_dontShow == 1 ? 0 : 1;
}

void CTipsDlg::OnSetFocusTaskText() {
    m_taskText.HideCaret();
}
