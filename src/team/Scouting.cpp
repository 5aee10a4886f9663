// The staff list: four views of the league's scouts and head coaches, sorted by a column, and the
// dialog of the chosen one.
#include "team/Scouting.h"

#include <algorithm>

#include "platform/Crt.h"
#include "platform/Host.h"
#include "platform/NameLibrary.h"
#include "shell/NameLibraries.h"
#include "team/StaffHire.h"

namespace {

// The order matches m_viewMode: employed scouts, available scouts, employed coaches, then
// available coaches.
constexpr int kRadioIds[4] = {CScoutingDlg::kHiredScoutsId, CScoutingDlg::kAvailableScoutsId,
                              CScoutingDlg::kHiredCoachesId, CScoutingDlg::kAvailableCoachesId};

// A team's text from a table of the launcher's; a record naming a team beyond it shows none.
std::string TeamText(const std::vector<std::string>& texts, int team) {
    // A team index outside the table gives an empty text.
    return team >= 0 && team < static_cast<int>(texts.size()) ? texts[static_cast<std::size_t>(team)]
                                                              : std::string();
}

}  // namespace

namespace staffhire {

std::string StaffListName(std::string_view last, std::string_view first) {
    // Worked: "Smith" with an 18-letter first name (23 letters) keeps the last name and cuts the
    // first name to 15. "Alexander" with the 17-letter "Vanderbilt-Hughes" keeps all 9 first-name
    // letters and cuts the last name to 11. The ", " is not counted toward the limit.
    constexpr std::size_t kLimit = 20, kHalf = 10;
    if (last.size() + first.size() > kLimit) {
        if (last.size() <= kHalf) {
            first = first.substr(0, kLimit - last.size());
        } else {
            first = first.substr(0, kHalf);
            last = last.substr(0, kLimit - first.size());
        }
    }
    std::string name(last);
    name += ", ";
    name += first;
    return name;
}

}  // namespace staffhire

CScoutingDlg::CScoutingDlg() : ui::Dialog(IDD) {
    // Each radio button selects its own view. A column click stores its column, so later refills
    // sort by it again.
    for (int view = 0; view < 4; ++view) OnCommand(kRadioIds[view], [this, view] { OnSelectView(view); });
    OnCommand(kDetailsId, [this] { OnViewDetails(); });
    OnNotify(kListId, ui::Notify::Click,
             [this](ui::NotifyArgs&) { EnableItem(kDetailsId, m_list->GetSelectedRow() >= 0); });
    OnNotify(kListId, ui::Notify::DoubleClick, [this](ui::NotifyArgs&) { OnViewDetails(); });
    OnNotify(kListId, ui::Notify::ColumnClick, [this](ui::NotifyArgs& a) {
        m_sortColumn = a.column;
        SortRows();
    });
}

void CScoutingDlg::DoDataExchange(ui::DataExchange& dx) {
    DDX_Control(dx, kListId, m_list);
}

bool CScoutingDlg::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    AddRowIcons(m_imageList);
    m_list->SetImageList(&m_imageList, ui::ImageListKind::Small);
    const ui::Rect client = m_list->GetClientRect();
    // The three shares, 130+45+80, add up to the 255 parts passed as the total.
    m_list->InsertColumn(0, "Name", ui::ColumnFormat::Left, m_logic.ColumnWidth(130, 255, client, 1));
    m_list->InsertColumn(1, "Team", ui::ColumnFormat::Center, m_logic.ColumnWidth(45, 255, client, 1));
    m_list->InsertColumn(2, "Requesting", ui::ColumnFormat::Right, m_logic.ColumnWidth(80, 255, client, 1));
    // There is one key per scout followed by one per coach, so a coach's key index is his index
    // plus m_scoutCount.
    m_keys.assign(static_cast<std::size_t>(m_scoutCount + m_coachCount), StaffSortKey{});
    CheckDlgButton(kAvailableScoutsId, 0);
    CheckDlgButton(kAvailableCoachesId, 0);
    // The launcher sets view 0 or 2, so only the matching employed button is checked, and both
    // available buttons start unchecked.
    CheckDlgButton(kHiredScoutsId, m_viewMode == 0 ? 1 : 0);
    CheckDlgButton(kHiredCoachesId, m_viewMode == 0 ? 0 : 1);
    // Unemployed staff can be hired only between seasons.
    const int stage = m_pGameInfo ? (*m_pGameInfo)[gi::kStage] : kStageRegular;
    if (stage != kStageOffSeason && stage != kStageOffSeasonExpansion) {
        EnableItem(kAvailableScoutsId, false);
        EnableItem(kAvailableCoachesId, false);
    }
    m_sortColumn = 0;
    FillStaffList();
    return true;
}

void CScoutingDlg::OnDestroy() {
    m_keys.clear();
    ui::Dialog::OnDestroy();
}

