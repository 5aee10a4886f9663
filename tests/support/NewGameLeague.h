// A 30-team league from New Game at a fixed seed, for the engine's whole-game tests: the view with
// its arrays, the name libraries loaded once, and the scoreboard set-up of any pairing.
#pragma once

#include <cstdint>
#include <filesystem>

#include "fixtures/ScratchFolder.h"
#include "season/Simulate.h"
#include "shell/GridletView.h"

namespace engine_fixture {

struct NewGameLeague {
    explicit NewGameLeague(std::uint32_t seed = 1998);
    NewGameLeague(const NewGameLeague&) = delete;
    NewGameLeague& operator=(const NewGameLeague&) = delete;

    // The set-up the game-day driver makes for this pairing (files off, silent).
    GameSetup Setup(int home, int visitor);

    turf::test::ScratchFolder folder;
    std::filesystem::path universe;
    CGridletView view;
    GameDayNames names;
    TeamNameTable table;
};

}  // namespace engine_fixture
