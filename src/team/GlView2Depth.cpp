// CGridletView: the launchers of the two depth charts and the game plan, with the roster check
// before either depth chart and the copy-back of what the dialogs accepted.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "platform/Crt.h"
#include "platform/Host.h"
#include "shell/GridletView.h"
#include "team/DepthDef.h"
#include "team/DepthOff.h"
#include "team/TPrefDlg.h"

namespace {

// Caption of every message shown by Error.
constexpr std::string_view kErrorCaption = "Depth Chart Error";
constexpr int kActivePlayers = 46;
// City, a blank and nickname together are cut to 35 characters, for both depth charts and the game
// plan.
constexpr std::size_t kFullNameChars = 35;

constexpr std::string_view kScoutsHandlingText =
    "You have the game options set to have your scouts manage your depth chart during the season. Any changes you make to the depth charts will be reset by the scouting staff prior to your next game. In order to set the depth charts yourself, you need to turn this option off from the Game Menu.";
constexpr std::string_view kReduceText =
    "You need to reduce your roster to 46 active players before adjusting your depth chart.";
constexpr std::string_view kScoutsReduceText =
    "Your scouts need to reduce your roster to 46 active players before they can work with your depth chart. To handle this on your own, use the Game Menu to uncheck the option from to have scouts manage your roster.";
constexpr std::string_view kIncreaseText =
    "You need to increase your roster to 46 active players before adjusting your depth chart.";
constexpr std::string_view kScoutsIncreaseText =
    "Your scouts need to increase your roster to 46 active players before they can work with your depth chart. To handle this on your own, use the Game Menu to uncheck the option from to have scouts manage your roster.";

// The fewest active players a position needs before either depth chart opens; plural is the word
// used in the error sentence.
struct PositionMinimum {
    int minimum;
    const char* plural;
};
// By position code 1..15.
constexpr PositionMinimum kMinimums[kPositionCount + 1] = {
    {0, ""},
    {3, "quarterbacks"},
    {3, "running backs"},
    {1, "fullbacks"},
    {2, "tight ends"},
    {4, "wide receivers"},
    {2, "centers"},
    {3, "offensive guards"},
    {3, "offensive tackles"},
    {1, "punters"},
    {1, "kickers"},
    {3, "defensive ends"},
    {3, "defensive tackles"},
    {5, "linebackers"},
    {4, "cornerbacks"},
    {3, "safeties"},
};

void Error(std::string_view text) {
    ui::MessageBox(text, kErrorCaption, ui::MbOk);
}

// The player id of the entry a slot holds; the empty entry (46) gives 0, as does anything outside
// the table.
int EntryId(const CDepthChartDlg& dialog, const CDepthSlot& slot) {
    const int entry = slot.m_rosterIndex;
    if (entry < 0 || entry > kEmptyEntry) return 0;
    return dialog.m_entryPlayerId[static_cast<std::size_t>(entry)];
}

}  // namespace

// With scouts managing, the warning is shown and the checks still run. The order is: too many
// players first, then each position's minimum in code order, then too few. A roster of 44 that
// lacks a kicker therefore reports the kicker, not the count. True is returned only with exactly
// 46 active players and every minimum met.
bool CGridletView::CheckDepthChartRoster() {
    if (m_optScoutsManage == 1)
        ui::MessageBox(kScoutsHandlingText, "Scouts Handling Depth Chart", ui::MbOk | ui::MbIconWarning);
    std::array<int, kPositionCount + 1> byPosition{};
    int active = 0;
    for (int i = 0; i < m_playerCount; ++i) {
        const PlayerRecord& p = m_pPlayers[i];
        // Players store their team one-based, so human team 0 matches players whose team value is
        // 1.
        if (p[pl::kTeam] != m_humanTeam + 1 || p[pl::kRosterStatus] != kRosterActive) continue;
        ++active;
        // A position outside 1..15 still counts as active but toward no minimum.
        if (p[pl::kPosition] >= 1 && p[pl::kPosition] <= kPositionCount)
            ++byPosition[static_cast<std::size_t>(p[pl::kPosition])];
    }
    if (active > kActivePlayers) {
        Error(m_optScoutsManage == 1 ? kScoutsReduceText : kReduceText);
        return false;
    }
    for (int position = 1; position <= kPositionCount; ++position) {
        const PositionMinimum& need = kMinimums[position];
        // With 2 quarterbacks against a minimum of 3, the message reads "You need at least 3
        // quarterbacks on your roster…". Only the first shortfall is shown.
        if (byPosition[static_cast<std::size_t>(position)] >= need.minimum) continue;
        Error("You need at least " + sys::Itoa(need.minimum) + " " + need.plural +
              " on your roster. Please add players before adjusting your depth chart.");
        return false;
    }
    if (active < kActivePlayers) {
        Error(m_optScoutsManage == 1 ? kScoutsIncreaseText : kIncreaseText);
        return false;
    }
    return true;
}

