// Fuzzes Load with the input as the .gpf file of a save whose other files are valid.
#include "support/FuzzSupport.h"
#include "support/FuzzTarget.h"

TURF_FUZZ_TARGET(save_teamprefs) {
    return turf::fuzz::FuzzSaveFile(SaveFile::TeamPrefs, {data, size});
}
