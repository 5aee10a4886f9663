// Fuzzes Load with the input as the .gga file of a save whose other files are valid.
#include "support/FuzzSupport.h"
#include "support/FuzzTarget.h"

TURF_FUZZ_TARGET(save_gameinfo) {
    return turf::fuzz::FuzzSaveFile(SaveFile::GameInfo, {data, size});
}
