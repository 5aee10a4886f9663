// Fuzzes Load with the input as the .gts file of a save whose other files are valid.
#include "support/FuzzSupport.h"
#include "support/FuzzTarget.h"

TURF_FUZZ_TARGET(save_teamstats) {
    return turf::fuzz::FuzzSaveFile(SaveFile::TeamStats, {data, size});
}
