// Reading a saved game: every league block of a save, read into fresh memory before the view takes it.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "league/LeagueArrays.h"
#include "league/SaveFormat.h"
#include "platform/Files.h"

// The league blocks of one save (null where the save holds no rows), and the counts of its two
// index files.
struct SavedGameData : LeagueArrays {
    int gameLogCount = 0;   // entries of the .glo index; 0 when it is missing
    int boxScoreCount = 0;  // entries of the .gbo index; 0 when it is missing
};

// Why a load failed: the first file, in load order, that was missing or damaged.
struct LoadFailure {
    SaveFile file;
    bool missing;               // false: the file is there but corrupted
    bool betweenFiles = false;  // its values disagree with another file's (see LeagueProblem)
    std::string detail;         // which rule of the league's values was broken, if one was

    std::string_view Message() const;
};

// Reads the save at `base` (universe folder / eight digits, without extension). Each file must hold
// its magic, counts that are not negative, and exactly the bytes its counts call for; the league
// object must name a team count of 1..42 with the human team among them, and the GM's name must fit
// its 35 bytes. Then the whole league must keep the rules of CheckLeagueArrays; the first broken
// rule fails the file it names. On failure `out` is left partly filled and must be discarded.
std::optional<LoadFailure> ReadSavedGame(const std::filesystem::path& base, SavedGameData& out);

// The count of a game-log or box-score index file (magic, then the count as a split pair, then
// 42-byte entries). Missing: the file does not exist. Corrupted: a wrong magic, a negative count, or
// fewer entries than the count promises.
sys::ReadStatus ReadIndexCount(const std::filesystem::path& file, std::string_view magic, int& count);
