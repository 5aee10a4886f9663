// CScoutOverDlg, "Scout Overview": the team scout's current and future estimates of every player of
// the human team as graded swatches, the player card on a double-click, and the list's printout.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "league/LeagueContext.h"
#include "league/LeagueLogic.h"
#include "league/MainClass.h"
#include "platform/Dialog.h"
#include "platform/Graphics.h"
#include "shell/LVValue.h"

class CPrintBuf;

// Sort keys by player index (not by row): the current estimate and the future key.
using ScoutOverviewKeys = std::vector<std::array<int, 2>>;

class CScoutOverDlg : public ui::Dialog, public LeagueMembers {
public:
    enum { IDD = 254 };
    static constexpr int kListId = 1805;
    static constexpr int kPrintId = 1806;
    static constexpr int kSwatchColumns = 3;    // columns 1 and 2 are swatches, 3 is text
    static constexpr int kNotApplicable = 200;  // future estimates from here read "Not Applicable"

    CScoutOverDlg();

    // ---- filled by the launcher ----
    std::array<std::string, kMaxTeams> m_teamFullNames;  // city, a blank, nickname
    // and the league (TakeLeague): players, game info, scouts, honours (only handed on to the player
    // card) and the name libraries.

    // ---- the dialog's own ----
    CLVValue m_list;
    std::array<std::string, 16> m_positionLabels;  // two characters by position code; 0 empty
    std::string m_scoutName;                       // the human team's scout, first name and last name
    // 1 once the player card reports a contract agreed during free agency; read by the launcher.
    int m_changed = 0;

    // The human scout's estimate of int `field` of player `i`: 1..99 for the potential, 2..100 for
    // a rating.
    int UserScoutedAttribute(int i, int field) const;
    // Rebuilds the rows from the player array, in array order, and sets the caption.
    void FillScoutOverview();
    // The order of two players in a column: <0 when `a` comes first.
    int CompareRows(int a, int b, int column) const;
    // Double-click: the selected row's player card; the list is rebuilt when the card changed him.
    void OnOpenPlayer();
    // Print button: prints the list; a failure inside the printing leaves the dialog open silently.
    void OnPrint();
    void PrintScoutOverview();

    // The row text: two blanks, the position label, two blanks, first name, a blank, last name, the
    // names cut to 20 letters together when the last name is longer than 10.
    static std::string RowText(const std::string& label, std::string first, std::string last);
    // One printed row (with its line end) from the row text, the two estimates as the cells hold
    // them, the experience, the contract years left and the season's year.
    static std::string PrintedRow(const std::string& rowText, int current, int future, int experience,
                                  int contractYears, int year);
    // The first line of the caption and the printout.
    std::string DeskTitle() const;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;

private:
    std::string HumanTeamName() const;
    // The printout's lines after the page header, the rows in the list's order.
    void PrintLines(CPrintBuf& buf) const;

    ui::ImageList m_imageList{12, 12};
    CLeagueLogic m_logic;
    ScoutOverviewKeys m_keys;
};
