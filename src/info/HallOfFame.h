// CHallOfFameDlg, the Turfwright Hall of Fame: the players inducted up to the current year with
// position, induction year and vote, sortable by column.
#pragma once

#include <string>
#include <vector>

#include "league/LeagueContext.h"
#include "shared/ListDialog.h"

class CHallOfFameDlg : public tables::ListDialog, public LeagueMembers {
public:
    enum { IDD = 230 };
    static constexpr int kListId = 1644;

    CHallOfFameDlg();

    // Filled by the launcher: the league (TakeLeague: game info, the Hall of Fame and the first- and
    // last-name libraries).

    // Compares two rows (their item data: the order they were listed in) by a column: names
    // without regard to case, positions smaller first, induction order, votes larger first.
    int CompareEntries(int r1, int r2, int column) const;
    void OnColumnClick(int column);

protected:
    bool OnInitDialog() override;
    void OnDestroy() override;  // frees the sort keys with the window

private:
    // The sort key of each listed row.
    struct SortKey {
        std::string name;
        int position = 0;
        int vote = 0;
    };
    std::vector<SortKey> m_sortKeys;
};
