// A New Game league whose season was played with the human team's game logs and box scores saved,
// then carried into the off-season as End Season leaves it (the next year, stage 4): two seasons of
// finances, stadium plans of every kind, a scored season in the GM's history, bets and GM records.
// Built once per test program; tests copy out what they change and put it back.
#pragma once

#include "fixtures/NewGameLeague.h"

namespace info_test {

struct BusinessLeague : engine_fixture::NewGameLeague {
    BusinessLeague();
    // The shared league of the test program.
    static BusinessLeague& Get();

    int playedYear = 0;  // the season the games were played in
};

}  // namespace info_test
