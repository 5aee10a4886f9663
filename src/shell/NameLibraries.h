// Loading the name libraries a dialog needs. Without them no dialog can show a name, and the
// libraries are part of the installation, so a library that does not load ends the program.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <utility>

#include "platform/NameLibrary.h"

namespace names {

using LibraryFile = std::pair<sys::NameLibrary&, const std::filesystem::path&>;

// Loads each library from its file. When one cannot be loaded, all are freed, the user is told
// "Check to ensure there is adequate hard disk space available." captioned "Unable to Load Library"
// with the error icon, and the program ends with code 1.
void LoadOrEnd(std::initializer_list<LibraryFile> files);
// The same message and end, for a caller that loads its libraries its own way.
[[noreturn]] void EndForMissingLibrary();

}  // namespace names
