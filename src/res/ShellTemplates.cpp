// Dialog templates of the application shell and game setup.
#include "platform/Host.h"
#include "platform/Template.h"
#include "res/DialogTemplates.h"
#include "shell/FileNew.h"
#include "shell/Version.h"

namespace res {
namespace {

constexpr int kApplicationIcon = 128;

void RegisterAbout() {
    using namespace ui::tpl;
    ui::RegisterTemplate(
        Template(100, "About Turfwright from Velmora Software")
            .Size(230, 199)
            .Body(Column({
                Stretch(),
                Row({Picture(ui::kNoId, ui::ImageRef::Resource(ui::ImageKind::Icon, kApplicationIcon))
                         .Size(20, 20),
                     Column({Label(std::string(kProductName)).Center(),
                             Label(std::string(kVersionText)).Center()})}),
                Stretch(),
                Row({Stretch(), DefButton(ui::IdOk, "Exit").Width(50), Stretch()}),
            })));
}

void RegisterExit() {
    using namespace ui::tpl;
    ui::RegisterTemplate(
        Template(137, "Exit Turfwright")
            .Size(142, 90)
            .Body(Column({
                GroupBox("Thank you for playing",
                         {Radio(1024, "&Save game before exiting").Group(),
                          Radio(1026, "&Exit without saving game"), Radio(1027, "&Return to Turfwright")}),
                Buttons({DefButton(ui::IdOk, "Exit"), Button(ui::IdCancel, "Cancel")}),
            })));
}

void RegisterSplash() {
    using namespace ui::tpl;
    ui::RegisterTemplate(Template(253, "")
                             .Size(151, 60)
                             .Font("Arial", 10)
                             .With(ui::DialogNoCaption)
                             .Body(Column({Stretch(), Label("Loading Turfwright...").Center(), Stretch()})));
}

void RegisterFileNew() {
    using namespace ui::tpl;
    using D = CFileNewDlg;
    ui::RegisterTemplate(
        Template(D::IDD, "Begin New Game")
            .Body(Column({
                GroupBox("Enter your name", {Edit(D::kNameId).AutoHScroll().Width(160)}),
                GroupBox("Choose your team", {DropList(D::kTeamId).Sorted().Width(160)}),
                GroupBox("Choose financial difficulty level",
                         {Radio(D::kDifficultyFirstId, "&Main Street, USA").Group(),
                          Radio(D::kDifficultyFirstId + 1, "5th &Avenue"),
                          Radio(D::kDifficultyFirstId + 2, "&Wall Street")}),
                GroupBox("Choose your expansion preference", {Check(D::kExpansionId, "Allow &expansion teams")}),
                Buttons({DefButton(ui::IdOk, "Begin Game"), Button(ui::IdCancel, "Cancel")}),
            })));
}

}  // namespace

void RegisterShellTemplates() {
    RegisterAbout();
    RegisterExit();
    RegisterSplash();
    RegisterFileNew();
    // Further shell dialogs below.
}

}  // namespace res
