// Fuzzes the start-up and New Game with the input as the shipped schedu.gdt.
#include "support/FuzzSupport.h"
#include "support/FuzzTarget.h"

TURF_FUZZ_TARGET(shipped_schedule) {
    return turf::fuzz::FuzzNewGame("schedu.gdt", {data, size});
}
