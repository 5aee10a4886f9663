// The saved-game catalogue and the file work of saves: names, numbers, index copies and deletion.
#include "shell/Catalogue.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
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

// Checks a catalogue held in memory and gives its entries.
sys::ReadStatus Parse(const Bytes& bytes, std::vector<SavedGameEntry>& entries) {
    entries.clear();
    if (static_cast<std::int64_t>(bytes.size()) > kMaxCatalogueBytes) return sys::ReadStatus::Corrupted;
    DataReader r(bytes);
    if (!r.Magic(kCatalogueMagic)) return sys::ReadStatus::Corrupted;
    const int count = r.Word();
    if (r.Failed() || count < 0) return sys::ReadStatus::Corrupted;
    if (bytes.size() < EntryOffset(count)) return sys::ReadStatus::Corrupted;
    entries.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // The name is taken as its eight raw bytes: it names files, so it must be exactly eight digits.
        const char* at = reinterpret_cast<const char*>(&bytes[EntryOffset(i)]);
        SavedGameEntry e;
        e.name.assign(at, kSaveNameBytes);
        if (!IsSaveName(e.name)) {
            entries.clear();
            return sys::ReadStatus::Corrupted;
        }
        std::string_view description(at + kSaveNameBytes, kDescriptionBytes);
        e.description = std::string(description.substr(0, description.find('\0')));
        entries.push_back(std::move(e));
    }
    return sys::ReadStatus::Ok;
}

void PutCount(Bytes& bytes, int count) {
    Int16Bytes b = EncodeInt16(count);
    bytes[kMagicBytes] = b.low;
    bytes[kMagicBytes + 1] = b.high;
}

// Writes the whole file anew through the object's byte output: to a temporary file beside it, which
// replaces the old file only once it is complete on disk.
CatalogueWrite WriteWhole(CLeagueLogic& logic, const fs::path& path, const Bytes& bytes) {
    fs::path temp = path;
    temp += ".tmp";
    std::FILE* f = sys::OpenForWriting(temp);
    if (!f) return CatalogueWrite::CannotOpen;
    for (std::uint8_t b : bytes) logic.PutByte(b, f);
    logic.FlushFile(f);
    if (!sys::FinishFile(f) || !sys::ReplaceFiles({{temp, path}})) {
        sys::RemoveQuietly(temp);
        ReportWriteFailure(logic);
        return CatalogueWrite::Failed;
    }
    return CatalogueWrite::Ok;
}

// Loads and checks an existing catalogue for a change.
CatalogueWrite LoadForChange(const fs::path& path, Bytes& bytes, int& count) {
    std::vector<SavedGameEntry> entries;
    if (sys::ReadFileBytes(path, bytes) != sys::ReadStatus::Ok) return CatalogueWrite::CannotOpen;
    if (Parse(bytes, entries) != sys::ReadStatus::Ok) return CatalogueWrite::Corrupted;
    count = static_cast<int>(entries.size());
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
    return Parse(bytes, entries);
}

CatalogueWrite AppendCatalogueEntry(CLeagueLogic& logic, const fs::path& catalogue, std::string_view name,
                                    std::string_view description) {
    if (!IsSaveName(name)) return CatalogueWrite::Corrupted;
    Bytes bytes;
    int count = 0;
    std::error_code ec;
    const bool exists = fs::exists(catalogue, ec);
    // A catalogue that cannot be looked at is not a missing one: creating it anew would lose it.
    if (ec) return CatalogueWrite::CannotOpen;
    if (exists) {
        if (CatalogueWrite r = LoadForChange(catalogue, bytes, count); r != CatalogueWrite::Ok) return r;
        if (count >= kMaxCatalogueEntries) return CatalogueWrite::Full;
    } else {
        bytes.assign(kCatalogueHeaderBytes, 0);
        std::copy(kCatalogueMagic.begin(), kCatalogueMagic.end(), bytes.begin());
    }

    // The new entry takes the slot behind the counted ones; the file grows only when there is none.
    const std::size_t at = EntryOffset(count);
    if (bytes.size() < at + kCatalogueEntryBytes) bytes.resize(at + kCatalogueEntryBytes, 0);
    std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(at),
              bytes.begin() + static_cast<std::ptrdiff_t>(at + kCatalogueEntryBytes), 0);
    std::copy(name.begin(), name.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
    description = description.substr(0, kDescriptionBytes);
    std::copy(description.begin(), description.end(),
              bytes.begin() + static_cast<std::ptrdiff_t>(at + kSaveNameBytes));
    PutCount(bytes, count + 1);
    return WriteWhole(logic, catalogue, bytes);
}

CatalogueWrite RemoveCatalogueEntry(CLeagueLogic& logic, const fs::path& catalogue, int index,
                                    std::string_view name) {
    Bytes bytes;
    int count = 0;
    if (CatalogueWrite r = LoadForChange(catalogue, bytes, count); r != CatalogueWrite::Ok) return r;
    if (index < 0 || index >= count) return CatalogueWrite::NoSuchEntry;
    const char* at = reinterpret_cast<const char*>(&bytes[EntryOffset(index)]);
    if (std::string_view(at, kSaveNameBytes) != name) return CatalogueWrite::NoSuchEntry;

    // Later entries move up by one slot; the slot the last of them left becomes zero bytes.
    auto first = bytes.begin() + static_cast<std::ptrdiff_t>(EntryOffset(index));
    auto end = bytes.begin() + static_cast<std::ptrdiff_t>(EntryOffset(count));
    std::copy(first + kCatalogueEntryBytes, end, first);
    std::fill(end - kCatalogueEntryBytes, end, 0);
    PutCount(bytes, count - 1);
    return WriteWhole(logic, catalogue, bytes);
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
    fs::path temp = to;
    temp += ".tmp";
    bool ok = sys::ReadFileBytes(from, bytes) == sys::ReadStatus::Ok;
    if (ok) {
        std::FILE* f = sys::OpenForWriting(temp);
        ok = f && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
        if (f && !sys::FinishFile(f)) ok = false;
        ok = ok && sys::ReplaceFiles({{temp, to}});
    }
    if (!ok) {
        sys::RemoveQuietly(temp);
        sys::RemoveQuietly(to);
    }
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
