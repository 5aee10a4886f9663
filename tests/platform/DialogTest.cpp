// The dialog life cycle without a display: runs through the test host, OK, Cancel and the keys,
// data exchange, focus, the message map, timers and modeless windows.
#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "support/WindowFixtures.h"

namespace {

using wtest::ProbeDialog;

class DialogTest : public ::testing::Test {
protected:
    ui::TestHost host;
    ui::ScopedHost scoped{host};
};

TEST_F(DialogTest, ControlsComeFromTheTemplate) {
    ProbeDialog d(wtest::kFormId);
    EXPECT_EQ(d.Caption(), "Begin New Game");
    EXPECT_EQ(d.Item<ui::Button>(ui::IdOk).Text(), "Begin Game");
    EXPECT_TRUE(d.Item<ui::Button>(ui::IdOk).IsDefault());
    EXPECT_EQ(d.Item(1029).Kind(), ui::ControlKind::Edit);
    EXPECT_FALSE(d.Item(1039).IsVisible());
    EXPECT_FALSE(d.HasItem(-1));  // labels are no controls
    // Asking for an unknown id or the wrong control type throws, and so does a template id that
    // was never registered.
    EXPECT_THROW(d.Item(4711), std::logic_error);
    EXPECT_THROW(d.Item<ui::ListView>(1029), std::logic_error);
    EXPECT_THROW(ProbeDialog(12345), std::logic_error);  // no such template
}

TEST_F(DialogTest, RadioGroupsRunFromOneGroupStartToTheNext) {
    ProbeDialog d(wtest::kFormId);
    EXPECT_EQ(d.RadioGroup(1035), (std::vector<int>{1034, 1035, 1036}));
    EXPECT_EQ(d.RadioGroup(1041), (std::vector<int>{1040, 1041}));  // the label between ends nothing
    EXPECT_EQ(d.RadioGroup(1043), (std::vector<int>{1042, 1043}));  // 1042 starts its own group
    EXPECT_TRUE(d.RadioGroup(1037).empty());

    // Group boxes and other controls between the buttons do not split a group either.
    ui::RegisterTemplate(ui::tpl::Template(9110, "Board")
                             .Body(ui::tpl::Row({
                                 ui::tpl::GroupBox("", {ui::tpl::Radio(1201, "").Group(), ui::tpl::Text(1211),
                                                        ui::tpl::Radio(1202, "")}),
                                 ui::tpl::GroupBox("", {ui::tpl::Radio(1203, ""), ui::tpl::Text(1212)}),
                                 ui::tpl::Button(ui::IdOk, "Exit").Group(),
                                 ui::tpl::Radio(1204, ""),
                             })));
    ProbeDialog board(9110);
    // 1203, in the second group box, still belongs to the group begun at 1201; the Exit button
    // marked as a group start ends it.
    EXPECT_EQ(board.RadioGroup(1203), (std::vector<int>{1201, 1202, 1203}));
    EXPECT_EQ(board.RadioGroup(1204), (std::vector<int>{1204}));  // a marked button started another
}

TEST_F(DialogTest, DialogEndingInsideInitNeedsNoScript) {
    ProbeDialog d(wtest::kFormId);
    d.init = [](ProbeDialog& self) {
        // The timer set here must be gone once the dialog ends in init.
        self.SetTimer(1098, 100);
        self.EndDialog(ui::IdCancel);
        return true;
    };
    EXPECT_EQ(d.DoModal(), ui::IdCancel);
    EXPECT_EQ(d.destroyed, 1);
    EXPECT_TRUE(d.Timers().empty());
    ASSERT_EQ(host.Dialogs().size(), 1u);
    // Ending inside init closes the dialog without a script, and the host records it as
    // unscripted.
    EXPECT_FALSE(host.Dialogs()[0].scripted);
    EXPECT_EQ(d.FocusId(), ui::kNoId);  // no focus was given to a window that never showed
}

TEST_F(DialogTest, UnscriptedOrUnfinishedDialogsFail) {
    ProbeDialog d(wtest::kFormId);
    // With no script the run fails, but the window is still destroyed.
    EXPECT_THROW(d.DoModal(), ui::UnexpectedInteraction);
    EXPECT_EQ(d.destroyed, 1);  // the window still went away
    EXPECT_FALSE(d.IsRunning());

    // A script that leaves the dialog open fails in the same way, and the window is destroyed a
    // second time.
    host.OnDialog(wtest::kFormId, [](ui::Dialog&) {});
    EXPECT_THROW(d.DoModal(), ui::UnexpectedInteraction);
    EXPECT_EQ(d.destroyed, 2);
}

TEST_F(DialogTest, ProgramEndingInsideInitClosesTheWindow) {
    ProbeDialog d(wtest::kPlainId);
    d.init = [](ProbeDialog&) -> bool { ui::EndProgram(1); };
    // ProgramExit passes out of CreateModeless after the window is destroyed.
    EXPECT_THROW(d.CreateModeless(), ui::ProgramExit);
    EXPECT_FALSE(d.IsRunning());
    EXPECT_EQ(d.destroyed, 1);
}

TEST_F(DialogTest, ScriptsAnswerRunsOnceScriptsFirst) {
    host.OnDialog(wtest::kPlainId, [](ui::Dialog& d) { d.Click(ui::IdOk); });
    // The one-time script runs before the lasting one on the first run and is then gone, so Escape
    // answers first and OK answers after it.
    host.OnDialogOnce(wtest::kPlainId, [](ui::Dialog& d) { d.PressEscape(); });
    ProbeDialog a(wtest::kPlainId);
    EXPECT_EQ(a.DoModal(), ui::IdCancel);
    EXPECT_EQ(a.DoModal(), ui::IdOk);
    EXPECT_EQ(a.DoModal(), ui::IdOk);
    EXPECT_EQ(host.DialogCount(wtest::kPlainId), 3);
}

TEST_F(DialogTest, NestedDialogsRunInsideHandlers) {
    ProbeDialog outer(wtest::kListId);
    int inner = 0;
    // The card runs modally inside the command handler, within the outer dialog's script.
    outer.OnCommand(1046, [&] {
        ProbeDialog card(wtest::kPlainId);
        inner = card.DoModal();
    });
    outer.init = [](ProbeDialog& self) {
        // Enables 1046, which the clicks test below shows starts disabled.
        self.EnableItem(1046);
        return true;
    };
    host.OnDialog(wtest::kPlainId, [](ui::Dialog& d) { d.PressEnter(); });
    host.OnDialog(wtest::kListId, [](ui::Dialog& d) {
        d.Click(1046);
        d.Click(ui::IdOk);
    });
    EXPECT_EQ(outer.DoModal(), ui::IdOk);
    EXPECT_EQ(inner, ui::IdOk);
    ASSERT_EQ(host.Dialogs().size(), 2u);
    // The host lists dialogs in the order their runs began, so the outer one comes before the
    // nested one.
    EXPECT_EQ(host.Dialogs()[0].templateId, wtest::kListId);
    EXPECT_EQ(host.Dialogs()[1].templateId, wtest::kPlainId);
}

TEST_F(DialogTest, TypedScriptsReachTheDialogClass) {
    host.OnDialogAs<ProbeDialog>(wtest::kPlainId, [](ProbeDialog& d) {
        d.log.push_back("scripted");
        d.Click(ui::IdOk);
    });
    ProbeDialog d(wtest::kPlainId);
    d.DoModal();
    // OnInitDialog runs before the typed script sees the dialog.
    EXPECT_EQ(d.log, (std::vector<std::string>{"init", "scripted"}));
}

TEST_F(DialogTest, KeysAndCloseBox) {
    ProbeDialog d(wtest::kGaugeId);  // no default button; Cancel exists but is disabled
    host.OnDialog(wtest::kGaugeId, [](ui::Dialog& dlg) {
        dlg.CloseWindow();  // refused: Cancel is disabled
        EXPECT_FALSE(dlg.HasEnded());
        dlg.PressEscape();  // Escape cancels all the same
    });
    EXPECT_EQ(d.DoModal(), ui::IdCancel);

    ProbeDialog plain(wtest::kPlainId);  // no Cancel button at all
    host.OnDialog(wtest::kPlainId, [](ui::Dialog& dlg) { dlg.CloseWindow(); });
    // Without a Cancel button, the close box still ends the dialog with IdCancel.
    EXPECT_EQ(plain.DoModal(), ui::IdCancel);

    ProbeDialog form(wtest::kFormId);
    host.OnDialog(wtest::kFormId, [](ui::Dialog& dlg) {
        dlg.EnableItem(ui::IdOk, false);
        dlg.PressEnter();  // the default button is disabled: nothing happens
        EXPECT_FALSE(dlg.HasEnded());
        dlg.EnableItem(ui::IdOk);
        dlg.PressEnter();
    });
    EXPECT_EQ(form.DoModal(), ui::IdOk);
}

// Each click the user could not make throws, but it leaves the dialog running, so the final OK
// still ends it.
TEST_F(DialogTest, ClicksTheUserCouldNotMakeFail) {
    ProbeDialog d(wtest::kListId);
    EXPECT_THROW(d.Click(ui::IdOk), ui::UnexpectedInteraction);  // not open
    host.OnDialog(wtest::kListId, [](ui::Dialog& dlg) {
        EXPECT_THROW(dlg.Click(1046), ui::UnexpectedInteraction);  // disabled
        EXPECT_THROW(dlg.Click(1040), ui::UnexpectedInteraction);  // not a button
        dlg.ShowItem(ui::IdOk, false);
        EXPECT_THROW(dlg.Click(ui::IdOk), ui::UnexpectedInteraction);  // hidden
        dlg.ShowItem(ui::IdOk);
        dlg.Click(ui::IdOk);
        EXPECT_THROW(dlg.Click(ui::IdOk), ui::UnexpectedInteraction);  // ended
    });
    d.DoModal();
}

TEST_F(DialogTest, MessageMapRoutesCommandsAndNotifications) {
    ProbeDialog d(wtest::kFormId);
    std::vector<std::string> seen;
    // Because the default OK is replaced, clicking OK runs only the handler and the dialog stays
    // open until Escape.
    d.OnCommand(ui::IdOk, [&] { seen.push_back("ok handler"); });  // replaces the default OK
    d.OnCommandRange(1034, 1036, [&](int id) { seen.push_back("radio " + std::to_string(id)); });
    d.OnNotify(1029, ui::Notify::Change, [&](ui::NotifyArgs&) { seen.push_back("name changed"); });
    d.OnNotify(1029, ui::Notify::KillFocus, [&](ui::NotifyArgs&) { seen.push_back("name left"); });
    host.OnDialog(wtest::kFormId, [&](ui::Dialog& dlg) {
        EXPECT_EQ(dlg.FocusId(), 1029);  // the first control that takes the focus
        dlg.Item<ui::Edit>(1029).UserSetText("Pat");
        // The click moves the focus off the edit, so "name left" comes before the radio command.
        dlg.Click(1035);
        dlg.Click(ui::IdOk);
        EXPECT_FALSE(dlg.HasEnded());
        dlg.PressEscape();
    });
    EXPECT_EQ(d.DoModal(), ui::IdCancel);
    EXPECT_EQ(seen, (std::vector<std::string>{"name changed", "name left", "radio 1035", "ok handler"}));
    // The automatic radio remains checked after the run.
    EXPECT_EQ(d.Item<ui::Button>(1035).GetCheck(), 1);
}

TEST_F(DialogTest, AutomaticButtonsCheckThemselves) {
    ProbeDialog d(wtest::kFormId);
    host.OnDialog(wtest::kFormId, [](ui::Dialog& dlg) {
        dlg.Click(1037);
        EXPECT_EQ(dlg.IsDlgButtonChecked(1037), 1);
        dlg.Click(1037);
        EXPECT_EQ(dlg.IsDlgButtonChecked(1037), 0);
        dlg.Click(1041);
        // 1040/1041 and 1042/1043 are separate groups, as the radio-group test shows.
        dlg.Click(1042);  // another group: 1041 stays checked
        EXPECT_EQ(dlg.GetCheckedRadioButton(1040, 1041), 1041);
        dlg.Click(1040);
        EXPECT_EQ(dlg.GetCheckedRadioButton(1040, 1043), 1040);
        EXPECT_EQ(dlg.IsDlgButtonChecked(1041), 0);
        EXPECT_EQ(dlg.IsDlgButtonChecked(1042), 1);
        dlg.PressEscape();
    });
    d.DoModal();
}

// The form's data: name limited to 30 characters, difficulty radio group, expansion check.
struct FormData {
    std::string name;
    // The difficulty is the index of the checked radio in the group that starts at 1034; -1 means
    // none is checked.
    int difficulty = -1;
    int expansion = 0;
    void Exchange(ui::DataExchange& dx) {
        // Loading also sets the edit's limit to 30, which is why typing stops there.
        dx.Text(1029, name, 30);
        dx.Radio(1034, difficulty);
        dx.Check(1037, expansion);
    }
};

TEST_F(DialogTest, DataExchangeLoadsAndSaves) {
    FormData data{"Pat", 1, 1};
    ProbeDialog d(wtest::kFormId);
    d.exchange = [&](ui::DataExchange& dx) { data.Exchange(dx); };
    host.OnDialog(wtest::kFormId, [](ui::Dialog& dlg) {
        EXPECT_EQ(dlg.GetDlgItemText(1029), "Pat");
        EXPECT_EQ(dlg.Item<ui::Edit>(1029).GetLimitText(), 30);
        // A difficulty of 1 checks the second button, 1035.
        EXPECT_EQ(dlg.IsDlgButtonChecked(1035), 1);
        EXPECT_EQ(dlg.IsDlgButtonChecked(1037), 1);
        dlg.Item<ui::Edit>(1029).UserSetText(std::string(31, 'x'));  // typing stops at the limit
        EXPECT_EQ(dlg.GetDlgItemText(1029).size(), 30u);
        dlg.Click(1036);
        dlg.Click(1037);
        dlg.Click(ui::IdOk);
    });
    EXPECT_EQ(d.DoModal(), ui::IdOk);
    EXPECT_EQ(data.name, std::string(30, 'x'));
    // Clicking 1036 makes the index 2, and the second click on 1037 clears the check.
    EXPECT_EQ(data.difficulty, 2);
    EXPECT_EQ(data.expansion, 0);
}

TEST_F(DialogTest, RadioExchangeOfAValueOutsideTheGroupChecksNothing) {
    FormData data{"", 5, 7};
    ProbeDialog d(wtest::kFormId);
    d.exchange = [&](ui::DataExchange& dx) { data.Exchange(dx); };
    host.OnDialog(wtest::kFormId, [](ui::Dialog& dlg) {
        // No button is checked, so the range query returns 0; saving with none checked writes -1.
        EXPECT_EQ(dlg.GetCheckedRadioButton(1034, 1036), 0);
        EXPECT_EQ(dlg.IsDlgButtonChecked(1037), 0);  // a bad check value loads as unchecked
        dlg.Click(ui::IdOk);
    });
    d.DoModal();
    EXPECT_EQ(data.difficulty, -1);
}

TEST_F(DialogTest, TooLongTextStopsOkWithTheStandardMessage) {
    // A text that came in longer than its limit cannot be typed, only refused when read back.
    FormData data{std::string(31, 'y'), 0, 0};
    ProbeDialog d(wtest::kFormId);
    d.exchange = [&](ui::DataExchange& dx) { data.Exchange(dx); };
    // Queues the answer to the warning box the refused OK raises.
    host.OnMessage("Please enter no more than 30 characters.", ui::IdOk);
    host.OnDialog(wtest::kFormId, [](ui::Dialog& dlg) {
        dlg.Click(1037);  // focus away from the edit
        dlg.Click(ui::IdOk);
        EXPECT_FALSE(dlg.HasEnded());
        EXPECT_EQ(dlg.FocusId(), 1029);
        // The refused OK moves the focus back to the edit and selects all 31 characters.
        EXPECT_EQ(dlg.Item<ui::Edit>(1029).GetSel(), (std::pair<int, int>{0, 31}));
        dlg.Item<ui::Edit>(1029).UserSetText("Short");
        dlg.Click(ui::IdOk);
    });
    EXPECT_EQ(d.DoModal(), ui::IdOk);
    // Only the first OK raised the warning; the second passed.
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].caption, ui::ApplicationTitle());
    EXPECT_EQ(host.Messages()[0].style, ui::MbOk | ui::MbIconWarning);
    EXPECT_EQ(data.name, "Short");
}

