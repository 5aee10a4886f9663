// The saved-game catalogue and the file work of saves: names, numbers, index copies and deletion.
#include "shell/Catalogue.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <system_error>

#include "league/Encoding.h"
#include "league/LeagueLogic.h"
#include "league/SaveFormat.h"
#include "platform/DurableFiles.h"
#include "platform/Files.h"

namespace fs = std::filesystem;

namespace {

constexpr std::int64_t kMaxCatalogueBytes =
    kCatalogueHeaderBytes + static_cast<std::int64_t>(kCatalogueEntryBytes) * kMaxCatalogueEntries;

using Bytes = std::vector<std::uint8_t>;

std::size_t EntryOffset(int index) {  // index 0-based
    return static_cast<std::size_t>(kCatalogueHeaderBytes) +
           static_cast<std::size_t>(kCatalogueEntryBytes) * index;
}

// A catalogue held in memory, checked: its count and the slots of the entries it lists.
struct Parsed {
    int count = 0;            // the count the file gives
    std::vector<int> listed;  // the slots (0-based) of the counted entries with a save name
};

std::string_view SlotName(const Bytes& bytes, int slot) {
    return {reinterpret_cast<const char*>(&bytes[EntryOffset(slot)]), kSaveNameBytes};
}

// Checks a catalogue held in memory. An entry whose name is not eight digits names no save that
// could be read (nor a path that may be used): it is left out, and the other entries stay usable.
sys::ReadStatus Parse(const Bytes& bytes, Parsed& parsed) {
    parsed = {};
    if (static_cast<std::int64_t>(bytes.size()) > kMaxCatalogueBytes) return sys::ReadStatus::Corrupted;
    DataReader r(bytes);
    if (!r.Magic(kCatalogueMagic)) return sys::ReadStatus::Corrupted;
    const int count = r.Word();
    if (r.Failed() || count < 0) return sys::ReadStatus::Corrupted;
    if (bytes.size() < EntryOffset(count)) return sys::ReadStatus::Corrupted;
    parsed.count = count;
    for (int slot = 0; slot < count; ++slot)
        if (IsSaveName(SlotName(bytes, slot))) parsed.listed.push_back(slot);
    return sys::ReadStatus::Ok;
}

SavedGameEntry EntryAt(const Bytes& bytes, int slot) {
    const char* at = reinterpret_cast<const char*>(&bytes[EntryOffset(slot)]);
    std::string_view description(at + kSaveNameBytes, kDescriptionBytes);
    return {std::string(at, kSaveNameBytes), std::string(description.substr(0, description.find('\0')))};
}

void PutCount(Bytes& bytes, int count) {
    Int16Bytes b = EncodeInt16(count);
    bytes[kMagicBytes] = b.low;
    bytes[kMagicBytes + 1] = b.high;
}

using Row = std::array<std::uint8_t, kCatalogueEntryBytes>;

Row RowAt(const Bytes& bytes, int slot) {
    Row row;
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(EntryOffset(slot)), row.size(), row.begin());
    return row;
}

// The catalogue holding these rows as its entries, in this order from the first slot on: the slots
// of the old count they leave become zero bytes, the slots behind it stay as they are, and the file
// grows only when the rows need more slots than it has. It never shrinks.
Bytes WithRows(Bytes bytes, int oldCount, const std::vector<Row>& rows) {
    const int count = static_cast<int>(rows.size());
    const std::size_t needed = EntryOffset(std::max(oldCount, count));
    if (bytes.size() < needed) bytes.resize(needed, 0);
    std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(EntryOffset(0)),
              bytes.begin() + static_cast<std::ptrdiff_t>(EntryOffset(oldCount)), 0);
    for (int i = 0; i < count; ++i)
        std::copy(rows[static_cast<std::size_t>(i)].begin(), rows[static_cast<std::size_t>(i)].end(),
                  bytes.begin() + static_cast<std::ptrdiff_t>(EntryOffset(i)));
    PutCount(bytes, count);
    return bytes;
}

// Writes the whole file anew through the object's byte output to the file's temporary and finishes
// it on the disk; the old file is not touched.
CatalogueWrite WriteTemporary(CLeagueLogic& logic, sys::ReplacingFile& file, const Bytes& bytes) {
    if (!file.File()) return CatalogueWrite::CannotOpen;
    for (std::uint8_t b : bytes) logic.PutByte(b, file.File());
    logic.FlushFile(file.File());
    if (!file.Finish()) {
        ReportWriteFailure(logic);
        return CatalogueWrite::Failed;
    }
    return CatalogueWrite::Ok;
}

// Puts a temporary that WriteTemporary finished in place of the old file.
CatalogueWrite PutInPlace(CLeagueLogic& logic, sys::ReplacingFile& file) {
    if (file.Commit() != sys::ReplacingFile::Result::Ok) {
        ReportWriteFailure(logic);
        return CatalogueWrite::Failed;
    }
    return CatalogueWrite::Ok;
}

