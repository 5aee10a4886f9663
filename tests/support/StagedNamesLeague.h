// A New Game league whose view reads the staged install's name libraries (first names, last names,
// colleges), for the face tests that show a league's names: each library the stage holds takes the
// place of the fixture's small one.
#pragma once

#include "fixtures/NewGameLeague.h"

namespace turf::test {

struct StagedNamesLeague : engine_fixture::NewGameLeague {
    StagedNamesLeague();
};

}  // namespace turf::test