TEST_F(DialogTest, IntegerExchangeRefusesNonNumbers) {
    int value = 42;
    ProbeDialog d(wtest::kFormId);
    d.exchange = [&](ui::DataExchange& dx) { dx.Text(1038, value); };
    host.OnMessage("Please enter an integer.", ui::IdOk);
    host.OnDialog(wtest::kFormId, [](ui::Dialog& dlg) {
        EXPECT_EQ(dlg.GetDlgItemText(1038), "42");
        dlg.SetDlgItemText(1038, "4x");
        // UpdateData(true) reads the controls back and returns false on a bad number, after the
        // warning is shown.
        EXPECT_FALSE(dlg.UpdateData(true));
        dlg.SetDlgItemText(1038, " -17 ");
        // Surrounding spaces are accepted, and the value is written now, so the Escape that
        // follows does not lose it.
        EXPECT_TRUE(dlg.UpdateData(true));
        dlg.PressEscape();
    });
    d.DoModal();
    EXPECT_EQ(value, -17);
    EXPECT_EQ(host.MessageCount("Please enter an integer."), 1);
}

TEST_F(DialogTest, InitCanTakeTheFocusItself) {
    ProbeDialog d(wtest::kFormId);
    d.init = [](ProbeDialog& self) {
        self.GotoDlgCtrl(1037);
        // Returning false tells the dialog that init set the focus itself, so the dialog keeps it
        // on 1037.
        return false;
    };
    host.OnDialog(wtest::kFormId, [](ui::Dialog& dlg) {
        EXPECT_EQ(dlg.FocusId(), 1037);
        dlg.PressEscape();
    });
    d.DoModal();
}

