// The view's start-up: the texts of its failure messages and the team-names table as a list.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shell/GridletView.h"
#include "shell/TeamNames.h"

inline constexpr std::string_view kReinstallCaption = "Please Reinstall Game";
inline constexpr std::string_view kNotInstalledText = "Turfwright was not properly installed.";
inline constexpr std::string_view kLoadLibraryText =
    "Check to ensure there is adequate hard disk space available.";
inline constexpr std::string_view kLoadLibraryCaption = "Unable to Load Library";
inline constexpr std::string_view kGMRecordsCorruptedText =
    "The General Manager Records database has been corrupted";
inline constexpr std::string_view kTeamNamesMissingText = "A data file shipped with the game is missing";
inline constexpr std::string_view kTeamNamesCorruptedText = "The team name database has been corrupted";
inline constexpr std::string_view kCreateDataFilesText =
    "Unable to create data files. Please restart system and/or reinstall game.";
inline constexpr std::string_view kCreateDataFilesCaption = "Data File Creation Error";
inline constexpr std::string_view kUniverseInUseCaption = "Universe Folder in Use";

// The message of a universe folder that another program (a second game window or the driver) holds.
std::string UniverseInUseText(const std::filesystem::path& universeFolder);

inline constexpr char kGMRecordsMagic[] = "GMRecsDataFile01";
inline constexpr char kGMRecordsFile[] = "gridlet.ggr";
inline constexpr char kTeamNamesFile[] = "gridlet.gni";
inline constexpr char kShippedTeamNamesFile[] = "nicks.gdt";
inline constexpr char kCatalogueFile[] = "gridlet.gff";
inline constexpr int kGMNameBuffer = 40;  // 39 characters and a terminator
inline constexpr int kGMDateBuffer = 30;  // 29 characters and a terminator

// The view's team-names table (entries 0 .. m_teamNameCount - 1) as a list, and back: the table takes
// at most 50 entries and every slot beyond them is cleared.
std::vector<TeamNameEntry> TeamNameTableOf(const CGridletView& view);
void SetTeamNameTable(CGridletView& view, std::span<const TeamNameEntry> table);
