// CPowerRankDlg, the Power Ratings dialog: each conference's teams by their results-based power
// rating, drawn as bars under a title banner.
#pragma once

#include <array>

#include "league/LeagueLogic.h"
#include "platform/Dialog.h"
#include "shared/TableTexts.h"
#include "shell/LVScout.h"

class CPowerRankDlg : public ui::Dialog {
public:
    enum { IDD = 164 };
    static constexpr int kBannerId = 1520;
    static constexpr int kAmericanListId = 1367;
    static constexpr int kNationalListId = 1368;
    static constexpr int kBannerBitmap = 238;  // 540 x 45 pixels
    static constexpr int kBannerWidth = 540;
    static constexpr int kBannerHeight = 45;
    static constexpr int kAmericanImage = 6;   // a blue dot
    static constexpr int kNationalImage = 14;  // a green dot

    CPowerRankDlg();

    // Filled by the command handler.
    int m_teamCount = 0;
    std::array<int, kMaxTeams> m_ratings{};      // 0..100
    std::array<int, kMaxTeams> m_conferences{};  // 1 American, 2 National
    tables::TeamTexts m_teamLabels;              // "**" in front for the human's team

    CLVScout m_americanList;
    CLVScout m_nationalList;

    // Shows the title banner in its control, which the template stretches over 97.31 % of the
    // client width and 12.52 % of its height from the top-left corner.
    void OnPaint();

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;

private:
    void FillConference(CLVScout& list, int conference, int image);

    ui::ImageList m_americanImages{12, 12};
    ui::ImageList m_nationalImages{12, 12};
    CLeagueLogic m_logic;
};
