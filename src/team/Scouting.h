// CScoutingDlg, the staff list: the league's employed or unemployed scouts or head coaches, and the
// scout or coach dialog of the chosen one (where the human GM hires in the off-season).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "league/LeagueContext.h"
#include "league/LeagueLogic.h"
#include "league/MainClass.h"
#include "platform/Dialog.h"
#include "shell/lviewex.h"

namespace staffhire {
// A staffer's name in the staff list: last name, ", ", first name, the two together cut to at most
// 20 letters. A last name of at most 10 letters stays whole and the first name gives way; with a
// longer last name the first name keeps at most 10 letters and the last name the rest.
std::string StaffListName(std::string_view last, std::string_view first);
}  // namespace staffhire

class CScoutingDlg : public ui::Dialog, public LeagueMembers {
public:
    enum { IDD = 143 };
    static constexpr int kHiredScoutsId = 1045;
    static constexpr int kAvailableScoutsId = 1046;
    static constexpr int kHiredCoachesId = 1047;
    static constexpr int kAvailableCoachesId = 1048;
    static constexpr int kListId = 1049;
    static constexpr int kDetailsId = 1050;
    static constexpr int kScoutIcon = 14;
    static constexpr int kCoachIcon = 13;

    CScoutingDlg();

    // ---- filled by the launcher ----
    int m_humanTeam = 0;
    std::vector<std::string> m_teamFullNames;  // city, blank, nickname
    std::vector<std::string> m_abbreviations;
    // and the league (LeagueMembers): game info, scouts, coaches and the first and last name
    // libraries.
    int m_viewMode = 0;  // 0 employed scouts, 1 available scouts, 2 employed coaches, 3 available coaches

    CListViewEx m_list;
    ui::ImageList m_imageList{12, 12};
    CLeagueLogic m_logic;
    int m_sortColumn = 0;

    // What a row's sort compares, one key per scout and then one per coach (a row's item data).
    struct StaffSortKey {
        int salary = 0;
        std::string name;
        std::string team;
    };
    std::vector<StaffSortKey> m_keys;

    void FillStaffList();
    int CompareStaff(std::intptr_t a, std::intptr_t b, int column) const;
    void OnSelectView(int view);
    void OnViewDetails();

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;
    void OnDestroy() override;

private:
    bool IsAvailableView() const { return m_viewMode == 1 || m_viewMode == 3; }
    void SortRows();
};
