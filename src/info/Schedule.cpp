// CScheduleDlg: fills one team's schedule by part of the season.
#include "info/Schedule.h"

#include <algorithm>

#include "platform/Crt.h"

namespace {

// Row labels 0-3 in the playoff part; the playoffs show only these four rows.
constexpr const char* kPlayoffLabels[] = {"W. Card", "Division", "League", "Champ."};
// Label for rows past the part's last game.
constexpr const char* kBlank3 = "   ";

}  // namespace

CScheduleDlg::CScheduleDlg() : ui::Dialog(IDD) {
    OnNotify(kTeamComboId, ui::Notify::SelChange, [this](ui::NotifyArgs&) { OnSelchangeTeam(); });
    OnCommand(kExhibitionId, [this] { OnExhibitionGames(); });
    OnCommand(kRegularSeasonId, [this] { OnRegularSeason(); });
    OnCommand(kPlayoffsId, [this] { OnPlayoffs(); });
}

void CScheduleDlg::DoDataExchange(ui::DataExchange& dx) {
    // The radio group starting at kExhibitionId; ShowTeamSchedule sets it to the part shown, so
    // the checked button matches the rows.
    dx.Radio(kExhibitionId, m_seasonRadio);
}

bool CScheduleDlg::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    auto& combo = Item<ui::ComboBox>(kTeamComboId);
    // Clamped so that indexing m_teamFullNames stays within kMaxTeams even for a bad team count.
    const int count = std::clamp(m_teamCount, 0, kMaxTeams);
    for (int t = 0; t < count; ++t) combo.AddString(m_teamFullNames[static_cast<std::size_t>(t)]);
    // The team is selected by matching its full name; if two items carry the same name, the last
    // match stays selected.
    if (m_team >= 0 && m_team < count) {
        for (int i = 0; i < combo.GetCount(); ++i)
            if (combo.GetItemText(i) == m_teamFullNames[static_cast<std::size_t>(m_team)]) combo.SetCurSel(i);
    }
    FillSchedule();
    return true;
}

void CScheduleDlg::OnSelchangeTeam() {
    auto& combo = Item<ui::ComboBox>(kTeamComboId);
    // Does nothing without a selection.
    const int item = combo.GetCurSel();
    if (item < 0) return;
    const std::string name = combo.GetItemText(item);
    const int count = std::clamp(m_teamCount, 0, kMaxTeams);
    // If no name matches, m_team keeps its old value; with duplicate names the last team wins.
    for (int t = 0; t < count; ++t)
        if (m_teamFullNames[static_cast<std::size_t>(t)] == name) m_team = t;
    FillSchedule();
}

void CScheduleDlg::OnExhibitionGames() {
    m_part = kExhibition;
    FillSchedule();
}

void CScheduleDlg::OnRegularSeason() {
    m_part = kRegularSeason;
    FillSchedule();
}

void CScheduleDlg::OnPlayoffs() {
    m_part = kPlayoffs;
    FillSchedule();
}

void CScheduleDlg::FillSchedule() {
    // An out-of-range part is treated as the nearest of the three.
    const int part = std::clamp(m_part, 0, 2);
    // Exhibition shows 5 rows, the regular season all kRows, and the playoffs 4. Regular-season
    // game numbers start at 6, after the five exhibition weeks: row 3 of the regular season is
    // labelled "Week 4" but looks up game 9.
    const int rows = part == kExhibition ? 5 : part == kRegularSeason ? kRows : 4;
    const int firstGame = part == kRegularSeason ? 6 : 1;
    const int count = std::clamp(m_teamCount, 0, kMaxTeams);
    // Without a schedule or a valid team, every row keeps its default text ("OPEN" or blanks).
    const bool haveTeam = m_pSchedule && m_team >= 0 && m_team < count;

    for (int k = 0; k < kRows; ++k) {
        std::string label;
        if (part == kPlayoffs)
            label = k < 4 ? kPlayoffLabels[k] : kBlank3;
        else
            label = k < rows ? "Week " + std::to_string(k + 1) : kBlank3;
        SetDlgItemText(kFirstLabelId + k, label);
        // Rows past the part's count are blanked in all three cells.
        if (k >= rows) {
            SetDlgItemText(kFirstOpponentId + k, "");
            SetDlgItemText(kFirstResultId + k, "");
            SetDlgItemText(kFirstCrowdId + k, "");
            continue;
        }

        // The last slot that carries the game number wins. A slot whose opponent is no team of
        // the league counts as no game.
        const int game = firstGame + k;
        const std::int32_t* found = nullptr;
        if (haveTeam) {
            const int slots = part == kPlayoffs ? kPlayoffSlots : kSeasonSlots;
            for (int s = 0; s < slots; ++s) {
                const std::int32_t* slot =
                    part == kPlayoffs ? m_pSchedule->PlayoffSlot(m_team, s) : m_pSchedule->Slot(m_team, s);
                if (slot[ss::kWeek] != game) continue;
                // Opponents are stored one-based, so a stored 0 becomes -1 and fails the range
                // check.
                const int opponent = slot[ss::kOpponent] - 1;
                if (opponent >= 0 && opponent < count) found = slot;
            }
        }
        // A week without a game reads "OPEN"; in the playoffs the cell is blank instead.
        std::string opponent = part == kPlayoffs ? kBlank3 : "OPEN";
        std::string result = " ";
        std::string crowd = " ";
        if (found) {
            const std::string& name = m_teamFullNames[static_cast<std::size_t>(found[ss::kOpponent] - 1)];
            // When kAway is 0, the opponent's name is shown in upper case; otherwise it is shown
            // as stored.
            opponent = found[ss::kAway] == 0 ? sys::ToUpperAscii(name) : name;
            // Score and crowd appear only when kRating is above zero; otherwise the cells stay a
            // single blank.
            if (found[ss::kRating] > 0) {
                const int own = found[ss::kOwnScore];
                const int other = found[ss::kOppScore];
                // Scores are read from the shown team's side: own 24 and other 17 give "W, 24-17",
                // while equal scores give "T, ".
                result = (other < own    ? "W, "
                          : other == own ? "T, "
                                         : "L, ") +
                         std::to_string(own) + "-" + std::to_string(other);
                crowd = tables::CrowdText(found[ss::kAttendance]);
            }
        }
        SetDlgItemText(kFirstOpponentId + k, opponent);
        SetDlgItemText(kFirstResultId + k, result);
        SetDlgItemText(kFirstCrowdId + k, crowd);
    }
    // Only the group box of the part shown is visible.
    ShowItem(kExhibitionBoxId, part == kExhibition);
    ShowItem(kRegularBoxId, part == kRegularSeason);
    ShowItem(kPlayoffBoxId, part == kPlayoffs);
}

// The radio value is set to the same part so that the checked button agrees with the rows when the
// dialog opens.
void ShowTeamSchedule(int team, int part, int teamCount, const tables::TeamTexts& fullNames,
                      const LeagueMembers& league) {
    CScheduleDlg dialog;
    dialog.m_team = team;
    dialog.m_teamCount = teamCount;
    dialog.m_teamFullNames = fullNames;
    dialog.m_part = part;
    dialog.m_seasonRadio = part;
    dialog.TakeLeague(league);
    dialog.DoModal();
}
