// CGMPerformanceDlg: the human GM's seasons and betting totals.
#include "info/GMPerformance.h"

#include <algorithm>
#include <cstdint>

#include "info/BusinessLists.h"
#include "shared/ListTexts.h"

// The dialog is built from the resource template numbered IDD.
CGMPerformanceDlg::CGMPerformanceDlg() : ui::Dialog(IDD) {}

void CGMPerformanceDlg::DoDataExchange(ui::DataExchange& dx) {
    // This binds the list-view control kListId to m_list so that OnInitDialog can fill it.
    DDX_Control(dx, kListId, m_list);
}

// Codes 0 to 5 map in order onto the six texts, so 3 gives "Conference Final". A negative code or
// one above 5 gives an empty string rather than an out-of-range read.
std::string CGMPerformanceDlg::PlayoffText(int progress) {
    static constexpr const char* kTexts[] = {
        "None",       "Wild Card Round", "Division Final", "Conference Final", "Conference Champion",
        "Bowl Winner"};
    return progress >= 0 && progress <= 5 ? kTexts[progress] : "";
}

std::string CGMPerformanceDlg::WinningPercentageText(int made, int won) {
    // This works in tenths of a percent with 64-bit arithmetic, so won * 1000 cannot overflow an
    // int. Integer division truncates: 5 won of 7 made gives 5000 / 7 = 714, shown as "71.4". With
    // no bets made the value is 0 and the text reads "0.0".
    const std::int64_t p = made > 0 ? static_cast<std::int64_t>(won) * 1000 / made : 0;
    return "Winning Percentage: " + std::to_string(p / 10) + "." + std::to_string(p % 10);
}

std::string CGMPerformanceDlg::MoneyWonText(int netUnits) {
    // The magnitude is taken in 64 bits, so negating the most negative int cannot overflow. For
    // example, -250 gives "Money Lost: " followed by the money text of 250. A zero total reads as
    // "Money Won".
    const std::int64_t amount = netUnits < 0 ? -static_cast<std::int64_t>(netUnits) : netUnits;
    return (netUnits < 0 ? "Money Lost: " : "Money Won: ") + texts::MoneyText(amount);
}

bool CGMPerformanceDlg::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    CGenMgr& gm = *m_pGenMgr;
    // The stored name length is clamped to 0 .. kGenMgrNameBytes - 1. This keeps the string built
    // from gm.name within that many bytes even when the record holds a bad length.
    const int nameLength = std::clamp<int>(gm[gm::kNameLength], 0, kGenMgrNameBytes - 1);
    SetCaption("GM Performance for " + std::string(gm.name.data(), static_cast<std::size_t>(nameLength)) +
               " of the " + m_teamFullName);

    // When betting is off, each of the four betting labels is set to blanks.
    if (m_bettingAllowed == 0) {
        for (int id : {kBetsMadeId, kBetsWonId, kPercentageId, kMoneyId}) SetDlgItemText(id, "   ");
    } else {
        SetDlgItemText(kBetsMadeId, "Bets Made: " + std::to_string(gm[gm::kBetsMade]));
        SetDlgItemText(kBetsWonId, "Bets Won: " + std::to_string(gm[gm::kBetsWon]));
        SetDlgItemText(kPercentageId, WinningPercentageText(gm[gm::kBetsMade], gm[gm::kBetsWon]));
        SetDlgItemText(kMoneyId, MoneyWonText(gm[gm::kNetWinnings]));
    }

    m_list.m_noSelectionHighlight = 1;
    AddRowIcons(m_images);
    m_list->SetImageList(&m_images, ui::ImageListKind::Small);
    business::AddColumns(m_list.List(), m_logic,
                         {{"Year", 60, ui::ColumnFormat::Left},
                          {"Evaluation", 80, ui::ColumnFormat::Center},
                          {"Perform", 70, ui::ColumnFormat::Center},
                          {"Roster", 70, ui::ColumnFormat::Center},
                          {"Profit", 70, ui::ColumnFormat::Center},
                          {"Franchise", 70, ui::ColumnFormat::Center},
                          {"Record", 80, ui::ColumnFormat::Center},
                          {"Playoffs", 150, ui::ColumnFormat::Left}},
                         650, 1);

    // The outer loop walks the years m_firstSeason .. m_firstSeason + count - 1. The inner loop
    // looks for history records of each year, so rows come out in year order whatever order the
    // records are stored in. For example, with a first season of 2001 and 3 records, only years
    // 2001 to 2003 are looked for. A record dated 2005 never shows, a year with no record gives no
    // row, and a year held twice gives two rows. A negative count lists nothing.
    const int count = std::max(m_seasonHistoryCount, 0);
    for (int y = m_firstSeason; y < m_firstSeason + count; ++y) {
        for (int i = 0; i < count; ++i) {
            const SeasonHistoryRecord& h = m_pSeasonHistory[i];
            if (h[sh::kYear] != y) continue;
            const int row = m_list->InsertItem(m_list->GetItemCount(), std::to_string(y), kRowImage);
            m_list->SetItemText(row, 1, std::to_string(h[sh::kEvaluation]));
            m_list->SetItemText(row, 2, std::to_string(h[sh::kScorePerformance]));
            m_list->SetItemText(row, 3, std::to_string(h[sh::kScoreRoster]));
            m_list->SetItemText(row, 4, std::to_string(h[sh::kScoreProfit]));
            m_list->SetItemText(row, 5, std::to_string(h[sh::kScoreFranchise]));
            // The record column reads wins-losses-ties, for example "10-6-1".
            m_list->SetItemText(row, 6,
                                std::to_string(h[sh::kWins]) + "-" + std::to_string(h[sh::kLosses]) + "-" +
                                    std::to_string(h[sh::kTies]));
            m_list->SetItemText(row, 7, PlayoffText(h[sh::kPlayoffProgress]));
        }
    }
    return true;
}
