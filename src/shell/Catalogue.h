// The saved-game catalogue gridlet.gff, and the naming, numbering, index copying and deletion of saves.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DurableFiles.h"
#include "platform/Files.h"

class CLeagueLogic;

inline constexpr std::string_view kCatalogueMagic = "SaveGmDataFile01";
inline constexpr std::string_view kCatalogueFileName = "gridlet.gff";
inline constexpr int kCatalogueHeaderBytes = 18;  // magic and count
inline constexpr int kCatalogueEntryBytes = 56;   // entry n (from 1) begins at byte 56n - 38
inline constexpr int kSaveNameBytes = 8;
inline constexpr int kDescriptionBytes = 48;
inline constexpr int kMaxCatalogueEntries = 32767;  // the count is a word

// Save numbers: Save As starts again at 1 above kSaveNumberWrap; no number passes the eight digits.
inline constexpr int kSaveNumberWrap = 10'000'000;
inline constexpr int kSaveNumberLimit = 99'999'999;

// One catalogue entry: the save's eight-digit name and its description (cut at the first zero byte).
struct SavedGameEntry {
    std::string name;
    std::string description;
};

// ---- the catalogue -------------------------------------------------------------------------------

// Reads the counted entries, in file order. Missing: the file cannot be opened for reading.
// Corrupted: a wrong magic, a negative count, fewer entries than the count. An entry whose name is
// not eight digits names no save: it is left out (never used as a path), and the next rewrite of the
// catalogue drops it.
sys::ReadStatus ReadCatalogue(const std::filesystem::path& catalogue, std::vector<SavedGameEntry>& entries);

enum class CatalogueWrite {
    Ok,
    CannotOpen,   // the catalogue cannot be read (or it cannot be told whether it exists), or its
                  // replacement cannot be created in its folder
    Corrupted,    // the existing catalogue is damaged (as ReadCatalogue says) and is left alone
    Full,         // the count cannot grow past 32,767
    NoSuchEntry,  // the index is not that of a counted entry, or that entry has another name
    Failed,       // writing failed (reported with the full-disk message); the catalogue is unchanged
};
// Appends an entry (the description cut to 48 bytes and padded with zero bytes), over the first zero
// slot behind the counted entries, creating the catalogue with its magic when it does not exist.
// Writes the new catalogue through the object's byte output to a temporary file and renames it over
// the old one. The name must be eight digits (else Corrupted, nothing written). Entries that
// ReadCatalogue leaves out are dropped: the listed ones move up over them, and the slots they leave
// become zero bytes.
CatalogueWrite AppendCatalogueEntry(CLeagueLogic& logic, const std::filesystem::path& catalogue,
                                    std::string_view name, std::string_view description);

// A catalogue entry made ready ahead of its listing: the catalogue with the entry appended is written
// whole to the temporary beside it and finished on the disk, and Append puts it in place. Save As
// lists a new save this way once the save's files are in place, so that a program stopped in between
// leaves the save unlisted rather than the catalogue listing a save that cannot be loaded. Left
// without Append (a failure, or an exception from a host that gives up), the temporary goes and the
// catalogue stays as it was. Nothing else may change the catalogue between the two.
class PendingCatalogueEntry {
public:
    // All of AppendCatalogueEntry but putting the new catalogue in place: the same checks, results
    // and reports; Ok when the entry is ready.
    CatalogueWrite Prepare(CLeagueLogic& logic, const std::filesystem::path& catalogue, std::string_view name,
                           std::string_view description);
    // Puts the prepared catalogue in place of the old one: Ok, Failed (the rename or the folder's
    // flush failed, reported with the full-disk message), or CannotOpen when no entry is ready.
    CatalogueWrite Append(CLeagueLogic& logic);

private:
    std::optional<sys::ReplacingFile> file_;
};

// Removes entry `index` (0-based, counted as ReadCatalogue gives the entries), which must be the entry
// named `name` (the file may have changed since the index was taken): the later entries move up, the
// count drops by one, the 56 bytes behind the last kept entry become zero and the file keeps its
// length. Written as AppendCatalogueEntry.
CatalogueWrite RemoveCatalogueEntry(CLeagueLogic& logic, const std::filesystem::path& catalogue, int index,
                                    std::string_view name);

// The catalogue as it was when this was made (its bytes, or that it did not exist), to be put back
// when a change to it has to be undone.
class CatalogueSnapshot {
public:
    explicit CatalogueSnapshot(std::filesystem::path catalogue);
    // Puts the catalogue back as it was: rewrites it (as AppendCatalogueEntry writes, a failure
    // reported with the full-disk message) when its bytes differ, removes it when it did not exist.
    // False when that failed, or when the catalogue could not be read when the snapshot was made.
    bool Restore(CLeagueLogic& logic) const;

private:
    std::filesystem::path path_;
    bool known_ = false;                              // read (or found missing) when made
    std::optional<std::vector<std::uint8_t>> bytes_;  // nothing: it did not exist
};

// ---- save names and numbers ---------------------------------------------------------------------------

// Exactly eight ASCII digits.
bool IsSaveName(std::string_view name);
// "00000000" with the number's digits over its right end.
std::string SaveNumberName(int number);
// The last eight characters of a save base path (the save's name).
std::string SaveNameOf(const std::filesystem::path& base);
// True when any file of the save (the nine data files, the two index files) exists.
bool SaveFilesExist(const std::filesystem::path& universe, std::string_view name);

// The first save number from `from` on that neither a catalogue entry (of the universe folder's
// gridlet.gff) nor any file of a save uses. Numbers above wrapAbove start again at 1: Save As passes
// kSaveNumberWrap, Load and New Game kSaveNumberLimit.
int FindFreeSaveNumber(const std::filesystem::path& universe, int from, int wrapAbove);

// ---- index files and deletion --------------------------------------------------------------------------

// Save As: copies the .glo and .gbo index files of the save at fromBase to toBase. A file is not
// copied onto itself; when the source is missing, an index already lying under toBase (left by an
// older save of that number) is removed, so the new save shows no entries that are not its own.
// Each copy goes through a temporary file; false when a copy failed (the target is then absent).
bool CopyIndexFiles(const std::filesystem::path& fromBase, const std::filesystem::path& toBase);

// Deletes the save's nine data files and its two index files. A file that cannot be deleted is
// passed over. False (and nothing deleted) when the name is not eight digits.
bool DeleteSaveFiles(const std::filesystem::path& universe, std::string_view name);