// Writes the whole file anew: to a temporary file beside it, which replaces the old file only once
// it is complete on disk.
CatalogueWrite WriteWhole(CLeagueLogic& logic, const fs::path& path, const Bytes& bytes) {
    sys::ReplacingFile file(path);
    const CatalogueWrite written = WriteTemporary(logic, file, bytes);
    return written == CatalogueWrite::Ok ? PutInPlace(logic, file) : written;
}

// Loads and checks an existing catalogue for a change; gives the rows of the entries it lists.
CatalogueWrite LoadForChange(const fs::path& path, Bytes& bytes, int& count, std::vector<Row>& rows) {
    Parsed parsed;
    if (sys::ReadFileBytes(path, bytes) != sys::ReadStatus::Ok) return CatalogueWrite::CannotOpen;
    if (Parse(bytes, parsed) != sys::ReadStatus::Ok) return CatalogueWrite::Corrupted;
    count = parsed.count;
    rows.clear();
    for (int slot : parsed.listed) rows.push_back(RowAt(bytes, slot));
    return CatalogueWrite::Ok;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// The catalogue.

sys::ReadStatus ReadCatalogue(const fs::path& catalogue, std::vector<SavedGameEntry>& entries) {
    entries.clear();
    std::error_code ec;
    const auto size = fs::file_size(catalogue, ec);
    if (!ec && size > static_cast<std::uintmax_t>(kMaxCatalogueBytes)) return sys::ReadStatus::Corrupted;
    Bytes bytes;
    if (sys::ReadFileBytes(catalogue, bytes) != sys::ReadStatus::Ok) return sys::ReadStatus::Missing;
    Parsed parsed;
    const sys::ReadStatus status = Parse(bytes, parsed);
    if (status != sys::ReadStatus::Ok) return status;
    entries.reserve(parsed.listed.size());
    for (int slot : parsed.listed) entries.push_back(EntryAt(bytes, slot));
    return sys::ReadStatus::Ok;
}

namespace {

// The catalogue's bytes with the entry appended, or why it cannot take one.
CatalogueWrite AppendedCatalogue(const fs::path& catalogue, std::string_view name,
                                 std::string_view description, Bytes& appended) {
    if (!IsSaveName(name)) return CatalogueWrite::Corrupted;
    Bytes bytes;
    int count = 0;
    std::vector<Row> rows;
    std::error_code ec;
    const bool exists = fs::exists(catalogue, ec);
    // A catalogue that cannot be looked at is not a missing one: creating it anew would lose it.
    if (ec) return CatalogueWrite::CannotOpen;
    if (exists) {
        if (CatalogueWrite r = LoadForChange(catalogue, bytes, count, rows); r != CatalogueWrite::Ok)
            return r;
        if (rows.size() >= static_cast<std::size_t>(kMaxCatalogueEntries)) return CatalogueWrite::Full;
    } else {
        bytes.assign(kCatalogueHeaderBytes, 0);
        std::copy(kCatalogueMagic.begin(), kCatalogueMagic.end(), bytes.begin());
    }

    // The new entry follows the listed ones, in the first slot behind them.
    Row row{};
    std::copy(name.begin(), name.end(), row.begin());
    description = description.substr(0, kDescriptionBytes);
    std::copy(description.begin(), description.end(), row.begin() + kSaveNameBytes);
    rows.push_back(row);
    appended = WithRows(std::move(bytes), count, rows);
    return CatalogueWrite::Ok;
}

}  // namespace

CatalogueWrite AppendCatalogueEntry(CLeagueLogic& logic, const fs::path& catalogue, std::string_view name,
                                    std::string_view description) {
    PendingCatalogueEntry entry;
    const CatalogueWrite prepared = entry.Prepare(logic, catalogue, name, description);
    return prepared == CatalogueWrite::Ok ? entry.Append(logic) : prepared;
}

CatalogueWrite PendingCatalogueEntry::Prepare(CLeagueLogic& logic, const fs::path& catalogue,
                                              std::string_view name, std::string_view description) {
    file_.reset();
    Bytes bytes;
    if (CatalogueWrite r = AppendedCatalogue(catalogue, name, description, bytes); r != CatalogueWrite::Ok)
        return r;
    file_.emplace(catalogue);
    const CatalogueWrite written = WriteTemporary(logic, *file_, bytes);
    if (written != CatalogueWrite::Ok) file_.reset();
    return written;
}

CatalogueWrite PendingCatalogueEntry::Append(CLeagueLogic& logic) {
    if (!file_) return CatalogueWrite::CannotOpen;
    const CatalogueWrite appended = PutInPlace(logic, *file_);
    file_.reset();
    return appended;
}

CatalogueWrite RemoveCatalogueEntry(CLeagueLogic& logic, const fs::path& catalogue, int index,
                                    std::string_view name) {
    Bytes bytes;
    int count = 0;
    std::vector<Row> rows;
    if (CatalogueWrite r = LoadForChange(catalogue, bytes, count, rows); r != CatalogueWrite::Ok) return r;
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size()) return CatalogueWrite::NoSuchEntry;
    const Row& row = rows[static_cast<std::size_t>(index)];
    if (std::string_view(reinterpret_cast<const char*>(row.data()), kSaveNameBytes) != name)
        return CatalogueWrite::NoSuchEntry;

    // Later entries move up by one slot; the slot the last of them left becomes zero bytes.
    rows.erase(rows.begin() + index);
    return WriteWhole(logic, catalogue, WithRows(std::move(bytes), count, rows));
}

