// Dialog template of the task list window.
#include "platform/Host.h"
#include "platform/Template.h"
#include "res/DialogTemplates.h"
#include "res/TemplateParts.h"
#include "shell/Tips.h"

namespace res {
namespace {

// The banner is stretched over 0.93 of the window's width and 0.0985 of its height, truncated.
constexpr int kWidth = 200;
constexpr int kHeight = 250;
constexpr int kBannerWidth = kWidth * 93 / 100;
constexpr int kBannerHeight = kHeight * 985 / 10000;

}  // namespace

void RegisterTaskTemplates() {
    using namespace ui::tpl;
    using D = CTipsDlg;
    ui::RegisterTemplate(Template(D::IDD, "Current Task List")
                             .Size(kWidth, kHeight)
                             .With(ui::DialogToolWindow | ui::DialogNoSysMenu | ui::DialogVisible)
                             .Body(Column({
                                 BannerRow(D::kBannerId, D::kBannerBitmap, kBannerWidth, kBannerHeight),
                                 Edit(D::kTaskTextId).Multiline().ReadOnly(),
                                 Check(D::kDontShowCheckId, "Don't show task list in the future"),
                                 Row({Stretch(), DefButton(ui::IdOk, "Exit").Width(50), Stretch()}),
                             })));
}

}  // namespace res
