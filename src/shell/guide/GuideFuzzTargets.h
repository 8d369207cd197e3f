// The bodies of the fuzz targets of the tutorial's files: the fuzzers call them, and an
// ordinary test replays every kept input through them. Each aborts when an invariant breaks.
#pragma once

#include <cstddef>
#include <cstdint>

namespace bingo {

class GuideFuzzTargets {
  public:
    // The input as a progress file (and as the stored preference): off with a reason, or a
    // progress that writes back to itself; one that is not finished names a numbered file.
    static void Progress(const uint8_t* data, size_t size);
    // The input as a step file: trimmed paths without line ends, written back to themselves;
    // the next file name of each path ends in a digit.
    static void Steps(const uint8_t* data, size_t size);
};

}  // namespace bingo
