// CNicksWithDlg: edits the franchises' names; OK is refused while any changed text is unacceptable.
#include "shell/NicksWith.h"

#include <algorithm>

namespace {
// Texts written into the slots of franchises that have not joined the league; those edits are then
// disabled.
constexpr const char* kPlaceholderCity = "Future";
constexpr const char* kPlaceholderNickname = "Expansion";
constexpr const char* kPlaceholderAbbreviation = "   ";
}  // namespace

// Each slot's handlers capture s by value, so a change notification updates only the flag of the
// edit that changed.
CNicksWithDlg::CNicksWithDlg() : ui::Dialog(IDD), m_okButton(Item<ui::Button>(ui::IdOk)) {
    for (int s = 0; s < kFranchiseSlots; ++s) {
        const auto i = static_cast<std::size_t>(s);
        m_cityEdit[i] = &Item<ui::Edit>(kCityEditFirst + s);
        m_nicknameEdit[i] = &Item<ui::Edit>(kNicknameEditFirst + s);
        m_abbreviationEdit[i] = &Item<ui::Edit>(kAbbreviationEditFirst + s);
        OnNotify(kCityEditFirst + s, ui::Notify::Change, [this, s](ui::NotifyArgs&) { OnUpdateCityEdit(s); });
        OnNotify(kNicknameEditFirst + s, ui::Notify::Change,
                 [this, s](ui::NotifyArgs&) { OnUpdateNicknameEdit(s); });
        OnNotify(kAbbreviationEditFirst + s, ui::Notify::Change,
                 [this, s](ui::NotifyArgs&) { OnUpdateAbbreviationEdit(s); });
    }
}

void CNicksWithDlg::DoDataExchange(ui::DataExchange& dx) {
    for (int s = 0; s < kFranchiseSlots; ++s) {
        const auto i = static_cast<std::size_t>(s);
        dx.Text(kCityEditFirst + s, m_city[i], kMaxNameChars);
        dx.Text(kNicknameEditFirst + s, m_nickname[i], kMaxNameChars);
        dx.Text(kAbbreviationEditFirst + s, m_abbreviation[i], kAbbreviationChars);
    }
}

bool CNicksWithDlg::OnInitDialog() {
    ui::Dialog::OnInitDialog();

    // The launcher's texts count as acceptable until the GM changes them.
    m_accepted = 0;
    // All flags are cleared and OK is enabled, so the starting texts never block OK, even empty
    // ones.
    for (auto& row : m_invalid) std::fill(std::begin(row), std::end(row), 0);
    m_okButton.Enable(true);

    // Franchises that have not joined the league yet.
    for (int s = kFranchiseSlots - 1; s >= kFirstPlaceholderSlot; --s) {
        if (m_teamCount > s) continue;
        const auto i = static_cast<std::size_t>(s);
        const std::pair<ui::Edit*, const char*> texts[] = {{m_abbreviationEdit[i], kPlaceholderAbbreviation},
                                                           {m_cityEdit[i], kPlaceholderCity},
                                                           {m_nicknameEdit[i], kPlaceholderNickname}};
        for (const auto& [edit, text] : texts) {
            // Selecting the whole text first makes ReplaceSel overwrite it rather than insert into
            // it.
            edit->SetSel(0, -1);
            edit->ReplaceSel(text);
        }
        // The edits are disabled only after all three are written, so the GM cannot change a
        // placeholder.
        for (const auto& [edit, text] : texts) edit->Enable(false);
    }
    return true;  // the focus goes to the first edit
}

void CNicksWithDlg::SetFlag(int row, int slot, int length, int least) {
    // The flag sits at column slot + 1. It is 1 when the text is shorter than least; for example,
    // an emptied city has length 0 < 1 and is flagged.
    m_invalid[row][slot + 1] = length < least ? 1 : 0;
    UpdateOkButton();
}

void CNicksWithDlg::OnUpdateCityEdit(int slot) {
    SetFlag(kCityRow, slot, static_cast<int>(m_cityEdit[static_cast<std::size_t>(slot)]->Text().size()), 1);
}

void CNicksWithDlg::OnUpdateNicknameEdit(int slot) {
    SetFlag(kNicknameRow, slot,
            static_cast<int>(m_nicknameEdit[static_cast<std::size_t>(slot)]->Text().size()), 1);
}

// An abbreviation must hold the full kAbbreviationChars, while a city or nickname needs only one
// character.
void CNicksWithDlg::OnUpdateAbbreviationEdit(int slot) {
    SetFlag(kAbbreviationRow, slot,
            static_cast<int>(m_abbreviationEdit[static_cast<std::size_t>(slot)]->Text().size()),
            kAbbreviationChars);
}

// OK stays disabled while any flag in any row is 1, and it enables again once every flagged text
// is long enough.
void CNicksWithDlg::UpdateOkButton() {
    bool anyInvalid = false;
    for (const auto& row : m_invalid)
        anyInvalid = anyInvalid || std::any_of(std::begin(row), std::end(row), [](int f) { return f == 1; });
    m_okButton.Enable(!anyInvalid);
}

void CNicksWithDlg::OnOK() {
    // m_accepted tells the caller which button closed the dialog; Cancel resets it to 0.
    m_accepted = 1;
    ui::Dialog::OnOK();  // a text over its limit stops here with the standard message
}

void CNicksWithDlg::OnCancel() {
    m_accepted = 0;
    ui::Dialog::OnCancel();
}
