// The task list window: each stage's text, "Don't show", Exit and Escape, its place on the screen and
// Help > Show Task List.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/TestHost.h"
#include "res/DialogTemplates.h"
#include "shell/CommandMap.h"
#include "shell/GridletView.h"
#include "shell/Tips.h"

namespace {

// The comma expression calls RegisterDialogTemplates once, during static initialisation, so the
// templates exist before any test builds a window; the bool itself is never read.
const bool kTemplates = (res::RegisterDialogTemplates(), true);

// Appended by TaskListText after the stage text in stages 0 and 1 when the third argument is 0, as
// the first test checks.
constexpr char kDepthHint[] =
    "\r\nAdjust your team's depth charts and game\r\nplan using the commands on the Roster Menu.\r\n";
// Returned for every stage, including unknown ones such as 12 and -1, while no game is open.
constexpr char kNoGameHint[] =
    "Use the New Game command on the Game Menu to\r\nbegin a new game of Turfwright.\r\n";

// The texts the GM reads, stage by stage, with the scouts managing the roster.
struct StageText {
    int stage;
    const char* text;
};
// Each entry is the exact expected text for TaskListText(stage, 1, 1), so every CRLF and spelling
// must match the real text character for character.
constexpr StageText kStageTexts[] = {
    {0,
     "Play exhibition games using the Simulate\r\nGames command.\r\n"
     "\r\nTrade with opponents using the Offer Trade\r\ncommand.\r\n"
     "\r\nFine-tune your roster using the Team Roster\r\ncommand.\r\n"},
    {1,
     "Play regular-season games using the Simulate\r\nGames command.\r\n"
     "\r\nTrade with opponents using the Offer Trade\r\ncommand. The trade deadline is before\r\n"
     "Week 6 of the regular season.\r\n"
     "\r\nFine-tune your roster using the Team Roster\r\ncommand.\r\n"},
    {2,
     "Play regular-season and playoff games using\r\nthe Simulate Games command.\r\n"
     "\r\nUse the commands on the Season Menu to view\r\nstandings, schedules, statistics and\r\n"
     "team power ratings.\r\n"},
    {3,
     "Use the commands on the Records Menu to\r\nview league and team record performances,\r\n"
     "including the League Awards command to see\r\nwho the top performers were this season.\r\n"
     "\r\nWhen you're ready for next year, use\r\nthe End Season command to prepare for\r\n"
     "next season.\r\n"},
    {4,
     "Use the commands on the Roster Menu to\r\nevaluate and/or change your coaching and\r\n"
     "scouting staffs.\r\n"
     "\r\nUse the Stadium Proposal command to\r\ncreate a plan for new stadium construction\r\n"
     "or renovation.\r\n"
     "\r\nSelect a franchise player for your team\r\nby viewing players using the Team\r\nRoster command.\r\n"
     "\r\nUse the Ticket Prices command to set\r\nticket prices for your stadium.\r\n"
     "\r\nWhen you're ready for the free agency\r\nperiod to begin, use the Begin Free\r\n"
     "Agency Period command.\r\n"},
    {5,
     "Use the Free Agents command to view and\r\nsign available free agents. Rememeber to\r\n"
     "try and resign your own unrestricted\r\nfree agents if you want them back.\r\n"
     "\r\nTrade with opponents using the Offer Trade\r\ncommand.\r\n"
     "\r\nWhen you're ready for the amateur draft,\r\nuse the Begin Amateur Draft Period command.\r\n"},
    {6,
     "Select the players who will fill your\r\nbiggest needs for next season.\r\n"
     "\r\nIf no player really appeals to you,\r\ntrade your draft pick to a team that may\r\n"
     "value it much more.\r\n"},
    {7,
     "Use the Free Agents command to view and\r\nsign available free agents. Rememeber to\r\n"
     "try and resign your own unrestricted\r\nfree agents if you want them back.\r\n"
     "\r\nTrade with opponents using the Offer Trade\r\ncommand.\r\n"
     "\r\nWhen you're ready to begin training camp,\r\nand the exhibition season, use the Begin\r\n"
     "Training Camp option.\r\n"},
    {8,
     "Use the commands on the Roster Menu to\r\nevaluate and/or change your coaching and\r\n"
     "scouting staffs.\r\n"
     "\r\nUse the Stadium Proposal command to\r\ncreate a plan for new stadium construction\r\n"
     "or renovation.\r\n"
     "\r\nSelect a franchise player for your team\r\nby viewing players using the Team\r\nRoster command.\r\n"
     "\r\nUse the Ticket Prices command to set\r\nticket prices for your stadium.\r\n"
     "\r\nWhen you're ready for the expansion\r\ndraft to begin, use the Set Protection List\r\n"
     "command, then the Begin Expansion Draft\r\ncommand.\r\n"},
    {9,
     "Use the Draft Players command to begin\r\nthe amateur draft with fictional players.\r\n\r\n"
     "Use the Import Draft command to begin\r\nthe amateur draft with a draft file exported\r\n"
     "from another game.\r\n"},
    {10,
     "The league is closed due to excessive\r\nplayer and owner greed.\r\n\r\n"
     "Use the New Game command to begin a\r\nnew and hopefully less cynical league.\r\n\r\n"},
    {11,
     "You've just retired. Use the commands\r\non the Records and Franchise menus.\r\n"
     "to view the top performances from your\r\nleague. Use the New Game command to\r\n"
     "begin a new league.\r\n\r\n"},
};

TEST(TaskListTextTest, EachStageHasItsText) {
    for (const StageText& s : kStageTexts) {
        SCOPED_TRACE("stage " + std::to_string(s.stage));
        // The third argument is 1 here, so none of the texts gets the depth-chart hint.
        EXPECT_EQ(TaskListText(s.stage, 1, 1), s.text);
        // Only the two playing stages add the depth-chart hint while the GM keeps the depth charts.
        const bool hint = s.stage == 0 || s.stage == 1;
        EXPECT_EQ(TaskListText(s.stage, 1, 0), std::string(s.text) + (hint ? kDepthHint : ""));
    }
}

TEST(TaskListTextTest, WithoutAGameTheNewGameHintShowsWhateverTheStage) {
    // Stage 12 and -1 are outside the table, yet with no game the stage is not looked at.
    for (int stage : {0, 3, 11, 12, -1}) EXPECT_EQ(TaskListText(stage, 0, 0), kNoGameHint);
    // With a game open, a stage outside 0-11 gives an empty text.
    EXPECT_EQ(TaskListText(12, 1, 0), "") << "a stage with no text of its own";
}

// ---- the window and the view ----------------------------------------------------------------------

class TaskListTest : public ::testing::Test {
protected:
    // A view with an open game in `stage`; the scouts keep the depth charts unless told otherwise.
    void OpenGame(int stage) {
        // A fresh CGameInfo is installed so the stage write below lands in a value the view owns;
        // m_gameActive is set so that TaskListText receives 1 as its game argument.
        view.m_pGameInfo = std::make_unique<CGameInfo>();
        (*view.m_pGameInfo)[gi::kStage] = stage;
        view.m_gameActive = 1;
    }
    CTipsDlg& Window() {
        EXPECT_NE(view.m_pTaskList, nullptr);
        return *view.m_pTaskList;
    }
    std::string Text() { return Window().GetDlgItemText(CTipsDlg::kTaskTextId); }
    bool Shown() { return Window().IsWindowVisible(); }
    // {-1, -1} stands for "no explicit position", which is what WindowPosition reports while the
    // window sits at its owner's corner.
    ui::Point Position() { return Window().WindowPosition().value_or(ui::Point{-1, -1}); }
    // What the stage-changing commands do after changing the stage.
    void StageChanged(int stage) {
        (*view.m_pGameInfo)[gi::kStage] = stage;
        // The window is refreshed only while the Don't-show choice is clear; a set choice leaves
        // it untouched.
        if (view.m_taskListHidden == 0) view.ShowTaskList();
    }

