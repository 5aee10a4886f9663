// CPlayerUnifDlg, the uniform number change: the numbers no team-mate wears, those customary for
// the player's position first.
#pragma once

#include <array>
#include <vector>

#include "platform/Dialog.h"

class CPlayerUnifDlg : public ui::Dialog {
public:
    enum { IDD = 150 };
    static constexpr int kNumberListId = 1163;

    CPlayerUnifDlg();

    std::array<int, 100> m_numberTaken{};  // in: 1 for every number a player of the team wears
    int m_position = 0;                    // in
    int m_newNumber = 0;                   // out
    int m_accepted = 0;                    // out: 1 when a number was chosen

protected:
    bool OnInitDialog() override;
    void OnOK() override;
};

// The numbers offered, in list order: by the position's order of tens, the free ones of each ten.
std::vector<int> FreeUniformNumbers(int position, const std::array<int, 100>& taken);
