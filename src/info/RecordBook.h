// The league's three record books as one family of read-only dialogs: one row per category with the
// holder, the value and the year (single games also the two teams). CCareerRecsDlg, CSeasonRecsDlg
// and CGameRecsDlg choose the book.
#pragma once

#include <string>

#include "league/LeagueContext.h"
#include "league/LeagueLogic.h"
#include "league/MainClass.h"
#include "platform/Dialog.h"
#include "platform/Graphics.h"
#include "shared/BookTexts.h"
#include "shell/lviewex.h"

class CRecordBookDlg : public ui::Dialog, public LeagueMembers {
public:
    enum class Book { Career, Season, Game };

    // Filled by the launcher: the league (TakeLeague: game info and the first- and last-name
    // libraries).

    CListViewEx m_list;

    // A record's value as the books show it: tenths with one decimal; otherwise grouped by thousands
    // with commas, or (grouped false) in plain decimal.
    static std::string ValueText(long long value, bool tenths, bool grouped);

protected:
    CRecordBookDlg(int templateId, int listId, Book book);
    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;

    // The abbreviations of the league's teams (single-game book only).
    const books::TeamTexts* m_pAbbreviations = nullptr;

private:
    int m_listId;
    Book m_book;
    ui::ImageList m_imageList{12, 12};
    CLeagueLogic m_logic;
};