    // Members are built in declaration order, so the test host is installed by `scoped` before the
    // view exists and is removed only after the view and its window are destroyed.
    ui::TestHost host;
    ui::ScopedHost scoped{host};
    CGridletView view;
};

TEST_F(TaskListTest, StartUpOpensTheWindowAtTheMainWindowsCorner) {
    view.ShowTaskList();
    CTipsDlg& w = Window();
    EXPECT_TRUE(w.IsOpen());
    EXPECT_EQ(w.Caption(), "Current Task List");
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(w.AtOwnerCorner());
    // No stored position means it follows the owner's corner rather than a fixed point.
    EXPECT_FALSE(w.WindowPosition().has_value());
    EXPECT_EQ(view.m_taskListShown, 1);
    // No game is open in this test, so the text is the new-game hint.
    EXPECT_EQ(Text(), kNoGameHint);
    EXPECT_EQ(w.IsDlgButtonChecked(CTipsDlg::kDontShowCheckId), 0);
    EXPECT_EQ(w.m_pView, &view);
    EXPECT_EQ(w.m_templateId, 227);
    // The text cannot be edited: the box takes no typing and hides its caret when it gets the focus.
    EXPECT_TRUE(w.m_taskText.IsReadOnly());
    // Focus is moved to Exit first so that returning it to the text box runs the box's focus
    // handling, which hides the caret.
    w.GotoDlgCtrl(ui::IdOk);
    w.GotoDlgCtrl(CTipsDlg::kTaskTextId);
    EXPECT_TRUE(w.m_taskText.IsCaretHidden());
}

TEST_F(TaskListTest, DontShowKeepsTheWindowHiddenUntilHelpShowTaskList) {
    OpenGame(kStageExhibition);
    view.ShowTaskList();
    // The click toggles the box and updates m_dontShow straight away, before any Exit.
    Window().Click(CTipsDlg::kDontShowCheckId);
    EXPECT_EQ(Window().m_dontShow, 1);
    // Exit copies the box's state into the view: a checked box sets m_taskListHidden to 1 and
    // clears m_taskListShown.
    Window().Click(ui::IdOk);  // Exit
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(Window().IsOpen()) << "Exit only hides the window";
    EXPECT_EQ(view.m_taskListShown, 0);
    EXPECT_EQ(view.m_taskListHidden, 1);

    // Because m_taskListHidden is 1, StageChanged skips ShowTaskList and the window stays hidden
    // with its old text.
    StageChanged(kStageRegular);
    EXPECT_FALSE(Shown());

    // Help > Show Task List clears the choice and shows the current stage; the box stays checked.
    view.OnHelpShowTaskList();
    EXPECT_EQ(view.m_taskListHidden, 0);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(view.m_taskListShown, 1);
    EXPECT_EQ(Text(), TaskListText(kStageRegular, 1, 1));
    EXPECT_EQ(Window().IsDlgButtonChecked(CTipsDlg::kDontShowCheckId), 1);
    EXPECT_EQ(Window().m_dontShow, 1);
    // The box is still checked, so this Exit sets the choice again.
    Window().Click(ui::IdOk);
    EXPECT_EQ(view.m_taskListHidden, 1) << "the choice still stands at the next Exit";

    // Clearing the box and leaving again lets the stage changes show the window once more.
    view.OnHelpShowTaskList();
    // Clicking toggles the still-checked box off; the following Exit then writes 0 into
    // m_taskListHidden.
    Window().Click(CTipsDlg::kDontShowCheckId);
    Window().Click(ui::IdOk);
    EXPECT_EQ(view.m_taskListHidden, 0);
    StageChanged(kStageAfterDeadline);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Text(), TaskListText(kStageAfterDeadline, 1, 1));
}

