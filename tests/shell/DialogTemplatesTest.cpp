// The game's dialog templates: the start-up registers two families at once and the rest on their
// first look-up, which gives the same registry only while no two families register the same id.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "platform/Template.h"
#include "res/DialogTemplates.h"
#include "shell/NewBeginning.h"
#include "shell/Tips.h"

namespace {

TEST(DialogTemplates, NoTwoFamiliesRegisterTheSameTemplate) {
    res::RegisterDialogTemplates();
    // The start-up's windows are there without the families that wait.
    EXPECT_NE(ui::FindTemplate(CNewBeginningDlg::IDD), nullptr);
    EXPECT_NE(ui::FindTemplate(CTipsDlg::IDD), nullptr);
    const std::vector<int> all = ui::TemplateIds();
    // Registered again family by family, a template that another family had also registered would
    // replace the one that family's registration left.
    std::set<int> seen;
    for (void (*family)() :
         {res::RegisterShellTemplates, res::RegisterEngineTemplates, res::RegisterSeasonTemplates,
          res::RegisterTeamTemplates, res::RegisterInfoTemplates, res::RegisterGameFileTemplates,
          res::RegisterTaskTemplates}) {
        std::map<int, const ui::DialogTemplate*> was;
        for (int id : all) was[id] = ui::FindTemplate(id).get();
        family();
        for (int id : all) {
            if (ui::FindTemplate(id).get() == was[id]) continue;
            EXPECT_TRUE(seen.insert(id).second) << "template " << id << " is registered by two families";
        }
    }
}

}  // namespace
