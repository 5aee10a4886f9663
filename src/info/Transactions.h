// CTransactionsDlg, "Transaction Report": the season's transaction log in log order, one row per
// entry, sortable by player, team, position or back into log order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "league/LeagueContext.h"
#include "league/LeagueLogic.h"
#include "league/MainClass.h"
#include "platform/Dialog.h"
#include "platform/Graphics.h"
#include "shared/BookTexts.h"
#include "shell/lviewex.h"

class CTransactionsDlg : public ui::Dialog, public LeagueMembers {
public:
    enum { IDD = 186 };
    static constexpr int kListId = 1613;

    CTransactionsDlg();

    // Filled by the launcher: the league (TakeLeague: game info and the first- and last-name
    // libraries), and:
    books::TeamTexts m_abbreviations;

    CListViewEx m_list;

    // The sort keys of each row by its insertion number: the player text without "**", the team's
    // abbreviation and the position number.
    struct TransactionSortKeys {
        std::vector<std::string> player;
        std::vector<std::string> team;
        std::vector<int> position;
    };
    const TransactionSortKeys& SortKeys() const { return m_keys; }

    // The comparison of two rows (their insertion numbers) by a column; every column sorts ascending.
    static int CompareTransactionRows(const TransactionSortKeys& keys, std::intptr_t a, std::intptr_t b,
                                      int column);

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;

private:
    void OnColumnClick(int column);

    TransactionSortKeys m_keys;
    ui::ImageList m_imageList{12, 12};
    CLeagueLogic m_logic;
};
