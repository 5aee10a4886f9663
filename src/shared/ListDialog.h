// The frame of the league's one-list dialogs: the owner-drawn list bound to its template control,
// the icon strip it shows and the league logic object that shares out its column widths.
#pragma once

#include "league/LeagueLogic.h"
#include "platform/Dialog.h"
#include "shell/lviewex.h"

namespace tables {

class ListDialog : public ui::Dialog {
public:
    ListDialog(int templateId, int listId) : ui::Dialog(templateId), m_listId(listId) {}

    CListViewEx m_list;

protected:
    void DoDataExchange(ui::DataExchange& dx) override { DDX_Control(dx, m_listId, m_list); }
    // A column of `parts` of `total` of the list's client width, less the vertical scroll bar.
    int ShareOfWidth(int parts, int total) const {
        return m_logic.ColumnWidth(parts, total, m_list->GetClientRect(), 1);
    }

    ui::ImageList m_imageList{12, 12};
    CLeagueLogic m_logic;

private:
    int m_listId;
};

}  // namespace tables