TEST_F(DialogTest, RunningAgainStartsFromTheTemplate) {
    ProbeDialog d(wtest::kFormId);
    host.OnDialog(wtest::kFormId, [](ui::Dialog& dlg) {
        // Each run rebuilds the controls from the template, so the second run starts with an empty
        // combo and an enabled OK.
        EXPECT_EQ(dlg.Item<ui::ComboBox>(1030).GetCount(), 0);
        EXPECT_TRUE(dlg.Item(ui::IdOk).IsEnabled());
        dlg.Item<ui::ComboBox>(1030).AddString("Boston");
        dlg.EnableItem(ui::IdOk, false);
        dlg.SetCaption("Changed");
        dlg.PressEscape();
    });
    d.DoModal();
    // After a run ends, the caption keeps the value the run set.
    EXPECT_EQ(d.Caption(), "Changed");
    d.DoModal();
    EXPECT_EQ(d.Item<ui::ComboBox>(1030).GetCount(), 1);  // the second run added it again after a reset
}

TEST_F(DialogTest, TimersRunInOrderOnTheHostClock) {
    ProbeDialog d(wtest::kPlainId);
    d.init = [](ProbeDialog& self) {
        self.SetTimer(1, 100);
        self.SetTimer(2, 250);
        return true;
    };
    host.OnDialog(wtest::kPlainId, [&](ui::Dialog& dlg) {
        // The ticks fall at 100 (1), 200 (1), 250 (2), 300 (1) and 400 (1), leaving the clock at
        // 400.
        EXPECT_EQ(host.RunTimers(dlg, 5), 5);
        EXPECT_EQ(host.Clock().NowMs(), 400);
        dlg.KillTimer(1);
        dlg.SetTimer(2, 0);  // restarted, at the shortest interval
        EXPECT_EQ(dlg.Timers()[0].intervalMs, ui::kMinTimerMs);
        host.RunTimers(dlg, 1);
        // The restarted timer fires one minimum interval after 400.
        EXPECT_EQ(host.Clock().NowMs(), 410);
        // A killed timer cannot be fired; firing timer 2 adds one more tick.
        EXPECT_THROW(dlg.FireTimer(1), ui::UnexpectedInteraction);
        dlg.FireTimer(2);
        dlg.PressEnter();
    });
    d.DoModal();
    EXPECT_EQ(d.ticks, (std::vector<int>{1, 1, 2, 1, 1, 2, 2}));
    // The timers are all gone once the dialog ends.
    EXPECT_TRUE(d.Timers().empty());
}

