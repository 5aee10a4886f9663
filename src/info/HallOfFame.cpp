// CHallOfFameDlg: the inducted players in induction order, sorted on a heading click.
#include "info/HallOfFame.h"

#include <algorithm>

#include "info/FristPicks.h"
#include "platform/Crt.h"
#include "shared/TableTexts.h"

CHallOfFameDlg::CHallOfFameDlg() : tables::ListDialog(IDD, kListId) {
    // Each heading click re-sorts the list by that column.
    OnNotify(kListId, ui::Notify::ColumnClick, [this](ui::NotifyArgs& args) { OnColumnClick(args.column); });
}

bool CHallOfFameDlg::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    // Names are resolved through the first- and last-name libraries that TakeLeague supplied.
    tables::PlayerNames names(m_firstNamesDll, m_lastNamesDll);

    tables::AttachRowIcons(m_imageList, m_list);
    // Each column's width is passed as a share out of 410, which is the sum of the four widths 210
    // + 50 + 70 + 80.
    m_list->InsertColumn(0, "Player", ui::ColumnFormat::Left, ShareOfWidth(210, 410));
    m_list->InsertColumn(1, "Pos", ui::ColumnFormat::Left, ShareOfWidth(50, 410));
    m_list->InsertColumn(2, "Inducted", ui::ColumnFormat::Right, ShareOfWidth(70, 410));
    m_list->InsertColumn(3, "Pct Vote", ui::ColumnFormat::Right, ShareOfWidth(80, 410));

    // With no Hall of Fame table or a negative count nothing is listed. Without game info the year
    // is 0, so every entry with a positive induction year is skipped.
    const int entries = m_pHallOfFame ? std::max(m_hallOfFameCount, 0) : 0;
    const int year = m_pGameInfo ? (*m_pGameInfo)[gi::kYear] : 0;
    // Keys are sized for every entry, but only the first r are filled, one per listed row.
    m_sortKeys.assign(static_cast<std::size_t>(entries), SortKey{});
    int r = 0;
    for (int e = 0; e < entries; ++e) {
        const HallOfFameEntry& entry = m_pHallOfFame[e];
        if (entry[hf::kInductionYear] > year) continue;  // inducted in a later year
        const int position = entry[hf::kPosition];
        const std::string name = names.FullName(entry[hf::kFirstName], entry[hf::kLastName]);
        // The position's coloured disc; a position outside the table shows none.
        const int at =
            m_list->InsertItem(r, name, position >= 1 && position <= kPositionCount ? position : 47);
        // The item data is the listing index r. CompareEntries uses it both to find the row's sort
        // key and as the induction-order key for column 2.
        m_list->SetItemData(at, r);
        m_list->SetItemText(at, 1, PositionLabel(position));
        m_list->SetItemText(at, 2, std::to_string(entry[hf::kInductionYear]));
        m_list->SetItemText(at, 3, std::to_string(entry[hf::kVotePercent]) + "%");
        m_sortKeys[static_cast<std::size_t>(r)] = SortKey{name, position, entry[hf::kVotePercent]};
        ++r;
    }
    return true;
}

int CHallOfFameDlg::CompareEntries(int r1, int r2, int column) const {
    // at() throws if an item's data is not a valid index into the keys.
    const SortKey& a = m_sortKeys.at(static_cast<std::size_t>(r1));
    const SortKey& b = m_sortKeys.at(static_cast<std::size_t>(r2));
    // This returns -1, 0 or 1 as x is below, equal to or above y.
    auto order = [](int x, int y) { return x < y ? -1 : x == y ? 0 : 1; };
    switch (column) {
        case 0:
            return sys::CompareNoCase(a.name, b.name);
        case 1:
            return order(a.position, b.position);
        case 2:
            return order(r1, r2);
        case 3:
            // The arguments are swapped so larger votes come first. For example, 92 against 85
            // gives -1, so 92 sorts first.
            return order(b.vote, a.vote);
        default:
            return 0;
    }
}

void CHallOfFameDlg::OnColumnClick(int column) {
    // SortItems hands the comparison each row's item data. No direction is kept, so clicking a
    // heading again gives the same order rather than reversing it.
    m_list->SortItems([this, column](std::intptr_t a, std::intptr_t b) {
        return CompareEntries(static_cast<int>(a), static_cast<int>(b), column);
    });
}

// The window's destruction frees the sort keys.
void CHallOfFameDlg::OnDestroy() {
    // Clearing and shrinking releases the keys' memory before the base class destroys the window.
    m_sortKeys.clear();
    m_sortKeys.shrink_to_fit();
    ui::Dialog::OnDestroy();
}
