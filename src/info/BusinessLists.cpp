// Lists and team combo boxes of the business dialogs.
#include "info/BusinessLists.h"

#include <algorithm>

namespace business {

// The client rectangle is read once, before any column is inserted, so every width is computed
// from the same rectangle.
void AddColumns(ui::ListView& list, const CLeagueLogic& logic, std::initializer_list<ColumnSpec> columns,
                int total, int scrollBarFlag) {
    const ui::Rect client = list.GetClientRect();
    int index = 0;
    for (const ColumnSpec& c : columns)
        list.InsertColumn(index++, c.title, c.format,
                          logic.ColumnWidth(c.share, total, client, scrollBarFlag));
}

void SelectExactText(ui::ComboBox& combo, std::string_view text) {
    // Stops at the first match; when nothing matches, SetCurSel is never called.
    for (int i = 0; i < combo.GetCount(); ++i)
        if (combo.GetItemText(i) == text) {
            combo.SetCurSel(i);
            return;
        }
}

int TeamNamed(const std::array<std::string, kMaxTeams>& names, int teams, std::string_view text,
              int current) {
    // The loop does not stop at a match, so the last equal name wins; teams is clamped to the
    // array's size.
    const int n = std::clamp(teams, 0, kMaxTeams);
    for (int t = 0; t < n; ++t)
        if (names[static_cast<std::size_t>(t)] == text) current = t;
    return current;
}

}  // namespace business
