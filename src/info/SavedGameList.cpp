// The saved game-log and box-score lists: reading the index file, the order and opening an entry.
#include "info/SavedGameList.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "info/GameLogText.h"
#include "league/Encoding.h"
#include "league/SaveFormat.h"

// kind_ keeps a reference to the caller's Kind, so that object must outlive the dialog. The
// reverse button and a list double-click are wired here.
CSavedGameListDlg::CSavedGameListDlg(const Kind& kind) : ui::Dialog(kind.templateId), kind_(kind) {
    OnCommand(kind.reverseId, [this] { OnReverseOrder(); });
    OnNotify(kind.listId, ui::Notify::DoubleClick, [this](ui::NotifyArgs&) { OnOpenEntry(); });
}

void CSavedGameListDlg::DoDataExchange(ui::DataExchange& dx) {
    DDX_Control(dx, kind_.listId, m_list);
}

int CSavedGameListDlg::DecodeWord(std::uint8_t low, std::uint8_t high) {
    return DecodeInt16(low, high);
}

// entries is cleared first. A Corrupted result from a bad entry number returns with the entries
// read before it still in the vector.
CSavedGameListDlg::IndexRead CSavedGameListDlg::ReadIndexFile(const std::filesystem::path& path,
                                                              std::string_view magic,
                                                              std::vector<Entry>& entries) {
    entries.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) return IndexRead::Missing;
    // The whole file is read into memory before any check.
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A file shorter than the header, or one whose first kMagicBytes differ from the kind's magic,
    // counts as damaged.
    if (bytes.size() < static_cast<std::size_t>(kIndexHeaderBytes) ||
        std::string_view(bytes).substr(0, kMagicBytes) != magic)
        return IndexRead::Corrupted;
    auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(bytes[i]); };
    // Bytes 16-17 give the low word and bytes 18-19 the high word, with 32768 per high unit. For
    // example, a low word of 5 and a high word of 1 give 32773. A negative low word with a zero
    // high word gives a negative count, which the next check rejects. The value is held in 64 bits
    // so that the size product below cannot overflow.
    const std::int64_t count = static_cast<std::int64_t>(DecodeWord(byte(16), byte(17))) +
                               static_cast<std::int64_t>(DecodeWord(byte(18), byte(19))) * 32768;
    // The file holds every entry its count names, or it is damaged.
    if (count < 0 || static_cast<std::int64_t>(bytes.size()) < kIndexHeaderBytes + kIndexEntryBytes * count)
        return IndexRead::Corrupted;
    entries.reserve(static_cast<std::size_t>(count));
    for (std::int64_t i = 0; i < count; ++i) {
        // Entry i starts at kIndexHeaderBytes + i × kIndexEntryBytes and is exactly
        // kIndexEntryBytes long; the size check above guarantees it lies inside the file.
        const std::string_view entry = std::string_view(bytes).substr(
            static_cast<std::size_t>(kIndexHeaderBytes + kIndexEntryBytes * i), kIndexEntryBytes);
        const std::string_view number = entry.substr(0, 8);
        // The number names a file of the universe folder: nothing but eight digits will do.
        if (!std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return IndexRead::Corrupted;
        // The title is whatever follows the number, cut at the first NUL. When there is none, find
        // returns npos, min picks the size, and the whole remainder is kept.
        std::string_view title = entry.substr(8);
        title = title.substr(0, std::min(title.find('\0'), title.size()));
        entries.push_back({std::string(number), std::string(title)});
    }
    return IndexRead::Ok;
}

bool CSavedGameListDlg::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    AddRowIcons(m_images);
    m_list->SetImageList(&m_images, ui::ImageListKind::Small);
    m_list.m_hideSubItemText = 1;

    std::vector<Entry> entries;
    // On a missing or damaged index, the dialog shows the kind's message and closes with Cancel
    // before any row is added.
    switch (ReadIndexFile(m_indexPath, kind_.magic, entries)) {
        case IndexRead::Missing:
            ui::MessageBox(kind_.missingText, "Game Load Error", ui::MbOk | ui::MbIconError);
            EndDialog(ui::IdCancel);
            return true;
        case IndexRead::Corrupted:
            ui::MessageBox(kind_.corruptedText, "Game Load Error", ui::MbOk | ui::MbIconError);
            EndDialog(ui::IdCancel);
            return true;
        case IndexRead::Ok:
            break;
    }
    m_entryCount = static_cast<int>(entries.size());
    m_list->SetItemCount(m_entryCount);
    m_list->InsertColumn(0, "1", ui::ColumnFormat::Left,
                         m_logic.ColumnWidth(95, 100, m_list->GetClientRect(), 1));
    m_list->InsertColumn(1, "2");
    for (int i = 0; i < m_entryCount; ++i) {
        const Entry& e = entries[static_cast<std::size_t>(i)];
        const int row = m_list->InsertItem(i, e.title, kind_.rowImage);
        // Item data is the entry's place in the file, which is what Compare and CompareByPlace
        // order by.
        m_list->SetItemData(row, i);
        // Column 1 holds the eight-digit number that OnOpenEntry turns into a file name.
        m_list->SetItemText(row, 1, e.number);
    }
    // Set to 0 here because OnReverseOrder flips it, so the list opens in descending order with
    // the file's last entry first.
    Descending() = 0;
    OnReverseOrder();
    return true;
}

// Worked case: with descending 1, a=2 and b=5 give (true == false), which is false, so 1 is
// returned and 5 comes first. With descending 0 the same pair gives -1.
int CSavedGameListDlg::CompareByPlace(std::intptr_t a, std::intptr_t b, int descending) {
    if (a == b) return 0;
    return (a < b) == (descending != 1) ? -1 : 1;
}

void CSavedGameListDlg::OnReverseOrder() {
    int& descending = Descending();
    // Toggles only between 0 and 1; any other value becomes 0.
    descending = descending == 0 ? 1 : 0;
    // The subclass's Compare decides the order, reading the flag just set.
    m_list->SortItems([this](std::intptr_t a, std::intptr_t b) { return Compare(a, b); });
}

void CSavedGameListDlg::OnOpenEntry() {
    const int row = m_list->GetSelectedRow();
    // Does nothing when no row is selected.
    if (row < 0) return;
    // The number column is cut to at most nine characters, then given the kind's extension to name
    // the text file in the universe folder.
    const std::string number = m_list->GetItemText(row, 1).substr(0, 9);
    CGameLogTextDlg text;
    text.m_filePath = m_universeFolder / (number + std::string(kind_.textExtension));
    text.m_title = m_list->GetItemText(row, 0).substr(0, 39);
    text.m_isGameLog = kind_.isGameLog;
    text.DoModal();
}
