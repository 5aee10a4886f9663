// Fuzzes Load with the input as the .gsh file of a save whose other files are valid.
#include "support/FuzzSupport.h"
#include "support/FuzzTarget.h"

TURF_FUZZ_TARGET(save_schedule) {
    return turf::fuzz::FuzzSaveFile(SaveFile::Schedule, {data, size});
}
