// The program's fonts: named families loaded from the install folder, so that every machine draws
// the same letters and lays the dialogs out the same, whatever fonts fontconfig would pick.
#pragma once

#include <QFont>
#include <QString>
#include <filesystem>
#include <string>
#include <string_view>

namespace ui::qt {

// Dialogs, the main window, the task list and the artwork.
inline constexpr char kSansFamily[] = "DejaVu Sans";
// Printed pages, which line their columns up by character.
inline constexpr char kMonoFamily[] = "DejaVu Sans Mono";

// Registers every font file (*.ttf) of `folder` with Qt, but for the faces the machine already has
// installed from identical files, and makes the sans family the application's font at the platform's
// point size. Returns how many of the files are there to draw with (registered or already installed);
// with none the families still come from the system's fonts when it has them.
int InstallProgramFonts(const std::filesystem::path& folder);

// What tells one font file from another without reading it whole: its size and its 'head' table,
// whose checksum adjustment covers every byte of the file and whose dates and revision name the
// build. Empty for a file that is not a readable TrueType file.
std::string FontFingerprint(const std::filesystem::path& file);

// The font a dialog template names, drawn in the program's family: a fixed-pitch face in the mono
// family, any other in the sans family.
QFont TemplateFont(std::string_view face, int points);

}  // namespace ui::qt
