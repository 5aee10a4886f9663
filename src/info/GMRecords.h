// CGMRecordsDlg, the GM records: the five best single-season and career ratings of everyone who has
// played, across all saved games; the user may erase them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "league/LeagueLogic.h"
#include "platform/Dialog.h"
#include "shell/lviewex.h"

class CGMRecordsDlg : public ui::Dialog {
public:
    enum { IDD = 250 };
    static constexpr int kEraseId = 1786;
    static constexpr int kSeasonListId = 1787;
    static constexpr int kCareerListId = 1788;
    static constexpr int kRowImage = 10;
    static constexpr int kSlots = 10;  // 0-4 single seasons, 5-9 careers

    CGMRecordsDlg();

    // Filled by the launcher, ranked: slots 0 .. m_seasonCount - 1 and 5 .. 4 + m_careerCount.
    std::array<std::string, kSlots> m_names;
    std::array<std::string, kSlots> m_dates;
    std::array<int, kSlots> m_levels{};
    std::array<int, kSlots> m_ratings{};
    std::array<int, kSlots> m_years{};
    std::array<int, kSlots> m_teams{};
    // A label per entry of the team-names table; a team outside it shows a blank.
    std::vector<std::string> m_teamLabels;
    int m_seasonCount = 0;
    int m_careerCount = 0;
    int m_erase = 0;  // 1 when the user confirmed erasing

    // "Main Street", "5th Avenue", "Wall Street"; empty for another level.
    static std::string LevelText(int level);

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;

private:
    void OnErase();
    void FillList(CListViewEx& list, int first, int count, bool career);

    CListViewEx m_seasonList;
    CListViewEx m_careerList;
    ui::ImageList m_images{12, 12};
    CLeagueLogic m_logic;
};
