// What the fuzz targets share: failing loudly, a scratch folder per process, a small valid save,
// league comparison, and the runs of Load, Save and New Game that the file targets go through.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "league/SaveFormat.h"

class CGridletView;

namespace turf::fuzz {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// A fault found: prints what went wrong and aborts, so that the fuzzer keeps the input (and a
// replayed input fails its test).
[[noreturn]] void Fail(const std::string& what);
inline void Expect(bool ok, std::string_view what) {
    if (!ok) Fail(std::string(what));
}

// This process's scratch folder, made on first use and removed when the process ends: below
// /dev/shm when there is one (the savers flush every file to disk, which costs nothing there), else
// below the temporary folder. `sub` names a folder inside it, made when missing.
fs::path Scratch(std::string_view sub = {});
void WriteBytes(const fs::path& file, std::span<const std::uint8_t> bytes);
Bytes ReadBytes(const fs::path& file);

// The staged install folder: $TURF_STAGE_DIR, else ../share/turfwright beside the program.
fs::path StageDir();

// ---- saved games --------------------------------------------------------------------------------------

// Replaces the view's league with a small valid one: 30 teams, a few players whose career totals
// need both words of their split pairs, two of each staff, one row of each GM table.
void FillSmallLeague(CGridletView& view);
// Writes the small league's nine files and two index files (one entry each) under `base` through
// the game's own writers.
void WriteSmallSave(const fs::path& base);

// Int-for-int equality of two views' league arrays and counts, the ints that only carry the high
// words of split pairs aside (they are rewritten from the values on saving). Fails naming the first
// difference.
void ExpectSameLeague(const CGridletView& loaded, const CGridletView& reread, std::string_view what);

// Saves the view's open game under `base` (a new save, as Save As writes it), which must succeed
// without a message, then loads it into a fresh view, which must succeed, and compares the two.
void ExpectSavesAndReloads(CGridletView& view, const fs::path& base, std::string_view what);

// The saved-game targets: the input as one file of a save whose other files are the small valid
// save's, then Load. A refused file must be reported as that file's damage; an accepted one must
// survive Save and a new Load with the same league.
int FuzzSaveFile(SaveFile which, std::span<const std::uint8_t> data);

// ---- shipped files -----------------------------------------------------------------------------------

// The shipped-file targets: the input as one file of an install folder whose other files are the
// staged ones, then the program's start-up and New Game. A refused file must end the program with
// that file's own message; a new league must survive Save and Load. `fileName` names a file of the
// install folder (players.gdt, prefs.gdt, stadium.gdt, schedu.gdt), or the user's team names
// gridlet.gni, which the start-up reads from the universe folder in place of the shipped nicks.gdt.
int FuzzNewGame(std::string_view fileName, std::span<const std::uint8_t> data);

}  // namespace turf::fuzz
