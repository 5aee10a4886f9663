// CPowerRankDlg: ranks each conference by power rating and shows the ratings as bars.
#include "info/PowerRank.h"

#include <algorithm>

// Lists each conference's teams by power rating in two list controls and shows a title banner.
// OnInitDialog gives both lists row icons and two columns sized by the league logic.
// FillConference then fills the American list with conference 1 and the National list with
// conference 2, giving each row its conference's dot image and the team's rating as item data.
// FillConference orders the teams by repeated selection: each pass takes the highest-rated team
// not yet listed.
CPowerRankDlg::CPowerRankDlg() : ui::Dialog(IDD) {}

void CPowerRankDlg::DoDataExchange(ui::DataExchange& dx) {
    DDX_Control(dx, kNationalListId, m_nationalList);
    DDX_Control(dx, kAmericanListId, m_americanList);
}

bool CPowerRankDlg::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    struct Side {
        CLVScout& list;
        ui::ImageList& images;
        const char* heading;
    };
    for (const Side& side : {Side{m_americanList, m_americanImages, "American Conference"},
                             Side{m_nationalList, m_nationalImages, "National Conference"}}) {
        tables::AttachRowIcons(side.images, side.list);
        const ui::Rect client = side.list->GetClientRect();
        side.list->InsertColumn(0, side.heading, ui::ColumnFormat::Left,
                                m_logic.ColumnWidth(130, 255, client, 0));
        side.list->InsertColumn(1, "Rating", ui::ColumnFormat::Left,
                                m_logic.ColumnWidth(125, 255, client, 0));
    }
    FillConference(m_americanList, 1, kAmericanImage);
    FillConference(m_nationalList, 2, kNationalImage);
    OnPaint();
    return true;
}

void CPowerRankDlg::FillConference(CLVScout& list, int conference, int image) {
    // The count is clamped to 0..kMaxTeams so the loops stay within the kMaxTeams-sized arrays.
    const int count = std::clamp(m_teamCount, 0, kMaxTeams);
    auto inConference = [&](int t) {
        const int c = m_conferences[static_cast<std::size_t>(t)];
        return conference == 1 ? c == 1 : c != 1;
    };
    std::array<bool, kMaxTeams> taken{};
    int members = 0;
    for (int t = 0; t < count; ++t) members += inConference(t) ? 1 : 0;
    // Highest rating first; a tie goes to the lower team index, and a rating of 0 is listed too.
    for (int k = 0; k < members; ++k) {
        int best = -1;
        int bestRating = -1;
        for (int t = 0; t < count; ++t) {
            if (taken[static_cast<std::size_t>(t)] ||
                m_conferences[static_cast<std::size_t>(t)] != conference)
                continue;
            if (m_ratings[static_cast<std::size_t>(t)] > bestRating) {
                best = t;
                bestRating = m_ratings[static_cast<std::size_t>(t)];
            }
        }
        // A pass that finds no untaken team stops the filling.
        if (best < 0) break;
        taken[static_cast<std::size_t>(best)] = true;
        const int at = list->InsertItem(k, m_teamLabels[static_cast<std::size_t>(best)], image);
        list->SetItemData(at, bestRating);
    }
}

void CPowerRankDlg::OnPaint() {
    // OnInitDialog calls this once, after both lists are filled.
    Item<ui::Picture>(kBannerId).SetBitmap(kBannerBitmap);
}
