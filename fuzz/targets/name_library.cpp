// Fuzzes the name libraries (FNames, LNames, CNames): a library that loads gives the block counts the
// start-up reads, or refuses them, and every string it holds fits the 80-character buffers.
#include <string>

#include "platform/NameLibrary.h"
#include "shell/NameBlocks.h"
#include "support/FuzzSupport.h"
#include "support/FuzzTarget.h"

TURF_FUZZ_TARGET(name_library) {
    using turf::fuzz::Expect;
    sys::NameLibrary library;
    if (!library.LoadBytes(std::vector<std::uint8_t>(data, data + size))) {
        Expect(!library.IsLoaded() && library.String(1).empty(), "a refused library gives strings");
        return 0;
    }
    for (const auto& blocks :
         {std::span<const NameBlock>(kFirstNameBlocks), std::span<const NameBlock>(kLastNameBlocks)}) {
        const auto counts = ReadNameBlockCounts(library, blocks);
        if (!counts) continue;
        Expect(counts->size() == blocks.size(), "a block count is missing");
        for (std::size_t b = 0; b < blocks.size(); ++b) {
            const int n = (*counts)[b];
            Expect(n >= 1 && n <= blocks[b].maxCount, "a block count lies outside its block");
            // The names the game draws lie below the count string.
            for (int id : {blocks[b].base, blocks[b].base + n - 1})
                Expect(library.String(id).size() <= sys::NameLibrary::kMaxTextLength,
                       "a name passes 79 characters");
        }
    }
    for (int id : {0, 1, 251, 999, 9999, 65535})
        Expect(library.String(id).size() <= sys::NameLibrary::kMaxTextLength,
               "a string passes 79 characters");
    library.Free();
    Expect(!library.IsLoaded(), "a freed library stays loaded");
    return 0;
}
