// The bodies of the fuzz targets of the record's parsers. The fuzzers call them, and an
// ordinary test replays every kept input through them. Each aborts when an invariant breaks.
#pragma once

#include <cstddef>
#include <cstdint>

namespace bingo {

class FuzzTargets {
  public:
    // The input as a save file's text and as its JSON: a wallet read from either writes back to
    // the same wallet, and the game's corrections bring it within its meaning.
    static void SaveFile(const uint8_t* data, size_t size);
    // The input as a preference file: a store read from it writes back to the same store, and
    // the record's reading of every key (ReadConfig, the stored moments, the 64-bit numbers)
    // ends with values that mean something.
    static void PrefsFile(const uint8_t* data, size_t size);
    // The input as the time service's answer and as a stored moment: whatever reads, re-reads
    // the same from its own round-trip text.
    static void HttpTime(const uint8_t* data, size_t size);
};

}  // namespace bingo
