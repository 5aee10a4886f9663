// Fuzzes the start-up and New Game with the input as the shipped stadium.gdt.
#include "support/FuzzSupport.h"
#include "support/FuzzTarget.h"

TURF_FUZZ_TARGET(shipped_stadiums) {
    return turf::fuzz::FuzzNewGame("stadium.gdt", {data, size});
}
