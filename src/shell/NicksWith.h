// CNicksWithDlg, the Franchise Names dialog: city, nickname and abbreviation of 36 franchise slots.
#pragma once

#include <array>
#include <string>

#include "platform/Dialog.h"

inline constexpr int kFranchiseSlots = 36;

class CNicksWithDlg : public ui::Dialog {
public:
    enum { IDD = 136 };
    // Control ids: slot s has its city edit at kCityEditFirst + s, and so on.
    static constexpr int kCityEditFirst = 1100;
    static constexpr int kNicknameEditFirst = 1150;
    static constexpr int kAbbreviationEditFirst = 1200;
    static constexpr int kMaxNameChars = 15;  // cities and nicknames
    static constexpr int kAbbreviationChars = 3;
    // Slots from here on that are not below the team count show future expansion franchises.
    static constexpr int kFirstPlaceholderSlot = 30;
    // Rows of m_invalid.
    enum { kCityRow = 0, kNicknameRow = 1, kAbbreviationRow = 2 };

    CNicksWithDlg();

    std::array<ui::Edit*, kFranchiseSlots> m_cityEdit{};
    std::array<ui::Edit*, kFranchiseSlots> m_abbreviationEdit{};
    ui::Button& m_okButton;
    std::array<ui::Edit*, kFranchiseSlots> m_nicknameEdit{};
    std::array<std::string, kFranchiseSlots> m_nickname;
    std::array<std::string, kFranchiseSlots> m_abbreviation;
    std::array<std::string, kFranchiseSlots> m_city;
    int m_accepted = 0;   // 1 after OK, 0 after Cancel and while open
    int m_teamCount = 0;  // the league's teams: the slots from it (and from 30) on are placeholders
    // One flag per edit, slot s at entry s + 1: 1 when the edit's text is not acceptable.
    int m_invalid[3][50] = {};

    void UpdateOkButton();

protected:
    void DoDataExchange(ui::DataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    void OnUpdateCityEdit(int slot);
    void OnUpdateNicknameEdit(int slot);
    void OnUpdateAbbreviationEdit(int slot);
    void SetFlag(int row, int slot, int length, int least);
};