// A dialog whose timer handler ends it after three ticks and sleeps on every tick (the first sleep
// longer than the interval).
class CountdownDialog : public ProbeDialog {
public:
    // Ends the dialog from its timer handler on the third tick.
    CountdownDialog() : ProbeDialog(wtest::kPlainId) {}
    int left = 3;

protected:
    bool OnInitDialog() override {
        SetTimer(7, 1000);
        return true;
    }
    void OnTimer(int id) override {
        ticks.push_back(id);
        // The first tick sleeps 2500 ms, longer than its 1000 ms interval; later ticks sleep 400
        // ms.
        sys::Sleep(left == 3 ? 2500 : 400);
        if (--left == 0) EndDialog(ui::IdOk);
    }
};

TEST_F(DialogTest, TimersEndingTheDialogAndSleepsOnTheSameClock) {
    // Routes sys::Sleep to the host clock, so sleeps advance the same clock the timers run on.
    sys::ScopedClock clock(host.Clock());
    CountdownDialog d;
    // RunTimers without a count here runs until the handler ends the dialog on the third tick.
    host.OnDialog(wtest::kPlainId, [&](ui::Dialog& dlg) { host.RunTimers(dlg); });
    EXPECT_EQ(d.DoModal(), ui::IdOk);
    EXPECT_EQ(d.ticks.size(), 3u);
    // Ticks at 1000, 3500 (the ticks missed during the long sleep come as one) and 4500; a sleep
    // shorter than the interval does not delay the next tick.
    EXPECT_EQ(host.Clock().NowMs(), 4900);
    EXPECT_EQ(host.Clock().Sleeps(), (std::vector<int>{2500, 400, 400}));
}

