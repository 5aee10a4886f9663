// The game's dialog templates: the start-up registers two families at once and the rest on their
// first look-up, which gives the same registry only while no two families register the same id; and
// in every dialog each key (a title's &-letter) belongs to one control.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/Template.h"
#include "res/DialogTemplates.h"
#include "season/AmateurDraft.h"
#include "season/ProtectDraft.h"
#include "shell/NewBeginning.h"
#include "shell/Tips.h"
#include "team/PlayerView.h"
#include "team/Scouting.h"
#include "team/Trade.h"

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

// The key of a caption: the letter after its first single '&' ("&&" shows one '&'), in lower case;
// 0 when it has none.
char KeyOf(const std::string& caption) {
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] != '&')
            return static_cast<char>(std::tolower(static_cast<unsigned char>(caption[i + 1])));
        ++i;
    }
    return 0;
}

// Titles a dialog gives its buttons while it runs, beyond the ones its template starts them with.
struct RunTimeTitle {
    int templateId;
    int controlId;
    const char* title;
};
constexpr RunTimeTitle kRunTimeTitles[] = {
    {CPlayerViewDlg::IDD, CPlayerViewDlg::kInjuredReserveId, "Acti&vate Player"},
    {CPlayerViewDlg::IDD, CPlayerViewDlg::kInactiveId, "Activate Pla&yer"},
    {CPlayerViewDlg::IDD, CPlayerViewDlg::kNegotiateId, "&Offer Contract"},
    {CTradeDlg::IDD, CTradeDlg::kOwnAddId, "Re&move"},
    {CTradeDlg::IDD, CTradeDlg::kOpponentAddId, "Remo&ve"},
    {CProtectDraftDlg::IDD, CProtectDraftDlg::kExposeId, "&Withdraw Player"},
    {CAmateurDraftDlg::IDD, CAmateurDraftDlg::kScoutFinishId, "Take Control &From Scout"},
    {CScoutingDlg::IDD, CScoutingDlg::kDetailsId, "View &Details"},
};

// Two controls of one dialog whose own texts give them one key, which then moves the focus between
// them rather than pressing either. The card's injured-reserve button reads "Activate Player" only
// while both are disabled.
struct SharedKey {
    int templateId;
    const char* first;
    const char* second;
};
const std::vector<SharedKey> kSharedKeys = {
    {CPlayerViewDlg::IDD, "Acti&vate Player", "Inacti&ve Roster"},
};

TEST(DialogTemplates, NoTwoControlsOfADialogShareAKey) {
    res::RegisterDialogTemplates();
    struct Title {
        int control;  // the control's id; controls without one get ids below -1 of their own
        std::string text;
    };
    for (int templateId : ui::TemplateIds()) {
        // Every title each button and group box shows in any state of the dialog. A label's '&'
        // marks no key: its face shows the text without it.
        std::vector<Title> titles;
        int unnamed = ui::kNoId;
        ui::ForEachControlNode(ui::FindTemplate(templateId)->root, [&](const ui::Node& node) {
            if (node.kind == ui::NodeKind::Control && node.control != ui::ControlKind::PushButton &&
                node.control != ui::ControlKind::CheckBox && node.control != ui::ControlKind::RadioButton)
                return;
            titles.push_back({node.id == ui::kNoId ? --unnamed : node.id, node.caption});
        });
        for (const RunTimeTitle& r : kRunTimeTitles) {
            if (r.templateId != templateId) continue;
            ASSERT_TRUE(std::any_of(titles.begin(), titles.end(),
                                    [&](const Title& t) { return t.control == r.controlId; }))
                << "template " << templateId << " has no button " << r.controlId;
            titles.push_back({r.controlId, r.title});
        }
        for (std::size_t a = 0; a < titles.size(); ++a) {
            for (std::size_t b = a + 1; b < titles.size(); ++b) {
                const Title& x = titles[a];
                const Title& y = titles[b];
                const char key = KeyOf(x.text);
                if (x.control == y.control || key == 0 || key != KeyOf(y.text)) continue;
                const bool shared =
                    std::any_of(kSharedKeys.begin(), kSharedKeys.end(), [&](const SharedKey& s) {
                        return s.templateId == templateId && ((x.text == s.first && y.text == s.second) ||
                                                              (x.text == s.second && y.text == s.first));
                    });
                EXPECT_TRUE(shared) << "template " << templateId << ": \"" << x.text << "\" and \"" << y.text
                                    << "\" share the key " << key;
            }
        }
    }
}

}  // namespace
