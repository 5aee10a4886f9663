// What the business dialogs share about their lists and team combo boxes: columns sized as shares of
// the list's width, and finding a team by the exact text of its combo-box entry.
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "league/LeagueLogic.h"
#include "league/MainClass.h"
#include "platform/Controls.h"

namespace business {

struct ColumnSpec {
    const char* title;
    int share;
    ui::ColumnFormat format;
};
// Inserts the columns, each `share` of `total` of the list's client width (less the vertical scroll
// bar when scrollBarFlag is 1).
void AddColumns(ui::ListView& list, const CLeagueLogic& logic, std::initializer_list<ColumnSpec> columns,
                int total, int scrollBarFlag);

// Selects the combo-box entry whose text equals `text` exactly (case counts); none when there is none.
void SelectExactText(ui::ComboBox& combo, std::string_view text);

// The team among 0 .. teams - 1 whose name is `text`, the later one when two are equal; `current`
// when none is.
int TeamNamed(const std::array<std::string, kMaxTeams>& names, int teams, std::string_view text, int current);

}  // namespace business