TEST_F(DialogTest, ModelessWindows) {
    ProbeDialog tips(wtest::kPlainId);
    EXPECT_TRUE(tips.CreateModeless());
    EXPECT_TRUE(tips.IsOpen());
    EXPECT_FALSE(tips.IsWindowVisible());  // the template does not ask to be visible
    tips.ShowWindow(true);
    tips.SetWindowPosition({0, 0});
    EXPECT_TRUE(tips.IsWindowVisible());
    // Ending the modeless window only hides it; it is destroyed later, by DestroyWindow.
    tips.Click(ui::IdOk);  // the default OK ends it, which only hides a modeless window
    EXPECT_FALSE(tips.IsWindowVisible());
    EXPECT_EQ(tips.destroyed, 0);
    tips.DestroyWindow();
    EXPECT_EQ(tips.destroyed, 1);
    EXPECT_FALSE(tips.IsRunning());
    EXPECT_EQ(host.Dialogs().size(), 0u);  // modeless windows need no script
}

TEST_F(DialogTest, QuietHostFinishesOnlySilentDialogs) {
    struct QuietHost {
        // Removes the test host and puts it back when this object goes out of scope.
        ui::Host* previous = ui::SetHost(nullptr);
        ~QuietHost() { ui::SetHost(previous); }
    } quiet;
    ProbeDialog silent(wtest::kPlainId);
    silent.init = [](ProbeDialog& self) {
        self.EndDialog(17);
        return true;
    };
    // With no host, a dialog that ends inside init still runs and returns its code.
    EXPECT_EQ(silent.DoModal(), 17);
    ProbeDialog shown(wtest::kPlainId);
    // A dialog that would show throws, and the file and print dialogs answer with nothing.
    EXPECT_THROW(shown.DoModal(), ui::UnexpectedInteraction);
    EXPECT_FALSE(ui::OpenFileDialog({}).has_value());
    EXPECT_EQ(ui::PrintDialog(), nullptr);
}