namespace {

// The members both depth charts get from the view.
void FillDepthChart(CDepthChartDlg& dialog, CGridletView& view) {
    dialog.m_humanTeam = view.m_humanTeam;
    const auto team = static_cast<std::size_t>(view.m_humanTeam);
    dialog.m_teamName = (view.m_cities[team] + " " + view.m_nicknames[team]).substr(0, kFullNameChars);
    dialog.TakeLeague(view.League());
}

}  // namespace

void CGridletView::OnRosterOffensiveDepthChart() {
    if (!CheckDepthChartRoster()) return;
    CDepthOffDlg dialog;
    FillDepthChart(dialog, *this);
    dialog.DoModal();
    // Only a dialog whose OK passed its checks has its slots copied back.
    if (dialog.m_accepted != 1) return;
    std::int32_t* chart = m_pTeamPrefs->DepthChart(m_humanTeam);
    // Slot j is stored in chart int j, for ints 0..40; an empty slot stores 0.
    for (int j = 0; j < CDepthOffDlg::kSlotCount; ++j)
        chart[j] = EntryId(dialog, dialog.m_slots[static_cast<std::size_t>(j)]);
}

void CGridletView::OnRosterDefensiveDepthChart() {
    if (!CheckDepthChartRoster()) return;
    CDepthDefDlg dialog;
    FillDepthChart(dialog, *this);
    // The stored front seeds both the radio button and the dialog's front member.
    const int front = m_pTeamPrefs->DepthChart(m_humanTeam)[dc::kFront];
    dialog.m_frontRadio = front;
    dialog.m_front = front;
    dialog.DoModal();
    if (dialog.m_accepted != 1) return;
    std::int32_t* chart = m_pTeamPrefs->DepthChart(m_humanTeam);
    // Any nonzero front becomes 1, so shown is 0 or 1 and 1 - shown names the other front.
    const int shown = dialog.m_front != 0 ? 1 : 0;
    for (int g = 0; g < CDepthDefDlg::kGroups; ++g) {
        // ChartInt(g, f) is the first of group g's three chart ints for front f.
        const int other = CDepthDefDlg::ChartInt(g, 1 - shown);
        const int mine = CDepthDefDlg::ChartInt(g, shown);
        for (int s = 0; s < 3; ++s) {
            // Only the shown front keeps players. The other front's three ints are zeroed unless
            // they are the very ints being written.
            if (other != mine) chart[other + s] = 0;  // the other front's slots hold no player
            chart[mine + s] = EntryId(dialog, dialog.Slot(g, s));
        }
    }
    // The front is stored as 0 or 1, matching the layout whose slots were just written.
    chart[dc::kFront] = shown;
}

void CGridletView::OnRosterGamePlan() {
    CTPrefDlg dialog;
    const auto team = static_cast<std::size_t>(m_humanTeam);
    dialog.m_teamName = (m_cities[team] + " " + m_nicknames[team]).substr(0, kFullNameChars);
    // Each game plan int is shown as decimal text and parsed back with Atoi only when the dialog
    // is accepted.
    std::int32_t* plan = m_pTeamPrefs->GamePlan(m_humanTeam);
    for (int k = 0; k < CTPrefDlg::kSettings; ++k)
        dialog.m_planText[static_cast<std::size_t>(k)] = sys::Itoa(plan[k]);
    dialog.DoModal();
    if (dialog.m_accepted != 1) return;
    for (int k = 0; k < CTPrefDlg::kSettings; ++k)
        plan[k] = sys::Atoi(dialog.m_planText[static_cast<std::size_t>(k)]);
}