TEST_F(TaskListTest, ExitAndEscapeOnlyHideTheWindow) {
    OpenGame(kStageOffSeason);
    view.ShowTaskList();
    // The same steps run for both ways out, so Escape is held to exactly what Exit does.
    for (bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "Exit");
        if (escape)
            Window().PressEscape();
        else
            Window().Click(ui::IdOk);
        EXPECT_FALSE(Shown());
        EXPECT_EQ(view.m_taskListShown, 0);
        // The box was never checked, so leaving does not set the choice and the next stage change
        // brings the window back.
        EXPECT_EQ(view.m_taskListHidden, 0);
        StageChanged(kStageFreeAgency);
        EXPECT_TRUE(Shown());
        EXPECT_EQ(view.m_taskListShown, 1);
        EXPECT_EQ(Text(), TaskListText(kStageFreeAgency, 1, 1));
    }
}

TEST_F(TaskListTest, ARefreshTakesTheOptionAndLeavesTheWindowWhereTheGMPutIt) {
    OpenGame(kStageExhibition);
    // With the option off, stage 0 gets the depth-chart hint appended.
    view.m_optScoutsManage = 0;
    view.ShowTaskList();
    EXPECT_EQ(Text(), TaskListText(kStageExhibition, 1, 0));
    EXPECT_NE(Text().find("depth charts"), std::string::npos);

    // The GM moved the window; turning the scouts-manage option on drops the depth-chart hint, and
    // the window stays where the GM put it.
    Window().SetWindowPosition({300, 200});
    // PlacementSerial counts the window's placements, so an unchanged value proves the refresh did
    // not move or re-place it.
    const auto placements = Window().PlacementSerial();
    view.m_optScoutsManage = 1;
    // Calling ShowTaskList on an existing window re-renders the text from the current option
    // without repositioning.
    view.ShowTaskList();
    EXPECT_EQ(Text(), TaskListText(kStageExhibition, 1, 1));
    EXPECT_EQ(Position(), (ui::Point{300, 200}));
    EXPECT_EQ(Window().PlacementSerial(), placements);

    // A hidden window keeps its place and stays hidden; opening it again puts it back at the main
    // window's corner, wherever that is now.
    Window().Click(ui::IdOk);
    // SetTaskText replaces the text of a hidden window without showing or moving it.
    Window().SetTaskText(kStageRegular, 1);
    EXPECT_EQ(Position(), (ui::Point{300, 200}));
    EXPECT_FALSE(Shown());
    // Reopening from Help discards the GM's position and snaps back to the owner's current corner.
    view.OnHelpShowTaskList();
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(Window().AtOwnerCorner());
}

