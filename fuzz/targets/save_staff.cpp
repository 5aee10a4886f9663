// Fuzzes Load with the input as the .gsc file of a save whose other files are valid.
#include "support/FuzzSupport.h"
#include "support/FuzzTarget.h"

TURF_FUZZ_TARGET(save_staff) {
    return turf::fuzz::FuzzSaveFile(SaveFile::Staff, {data, size});
}
