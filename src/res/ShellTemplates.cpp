// Dialog templates of the application shell and game setup.
#include "platform/Host.h"
#include "platform/Template.h"
#include "res/DialogTemplates.h"
#include "shell/ExitMain.h"
#include "shell/FileNew.h"
#include "shell/Gridlet.h"
#include "shell/NewBeginning.h"
#include "shell/Version.h"

namespace res {
namespace {

// This is the resource id of the icon shown in the About box, referenced through
// ImageRef::Resource.
constexpr int kApplicationIcon = 128;

// The icon with the name and version centred beside it as one group, the button below.
void RegisterAbout() {
    using namespace ui::tpl;
    // Stretch nodes above and below, and on both sides, centre the icon-and-text row; another
    // Stretch pair centres Exit. The picture has no control id (kNoId), and the name and version
    // lines come from kProductName and kVersionText.
    ui::RegisterTemplate(
        Template(CAboutDlg::IDD, "About Turfwright from Velmora Software")
            .Size(150, 56)
            .Body(Column({
                Stretch(),
                Row({Stretch(),
                     Picture(ui::kNoId, ui::ImageRef::Resource(ui::ImageKind::Icon, kApplicationIcon))
                         .Size(20, 20),
                     Gap(6),
                     Column({Label(std::string(kProductName)).Center(),
                             Label(std::string(kVersionText)).Center()}),
                     Stretch()}),
                Stretch(),
                Row({Stretch(), DefButton(ui::IdOk, "Exit").Width(50), Stretch()}),
            })));
}

void RegisterExit() {
    using namespace ui::tpl;
    using D = CExitMainDlg;
    // The three radios form one set, begun by Group() on the first; OK is captioned Exit and is
    // the default button, beside Cancel.
    ui::RegisterTemplate(Template(D::IDD, "Exit Turfwright")
                             .Size(142, 90)
                             .Body(Column({
                                 GroupBox("Thank you for playing",
                                          {Radio(D::kSaveAndExitId, "&Save game before exiting").Group(),
                                           Radio(D::kExitWithoutSavingId, "&Exit without saving game"),
                                           Radio(D::kReturnId, "&Return to Turfwright")}),
                                 Buttons({DefButton(ui::IdOk, "Exit"), Button(ui::IdCancel, "Cancel")}),
                             })));
}

void RegisterSplash() {
    using namespace ui::tpl;
    // The splash has an empty title with the DialogNoCaption flag and sets Font("Arial", 10),
    // unlike the other dialogs here. Its one label is centred vertically between two Stretch
    // nodes.
    ui::RegisterTemplate(Template(CNewBeginningDlg::IDD, "")
                             .Size(151, 60)
                             .Font("Arial", 10)
                             .With(ui::DialogNoCaption)
                             .Body(Column({Stretch(), Label("Loading Turfwright...").Center(), Stretch()})));
}

void RegisterFileNew() {
    using namespace ui::tpl;
    using D = CFileNewDlg;
    // No Size is set; four group boxes are stacked over OK, captioned Begin Game, and Cancel. The
    // difficulty radios take consecutive ids, so choice k, counting from 0, is kDifficultyFirstId
    // + k.
    ui::RegisterTemplate(Template(D::IDD, "Begin New Game")
                             .Body(Column({
                                 GroupBox("Enter your name", {Edit(D::kNameId).AutoHScroll().Width(160)}),
                                 GroupBox("Choose your team", {DropList(D::kTeamId).Sorted().Width(160)}),
                                 GroupBox("Choose financial difficulty level",
                                          {Radio(D::kDifficultyFirstId, "&Main Street, USA").Group(),
                                           Radio(D::kDifficultyFirstId + 1, "5th &Avenue"),
                                           Radio(D::kDifficultyFirstId + 2, "&Wall Street")}),
                                 GroupBox("Choose your expansion preference",
                                          {Check(D::kExpansionId, "Allow &expansion teams")}),
                                 Buttons({DefButton(ui::IdOk, "Begin Game"), Button(ui::IdCancel, "Cancel")}),
                             })));
}

}  // namespace

void RegisterShellTemplates() {
    // The About, exit, splash and new-game dialogs are registered here, then the e-mail dialogs
    // through their own function.
    RegisterAbout();
    RegisterExit();
    RegisterSplash();
    RegisterFileNew();
    RegisterEMailTemplates();
    // Further shell dialogs below.
}

}  // namespace res
