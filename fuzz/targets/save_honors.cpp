// Fuzzes Load with the input as the .gph file of a save whose other files are valid.
#include "support/FuzzSupport.h"
#include "support/FuzzTarget.h"

TURF_FUZZ_TARGET(save_honors) {
    return turf::fuzz::FuzzSaveFile(SaveFile::Honors, {data, size});
}
