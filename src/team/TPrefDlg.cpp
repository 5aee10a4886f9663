// The game plan.
#include "team/TPrefDlg.h"

#include "league/MainClass.h"
#include "platform/Crt.h"

namespace {

constexpr int kPassMembers = 5;
constexpr int kPassMost = 96;
constexpr int kRunMembers = 7;
constexpr int kRunMost = 94;
constexpr int kSingleMost = 99;
constexpr int kLeast = 1;
// Where each spinner goes back to after a step, so that it never reaches an end of its range.
constexpr int kSpinRest = 50;

}  // namespace

int CTPrefDlg::EditId(int k) {
    if (k < 16) return 1237 + k;
    if (k == gp::kFourthDownWillingness) return 1269;
    if (k == gp::kRedZoneRunWillingness) return 1295;
    return 1271 + 2 * (k - gp::kPassMix);  // the pass distances, then the run directions
}

CTPrefDlg::CTPrefDlg() : ui::Dialog(IDD) {
    for (int k = 0; k < kSettings; ++k)
        OnNotify(SpinId(k), ui::Notify::DeltaPos, [this, k](ui::NotifyArgs& args) { OnStep(k, args.delta); });
}

void CTPrefDlg::DoDataExchange(ui::DataExchange& dx) {
    for (int k = 0; k < kSettings; ++k)
        dx.Text(EditId(k), m_planText[static_cast<std::size_t>(k)], kMaxChars);
}

bool CTPrefDlg::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    m_accepted = 0;
    SetCaption("Team Preferences - " + m_teamName);
    return true;
}

void CTPrefDlg::OnOK() {
    // Accepted only once every box was read: an OK refused by the length limit stores nothing.
    if (!UpdateData(true)) return;
    m_accepted = 1;
    EndDialog(ui::IdOk);
}

int CTPrefDlg::Value(int k) const {
    return sys::Atoi(GetDlgItemText(EditId(k)));
}

void CTPrefDlg::SetValue(int k, int value) {
    SetDlgItemText(EditId(k), sys::Itoa(value));
}

void CTPrefDlg::OnStep(int k, int delta) {
    if (k >= gp::kPassMix && k < gp::kPassMix + kPassMembers) {
        StepMix(gp::kPassMix, kPassMembers, kPassMost, k, delta);
    } else if (k >= gp::kRunMix && k < gp::kRunMix + kRunMembers) {
        StepMix(gp::kRunMix, kRunMembers, kRunMost, k, delta);
    } else {
        int v = Value(k);
        if (delta < 0) {
            if (v < kSingleMost) ++v;
        } else if (v > kLeast) {
            --v;
        }
        SetValue(k, v);
    }
    Item<ui::Spin>(SpinId(k)).SetPos(kSpinRest);
}

void CTPrefDlg::StepMix(int first, int count, int most, int k, int delta) {
    std::array<int, kRunMembers> v{};
    for (int m = 0; m < count; ++m) v[static_cast<std::size_t>(m)] = Value(first + m);
    const int own = k - first;
    const bool up = delta < 0;
    const bool down = delta > 0;
    auto& mine = v[static_cast<std::size_t>(own)];
    if ((up && mine < most) || (down && mine > kLeast)) {
        mine += up ? 1 : -1;
        // The followers in order after this member, round to the first; all but the last are
        // tested, the last takes the point unconditionally.
        int taker = (own + count - 1) % count;
        for (int step = 1; step < count - 1; ++step) {
            const int f = (own + step) % count;
            const int fv = v[static_cast<std::size_t>(f)];
            if (up ? fv > kLeast : fv < most) {
                taker = f;
                break;
            }
        }
        v[static_cast<std::size_t>(taker)] += up ? -1 : 1;
    }
    for (int m = 0; m < count; ++m) SetValue(first + m, v[static_cast<std::size_t>(m)]);
}
