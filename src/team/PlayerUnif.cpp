// The uniform number change.
#include "team/PlayerUnif.h"

#include <string>

#include "league/MainClass.h"

namespace {

// The order of the tens digits for a position.
const std::array<int, 10>* TensOrder(int position) {
    // Each table lists all ten tens digits once, so every free number 0..99 is offered; only the
    // order differs by position.
    static constexpr std::array<int, 10> kPassersAndKickers = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    static constexpr std::array<int, 10> kBacks = {2, 3, 4, 0, 1, 5, 6, 7, 8, 9};
    static constexpr std::array<int, 10> kReceivers = {8, 1, 0, 2, 3, 4, 5, 6, 7, 9};
    static constexpr std::array<int, 10> kLinemen = {6, 7, 5, 9, 0, 1, 2, 3, 4, 8};
    static constexpr std::array<int, 10> kFront = {5, 9, 7, 6, 0, 1, 2, 3, 4, 8};
    switch (position) {
        case kPosQB:
        case kPosP:
        case kPosK:
            return &kPassersAndKickers;
        case kPosRB:
        case kPosFB:
        case kPosCB:
        case kPosS:
            return &kBacks;
        case kPosTE:
        case kPosWR:
            return &kReceivers;
        case kPosC:
        case kPosG:
        case kPosT:
            return &kLinemen;
        case kPosDE:
        case kPosDT:
        case kPosLB:
            return &kFront;
        default:
            // A code outside these positions gets no table and so an empty list.
            return nullptr;
    }
}

}  // namespace

// Example: for a running back with 20 and 21 taken, the list opens 22..29, then the free numbers
// of the 30s and 40s, then 0..19, then 50 onward.
std::vector<int> FreeUniformNumbers(int position, const std::array<int, 100>& taken) {
    std::vector<int> numbers;
    const auto* tens = TensOrder(position);
    if (!tens) return numbers;
    for (int t : *tens)
        for (int u = 0; u < 10; ++u)
            if (taken[static_cast<std::size_t>(10 * t + u)] == 0) numbers.push_back(10 * t + u);
    return numbers;
}

CPlayerUnifDlg::CPlayerUnifDlg() : ui::Dialog(IDD) {}

bool CPlayerUnifDlg::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    m_accepted = 0;
    auto& list = Item<ui::ComboBox>(kNumberListId);
    list.ResetContent();
    for (int n : FreeUniformNumbers(m_position, m_numberTaken)) list.AddString(std::to_string(n));
    // On an empty list this selects nothing, which OnOK treats as Cancel.
    list.SetCurSel(0);
    return true;
}

void CPlayerUnifDlg::OnOK() {
    auto& list = Item<ui::ComboBox>(kNumberListId);
    const int sel = list.GetCurSel();
    // An empty list or no choice offers no number to take: the same as Cancel.
    if (sel < 0) {
        OnCancel();
        return;
    }
    m_accepted = 1;
    // The number is read back from the selected item's text, as the list holds only strings.
    m_newNumber = std::stoi(list.GetItemText(sel));
    EndDialog(ui::IdOk);
}
