// CGMRecordsDlg: the honour roll of single-season and career GM ratings.
#include "info/GMRecords.h"

#include <algorithm>

#include "info/BusinessLists.h"

CGMRecordsDlg::CGMRecordsDlg() : ui::Dialog(IDD) {
    // The erase button runs OnErase, which asks for confirmation before anything is flagged.
    OnCommand(kEraseId, [this] { OnErase(); });
}

void CGMRecordsDlg::DoDataExchange(ui::DataExchange& dx) {
    DDX_Control(dx, kSeasonListId, m_seasonList);
    DDX_Control(dx, kCareerListId, m_careerList);
}

std::string CGMRecordsDlg::LevelText(int level) {
    switch (level) {
        case 0:
            return "Main Street";
        case 1:
            return "5th Avenue";
        case 2:
            return "Wall Street";
        default:
            return {};
    }
}

bool CGMRecordsDlg::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    // The flag is reset on every opening, so a reused dialog object does not keep an earlier
    // confirmation.
    m_erase = 0;
    AddRowIcons(m_images);
    // Single seasons occupy slots 0-4 and careers slots 5-9. Each count is clamped to 0..5, so a
    // count above five never runs into the other half of the arrays or past slot 9.
    FillList(m_seasonList, 0, std::clamp(m_seasonCount, 0, 5), false);
    FillList(m_careerList, 5, std::clamp(m_careerCount, 0, 5), true);
    return true;
}

void CGMRecordsDlg::FillList(CListViewEx& list, int first, int count, bool career) {
    // Both lists share one image list and one column layout. Only the fourth heading differs
    // ("Retired" for careers, "Year" for seasons), and both headings show m_years.
    list->SetImageList(&m_images, ui::ImageListKind::Small);
    business::AddColumns(list.List(), m_logic,
                         {{"Name", 140, ui::ColumnFormat::Left},
                          {"Team", 100, ui::ColumnFormat::Left},
                          {"Rating", 70, ui::ColumnFormat::Right},
                          {career ? "Retired" : "Year", 70, ui::ColumnFormat::Right},
                          {"Level", 80, ui::ColumnFormat::Center},
                          {"Date", 140, ui::ColumnFormat::Left}},
                         600, 0);
    for (int s = first; s < first + count; ++s) {
        const auto i = static_cast<std::size_t>(s);
        // Rows are appended in slot order, so the list keeps the launcher's ranking.
        const int row = list->InsertItem(list->GetItemCount(), m_names[i], kRowImage);
        const int team = m_teams[i];
        // A negative team, or one at or past the end of m_teamLabels, shows an empty team cell
        // instead of indexing out of range.
        const bool known = team >= 0 && team < static_cast<int>(m_teamLabels.size());
        list->SetItemText(row, 1, known ? m_teamLabels[static_cast<std::size_t>(team)] : std::string());
        list->SetItemText(row, 2, std::to_string(m_ratings[i]));
        list->SetItemText(row, 3, std::to_string(m_years[i]));
        list->SetItemText(row, 4, LevelText(m_levels[i]));
        list->SetItemText(row, 5, m_dates[i]);
    }
}

void CGMRecordsDlg::OnErase() {
    const int answer = ui::MessageBox(
        "Erasing the general manager records is a permanent action. Are you sure you want to erase these records?",
        "Erase GM Records", ui::MbYesNo | ui::MbIconWarning);
    // Any answer other than Yes leaves the dialog open with m_erase still 0.
    if (answer != ui::IdYes) return;
    m_erase = 1;
    // Only a confirmed erase sets the flag, and the dialog then closes through OnOK.
    OnOK();
}
