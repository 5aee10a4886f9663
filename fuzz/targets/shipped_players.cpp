// Fuzzes the start-up and New Game with the input as the shipped players.gdt.
#include "support/FuzzSupport.h"
#include "support/FuzzTarget.h"

TURF_FUZZ_TARGET(shipped_players) {
    return turf::fuzz::FuzzNewGame("players.gdt", {data, size});
}