// A catalogue put back as it was.

CatalogueSnapshot::CatalogueSnapshot(fs::path catalogue) : path_(std::move(catalogue)) {
    std::error_code ec;
    const bool exists = fs::exists(path_, ec);
    if (ec) return;
    if (!exists) {
        known_ = true;
        return;
    }
    Bytes bytes;
    if (sys::ReadFileBytes(path_, bytes) != sys::ReadStatus::Ok) return;
    bytes_ = std::move(bytes);
    known_ = true;
}

bool CatalogueSnapshot::Restore(CLeagueLogic& logic) const {
    if (!known_) return false;
    Bytes now;
    const bool present = sys::ReadFileBytes(path_, now) == sys::ReadStatus::Ok;
    if (!bytes_) {
        if (!present) return true;
        // It did not exist before: what was created in its place goes again.
        std::error_code ec;
        fs::remove(path_, ec);
        sys::SyncFolder(path_.parent_path());
        return !ec;
    }
    if (present && now == *bytes_) return true;
    return WriteWhole(logic, path_, *bytes_) == CatalogueWrite::Ok;
}

// ---------------------------------------------------------------------------------------------------
// Save names and numbers.

bool IsSaveName(std::string_view name) {
    return name.size() == kSaveNameBytes &&
           std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string SaveNumberName(int number) {
    std::string digits = std::to_string(number);
    std::string name(kSaveNameBytes, '0');
    if (digits.size() > name.size()) digits = digits.substr(digits.size() - name.size());
    name.replace(name.size() - digits.size(), digits.size(), digits);
    return name;
}

std::string SaveNameOf(const fs::path& base) {
    const std::string text = base.string();
    return text.size() <= kSaveNameBytes ? text : text.substr(text.size() - kSaveNameBytes);
}

bool SaveFilesExist(const fs::path& universe, std::string_view name) {
    const fs::path base = universe / std::string(name);
    for (SaveFile which : kDeleteOrder)
        if (sys::FileExists(SaveFilePath(base, which))) return true;
    return false;
}

int FindFreeSaveNumber(const fs::path& universe, int from, int wrapAbove) {
    std::vector<SavedGameEntry> entries;
    ReadCatalogue(universe / std::string(kCatalogueFileName), entries);  // a damaged catalogue names none
    std::set<std::string> listed;
    for (const SavedGameEntry& e : entries) listed.insert(e.name);

    wrapAbove = std::clamp(wrapAbove, 1, kSaveNumberLimit);
    auto inRange = [&](int n) { return n < 1 || n > wrapAbove ? 1 : n; };
    const int start = inRange(from);
    int n = start;
    do {
        const std::string name = SaveNumberName(n);
        if (!listed.count(name) && !SaveFilesExist(universe, name)) return n;
        n = inRange(n + 1);
    } while (n != start);
    return start;  // every number is taken: nothing better can be done
}

// ---------------------------------------------------------------------------------------------------
// Index files and deletion.

namespace {

// Copies one file through a temporary beside the target; false when it failed (the target is
// then removed, so no stale or partial index remains).
bool CopyDurably(const fs::path& from, const fs::path& to) {
    Bytes bytes;
    bool ok = sys::ReadFileBytes(from, bytes) == sys::ReadStatus::Ok;
    if (ok) {
        sys::ReplacingFile file(to);
        ok = file.File() && std::fwrite(bytes.data(), 1, bytes.size(), file.File()) == bytes.size() &&
             file.Commit() == sys::ReplacingFile::Result::Ok;
    }
    if (!ok) sys::RemoveQuietly(to);
    return ok;
}

}  // namespace

bool CopyIndexFiles(const fs::path& fromBase, const fs::path& toBase) {
    bool ok = true;
    for (SaveFile which : {SaveFile::GameLogIndex, SaveFile::BoxScoreIndex}) {
        const fs::path from = SaveFilePath(fromBase, which);
        const fs::path to = SaveFilePath(toBase, which);
        std::error_code ec;
        if (from.lexically_normal() == to.lexically_normal() || fs::equivalent(from, to, ec)) continue;
        if (!sys::FileExists(from)) {
            sys::DeleteFile(to);
            continue;
        }
        if (!CopyDurably(from, to)) ok = false;
    }
    return ok;
}

bool DeleteSaveFiles(const fs::path& universe, std::string_view name) {
    if (!IsSaveName(name)) return false;
    const fs::path base = universe / std::string(name);
    for (SaveFile which : kDeleteOrder) sys::DeleteFile(SaveFilePath(base, which));
    return true;
}
