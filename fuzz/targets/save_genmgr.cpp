// Fuzzes Load with the input as the .ggm file of a save whose other files are valid.
#include "support/FuzzSupport.h"
#include "support/FuzzTarget.h"

TURF_FUZZ_TARGET(save_genmgr) {
    return turf::fuzz::FuzzSaveFile(SaveFile::GenMgr, {data, size});
}