void CScoutingDlg::FillStaffList() {
    sys::NameLibrary last, first;
    names::LoadOrEnd({{last, m_lastNamesDll}, {first, m_firstNamesDll}});
    m_list->DeleteAllItems();
    const bool coaches = m_viewMode >= 2;
    const bool available = IsAvailableView();
    const int count = coaches ? m_coachCount : m_scoutCount;
    const int keyOffset = coaches ? m_scoutCount : 0;
    const int icon = coaches ? kCoachIcon : kScoutIcon;

    // Column 2's heading tells salary from asking price.
    const ui::ListColumn column = m_list->Column(2);
    m_list->DeleteColumn(2);
    m_list->InsertColumn(2, available ? "Requesting" : "Salary", column.format, column.width);
    SetDlgItemText(kDetailsId, available ? "View &Details/Hire" : "View &Details");

    for (int i = 0; i < count; ++i) {
        const std::int32_t* r = coaches ? m_pCoaches[i].data() : m_pScouts[i].data();
        const int team = r[staff::kTeam];
        // Available views keep only staff whose team is kNoTeam, and employed views keep only
        // teams below it.
        if (available ? team != kNoTeam : team >= kNoTeam) continue;
        const std::size_t k = static_cast<std::size_t>(i + keyOffset);
        StaffSortKey& key = m_keys[k];
        key.name =
            staffhire::StaffListName(last.String(r[staff::kLastName]), first.String(r[staff::kFirstName]));
        key.team = available ? std::string() : TeamText(m_abbreviations, team);
        key.salary = r[staff::kSalary];
        // The "**" that marks the human team's staff is only in the cell, not in the key, so it
        // does not affect the name sort.
        const std::string label = (!available && team == m_humanTeam ? "**" : "") + key.name;
        const int row = m_list->InsertItem(m_list->GetItemCount(), label, icon);
        // The item data is the key index, which both the comparison and the details dialog use.
        m_list->SetItemData(row, static_cast<std::intptr_t>(k));
        m_list->SetItemText(row, 1, available ? "   " : key.team);
        m_list->SetItemText(row, 2, staffhire::StaffMoneyText(key.salary));
    }
    last.Free();
    first.Free();
    // Refilling drops the selection, so Details stays disabled until the next click. The new rows
    // are then sorted by the stored column.
    EnableItem(kDetailsId, false);
    SortRows();
}

int CScoutingDlg::CompareStaff(std::intptr_t a, std::intptr_t b, int column) const {
    // at() throws std::out_of_range for item data outside the keys instead of reading past them.
    const StaffSortKey& ka = m_keys.at(static_cast<std::size_t>(a));
    const StaffSortKey& kb = m_keys.at(static_cast<std::size_t>(b));
    switch (column) {
        case 0:
            return sys::CompareNoCase(ka.name, kb.name);
        case 1:
            return sys::CompareNoCase(ka.team, kb.team);
        case 2:
            // Higher salaries come first, and names and teams sort alphabetically, ignoring case.
            return ka.salary == kb.salary ? 0 : (ka.salary > kb.salary ? -1 : 1);
        default:
            return 0;
    }
}

void CScoutingDlg::SortRows() {
    const int column = m_sortColumn;
    m_list->SortItems(
        [this, column](std::intptr_t a, std::intptr_t b) { return CompareStaff(a, b, column); });
}

void CScoutingDlg::OnSelectView(int view) {
    m_viewMode = view;
    // The four buttons are kept exclusive by hand, so only the selected view stays checked.
    for (int v = 0; v < 4; ++v) CheckDlgButton(kRadioIds[v], v == view ? 1 : 0);
    FillStaffList();
}

void CScoutingDlg::OnViewDetails() {
    const int row = m_list->GetSelectedRow();
    if (row < 0) return;
    const int k = static_cast<int>(m_list->GetItemData(row));
    const bool coaches = m_viewMode >= 2;
    // Coach keys follow the scouts' keys, so m_scoutCount is subtracted to get back the coach's
    // own index.
    const int index = coaches ? k - m_scoutCount : k;
    const int team = coaches ? m_pCoaches[index][staff::kTeam] : m_pScouts[index][staff::kTeam];
    // An unemployed staffer would join the human team.
    const int shownTeam = team < kNoTeam ? team : m_humanTeam;
    auto fill = [&](CStaffHireDlg& d) {
        d.m_viewMode = m_viewMode;
        d.TakeLeague(*this);
        d.m_staffIndex = index;
        d.m_teamName = TeamText(m_teamFullNames, shownTeam);
        d.m_name = m_keys.at(static_cast<std::size_t>(k)).name;
        d.m_humanTeam = m_humanTeam;
    };
    if (coaches) {
        CCoachHireDlg d;
        fill(d);
        d.DoModal();
    } else {
        CScoutHireDlg d;
        fill(d);
        d.DoModal();
    }
    // The list is refilled afterwards because a hire in the dialog moves staffers between teams
    // and changes salaries.
    FillStaffList();
}