TEST_F(TaskListTest, AWindowThatCannotBeCreatedIsTriedAgainNextTime) {
    struct NoWindowHost : ui::TestHost {
        // Refusing every modeless creation simulates a window that cannot be created.
        bool CreateModeless(ui::Dialog&) override { return false; }
    } noWindows;
    {
        ui::ScopedHost failing(noWindows);
        // The failing host is in force only for this call; leaving the block restores the
        // fixture's host.
        view.ShowTaskList();
    }
    // A failed creation leaves no half-made window behind and shows no message, so the next call
    // starts from scratch.
    EXPECT_EQ(view.m_pTaskList, nullptr);
    EXPECT_EQ(view.m_taskListShown, 0);
    EXPECT_TRUE(noWindows.Messages().empty());

    // The fixture's host now accepts creation, so this retry succeeds.
    view.ShowTaskList();
    ASSERT_NE(view.m_pTaskList, nullptr);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(view.m_taskListShown, 1);
}

TEST_F(TaskListTest, ANewWindowsBoxShowsTheGMsChoice) {
    view.m_taskListHidden = 1;
    view.ShowTaskList();  // as the window's showing at start-up does, whatever the choice
    EXPECT_TRUE(Shown());
    // A newly created window initialises its box from m_taskListHidden, so a set choice shows as
    // checked.
    EXPECT_EQ(Window().IsDlgButtonChecked(CTipsDlg::kDontShowCheckId), 1);
    EXPECT_EQ(Window().m_dontShow, 1);
}

TEST_F(TaskListTest, HelpShowTaskListIsAlwaysOnTheMenu) {
    view.m_taskListHidden = 1;
    // The command stays enabled even while the choice is set, since it is the only way to clear
    // it.
    EXPECT_TRUE(view.IsCommandEnabled(cmd::kShowTaskList));
    // OnCommand routes the id to the Help handler and reports the command as handled.
    EXPECT_TRUE(view.OnCommand(cmd::kShowTaskList));
    EXPECT_EQ(view.m_taskListHidden, 0);
    EXPECT_TRUE(Shown());
}

}  // namespace
