// Fuzzes Load with the input as the .gst file of a save whose other files are valid.
#include "support/FuzzSupport.h"
#include "support/FuzzTarget.h"

TURF_FUZZ_TARGET(save_stadiums) {
    return turf::fuzz::FuzzSaveFile(SaveFile::Stadiums, {data, size});
}
