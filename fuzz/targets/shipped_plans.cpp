// Fuzzes the start-up and New Game with the input as the shipped prefs.gdt.
#include "support/FuzzSupport.h"
#include "support/FuzzTarget.h"

TURF_FUZZ_TARGET(shipped_plans) {
    return turf::fuzz::FuzzNewGame("prefs.gdt", {data, size});
}
