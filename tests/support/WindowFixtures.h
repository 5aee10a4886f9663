// Test dialog templates and small dialog classes for the window-layer tests.
#pragma once

#include <string>
#include <vector>

#include "platform/Dialog.h"
#include "platform/Template.h"
#include "platform/TestHost.h"

namespace wtest {

// Template ids of the tests (the game's own ids are below 300).
enum : int {
    kFormId = 9001,   // name edit with a limit, radio group, check box, combo, OK default, Cancel
    kListId = 9002,   // list view and list box, buttons
    kGaugeId = 9003,  // spin, slider, progress, picture, multi-line edit
    kPlainId = 9004,  // one Exit button (OK), no Cancel button
};

inline void RegisterTestTemplates() {
    using namespace ui::tpl;
    ui::RegisterTemplate(Template(kFormId, "Begin New Game")
                             .Size(220, 160)
                             .Body(Column({
                                 GroupBox("Enter your name", {Edit(1029).AutoHScroll()}),
                                 GroupBox("Choose your team", {DropList(1030).Sorted()}),
                                 GroupBox("Choose financial difficulty level",
                                          {Radio(1034, "&Main Street, USA").Group(),
                                           Radio(1035, "5th &Avenue"), Radio(1036, "&Wall Street")}),
                                 Row({Radio(1040, "Left").Group(), Label("or"), Radio(1041, "Right"),
                                      Radio(1042, "Up").Group(), Radio(1043, "Down")}),
                                 Check(1037, "Allow &expansion teams"),
                                 Combo(1038),
                                 Text(1039, "Label").Hidden(),
                                 Buttons({DefButton(ui::IdOk, "Begin Game"), Button(ui::IdCancel, "Cancel")}),
                             })));
    ui::RegisterTemplate(
        Template(kListId, "Lists")
            .Size(300, 200)
            .Body(Column({
                ListView(1040).Size(280, 120),
                ListView(1041).NoSortHeader(),
                ListBox(1113).NoSelection(),
                ListBox(1114).Sorted(),
                Buttons({Button(1046, "&Player Information").Disabled(), DefButton(ui::IdOk, "Exit")}),
            })));
    ui::RegisterTemplate(
        Template(kGaugeId, "Gauges")
            .Size(200, 120)
            .Body(Grid(
                2, {
                       Edit(1237).ReadOnly().Number(),
                       Spin(1253),
                       Slider(1557).TicksTop(),
                       Progress(1600),
                       Picture(1727, ui::ImageRef::Resource(ui::ImageKind::Icon, 183)),
                       Edit(1547).Multiline().ReadOnly(),
                       Edit(1645).Number(),
                       Empty(),
                       Buttons({Button(ui::IdOk, "OK"), Button(ui::IdCancel, "Cancel").Disabled()}).Span(2),
                   })));
    ui::RegisterTemplate(
        Template(kPlainId, "Plain").Body(Column({Label("Hello"), DefButton(ui::IdOk, "Exit")})));
}

// Registers the templates once per test program.
inline const bool kTemplatesRegistered = (RegisterTestTemplates(), true);

// A dialog that counts what happens to it and lets a test set up its handlers.
class ProbeDialog : public ui::Dialog {
public:
    explicit ProbeDialog(int id) : ui::Dialog(id) {}

    std::function<bool(ProbeDialog&)> init;  // replaces OnInitDialog's body when set
    std::function<void(ui::DataExchange&)> exchange;
    std::vector<std::string> log;
    int destroyed = 0;
    std::vector<int> ticks;

    using ui::Dialog::OnCommand;
    using ui::Dialog::OnCommandRange;
    using ui::Dialog::OnNotify;

protected:
    bool OnInitDialog() override {
        log.push_back("init");
        bool result = ui::Dialog::OnInitDialog();
        return init ? init(*this) : result;
    }
    void DoDataExchange(ui::DataExchange& dx) override {
        if (exchange) exchange(dx);
    }
    void OnTimer(int id) override { ticks.push_back(id); }
    void OnDestroy() override { ++destroyed; }
};

}  // namespace wtest
