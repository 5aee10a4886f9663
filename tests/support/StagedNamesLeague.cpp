// The New Game league on the staged name libraries.
#include "support/StagedNamesLeague.h"

#include <filesystem>
#include <utility>

#include "fixtures/StagedInstall.h"

namespace turf::test {

// Each library the stage holds replaces the fixture's small one; a library the stage lacks keeps
// the fixture's path.
StagedNamesLeague::StagedNamesLeague() {
    const std::filesystem::path stage = turf::staged::StageDir();
    // The pair is copied, but its pointer still writes through to the view's member.
    for (auto [path, file] : {std::pair{&view.m_firstNamesDll, "FNames.strings"},
                              std::pair{&view.m_lastNamesDll, "LNames.strings"},
                              std::pair{&view.m_collegeNamesDll, "CNames.strings"}})
        if (std::filesystem::exists(stage / file)) *path = stage / file;
}

}  // namespace turf::test