TEST_F(DialogTest, FileAndPrintDialogsAndTheWaitCursor) {
    // With no queued answer, the file dialog is refused.
    EXPECT_THROW(ui::OpenFileDialog({"", "Draft Files (*.gaf)|*.gaf||", ".gaf", {}}),
                 ui::UnexpectedInteraction);
    host.OnOpenFile(std::filesystem::path("/tmp/a.gaf"));
    host.OnOpenFile(std::nullopt);
    // Queued answers are used in order: a path, then a cancel; all three calls are counted,
    // including the refused one.
    EXPECT_EQ(ui::OpenFileDialog({}), std::filesystem::path("/tmp/a.gaf"));
    EXPECT_FALSE(ui::OpenFileDialog({}).has_value());
    EXPECT_EQ(host.FileDialogs().size(), 3u);

    host.OnPrint(false);
    host.OnPrint(true);
    // The first print answer is a cancel; the second gives a target.
    EXPECT_EQ(ui::PrintDialog(), nullptr);
    {
        auto target = ui::PrintDialog();
        ASSERT_NE(target, nullptr);
        target->StartDoc();
        target->StartPage();
        target->TextOut({0, 0}, "Turfwright");
        target->EndPage();
        target->EndDoc();
    }
    // Checked once the target's scope has closed: one printout holding the single text.
    ASSERT_EQ(host.Printouts().size(), 1u);
    EXPECT_EQ(host.Printouts()[0]->Texts(), std::vector<std::string>{"Turfwright"});

    {
        ui::WaitCursor outer;
        ui::WaitCursor inner;
        // Wait cursors nest: the depth counts those alive, and the count totals every one begun.
        EXPECT_EQ(host.WaitCursorDepth(), 2);
    }
    EXPECT_EQ(host.WaitCursorDepth(), 0);
    EXPECT_EQ(host.WaitCursorCount(), 2);
    // Ending a wait cursor when none is active is refused.
    EXPECT_THROW(host.EndWaitCursor(), ui::UnexpectedInteraction);
}

}  // namespace
