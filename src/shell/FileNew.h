// CFileNewDlg, the Begin New Game dialog: the GM's name, the franchise, the financial difficulty and
// whether expansion teams may join.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/Dialog.h"

class CFileNewDlg : public ui::Dialog {
public:
    enum { IDD = 138 };
    static constexpr int kNameId = 1029;
    static constexpr int kTeamId = 1030;
    static constexpr int kDifficultyFirstId = 1034;  // 1034-1036: Main Street, 5th Avenue, Wall Street
    static constexpr int kExpansionId = 1037;
    static constexpr int kMaxTeamLabels = 42;
    static constexpr int kMaxLabelChars = 35;  // a label's buffer holds 36 bytes with the terminator
    static constexpr int kMaxNameChars = 30;

    CFileNewDlg();

    ui::Button& m_btnOK;  // "Begin Game": enabled only while the name field holds text
    ui::ComboBox& m_teamCombo;
    ui::Edit& m_nameEdit;
    int m_difficulty = -1;     // 0 "&Main Street, USA", 1 "5th &Avenue", 2 "&Wall Street"; -1 none
    int m_allowExpansion = 0;  // 1: expansion teams may join in their entry year
    std::string m_gmName;      // at most 30 characters
    // Filled by the caller: labels 0 .. m_teamLabelCount - 1 (city, blank, nickname).
    std::array<std::string, kMaxTeamLabels> m_teamLabels;
    // The label of the franchise selected when the dialog was accepted, and that label's index in
    // m_teamLabels. The combo box sorts its items and two labels may read the same, so the index is
    // carried by the item itself rather than found again by its text.
    std::string m_chosenTeam;
    int m_chosenIndex = -1;
    int m_accepted = 0;  // 1 when the dialog ended through "Begin Game"
    int m_teamLabelCount = 0;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;
    void OnOK() override;
    void OnCancel() override;

private:
    void OnNameChanged();
};

// What New Game offers the Begin New Game dialog and what the dialog hands back.
struct NewGameOffer {
    std::vector<std::string> teamLines;  // line i: city, one blank, nickname of first-season franchise i
    int difficulty = 1;                  // the preset radio: 0 Main Street, 1 5th Avenue, 2 Wall Street
    int expansion = 1;                   // the preset "Allow expansion teams" check box
};
struct NewGameSettings {
    int teamIndex = 0;  // the chosen line's index in NewGameOffer::teamLines
    int difficulty = 1;
    int expansion = 1;
    std::string gmName;  // at most 30 characters are kept
};
// Runs the Begin New Game dialog with the offer (shell/FileNew.cpp): what every view's New Game asks.
std::optional<NewGameSettings> RunBeginNewGameDialog(const NewGameOffer& offer);
