// Fuzzes Load with the input as the game-log index (.glo; the .gbo is read alike) of a valid save.
#include "support/FuzzSupport.h"
#include "support/FuzzTarget.h"

TURF_FUZZ_TARGET(save_index) {
    return turf::fuzz::FuzzSaveFile(SaveFile::GameLogIndex, {data, size});
}
