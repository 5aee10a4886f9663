// Loading the name libraries, and the end of the program when one will not load.
#include "shell/NameLibraries.h"

#include "platform/Host.h"
#include "shell/GridletViewStartup.h"

namespace names {

void LoadOrEnd(std::initializer_list<LibraryFile> files) {
    bool loaded = true;
    for (const LibraryFile& file : files) loaded = loaded && file.first.Load(file.second);
    if (loaded) return;
    for (const LibraryFile& file : files) file.first.Free();
    EndForMissingLibrary();
}

void EndForMissingLibrary() {
    ui::MessageBox(kLoadLibraryText, kLoadLibraryCaption, ui::MbOk | ui::MbIconError);
    ui::EndProgram(1);
}

}  // namespace names
