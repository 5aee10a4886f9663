// Fuzzes Load with the input as the .gpl file of a save whose other files are valid.
#include "support/FuzzSupport.h"
#include "support/FuzzTarget.h"

TURF_FUZZ_TARGET(save_players) {
    return turf::fuzz::FuzzSaveFile(SaveFile::Players, {data, size});
}
